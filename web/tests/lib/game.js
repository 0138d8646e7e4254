// The game's page in the browser, and the desktop binary beside it.
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const ROOT = path.resolve(__dirname, '..', '..', '..');
const DIST = path.resolve(process.env.AD_WEB_DIST || path.join(ROOT, 'build', 'web', 'dist'));
const DESKTOP = process.env.AD_DESKTOP_BIN || path.join(ROOT, 'build', 'release', 'animal-dentist');
const RESOURCES = process.env.AD_RESOURCES || path.join(path.dirname(DESKTOP), 'Resources');
const SCRIPTS = path.join(ROOT, 'tests', 'scripts');
const FIXTURES = path.join(__dirname, '..', 'fixtures');

// The window of every test, in CSS pixels at a device pixel ratio of 1.
const WIDTH = 768;
const HEIGHT = 1024;

// Reference units (X 0..1024 left to right, Y 0..768 bottom to top, over the
// whole window) to the page's pixels.
function toPage(X, Y, width = WIDTH, height = HEIGHT) {
  return {x: (X / 1024) * width, y: ((768 - Y) / 768) * height};
}

// Whatever reaches the page's audio output is also summed up in
// window.adAudio: the peak of the samples since the last reset, and how many
// samples passed. Installed before the page's own scripts run.
function audioTap() {
  const connect = AudioNode.prototype.connect;
  const taps = new Map();
  const audio = {peak: 0, samples: 0, contexts: 0};
  audio.reset = () => {
    audio.peak = 0;
    audio.samples = 0;
  };
  window.adAudio = audio;
  function tapOf(context) {
    let tap = taps.get(context);
    if (tap) return tap;
    tap = context.createScriptProcessor(2048, 2, 1);
    tap.onaudioprocess = (event) => {
      const input = event.inputBuffer;
      for (let c = 0; c < input.numberOfChannels; c++) {
        const data = input.getChannelData(c);
        for (let i = 0; i < data.length; i++) {
          const a = Math.abs(data[i]);
          if (a > audio.peak) audio.peak = a;
        }
      }
      audio.samples += input.length;
    };
    // The tap must be pulled to run; through a silent gain it adds nothing.
    const mute = context.createGain();
    mute.gain.value = 0;
    connect.call(tap, mute);
    connect.call(mute, context.destination);
    taps.set(context, tap);
    audio.contexts++;
    return tap;
  }
  AudioNode.prototype.connect = function (target, ...rest) {
    const result = connect.call(this, target, ...rest);
    if (target instanceof AudioDestinationNode) connect.call(this, tapOf(this.context));
    return result;
  };
}

// Opens the game. query: the page's address options ({script, seed, strict,
// shots, size}); a script given as a file is served by `server` under
// tests/ (see scriptUrl). Console errors and uncaught exceptions are kept in
// `problems`.
async function openGame(browser, base, {query = {}, touch = false, tapAudio = false, page = null} = {}) {
  page = page || (await browser.newPage());
  await page.setViewport({width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, hasTouch: touch});
  const problems = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push('console error: ' + m.text());
  });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  if (tapAudio) await page.evaluateOnNewDocument(audioTap);
  const url = base + 'index.html' + (Object.keys(query).length ? '?' + new URLSearchParams(query) : '');
  await page.goto(url, {waitUntil: 'load'});
  return {page, problems, url};
}

// A script's address for the page: a data: address, so that it reaches the
// page even when no server is running (offline).
function scriptUrl(file) {
  const text = fs.readFileSync(file, 'utf8');
  return 'data:text/plain;base64,' + Buffer.from(text).toString('base64');
}

// The exit code of a script run, polled a minute at a time (one long wait
// would outlast the browser protocol's own time-out).
async function exitCode(page, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const left = deadline - Date.now();
    if (left <= 0) throw new Error('no exit code after ' + timeoutMs / 1000 + ' s');
    try {
      await page.waitForFunction(() => window.adExit !== undefined && window.adExit !== null,
                                 {timeout: Math.min(left, 60000), polling: 200});
      return page.evaluate(() => window.adExit);
    } catch (e) {
      if (e.name !== 'TimeoutError') throw e;
    }
  }
}

async function logLines(page, from = 0) {
  return page.evaluate((n) => (window.adLog || []).slice(n), from);
}

// Waits until a log line written after line `from` contains `text`; returns
// the index after that line.
async function waitForLine(page, text, {from = 0, timeoutMs = 30000} = {}) {
  try {
    const handle = await page.waitForFunction(
        (t, n) => {
          const log = window.adLog || [];
          for (let i = n; i < log.length; i++) if (log[i].includes(t)) return i + 1;
          return 0;
        },
        {timeout: timeoutMs, polling: 100}, text, from);
    return await handle.jsonValue();
  } catch (e) {
    if (e.name !== 'TimeoutError') throw e;
    const lines = await logLines(page, from);
    throw new Error('no log line "' + text + '" within ' + timeoutMs / 1000 + ' s; the lines since:\n' + tail(lines));
  }
}

function tail(lines, n = 25) {
  return lines.slice(-n).join('\n');
}

// Runs the desktop binary headless with a script; returns its exit code, its
// log lines, its standard error and its shots folder.
function runDesktop(script, {seed = 1, strict = true, size = WIDTH + 'x' + HEIGHT} = {}) {
  assert.ok(fs.existsSync(DESKTOP), 'no desktop binary at ' + DESKTOP + ' (set AD_DESKTOP_BIN)');
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'animal-dentist-desktop-'));
  const shots = path.join(work, 'shots');
  const logFile = path.join(work, 'game.log');
  const args = ['--headless', '--seed', String(seed), '--resources', RESOURCES, '--data', path.join(work, 'data'),
                '--shots', shots, '--size', size, '--log', logFile, '--script', script];
  if (strict) args.push('--strict');
  const run = childProcess.spawnSync(DESKTOP, args, {
    env: {...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy'},
    encoding: 'utf8',
    timeout: 600000,
  });
  const log = fs.existsSync(logFile) ? fs.readFileSync(logFile, 'utf8').split('\n') : [];
  // The log file has every line; standard error only what the binary says
  // of itself (and, on failure, why).
  return {status: run.status, log, stderr: (run.stderr || '').split('\n'), shots, work};
}

module.exports = {
  ROOT, DIST, DESKTOP, RESOURCES, SCRIPTS, FIXTURES, WIDTH, HEIGHT,
  toPage, audioTap, openGame, scriptUrl, exitCode, logLines, waitForLine, tail, runDesktop,
};
