// Times the reference package on the work bench/cam_bench.cpp and
// bench/scheme_bench.cpp time, with the same 1024 seeds.
//   node bench.mjs
import { mcu } from './load_reference.mjs';
import { benchSeeds, time } from './timing.mjs';

const { Hct, MaterialDynamicColors, SchemeTonalSpot } = mcu;
const { HctSolver } = await import(
  new URL('./node_modules/@material/material-color-utilities/hct/hct_solver.js', import.meta.url));

const seeds = benchSeeds;
const hcts = seeds.map((seed) => Hct.fromInt(seed));
const roles = Object.getOwnPropertyNames(MaterialDynamicColors).filter(
  (n) => MaterialDynamicColors[n]?.getArgb && !n.endsWith('KeyColor'));

time('hctFromArgb', (i) => Hct.fromInt(seeds[i]).hue);
// A fresh palette asked for one tone is one raw solve.
time('tone of fresh palette (raw solve)', (i) => HctSolver.solveToInt(hcts[i].hue, hcts[i].chroma, (i * 37) % 101));
for (const isDark of [false, true]) {
  time(`tonal-spot scheme ${isDark ? 'dark' : 'light'}`, (i) => {
    const scheme = new SchemeTonalSpot(hcts[i], isDark, 0);
    let x = 0;
    for (const name of roles) x ^= MaterialDynamicColors[name].getArgb(scheme);
    return x;
  });
}
