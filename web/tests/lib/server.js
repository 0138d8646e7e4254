// A static server of one built site on a free port of the loopback address,
// as any plain web server would serve it (no compression, no special
// headers). It counts what it sends, and a test can stop it to go offline.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.script': 'text/plain; charset=utf-8',
  '.data': 'application/octet-stream',
};

// mounts: {'tests/': folder} serves that folder's files under tests/.
async function serve(root, {mounts = {}} = {}) {
  const sent = {requests: 0, bytes: 0, byFile: {}};
  const sockets = new Set();
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let rel = decodeURIComponent(url.pathname).replace(/^\/+/, '');
    if (rel === '' || rel.endsWith('/')) rel += 'index.html';
    let base = root, inside = rel;
    for (const [prefix, folder] of Object.entries(mounts)) {
      if (rel.startsWith(prefix)) {
        base = folder;
        inside = rel.slice(prefix.length);
      }
    }
    let file = path.resolve(base, inside);
    if (!file.startsWith(path.resolve(base) + path.sep)) file = null;
    fs.stat(file || '', (err, stat) => {
      if (err || !stat.isFile()) {
        res.writeHead(404, {'Content-Type': 'text/plain'});
        res.end('not found');
        return;
      }
      sent.requests++;
      // A revalidation of an unchanged file is answered as any server does.
      const since = Date.parse(req.headers['if-modified-since'] || '');
      if (since && Math.floor(stat.mtimeMs / 1000) * 1000 <= since) {
        sent.notModified = (sent.notModified || 0) + 1;
        res.writeHead(304, {'Last-Modified': stat.mtime.toUTCString()});
        res.end();
        return;
      }
      sent.bytes += stat.size;
      sent.byFile[rel] = (sent.byFile[rel] || 0) + stat.size;
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(rel)] || 'application/octet-stream',
        'Content-Length': stat.size,
        'Last-Modified': stat.mtime.toUTCString(),
      });
      if (req.method === 'HEAD') res.end();
      else fs.createReadStream(file).pipe(res);
    });
  });
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => sockets.delete(s));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const port = server.address().port;
  return {
    url: 'http://127.0.0.1:' + port + '/',
    sent,
    async stop() {
      for (const s of sockets) s.destroy();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

module.exports = {serve};
