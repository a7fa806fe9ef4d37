// The browser build with the desktop program's command line, so the play scripts check both builds:
//   DRESSUP_BIN=tests/web/dressup-web DRESSUP_OUT=... bash tests/play/album.sh
// The working folder, the script and the data and pictures folders named on the command line are mirrored
// into the page's memory at the same paths before the game starts, and what the run wrote there (screenshots,
// saves, pictures) is copied back after it; the page's output is this program's, and so is its exit code.
// Links the game opens go to the xdg-open on PATH, as the desktop program's do.
// DRESSUP_WEB_SITE names the site (default build/web/site).
import fs from 'node:fs';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { launch, serve, repo } from './browser.mjs';

const args = process.argv.slice(2);
const site = path.resolve(process.env.DRESSUP_WEB_SITE || path.join(repo, 'build/web/site'));
const cwd = process.cwd();
const valueOf = (flag) => { const i = args.indexOf(flag); return i >= 0 ? args[i + 1] : undefined; };
const absolute = (p) => (p ? path.resolve(cwd, p) : undefined);
// A comparison of two screenshots needs those two files only, not the folder it is run from.
const compareAt = args.indexOf('--compare');
const compared = compareAt >= 0 ? args.slice(compareAt + 1, compareAt + 3).map(absolute) : [];
const named = (compared.length ? [] : [cwd, absolute(valueOf('--data-dir')), absolute(valueOf('--pictures-dir'))]).filter(Boolean);
// A folder nothing can be written into here is mirrored empty and read-only.
function writable(dir) {
  if (!fs.existsSync(dir)) return true;
  const probe = path.join(dir, `.dressup-web-probe-${process.pid}`);
  try { fs.writeFileSync(probe, ''); fs.rmSync(probe); return true; } catch { return false; }
}
const folders = named.filter(writable);
const readOnly = named.filter((d) => !writable(d));
const script = absolute(valueOf('--script'));
const page_args = args.map((a, i) => (['--data-dir', '--pictures-dir', '--script'].includes(args[i - 1]) ||
  (compareAt >= 0 && (i === compareAt + 1 || i === compareAt + 2)) ? absolute(a) : a));

// Every file under a folder: relative path -> bytes (base64).
function readTree(dir, into = {}, base = dir) {
  if (!fs.existsSync(dir)) return into;
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) readTree(p, into, base);
    else if (e.isFile() && fs.statSync(p).size < 8 << 20) into[p] = fs.readFileSync(p).toString('base64');
  }
  return into;
}

const server = await serve(site);
const browser = await launch();
let code = 1;
let downloads;
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // The photo's download goes to a folder of its own (the pictures folder keeps the picture as well).
  downloads = fs.mkdtempSync(path.join(process.env.TMPDIR || '/tmp', 'dressup-web-downloads-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
  await page.setViewport({ width: Number(valueOf('--window')?.split('x')[0]) || 1280, height: Number(valueOf('--window')?.split('x')[1]) || 720 });
  page.on('console', (m) => { if (!m.text().startsWith('WebGL:')) console.log(m.text()); });
  page.on('pageerror', (e) => console.error('page error: ' + e.message));
  // A link the game opens goes to this machine's opener, as the desktop program's do.
  await page.exposeFunction('dressupOpenOnHost', (url) => { spawnSync('xdg-open', [url], { stdio: 'inherit' }); });
  await page.goto(server.url + '?wait', { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 120000 });
  const files = {};
  for (const dir of folders) readTree(dir, files);
  for (const file of [script, ...compared]) if (file && fs.existsSync(file)) files[file] = fs.readFileSync(file).toString('base64');
  await page.evaluate((folders, readOnly, files, cwd, list) => {
    const mkdirs = (p) => { let at = ''; for (const part of p.split('/').filter(Boolean)) { at += '/' + part; try { FS.mkdir(at); } catch { /* there */ } } };
    for (const dir of [cwd, ...folders]) mkdirs(dir);
    for (const dir of readOnly) { mkdirs(dir); FS.chmod(dir, 0o555); }
    for (const [file, data] of Object.entries(files)) {
      mkdirs(file.slice(0, file.lastIndexOf('/')));
      FS.writeFile(file, Uint8Array.from(atob(data), (c) => c.charCodeAt(0)));
    }
    FS.chdir(cwd);
    Module.dressupOpen = (url) => { window.dressupOpenOnHost(url); return true; };
    window.dressupStart(list);
  }, folders, readOnly, files, cwd, page_args);
  await page.waitForFunction(() => window.dressupPage.exitCode !== null, { timeout: 0, polling: 100 });
  code = await page.evaluate(() => window.dressupPage.exitCode);
  // What the run left in the mirrored folders comes back.
  const written = await page.evaluate((folders) => {
    const out = {};
    const walk = (dir) => {
      let names = [];
      try { names = FS.readdir(dir); } catch { return; }
      for (const n of names) {
        if (n === '.' || n === '..') continue;
        const p = dir + '/' + n;
        const st = FS.stat(p);
        if (FS.isDir(st.mode)) walk(p);
        else {
          const bytes = FS.readFile(p);
          let s = '';
          for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          out[p] = btoa(s);
        }
      }
    };
    for (const dir of folders) walk(dir);
    return out;
  }, folders);
  for (const [file, data] of Object.entries(written)) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    const bytes = Buffer.from(data, 'base64');
    // Only what the run changed: the host may have written its own files meanwhile (this program's log).
    if (files[file] !== data) fs.writeFileSync(file, bytes);
  }
  // Files the run removed go here too (a damaged save set aside, a deleted look).
  for (const file of Object.keys(files)) if (file !== script && !compared.includes(file) && !(file in written)) fs.rmSync(file, { force: true });
} catch (e) {
  console.error('dressup-web: ' + e.message);
  code = 1;
} finally {
  await browser.close();
  server.close();
  if (typeof downloads === 'string') fs.rmSync(downloads, { recursive: true, force: true });
}
process.exit(code);
