#!/usr/bin/env python3
"""Seeds for the store reader fuzzer, in its framed input form (see
store_reader_fuzz.cpp): the frames of the test fixture store with their
lengths and checksums taken off. Run from the repository root."""
import struct

data = open("tests/data/store/independent/palette_items.hls", "rb").read()
bodies = []
offset = 0
while offset < len(data):
    (length,) = struct.unpack_from("<I", data, offset)
    bodies.append(data[offset + 4 : offset + length - 4])
    offset += length


def framed(parts, tail=b""):
    return b"\x01" + b"".join(struct.pack("<H", len(p)) + p for p in parts) + tail


seeds = {
    "fixture": framed(bodies),
    "fixture-torn-tail": framed(bodies, tail=b"\x10\x00\x00\x00\x00\x07"),
    "one-record": framed(bodies[:1]),
    "deletion-only": framed([bodies[-1]]),
    "text-key": framed([b"\x01\x03abc\x04\x02\x00\x00\x00hi"]),
    "raw-file": b"\x00" + data,
}
for name, content in seeds.items():
    with open(f"fuzz/corpus/store_reader/{name}", "wb") as out:
        out.write(content)
