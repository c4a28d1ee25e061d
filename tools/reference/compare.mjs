// Times our benchmarks and the reference package doing the same work,
// alternately in short rounds so that both see the same machine, and
// prints the best wall time of each and their ratio. The machine's speed
// drifts by tens of percent within seconds; the best of several rounds is
// the figure least touched by that. Each round of each side is a process
// of its own: node's compiler then sees one operation, as in bench.mjs.
//   node compare.mjs [build dir, default build/release of the checkout] [rounds, default 5] [filter]
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { referenceOps } from './reference_ops.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = path.resolve(process.argv[2] || path.join(root, 'build/release'));
const rounds = Number(process.argv[3] ?? 5);
const filter = new RegExp(process.argv[4] ?? '.');
const secondsPerRound = 0.5;

const programOf = (name) => name.startsWith('tonalSpot') || name.startsWith('variantScheme')
  ? 'huelark_scheme_bench' : name.startsWith('imageSeeds') ? 'huelark_score_bench'
  : name.endsWith('PaletteBench') && name !== 'toneOfFreshPaletteBench' || name.startsWith('contrast')
    ? 'huelark_palette_bench' : 'huelark_cam_bench';

function ours(name) {
  const program = path.join(buildDir, 'bench', programOf(name));
  const output = execFileSync(program, [
    `--benchmark_filter=^${name}$`, `--benchmark_min_time=${secondsPerRound}`, '--benchmark_format=json',
  ], { encoding: 'utf8' });
  const [result] = JSON.parse(output).benchmarks;
  const toMicroseconds = { ns: 1e-3, us: 1, ms: 1e3 }[result.time_unit];
  return result.real_time * toMicroseconds;
}

function reference(name) {
  const script = path.join(path.dirname(fileURLToPath(import.meta.url)), 'bench.mjs');
  const output = execFileSync(process.execPath, [script, `^${name}$`, String(secondsPerRound)], { encoding: 'utf8' });
  return Number(output.match(/([\d.]+) µs wall/)[1]);
}

const format = (us) => us < 10 ? `${us.toFixed(3)} µs` : `${us.toFixed(1)} µs`;
console.log(`${'benchmark'.padEnd(26)} ${'ours'.padStart(11)} ${'reference'.padStart(11)}   ratio   (by round)`);
for (const name of Object.keys(referenceOps)) {
  if (!filter.test(name)) continue;
  const pairs = [];
  for (let round = 0; round < rounds; round++) {
    pairs.push([ours(name), reference(name)]);
  }
  const best = (k) => Math.min(...pairs.map((pair) => pair[k]));
  const ratios = pairs.map(([a, b]) => b / a);
  console.log(`${name.padEnd(26)} ${format(best(0)).padStart(11)} ${format(best(1)).padStart(11)}  `
    + `${(best(1) / best(0)).toFixed(1).padStart(5)}×  (${Math.min(...ratios).toFixed(1)}–${Math.max(...ratios).toFixed(1)})`);
}
