// What the page does for the game in headless Chromium: a photo becomes a PNG download of the canvas
// without the interface; Yes on the exit panel ends the game on a goodbye screen; a second tab says the game
// is open in another one and touches nothing; a page closed between a save's write and its copy into the
// database leaves the old album readable, and "Look Saved!" never shows for a save that is not kept; a look file
// picked with the page's button is worn, one that is no look refused.
//   node tests/web/platform.mjs SITE_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';
import { launch, serve, repo } from './browser.mjs';
import { Game } from './game.mjs';

const site = path.resolve(process.argv[2] || path.join(repo, 'build/web/site'));
const out = path.resolve(process.env.DRESSUP_WEB_OUT || path.join(repo, 'build/web/test-out/platform'));
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const step = (text) => console.log('platform: ' + text);

// A data folder whose stored age skips the gate, with one look in the album; written before the game starts.
const preferences = '{"int":{"Age":20},"float":{}}';
const oneLook = '{"Poze":[{"IDP":[0,4,0,0,0,0,0,0,0,0]}]}';
async function startWith(game, url, files) {
  await game.page.goto(url + '?wait', { waitUntil: 'load' });
  await game.page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
  await game.page.evaluate((files) => new Promise((resolve) => {
    for (const [name, text] of Object.entries(files)) FS.writeFile('/data/' + name, text);
    FS.syncfs(false, () => { window.dressupStart([]); resolve(); });
  }), files);
}

async function readAlbum(page) {
  return page.evaluate(() => {
    try { return FS.readFile('/data/Saves.json', { encoding: 'utf8' }); } catch { return null; }
  });
}

const server = await serve(site);
const browser = await launch();
let failed = false;
try {
  step('a photo is a PNG download of the canvas without the interface');
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 720, hasTouch: true });
    const downloads = path.join(out, 'downloads');
    fs.mkdirSync(downloads, { recursive: true });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
    const game = new Game(page, out);
    await startWith(game, server.url, { 'Preferences.json': preferences });
    await game.awaitLogged('Loaded interstitial ad');
    await game.tap('button', 'Play');
    await game.awaitLogged('Showing interstitial ad');
    await sleep(300);
    await game.tap('adclose');
    await game.tap('object', 'Canvas/WheelRoot/SpinButton');
    await game.tap('object', 'Canvas/NextButton');
    await game.tap('object', 'Canvas/PhotoBut');
    await game.until('"Photo Saved!"', async () => (await game.dialog()).startsWith('Photo Saved!'));
    assert.equal(await page.evaluate(() => dressupPage.pictures), 1, 'the picture was handed over before "Photo Saved!"');
    await sleep(300);
    await game.shot('01-photo-saved');
    const file = await game.until('the download', async () => fs.readdirSync(downloads).find((f) => f.endsWith('.png')));
    const png = fs.readFileSync(path.join(downloads, file));
    assert.equal(png.subarray(1, 4).toString(), 'PNG', 'a PNG file');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1280, 720], 'the canvas at its size');
    assert.match(file, /^\d{4}-\d{2}-\d{2}.*\.png$/, 'named by its date');
    fs.copyFileSync(path.join(downloads, file), path.join(out, '02-downloaded-photo.png'));
    const left = await page.evaluate(() => FS.readdir('/pictures/Style Wheel Dress Up').filter((f) => f.endsWith('.png')));
    assert.deepEqual(left, [], 'the picture does not stay in the page memory');
    await context.close();
  }

  step('Yes on the exit panel ends on a goodbye screen');
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 720, hasTouch: true });
    const game = new Game(page, out);
    await startWith(game, server.url, { 'Preferences.json': preferences });
    await game.find('button', 'Play');
    await sleep(300);
    await page.goBack();
    await game.tap('object', 'Canvas/Background/MenuClose/ExitPanel/Yes');
    await page.waitForFunction(() => dressupPage.exitCode !== null, { timeout: 30000 });
    assert.equal(await page.evaluate(() => dressupPage.exitCode), 0);
    assert.equal(await page.evaluate(() => document.getElementById('goodbye').hidden), false, 'the goodbye screen shows');
    await game.shot('03-goodbye');
    await context.close();
  }

  step('a second tab says the game is open in another one and touches nothing');
  {
    const context = await browser.createBrowserContext();
    const first = await context.newPage();
    const game = new Game(first, out);
    await startWith(game, server.url, { 'Preferences.json': preferences });
    await game.find('button', 'Play');
    const second = await context.newPage();
    await second.setViewport({ width: 1280, height: 720 });
    await second.goto(server.url, { waitUntil: 'load' });
    await second.waitForFunction(() => window.dressupPage.secondTab === true, { timeout: 30000 });
    await sleep(500);
    assert.equal(await second.evaluate(() => typeof window.FS), 'undefined', 'the program was never loaded');
    assert.match(await second.evaluate(() => document.getElementById('status').textContent), /open in another tab/);
    await second.screenshot({ path: path.join(out, '04-second-tab.png') });
    await context.close();
  }

  step("a look file picked with the page's button dresses her; a file that is no look is refused");
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 720, hasTouch: true });
    const game = new Game(page, out);
    await game.page.goto(server.url + '?wait', { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
    await page.evaluate((preferences) => new Promise((resolve) => {
      FS.writeFile('/data/Preferences.json', preferences);
      FS.syncfs(false, () => { window.dressupStart(['--scene', 'DressUp']); resolve(); });
    }), preferences);
    await game.find('object', 'Canvas/Doll/Hair');
    await sleep(500);
    const pick = async (name, text) => {
      const file = path.join(out, name);
      fs.writeFileSync(file, text);
      const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#bringback')]);
      await chooser.accept([file]);
    };
    assert.equal(await game.sprite('Canvas/Doll/Hair'), 'Sprites/DRESSUP/L1-school/coafura0', 'no hair chosen yet');
    await pick('look.json', '{"IDP":[0,3,0,0,0,0,0,0,0,0]}');
    await game.until('the look worn', async () => (await game.sprite('Canvas/Doll/Hair')) === 'Sprites/DRESSUP/L1-school/E-L1-coafura3');
    await game.awaitLogged('look brought back from "/looks/look.json" onto girl 0');
    await sleep(300);
    await game.shot('05-look-brought-back');
    await pick('damaged.json', '{"IDP":[0,5,0,0,0,0,0,0,0,0]}x');
    await game.until('"Not a Look"', async () => (await game.dialog()).startsWith('Not a Look'));
    assert.equal(await game.sprite('Canvas/Doll/Hair'), 'Sprites/DRESSUP/L1-school/E-L1-coafura3', 'the refused file changed nothing');
    await sleep(300);
    await game.shot('06-not-a-look');
    await context.close();
  }

  step('a page closed before its save reached the database keeps the old album');
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 720, hasTouch: true });
    const game = new Game(page, out);
    await startWith(game, server.url, { 'Preferences.json': preferences, 'Saves.json': oneLook });
    await game.awaitLogged('Loaded interstitial ad');
    await game.tap('button', 'Play');
    await game.awaitLogged('Showing interstitial ad');
    await sleep(300);
    await game.tap('adclose');
    await game.tap('object', 'Canvas/WheelRoot/SpinButton');
    await game.tap('object', 'Canvas/NextButton');
    await game.tap('object', 'Canvas/ItemMenu/Strip/Item5');
    await game.tap('object', 'Canvas/Preview');
    // From here the page's copies into the database never finish, as when the page closes first.
    await page.evaluate(() => { Module.dressupPersist = () => {}; });
    await game.tap('object', 'Canvas/SaveLook');
    await game.until('the new album in memory', async () => (await readAlbum(page)) !== oneLook);
    await sleep(1500);
    assert.equal(await game.dialog(), '', '"Look Saved!" waits for the database');
    await page.close();
    const again = await context.newPage();
    const reopened = new Game(again, out);
    await reopened.open(server.url);
    await reopened.find('button', 'Play');
    assert.equal(await readAlbum(again), oneLook, 'the old album, whole');
    await context.close();
  }
  step('done');
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
