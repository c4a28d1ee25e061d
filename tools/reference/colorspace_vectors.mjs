// Writes tests/data/colorspace_agreement.jsonl.gz: for each space, the
// colorjs.io conversions of its random colors (random_colors.mjs). Color i of
// a space is converted to space i mod 15 of the list; every color also gets
// its gamut-mapped sRGB hex (toGamut, method "css") and whether it lies in
// sRGB and in Display P3. One line per space:
//   {"space": NAME, "rows": [[TARGET-INDEX, c1, c2, c3, "rrggbb", inSrgb, inP3], ...]}
// Coordinates are rounded to 1e-10 (null: a powerless hue), which keeps the
// file small and leaves the 1e-9 agreement to be measured.
//   node colorspace_vectors.mjs   (after npm ci)
import Color from 'colorjs.io';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { randomColors, spaces } from './random_colors.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const output = path.join(root, 'tests/data/colorspace_agreement.jsonl.gz');

const rounded = (c) => (c === null || Number.isNaN(c) ? null : Number(c.toFixed(10)));
// toGamut changes the color it is called on.
const hexOf = (color) => color.clone().toGamut({ space: 'srgb', method: 'css' }).to('srgb')
  .toString({ format: 'hex', collapse: false }).slice(1);

const lines = [];
spaces.forEach(([name, id], spaceIndex) => {
  const rows = [];
  let i = 0;
  for (const coords of randomColors(spaceIndex)) {
    const color = new Color(id, coords);
    const target = i % spaces.length;
    const converted = color.to(spaces[target][1]).coords;
    rows.push([target, ...converted.map(rounded), hexOf(color),
      color.inGamut('srgb') ? 1 : 0, color.inGamut('p3') ? 1 : 0]);
    i++;
  }
  lines.push(JSON.stringify({ space: name, rows }));
});
fs.writeFileSync(output, zlib.gzipSync(lines.join('\n') + '\n', { level: 9 }));
console.log(`wrote ${output}`);
