// The reference package doing the work each of our benchmarks times, with
// the same 1024 seeds: name of our benchmark -> { op(i), timing options }.
import { mcu } from './load_reference.mjs';
import { contrastPairs, highFidelity } from './palette_vectors.mjs';
import { benchSeeds as seeds, makeBenchImage } from './timing.mjs';
import { roleNames, variants } from './scheme_vectors.mjs';

const { Hct, MaterialDynamicColors, SchemeTonalSpot } = mcu;
const { HctSolver } = await import(
  new URL('./node_modules/@material/material-color-utilities/hct/hct_solver.js', import.meta.url));

const hcts = seeds.map((seed) => Hct.fromInt(seed));
const roles = Object.getOwnPropertyNames(MaterialDynamicColors).filter(
  (n) => MaterialDynamicColors[n]?.getArgb && !n.endsWith('KeyColor'));

function schemeColors(i, isDark) {
  const scheme = new SchemeTonalSpot(hcts[i], isDark, 0);
  let x = 0;
  for (const name of roles) x ^= MaterialDynamicColors[name].getArgb(scheme);
  return x;
}

// The eight roles of the light tonal-spot scheme straight from the solver,
// without the key-color searches the package's palettes start with.
function leanStandard(seed) {
  const { hue } = Hct.fromInt(seed);
  const solve = (h, c, t) => HctSolver.solveToInt(h, c, t) >>> 0;
  return [
    solve(hue, 36, 40), solve(hue, 36, 100), solve(hue, 36, 90), solve(hue, 16, 40),
    solve(hue, 16, 100), solve((hue + 60) % 360, 24, 40), solve(hue, 6, 98), solve(25, 84, 40),
  ];
}

const palette = { batch: 64 };

// Every role of a variant's light scheme at medium contrast.
function variantColors(variant, i) {
  const scheme = new variant(hcts[i], false, 0.5);
  let x = 0;
  for (const name of roleNames) x ^= MaterialDynamicColors[name].getArgb(scheme);
  return x;
}

const variantOps = Object.fromEntries(Object.values(variants).map((variant, index) => [
  `variantSchemeBench/${index}`, { op: (i) => variantColors(variant, i), options: { warmUp: 2000, batch: 16 } }]));

// The image is made on first use: only its own process needs its memory.
let benchImage;
function imageSeeds() {
  benchImage ??= makeBenchImage();
  const quantized = mcu.QuantizerCelebi.quantize(benchImage, 128);
  return mcu.Score.score(quantized, { desired: 4 }).length;
}

export const referenceOps = {
  hctFromArgbBench: { op: (i) => Hct.fromInt(seeds[i]).hue },
  // A fresh palette asked for one tone is one raw solve.
  toneOfFreshPaletteBench: { op: (i) => HctSolver.solveToInt(hcts[i].hue, hcts[i].chroma, (i * 37) % 101) },
  'tonalSpotSchemeBench/0': { op: (i) => schemeColors(i, false), options: palette },
  'tonalSpotSchemeBench/1': { op: (i) => schemeColors(i, true), options: palette },
  highFidelityPaletteBench: { op: (i) => highFidelity(seeds[i]).length, options: palette },
  standardPaletteBench: { op: (i) => leanStandard(seeds[i])[0], options: palette },
  ...variantOps,
  imageSeedsBench: { op: imageSeeds, options: { warmUp: 1, batch: 1, seconds: 0 } },
  contrastPairsBench: {
    op: (i) => contrastPairs(seeds[i], seeds[(i + 512) % 1024]).length,
    options: { warmUp: 500, batch: 16 },
  },
};
