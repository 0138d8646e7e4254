// One server and one browser for the tests of a file.
'use strict';

const path = require('path');
const {after, before} = require('node:test');
const browserLib = require('./browser');
const game = require('./game');
const serverLib = require('./server');

// Under fixtures/ and scripts/ the server also serves this folder's fixtures
// and the game's input scripts, so that a page can name them in its address.
const MOUNTS = {'fixtures/': game.FIXTURES, 'scripts/': game.SCRIPTS};

function suite({dist = game.DIST, browserArgs = []} = {}) {
  const ctx = {};
  before(async () => {
    ctx.server = await serverLib.serve(dist, {mounts: MOUNTS});
    ctx.browser = await browserLib.launch({extraArgs: browserArgs});
  });
  after(async () => {
    if (ctx.browser) await ctx.browser.close();
    if (ctx.server) await ctx.server.stop();
  });
  return ctx;
}

module.exports = {suite, MOUNTS, path};
