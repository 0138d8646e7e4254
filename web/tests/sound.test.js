// Sound in the browser: it starts with the first touch, it goes silent while
// the page is hidden and comes back with it, and the back key (Escape, or the
// browser's own back) stops and starts sounds as on the desktop.
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {test} = require('node:test');
const game = require('./lib/game');
const {suite} = require('./lib/suite');
const {Finger, intoPhase1, sleep} = require('./lib/touch');

const ctx = suite();

// -60 dBFS: far below the music (levelled to -21 LUFS, played at half volume)
// and far above the zeros of a silenced mixer.
const AUDIBLE = 1e-3;
const SILENT = 1e-4;

// The peak of the page's audio output over `ms` milliseconds.
async function listen(page, ms) {
  await page.evaluate(() => window.adAudio.reset());
  await sleep(ms);
  return page.evaluate(() => ({peak: window.adAudio.peak, samples: window.adAudio.samples}));
}

async function setWindow(page, state) {
  const cdp = await page.createCDPSession();
  const {windowId} = await cdp.send('Browser.getWindowForTarget');
  await cdp.send('Browser.setWindowBounds', {windowId, bounds: {windowState: state}});
  await page.waitForFunction((hidden) => document.visibilityState === (hidden ? 'hidden' : 'visible'),
                             {timeout: 10000}, state === 'minimized');
}

test('after the first touch the page sounds; hidden it is silent, shown it sounds again', {timeout: 600000},
     async () => {
       const {page, problems} = await game.openGame(ctx.browser, ctx.server.url, {touch: true, tapAudio: true});
       const finger = new Finger(await page.createCDPSession());
       await game.waitForLine(page, 'host: hideMore', {timeoutMs: 120000});
       await sleep(1000);
       await finger.tap(531, 133);
       await game.waitForLine(page, 'sound: play music "Bg.ogg" loop');
       await sleep(500);

       const heard = await listen(page, 1500);
       assert.ok(heard.samples > 0, 'nothing reached the audio output');
       assert.ok(heard.peak > AUDIBLE, 'the music is silent: peak ' + heard.peak);

       await setWindow(page, 'minimized');
       await sleep(1000);
       const hidden = await listen(page, 1500);
       assert.ok(hidden.peak < SILENT, 'the hidden page sounds: peak ' + hidden.peak);

       await setWindow(page, 'normal');
       await sleep(1000);
       const back = await listen(page, 1500);
       assert.ok(back.peak > AUDIBLE, 'the music did not come back: peak ' + back.peak);
       console.log('audio output peaks: playing %s, hidden %s, shown again %s', heard.peak.toFixed(4),
                   hidden.peak.toFixed(6), back.peak.toFixed(4));
       assert.deepStrictEqual(problems, []);
       await page.close();
     });

// The sound lines, with the ids left out (the real clock's pauses and
// resumes number the sounds differently).
function soundLines(lines) {
  return lines.filter((l) => l.startsWith('sound: ')).map((l) => l.replace(/ id \d+/, ' id N'));
}

// The desktop's log of one script run (the lines of its end left out: a
// finger still down when a script ends is lifted then).
function desktopLines(text) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'animal-dentist-back-')), 'back.script');
  fs.writeFileSync(file, text);
  const r = game.runDesktop(file);
  assert.strictEqual(r.status, 0, 'failed on the desktop:\n' + game.tail(r.log.concat(r.stderr)));
  return r.log.filter((l) => l && !l.startsWith('memory: '));
}

// The lines after the last one that matches `from`, up to the first one
// after it that matches `to` (included).
function between(lines, from, to) {
  let start = -1;
  lines.forEach((l, i) => { if (from.test(l)) start = i; });
  assert.ok(start >= 0, 'no line ' + from);
  const rest = lines.slice(start + 1);
  const end = rest.findIndex((l) => to.test(l));
  assert.ok(end >= 0, 'no line ' + to + ' after ' + from);
  return rest.slice(0, end + 1);
}

const INTO_PHASE1 = 'wait 1\ntap 531 133\nwait 2\ntap 512 160\nwait 2\ntap 268 474\nwait 3.6\nexpect BAG OPEN: 1\n';
const HOLD_REMOVER = 'down 300 60\nwait 0.1\nglide 300 180 0.15\nglide 302 181 0.5\n';

test('the back key stops the held tool\'s sound and leads back as on the desktop, by Escape and by the ' +
     'browser\'s back', {timeout: 600000}, async () => {
  const run = desktopLines(INTO_PHASE1 + HOLD_REMOVER + 'back\nwait 1\nback\nwait 3\n');
  // The first back: what follows the rubbing (its pauses and resumes), up to
  // patient selection's build; the second: what follows that, up to the
  // main menu's music.
  const phase1Lines = between(run, /^sound: (play "teeth polish machine.mp3"|pause id|resume id)/,
                              /^host: showInterstitialAd/);
  const phase1Back = soundLines(phase1Lines);
  const selectionBack = soundLines(between(run, /^host: showInterstitialAd/, /^sound: play music/));
  assert.ok(phase1Back.length > 0 && selectionBack.length > 0, 'the desktop\'s back keys made no sound lines');

  const {page, problems, url} = await game.openGame(ctx.browser, ctx.server.url, {touch: true});
  const cdp = await page.createCDPSession();
  const finger = new Finger(cdp);
  let at = await intoPhase1(page, finger);
  // The bag's buttons fly out after it opens.
  await sleep(1000);
  await finger.down(300, 60);
  await sleep(100);
  await finger.glide(300, 180, 0.15);
  // The tool's sound starts with a move over a coat.
  await finger.rub(300, 180, 1.0);
  at = await game.waitForLine(page, 'sound: play "teeth polish machine.mp3" loop', {from: at});

  // Escape, a real key of the keyboard, while the finger still holds the tool.
  let from = (await game.logLines(page)).length;
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', key: 'Escape', code: 'Escape',
                                            windowsVirtualKeyCode: 27, nativeVirtualKeyCode: 27});
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: 'Escape', code: 'Escape',
                                            windowsVirtualKeyCode: 27, nativeVirtualKeyCode: 27});
  await sleep(1000);
  const afterEscape = soundLines(await game.logLines(page, from));
  await finger.up();
  assert.deepStrictEqual(afterEscape.slice(0, phase1Back.length), phase1Back);

  // The browser's back, as a phone's back gesture gives it: the page's own
  // history entry, so the game stays.
  await sleep(1000);
  from = (await game.logLines(page)).length;
  const {currentIndex, entries} = await cdp.send('Page.getNavigationHistory');
  assert.ok(currentIndex > 0, 'the page made no history entry of its own');
  await cdp.send('Page.navigateToHistoryEntry', {entryId: entries[currentIndex - 1].id});
  await sleep(3000);
  const afterBack = soundLines(await game.logLines(page, from));
  assert.deepStrictEqual(afterBack.slice(0, selectionBack.length), selectionBack);
  assert.strictEqual(await page.evaluate(() => location.href), url);
  assert.ok((await game.logLines(page)).length > from, 'the page was left or reloaded');
  assert.deepStrictEqual(problems, []);
  await page.close();
});
