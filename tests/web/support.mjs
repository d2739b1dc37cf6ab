// What the browser tests and the benchmark share: a static server on 127.0.0.1, Debian's
// Chromium driven headless, and a reader for the game's PNG pictures that owes nothing to
// the browser.
import { createServer } from 'node:http';
import { mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

// The board as the tests and the benchmark understand it, independently of the page.
export const BoardWidth = 544;
export const BoardHeight = 440;
export const BackgroundGray = 0x808080;
export const Side = 11;
export const RowOf = (cell) => Math.floor((cell - 1) / Side);
export const ColumnOf = (cell) => (cell - 1) % Side;
// A cell's disc's square on the board, and its middle.
export const Origin = (cell) => ({ x: ColumnOf(cell) * 48 + (RowOf(cell) % 2) * 24, y: RowOf(cell) * 40 });
export const Centre = (cell) => ({ x: Origin(cell).x + 20, y: Origin(cell).y + 20 });

const ContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// Serves the folder as any static host would, on a free port of 127.0.0.1. `root` may be
// changed later (server.root = ...) to put another build of the site in its place. With
// `isolated`, the page is cross-origin isolated, which gives its clock microseconds.
export async function ServeSite(root, { isolated = false } = {}) {
  const site = { root, requests: [] };
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    site.requests.push(url.pathname);
    let name = decodeURIComponent(url.pathname);
    if (name.endsWith('/')) name += 'index.html';
    const root = path.resolve(site.root);
    const file = path.join(root, path.normalize(name));
    try {
      if (!file.startsWith(root + path.sep) || !(await stat(file)).isFile()) {
        throw new Error('not a file of the site');
      }
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': ContentTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ...(isolated ? { 'Cross-Origin-Opener-Policy': 'same-origin',
                         'Cross-Origin-Embedder-Policy': 'require-corp' } : {}),
      });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  site.url = `http://127.0.0.1:${server.address().port}/`;
  site.close = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(() => resolve());
  });
  return site;
}

// How every test and the benchmark start Debian's Chromium: headless, without the sandbox
// (the tests run as root), the GPU, or anything that would reach the network on its own.
export const ChromiumLaunch = {
  executablePath: process.env.MORLUNE_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  timeout: 120_000,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
};

// Debian's Chromium, headless, with a fresh profile folder of its own that is removed on
// close. `options` go to the browser context (viewport, deviceScaleFactor, serviceWorkers,
// locale...). The browser asks for Simplified Chinese unless `locale` says otherwise, so the
// page shows the game's texts as written.
export async function LaunchBrowser(options = {}) {
  const profile = await mkdtemp(path.join(tmpdir(), 'morlune-chromium-'));
  let context = null;
  try {
    context = await chromium.launchPersistentContext(profile, {
      ...ChromiumLaunch,
      viewport: { width: 800, height: 600 },
      locale: 'zh-CN',
      ...options,
    });
  } catch (error) {
    await rm(profile, { recursive: true, force: true });
    throw error;
  }
  context.setDefaultTimeout(60_000);
  const watchdog = CloseWhenOverdue(() => context.close(), 5 * 60_000);
  return {
    context,
    close: async () => {
      clearTimeout(watchdog);
      await context.close().catch(() => {});
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// No test keeps its browser for five minutes, nor a group of tests theirs for ten. One that
// still has it open then is stuck on a step that waits without a limit of its own (a script
// in the page, an event that never comes): closing the browser makes that step fail, and the
// test with it, instead of holding up the whole run.
function CloseWhenOverdue(close, lifetime) {
  const timer = setTimeout(() => {
    console.error(`closing a browser still open after ${lifetime / 1000} s`);
    close().catch(() => {});
  }, lifetime);
  timer.unref();
  return timer;
}

// ---- The pictures, read straight from the PNG files

function Paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// An 8-bit grey, grey and alpha, RGB or RGBA PNG as 0xRRGGBB numbers, row by row.
export function DecodePng(bytes) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit, non-interlaced PNGs');
      channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[body[9]];
      if (!channels) throw new Error('only grey, grey and alpha, RGB and RGBA PNGs');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const lines = [];
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const predictor = [0, left, up, (left + up) >> 1, Paeth(left, up, upLeft)][filter];
      line[i] = (line[i] + predictor) & 0xFF;
    }
    lines.push(line);
    previous = line;
  }
  const pixels = [];
  for (const line of lines) {
    for (let x = 0; x < width; ++x) {
      const i = x * channels;
      pixels.push(channels >= 3 ? line[i] << 16 | line[i + 1] << 8 | line[i + 2] : line[i] * 0x010101);
    }
  }
  return { width, height, pixels };
}

// ---- Waiting, without assuming a fast machine

export async function WaitFor(what, condition, { timeout = 60_000, every = 20 } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, every));
  }
}

// One headless Chromium whose pages each ask for their own languages, as a browser set to
// them would: OpenPageIn(url, languages) gives a page in a fresh context whose
// navigator.languages and Accept-Language are `languages` ("pl-PL,en-US"), most preferred
// first.
export async function LaunchLanguageBrowser() {
  const browser = await chromium.launch(ChromiumLaunch);
  const watchdog = CloseWhenOverdue(() => browser.close(), 10 * 60_000);
  return {
    async OpenPageIn(url, languages) {
      const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
      context.setDefaultTimeout(60_000);
      const page = await context.newPage();
      const session = await context.newCDPSession(page);
      const userAgent = await page.evaluate(() => navigator.userAgent);
      await session.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: languages });
      page.once('close', () => { context.close().catch(() => {}); });
      await page.goto(url);
      return page;
    },
    close: () => {
      clearTimeout(watchdog);
      return browser.close().catch(() => {});
    },
  };
}
