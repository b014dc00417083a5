#!/usr/bin/env node
// Tests the checks themselves: runs checks.mjs against the stand-in page of fixture/, once as
// it is (every check passes) and once for each planted fault (the check named fails).
//
//   node web/test/selftest.mjs [--chromium PATH]
import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { promisify } from 'node:util';

const Here = dirname(fileURLToPath(import.meta.url));
const Faults = [
  { fault: null, fails: null },
  { fault: 'noframe', fails: 'the first frame is drawn' },
  { fault: 'sky', fails: 'the menu shows' },
  { fault: 'button', fails: 'the menu shows' },
  { fault: 'tap', fails: 'a tap plays and swipes score' },
  { fault: 'score', fails: 'a tap plays and swipes score' },
  { fault: 'end', fails: 'a run left alone ends' },
  { fault: 'best', fails: 'the best score comes back after a reload' },
  { fault: 'error', fails: 'no console error or page error' },
];
// The stand-in answers at once: a tenth of the limits keeps a planted hang short.
const Patience = '0.1';
const AtOnce = 2;

const { values } = parseArgs({ options: { chromium: { type: 'string' } } });

async function tryFault({ fault, fails }, shots) {
  const args = [join(Here, 'checks.mjs'), '--patience', Patience, '--shots', shots];
  if (values.chromium) args.push('--chromium', values.chromium);
  if (fault) args.push('--query', `fault=${fault}`);
  const { stdout, code } = await promisify(execFile)(process.execPath, [...args, join(Here, 'fixture')])
    .then(({ stdout }) => ({ stdout, code: 0 }), (error) => ({ stdout: error.stdout ?? '', code: error.code }));
  const failed = [...stdout.matchAll(/^FAIL (.*?):/gm)].map((match) => match[1]);
  const wanted = fails ? [fails] : [];
  const right = failed.join('|') === wanted.join('|') && (code === 0) === !fails;
  const name = fault ? `fault ${fault}` : 'no fault';
  console.log(`${right ? 'PASS' : 'FAIL'} ${name}: ${failed.length ? `failed ${failed.join(', ')}` : 'every check passed'}`);
  if (!right) console.log(stdout.replace(/^/gm, '  '));
  return right;
}

const shots = mkdtempSync(join(tmpdir(), 'gp-selftest-'));
const results = [];
try {
  for (let next = 0; next < Faults.length; next += AtOnce) {
    results.push(...await Promise.all(Faults.slice(next, next + AtOnce).map((case_, i) => tryFault(case_, join(shots, String(next + i))))));
  }
} finally {
  rmSync(shots, { recursive: true, force: true });
}
const passed = results.filter(Boolean).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exitCode = passed === results.length ? 0 : 1;
