// The offline copy: every file of the build cached at the first load, the
// game started and played from it with no server, and a new build taking
// its place as a whole.
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const childProcess = require('child_process');
const {after, before, test} = require('node:test');
const browserLib = require('./lib/browser');
const game = require('./lib/game');
const serverLib = require('./lib/server');

// What the offline copy must hold: every file of the site but the worker
// itself, and the address the app starts at.
function siteFiles(dir) {
  const files = [];
  (function walk(rel) {
    for (const entry of fs.readdirSync(path.join(dir, rel), {withFileTypes: true})) {
      const name = rel ? rel + '/' + entry.name : entry.name;
      if (entry.isDirectory()) walk(name);
      else if (name !== 'sw.js') files.push(name);
    }
  })('');
  return ['', ...files].sort();
}

// The offline copy as the page sees it: the caches' names and, per cache, the
// paths it holds.
function cachedFiles(page) {
  return page.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      out[name] = (await cache.keys()).map((r) => new URL(r.url).pathname.replace(/^\//, '')).sort();
    }
    return out;
  });
}

async function waitForOfflineCopy(page, count) {
  await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller),
                             {timeout: 120000, polling: 250});
  await page.waitForFunction(async (n) => {
    for (const name of await caches.keys()) {
      if ((await (await caches.open(name)).keys()).length >= n) return true;
    }
    return false;
  }, {timeout: 120000, polling: 250}, count);
}

let browser;
let site;
before(async () => {
  browser = await browserLib.launch();
  // A copy of the build of its own, which the second test changes.
  site = fs.mkdtempSync(path.join(os.tmpdir(), 'animal-dentist-site-'));
  fs.cpSync(game.DIST, site, {recursive: true});
});
after(async () => {
  if (browser) await browser.close();
  fs.rmSync(site, {recursive: true, force: true});
});

test('after a first load the game starts and plays with the server stopped', async () => {
  const server = await serverLib.serve(site);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  let stopped = false;
  try {
    const first = await game.openGame(browser, server.url, {page});
    const expected = siteFiles(site);
    await waitForOfflineCopy(page, expected.length);
    const caches = await cachedFiles(page);
    assert.deepStrictEqual(Object.values(caches), [expected]);
    assert.deepStrictEqual(first.problems, []);

    await server.stop();
    stopped = true;
    const {problems} = await game.openGame(browser, server.url, {
      page,
      query: {script: game.scriptUrl(path.join(game.FIXTURES, 'offline.script')), seed: 1, strict: 1},
    });
    const code = await game.exitCode(page, 180000);
    assert.strictEqual(code, 0, 'the game ended with ' + code + ':\n' + game.tail(await game.logLines(page)));
    assert.deepStrictEqual(problems.filter((p) => !/favicon/.test(p)), []);
  } finally {
    await context.close();
    if (!stopped) await server.stop();
  }
});

test('a new build replaces the offline copy as a whole', async () => {
  const server = await serverLib.serve(site);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  try {
    await game.openGame(browser, server.url, {page});
    const files = siteFiles(site);
    await waitForOfflineCopy(page, files.length);
    const [oldCache] = Object.keys(await cachedFiles(page));

    // The next build: the game's script changes, the page is installed anew
    // (a second later: servers date files to the second).
    await new Promise((r) => setTimeout(r, 1100));
    const marker = '\n// build ' + Date.now() + '\n';
    fs.appendFileSync(path.join(site, 'animal-dentist.js'), marker);
    childProcess.execFileSync(path.join(game.ROOT, 'web', 'page', 'install.sh'), [site], {stdio: 'pipe'});

    // A visit fetches the new build; it waits while a page uses the old one.
    await game.openGame(browser, server.url, {page});
    await page.waitForFunction(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.waiting);
    }, {timeout: 120000, polling: 250});
    const during = await cachedFiles(page);
    assert.ok(oldCache in during, 'the old copy went before the new one took over');

    // The next start takes the new build before the game runs.
    const {problems} = await game.openGame(browser, server.url, {page});
    await page.waitForFunction((old) => caches.keys().then((k) => k.length === 1 && k[0] !== old),
                               {timeout: 60000, polling: 250}, oldCache);
    await game.waitForLine(page, '', {timeoutMs: 60000});
    const now = await cachedFiles(page);
    const names = Object.keys(now);
    assert.strictEqual(names.length, 1);
    assert.notStrictEqual(names[0], oldCache);
    assert.deepStrictEqual(now[names[0]], siteFiles(site));
    const served = await page.evaluate(() => fetch('animal-dentist.js').then((r) => r.text()));
    assert.ok(served.endsWith(marker), 'the page does not run the new build');
    assert.deepStrictEqual(problems, []);
  } finally {
    await context.close();
    await server.stop();
  }
});
