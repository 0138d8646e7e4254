// The page: nothing but the game, a first frame that is the desktop's, an
// installable app with its icons.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {test} = require('node:test');
const game = require('./lib/game');
const png = require('./lib/png');
const {suite} = require('./lib/suite');

const ctx = suite();

// The splash drawn by Chromium's software WebGL against the desktop
// binary's llvmpipe: the same pictures and the same frame, so only the
// rasterisers' rounding at the pictures' edges may differ. A trial build gave
// 41.9 dB; 35 dB is well above what a misplaced or missing picture gives
// (under 20 dB).
const SPLASH_MIN_PSNR_DB = 35;

test('the page loads without a console error and draws the splash the desktop draws', async () => {
  const desktop = game.runDesktop(path.join(game.FIXTURES, 'splash.script'));
  assert.strictEqual(desktop.status, 0, 'desktop run failed:\n' + game.tail(desktop.log.concat(desktop.stderr)));
  const expected = png.decode(fs.readFileSync(path.join(desktop.shots, 'splash.png')));

  const {page, problems} = await game.openGame(ctx.browser, ctx.server.url, {
    query: {script: ctx.server.url + 'fixtures/splash.script', seed: 1, strict: 1, shots: 1, size: '768x1024'},
  });
  const code = await game.exitCode(page, 120000);
  assert.strictEqual(code, 0, 'the game ended with ' + code + ':\n' + game.tail(await game.logLines(page)));
  assert.deepStrictEqual(problems, []);

  const shot = await page.evaluate(() => window.adShot('splash'));
  assert.ok(shot, 'no /shots/splash.png in the page');
  const own = png.decode(Buffer.from(shot, 'base64'));
  const ownDb = png.psnr(own, expected);
  const screen = png.decode(Buffer.from(await page.screenshot({encoding: 'base64', type: 'png'}), 'base64'));
  const screenDb = png.psnr(screen, expected);
  console.log('splash PSNR against the desktop: game shot %s dB, page screenshot %s dB',
              ownDb.toFixed(1), screenDb.toFixed(1));
  assert.ok(ownDb >= SPLASH_MIN_PSNR_DB, 'game shot ' + ownDb.toFixed(1) + ' dB');
  assert.ok(screenDb >= SPLASH_MIN_PSNR_DB, 'page screenshot ' + screenDb.toFixed(1) + ' dB');
  await page.close();
});

test('nothing but the game: no scrolling, zoom, selection or menu on a long press', async () => {
  const {page, problems} = await game.openGame(ctx.browser, ctx.server.url, {touch: true});
  const seen = await page.evaluate(() => {
    window.adMenus = [];
    // After the page's own handlers, so this sees whether they refused it.
    window.addEventListener('contextmenu', (e) => window.adMenus.push(e.defaultPrevented));
    window.scrollTo(0, 500);
    const body = getComputedStyle(document.body);
    const canvas = getComputedStyle(document.getElementById('canvas'));
    return {
      scrollY: window.scrollY,
      overflow: body.overflow,
      userSelect: body.userSelect,
      touchAction: canvas.touchAction,
      viewport: document.querySelector('meta[name=viewport]').content,
      bodyChildren: [...document.body.children].map((e) => e.tagName),
    };
  });
  assert.strictEqual(seen.scrollY, 0);
  assert.strictEqual(seen.overflow, 'hidden');
  assert.strictEqual(seen.userSelect, 'none');
  assert.strictEqual(seen.touchAction, 'none');
  assert.match(seen.viewport, /user-scalable=no/);
  assert.match(seen.viewport, /maximum-scale=1\b/);
  assert.deepStrictEqual(seen.bodyChildren.filter((t) => t !== 'SCRIPT'), ['CANVAS']);

  // A long press of a finger, then the mouse's right button.
  const cdp = await page.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: 300, y: 300}]});
  await new Promise((r) => setTimeout(r, 1200));
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await page.mouse.click(300, 300, {button: 'right'});
  const menus = await page.evaluate(() => window.adMenus);
  assert.ok(menus.length >= 1, 'no context menu event reached the page');
  assert.ok(menus.every((refused) => refused), 'a context menu was let through: ' + JSON.stringify(menus));
  assert.deepStrictEqual(problems, []);
  await page.close();
});

function get(url) {
  return fetch(url).then(async (r) => {
    assert.strictEqual(r.status, 200, url);
    return Buffer.from(await r.arrayBuffer());
  });
}

test('Chrome finds the app installable, and the icons have their sizes', async () => {
  const {page, problems} = await game.openGame(ctx.browser, ctx.server.url);
  await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true), {timeout: 60000});
  const cdp = await page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepStrictEqual(installabilityErrors, []);

  const manifestUrl = new URL('manifest.webmanifest', ctx.server.url).href;
  const manifest = JSON.parse((await get(manifestUrl)).toString('utf8'));
  assert.strictEqual(manifest.display, 'fullscreen');
  assert.strictEqual(manifest.orientation, 'portrait');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/i);
  assert.ok(manifest.name && manifest.short_name);
  const sizes = new Set();
  for (const icon of manifest.icons) {
    const picture = png.decode(await get(new URL(icon.src, manifestUrl).href));
    assert.strictEqual(picture.width + 'x' + picture.height, icon.sizes, icon.src);
    sizes.add(icon.sizes);
  }
  assert.ok(sizes.has('192x192') && sizes.has('512x512'), 'icons: ' + [...sizes]);
  assert.deepStrictEqual(problems, []);
  await page.close();
});
