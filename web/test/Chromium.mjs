// Starts a headless Chromium and talks to it over the DevTools protocol through a pipe (the
// browser's file descriptors 3 and 4: messages of JSON, each ended by a NUL byte). No port is
// opened for the debugger and no library stands between the driver and the protocol.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';

const Flags = [
  '--headless',
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--remote-debugging-pipe',
];

// How long one protocol call may take before the run fails.
const CallTimeoutMs = 30000;
const PageAttempts = 50;

export class Chromium {
  #process;
  #profile;
  #nextId = 1;
  #pending = new Map();
  #listeners = [];
  #buffer = Buffer.alloc(0);
  #exited;
  #failure = null;

  // Runs `executable` with a new empty profile folder, removed again by close().
  static launch(executable, { width, height }) {
    const profile = mkdtempSync(join(tmpdir(), 'gp-chromium-'));
    const flags = [...Flags, `--user-data-dir=${profile}`, `--window-size=${width},${height}`];
    // Chromium refuses to start its sandbox as root; any other user keeps it.
    if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
    const child = spawn(executable, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    return new Chromium(child, profile);
  }

  constructor(child, profile) {
    this.#process = child;
    this.#profile = profile;
    this.stderr = '';
    child.stderr.on('data', (chunk) => { this.stderr = (this.stderr + chunk).slice(-8192); });
    child.stdio[4].on('data', (chunk) => this.#receive(chunk));
    // A browser that could not start, or that stopped, fails every call with the reason.
    const fail = (error) => {
      this.#failure = error;
      for (const { reject } of this.#pending.values()) reject(error);
      this.#pending.clear();
    };
    this.#exited = new Promise((resolve) => {
      child.on('exit', (code, signal) => {
        fail(new Error(`chromium exited (${signal ?? code}): ${this.stderr.trim().split('\n').slice(-3).join(' | ')}`));
        resolve();
      });
    });
    child.on('error', (error) => {
      fail(new Error(`cannot start ${child.spawnfile} (${error.code}): install it (web/test/setup) or name it with --chromium or CHROMIUM`));
    });
    // A write to a browser that has gone reports through the exit above.
    child.stdio[3].on('error', () => {});
  }

  // Sends one command, to the browser or to an attached target's session, and resolves with its result.
  send(method, params = {}, sessionId = undefined) {
    if (this.#failure) return Promise.reject(this.#failure);
    const id = this.#nextId++;
    const message = JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) });
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.#pending.delete(id);
        reject(new Error(`${method}: no answer within ${CallTimeoutMs} ms`));
      }, CallTimeoutMs);
      this.#pending.set(id, {
        resolve: (value) => { clearTimeout(timer); resolve(value); },
        reject: (error) => { clearTimeout(timer); reject(error); },
      });
      this.#process.stdio[3].write(message + '\0');
    });
  }

  // Calls listener(method, params, sessionId) for every event.
  onEvent(listener) {
    this.#listeners.push(listener);
  }

  // Attaches to the page that the browser opened and returns a Page bound to its session.
  async firstPage() {
    let target;
    // The page may come a moment after the browser answers.
    for (let attempt = 0; !target; ++attempt) {
      if (attempt === PageAttempts) throw new Error('chromium opened no page');
      if (attempt) await delay(100);
      const { targetInfos } = await this.send('Target.getTargets');
      target = targetInfos.find((info) => info.type === 'page');
    }
    const { sessionId } = await this.send('Target.attachToTarget', { targetId: target.targetId, flatten: true });
    return { send: (method, params) => this.send(method, params, sessionId), sessionId };
  }

  async close() {
    if (this.#process.pid !== undefined && this.#process.exitCode === null && this.#process.signalCode === null) {
      this.send('Browser.close').catch(() => {});
      const killer = setTimeout(() => this.#process.kill('SIGKILL'), 5000);
      await this.#exited;
      clearTimeout(killer);
    }
    rmSync(this.#profile, { recursive: true, force: true });
  }

  #receive(chunk) {
    this.#buffer = Buffer.concat([this.#buffer, chunk]);
    let end;
    while ((end = this.#buffer.indexOf(0)) >= 0) {
      const message = JSON.parse(this.#buffer.subarray(0, end).toString('utf8'));
      this.#buffer = this.#buffer.subarray(end + 1);
      if (message.id !== undefined) {
        const pending = this.#pending.get(message.id);
        this.#pending.delete(message.id);
        if (!pending) continue;
        if (message.error) pending.reject(new Error(`${message.error.message} (${message.error.code})`));
        else pending.resolve(message.result);
      } else {
        for (const listener of this.#listeners) listener(message.method, message.params, message.sessionId);
      }
    }
  }
}
