// What the browser tests share: a static HTTP server on 127.0.0.1 (a free port), Debian's
// chromium started headless through puppeteer-core (WebGL2 by SwiftShader, sound allowed
// without a gesture), and pages of a packed game driven through the page's test hook
// (window.zandorTest).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
export const BUILD_WEB = path.join(ROOT, 'build-web');
export const ZANDOR = process.env.ZANDOR || path.join(ROOT, 'build/bin/zandor');

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.data': 'application/octet-stream', '.png': 'image/png',
};

// Serves `dir`; answers { url, close }
export async function serve(dir) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(dir, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(dir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const info = await stat(file);
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                                'Content-Length': info.size, 'Cache-Control': 'no-store' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise(r => server.close(r)) };
}

export async function launch() {
  const profile = mkdtempSync(path.join(tmpdir(), 'zandor-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
           '--autoplay-policy=no-user-gesture-required', '--headless', '--disable-gpu', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           `--user-data-dir=${profile}`],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page at `url`, collecting the console; answers { page, console }
export async function open(browser, url) {
  const page = await browser.newPage();
  // Room for a 1280 x 720 game beside the page's margins
  await page.setViewport({ width: 1400, height: 900 });
  const lines = [];
  page.on('console', message => lines.push(message.text()));
  page.on('pageerror', error => lines.push(`pageerror: ${error.message}`));
  await page.goto(url, { waitUntil: 'load' });
  return { page, console: lines };
}

// Waits (bounded) until `predicate` holds in the page
export async function until(page, predicate, timeout = 60000, ...args) {
  await page.waitForFunction(predicate, { timeout, polling: 50 }, ...args);
}

// Clicks "Click to play" once the game has loaded
export async function play(page) {
  await until(page, () => document.getElementById('message').textContent === 'Click to play' ||
                          document.getElementById('message').className === 'error');
  await page.click('#cover');
}

// The pixel at (x, y) from the top left of a frame the hook read (GL rows run bottom-up)
export function pixel(frame, x, y) {
  const at = ((frame.height - 1 - y) * frame.width + x) * 4;
  return [frame.data[at], frame.data[at + 1], frame.data[at + 2]];
}

// The last frame's pixels (the hook reads them at each frame end while capture is on)
export async function lastFrame(page) {
  return page.evaluate(() => {
    const { width, height, data } = window.zandorTest.pixels;
    return { width, height, data: Array.from(data) };
  });
}

// The page's coordinates of the canvas pixel (x, y): the canvas sits centred in the page
export async function canvasPoint(page, x, y) {
  const box = await page.evaluate(() => {
    const { left, top, width, height } = document.getElementById('canvas').getBoundingClientRect();
    return { left, top, scaleX: width / document.getElementById('canvas').width,
             scaleY: height / document.getElementById('canvas').height };
  });
  return { x: box.left + x * box.scaleX, y: box.top + y * box.scaleY };
}
