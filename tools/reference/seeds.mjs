// The seed colors every vector file is made from: fixed edge cases first,
// then pseudo-random colors from a fixed-seed generator.

// mulberry32: small, fast and the same on every node version.
export function randomGenerator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function opaque(rgb) {
  return (0xff000000 | rgb) >>> 0;
}

function fixedSeeds() {
  const seeds = [];
  // The grey axis, black and white included.
  for (let v = 0; v < 256; v += 15) seeds.push(opaque(v * 0x010101));
  seeds.push(opaque(0x010101), opaque(0x7f7f7f), opaque(0x808080), opaque(0xfefefe));
  // Primaries, secondaries and their dark and light variants.
  for (const rgb of [0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0x00ffff, 0xff00ff,
                     0x800000, 0x008000, 0x000080, 0xff8080, 0x80ff80, 0x8080ff]) {
    seeds.push(opaque(rgb));
  }
  // Yellows, where the gamut is narrowest in the dark tones.
  for (const rgb of [0xffeb3b, 0xffc107, 0xffd600, 0xfff176, 0xffff80, 0xeeee00, 0xcddc39, 0xfbc02d,
                     0xf9a825, 0x9e9d24, 0x827717, 0xffe082]) {
    seeds.push(opaque(rgb));
  }
  // Material palette colors the program names or starts from.
  for (const rgb of [0x2196f3, 0xf44336, 0x4caf50, 0x9e9e9e, 0x448aff, 0xb00020, 0x1e88e5, 0x6750a4,
                     0x000001, 0x010000, 0x000100]) {
    seeds.push(opaque(rgb));
  }
  // Alpha below 255 must change nothing but the alpha byte.
  for (const argb of [0x002196f3, 0x80448aff, 0x01ffeb3b, 0x7f000000, 0x00ffffff, 0xfe6750a4]) {
    seeds.push(argb >>> 0);
  }
  return seeds;
}

function randomSeeds(count) {
  const next = randomGenerator(20240601);
  const seeds = [];
  for (let i = 0; i < count; i++) seeds.push(opaque(Math.floor(next() * 0x1000000)));
  return seeds;
}

export const seeds = [...fixedSeeds(), ...randomSeeds(240)];

export function hex8(argb) {
  return (argb >>> 0).toString(16).toUpperCase().padStart(8, '0');
}
