// Serves the built site (build/web/site) on the loopback address, as a static
// host would: each file with its type; its compressed copy (FILE.br, else
// FILE.gz, written by the build) to a browser that accepts it; revalidated on
// every visit by its ETag (the offline worker keeps the copies a visit
// without network uses).
//   node web/serve.mjs [site folder] [port]       (TAVROLEN_WEB_PORT, default 8080)
// Also imported by the page's tests and benchmark: serve(folder, port).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { createHash } from 'node:crypto';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

const codings = [['br', '.br'], ['gzip', '.gz']];

// The compressed copy the browser accepts, unless it is older than the file
// (a file changed after the build is served as it is now).
async function compressedCopy(file, accepted) {
  const { mtimeMs } = await stat(file);
  for (const [coding, suffix] of codings) {
    if (!new RegExp(`\\b${coding}\\b`).test(accepted)) continue;
    try {
      if ((await stat(file + suffix)).mtimeMs >= mtimeMs) return { coding, body: await readFile(file + suffix) };
    } catch {
      // no such copy
    }
  }
  return null;
}

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    // Only files inside the site folder.
    if (!file.startsWith(root + sep) || !(extname(file) in types) || request.method !== 'GET') {
      response.writeHead(404).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const compressed = await compressedCopy(file, request.headers['accept-encoding'] ?? '');
    // Each encoding of a file is a representation of its own, with its own tag.
    const hash = createHash('sha256').update(body).digest('hex').slice(0, 16);
    const etag = `"${hash}${compressed ? `-${compressed.coding}` : ''}"`;
    const headers = { 'Content-Type': types[extname(file)], 'Cache-Control': 'no-cache', ETag: etag, Vary: 'Accept-Encoding' };
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (compressed) {
      body = compressed.body;
      headers['Content-Encoding'] = compressed.coding;
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers).end(body);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] ?? 'build/web/site';
  const port = Number(process.argv[3] ?? process.env.TAVROLEN_WEB_PORT ?? 8080);
  const server = await serve(folder, port);
  console.log(`Тавролен: http://127.0.0.1:${server.address().port}/ (Ctrl+C закрывает)`);
}
