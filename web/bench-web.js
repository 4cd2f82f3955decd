// The browser build's budgets in headless Chromium on this machine:
// the gzipped download, the home screen's first frame after navigation from
// an empty and from a warm browser cache (medians of RUNS), and the longest
// frame of a cascade on level 15 (random colours and four boosters).
//   node web/bench-web.js SITE_FOLDER [RUNS] [isolated]
// "isolated" serves the build with worker threads (the headers it needs).
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { GamePage, chainOf } = require('./game-page');

const [site, runsText, mode] = process.argv.slice(2);
const runs = Number(runsText || 5);
const serving = { isolated: mode === 'isolated' };
// The build with threads adds its workers' script.
const FILES = ['index.html', 'quillaby.js', 'quillaby.wasm', 'quillaby.data', 'icon.svg', 'quillaby.worker.js']
  .filter((name) => fs.existsSync(path.join(site, name)));

// Time of the first frame the game shows, and every animation frame after
// `window.quillabyFrames` is set to [], in the page's clock (0 = navigation).
const WATCH = `(() => {
  const watch = () => {
    const now = performance.now();
    if (window.quillabyFirstFrame === undefined && typeof Module === 'object' && Module._quillaby_frames
        && Module.calledRun && Module._quillaby_frames() > 0)
      window.quillabyFirstFrame = now;
    if (window.quillabyFrames) window.quillabyFrames.push(now);
    requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
})();`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function downloadSizes() {
  let raw = 0;
  let gzipped = 0;
  const lines = [];
  for (const name of FILES) {
    const bytes = fs.readFileSync(path.join(site, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    lines.push(`  ${name.padEnd(14)} ${(bytes.length / 1e6).toFixed(2)} MB, gzipped ${(packed / 1e6).toFixed(2)} MB`);
  }
  return { raw, gzipped, lines };
}

async function firstFrame(game) {
  await game.page.send('Page.addScriptToEvaluateOnNewDocument', { source: WATCH });
  await game.page.navigate(game.url);
  return game.page.until('the first frame', () => game.page.evaluate('window.quillabyFirstFrame'), 30000, 5);
}

// The floor: a page of one canvas that draws once, in the same browser.
const FLOOR = 'data:text/html,<canvas></canvas><script>requestAnimationFrame(() => { window.quillabyFirstFrame = performance.now(); });</script>';

async function startTimes() {
  const cold = [];
  const warm = [];
  const floor = [];
  for (let run = 0; run < runs; ++run) {
    const game = await GamePage.open(site, 405, 720, serving);
    try {
      await game.page.navigate(FLOOR);
      floor.push(await game.page.until('the floor page', () => game.page.evaluate('window.quillabyFirstFrame'), 30000, 5));
      cold.push(await firstFrame(game));
      await game.scene('home');
      await game.page.navigate('about:blank');
      warm.push(await firstFrame(game));
    } finally {
      await game.close();
    }
  }
  return { cold, warm, floor };
}

async function cascade() {
  const game = await GamePage.open(site, 405, 720, serving);
  try {
    await game.page.send('Page.addScriptToEvaluateOnNewDocument', { source: WATCH });
    await game.page.navigate(`${game.url}?level=15`);
    const report = await game.until('level 15 at rest', (r) => r.scene === 'game' && r.popups.length === 0 && r.cells.length > 0, 30000);
    await game.page.pause(1500);
    const ratio = await game.page.evaluate('window.devicePixelRatio');
    const chain = chainOf(report, 0, 8).map(([x, y]) => [x / ratio, y / ratio]);
    await game.page.evaluate('window.quillabyFrames = []');
    await game.page.touchPath(chain, 50);
    await game.until('the move to count', (r) => r.moves === report.moves - 1, 10000);
    await game.page.pause(3000);
    const times = await game.page.evaluate('window.quillabyFrames.splice(0)');
    const gaps = times.slice(1).map((t, i) => t - times[i]);
    return { chain: chain.length, frames: gaps.length, longest: Math.max(...gaps), median: median(gaps) };
  } finally {
    await game.close();
  }
}

async function main() {
  const size = downloadSizes();
  console.log(`download: ${(size.gzipped / 1e6).toFixed(2)} MB gzipped (budget 2.5), ${(size.raw / 1e6).toFixed(2)} MB raw`);
  size.lines.forEach((line) => console.log(line));
  const start = await startTimes();
  const floor = median(start.floor);
  console.log(`floor (a one-canvas page): median ${(floor / 1e3).toFixed(3)} s of ${start.floor.map((t) => (t / 1e3).toFixed(3)).join(' ')}`);
  console.log(`home first frame, empty cache: median ${(median(start.cold) / 1e3).toFixed(3)} s (budget 0.8), ${(median(start.cold) / floor).toFixed(1)}x the floor, of ${start.cold.map((t) => (t / 1e3).toFixed(3)).join(' ')}`);
  console.log(`home first frame, warm cache:  median ${(median(start.warm) / 1e3).toFixed(3)} s (budget 0.5), ${(median(start.warm) / floor).toFixed(1)}x the floor, of ${start.warm.map((t) => (t / 1e3).toFixed(3)).join(' ')}`);
  const play = await cascade();
  console.log(`level 15 cascade (a chain of ${play.chain}): ${play.frames} frames, longest ${play.longest.toFixed(1)} ms (budget 33), median ${play.median.toFixed(1)} ms`);
}

main().catch((error) => {
  console.error(`bench-web: ${error.message}`);
  process.exit(1);
});
