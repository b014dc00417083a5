// One browser tab as the checks use it: its shape, navigation, the page's state in
// document.body.dataset, screenshots, touches, and every console error or page error it shows.
import { setTimeout as delay } from 'node:timers/promises';

// Put in every document before its own scripts: it notes when the first frame is published and
// the timestamp of every animation frame, for the figures.
const Probe = `(() => {
  const probe = { firstFrameMs: null, stamps: [] };
  Object.defineProperty(window, '__gpDriverProbe', { value: probe });
  const tick = (time) => {
    probe.stamps.push(time);
    if (probe.stamps.length > 36000) probe.stamps.splice(0, 18000);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  new MutationObserver(() => {
    if (probe.firstFrameMs === null && Number(document.body?.dataset.gpFrames) >= 1) probe.firstFrameMs = performance.now();
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-gp-frames'] });
})();`;

const PollMs = 50;

export class Page {
  #tab;
  #loaded = null;
  errors = [];

  static async open(browser, onError) {
    const tab = await browser.firstPage();
    const page = new Page(tab);
    // The page's workers (the game's threads) are watched for errors too.
    const sessions = new Set([tab.sessionId]);
    browser.onEvent((method, params, sessionId) => {
      if (method === 'Target.attachedToTarget' && sessions.has(sessionId)) {
        sessions.add(params.sessionId);
        browser.send('Runtime.enable', {}, params.sessionId).catch(() => {});
        browser.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: false, flatten: true }, params.sessionId)
          .catch(() => {});
      }
      if (method === 'Target.detachedFromTarget') sessions.delete(params.sessionId);
      if (!sessions.has(sessionId)) return;
      const error = page.#errorOf(method, params);
      if (error) {
        const where = sessionId === tab.sessionId ? '' : ' (in a worker)';
        page.errors.push(error + where);
        onError(error + where);
      }
      if (method === 'Page.loadEventFired' && sessionId === tab.sessionId && page.#loaded) page.#loaded();
    });
    await Promise.all(['Page.enable', 'Runtime.enable', 'Log.enable'].map((method) => tab.send(method)));
    await tab.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: false, flatten: true });
    await tab.send('Page.addScriptToEvaluateOnNewDocument', { source: Probe });
    return page;
  }

  constructor(tab) {
    this.#tab = tab;
  }

  // width x height CSS pixels at a device pixel ratio, a phone's or a desktop's; both take
  // touches, as a desktop with a touch screen does.
  async setShape({ width, height, deviceScaleFactor, mobile }) {
    await this.#tab.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile });
    await this.#tab.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  async goto(url, timeoutMs) {
    await this.#whileLoading(() => this.#tab.send('Page.navigate', { url }).then((result) => {
      if (result.errorText) throw new Error(`${url}: ${result.errorText}`);
    }), timeoutMs);
  }

  async reload(timeoutMs) {
    await this.#whileLoading(() => this.#tab.send('Page.reload', { ignoreCache: false }), timeoutMs);
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.#tab.send('Runtime.evaluate', { expression, returnByValue: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // The page's state: document.body.dataset as strings.
  state() {
    return this.evaluate('({ ...(document.body ? document.body.dataset : {}) })');
  }

  // Polls state() until test(state) holds; fails after timeoutMs with `what` and the last state.
  async waitFor(what, test, timeoutMs) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const state = await this.state();
      if (test(state)) return state;
      if (Date.now() > end) throw new Error(`${what} not within ${timeoutMs} ms (state ${JSON.stringify(state)})`);
      await delay(PollMs);
    }
  }

  // The probe's notes and the page's clock: { now, firstFrameMs, loadMs, stamps }.
  probe() {
    return this.evaluate(`({
      now: performance.now(),
      firstFrameMs: window.__gpDriverProbe.firstFrameMs,
      loadMs: performance.getEntriesByType('navigation')[0]?.loadEventEnd ?? null,
      stamps: window.__gpDriverProbe.stamps.slice(-4000),
    })`);
  }

  async screenshot() {
    const { data } = await this.#tab.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  // A touch at (x, y) in CSS pixels, held for a frame or two.
  async tap(x, y) {
    await this.#touch('touchStart', [{ x, y }]);
    await delay(50);
    await this.#touch('touchEnd', []);
  }

  // A finger from (x1, y) to (x2, y) over about a tenth of a second.
  async swipe(x1, x2, y) {
    const Steps = 6;
    await this.#touch('touchStart', [{ x: x1, y }]);
    for (let step = 1; step <= Steps; ++step) {
      await delay(16);
      await this.#touch('touchMove', [{ x: x1 + ((x2 - x1) * step) / Steps, y }]);
    }
    await this.#touch('touchEnd', []);
  }

  #touch(type, touchPoints) {
    return this.#tab.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async #whileLoading(start, timeoutMs) {
    let timer;
    const loaded = new Promise((resolve, reject) => {
      this.#loaded = resolve;
      timer = setTimeout(() => reject(new Error(`the page did not load within ${timeoutMs} ms`)), timeoutMs);
    });
    try {
      await start();
      await loaded;
    } finally {
      clearTimeout(timer);
      this.#loaded = null;
    }
  }

  #errorOf(method, params) {
    if (method === 'Runtime.consoleAPICalled' && (params.type === 'error' || params.type === 'assert')) {
      const text = params.args.map((arg) => arg.value ?? arg.description ?? arg.type).join(' ');
      return `console.${params.type}: ${text}`;
    }
    if (method === 'Runtime.exceptionThrown') {
      const details = params.exceptionDetails;
      return `page error: ${details.exception?.description ?? details.text}`;
    }
    if (method === 'Log.entryAdded' && params.entry.level === 'error') {
      return `browser error (${params.entry.source}): ${params.entry.text}${params.entry.url ? ` ${params.entry.url}` : ''}`;
    }
    return null;
  }
}
