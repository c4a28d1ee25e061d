// Times op(i), i cycling through the 1024 bench seeds, for about `seconds`
// after `warmUp` calls, and prints microseconds per call of wall time and
// of CPU time (the "Time" and "CPU" columns of Google Benchmark; other work
// on the machine inflates only the first). Calls go in batches of `batch`.
let sink = 0;

// The 1024 opaque seeds of bench/bench_seeds.h: a multiplicative hash spread
// over the RGB cube.
export const benchSeeds = Array.from(
  { length: 1024 }, (_, i) => (0xff000000 | (Math.imul(i, 2654435761) >>> 8)) >>> 0);

// The 12-megapixel image of bench/bench_image.h, pixel for pixel.
export function makeBenchImage() {
  const width = 4000, height = 3000;
  const pixels = new Array(width * height);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = y * width + x;
      const grain = Math.imul(i, 2654435761) >>> 0;
      const r = ((x >>> 4) + (grain >>> 29)) & 255;
      const g = (Math.floor(y / 12) + ((grain >>> 26) & 7)) & 255;
      const b = (Math.floor((x + y) / 28) + ((grain >>> 23) & 7)) & 255;
      pixels[i] = (0xff000000 | (r << 16) | (g << 8) | b) >>> 0;
    }
  }
  return pixels;
}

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
