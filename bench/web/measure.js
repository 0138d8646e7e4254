#!/usr/bin/env node
// Figures of the web build in Debian's headless chromium (software WebGL):
//   node bench/web/measure.js [--dist DIR] [--desktop BIN] [--runs N] [--only size,start,frames]
//   size    the first load: what the server sent, what a compressing server
//           would send (gzip -9 of each file), what the offline copy holds
//   start   navigation to the first drawn frame, beside the desktop binary's
//           exec to its first frame (headless), each the median of N runs
//   frames  the browser's frames of the splash, the main menu, patient
//           selection and phase 1, played by touch at 768x1024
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

// The browser's frames while the game plays on the real clock (drawing
// every frame, as it does without a script): the time from one of its
// animation frames to the next, which includes the software rasteriser's
// work, since a frame is not begun before the last one is drawn.
function frameProbe() {
  window.adFrames = [];
  let last = null;
  const raf = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => raf.call(window, (time) => {
    const now = performance.now();
    if (last !== null) window.adFrames.push([now - last, (window.adLog || []).length]);
    last = now;
    callback(time);
  });
}

// Splash, main menu, patient selection and phase 1 with the remover held
// over the teeth, by touch, each for a few seconds.
async function frames(browser) {
  const {Finger, intoPhase1, sleep} = require(path.join(TESTS, 'touch'));
  const server = await serverLib.serve(DIST);
  const page = await browser.newPage();
  await page.setViewport({width: 768, height: 1024, deviceScaleFactor: 1, hasTouch: true});
  await page.evaluateOnNewDocument(frameProbe);
  await page.goto(server.url + 'index.html?size=768x1024', {waitUntil: 'load'});
  const finger = new Finger(await page.createCDPSession());
  const marks = [];
  const mark = async (name) => marks.push([name, await page.evaluate(() => window.adFrames.length)]);
  await game.waitForLine(page, 'host: hideMore', {timeoutMs: 120000});
  await mark('splash');
  await sleep(3000);
  let at = 0;
  await finger.tap(531, 133);
  at = await game.waitForLine(page, 'method called', {from: at});
  await mark('main menu');
  await sleep(4000);
  await finger.tap(512, 160);
  at = await game.waitForLine(page, 'host: showInterstitialAd', {from: at});
  await mark('patient selection');
  await sleep(3000);
  await finger.tap(268, 474);
  await game.waitForLine(page, 'BAG OPEN: 1', {from: at, timeoutMs: 60000});
  await mark('phase 1 (hippo), the remover over the teeth');
  await finger.down(300, 60);
  await sleep(100);
  for (const [X, Y] of [[340, 250], [367, 237], [410, 227], [467, 220], [515, 221], [565, 225]]) {
    await finger.glide(X - 40, Y - 70, 0.15);
    await finger.rub(X - 40, Y - 70, 1.0);
  }
  await finger.up();
  await sleep(1000);
  await mark('end');
  const list = await page.evaluate(() => window.adFrames);
  await page.close();
  await server.stop();
  console.log('== browser frames at 768x1024 on the real clock (every frame drawn), by touch');
  console.log('  scene'.padEnd(48) + 'frames  median     p95  busiest (ms, frame to frame)');
  for (let i = 0; i + 1 < marks.length; i++) {
    const ms = list.slice(marks[i][1], marks[i + 1][1]).map((f) => f[0]).sort((a, b) => a - b);
    if (!ms.length) continue;
    const p = (q) => ms[Math.min(ms.length - 1, Math.floor(q * ms.length))].toFixed(1);
    console.log('  ' + marks[i][0].padEnd(46) + String(ms.length).padStart(6) + p(0.5).padStart(8) + p(0.95).padStart(8) +
                ms[ms.length - 1].toFixed(1).padStart(9));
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
