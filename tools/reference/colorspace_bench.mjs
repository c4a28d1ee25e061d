// Times culori on the work of bench/colorspace_bench.cpp, on the same
// 1,000,000 colors: sRGB (inside its gamut) to OKLCH, and OKLCH (L 0..1,
// C 0..0.4, any hue) to sRGB by CSS gamut mapping (culori's toGamut with
// deltaEOK, i.e. the Euclidean distance in OKLab, and its JND of 0.02).
// Prints milliseconds per million colors, the best of `rounds` passes.
//   node colorspace_bench.mjs [rounds, default 5]
import { converter, differenceEuclidean, toGamut } from 'culori';
import { randomColors, splitmix64, seedOf, unitFrom } from './random_colors.mjs';

const count = 1_000_000;
const rounds = Number(process.argv[2] ?? 5);

const next = splitmix64(seedOf(0));
const srgb = Array.from({ length: count }, () => ({ mode: 'rgb', r: unitFrom(next()), g: unitFrom(next()), b: unitFrom(next()) }));
const oklch = Array.from(randomColors(11, count), ([l, c, h]) => ({ mode: 'oklch', l, c, h }));

const toOklch = converter('oklch');
const mapToSrgb = toGamut('rgb', 'oklch', differenceEuclidean('oklab'), 0.02);

let sink = 0;
function best(name, colors, op) {
  let fastest = Infinity;
  for (let round = 0; round < rounds; round++) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < colors.length; i++) sink += op(colors[i]).mode.length;
    fastest = Math.min(fastest, Number(process.hrtime.bigint() - start) / 1e6);
  }
  console.log(`${name.padEnd(24)} ${fastest.toFixed(1)} ms per million`);
}

best('srgbToOklchBench', srgb, toOklch);
best('oklchToMappedSrgbBench', oklch, mapToSrgb);
if (sink === 0.5) console.log(sink);
