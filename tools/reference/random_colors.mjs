// The random colors both sides draw for the color-space agreement test:
// splitmix64 from a seed per space, each coordinate lo + (hi - lo) * u with u
// the top 53 bits over 2^53. tests/core/colorspace/random_colors.h draws the
// same doubles, so the vectors need not list their inputs.
const mask = (1n << 64n) - 1n;

export function splitmix64(seed) {
  let state = BigInt(seed) & mask;
  return () => {
    state = (state + 0x9E3779B97F4A7C15n) & mask;
    let z = state;
    z = ((z ^ (z >> 30n)) * 0xBF58476D1CE4E5B9n) & mask;
    z = ((z ^ (z >> 27n)) * 0x94D049BB133111EBn) & mask;
    return z ^ (z >> 31n);
  };
}

export const unitFrom = (bits) => Number(bits >> 11n) / 2 ** 53;

// Our space names, colorjs.io's ids and the ranges drawn from: each space's
// reference range, RGB spaces and XYZ a little beyond it.
export const spaces = [
  ['srgb', 'srgb', [[-0.05, 1.05], [-0.05, 1.05], [-0.05, 1.05]]],
  ['srgb-linear', 'srgb-linear', [[0, 1], [0, 1], [0, 1]]],
  ['display-p3', 'p3', [[0, 1], [0, 1], [0, 1]]],
  ['a98-rgb', 'a98rgb', [[0, 1], [0, 1], [0, 1]]],
  ['prophoto-rgb', 'prophoto', [[0, 1], [0, 1], [0, 1]]],
  ['rec2020', 'rec2020', [[0, 1], [0, 1], [0, 1]]],
  ['xyz-d65', 'xyz-d65', [[0, 0.95], [0, 1], [0, 1.09]]],
  ['xyz-d50', 'xyz-d50', [[0, 0.96], [0, 1], [0, 0.83]]],
  ['lab', 'lab', [[0, 100], [-125, 125], [-125, 125]]],
  ['lch', 'lch', [[0, 100], [0, 150], [0, 360]]],
  ['oklab', 'oklab', [[0, 1], [-0.4, 0.4], [-0.4, 0.4]]],
  ['oklch', 'oklch', [[0, 1], [0, 0.4], [0, 360]]],
  ['hsl', 'hsl', [[0, 360], [0, 100], [0, 100]]],
  ['hwb', 'hwb', [[0, 360], [0, 100], [0, 100]]],
  ['hsv', 'hsv', [[0, 360], [0, 100], [0, 100]]],
];

export const colorsPerSpace = 10000;
export const seedOf = (spaceIndex) => 0x5EED0000 + spaceIndex;

// The colors of one space, in order.
export function* randomColors(spaceIndex, count = colorsPerSpace) {
  const next = splitmix64(seedOf(spaceIndex));
  const ranges = spaces[spaceIndex][2];
  for (let i = 0; i < count; i++) {
    yield ranges.map(([lo, hi]) => lo + (hi - lo) * unitFrom(next()));
  }
}
