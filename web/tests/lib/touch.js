// Real touches, as a finger gives them: the DevTools protocol's touch
// events, in reference units, on the real clock.
'use strict';

const game = require('./game');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// One move a frame of the game's 60 a second.
const MOVE_MS = 16;

class Finger {
  constructor(cdp) {
    this.cdp = cdp;
    this.at = null;
  }

  async send(type, X, Y) {
    const p = game.toPage(X, Y);
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: type === 'touchEnd' ? [] : [{x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1}],
    });
    this.at = type === 'touchEnd' ? null : [X, Y];
  }

  down(X, Y) {
    return this.send('touchStart', X, Y);
  }

  async glide(X, Y, seconds) {
    const [x0, y0] = this.at;
    const steps = Math.max(1, Math.round(seconds * 60));
    for (let i = 1; i <= steps; i++) {
      await this.send('touchMove', x0 + ((X - x0) * i) / steps, y0 + ((Y - y0) * i) / steps);
      await sleep(MOVE_MS);
    }
  }

  // Small moves to and fro round (X, Y) for `seconds`: rubbing.
  async rub(X, Y, seconds) {
    const steps = Math.max(2, Math.round(seconds * 60));
    for (let i = 0; i < steps; i++) {
      const d = i % 2 ? 2 : -2;
      await this.send('touchMove', X + d, Y + d / 2);
      await sleep(MOVE_MS);
    }
  }

  async up() {
    const [X, Y] = this.at;
    await this.send('touchEnd', X, Y);
  }

  async tap(X, Y) {
    await this.down(X, Y);
    await sleep(2 * MOVE_MS);
    await this.up();
  }
}

// From the splash through the main menu and patient selection into phase 1
// with the hippo, by touch, each step once the game has said it is there.
// Returns the log index after phase 1's bag opened.
async function intoPhase1(page, finger) {
  let at = await game.waitForLine(page, 'host: hideMore', {timeoutMs: 120000});
  await sleep(1000);
  // the splash's play picture
  await finger.tap(531, 133);
  at = await game.waitForLine(page, 'method called', {from: at});
  await sleep(2500);
  // the main menu's play button
  await finger.tap(512, 160);
  at = await game.waitForLine(page, 'host: showInterstitialAd', {from: at});
  await sleep(2500);
  // the hippo
  await finger.tap(268, 474);
  at = await game.waitForLine(page, 'Character No: 1', {from: at});
  return game.waitForLine(page, 'BAG OPEN: 1', {from: at, timeoutMs: 60000});
}

module.exports = {Finger, intoPhase1, sleep};
