// Vectors of contrast and color-vision simulation: APCA Lc from apca-w3's
// calcAPCA, and the Machado matrices and simulations from culori.
import { calcAPCA } from 'apca-w3';
import * as culori from 'culori';
import { hex8, randomGenerator } from './seeds.mjs';

const toLinear = culori.converter('lrgb');
const hex6 = (argb) => hex8(argb).slice(2);
const channels = (argb) => [(argb >>> 16) & 0xff, (argb >>> 8) & 0xff, argb & 0xff];

// Random pairs; a quarter of the texts translucent, which calcAPCA blends
// over the background before measuring. Alpha 0 is left out: calcAPCA takes
// a zero alpha for none given and measures the text as opaque, where we
// measure the background it leaves.
function* apcaPairs() {
  const next = randomGenerator(20270103);
  for (let i = 0; i < 100000; i++) {
    const text = Math.floor(next() * 0x1000000);
    const background = Math.floor(next() * 0x1000000);
    const alpha = i % 4 === 3 ? 1 + Math.floor(next() * 255) : 255;
    const textArgb = ((alpha << 24) | text) >>> 0;
    // calcAPCA reads an array of channels only with the alpha as a fourth.
    const textColor = [...channels(text), alpha / 255];
    yield [hex8(textArgb), hex6(background), calcAPCA(textColor, [...channels(background), 1])];
  }
}

const filters = {
  protan: culori.filterDeficiencyProt,
  deutan: culori.filterDeficiencyDeuter,
  tritan: culori.filterDeficiencyTrit,
};
const severities = Array.from({ length: 11 }, (_, i) => i / 10);

// culori applies its matrices to whatever it is given as red, green and
// blue, so the images of the unit vectors are the matrix's columns. It has
// them at tenths only (a severity in between takes the next tenth up), so
// the vectors stay at tenths.
function matrixOf(deficiency, severity) {
  const filter = filters[deficiency](severity);
  const columns = [
    { r: 1, g: 0, b: 0 },
    { r: 0, g: 1, b: 0 },
    { r: 0, g: 0, b: 1 },
  ].map((unit) => filter({ mode: 'rgb', ...unit }));
  return ['r', 'g', 'b'].map((row) => columns.map((column) => column[row]));
}

function* machadoMatrices() {
  for (const deficiency of Object.keys(filters)) {
    for (const severity of severities) {
      yield { deficiency, severity, matrix: matrixOf(deficiency, severity) };
    }
  }
}

const multiply = (m, v) => m.map((row) => row[0] * v[0] + row[1] * v[1] + row[2] * v[2]);

// The matrices applied where the model defines them, in linear light:
// culori's sRGB curve both ways, clamped and rounded by its formatHex.
function simulated(linearRgb) {
  return culori.formatHex({ mode: 'lrgb', r: linearRgb[0], g: linearRgb[1], b: linearRgb[2] }).slice(1);
}

function* simulations() {
  const matrices = Object.fromEntries(
    Object.keys(filters).map((d) => [d, severities.map((s) => matrixOf(d, s))]));
  const next = randomGenerator(20270104);
  for (let i = 0; i < 10000; i++) {
    const argb = (0xff000000 | Math.floor(next() * 0x1000000)) >>> 0;
    const { r, g, b } = toLinear(culori.parse('#' + hex6(argb)));
    const linear = [r, g, b];
    const line = { argb: hex8(argb) };
    for (const deficiency of Object.keys(filters)) {
      line[deficiency] = matrices[deficiency].map((m) => simulated(multiply(m, linear)));
    }
    const grey = culori.wcagLuminance({ mode: 'lrgb', r, g, b });
    line.achroma = severities.map((s) => simulated(linear.map((c) => c * (1 - s) + grey * s)));
    if (i < 100) line.protanLinear = multiply(matrices.protan[10], linear);
    yield line;
  }
}

export const generators = {
  'apca.jsonl': apcaPairs,
  'machado_matrices.jsonl': machadoMatrices,
  'cvd_simulation.jsonl': simulations,
};
