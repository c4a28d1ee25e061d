// Vectors of the color-appearance code: HCT of each seed, the four source
// palettes of each seed from the raw solver, a solver sweep, and the
// tonal-spot scheme of each seed.
import { mcu } from './load_reference.mjs';
import { hex8, randomGenerator, seeds } from './seeds.mjs';

const { Hct, MaterialDynamicColors, SchemeTonalSpot } = mcu;
// The solver is not exported by the package index; load its module directly.
const { HctSolver } = await import(
  new URL('./node_modules/@material/material-color-utilities/hct/hct_solver.js', import.meta.url));

function* hctLines() {
  for (const seed of seeds) {
    const hct = Hct.fromInt(seed);
    yield { argb: hex8(seed), hue: hct.hue, chroma: hct.chroma, tone: hct.tone };
  }
}

// Palettes answer every tone with the raw solver (the package's own
// TonalPalette averages tones 98 and 100 at tone 99 for yellows).
function* paletteLines() {
  for (const seed of seeds) {
    const { hue, chroma } = Hct.fromInt(seed);
    const sources = {
      primary: [hue, chroma],
      secondary: [hue, chroma / 3],
      tertiary: [hue + 60, chroma / 2],
      neutral: [hue, chroma / 12],
    };
    for (const [name, [h, c]] of Object.entries(sources)) {
      const tones = [];
      for (let t = 0; t <= 100; t++) tones.push(hex8(HctSolver.solveToInt(h, c, t)));
      yield { argb: hex8(seed), palette: name, hue: h, chroma: c, tones };
    }
  }
}

// Fractional tones, chroma beyond any gamut, hues outside 0..360.
function* solverLines() {
  const next = randomGenerator(77);
  for (let i = 0; i < 4000; i++) {
    const hue = next() * 1080 - 360;
    const chroma = i % 10 === 0 ? next() * 2 : next() * 160;
    const tone = i % 7 === 0 ? Math.round(next() * 100) : next() * 100;
    yield { hue, chroma, tone, argb: hex8(HctSolver.solveToInt(hue, chroma, tone)) };
  }
}

const roleNames = Object.getOwnPropertyNames(MaterialDynamicColors).filter(
  (n) => MaterialDynamicColors[n]?.getArgb && !n.endsWith('KeyColor'));

function* schemeLines() {
  for (const seed of seeds) {
    for (const isDark of [false, true]) {
      const scheme = new SchemeTonalSpot(Hct.fromInt(seed), isDark, 0);
      const roles = {};
      for (const name of roleNames) roles[name] = hex8(MaterialDynamicColors[name].getArgb(scheme));
      yield { argb: hex8(seed), isDark, roles };
    }
  }
}

export const generators = {
  'hct.jsonl': hctLines,
  'palette_tones.jsonl': paletteLines,
  'solver.jsonl': solverLines,
  'tonal_spot_scheme.jsonl': schemeLines,
};
