// Vectors of the palette generators: the stored text of each kind for the
// shared seeds and for pairs of them, computed with the reference color
// package, and the exact WCAG channel table the contrast ratios come from.
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { mcu } from './load_reference.mjs';
import { hex8, randomGenerator, seeds } from './seeds.mjs';

const linear = execFileSync('python3', [fileURLToPath(new URL('./wcag_linear.py', import.meta.url))], {
  encoding: 'utf8',
})
  .trim()
  .split('\n')
  .map(Number);
if (linear.length !== 256) throw new Error('expected 256 channel values');

const u32 = (x) => x >>> 0;
// The raw solver, as our tonal palettes use it.
const { HctSolver } = await import(
  new URL('./node_modules/@material/material-color-utilities/hct/hct_solver.js', import.meta.url));
const solve = (hue, chroma, tone) => u32(HctSolver.solveToInt(hue, chroma, tone));

function luminance(argb) {
  const r = linear[(argb >>> 16) & 0xff];
  const g = linear[(argb >>> 8) & 0xff];
  const b = linear[argb & 0xff];
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function ratio(a, b) {
  const la = luminance(a);
  const lb = luminance(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// A palette that solves each tone once, straight from the solver.
function palette(hue, chroma) {
  const tones = new Map();
  return (tone) => {
    if (!tones.has(tone)) tones.set(tone, solve(hue, chroma, tone));
    return tones.get(tone);
  };
}

// Stored form: compact, members in insertion order, ratios always with a point.
function number(x) {
  const text = String(x);
  return /^-?\d+$/.test(text) ? text + '.0' : text;
}
function storedText(entries) {
  const objects = entries.map((entry) => {
    const members = Object.entries(entry).map(([key, value]) => {
      const v = key === 'ratio' ? number(value) : JSON.stringify(value);
      return JSON.stringify(key) + ':' + v;
    });
    return '{' + members.join(',') + '}';
  });
  return '[' + objects.join(',') + ']';
}

export function highFidelity(seed) {
  const hct = mcu.Hct.fromInt(seed);
  const t = Math.trunc(hct.tone);
  const p = palette(hct.hue, hct.chroma);
  const s = palette(hct.hue, hct.chroma / 3);
  const ter = palette(hct.hue + 60, hct.chroma / 2);
  const n = palette(hct.hue, hct.chroma / 12);
  return [
    { name: 'Primary', color: u32(seed) },
    { name: 'On Primary', color: p(100) },
    { name: 'Primary Container', color: p(90) },
    { name: 'Secondary', color: s(t) },
    { name: 'On Secondary', color: s(100) },
    { name: 'Tertiary', color: ter(t) },
    { name: 'Background', color: n(99) },
    { name: 'Error', color: 0xffb00020 },
  ];
}

export function standard(seed) {
  const scheme = new mcu.SchemeTonalSpot(mcu.Hct.fromInt(seed), false, 0.0);
  const role = (name) => u32(mcu.MaterialDynamicColors[name].getArgb(scheme));
  return [
    { name: 'Primary', color: role('primary') },
    { name: 'On Primary', color: role('onPrimary') },
    { name: 'Primary Container', color: role('primaryContainer') },
    { name: 'Secondary', color: role('secondary') },
    { name: 'On Secondary', color: role('onSecondary') },
    { name: 'Tertiary', color: role('tertiary') },
    { name: 'Background', color: role('background') },
    { name: 'Error', color: role('error') },
  ];
}

// Every tone, in increasing order: the plain search the fast one must match.
function findPair(bg, pal, target) {
  let best = 0x00000000, bestRatio = 0, bestDistance = 101;
  let top = 0x00000000, topRatio = 0;
  for (let i = 0; i <= 100; ++i) {
    const c = pal(i);
    const r = ratio(bg, c);
    if (r > topRatio) {
      top = c;
      topRatio = r;
    }
    if (r >= 7.0) {
      const d = Math.abs(i - target);
      if (d < bestDistance) {
        best = c;
        bestRatio = r;
        bestDistance = d;
      }
    }
  }
  return bestDistance === 101 ? { fg: top, ratio: topRatio } : { fg: best, ratio: bestRatio };
}

export function contrastPairs(seed, second) {
  const hs = mcu.Hct.fromInt(seed);
  const hx = mcu.Hct.fromInt(second);
  const roles = (h) => {
    const t = Math.trunc(h.tone);
    return [
      ['Primary', solve(h.hue, h.chroma, t)],
      ['Secondary', solve(h.hue, h.chroma / 3, t)],
      ['Tertiary', solve(h.hue + 60, h.chroma / 2, t)],
    ];
  };
  const header = (bg, fg) => ({
    type: 'header',
    bgColorHex: hex8(bg),
    fgColorHex: hex8(fg),
    text: `Sfondo da "${hex8(bg)}", Testo da "${hex8(fg)}"`,
  });
  const half = (bgHct, fgHct) => {
    const search = palette(fgHct.hue, fgHct.chroma);
    return roles(bgHct).map(([name, bg]) => {
      const found = findPair(bg, search, fgHct.tone);
      return { type: 'pair', name, bg, fg: found.fg, ratio: found.ratio };
    });
  };
  return [
    header(seed, second),
    ...half(hs, hx),
    { type: 'spacer' },
    header(second, seed),
    ...half(hx, hs),
  ];
}

// Fixed pairs for the edge cases, then pairs of pseudo-random colors, some
// translucent.
function pairList() {
  const next = randomGenerator(31337);
  const color = () => Math.floor(next() * 0x100000000) >>> 0;
  const pairs = [
    [0xff2196f3, 0xfff44336],
    [0xff2196f3, 0xff2196f3],
    [0xff000000, 0xffffffff],
    [0xffffffff, 0xff000000],
    [0xff9e9e9e, 0xff2196f3],
    [0xff808080, 0xff808080],
    [0xff777777, 0xff4caf50],
    [0x802196f3, 0xfff44336],
    [0xff4caf50, 0x40ffeb3b],
    [0xfffefefe, 0xff010101],
  ];
  while (pairs.length < 250) {
    const opaque = pairs.length % 10 !== 0;
    pairs.push([color(), color()].map((c) => (opaque ? u32(c | 0xff000000) : c)));
  }
  return pairs;
}

export const generators = {
  'wcag_linear.jsonl': function* () {
    for (let channel = 0; channel < 256; channel++) yield { channel, linear: linear[channel] };
  },
  'palette_high_fidelity.jsonl': function* () {
    for (const seed of seeds) yield { seed: hex8(seed), text: storedText(highFidelity(seed)) };
  },
  'palette_standard.jsonl': function* () {
    for (const seed of seeds) yield { seed: hex8(seed), text: storedText(standard(seed)) };
  },
  'palette_contrast_pairs.jsonl': function* () {
    for (const [seed, second] of pairList()) {
      yield { seed: hex8(seed), second: hex8(second), text: storedText(contrastPairs(seed, second)) };
    }
  },
};
