// The game's page as the browser tests see it: the server, the browser, and
// the game's own report (quillaby_probe) in place of guessing from pixels.
'use strict';
const { Browser } = require('./cdp');
const { serve } = require('./serve');

// Null until the game runs, and for a report taken mid-transition whose
// positions are not numbers yet.
const PROBE = `(() => {
  if (typeof Module !== 'object' || !Module.calledRun || !Module._quillaby_probe) return null;
  try { return JSON.parse(Module.UTF8ToString(Module._quillaby_probe())); } catch (error) { return null; }
})()`;

class GamePage {
  // `serving` is the server's options (isolated: the headers threads need).
  static async open(site, width, height, serving = {}) {
    const server = await serve(site, 0, serving);
    const browser = Browser.launch();
    const page = await browser.newPage(width, height);
    const game = new GamePage(server, browser, page);
    return game;
  }

  constructor(server, browser, page) {
    this.server = server;
    this.browser = browser;
    this.page = page;
    this.url = `http://127.0.0.1:${server.address().port}/`;
  }

  // Null also while the page navigates (a reload).
  async probe() {
    try {
      return await this.page.evaluate(PROBE);
    } catch (error) {
      return null;
    }
  }

  // The game's report once `test` holds for it.
  // The last report seen is named in the error when it never comes.
  async until(what, test, timeoutMs = 20000) {
    let report = null;
    try {
      return await this.page.until(what, async () => {
        report = await this.probe();
        return report && test(report) ? report : null;
      }, timeoutMs);
    } catch (error) {
      const seen = report ? `${report.scene}, popups [${report.popups}], buttons [${report.buttons.map((b) => b.name)}]` : 'no report';
      throw new Error(`${error.message}; last seen: ${seen}`);
    }
  }

  // The scene up, drawn, and at rest enough to take input (its buttons laid out).
  scene(name, timeoutMs = 20000) {
    return this.until(`the ${name} scene`, (r) => r.scene === name && r.frames > 0 && r.buttons.length > 0, timeoutMs);
  }

  // A button by a pattern of its name, once the game shows one.
  async button(pattern) {
    const report = await this.until(`a button like ${pattern}`, (r) => r.buttons.some((b) => pattern.test(b.name)), 10000);
    return report.buttons.find((b) => pattern.test(b.name));
  }

  // The game at rest: (almost) no frame drawn for a quarter second, as an
  // idle game draws none; a screen still moving in ignores presses.
  async settle(timeoutMs = 15000) {
    let last = -10;
    await this.page.until('the screen to come to rest', async () => {
      const frames = await this.page.evaluate('Module._quillaby_frames()').catch(() => -100);
      const still = frames - last <= 1;
      last = frames;
      return still;
    }, timeoutMs, 250);
  }

  // Buttons report canvas pixels; input takes CSS pixels.
  async press(pattern, how = 'click') {
    await this.settle();
    const target = await this.button(pattern);
    const ratio = await this.page.evaluate('window.devicePixelRatio');
    const [x, y] = [target.x / ratio, target.y / ratio];
    if (how === 'tap') await this.page.tap(x, y);
    else await this.page.click(x, y);
    return target;
  }

  // Presses until the game shows what the press should lead to: a loaded
  // machine may drop a press taken while a frame is long (up to 3 tries).
  async pressFor(pattern, what, test, how = 'click') {
    for (let attempt = 1; ; ++attempt) {
      await this.press(pattern, how);
      try {
        return await this.until(what, test, 6000);
      } catch (error) {
        if (attempt === 3) throw error;
      }
    }
  }

  async close() {
    await this.browser.close();
    await new Promise((r) => this.server.close(r));
  }
}

// Cells of one colour, each touching the last (diagonals too), `length` long
// at most and at least three, as canvas points; cells of `colour` first.
function chainOf(report, colour, length) {
  const width = report.width;
  const cells = report.cells;
  const height = cells.length / width;
  const neighbours = (i) => {
    const out = [];
    const [x, y] = [i % width, Math.floor(i / width)];
    for (let dy = -1; dy <= 1; ++dy)
      for (let dx = -1; dx <= 1; ++dx)
        if ((dx || dy) && x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height)
          out.push(x + dx + (y + dy) * width);
    return out;
  };
  const longest = (path) => {
    let best = path;
    if (path.length >= length) return best;
    for (const next of neighbours(path[path.length - 1]))
      if (!path.includes(next) && cells[next][0] === cells[path[0]][0]) {
        const found = longest([...path, next]);
        if (found.length > best.length) best = found;
        if (best.length >= length) break;
      }
    return best;
  };
  let best = [];
  for (const wanted of [colour, 0, 1, 2, 3, 4, 5]) {
    for (let start = 0; start < cells.length; ++start)
      if (cells[start][0] === wanted) {
        const found = longest([start]);
        if (found.length > best.length) best = found;
      }
    if (best.length >= 3) return best.map((i) => [cells[i][1], cells[i][2]]);
  }
  throw new Error('no chain of three on the board');
}

module.exports = { GamePage, chainOf };
