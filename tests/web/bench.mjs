// Benchmark rows of the browser build in headless Chromium: the dressed dress-up frame (median and p99 of
// the engine's frame time over 10 seconds), the time from navigation to the first frame, and the download
// (program and data, gzip-compressed as the server sends them).
//   node tests/web/bench.mjs SITE_FOLDER     (run it pinned to cores, e.g. taskset -c 0,1, to compare)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, serve, repo } from './browser.mjs';
import { Game } from './game.mjs';

const site = path.resolve(process.argv[2] || path.join(repo, 'build/web/site'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const quantile = (xs, q) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(q * s.length))]; };

let raw = 0, packed = 0;
for (const f of fs.readdirSync(site)) {
  const bytes = fs.readFileSync(path.join(site, f));
  raw += bytes.length;
  packed += zlib.gzipSync(bytes, { level: 6 }).length;
}

const server = await serve(site);
const browser = await launch();
try {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport({ width: 1280, height: 720, hasTouch: true });
  const game = new Game(page, '/tmp');
  await page.goto(server.url + '?wait', { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
  await page.evaluate(() => new Promise((resolve) => {
    FS.writeFile('/data/Preferences.json', '{"int":{"Age":20},"float":{}}');
    FS.syncfs(false, () => { dressupStart(['--scene', 'DressUp']); resolve(); });
  }));
  await page.waitForFunction(() => Module.dressupFirstFrame !== undefined, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => Module.dressupFirstFrame);
  // Dressed: hair, a dress, shoes.
  for (const [tab, item] of [['Tab1', 'Item3'], ['Tab2', 'Item2'], ['Tab6', 'Item2']]) {
    await game.tap('object', 'Canvas/Tabs/' + tab);
    await game.tap('object', 'Canvas/ItemMenu/Strip/' + item);
    await game.tap('object', 'Canvas/Preview');
  }
  await sleep(2000);
  await sleep(10000);
  const times = await page.evaluate(() => {
    const n = 240, p = Module._malloc(8 * n);
    const have = Module.ccall('dressup_web_frame_times', 'number', ['number', 'number'], [p, n]);
    const out = Array.from(Module.HEAPF64.subarray(p >> 3, (p >> 3) + have));
    Module._free(p);
    return out;
  });
  const row = (name, value) => console.log(`| ${name} | ${value} |`);
  console.log('| Browser build (headless Chromium) | |\n|---|---|');
  row('dress-up frame, dressed, 1280x720: median', quantile(times, 0.5).toFixed(2) + ' ms');
  row('dress-up frame, dressed, 1280x720: p99', quantile(times, 0.99).toFixed(2) + ' ms (' + times.length + ' frames)');
  row('time to the first frame', (firstFrame / 1000).toFixed(2) + ' s (served from this machine)');
  row('download, gzip', (packed / 1e6).toFixed(1) + ' MB (' + (raw / 1e6).toFixed(1) + ' MB uncompressed)');
} finally {
  await browser.close();
  server.close();
}
