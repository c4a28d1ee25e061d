// Times the reference package on the work bench/palette_bench.cpp times, with
// the same 1024 seeds, for the speed ratios of the palette generators.
//   node palette_bench.mjs
import { mcu } from './load_reference.mjs';
import { contrastPairs, highFidelity } from './palette_vectors.mjs';
import { benchSeeds, time } from './timing.mjs';

const { HctSolver } = await import(
  new URL('./node_modules/@material/material-color-utilities/hct/hct_solver.js', import.meta.url));

const seeds = benchSeeds;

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

time('high-fidelity palette', (i) => highFidelity(seeds[i]).length, { seconds: 2, batch: 64 });
time('standard palette (lean)', (i) => leanStandard(seeds[i])[0], { seconds: 2, batch: 64 });
time('contrast pairs', (i) => contrastPairs(seeds[i], seeds[(i + 512) % 1024]).length, {
  warmUp: 500, seconds: 2, batch: 64,
});
