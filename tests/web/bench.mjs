// Benchmark rows of the browser build in headless Chromium: the busy session (bench/busy-session.script, as
// scripts/bench plays it on the desktop: from the girls' wheel, deterministic, at 24 frames a second), the
// dressed dress-up frame (median and p99 of the engine's frame time over 10 seconds), the time from
// navigation to the first frame, and the download (program and data, gzip-compressed as the server sends them).
//   node tests/web/bench.mjs SITE_FOLDER [WIDTHxHEIGHT]   (pin it to cores, e.g. taskset -c 0,1, to compare)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, serve, repo } from './browser.mjs';
import { Game } from './game.mjs';

const site = path.resolve(process.argv[2] || path.join(repo, 'build/web/site'));
const [width, height] = (process.argv[3] || '1280x720').split('x').map(Number);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const quantile = (xs, q) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(q * s.length))]; };
const budget = 1000 / 24;

let raw = 0, packed = 0;
for (const f of fs.readdirSync(site)) {
  const bytes = fs.readFileSync(path.join(site, f));
  raw += bytes.length;
  packed += zlib.gzipSync(bytes, { level: 6 }).length;
}

// A page with the age already given, started with these arguments once the files are in place.
async function start(browser, args, files = {}) {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport({ width, height, hasTouch: true });
  await page.goto(server.url + '?wait', { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
  await page.evaluate((args, files) => new Promise((resolve) => {
    FS.writeFile('/data/Preferences.json', '{"int":{"Age":20},"float":{}}');
    for (const [name, text] of Object.entries(files)) FS.writeFile(name, text);
    FS.syncfs(false, () => { dressupStart(args); resolve(); });
  }), args, files);
  return page;
}

// kind 0: the engine's frame on the page's thread (the drawing is only handed to the browser there); kind 1: the
// time between the starts of frames, which stretches past 41.7 ms when the browser falls behind drawing them.
async function frameTimes(page, n, kind = 0) {
  return page.evaluate((n, kind) => {
    const p = Module._malloc(8 * n);
    const have = Module.ccall('dressup_web_frame_times', 'number', ['number', 'number', 'number'], [p, n, kind]);
    const out = Array.from(Module.HEAPF64.subarray(p >> 3, (p >> 3) + have));
    Module._free(p);
    return out;
  }, n, kind);
}

const row = (name, value) => console.log(`| ${name} | ${value} |`);
const server = await serve(site);
const browser = await launch();
try {
  console.log(`| Browser build (headless Chromium, ${width}x${height}) | |\n|---|---|`);
  {
    const script = fs.readFileSync(path.join(repo, 'bench/busy-session.script'), 'utf8');
    const page = await start(browser, ['--scene', 'Wheel', '--deterministic', '--script', '/busy-session.script'],
      { '/busy-session.script': script });
    await page.waitForFunction(() => window.dressupPage.exitCode !== null, { timeout: 600000, polling: 500 });
    const code = await page.evaluate(() => window.dressupPage.exitCode);
    if (code !== 0) throw new Error('the busy session ended with ' + code);
    const times = await frameTimes(page, 4096);
    const intervals = (await frameTimes(page, 4096, 1)).slice(1);
    const name = `busy session (${times.length} frames, paced by the page)`;
    row(name + ': median engine frame', quantile(times, 0.5).toFixed(2) + ' ms');
    row(name + ': p99 engine frame', quantile(times, 0.99).toFixed(2) + ' ms');
    row(name + ': longest engine frame', quantile(times, 1).toFixed(2) + ' ms');
    row(name + ': engine frames over 41.7 ms', times.filter((t) => t > budget).length + ' frames');
    row(name + ': median time between frames', quantile(intervals, 0.5).toFixed(2) + ' ms');
    row(name + ': p99 time between frames', quantile(intervals, 0.99).toFixed(2) + ' ms');
    row(name + ': times between frames over 62.5 ms (a frame late)', intervals.filter((t) => t > budget * 1.5).length + ' frames');
    await page.browserContext().close();
  }
  {
    const page = await start(browser, ['--scene', 'DressUp']);
    const game = new Game(page, '/tmp');
    await page.waitForFunction(() => Module.dressupFirstFrame !== undefined, { timeout: 60000 });
    const firstFrame = await page.evaluate(() => Module.dressupFirstFrame);
    // Dressed: hair, a dress, shoes.
    for (const [tab, item] of [['Tab1', 'Item3'], ['Tab2', 'Item2'], ['Tab6', 'Item2']]) {
      await game.tap('object', 'Canvas/Tabs/' + tab);
      await game.tap('object', 'Canvas/ItemMenu/Strip/' + item);
      await game.tap('object', 'Canvas/Preview');
    }
    await sleep(12000);
    const times = await frameTimes(page, 240);
    const intervals = await frameTimes(page, 240, 1);
    row('dress-up frame, dressed: median engine frame', quantile(times, 0.5).toFixed(2) + ' ms');
    row('dress-up frame, dressed: p99 engine frame', quantile(times, 0.99).toFixed(2) + ' ms (' + times.length + ' frames)');
    row('dress-up frame, dressed: p99 time between frames', quantile(intervals, 0.99).toFixed(2) + ' ms');
    row('time to the first frame', (firstFrame / 1000).toFixed(2) + ' s (served from this machine)');
    await page.browserContext().close();
  }
  row('download, gzip', (packed / 1e6).toFixed(1) + ' MB (' + (raw / 1e6).toFixed(1) + ' MB uncompressed)');
} finally {
  await browser.close();
  server.close();
}
