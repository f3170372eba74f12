// The web runtime in Debian's chromium: every Ruby context yields at a frame end and resumes,
// and a damaged game or a failing script is shown on the page and in the console, never a blank
// page. Each game is packed here with `zandor pack --web` from tests/web/fixtures/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync, cpSync, truncateSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { ROOT, ZANDOR, serve, launch, open, until, play, pixel, lastFrame } from './support.mjs';

const FIXTURES = path.join(ROOT, 'tests/web/fixtures');
let site, server, browser;

function pack(name, folder = path.join(FIXTURES, name)) {
  execFileSync(ZANDOR, ['pack', '--web', folder, '-o', path.join(site, name)], { stdio: 'pipe' });
}

before(async () => {
  site = mkdtempSync(path.join(tmpdir(), 'zandor-web-test-'));
  pack('contexts');
  pack('broken_script');
  pack('saves');
  pack('window_requests');
  // The sound game with Brell's hit sound beside it
  const sound = path.join(site, 'sound-game');
  cpSync(path.join(FIXTURES, 'sound'), sound, { recursive: true });
  cpSync(path.join(ROOT, 'assets/hit.wav'), path.join(sound, 'hit.wav'));
  pack('sound', sound);
  // The same game, its data cut short
  cpSync(path.join(site, 'contexts'), path.join(site, 'truncated'), { recursive: true });
  const data = path.join(site, 'truncated/game.data');
  truncateSync(data, statSync(data).size - 100);
  // The same game, its bytecode's length field damaged (the files' sizes still add up)
  cpSync(path.join(site, 'contexts'), path.join(site, 'damaged'), { recursive: true });
  const bytes = readFileSync(path.join(site, 'damaged/game.data'));
  bytes.writeUInt32BE(0x7fffff00, 8);
  writeFileSync(path.join(site, 'damaged/game.data'), bytes);
  // A file list that is not JSON
  cpSync(path.join(site, 'contexts'), path.join(site, 'bad_list'), { recursive: true });
  writeFileSync(path.join(site, 'bad_list/game.json'), '{"files": [');
  server = await serve(site);
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  rmSync(site, { recursive: true, force: true });
});

test('every Ruby context ends a frame in the browser and resumes', async () => {
  const { page, console } = await open(browser, server.url + 'contexts/');
  await play(page);
  await until(page, () => window.zandorTest.exitStatus !== null, 120000);
  const summary = console.find(line => line.startsWith('contexts: '));
  assert.ok(summary, `no summary; the console said:\n${console.join('\n')}`);
  assert.match(summary, /^contexts: 14 passed, 0 failed/, console.join('\n'));
  assert.equal(await page.evaluate(() => window.zandorTest.exitStatus), 0);
  assert.ok(await page.evaluate(() => window.zandorTest.frames) >= 15);
  await page.close();
});

// [folder, what the page must say]
const BAD_GAMES = [
  ['truncated', /game\.data\) is damaged or truncated/],
  ['damaged', /main\.mrb: damaged bytecode/],
  ['bad_list', /file list \(game\.json\) is missing or damaged/],
];

for (const [name, said] of BAD_GAMES) {
  test(`a bad game (${name}) is shown on the page and in the console`, async () => {
    const { page, console } = await open(browser, server.url + `${name}/`);
    // The page either refuses before "Click to play" or fails after it
    await until(page, () => document.getElementById('message').textContent === 'Click to play' ||
                            document.getElementById('message').className === 'error');
    if (await page.evaluate(() => document.getElementById('message').className !== 'error')) await play(page);
    await until(page, () => document.getElementById('message').className === 'error', 60000);
    const shown = await page.evaluate(() => document.getElementById('message').textContent);
    assert.match(shown, said);
    assert.ok(console.some(line => said.test(line)), `not in the console:\n${console.join('\n')}`);
    assert.equal(await page.evaluate(() => document.getElementById('cover').hidden), false);
    await page.close();
  });
}

// The error screen's colours (host/watch/error_view.cpp)
const ERROR_BACKGROUND = [40, 18, 22];
const ERROR_HEADING = [255, 110, 110];

test('a script error shows the error screen in the canvas and its report in the console', async () => {
  const { page, console } = await open(browser, server.url + 'broken_script/');
  await page.evaluate(() => { window.zandorTest.capture = true; });
  await play(page);
  await until(page, () => window.zandorTest.errors.some(line => line.includes('undefined_method_for_the_test')));
  // A frame drawn after the report: the error screen
  const reported = await page.evaluate(() => window.zandorTest.frames);
  await until(page, n => window.zandorTest.frames > n + 1, 30000, reported);
  const frame = await lastFrame(page);
  assert.deepEqual(pixel(frame, 2, 2), ERROR_BACKGROUND, 'the error screen, not the game\'s last frame');
  let heading = 0;
  for (let y = 20; y < 44; y++) {
    for (let x = 20; x < frame.width; x++) if (pixel(frame, x, y).every((v, i) => v === ERROR_HEADING[i])) heading++;
  }
  assert.ok(heading > 20, `the heading is drawn (${heading} pixels of its colour)`);
  assert.ok(console.some(line => /undefined_method_for_the_test/.test(line)), console.join('\n'));
  // The canvas stays in view: no cover over it, and the program keeps the screen up
  assert.equal(await page.evaluate(() => document.getElementById('cover').hidden), true);
  assert.equal(await page.evaluate(() => window.zandorTest.exitStatus), null);
  await page.close();
});

test('files the game writes are kept across a page reload', async () => {
  const { page, console } = await open(browser, server.url + 'saves/');
  const visit = async () => {
    await play(page);
    await until(page, () => window.zandorTest.output.some(line => line.startsWith('saves: ')));
    return page.evaluate(() => window.zandorTest.output.find(line => line.startsWith('saves: ')));
  };
  assert.equal(await visit(), 'saves: visit 1, shipped.txt said as shipped', console.join('\n'));
  // A store that began after the writes has finished
  const syncs = await page.evaluate(() => window.zandorTest.syncs);
  await until(page, n => window.zandorTest.syncs >= n + 2, 30000, syncs);
  await page.reload({ waitUntil: 'load' });
  assert.equal(await visit(), 'saves: visit 2, shipped.txt said changed by visit 1', console.join('\n'));
  await page.close();
});

test('a window request without a browser meaning is named in the log once', async () => {
  const { page, console } = await open(browser, server.url + 'window_requests/');
  await play(page);
  await until(page, () => window.zandorTest.exitStatus !== null);
  const output = await page.evaluate(() => window.zandorTest.output);
  assert.equal(await page.evaluate(() => window.zandorTest.exitStatus), 0, console.join('\n'));
  assert.ok(output.includes('requests: done'), output.join('\n'));
  for (const request of ['Moving the window', 'Minimising the window']) {
    const told = output.filter(line => line.includes(`${request} has no meaning in a web browser`));
    assert.equal(told.length, 1, output.join('\n'));
  }
  await page.close();
});

test('a sound played reaches the page\'s audio output', async () => {
  const { page, console } = await open(browser, server.url + 'sound/');
  await play(page);
  // The mixer's output as the page plays it: some sample well above silence
  await until(page, () => (window.zandorTest.audioSamples() || []).some(sample => Math.abs(sample) > 0.01), 30000)
    .catch(error => assert.fail(`no sound reached the page: ${error.message}\n${console.join('\n')}`));
  await page.close();
});

test('pack --web refuses clearly without a built runtime', () => {
  const result = spawnSync(ZANDOR, ['pack', '--web', path.join(FIXTURES, 'contexts'), '-o', path.join(site, 'none')],
                           { env: { ...process.env, ZANDOR_WEB_RUNTIME: path.join(site, 'no-runtime') }, encoding: 'utf8' });
  assert.equal(result.status, 1);
  assert.match(result.stderr, /the web runtime is not built .*build it with scripts\/build-web\.sh/);
});

test('pack --web writes only into a new or empty folder or an earlier web pack', () => {
  const again = spawnSync(ZANDOR, ['pack', '--web', path.join(FIXTURES, 'contexts'), '-o', path.join(site, 'contexts')],
                          { encoding: 'utf8' });
  assert.equal(again.status, 0, again.stderr);
  const other = mkdtempSync(path.join(tmpdir(), 'zandor-web-other-'));
  writeFileSync(path.join(other, 'notes.txt'), 'mine');
  const refused = spawnSync(ZANDOR, ['pack', '--web', path.join(FIXTURES, 'contexts'), '-o', other], { encoding: 'utf8' });
  rmSync(other, { recursive: true, force: true });
  assert.equal(refused.status, 1);
  assert.match(refused.stderr, /is a folder with other files in it/);
});
