// Serves the browser build on 127.0.0.1 with the headers it needs: cross-origin isolation (the game's
// threads share memory, which browsers allow only on an isolated page) and the right types.
// node scripts/web-serve.mjs SITE_FOLDER [PORT]   (PORT 0: any free one; the address is printed)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const root = path.resolve(process.argv[2] || 'build/web/site');
const port = Number(process.argv[3] ?? 8024);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png', '.json': 'application/json', '.ico': 'image/x-icon',
};
const compressible = new Set(['.html', '.js', '.css', '.wasm', '.data', '.json']);
const gzipped = new Map();  // path -> {mtime, body}

const server = http.createServer((req, res) => {
  const headers = {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
    'Cross-Origin-Resource-Policy': 'same-origin',
    'X-Content-Type-Options': 'nosniff',
    'Cache-Control': 'no-cache',
  };
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  } catch {
    res.writeHead(400, headers).end('bad address');
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  // Only what lies inside the site folder, and never through a link out of it.
  let real;
  try {
    real = fs.realpathSync(file);
  } catch {
    res.writeHead(404, headers).end('not found');
    return;
  }
  if ((real !== root && !real.startsWith(root + path.sep)) || !fs.statSync(real).isFile() ||
      (req.method !== 'GET' && req.method !== 'HEAD')) {
    res.writeHead(404, headers).end('not found');
    return;
  }
  const ext = path.extname(real);
  headers['Content-Type'] = types[ext] || 'application/octet-stream';
  const stat = fs.statSync(real);
  let body;
  if (compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
    let cached = gzipped.get(real);
    if (!cached || cached.mtime !== stat.mtimeMs) {
      cached = { mtime: stat.mtimeMs, body: zlib.gzipSync(fs.readFileSync(real), { level: 6 }) };
      gzipped.set(real, cached);
    }
    headers['Content-Encoding'] = 'gzip';
    body = cached.body;
  } else {
    body = fs.readFileSync(real);
  }
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
});
server.listen(port, '127.0.0.1', () => {
  console.log(`serving ${root} on http://127.0.0.1:${server.address().port}/`);
});
