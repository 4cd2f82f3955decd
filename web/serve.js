// A small static server for the browser build: the right file types, gzip
// for clients that take it, and revalidation by ETag so a warm browser cache
// is used. Serves only files inside the site folder, on 127.0.0.1.
//   node web/serve.js SITE_FOLDER PORT
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};
// Text and code shrink well; the packed data too (its art is SVG text).
const COMPRESSED = new Set(['.html', '.js', '.wasm', '.data', '.svg']);

function serve(site, port, host = '127.0.0.1') {
  const root = path.resolve(site);
  const gzipped = new Map();
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let name = decodeURIComponent(url.pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.resolve(root, '.' + name);
    const type = TYPES[path.extname(file)];
    let stat = null;
    try {
      stat = file.startsWith(root + path.sep) && type ? fs.statSync(file) : null;
    } catch (error) {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    const gzip = COMPRESSED.has(path.extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const etag = `"${stat.size}-${stat.mtimeMs}${gzip ? '-gz' : ''}"`;
    const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', ETag: etag, Vary: 'Accept-Encoding' };
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    let body = fs.readFileSync(file);
    if (gzip) {
      const kept = gzipped.get(file);
      if (!kept || kept.etag !== etag)
        gzipped.set(file, { etag, body: zlib.gzipSync(body, { level: 9 }) });
      body = gzipped.get(file).body;
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [site, port] = process.argv.slice(2);
  serve(site, Number(port || 8030)).catch((error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
}
