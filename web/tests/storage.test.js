// The writable folder in the browser: what the game keeps there survives a
// reload, and a store that fails is one line while the game goes on.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {test} = require('node:test');
const game = require('./lib/game');
const png = require('./lib/png');
const {suite} = require('./lib/suite');

const ctx = suite();

// Phase 4's play-through paints a plaster ("Save_Temp.png"); before it, the
// host's ad answer goes into the user defaults and the main menu's sound is
// switched off.
function keepScript() {
  const phase4 = fs.readFileSync(path.join(game.SCRIPTS, 'game-phase4-hippo.script'), 'utf8');
  const menu = 'tap 531 133\nwait 2\n';
  assert.ok(phase4.includes(menu), 'game-phase4-hippo.script no longer starts at the main menu');
  return 'host isAdColonyAdAvailable\n' +
         phase4.replace(menu, menu + 'wait 1\n# the sound button, off\ntap 850 100\nexpect sound: pause music\n');
}

// After a reload: the main menu once more. The sound setting is the game's
// own state and not saved, so the menu plays its music again, as after a
// relaunch on the desktop.
const AFTER_RELOAD = 'wait 1\ntap 531 133\nwait 3\nexpect sound: play music "Bg.ogg" loop\n';

function dataUrl(text) {
  return 'data:text/plain;base64,' + Buffer.from(text).toString('base64');
}

async function play(page, script, problems) {
  await page.goto(ctx.server.url + 'index.html?' + new URLSearchParams({script: dataUrl(script), seed: 1, strict: 1}),
                  {waitUntil: 'load'});
  const code = await game.exitCode(page, 600000);
  assert.strictEqual(code, 0, 'the game ended with ' + code + ':\n' + game.tail(await game.logLines(page)));
  assert.deepStrictEqual(problems, []);
}

test('the user defaults and the painted plaster survive a reload', {timeout: 900000}, async () => {
  const context = await ctx.browser.createBrowserContext();
  const {page, problems} = await game.openGame(ctx.browser, ctx.server.url, {page: await context.newPage()});
  await play(page, keepScript(), problems);
  const plaster = await page.evaluate(() => window.adFile('/data/Save_Temp.png'));
  assert.ok(plaster, 'no /data/Save_Temp.png after painting');
  const painted = png.decode(Buffer.from(plaster, 'base64'));
  assert.ok(painted.width > 0 && painted.height > 0);

  await play(page, AFTER_RELOAD, problems);
  assert.strictEqual(await page.evaluate(() => window.adFile('/data/Save_Temp.png')), plaster);
  const defaults = Buffer.from(await page.evaluate(() => window.adFile('/data/UserDefault.xml')) || '', 'base64')
                       .toString('utf8');
  assert.match(defaults, /<value key="isAdColonyAdAvailable">true<\/value>/);
  await context.close();
});

// IndexedDB refuses every write, as a full disk does.
function failingStore() {
  IDBObjectStore.prototype.put = function () {
    throw new DOMException('The disk is full', 'QuotaExceededError');
  };
}

const FAILED = 'data: cannot store the saved folder';

test('a store that fails is one line, the game goes on, and the saved folder stays as it was', {timeout: 900000},
     async () => {
       const context = await ctx.browser.createBrowserContext();
       const first = await game.openGame(ctx.browser, ctx.server.url, {page: await context.newPage()});
       await play(first.page, 'host isAdColonyAdAvailable\nwait 1\n', first.problems);
       // The write-through to IndexedDB runs after the write; give it a moment.
       await new Promise((r) => setTimeout(r, 1000));
       await first.page.close();

       const failing = await context.newPage();
       await failing.evaluateOnNewDocument(failingStore);
       const second = await game.openGame(ctx.browser, ctx.server.url, {page: failing});
       await play(failing, keepScript(), second.problems);
       const lines = await game.logLines(failing);
       const failures = lines.filter((l) => l.includes(FAILED));
       assert.strictEqual(failures.length, 1, 'store failures:\n' + failures.join('\n'));
       assert.ok(await failing.evaluate(() => window.adFile('/data/Save_Temp.png')), 'the game did not paint the plaster');
       await failing.close();

       const third = await game.openGame(ctx.browser, ctx.server.url, {page: await context.newPage()});
       await play(third.page, AFTER_RELOAD, third.problems);
       assert.strictEqual(await third.page.evaluate(() => window.adFile('/data/Save_Temp.png')), null);
       const defaults = Buffer.from(await third.page.evaluate(() => window.adFile('/data/UserDefault.xml')) || '',
                                    'base64').toString('utf8');
       assert.match(defaults, /<value key="isAdColonyAdAvailable">true<\/value>/);
       await context.close();
     });
