// The page around the game: loading screen, one tab at a time, the data folder in the browser's
// database, the back button, the phone held upright, full screen, downloads, links and the goodbye.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  const params = new URLSearchParams(location.search);
  const page = (window.dressupPage = { log: [], exitCode: null, started: false, failed: null, persisted: 0 });

  // The page's words come from the game's own language tables (texts.js, written from them at build time):
  // in the browser's language until the game says which it speaks, then in that one.
  const texts = window.dressupTexts || {};
  let language = 'en';
  for (const tag of navigator.languages || [navigator.language || 'en']) {
    const code = String(tag).toLowerCase().split('-')[0];
    if (texts[code]) { language = code; break; }
  }
  function t(id, fields) {
    let text = (texts[language] || {})[id] ?? (texts.en || {})[id] ?? id;
    for (const [name, value] of Object.entries(fields || {})) text = text.split('{' + name + '}').join(String(value));
    return text;
  }
  let lastStatus = null;  // [id, fields] of the status line, so a change of language says it again
  function speak() {
    document.documentElement.lang = language;
    document.title = t("menu.title");
    for (const e of document.querySelectorAll('[data-text]')) e.textContent = t(e.dataset.text);
    for (const e of document.querySelectorAll('[data-label]')) { e.title = t(e.dataset.label); e.setAttribute('aria-label', e.title); }
    if (lastStatus) $('status').textContent = t(lastStatus[0], lastStatus[1]);
  }

  function status(id, fraction, fields) {
    lastStatus = [id, fields];
    const text = t(id, fields);
    $('status').textContent = text;
    if (fraction !== undefined) $('progress').style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
  }
  // A download that fails says so and offers another go, never a blank page.
  function fail(id, fields) {
    const text = t(id, fields);
    console.error('dressup: ' + text);
    page.failed = text;
    $('loading').hidden = false;
    status(id, undefined, fields);
    $('retry').hidden = false;
  }
  speak();
  $('retry').onclick = () => location.reload();
  $('again').onclick = () => location.reload();

  // Writes to the database commit durably: a save counts once it is on disk, not merely handed over.
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (stores, mode, options) {
    if (mode === 'readwrite') return transaction.call(this, stores, mode, Object.assign({ durability: 'strict' }, options || {}));
    return transaction.call(this, stores, mode, options);
  };

  let syncing = false, wanted = 0, soundHeld = false;
  function copyToDatabase() {
    syncing = true;
    const upto = wanted;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.error('dressup: the browser did not keep the data folder: ' + err);
      else page.persisted = upto;
      Module._dressup_web_persisted(upto, err ? 1 : 0);
      if (wanted > upto) copyToDatabase();
    });
  }

  // Command-line arguments from the address (?arg=--deterministic&arg=...), for tests and players alike.
  const args = () => params.getAll('arg');

  window.Module = {
    canvas,
    arguments: [],
    noInitialRun: true,
    print: (text) => { page.log.push(text); console.log(text); },
    printErr: (text) => { page.log.push(text); console.warn(text); },
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) status("page.loading", Number(m[1]) / Number(m[2]));
    },
    onAbort: (what) => fail("page.nostart", { what }),
    preRun: [() => {
      FS.mkdir('/data');
      FS.mkdir('/pictures');
      FS.mount(IDBFS, {}, '/data');
      addRunDependency('data-folder');
      FS.syncfs(true, (err) => {
        if (err) console.error('dressup: the saved data could not be read: ' + err);
        removeRunDependency('data-folder');
      });
    }],
    onRuntimeInitialized: () => {
      status("page.loading", 1);
      if (params.has('wait')) return;  // a test starts the game itself
      window.dressupStart(args());
    },
    // Once, when the sound the browser held back (until a gesture) has come on.
    // The game tells the language it speaks at its first frame and at each change.
    dressupSpeak: (code) => { if (texts[code]) { language = code; speak(); } },
    dressupSoundCameOn: () => {
      const context = Module.SDL2 && Module.SDL2.audioContext;
      if (!context) return 0;
      if (context.state !== 'running') { soundHeld = true; return 0; }
      if (!soundHeld) return 0;
      soundHeld = false;
      return 1;
    },
    dressupPersist: (number) => {
      wanted = Math.max(wanted, number);
      if (!syncing) copyToDatabase();
    },
    // A photo: the share sheet where the browser offers one for files (phones), else a download.
    dressupSavePicture: (name, blob) => {
      page.pictures = (page.pictures || 0) + 1;
      const file = typeof File === 'function' ? new File([blob], name, { type: 'image/png' }) : null;
      if (file && navigator.canShare && matchMedia('(pointer: coarse)').matches && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file] }).catch(() => download(name, blob));
      } else {
        download(name, blob);
      }
    },
    dressupQuit: (code) => {
      page.exitCode = code;
      $('goodbye').hidden = false;
    },
  };

  function download(name, blob) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }

  // Starts the game with these command-line arguments (once).
  window.dressupStart = (list) => {
    if (page.started) return;
    page.started = true;
    $('loading').hidden = true;
    $('bringback').hidden = false;
    canvas.focus();
    let code;
    try {
      code = Module.callMain(list || []);
    } catch (e) {
      if (e !== 'unwind' && !(e && e.name === 'ExitStatus')) { fail("page.stopped", { what: e }); throw e; }
    }
    // A game that ended before its first frame (a bad option or script) says how; a run that only had a
    // question to answer (--version, --compare) ends quietly.
    if (!Module.dressupRunning) {
      page.exitCode = typeof code === 'number' ? code : 1;
      if (page.exitCode !== 0) fail("page.nostart", { what: page.exitCode });
    }
  };

  window.addEventListener('error', (e) => {
    if (!page.started) fail("page.nodownload");
  });

  // The phone's back key: a history entry is kept so the first back stays on the page and reaches the game.
  history.pushState({ game: true }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ game: true }, '');
    const key = { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true };
    window.dispatchEvent(new KeyboardEvent('keydown', key));
    window.dispatchEvent(new KeyboardEvent('keyup', key));
  });

  // Held upright, the game shows its soft fill and a gentle sign to turn the phone.
  function shape() {
    $('turn').hidden = !(window.innerHeight > window.innerWidth * 1.1 && matchMedia('(pointer: coarse)').matches) &&
      !params.has('turnsign');
  }
  window.addEventListener('resize', shape);
  shape();

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(() => {});
  }
  page.toggleFullscreen = toggleFullscreen;
  $('fullscreen').onclick = (e) => { toggleFullscreen(); e.currentTarget.blur(); canvas.focus(); };
  $('fullscreen').hidden = !document.fullscreenEnabled;

  // A look file brought back, as the desktop takes one dropped onto its window: picked with the page's button or
  // dropped onto the page. The game reads a look of 1 MB at most, so no more of a bigger file is copied than it
  // takes to refuse it.
  function bringBack(file) {
    if (!page.started || !file) return;
    const name = file.name.replace(/[\/\x00]/g, '_') || 'look.json';
    file.slice(0, (1 << 20) + 1).arrayBuffer().then((bytes) => {
      try { FS.mkdir('/looks'); } catch { /* there */ }
      for (const old of FS.readdir('/looks')) if (old !== '.' && old !== '..') FS.unlink('/looks/' + old);
      FS.writeFile('/looks/' + name, new Uint8Array(bytes));
      Module.ccall('dressup_web_drop', null, ['string'], ['/looks/' + name]);
    }).catch((e) => console.error('dressup: the file could not be read: ' + e));
  }
  page.bringBack = bringBack;
  $('bringback').onclick = (e) => { $('lookfile').click(); e.currentTarget.blur(); canvas.focus(); };
  $('lookfile').onchange = (e) => { bringBack(e.target.files[0]); e.target.value = ''; };
  window.addEventListener('dragover', (e) => e.preventDefault());
  window.addEventListener('drop', (e) => {
    e.preventDefault();
    if (e.dataTransfer && e.dataTransfer.files.length) bringBack(e.dataTransfer.files[0]);
  });

  // The game runs one tab at a time: a second one says so and never touches the data folder.
  function load() {
    const script = document.createElement('script');
    script.src = 'dressup.js';
    script.onerror = () => fail("page.nodownload");
    document.body.appendChild(script);
  }
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('dressup-data-folder', { ifAvailable: true }, (lock) => {
      if (!lock) {
        page.secondTab = true;
        $('progress').parentNode.hidden = true;
        status("page.othertab");
        $('retry').hidden = false;
        return undefined;
      }
      load();
      return new Promise(() => {});  // held for the life of the page
    });
  } else {
    load();
  }
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
})();
