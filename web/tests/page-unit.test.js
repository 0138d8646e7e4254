// The page's own parts that need no browser: the game's command line from the
// address, and the service worker's list of files and build id.
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {test} = require('node:test');
const args = require('../page/args.js');

test('the address becomes the game\'s command line', () => {
  const cases = [
    ['', []],
    ['?script=tests/a.script', ['--script', '/tmp/game.script']],
    ['?script=a.script&seed=7&strict=1&shots=1',
     ['--script', '/tmp/game.script', '--seed', '7', '--strict', '--shots', '/shots']],
    ['?size=768x1024&render=1', ['--size', '768x1024', '--render-every-frame']],
    ['?strict=0&shots=no&render=', []],
    // The game checks the values, as the desktop binary does.
    ['?seed=not-a-number', ['--seed', 'not-a-number']],
    ['?seed=1%20--strict', ['--seed', '1 --strict']],
    ['?other=1&strict=1', ['--strict']],
  ];
  for (const [search, expected] of cases) assert.deepStrictEqual(args.gameArguments(search), expected, search);
});

test('size=WxH sets the canvas\' CSS size to that many device pixels', () => {
  const cases = [
    ['?size=768x1024', 1, {width: 768, height: 1024}],
    ['?size=768x1024', 2, {width: 384, height: 512}],
    ['?size=600x800', 0, {width: 600, height: 800}],
    ['?size=768x', 1, null],
    ['?size=x1024', 1, null],
    ['?size=768x1024junk', 1, null],
    ['', 1, null],
  ];
  for (const [search, ratio, expected] of cases) {
    assert.deepStrictEqual(args.forcedCssSize(search, ratio), expected, search + ' at ' + ratio);
  }
});

function installWorker(site) {
  const script = path.join(__dirname, '..', 'page', 'worker.py');
  childProcess.execFileSync('python3', [script, path.join(__dirname, '..', 'page', 'sw.js'), site], {stdio: 'pipe'});
  const text = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  return {
    build: JSON.parse(/^const BUILD = (.*);$/m.exec(text)[1]),
    files: JSON.parse(/^const FILES = (.*);$/m.exec(text)[1]),
  };
}

test('the worker lists every file of the site, and its id follows their content', () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'animal-dentist-worker-'));
  try {
    fs.mkdirSync(path.join(site, 'icons'));
    fs.mkdirSync(path.join(site, '.hidden'));
    for (const [name, text] of [['index.html', 'page'], ['animal-dentist.wasm', 'code'], ['icons/icon-192.png', 'a'],
                                ['.hidden/x', 'x'], ['.dotfile', 'y']]) {
      fs.writeFileSync(path.join(site, name), text);
    }
    const first = installWorker(site);
    assert.deepStrictEqual(first.files, ['./', 'animal-dentist.wasm', 'icons/icon-192.png', 'index.html']);
    assert.match(first.build, /^[0-9a-f]{16}$/);

    // Installed again over itself (sw.js is there now): the same build.
    assert.deepStrictEqual(installWorker(site), first);

    // One byte more in one file: a new build, the same files.
    fs.appendFileSync(path.join(site, 'animal-dentist.wasm'), '!');
    const second = installWorker(site);
    assert.notStrictEqual(second.build, first.build);
    assert.deepStrictEqual(second.files, first.files);

    // The same bytes under another name: a new build too.
    fs.renameSync(path.join(site, 'icons/icon-192.png'), path.join(site, 'icons/icon-512.png'));
    const third = installWorker(site);
    assert.notStrictEqual(third.build, second.build);
    assert.deepStrictEqual(third.files, ['./', 'animal-dentist.wasm', 'icons/icon-512.png', 'index.html']);
  } finally {
    fs.rmSync(site, {recursive: true, force: true});
  }
});
