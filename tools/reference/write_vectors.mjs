// Writes the golden vectors into tests/data/: one JSON object per line.
// Each generator module exports `generators`, a map from file name to a
// function yielding the lines; add a module to the list to add files.
// A name ending in .gz is written gzip-compressed.
//   cd tools/reference && npm ci && node write_vectors.mjs [module.mjs ...]
// (with modules named, only their files are written).
import { writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';

const allModules = ['./cam_vectors.mjs', './palette_vectors.mjs', './accessibility_vectors.mjs', './scheme_vectors.mjs',
  './image_vectors.mjs'];
const named = process.argv.slice(2).map((name) => './' + name.replace(/^\.\//, ''));
const modules = named.length > 0 ? named : allModules;
const dataDir = new URL('../../tests/data/', import.meta.url);

for (const path of modules) {
  const { generators } = await import(path);
  for (const [file, lines] of Object.entries(generators)) {
    const text = [...lines()].map((line) => JSON.stringify(line)).join('\n') + '\n';
    const bytes = file.endsWith('.gz') ? gzipSync(text, { level: 9 }) : text;
    writeFileSync(new URL(file, dataDir), bytes);
    console.log(`${file}: ${bytes.length} bytes`);
  }
}
