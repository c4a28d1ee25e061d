// Writes the golden vectors into tests/data/: one JSON object per line.
// Each generator module exports `generators`, a map from file name to a
// function yielding the lines; add a module to the list to add files.
//   cd tools/reference && npm ci && node write_vectors.mjs
import { writeFileSync } from 'node:fs';

const modules = ['./cam_vectors.mjs', './palette_vectors.mjs'];
const dataDir = new URL('../../tests/data/', import.meta.url);

for (const path of modules) {
  const { generators } = await import(path);
  for (const [file, lines] of Object.entries(generators)) {
    const text = [...lines()].map((line) => JSON.stringify(line)).join('\n') + '\n';
    writeFileSync(new URL(file, dataDir), text);
    console.log(`${file}: ${text.length} bytes`);
  }
}
