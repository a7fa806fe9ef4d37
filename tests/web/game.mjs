// A page of the game in the browser, touched as a player touches it: the positions come from the
// running game (where an object, option or button is), the touches are the browser's own touch events.
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export class Game {
  constructor(page, shots) {
    this.page = page;
    this.shots = shots;
    this.log = [];
    page.on('console', (m) => this.log.push(m.text()));
    page.on('pageerror', (e) => this.log.push('pageerror: ' + e.message));
  }

  async open(url, { wait = false } = {}) {
    await this.page.goto(url + (wait ? '?wait' : ''), { waitUntil: 'load' });
    await this.page.waitForFunction(() => window.Module && Module.calledRun !== undefined &&
      (window.dressupPage.started || window.dressupPage.secondTab || window.dressupPage.failed ||
       (new URLSearchParams(location.search).has('wait') && typeof Module.callMain === 'function' && Module.calledRun)),
      { timeout: 120000 });
  }

  // Canvas pixels (1280 x 720, y down) -> page pixels, through the game's letterbox.
  async toPage(x, y) {
    return this.page.evaluate((x, y) => {
      const r = Module.canvas.getBoundingClientRect();
      const s = Math.min(r.width / 1280, r.height / 720);
      return [r.left + (r.width - 1280 * s) / 2 + x * s, r.top + (r.height - 720 * s) / 2 + y * s];
    }, x, y);
  }

  // Asks the game where something is: ['object', PATH] | ['option', PATH, TEXT] | ['button', LABEL] | ['adclose'].
  async where(...query) {
    return this.page.evaluate((query) => {
      const p = Module._malloc(8);
      try {
        const [kind, ...rest] = query;
        const fn = { object: 'dressup_web_object', option: 'dressup_web_option', button: 'dressup_web_button',
          adclose: 'dressup_web_ad_close' }[kind];
        const ok = Module.ccall(fn, 'number', rest.map(() => 'string').concat(['number']), rest.concat([p]));
        return ok ? [Module.HEAPF32[p >> 2], Module.HEAPF32[(p >> 2) + 1]] : null;
      } finally { Module._free(p); }
    }, query);
  }

  async until(what, check, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
      const v = await check();
      if (v) return v;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what + '\n' + this.log.filter((l) => !l.startsWith('WebGL')).slice(-15).join('\n'));
      await sleep(50);
    }
  }

  async find(...query) { return this.until(query.join(' '), () => this.where(...query)); }

  // A finger down and up again a little later, as a tap takes on a phone.
  async tap(...query) {
    const [x, y] = await this.toPage(...(await this.find(...query)));
    const t = this.page.touchscreen;
    await t.touchStart(x, y);
    await sleep(90);
    await t.touchEnd();
    await sleep(90);
  }

  async drag(query, dx, dy, steps = 10) {
    const [x, y] = await this.toPage(...(await this.find(...query)));
    const t = this.page.touchscreen;
    await t.touchStart(x, y);
    for (let i = 1; i <= steps; ++i) { await sleep(45); await t.touchMove(x + (dx * i) / steps, y + (dy * i) / steps); }
    await sleep(45);
    await t.touchEnd();
  }

  sprite(path) { return this.page.evaluate((p) => Module.ccall('dressup_web_sprite', 'string', ['string'], [p]), path); }
  dialog() { return this.page.evaluate(() => Module.ccall('dressup_web_dialog', 'string', [], [])); }
  logged(prefix) { return this.page.evaluate((p) => dressupPage.log.filter((l) => l.startsWith(p)).length, prefix); }
  async awaitLogged(prefix, count = 1, timeout) { return this.until(`log "${prefix}"`, async () => (await this.logged(prefix)) >= count, timeout); }

  async shot(name) {
    const file = `${this.shots}/${name}.png`;
    await this.page.screenshot({ path: file });
    return file;
  }
}
