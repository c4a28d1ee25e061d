// Times op(i), i cycling through the 1024 bench seeds, for about `seconds`
// after `warmUp` calls, and prints microseconds per call of wall time and
// of CPU time (the "Time" and "CPU" columns of Google Benchmark; other work
// on the machine inflates only the first). Calls go in batches of `batch`.
let sink = 0;

// The 1024 opaque seeds of bench/bench_seeds.h: a multiplicative hash spread
// over the RGB cube.
export const benchSeeds = Array.from(
  { length: 1024 }, (_, i) => (0xff000000 | (Math.imul(i, 2654435761) >>> 8)) >>> 0);

export function time(name, op, { warmUp = 20000, seconds = 1, batch = 1024 } = {}) {
  for (let i = 0; i < warmUp; i++) sink ^= op(i % 1024);
  let calls = 0;
  const start = process.hrtime.bigint();
  const cpuStart = process.cpuUsage();
  const limit = BigInt(Math.round(seconds * 1e9));
  let elapsed = 0n;
  while (elapsed < limit) {
    for (let i = 0; i < batch; i++) sink ^= op((calls + i) % 1024);
    calls += batch;
    elapsed = process.hrtime.bigint() - start;
  }
  const cpu = process.cpuUsage(cpuStart);
  const wall = Number(elapsed) / 1000 / calls;
  const cpuTime = (cpu.user + cpu.system) / calls;
  console.log(`${name.padEnd(34)} ${wall.toFixed(3)} µs wall ${cpuTime.toFixed(3)} µs CPU`);
  if (sink === 0.5) console.log(sink); // keeps the results alive
}
