// The main flows of the game in headless Chromium, by touch: the age gate, Play with the interstitial
// closed, the wheel spun by a drag, a girl dressed in two categories, a look saved (only once it is in the
// browser's database) and the girls kept, the page reloaded (she still wears it, the album shows it), the back button's exit
// panel, and a phone held upright. Screenshots of every step go to the folder named by DRESSUP_WEB_OUT.
//   node tests/web/flows.mjs SITE_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';
import { launch, serve, repo } from './browser.mjs';
import { Game } from './game.mjs';

const site = path.resolve(process.argv[2] || path.join(repo, 'build/web/site'));
const out = path.resolve(process.env.DRESSUP_WEB_OUT || path.join(repo, 'build/web/test-out/flows'));
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const step = (text) => console.log('flows: ' + text);

// What the data folder holds in the database itself (not the page's memory): name -> text.
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const files = {};
      const req = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
      req.onsuccess = () => {
        const c = req.result;
        if (!c) { db.close(); resolve(files); return; }
        if (c.value.contents) files[c.key] = new TextDecoder().decode(c.value.contents);
        c.continue();
      };
      req.onerror = () => reject(req.error);
    };
  }));
}

const server = await serve(site);
const browser = await launch();
let failed = false;
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720, hasTouch: true });
  // Browsers start sound only after a gesture. Headless Chromium lets it run from the start, so the page's
  // sound is held back here as a phone's browser holds it: suspended until the first touch resumes it.
  await page.evaluateOnNewDocument(() => {
    const Real = window.AudioContext;
    window.AudioContext = window.webkitAudioContext = class extends Real {
      constructor(...args) { super(...args); this.suspend(); }
    };
  });
  const game = new Game(page, out);

  step('age gate');
  await game.open(server.url);
  await game.find('object', 'AgeGate/AgePanel/Year');
  const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  await sleep(2500);
  assert.equal(await audio(), 'suspended', 'no sound before a gesture');
  await game.shot('01-agegate');
  for (const [list, option] of [['Year', '2006'], ['Month', 'March'], ['Day', '14']]) {
    await game.tap('object', 'AgeGate/AgePanel/' + list);
    await game.tap('option', 'AgeGate/AgePanel/' + list, option);
  }
  assert.equal(await audio(), 'running', 'the sound starts at the first tap');
  // The music goes on from where it would be by then, not from its start.
  const cameOn = await page.evaluate(() => dressupPage.log.filter((l) => l.startsWith('Sound came on: ')));
  assert.equal(cameOn.length, 1, 'one looping sound (the music) caught up, once: ' + cameOn.join('; '));
  const from = Number(/from ([\d.]+) s/.exec(cameOn[0])[1]);
  assert.ok(from >= 2, `the music goes on from ${from} s, after the 2.5 s it played held back`);
  await game.shot('02-agegate-filled');
  await game.tap('button', 'OK');
  await game.until('the gate to go', async () => !(await game.where('object', 'AgeGate/AgePanel')));

  step('menu, Play, interstitial closed');
  await game.awaitLogged('Loaded interstitial ad');
  await sleep(500);
  await game.shot('03-menu');
  await game.tap('button', 'Play');
  await game.awaitLogged('Showing interstitial ad');
  await sleep(300);
  await game.shot('04-interstitial');
  await game.tap('adclose');

  step('the wheel spun by a drag');
  await game.find('object', 'Canvas/WheelRoot/Disc/DragArea');
  await sleep(300);
  await game.drag(['object', 'Canvas/WheelRoot/Disc/DragArea'], 0, 260, 6);
  await game.shot('05-wheel-spinning');
  await game.tap('object', 'Canvas/NextButton');

  step('dressed in two categories');
  await game.find('object', 'Canvas/ItemMenu/Strip/Item3');
  await sleep(500);
  const plate = await game.sprite('Canvas/Selector/Plate');
  await game.tap('object', 'Canvas/ItemMenu/Strip/Item3');
  await game.tap('object', 'Canvas/Preview');
  await game.tap('object', 'Canvas/Tabs/Tab2');
  await sleep(200);
  await game.tap('object', 'Canvas/ItemMenu/Strip/Item2');
  await game.tap('object', 'Canvas/Preview');
  await sleep(300);
  const hair = await game.sprite('Canvas/Doll/Hair');
  const dressed = {};
  for (const layer of ['Hair', 'Upper', 'Lower', 'Dress', 'Shoes']) dressed[layer] = await game.sprite('Canvas/Doll/' + layer);
  assert.notEqual(hair, 'Sprites/DRESSUP/coafura0', 'the hair tapped is on');
  await game.shot('06-dressed');

  step('a look saved, only once it is in the database');
  const before = await storedFiles(page);
  await game.tap('object', 'Canvas/SaveLook');
  await game.until('"Look Saved!"', async () => (await game.dialog()).startsWith('Look Saved!'));
  const stored = await storedFiles(page);
  const album = stored['/data/Saves.json'];
  assert.ok(album && album !== before['/data/Saves.json'], 'the album is in the database when "Look Saved!" shows');
  await sleep(200);
  await game.shot('07-look-saved');
  await game.tap('button', 'Ok');
  await game.until('the dialog to close', async () => (await game.dialog()) === '');
  // The girls' outfits are kept by their own button.
  await game.tap('object', 'Canvas/SaveGirls');
  await game.until('the girls in the database', async () => (await storedFiles(page))['/data/SavesCharacter.json']);

  step('the page reloaded: the girl still wears it, the album shows it');
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.dressupPage && window.dressupPage.started, { timeout: 120000 });
  await game.find('button', 'Play');
  await game.awaitLogged('Loaded interstitial ad');
  await game.tap('button', 'Play');
  await game.awaitLogged('Showing interstitial ad');
  await sleep(300);
  await game.tap('adclose');
  await game.tap('object', 'Canvas/WheelRoot/SpinButton');
  await game.tap('object', 'Canvas/NextButton');
  await game.find('object', 'Canvas/Selector/Plate');
  await sleep(400);
  for (let i = 0; i < 4 && (await game.sprite('Canvas/Selector/Plate')) !== plate; ++i) {
    await game.tap('object', 'Canvas/Selector/NextGirl');
    await sleep(300);
  }
  assert.equal(await game.sprite('Canvas/Selector/Plate'), plate, 'the same girl again');
  for (const [layer, sprite] of Object.entries(dressed)) {
    assert.equal(await game.sprite('Canvas/Doll/' + layer), sprite, `she still wears her ${layer}`);
  }
  await game.shot('08-after-reload');
  await game.tap('object', 'Canvas/RevisteBut');
  await game.find('object', 'Canvas/AlbumPanel/Cover/Girl/Hair');
  await sleep(400);
  assert.equal(await game.sprite('Canvas/AlbumPanel/Cover/Girl/Hair'), hair, 'the album shows the look');
  await game.shot('09-album');

  step("the browser's back button opens the exit panel");
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.dressupPage && window.dressupPage.started, { timeout: 120000 });
  await game.find('button', 'Play');
  await sleep(500);
  await page.goBack();
  await game.find('object', 'Canvas/Background/MenuClose/ExitPanel');
  assert.ok(page.url().startsWith(server.url), 'the first back stays on the page');
  await sleep(300);
  await game.shot('10-back-exit-panel');
  await page.close();

  step('a phone held upright shows the whole game');
  const phone = await context.newPage();
  await phone.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
  const upright = new Game(phone, out);
  await upright.open(server.url);
  await upright.find('button', 'Play');
  await sleep(800);
  const box = await phone.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { w: r.width, h: r.height, pw: Module.canvas.width, ph: Module.canvas.height, iw: innerWidth, ih: innerHeight,
      turn: !document.getElementById('turn').hidden };
  });
  assert.equal(box.w, box.iw, 'the canvas fills the width');
  assert.equal(box.h, box.ih, 'the canvas fills the height');
  assert.equal(box.pw, Math.round(box.w * 3), 'drawn at the device pixel ratio');
  assert.ok(box.turn, 'the turn sign shows');
  const [left, top] = await upright.toPage(0, 0);
  const [right, bottom] = await upright.toPage(1280, 720);
  assert.ok(left >= 0 && top >= 0 && right <= 390 + 0.5 && bottom <= 844 + 0.5, 'the whole canvas is on screen');
  await upright.shot('11-portrait');
  await context.close();
  step('done');
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
