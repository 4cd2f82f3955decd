// A small static server for the browser build: the right file types, gzip
// for clients that take it, and revalidation by ETag so a warm browser cache
// is used. Serves only files inside the site folder, on 127.0.0.1.
// "isolated" adds the cross-origin isolation headers the build with worker
// threads needs (its shared memory); most static hosts cannot send them.
//   node web/serve.js SITE_FOLDER PORT [isolated]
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

const ISOLATION = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

// Gzipped once per version of a file (its ETag).
function gzippedBody(cache, file, etag) {
  const kept = cache.get(file);
  if (!kept || kept.etag !== etag)
    cache.set(file, { etag, body: zlib.gzipSync(fs.readFileSync(file), { level: 9 }) });
  return cache.get(file).body;
}

const etagOf = (stat, gzip) => `"${stat.size}-${stat.mtimeMs}${gzip ? '-gz' : ''}"`;

function serve(site, port, { isolated = false, host = '127.0.0.1' } = {}) {
  const root = path.resolve(site);
  const gzipped = new Map();
  // Compressed before the first request, as a static host keeps its files
  // compressed: a first visit then waits for the transfer, not for gzip.
  for (const name of fs.readdirSync(root)) {
    const file = path.join(root, name);
    const stat = fs.statSync(file);
    if (stat.isFile() && COMPRESSED.has(path.extname(file)))
      gzippedBody(gzipped, file, etagOf(stat, true));
  }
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
    const etag = etagOf(stat, gzip);
    const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', ETag: etag, Vary: 'Accept-Encoding', ...(isolated ? ISOLATION : {}) };
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    const body = gzip ? gzippedBody(gzipped, file, etag) : fs.readFileSync(file);
    if (gzip) headers['Content-Encoding'] = 'gzip';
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
  const [site, port, mode] = process.argv.slice(2);
  serve(site, Number(port || 8030), { isolated: mode === 'isolated' }).catch((error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
}
