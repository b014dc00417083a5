#!/usr/bin/env node
// Checks the browser build in headless Chromium: serves BUILD_DIR on a free port of 127.0.0.1
// (web/serve.py), loads the page, and checks what a player sees and what the page publishes in
// document.body.dataset (web/README.md). Prints each check's result and the figures, and ends
// with "N passed, N failed"; exits 1 when a check failed.
//
//   node web/test/checks.mjs [--chromium PATH] [--shots DIR] [--query TEXT] [--patience FACTOR] BUILD_DIR
//
// Chromium is --chromium, else $CHROMIUM, else `chromium` on PATH. The menu's and the run's
// screenshots go to --shots (default build-web-shots) for a person to look at.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { setTimeout as delay } from 'node:timers/promises';
import { Chromium } from './Chromium.mjs';
import { Page } from './Page.mjs';
import { checkMenuLook, uiToCss } from './MenuLook.mjs';

const Phone = { name: '390x844', width: 390, height: 844, deviceScaleFactor: 2, mobile: true };
const Desktop = { name: '1280x720', width: 1280, height: 720, deviceScaleFactor: 1, mobile: false };

// The scenes as the game names them in gpScene.
const MenuScene = 'Menu';
const RunScene = 'Hud';
const ContinueScene = 'Continue';
const EndScenes = [ContinueScene, 'ItemUnlocked', 'Result'];

// Where the game draws its buttons, in UI units (the screen is 1000 high, (0, 0) its centre).
const PlayButton = { x: 0, y: -215 };
const DeclineContinue = { x: 0, y: -190 };

// Generous limits, in milliseconds: they catch a page that never gets there, not a slow one.
// --patience scales them all.
const Limits = {
  load: 30000,
  firstFrame: 30000,
  scene: 10000,
  scoringRun: 60000,
  runEnd: 120000,
  save: 15000,
};
const PanelSlideMs = 800;
const SwipeEveryMs = 350;
const ScoringRuns = 6;

function parseCommandLine() {
  const { values, positionals } = parseArgs({
    options: {
      chromium: { type: 'string', default: process.env.CHROMIUM || 'chromium' },
      shots: { type: 'string', default: 'build-web-shots' },
      query: { type: 'string', default: '' },
      patience: { type: 'string', default: '1' },
    },
    allowPositionals: true,
  });
  if (positionals.length !== 1) {
    console.error('usage: checks.mjs [--chromium PATH] [--shots DIR] [--query TEXT] [--patience FACTOR] BUILD_DIR');
    process.exit(2);
  }
  const patience = Number(values.patience);
  if (!(patience > 0)) {
    console.error('checks.mjs: --patience takes a number above 0');
    process.exit(2);
  }
  for (const name of Object.keys(Limits)) Limits[name] *= patience;
  if (!existsSync(join(positionals[0], 'index.html'))) {
    console.error(`checks.mjs: ${positionals[0]} has no index.html: build it first (make web)`);
    process.exit(2);
  }
  return { ...values, buildDir: positionals[0] };
}

// Starts web/serve.py on a free port and resolves with { url, stop }.
function serve(buildDir) {
  const script = join(dirname(fileURLToPath(import.meta.url)), '..', 'serve.py');
  const server = spawn('python3', [script, '--port', '0', buildDir], { stdio: ['ignore', 'pipe', 'pipe'] });
  let errors = '';
  server.stderr.on('data', (chunk) => {
    errors = (errors + chunk).slice(-4096);
  });
  return new Promise((resolve, reject) => {
    let output = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`serve.py exited (${code}): ${errors.trim()}`)));
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const newline = output.indexOf('\n');
      if (newline < 0) return;
      server.removeAllListeners('exit');
      resolve({ url: output.slice(0, newline).trim(), stop: () => server.kill() });
    });
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
}

class Run {
  results = [];
  figures = [];

  constructor(page, options, url) {
    this.page = page;
    this.options = options;
    this.url = options.query ? `${url}?${options.query}` : url;
    this.shape = Phone;
  }

  async setShape(shape) {
    this.shape = shape;
    await this.page.setShape(shape);
  }

  async tapUi(point) {
    const { x, y } = uiToCss(point, this.shape);
    await this.page.tap(x, y);
  }

  async swipeUi(fromX, toX, y) {
    const from = uiToCss({ x: fromX, y }, this.shape);
    const to = uiToCss({ x: toX, y }, this.shape);
    await this.page.swipe(from.x, to.x, from.y);
  }

  async shoot(name) {
    const png = await this.page.screenshot();
    mkdirSync(this.options.shots, { recursive: true });
    const path = join(this.options.shots, `${name}-${this.shape.name}.png`);
    writeFileSync(path, png);
    return { png, path };
  }

  waitForScene(scenes, timeoutMs) {
    const wanted = [scenes].flat();
    return this.page.waitFor(`gpScene ${wanted.join(' or ')}`, (state) => wanted.includes(state.gpScene), timeoutMs);
  }

  // Runs each check in turn; one that throws fails with its message, and the checks that need
  // it are skipped.
  async check(name, body, { needs = [] } = {}) {
    const missing = needs.filter((need) => !this.results.find((result) => result.name === need && result.passed));
    if (missing.length) {
      this.results.push({ name, passed: false, skipped: true });
      console.log(`SKIP ${name}: needs ${missing.join(', ')}`);
      return;
    }
    try {
      const detail = await body();
      this.results.push({ name, passed: true });
      console.log(`PASS ${name}${detail ? `: ${detail}` : ''}`);
    } catch (error) {
      this.results.push({ name, passed: false });
      console.log(`FAIL ${name}: ${error.message}`);
    }
  }
}

async function firstFrame(run) {
  await run.setShape(Phone);
  await run.page.goto(run.url, Limits.load);
  await run.page.waitFor('gpFrames >= 1', (state) => Number(state.gpFrames) >= 1, Limits.firstFrame);
  const { firstFrameMs, loadMs } = await run.page.probe();
  run.figures.push(`first frame ${firstFrameMs.toFixed(0)} ms after the navigation started`);
  return `first frame ${firstFrameMs.toFixed(0)} ms after the navigation started (the load event at ${loadMs.toFixed(0)} ms)`;
}

async function menuShows(run) {
  const shots = [];
  for (const shape of [Phone, Desktop]) {
    // Each shape from a fresh load, as a phone or a desktop opens the page.
    await run.setShape(shape);
    if (shape !== Phone) await run.page.reload(Limits.load);
    await run.waitForScene(MenuScene, Limits.scene);
    // The menu's panels slide in, and a new shape takes a frame or two to be drawn.
    await delay(PanelSlideMs * 2);
    shots.push({ ...(await run.shoot('menu')), shape });
  }
  // Both shapes are looked at, and both shots kept, whichever is wrong.
  const faults = [];
  for (const { png, shape } of shots) {
    try {
      checkMenuLook(png, shape);
    } catch (error) {
      faults.push(error.message);
    }
  }
  if (faults.length) throw new Error(faults.join('; '));
  return `the sky and the play button where the game draws them (${shots.map((shot) => shot.path).join(', ')})`;
}

// Taps Play on a fresh phone-shaped page and swipes left and right in turn until a dodge
// scores. Which way the next object flies is not published, so a swipe dodges about half of
// them: a run lost without a point is tried again from a reload, a few times.
async function scoreRises(run) {
  await run.setShape(Phone);
  for (let attempt = 1; attempt <= ScoringRuns; ++attempt) {
    await run.page.reload(Limits.load);
    await run.waitForScene(MenuScene, Limits.scene);
    // The play button takes touches once its panel has slid in.
    await delay(PanelSlideMs);
    await run.tapUi(PlayButton);
    await run.waitForScene(RunScene, Limits.scene);
    const end = Date.now() + Limits.scoringRun;
    for (let direction = 1; Date.now() < end; direction = -direction) {
      await run.swipeUi(-100 * direction, 100 * direction, 0);
      const state = await run.page.state();
      // A score published as the run stops is not one seen rising in it.
      if (Number(state.gpScore) > 0 && state.gpScene === RunScene) {
        run.savedBeforeTheEnd = Number(state.gpSaved);
        await run.shoot('run');
        await run.setShape(Desktop);
        await delay(PanelSlideMs);
        await run.shoot('run');
        await run.setShape(Phone);
        await delay(PanelSlideMs);
        // The figures are of the rest of the run, with neither input nor screenshots.
        const { now } = await run.page.probe();
        run.runStart = { now, frames: Number((await run.page.state()).gpFrames) };
        return `gpScore ${state.gpScore} after ${attempt === 1 ? 'one run' : `${attempt} runs`}`;
      }
      if (state.gpScene !== RunScene) break;
      await delay(SwipeEveryMs);
    }
  }
  throw new Error(`gpScore stayed 0 in ${ScoringRuns} runs of swipes`);
}

async function runEnds(run) {
  const state = await run.waitForScene(EndScenes, Limits.runEnd);
  const after = await run.page.probe();
  const frames = Number(state.gpFrames) - run.runStart.frames;
  const seconds = (after.now - run.runStart.now) / 1000;
  const stamps = after.stamps.filter((stamp) => stamp >= run.runStart.now);
  const intervals = stamps.slice(1).map((stamp, i) => stamp - stamps[i]);
  run.figures.push(`${seconds.toFixed(1)} s of a run: ${(frames / seconds).toFixed(1)} frames a second (gpFrames), ` +
    `median animation frame ${median(intervals).toFixed(2)} ms, slowest ${Math.max(...intervals).toFixed(1)} ms`);
  return `gpScene ${state.gpScene} with gpScore ${state.gpScore}`;
}

async function bestComesBack(run) {
  const before = await run.page.state();
  if (before.gpScene === ContinueScene) {
    await delay(PanelSlideMs);
    await run.tapUi(DeclineContinue);
  }
  // The run's end commits the best score: a save written back since the score rose.
  const saved = await run.page.waitFor(`a save written back (gpSaved above ${run.savedBeforeTheEnd}) with gpBest >= 1`,
    (state) => Number(state.gpSaved) > run.savedBeforeTheEnd && Number(state.gpBest) >= 1, Limits.save);
  await run.page.reload(Limits.load);
  const after = await run.page.waitFor(`gpBest ${saved.gpBest} after the reload`,
    (state) => Number(state.gpFrames) >= 1 && state.gpBest === saved.gpBest, Limits.firstFrame);
  return `gpBest ${after.gpBest} (gpStorage ${after.gpStorage})`;
}

async function main() {
  const options = parseCommandLine();
  const server = await serve(options.buildDir);
  const browser = Chromium.launch(options.chromium, Phone);
  let run;
  try {
    const page = await Page.open(browser, (error) => console.log(`  ${error}`));
    run = new Run(page, options, server.url);
    console.log(`serving ${options.buildDir} at ${server.url}`);
    await run.check('the first frame is drawn', () => firstFrame(run));
    await run.check('the menu shows', () => menuShows(run), { needs: ['the first frame is drawn'] });
    await run.check('a tap plays and swipes score', () => scoreRises(run), { needs: ['the first frame is drawn'] });
    await run.check('a run left alone ends', () => runEnds(run), { needs: ['a tap plays and swipes score'] });
    await run.check('the best score comes back after a reload', () => bestComesBack(run), { needs: ['a run left alone ends'] });
    await run.check('no console error or page error', async () => {
      if (page.errors.length) throw new Error(`${page.errors.length} errors:\n  ${page.errors.join('\n  ')}`);
    });
  } finally {
    await browser.close();
    server.stop();
  }
  for (const figure of run.figures) console.log(`figure: ${figure}`);
  const passed = run.results.filter((result) => result.passed).length;
  const skipped = run.results.filter((result) => result.skipped).length;
  const failed = run.results.length - passed - skipped;
  console.log(`${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ''}`);
  process.exitCode = failed || skipped ? 1 : 0;
}

main().catch((error) => {
  console.error(`checks.mjs: ${error.message}`);
  process.exitCode = 1;
});
