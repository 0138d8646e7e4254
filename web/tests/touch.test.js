// Real touch events, on the real clock: splash, main menu and patient
// selection into phase 1, and the colour remover's drag over the teeth.
'use strict';

const assert = require('assert');
const {test} = require('node:test');
const game = require('./lib/game');
const png = require('./lib/png');
const {suite} = require('./lib/suite');
const {Finger, intoPhase1, sleep} = require('./lib/touch');

const ctx = suite();

// The hippo's lower green coats, in reference units, and where the remover's
// working end sits from the finger (phase 1's tables).
const RUBBED = [[340, 250], [367, 237], [410, 227]];
const UNTOUCHED = [[515, 221], [565, 225], [355, 305], [642, 315]];
const REMOVER_SLOT = [300, 60];
const PROBE = [40, 70];

// The share of bright green pixels in a square round a coat.
function green(picture, [X, Y], half = 16) {
  const c = game.toPage(X, Y);
  let hits = 0, all = 0;
  for (let y = Math.round(c.y - half); y < c.y + half; y++) {
    for (let x = Math.round(c.x - half); x < c.x + half; x++) {
      const i = (y * picture.width + x) * 4;
      const [r, g, b] = [picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]];
      if (g > r + 40 && g > b + 40) hits++;
      all++;
    }
  }
  return hits / all;
}

async function screenshot(page) {
  return png.decode(Buffer.from(await page.screenshot({encoding: 'base64', type: 'png'}), 'base64'));
}

test('touches lead into phase 1, and the remover\'s drag clears the coats it crosses', {timeout: 600000},
     async () => {
       const {page, problems} = await game.openGame(ctx.browser, ctx.server.url,
                                                    {touch: true, query: {size: game.WIDTH + 'x' + game.HEIGHT}});
       const finger = new Finger(await page.createCDPSession());
       let at = await intoPhase1(page, finger);
       await sleep(1000);
       const before = await screenshot(page);

       await finger.down(...REMOVER_SLOT);
       await sleep(100);
       for (const [X, Y] of RUBBED) {
         await finger.glide(X - PROBE[0], Y - PROBE[1], 0.15);
         await finger.rub(X - PROBE[0], Y - PROBE[1], 1.5);
       }
       at = await game.waitForLine(page, 'sound: play "teeth polish machine.mp3" loop', {from: at});
       await finger.up();
       await sleep(1500);
       const after = await screenshot(page);

       const report = (list) => list.map((c) => c + ': ' + green(before, c).toFixed(2) + ' -> ' +
                                                 green(after, c).toFixed(2)).join(', ');
       console.log('green before -> after: rubbed %s; untouched %s', report(RUBBED), report(UNTOUCHED));
       for (const coat of RUBBED) {
         assert.ok(green(before, coat) > 0.4, 'no green coat at ' + coat + ' to begin with');
         assert.ok(green(after, coat) < 0.5 * green(before, coat), 'the coat at ' + coat + ' stayed');
       }
       for (const coat of UNTOUCHED) {
         assert.ok(green(after, coat) > 0.8 * green(before, coat), 'the coat at ' + coat + ' changed');
       }
       assert.deepStrictEqual(problems, []);
       await page.close();
     });
