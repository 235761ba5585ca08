// Runs the recorded-trace scenarios compiled to WebAssembly under Node.js,
// with the page's own system interface, and holds every hash against the
// recorded file: the model in the page computes bit for bit what the
// desktop's does.
//   node replay_traces.mjs TRACE_REPLAY.wasm RECORDED_TRACES.txt
import { readFileSync } from 'node:fs';
import { ProgramExit, systemInterface } from '../../web/page/wasi.js';

const [wasmPath, recordedPath] = process.argv.slice(2);
const output = [];
let instance;
const wasi = systemInterface(() => instance.exports.memory, (fd, line) => {
  if (fd === 1) output.push(line);
  else console.error(line);
});
({ instance } = await WebAssembly.instantiate(readFileSync(wasmPath), { wasi_snapshot_preview1: wasi }));
let status = 0;
try {
  instance.exports._start();
} catch (error) {
  if (!(error instanceof ProgramExit)) throw error;
  status = error.status;
}
if (status !== 0) {
  console.error(`the scenarios ended with status ${status}`);
  process.exit(1);
}

const recorded = readFileSync(recordedPath, 'utf8').split('\n').filter((l) => l !== '' && !l.startsWith('#'));
const lines = Math.max(recorded.length, output.length);
for (let i = 0; i < lines; ++i) {
  if (recorded[i] === output[i]) continue;
  const [scenario, first] = (recorded[i] ?? output[i]).split(' ');
  const want = (recorded[i] ?? '').split(' ').slice(2);
  const got = (output[i] ?? '').split(' ').slice(2);
  const k = want.findIndex((hash, j) => hash !== got[j]);
  const tick = Number(first) + (k < 0 ? want.length : k);
  console.error(`scenario ${scenario} first differs at tick ${tick}: recorded ${want[k] ?? 'nothing'}, ` +
                `in WebAssembly ${got[k] ?? 'nothing'}`);
  process.exit(1);
}
console.log(`${recorded.length} lines of recorded traces replayed in WebAssembly, every hash equal`);
