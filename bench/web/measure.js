#!/usr/bin/env node
// Figures of the web build in Debian's headless chromium (software WebGL):
//   node bench/web/measure.js [--dist DIR] [--desktop BIN] [--runs N] [--only size,start,frames]
//   size    the first load: what the server sent, what a compressing server
//           would send (gzip -9 of each file), what the offline copy holds
//   start   navigation to the first drawn frame, beside the desktop binary's
//           exec to its first frame (headless), each the median of N runs
//   frames  the busiest frame of every scene of game-whole-hippo.script at
//           768x1024, drawing every frame (render=1)
// Pin it for comparable figures: taskset -c 0-3 node bench/web/measure.js
// (the browser's processes inherit the pinning).
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const TESTS = path.join(__dirname, '..', '..', 'web', 'tests', 'lib');
const browserLib = require(path.join(TESTS, 'browser'));
const game = require(path.join(TESTS, 'game'));
const serverLib = require(path.join(TESTS, 'server'));
const {MOUNTS} = require(path.join(TESTS, 'suite'));

function option(name, fallback) {
  const i = process.argv.indexOf('--' + name);
  return i > 0 ? process.argv[i + 1] : fallback;
}
const DIST = path.resolve(option('dist', game.DIST));
const DESKTOP = option('desktop', game.DESKTOP);
const RUNS = Number(option('runs', '5'));
const ONLY = option('only', 'size,start,frames').split(',');
const MB = (n) => (n / 1e6).toFixed(2) + ' MB';
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function siteFiles(dir, rel = '') {
  return fs.readdirSync(path.join(dir, rel), {withFileTypes: true}).flatMap((e) => {
    const name = rel ? rel + '/' + e.name : e.name;
    return e.isDirectory() ? siteFiles(dir, name) : [name];
  });
}

async function size(browser) {
  const server = await serverLib.serve(DIST);
  // The profile's own context, with its disk cache, as a phone's browser has
  // (a private context's memory cache keeps no file as large as the data).
  const page = await browser.newPage();
  await page.goto(server.url, {waitUntil: 'load'});
  await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller),
                             {timeout: 120000, polling: 250});
  const files = siteFiles(DIST);
  await page.waitForFunction(async (n) => {
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= n;
  }, {timeout: 120000, polling: 250}, files.length);
  const held = await page.evaluate(async () => {
    let bytes = 0;
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) bytes += (await (await cache.match(request)).arrayBuffer()).byteLength;
    }
    return {bytes, usage: (await navigator.storage.estimate()).usage};
  });
  let raw = 0, gzip = 0;
  const rows = [];
  for (const f of files) {
    const data = fs.readFileSync(path.join(DIST, f));
    const z = zlib.gzipSync(data, {level: 9}).length;
    raw += data.length;
    gzip += z;
    rows.push('  ' + f.padEnd(28) + MB(data.length).padStart(10) + '  gzip -9 ' + MB(z).padStart(10));
  }
  await page.close();
  await server.stop();
  console.log('== first load (%s)', DIST);
  console.log(rows.join('\n'));
  console.log('site: %d files, %s; gzip -9 of each: %s', files.length, MB(raw), MB(gzip));
  console.log('sent by a plain server at the first load, the offline copy\'s fetches included: %s in %d responses' +
              ' (%d revalidations answered 304)', MB(server.sent.bytes), server.sent.requests,
              server.sent.notModified || 0);
  console.log('the offline copy holds %s (the browser reports %s in use for the origin)', MB(held.bytes),
              MB(held.usage));
}

// The first drawn frame: the end of the first browser frame in which the
// game drew into the page's canvas, from the navigation's start.
function firstFrameProbe() {
  window.adFirstFrame = null;
  let drew = false;
  for (const Ctx of [WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean)) {
    for (const name of ['drawElements', 'drawArrays']) {
      const draw = Ctx.prototype[name];
      Ctx.prototype[name] = function (...args) {
        if (!drew && this.getParameter(this.FRAMEBUFFER_BINDING) === null) {
          drew = true;
          requestAnimationFrame(() => { window.adFirstFrame = performance.now(); });
        }
        return draw.apply(this, args);
      };
    }
  }
}

function desktopFirstFrame() {
  const start = process.hrtime.bigint();
  const run = childProcess.spawnSync(DESKTOP, ['--headless', '--resources', game.RESOURCES, '--size', '768x1024'], {
    env: {...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy', AD_FIRST_FRAME_EXIT: '1'},
    encoding: 'utf8',
    timeout: 60000,
  });
  const end = process.hrtime.bigint();
  if (!/first-frame-ns \d+/.test(run.stdout)) throw new Error('the desktop binary printed no first frame');
  // Its own clock is CLOCK_MONOTONIC_RAW; the exit follows the first frame at
  // once, so the run's length is the figure, as scripts/measure-startup's.
  return Number(end - start) / 1e6;
}

async function start(browser) {
  const server = await serverLib.serve(DIST);
  const web = [], desktop = [];
  for (let i = 0; i < RUNS; i++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 768, height: 1024, deviceScaleFactor: 1});
    await page.evaluateOnNewDocument(firstFrameProbe);
    await page.goto(server.url + 'index.html?size=768x1024', {waitUntil: 'load'});
    await page.waitForFunction(() => window.adFirstFrame !== null, {timeout: 120000, polling: 50});
    web.push(await page.evaluate(() => window.adFirstFrame));
    await context.close();
    if (fs.existsSync(DESKTOP)) desktop.push(desktopFirstFrame());
  }
  await server.stop();
  console.log('== first drawn frame, median of %d (cold: a new profile each run, no offline copy yet)', RUNS);
  console.log('web, navigation to the first drawn frame: %s ms (runs: %s)', median(web).toFixed(0),
              web.map((x) => x.toFixed(0)).join(' '));
  if (desktop.length) {
    console.log('desktop headless, exec to the first frame and exit: %s ms (runs: %s)', median(desktop).toFixed(0),
                desktop.map((x) => x.toFixed(0)).join(' '));
  }
}

// Every game frame's length on the page's thread: from one clear of the
// canvas to the next within one browser frame, the last one to the browser
// frame's end. Each is marked with the log's length, to find its scene.
function frameProbe() {
  window.adFrames = [];
  let open = null;
  const close = (t) => {
    if (open) window.adFrames.push([open[0], t - open[0], open[1]]);
    open = null;
  };
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function (mask) {
    if (this.getParameter(this.FRAMEBUFFER_BINDING) === null) {
      const t = performance.now();
      close(t);
      open = [t, (window.adLog || []).length];
    }
    return clear.call(this, mask);
  };
  const raf = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => raf.call(window, (time) => {
    try {
      callback(time);
    } finally {
      close(performance.now());
    }
  });
}

// The scene of each log line: a scene starts with the line that the game
// writes as it builds it.
function scenes(log) {
  const names = [];
  let scene = 'splash', phase = 0, patient = 0;
  for (let i = 0; i < log.length; i++) {
    const line = log[i];
    if (line === 'method called') scene = 'main menu';
    else if (line === 'host: showInterstitialAd') scene = 'patient selection';
    else if (line.startsWith('Character No: ')) {
      patient = Number(line.slice(14));
      phase = 1;
      scene = 'phase 1';
    } else if (line === 'host: hideMore' && phase >= 1 && names[i - 1] !== 'patient selection' &&
               log[i - 1] === 'host: mainScreenFalse') {
      phase++;
      scene = 'phase ' + phase;
    }
    names.push(scene + (patient && scene.startsWith('phase') ? ' (patient ' + patient + ')' : ''));
  }
  return names;
}

async function frames(browser) {
  const server = await serverLib.serve(DIST, {mounts: MOUNTS});
  const page = await browser.newPage();
  await page.setViewport({width: 768, height: 1024, deviceScaleFactor: 1});
  await page.evaluateOnNewDocument(frameProbe);
  await page.goto(server.url + 'index.html?' + new URLSearchParams({
    script: server.url + 'scripts/game-whole-hippo.script', seed: 1, strict: 1, size: '768x1024', render: 1,
  }), {waitUntil: 'load'});
  const code = await game.exitCode(page, 3600000);
  const log = await game.logLines(page);
  const list = await page.evaluate(() => window.adFrames);
  await page.close();
  await server.stop();
  if (code !== 0) throw new Error('the script ended with ' + code + ':\n' + game.tail(log));
  const names = scenes(log);
  const by = new Map();
  for (const [, ms, at] of list) {
    const name = names[Math.max(0, at - 1)] || 'splash';
    if (!by.has(name)) by.set(name, []);
    by.get(name).push(ms);
  }
  console.log('== frames of game-whole-hippo.script at 768x1024, every frame drawn (%d frames)', list.length);
  console.log('  scene'.padEnd(32) + 'frames   median    p99   busiest (ms, the page\'s thread)');
  for (const [name, ms] of by) {
    const sorted = [...ms].sort((a, b) => a - b);
    const p = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
    console.log('  ' + name.padEnd(30) + String(ms.length).padStart(6) + p(0.5).padStart(9) + p(0.99).padStart(7) +
                sorted[sorted.length - 1].toFixed(1).padStart(10));
  }
}

(async () => {
  const browser = await browserLib.launch();
  try {
    console.log('chromium %s; cores usable: %s', await browser.version(),
                childProcess.execSync('nproc').toString().trim());
    if (ONLY.includes('size')) await size(browser);
    if (ONLY.includes('start')) await start(browser);
    if (ONLY.includes('frames')) await frames(browser);
  } finally {
    await browser.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
