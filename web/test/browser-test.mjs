// The browser build in a real browser: serves PAGE_DIR on 127.0.0.1, drives headless Chromium (WebGL 2 on
// SwiftShader) through playwright-core and checks, in order, that
//   - the page loads and its first frame is drawn (the time from the page's script to it is printed, with
//     the page's and the game's start-up timelines),
//   - the splash draws (the canvas is not blank) and then gives way to the main menu,
//   - a synthesized touch on the menu starts a run (the game's analytics log records the level start),
//   - the run ends and the result draws; continue and the menu's boards button open the store,
//   - the saved profile survives a reload (written to IndexedDB on the hidden page's save, read back after).
// The download size (gzipped) is printed. Screenshots go to SHOT_DIR.
//   node browser-test.mjs PAGE_DIR SHOT_DIR
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const [pageArg, shotDir] = process.argv.slice(2);
const pageDir = pageArg && path.resolve(pageArg);
if (!pageArg || !shotDir) {
  console.error('usage: node browser-test.mjs PAGE_DIR SHOT_DIR');
  process.exit(2);
}
fs.mkdirSync(shotDir, { recursive: true });

const DATA_DIR = '/libsdl/Zedavavo/Zedavavo';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
  return ok;
}

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// How much of the picture is not its most common colour: a blank canvas is about 0.
function busyFraction(png) {
  const counts = new Map();
  for (let i = 0; i < png.data.length; i += 4 * 7) {
    const key = (png.data[i] >> 3) << 10 | (png.data[i + 1] >> 3) << 5 | png.data[i + 2] >> 3;
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const total = [...counts.values()].reduce((a, b) => a + b, 0);
  return 1 - Math.max(...counts.values()) / total;
}

// The share of pixels that differ clearly between two pictures of one size.
function difference(a, b) {
  let changed = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const d = Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) +
              Math.abs(a.data[i + 2] - b.data[i + 2]);
    if (d > 48) changed++;
  }
  return changed / (a.data.length / 4);
}

// The canvas's picture (the page's, clipped: an element screenshot would wait for a still frame).
async function shot(page, name) {
  const clip = await page.locator('#canvas').boundingBox();
  const buffer = await page.screenshot({ path: path.join(shotDir, name), clip, timeout: 20000 });
  return PNG.sync.read(buffer);
}

async function waitFor(page, predicate, seconds, arg) {
  await page.waitForFunction(predicate, arg, { timeout: seconds * 1000, polling: 100 });
}

// The page's start-up in milliseconds from its script's start (Module.pageStart, web/pre.js): its files fetched, the wasm
// compiled, the profile read, main run, the first frame; and the game's own start-up timeline from the log.
async function printStartup(page, log) {
  const steps = await page.evaluate(() => {
    const files = performance.getEntriesByType('resource').filter(e => /\/zedavavo\.[a-z]+$/.test(e.name))
      .map(e => [`${e.name.split('/').pop()} fetched`, Math.round(e.responseEnd - Module.pageStart)]);
    return [...files, ...Object.entries(Module.zedavavoMarks)];
  });
  console.log(`page: ${steps.sort((a, b) => a[1] - b[1]).map(([step, ms]) => `${step} ${ms} ms`).join(', ')}`);
  const startup = log.filter(l => l.startsWith('start-up:')).pop();
  if (startup) console.log(startup);
}

const readFileInPage = (page, file) =>
  page.evaluate(f => { try { return Array.from(Module.FS.readFile(f)); } catch (e) { return null; } }, file);
// The preferences store with its write-ahead log: a fresh save may still be in the log.
const readStoreInPage = page => page.evaluate(dir => {
  const parts = [];
  for (const suffix of ['', '-wal']) {
    try { parts.push(...Module.FS.readFile(`${dir}/prefs.sqlite3${suffix}`)); } catch (e) { if (!suffix) return null; }
  }
  return parts;
}, DATA_DIR);

const gzipped = fs.readdirSync(pageDir).reduce(
  (sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(pageDir, f)), { level: 9 }).length, 0);
const wasmGzipped = zlib.gzipSync(fs.readFileSync(path.join(pageDir, 'zedavavo.wasm')), { level: 9 }).length;
console.log(`download: ${(gzipped / 1048576).toFixed(2)} MiB gzipped (wasm ${(wasmGzipped / 1048576).toFixed(2)} MiB)`);

const server = await serve(pageDir);
const address = `http://127.0.0.1:${server.address().port}/`;
console.log(`serving ${pageDir} at ${address}`);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
try {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true,
                                             deviceScaleFactor: 1 });
  const page = await context.newPage();
  const log = [];
  page.on('console', m => log.push(m.text()));
  page.on('pageerror', e => log.push(`page error: ${e.message}`));
  page.on('crash', () => console.log('the page crashed'));
  browser.on('disconnected', () => console.log('the browser went away'));

  // The splash may last only a few frames on a slow start: it is read back from the canvas right after the
  // game drew a frame (emscripten calls postMainLoop then), before the page shows it. That frame is the first
  // one after the frame the start-up time counts to: reading the canvas back and encoding it (0.05-0.3 s)
  // would otherwise count as the game's.
  await page.goto(address, { waitUntil: 'domcontentloaded' });
  await page.evaluate(() => {
    Module.postMainLoop = () => {
      if (window.zedavavoFirstFrameSeconds !== undefined && !window.zedavavoFirstPicture)
        window.zedavavoFirstPicture = Module.canvas.toDataURL('image/png');
    };
  });
  await waitFor(page, () => window.zedavavoFirstPicture !== undefined, 60);
  const splashPng = Buffer.from((await page.evaluate(() => window.zedavavoFirstPicture)).split(',')[1], 'base64');
  fs.writeFileSync(path.join(shotDir, 'web-splash.png'), splashPng);
  const splash = PNG.sync.read(splashPng);
  await waitFor(page, () => window.zedavavoFirstFrameSeconds !== undefined, 60);
  const firstFrame = await page.evaluate(() => window.zedavavoFirstFrameSeconds);
  console.log(`first frame: ${firstFrame.toFixed(3)} s after the page's script started`);
  await printStartup(page, log);
  check(busyFraction(splash) > 0.05, 'the splash draws (the canvas is not blank)');

  // The menu: the picture moves on from the splash once its bar has filled and the profile is loaded.
  let menu = null;
  for (let i = 0; i < 60 && !menu; ++i) {
    await page.waitForTimeout(250);
    const now = await shot(page, 'web-menu.png');
    if (difference(splash, now) > 0.05) menu = now;
  }
  if (check(menu !== null, 'the main menu replaces the splash')) {
    await page.waitForTimeout(1000);  // its entrance animations settle
    menu = await shot(page, 'web-menu.png');
    check(busyFraction(menu) > 0.05, 'the main menu draws');
  }

  // A finger on the menu's play area (the middle of the screen) starts a run.
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height * 0.6);
  let started = false;
  for (let i = 0; i < 40 && !started; ++i) {
    await page.waitForTimeout(250);
    const bytes = await readFileInPage(page, `${DATA_DIR}/analytics.jsonl`);
    started = bytes !== null && Buffer.from(bytes).toString().includes('level_start');
  }
  check(started, 'a touch on the menu starts a run (level_start logged)');
  await page.waitForTimeout(1500);
  await shot(page, 'web-run.png');
  // Frames per second during the run, counted as the game finishes them, and the main thread's share of a
  // frame (the game's own work; the drawing runs in the GPU process): with the automatic render scale (after
  // a few seconds to settle), then with the scene at full resolution, then automatic again.
  const countFps = () => page.evaluate(() => new Promise(resolve => {
    let frames = 0, busy = 0, began = 0;
    Module.preMainLoop = () => { began = performance.now(); };
    Module.postMainLoop = () => { frames++; busy += performance.now() - began; };
    const start = performance.now();
    setTimeout(() => {
      Module.preMainLoop = Module.postMainLoop = null;
      resolve(`${(frames * 1000 / (performance.now() - start)).toFixed(1)} fps ` +
              `(main thread ${(busy / Math.max(frames, 1)).toFixed(1)} ms a frame)`);
    }, 3000);
  }));
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  await page.waitForTimeout(3000);
  const autoFps = await countFps();
  const chosen = log.filter(l => l.startsWith('Render scale')).pop() || 'Render scale stayed at 1';
  await page.evaluate(() => Module._ZedavavoFixRenderScale(1));
  const fullFps = await countFps();
  await page.evaluate(() => Module._ZedavavoFixRenderScale(0));
  console.log(`frames per second at ${size[0]}x${size[1]}: ${autoFps} with the automatic render scale ` +
              `(${chosen}), ${fullFps} at full resolution`);

  // The unsteered run ends (the first level is won that way) and the result shows with the rate-us question
  // over it, closed by its corner button; the result's continue button leads back to the menu, whose boards
  // button opens the store.
  let finished = false;
  for (let i = 0; i < 120 && !finished; ++i) {
    await page.waitForTimeout(500);
    const bytes = await readFileInPage(page, `${DATA_DIR}/analytics.jsonl`);
    finished = bytes !== null && Buffer.from(bytes).toString().includes('level_finish');
  }
  if (check(finished, 'the run ends (level_finish logged)')) {
    const tap = (x, y) => page.touchscreen.tap(box.x + box.width * x, box.y + box.height * y);
    await page.waitForTimeout(2600);
    await tap(0.852, 0.274);
    await page.waitForTimeout(1000);
    const result = await shot(page, 'web-result.png');
    check(busyFraction(result) > 0.05 && difference(menu || splash, result) > 0.05, 'the result draws');
    await tap(0.5, 0.8);
    await page.waitForTimeout(1500);
    await tap(0.5, 0.862);
    await page.waitForTimeout(2500);
    const store = await shot(page, 'web-store.png');
    check(difference(result, store) > 0.05 && (!menu || difference(menu, store) > 0.05),
          'continue and the boards button open the store');
  }

  // Hiding the page pauses and saves; the save reaches IndexedDB.
  await page.evaluate(() => Module._ZedavavoPageHidden());
  await waitFor(page, () => Module.zedavavoSynced > 0, 10).catch(() => {});
  const saved = await readStoreInPage(page);
  const synced = await page.evaluate(() => Module.zedavavoSynced);
  check(saved !== null && synced > 0, 'the hidden page saved the profile to IndexedDB');
  const profileText = bytes => {
    const text = Buffer.from(bytes || []).toString('latin1');
    const at = text.lastIndexOf('{"playerCoins"');
    return at < 0 ? null : text.slice(at, text.indexOf('}', text.indexOf('"isBuyADSOffer"', at)) + 1);
  };
  const before = profileText(saved);
  check(before !== null, 'the saved store holds the profile');

  await page.reload();
  await waitFor(page, () => window.zedavavoFirstFrameSeconds !== undefined, 60);
  const after = profileText(await readStoreInPage(page));
  check(before !== null && after === before, 'the profile survives a reload');
  console.log(`first frame after reload: ${(await page.evaluate(() => window.zedavavoFirstFrameSeconds)).toFixed(3)} s`);
  await printStartup(page, log);

  const errors = log.filter(l => /page error|Aborted|exception/i.test(l));
  check(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
  if (failures) console.log('page log:\n  ' + log.join('\n  '));
} finally {
  await browser.close();
  server.close();
}
process.exit(failures ? 1 : 0);
