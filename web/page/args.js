// The game's command line in the browser, built from the page's address:
//   script=URL  the input script the game plays on its virtual 1/60 s clock
//   seed=N      repeatable random numbers
//   strict=1    the first error line ends the run
//   shots=1     "shot NAME" writes /shots/NAME.png
//   size=WxH    the window in pixels, whatever the page's size
//   render=1    draw every frame (for measuring)
// Anything else in the address is left alone. Each value is handed to the
// game as one argument, which checks it as the desktop binary does.
(function (root) {
  'use strict';

  const SCRIPT_PATH = '/tmp/game.script';
  const SHOTS_PATH = '/shots';

  function gameArguments(search) {
    const q = new URLSearchParams(search);
    const args = [];
    if (q.has('script')) args.push('--script', SCRIPT_PATH);
    if (q.has('seed')) args.push('--seed', q.get('seed'));
    if (q.get('strict') === '1') args.push('--strict');
    if (q.get('shots') === '1') args.push('--shots', SHOTS_PATH);
    if (q.has('size')) args.push('--size', q.get('size'));
    if (q.get('render') === '1') args.push('--render-every-frame');
    return args;
  }

  // The canvas' size in CSS pixels for size=WxH, so that it covers W by H
  // device pixels; null when the address has no well-formed size.
  function forcedCssSize(search, devicePixelRatio) {
    const m = /^(\d{1,5})x(\d{1,5})$/.exec(new URLSearchParams(search).get('size') || '');
    if (!m) return null;
    const ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    return {width: Number(m[1]) / ratio, height: Number(m[2]) / ratio};
  }

  const api = {gameArguments, forcedCssSize, SCRIPT_PATH, SHOTS_PATH};
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.adArgs = api;
})(typeof window === 'object' ? window : globalThis);
