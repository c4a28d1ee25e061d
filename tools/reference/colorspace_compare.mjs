// Runs bench/colorspace_bench.cpp's benchmarks and culori on the same work
// (colorspace_bench.mjs) in turn, `rounds` times, each in a fresh process,
// and prints the best milliseconds per million colors of each side and
// their ratio, with the ratios of the single rounds.
//   node colorspace_compare.mjs [build dir, default build/release] [rounds, default 5]
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const buildDir = path.resolve(process.argv[2] || path.join(root, 'build/release'));
const rounds = Number(process.argv[3] ?? 5);
const names = ['srgbToOklchBench', 'oklchToMappedSrgbBench'];

function ours() {
  const output = execFileSync(path.join(buildDir, 'bench', 'huelark_colorspace_bench'),
    ['--benchmark_min_time=1', '--benchmark_format=json'], { encoding: 'utf8' });
  const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };
  return Object.fromEntries(JSON.parse(output).benchmarks.map((b) => [b.name, b.real_time * toMs[b.time_unit]]));
}

function culori() {
  const output = execFileSync(process.execPath, [path.join(here, 'colorspace_bench.mjs'), '3'], { encoding: 'utf8' });
  return Object.fromEntries([...output.matchAll(/^(\w+)\s+([\d.]+) ms/gm)].map((m) => [m[1], Number(m[2])]));
}

const runs = [];
for (let round = 0; round < rounds; round++) runs.push([ours(), culori()]);
console.log(`${'per 1,000,000 colors'.padEnd(24)} ${'ours'.padStart(10)} ${'culori'.padStart(10)}   ratio   (by round)`);
for (const name of names) {
  const best = (side) => Math.min(...runs.map((run) => run[side][name]));
  const ratios = runs.map(([a, b]) => b[name] / a[name]);
  console.log(`${name.padEnd(24)} ${best(0).toFixed(1).padStart(7)} ms ${best(1).toFixed(1).padStart(7)} ms  `
    + `${(best(1) / best(0)).toFixed(1).padStart(5)}×  (${Math.min(...ratios).toFixed(1)}–${Math.max(...ratios).toFixed(1)})`);
}
