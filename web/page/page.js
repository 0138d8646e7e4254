// The page round the game: the game's command line from the address, its log
// and exit code where a test can read them, the browser's back as the game's
// back key, and the offline cache. Loaded after args.js, before the game.
(function () {
  'use strict';

  const log = [];
  window.adLog = log;
  function line(text) {
    console.log(text);
    log.push(text);
  }

  const search = location.search;
  const canvas = document.getElementById('canvas');
  const forced = window.adArgs.forcedCssSize(search, window.devicePixelRatio);
  if (forced) {
    canvas.classList.add('forced');
    canvas.style.width = forced.width + 'px';
    canvas.style.height = forced.height + 'px';
  }

  // Nothing but the game: no menu on a long press, no selection, no dragged
  // pictures, no scrolling or pull-to-refresh, no pinch zoom.
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart']) {
    document.addEventListener(type, (e) => e.preventDefault());
  }
  document.addEventListener('touchmove', (e) => e.preventDefault(), {passive: false});
  document.addEventListener('wheel', (e) => { if (e.ctrlKey) e.preventDefault(); }, {passive: false});

  function fileSystem() {
    return (window.Module && window.Module.FS) || window.FS || null;
  }

  function base64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }

  // A file of the game's file system as base64, or null when there is none.
  function readFile(path) {
    const fs = fileSystem();
    if (!fs) return null;
    try {
      return base64(fs.readFile(path));
    } catch (e) {
      return null;
    }
  }
  window.adFile = readFile;
  window.adShot = (name) => readFile(window.adArgs.SHOTS_PATH + '/' + name + '.png');

  // The browser's back (a phone's back gesture) is the game's back key: one
  // history entry of our own, taken again at the next touch, so that a back
  // swipe does not leave the game. Entries made before the player has touched
  // the page are skipped by the browser's back, hence after a touch.
  let backEntry = false;
  function takeBackEntry() {
    if (backEntry) return;
    backEntry = true;
    history.pushState({animalDentist: 'back'}, '');
  }
  for (const type of ['pointerdown', 'touchend', 'keydown']) {
    window.addEventListener(type, takeBackEntry, {capture: true, passive: true});
  }
  window.addEventListener('popstate', () => {
    backEntry = false;
    for (const type of ['keydown', 'keyup']) {
      window.dispatchEvent(new KeyboardEvent(type, {key: 'Escape', code: 'Escape', keyCode: 27, which: 27,
                                                    bubbles: true, cancelable: true}));
    }
  });

  const worker = 'serviceWorker' in navigator && window.isSecureContext ? navigator.serviceWorker : null;

  // A newer build fetched by an earlier visit waits until no page uses the
  // old one. When this page is the only one, it takes the new build before
  // the game starts: nothing is lost by the reload.
  async function takeWaitingBuild() {
    if (!worker || !worker.controller) return false;
    const registration = await worker.getRegistration();
    if (!registration || !registration.waiting) return false;
    const changed = new Promise((resolve) => {
      worker.addEventListener('controllerchange', () => resolve(true), {once: true});
      setTimeout(() => resolve(false), 3000);
    });
    registration.waiting.postMessage({type: 'take-over'});
    return changed;
  }

  async function fetchScript() {
    const url = new URLSearchParams(search).get('script');
    if (url === null) return null;
    try {
      const response = await fetch(url, {cache: 'no-store'});
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return await response.text();
    } catch (e) {
      // The game then finds no script file and says so as the desktop does.
      line('page: cannot fetch the script "' + url + '": ' + e.message);
      return null;
    }
  }

  function startGame(scriptText) {
    const Module = window.Module || {};
    window.Module = Module;
    Module.arguments = window.adArgs.gameArguments(search);
    Module.canvas = canvas;
    Module.print = line;
    Module.printErr = line;
    const quit = Module.quit;
    Module.quit = (status, toThrow) => {
      window.adExit = status;
      if (quit) return quit(status, toThrow);
      throw toThrow;
    };
    Module.onExit = (status) => { window.adExit = status; };
    Module.onAbort = (what) => {
      line('page: the game stopped: ' + what);
      window.adExit = 1;
    };
    Module.preRun = [].concat(Module.preRun || [], () => {
      const fs = fileSystem();
      fs.mkdirTree(window.adArgs.SHOTS_PATH);
      if (scriptText !== null) fs.writeFile(window.adArgs.SCRIPT_PATH, scriptText);
    });
    const game = document.createElement('script');
    game.src = 'animal-dentist.js';
    game.onerror = () => {
      line('page: cannot load animal-dentist.js');
      window.adExit = 1;
    };
    document.body.appendChild(game);
  }

  function keepOffline() {
    if (!worker) return;
    worker.register('sw.js').catch((e) => line('page: no offline copy: ' + e.message));
  }

  (async () => {
    try {
      if (await takeWaitingBuild()) {
        location.reload();
        return;
      }
    } catch (e) {
      line('page: the newer build waits: ' + e.message);
    }
    startGame(await fetchScript());
    if (document.readyState === 'complete') keepOffline();
    else window.addEventListener('load', keepOffline, {once: true});
  })();
})();
