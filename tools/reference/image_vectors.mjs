// Seeds of generated and real images, as the reference picks its source
// colors: opaque pixels, the Celebi quantizer to 128 colors, the score with
// the desired count 1..4. The k-means step draws every pixel's first
// cluster from Math.random; for the vectors it draws from mulberry32(42),
// the generator and seed ours uses. Each line also says whether the
// reference's answer with its own Math.random stayed the same over runs.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { mcu } from './load_reference.mjs';
import { decodePng, encodePng } from './png.mjs';
import { hex8, randomGenerator } from './seeds.mjs';

const root = new URL('../../', import.meta.url);
const imageDir = new URL('tests/data/images/', root);

function image(width, height, pixel) {
  const rgba = new Uint8ClampedArray(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) rgba.set(pixel(x, y), (y * width + x) * 4);
  }
  return { width, height, rgba };
}

function generatedImages() {
  const noise = randomGenerator(7);
  const speckle = randomGenerator(11);
  const blobs = randomGenerator(13);
  const centers = Array.from({ length: 6 }, () => [blobs() * 320, blobs() * 240, blobs() * 360]);
  const hsv = (h, s, v) => {
    const f = (n) => {
      const k = (n + h / 60) % 6;
      return Math.round(255 * (v - v * s * Math.max(0, Math.min(k, 4 - k, 1))));
    };
    return [f(5), f(3), f(1)];
  };
  return {
    'hue_ring.png': image(256, 256, (x, y) => {
      const angle = (Math.atan2(y - 128, x - 128) * 180) / Math.PI + 180;
      const radius = Math.hypot(x - 128, y - 128) / 128;
      return [...hsv(angle, Math.min(radius, 1), 1), 255];
    }),
    'noise.png': image(200, 200, () => [noise() * 256, noise() * 256, noise() * 256, 255]),
    'four_blocks.png': image(160, 160, (x, y) => {
      const block = (x < 80 ? 0 : 1) + (y < 80 ? 0 : 2);
      return [[0xd3, 0x2f, 0x2f, 255], [0x19, 0x76, 0xd2, 255], [0x38, 0x8e, 0x3c, 255],
              [0xfb, 0xc0, 0x2d, 255]][block];
    }),
    'half_transparent.png': image(128, 128, (x, y) =>
      x < 64 ? [0xff, 0x00, 0x80, 128] : [0x20, 0x90 + (y % 16), 0x60, 255]),
    'all_transparent.png': image(32, 32, () => [0x33, 0x66, 0x99, 0]),
    'grey_ramp.png': image(256, 16, (x) => [x, x, x, 255]),
    'two_colors.png': image(100, 60, (x) => (x < 70 ? [0x67, 0x50, 0xa4, 255] : [0xff, 0xeb, 0x3b, 255])),
    'photo_like.png': image(320, 240, (x, y) => {
      let best = centers[0], bestDistance = Infinity;
      for (const c of centers) {
        const d = Math.hypot(x - c[0], y - c[1]);
        if (d < bestDistance) { bestDistance = d; best = c; }
      }
      const shade = Math.max(0.2, 1 - bestDistance / 260);
      const [r, g, b] = hsv(best[2], 0.35 + 0.5 * shade, shade);
      const grain = (speckle() - 0.5) * 24;
      return [r + grain, g + grain, b + grain, 255];
    }),
  };
}

// Screenshots of the program, kept here as they were when the vectors were
// made (the README's own copies change with the screens).
const realImages = ['screenshot_home_light.png', 'screenshot_home_dark.png',
  'screenshot_generator_picker_light.png', 'screenshot_generator_pairs_dark.png']
  .map((name) => 'tests/data/images/' + name);

function opaquePixels(rgba) {
  const pixels = [];
  for (let i = 0; i < rgba.length; i += 4) {
    if (rgba[i + 3] < 255) continue;
    pixels.push((0xff000000 | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]) >>> 0);
  }
  return pixels;
}

function seedsOf(pixels, desired) {
  const quantized = mcu.QuantizerCelebi.quantize(pixels, 128);
  return mcu.Score.score(quantized, { desired }).map(hex8);
}

function withSeededRandom(run) {
  const original = Math.random;
  Math.random = randomGenerator(42);
  try {
    return run();
  } finally {
    Math.random = original;
  }
}

function* lines() {
  mkdirSync(imageDir, { recursive: true });
  const images = [];
  for (const [name, decoded] of Object.entries(generatedImages())) {
    writeFileSync(new URL(name, imageDir), encodePng(decoded.width, decoded.height, decoded.rgba));
    images.push(['tests/data/images/' + name, decoded]);
  }
  for (const path of realImages) images.push([path, decodePng(readFileSync(new URL(path, root)))]);

  for (const [path, decoded] of images) {
    const pixels = opaquePixels(decoded.rgba);
    for (let desired = 1; desired <= 4; desired++) {
      const seeds = withSeededRandom(() => seedsOf(pixels, desired));
      const runs = Array.from({ length: 5 }, () => seedsOf(pixels, desired).join(' '));
      yield { image: path, desired, seeds, stable: runs.every((run) => run === runs[0]),
              stableSeeds: runs[0] === seeds.join(' ') };
    }
  }
}

export const generators = { 'image_seeds.jsonl': lines };
