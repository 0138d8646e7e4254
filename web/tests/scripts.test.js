// The game's acceptance runs in the browser: each whole-game script, strict,
// on the virtual 1/60 s clock, as the desktop binary plays it headless.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {test} = require('node:test');
const game = require('./lib/game');
const {suite} = require('./lib/suite');

const ctx = suite();

for (const patient of ['hippo', 'elephant', 'frog', 'giraffe']) {
  test('game-whole-' + patient + '.script passes strict in the browser', {timeout: 900000}, async () => {
    const {page, problems} = await game.openGame(ctx.browser, ctx.server.url, {
      query: {script: ctx.server.url + 'scripts/game-whole-' + patient + '.script', seed: 1, strict: 1, shots: 1,
              size: game.WIDTH + 'x' + game.HEIGHT},
    });
    const started = Date.now();
    const code = await game.exitCode(page, 840000);
    const lines = await game.logLines(page);
    console.log('game-whole-%s: exit %d after %s s, %d log lines', patient, code,
                ((Date.now() - started) / 1000).toFixed(1), lines.length);
    assert.strictEqual(code, 0, 'the game ended with ' + code + ':\n' + game.tail(lines));
    // The game checks each expect itself; that every one of them is in the
    // page's log, in order, shows the script was played to its end there.
    const script = fs.readFileSync(path.join(game.SCRIPTS, 'game-whole-' + patient + '.script'), 'utf8');
    let at = 0;
    for (const m of script.matchAll(/^expect (.*)$/gm)) {
      const found = lines.findIndex((l, i) => i >= at && l.includes(m[1]));
      assert.ok(found >= 0, 'no log line "' + m[1] + '" after line ' + at);
      at = found + 1;
    }
    assert.deepStrictEqual(problems, []);
    await page.close();
  });
}
