// Headless Chromium driven over the DevTools protocol through a pipe (no
// port, no npm module): launch, open a page, evaluate, dispatch input, read
// the console, take screenshots. Used by test-web.js and bench-web.js.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

class Browser {
  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    this.exited = new Promise((resolve) => child.once('exit', resolve));
  }

  // Chromium as root refuses to start without --no-sandbox; nobody else needs it.
  static launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillaby-chromium-'));
    const flags = [
      '--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--autoplay-policy=user-gesture-required',
    ];
    if (process.getuid?.() === 0) flags.push('--no-sandbox');
    const binary = process.env.QUILLABY_CHROMIUM || 'chromium';
    const child = spawn(binary, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    child.stdio[2].on('data', () => {});
    return new Browser(child, profile);
  }

  receive(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${message.error.message} (${message.error.code})`));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  async newPage(width, height, scale = 1) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.resize(width, height, scale);
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch (error) {
      // Gone already.
    }
    if (this.child.exitCode === null) this.child.kill();
    await this.exited;
    // Its helper processes may still be writing the profile for a moment.
    for (let attempt = 0; ; ++attempt) {
      try {
        fs.rmSync(this.profile, { recursive: true, force: true });
        return;
      } catch (error) {
        if (attempt >= 50) throw error;
        await new Promise((r) => setTimeout(r, 100));
      }
    }
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.errors = [];
    this.console = [];
    browser.listeners.push((message) => {
      if (message.sessionId !== sessionId) return;
      const p = message.params;
      if (message.method === 'Runtime.consoleAPICalled') {
        const text = p.args.map((a) => (a.value !== undefined ? a.value : a.description)).join(' ');
        this.console.push(text);
        if (p.type === 'error' || p.type === 'assert') this.errors.push(`console.error: ${text}`);
      } else if (message.method === 'Runtime.exceptionThrown') {
        const d = p.exceptionDetails;
        this.errors.push(`exception: ${d.exception ? d.exception.description : d.text}`);
      } else if (message.method === 'Log.entryAdded' && p.entry.level === 'error') {
        this.errors.push(`log: ${p.entry.text} ${p.entry.url || ''}`);
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async resize(width, height, scale = 1) {
    this.width = width;
    this.height = height;
    await this.send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: scale, mobile: false });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  }

  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) throw new Error(`evaluate: ${result.exceptionDetails.text} in ${expression}`);
    return result.result.value;
  }

  // Resolves when `test` (a function of nothing, async) returns a truthy
  // value; that value. Rejects with `what` after `timeoutMs`.
  async until(what, test, timeoutMs = 20000, everyMs = 25) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, everyMs));
    }
  }

  async navigate(url) {
    await this.send('Page.navigate', { url });
  }

  async reload() {
    await this.send('Page.reload', { ignoreCache: false });
  }

  async click(x, y) {
    const base = { x, y, button: 'left', clickCount: 1 };
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this.send('Input.dispatchMouseEvent', { ...base, type: 'mousePressed' });
    await this.pause(60);
    await this.send('Input.dispatchMouseEvent', { ...base, type: 'mouseReleased' });
  }

  // One finger down at the first point, through the others, up at the last.
  async touchPath(points, stepMs = 50) {
    const at = ([x, y]) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(points[0]) });
    for (const point of points.slice(1)) {
      await this.pause(stepMs);
      await this.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(point) });
    }
    await this.pause(stepMs);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async tap(x, y) {
    await this.touchPath([[x, y]], 60);
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }

  pause(ms) {
    return new Promise((r) => setTimeout(r, ms));
  }
}

module.exports = { Browser, Page };
