// Times the reference package on the work our benchmarks time (see
// reference_ops.mjs); compare.mjs puts the two side by side.
//   node bench.mjs [filter] [seconds per operation]
import { referenceOps } from './reference_ops.mjs';
import { time } from './timing.mjs';

const filter = new RegExp(process.argv[2] ?? '.');
const seconds = Number(process.argv[3] ?? 1);
for (const [name, { op, options }] of Object.entries(referenceOps)) {
  if (filter.test(name)) time(name, op, { ...options, seconds });
}
