// Starts a headless Chromium and talks to it over the DevTools protocol through a pipe (the
// browser's file descriptors 3 and 4: messages of JSON, each ended by a NUL byte). No port is
// opened for the debugger and no library stands between the driver and the protocol.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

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

export class Chromium {
  #process;
  #profile;
  #nextId = 1;
  #pending = new Map();
  #listeners = [];
  #buffer = Buffer.alloc(0);
  #exited;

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
    this.#exited = new Promise((resolve) => {
      child.on('exit', (code, signal) => {
        const error = new Error(`chromium exited (${signal ?? code}): ${this.stderr.trim().split('\n').slice(-3).join(' | ')}`);
        for (const { reject } of this.#pending.values()) reject(error);
        this.#pending.clear();
        resolve();
      });
    });
    child.on('error', (error) => {
      for (const { reject } of this.#pending.values()) reject(error);
      this.#pending.clear();
    });
  }

  // Sends one command, to the browser or to an attached target's session, and resolves with its result.
  send(method, params = {}, sessionId = undefined) {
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
    const { targetInfos } = await this.send('Target.getTargets');
    const target = targetInfos.find((info) => info.type === 'page');
    if (!target) throw new Error('chromium opened no page');
    const { sessionId } = await this.send('Target.attachToTarget', { targetId: target.targetId, flatten: true });
    return { send: (method, params) => this.send(method, params, sessionId), sessionId };
  }

  async close() {
    if (this.#process.exitCode === null && this.#process.signalCode === null) {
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
