// Writes tests/data/css_color_syntax.jsonl: how colorjs.io 0.7 reads valid
// CSS Color 4 texts, one {"text", "space", "coords", "alpha"} per line (our
// space names; null for none). The list covers each syntax of the grammar,
// its number forms, units, case and the 148 named colors. Not here, since
// colorjs.io reads them otherwise than CSS does: values CSS clamps when it
// parses (rgb(300 -20 128), lab(120 0 0), a negative chroma or saturation),
// which colorjs.io keeps, and upper-case units and color() space names, which
// it refuses; tests/core/colorspace/css_parser_test.cpp has those.
//   node css_syntax_vectors.mjs   (after npm ci)
import Color from 'colorjs.io';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { spaces } from './random_colors.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const ourName = Object.fromEntries(spaces.map(([name, id]) => [id, name]));

const texts = [
  '#1e88e5', '#1E88E5', '#abc', '#ABCD', '#1e88e580', '#00000000', '#fFfFfF',
  'rgb(30 136 229)', 'rgb(30, 136, 229)', 'rgba(30, 136, 229, 0.5)', 'rgba(30,136,229,50%)', 'RGB(30 136 229 / 0.25)',
  'rgb(12% 53.3% 89.8%)', 'rgb(12%, 53.3%, 89.8%)', 'rgb(30 53.3% 229)', 'rgb(none 136 229)', 'rgb(30 136 229 / none)',
  'rgb(30 136 229 / 50%)', 'rgb(1e1 1.5e2 +2.29e+2)', 'rgb(.5 .25 0)', 'rgba(30 136 229)', 'rgb(30 136 229 / 1)',
  'rgb( 30   136\t229 )', 'rgb(30 136 229 / 1.5)', 'rgb(30 136 229 / -1)',
  'hsl(210 80% 50%)', 'hsl(210, 80%, 50%)', 'hsla(210, 80%, 50%, 0.3)', 'hsl(210deg 80% 50%)', 'hsl(0.5turn 80 50)',
  'hsl(3.14159rad 80% 50%)', 'hsl(200grad 80% 50%)', 'hsl(-90 80% 50%)', 'hsl(450 80% 50%)', 'hsl(none 0% 50%)',
  'hsl(210 80% 50% / 25%)', 'HSLA(210 80% 50%)', 'hsl(210 80 50)',
  'hwb(210 10% 20%)', 'hwb(210 10 20 / 0.5)', 'hwb(none 60% 60%)', 'hwb(1turn 0% 0%)',
  'lab(52.2 -10.5 -58.4)', 'lab(52.2% -8.4% -46.72%)', 'lab(50 none 20 / 0.5)',
  'lch(54 62 254)', 'lch(54% 41.33% 254deg)', 'lch(54 62 none)', 'LCH(54 62 -106)',
  'oklab(0.6 -0.03 -0.15)', 'oklab(60% -7.5% -37.5%)', 'oklab(0.6 0.1 0.1 / 40%)',
  'oklch(0.62 0.17 254)', 'oklch(62% 42.5% 254)', 'oklch(0.62 0.17 none)', 'oklch(0.62 0.17 4.43rad)',
  'color(srgb 0.12 0.53 0.9)', 'color(srgb 12% 53% 90%)', 'color(srgb 1.2 -0.1 0.5)', 'color(srgb-linear 0.01 0.25 0.79)',
  'color(display-p3 1 0 0)', 'color(display-p3 0.3 0.52 0.87 / 0.5)', 'color(a98-rgb 0.3 0.52 0.87)',
  'color(prophoto-rgb 0.4 0.45 0.8)', 'color(rec2020 0.3 0.45 0.85)', 'color(xyz 0.25 0.24 0.77)',
  'color(xyz-d65 0.25 0.24 0.77)', 'color(xyz-d50 0.22 0.23 0.58)',
  'color(display-p3 1 0 0 / none)',
  'transparent', 'TRANSPARENT', 'RebeccaPurple', 'GREY', 'lightGoldenRodYellow',
];
const names = ['aliceblue', 'antiquewhite', 'aqua', 'aquamarine', 'azure', 'beige', 'bisque', 'black', 'blanchedalmond',
  'blue', 'blueviolet', 'brown', 'burlywood', 'cadetblue', 'chartreuse', 'chocolate', 'coral', 'cornflowerblue',
  'cornsilk', 'crimson', 'cyan', 'darkblue', 'darkcyan', 'darkgoldenrod', 'darkgray', 'darkgreen', 'darkgrey',
  'darkkhaki', 'darkmagenta', 'darkolivegreen', 'darkorange', 'darkorchid', 'darkred', 'darksalmon', 'darkseagreen',
  'darkslateblue', 'darkslategray', 'darkslategrey', 'darkturquoise', 'darkviolet', 'deeppink', 'deepskyblue',
  'dimgray', 'dimgrey', 'dodgerblue', 'firebrick', 'floralwhite', 'forestgreen', 'fuchsia', 'gainsboro', 'ghostwhite',
  'gold', 'goldenrod', 'gray', 'green', 'greenyellow', 'grey', 'honeydew', 'hotpink', 'indianred', 'indigo', 'ivory',
  'khaki', 'lavender', 'lavenderblush', 'lawngreen', 'lemonchiffon', 'lightblue', 'lightcoral', 'lightcyan',
  'lightgoldenrodyellow', 'lightgray', 'lightgreen', 'lightgrey', 'lightpink', 'lightsalmon', 'lightseagreen',
  'lightskyblue', 'lightslategray', 'lightslategrey', 'lightsteelblue', 'lightyellow', 'lime', 'limegreen', 'linen',
  'magenta', 'maroon', 'mediumaquamarine', 'mediumblue', 'mediumorchid', 'mediumpurple', 'mediumseagreen',
  'mediumslateblue', 'mediumspringgreen', 'mediumturquoise', 'mediumvioletred', 'midnightblue', 'mintcream',
  'mistyrose', 'moccasin', 'navajowhite', 'navy', 'oldlace', 'olive', 'olivedrab', 'orange', 'orangered', 'orchid',
  'palegoldenrod', 'palegreen', 'paleturquoise', 'palevioletred', 'papayawhip', 'peachpuff', 'peru', 'pink', 'plum',
  'powderblue', 'purple', 'rebeccapurple', 'red', 'rosybrown', 'royalblue', 'saddlebrown', 'salmon', 'sandybrown',
  'seagreen', 'seashell', 'sienna', 'silver', 'skyblue', 'slateblue', 'slategray', 'slategrey', 'snow', 'springgreen',
  'steelblue', 'tan', 'teal', 'thistle', 'tomato', 'turquoise', 'violet', 'wheat', 'white', 'whitesmoke', 'yellow',
  'yellowgreen'];
if (names.length !== 148) throw new Error(`${names.length} names`);

const lines = [...texts, ...names].map((text) => {
  const color = new Color(text);
  const coords = color.coords.map((c) => (c === null || Number.isNaN(c) ? null : c));
  const alpha = color.alpha === null || Number.isNaN(color.alpha) ? null : color.alpha;
  return JSON.stringify({ text, space: ourName[color.space.id] ?? color.space.id, coords, alpha });
});
fs.writeFileSync(path.join(root, 'tests/data/css_color_syntax.jsonl'), lines.join('\n') + '\n');
console.log(`${lines.length} texts`);
