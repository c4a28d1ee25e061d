// Times the reference package on the work bench/palette_bench.cpp times, with
// the same 1024 seeds, for the speed ratios of the palette generators.
//   node palette_bench.mjs
import { mcu } from './load_reference.mjs';
import { contrastPairs, highFidelity } from './palette_vectors.mjs';

const { HctSolver } = await import(
  new URL('./node_modules/@material/material-color-utilities/hct/hct_solver.js', import.meta.url));

const seeds = [];
for (let i = 0; i < 1024; i++) seeds.push((0xff000000 | (Math.imul(i, 2654435761) >>> 8)) >>> 0);

// The eight roles of the light tonal-spot scheme straight from the solver,
// without the key-color searches the package's palettes start with.
function leanStandard(seed) {
  const { hue } = mcu.Hct.fromInt(seed);
  const solve = (h, c, t) => HctSolver.solveToInt(h, c, t) >>> 0;
  return [
    solve(hue, 36, 40), solve(hue, 36, 100), solve(hue, 36, 90), solve(hue, 16, 40),
    solve(hue, 16, 100), solve((hue + 60) % 360, 24, 40), solve(hue, 6, 98), solve(25, 84, 40),
  ];
}

let sink = 0;
// Runs op(i) for about two seconds after a warm-up and prints microseconds
// per call of wall and CPU time, like Google Benchmark's two columns.
function time(name, op, warmUp) {
  for (let i = 0; i < warmUp; i++) sink ^= op(i % 1024);
  let calls = 0;
  const start = process.hrtime.bigint();
  const cpuStart = process.cpuUsage();
  let elapsed = 0n;
  while (elapsed < 2_000_000_000n) {
    for (let i = 0; i < 64; i++) sink ^= op((calls + i) % 1024);
    calls += 64;
    elapsed = process.hrtime.bigint() - start;
  }
  const cpu = process.cpuUsage(cpuStart);
  const wall = Number(elapsed) / 1000 / calls;
  const cpuTime = (cpu.user + cpu.system) / calls;
  console.log(`${name.padEnd(24)} ${wall.toFixed(3)} µs wall ${cpuTime.toFixed(3)} µs CPU`);
}

time('high-fidelity palette', (i) => highFidelity(seeds[i]).length, 20000);
time('standard palette (lean)', (i) => leanStandard(seeds[i])[0], 20000);
time('contrast pairs', (i) => contrastPairs(seeds[i], seeds[(i + 512) % 1024]).length, 500);
if (sink === 0.5) console.log(sink);
