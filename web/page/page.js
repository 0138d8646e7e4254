// The page round the game: the game's command line from the address, its log
// and exit code where a test can read them, and the offline copy. (The game
// itself watches the page's hiding and the browser's back.) Loaded after
// args.js, before the game.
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
    // The game reports a script's end itself (adExit); this is only for a
    // runtime that really ends. (Module.quit would not do: it is also
    // called when main returns to leave the browser's frames to the game.)
    Module.onExit = (status) => { window.adExit = status; };
    Module.onAbort = (what) => {
      line('page: the game stopped: ' + what);
      window.adExit = 1;
    };
    Module.postRun = [].concat(Module.postRun || [], keepOffline);
    Module.preRun = [].concat(Module.preRun || [], () => {
      if (scriptText !== null) fileSystem().writeFile(window.adArgs.SCRIPT_PATH, scriptText);
    });
    const game = document.createElement('script');
    game.src = 'animal-dentist.js';
    game.onerror = () => {
      line('page: cannot load animal-dentist.js');
      window.adExit = 1;
    };
    document.body.appendChild(game);
  }

  // The offline copy is made once the game runs: by then the browser holds
  // every file, and the worker's revalidating fetches cost little.
  let offlineAsked = false;
  function keepOffline() {
    if (!worker || offlineAsked) return;
    offlineAsked = true;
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
    // A game that does not start is kept offline all the same.
    const later = () => setTimeout(keepOffline, 10000);
    if (document.readyState === 'complete') later();
    else window.addEventListener('load', later, {once: true});
  })();
})();
