// Brell in Debian's chromium (build-web/brell, packed by scripts/build-web.sh): the first frame
// as the desktop draws it, the pointer and keys reaching the game, a round started.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, cpSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { BUILD_WEB, ZANDOR, serve, launch, open, until, play, pixel, lastFrame, canvasPoint } from './support.mjs';

let server, browser, work;

before(async () => {
  work = mkdtempSync(path.join(tmpdir(), 'zandor-brell-web-'));
  server = await serve(path.join(BUILD_WEB, 'brell'));
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  rmSync(work, { recursive: true, force: true });
});

// The next frame's pixels: one more frame is let through the gate and read
async function stepAndRead(page) {
  const frames = await page.evaluate(() => { window.zandorTest.step(1); return window.zandorTest.frames; });
  await until(page, n => window.zandorTest.frames > n, 30000, frames);
  return lastFrame(page);
}

// The desktop's first frame of the same game: zandor's screenshot at the end of its first frame
function desktopFirstFrame() {
  const game = path.join(work, 'brell-game');
  cpSync(path.join(BUILD_WEB, 'brell-game'), game, { recursive: true });
  execFileSync(ZANDOR, ['--screenshot-after', '0', game], { stdio: 'pipe', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  const raw = execFileSync('convert', [path.join(game, 'screenshot.png'), '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 26 });
  return raw;
}

// The two software rasterisers (Mesa's llvmpipe, SwiftShader) may shade the edge pixels of
// circles, rotated sprites and text differently; the frames must agree everywhere else. Allowed:
// at most 1 % of the pixels differing by more than 24 in a channel.
const EDGE_SHARE = 0.01;
const CHANNEL_SLACK = 24;

test('Brell in the browser: first frame, pointer, keys and a round', async () => {
  const { page, console } = await open(browser, server.url);
  await page.evaluate(() => { window.zandorTest.capture = true; window.zandorTest.gate = 1; });
  await play(page);
  await until(page, () => window.zandorTest.frames >= 1, 60000);
  const first = await lastFrame(page);
  assert.equal(first.width, 1280, console.join('\n'));
  assert.equal(first.height, 720);

  const desktop = desktopFirstFrame();
  let differing = 0;
  for (let y = 0; y < 720; y++) {
    for (let x = 0; x < 1280; x++) {
      const web = pixel(first, x, y);
      const at = (y * 1280 + x) * 3;
      if (web.some((value, channel) => Math.abs(value - desktop[at + channel]) > CHANNEL_SLACK)) differing++;
    }
  }
  assert.ok(differing <= EDGE_SHARE * 1280 * 720, `${differing} pixels differ from the desktop's first frame`);
  assert.deepEqual(pixel(first, 200, 650), [30, 30, 30], 'menu background');
  assert.deepEqual(pixel(first, 500, 510), [244, 244, 244], 'Play button');

  // The pointer over Play: its hover colour
  const overPlay = await canvasPoint(page, 640, 525);
  await page.mouse.move(overPlay.x, overPlay.y);
  let frame = await stepAndRead(page);
  for (let i = 0; i < 10 && pixel(frame, 500, 510)[0] !== 204; i++) frame = await stepAndRead(page);
  assert.deepEqual(pixel(frame, 500, 510), [204, 204, 204], 'Play shows its hover colour');

  // A click on Play fades the menu out into a round
  await page.mouse.down();
  await stepAndRead(page);
  await page.mouse.up();
  await page.evaluate(() => { window.zandorTest.gate = Infinity; window.zandorTest.release(); });
  const clicked = await page.evaluate(() => window.zandorTest.frames);
  await until(page, n => window.zandorTest.frames > n + 90, 60000, clicked);
  frame = await lastFrame(page);
  assert.notDeepEqual(pixel(frame, 500, 510), [244, 244, 244], 'the menu is gone');
  assert.notDeepEqual(pixel(frame, 500, 510), [204, 204, 204], 'the menu is gone');

  // Space makes the ball jump (no error), and Escape ends the game
  await page.keyboard.press('Space');
  await page.keyboard.press('Escape');
  await until(page, () => window.zandorTest.exitStatus !== null, 30000);
  assert.equal(await page.evaluate(() => window.zandorTest.exitStatus), 0, console.join('\n'));
  await page.close();
});
