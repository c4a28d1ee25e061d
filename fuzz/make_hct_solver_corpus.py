#!/usr/bin/env python3
"""Seeds for the HCT solver fuzzer, in its input form (see
hct_solver_fuzz.cpp): requests in each value form, and palettes of a few
seeds. Run from the repository root."""
import struct

RAW, SPREAD, WHOLE, EDGE = range(4)


def value(form, payload):
    return bytes([form]) + struct.pack("<Q", payload & (2**64 - 1))


def raw(x):
    return value(RAW, struct.unpack("<Q", struct.pack("<d", x))[0])


def spread(fraction):
    return value(SPREAD, int(fraction * 2**53) << 11)


def edge(index, units, scale):
    return value(EDGE, index | (units & 0xFF) << 8 | scale << 16)


def requests(*triples):
    return b"\x00" + b"".join(h + c + t for h, c, t in triples)


def palettes(argb, *shapes):
    return b"\x01" + struct.pack("<I", argb) + bytes(shapes)


seeds = {
    # In gamut, out of gamut at a whole tone, and far outside.
    "raw-values": requests(
        (raw(282.0), raw(40.0), raw(50.0)),
        (raw(120.0), raw(150.0), raw(70.0)),
        (raw(-30.5), raw(5.0), raw(3.25)),
    ),
    "spread-values": requests(*[(spread(i / 11), spread((i * 7 % 11) / 11), spread((i * 5 % 11) / 11)) for i in range(11)]),
    "whole-values": requests(*[(value(WHOLE, 37 * i), value(WHOLE, 11 + 17 * i), value(WHOLE, 5 + 9 * i)) for i in range(9)]),
    # Chroma just above the grey limit, tones a hair inside the ends, the hue seam.
    "edges": requests(
        (edge(0, -3, 40), edge(1, 2, 30), edge(0, 1, 20)),
        (edge(1, 1, 50), edge(3, 5, 0), edge(2, -1, 30)),
        (edge(3, 100, 0), edge(5, 1, 10), edge(3, -1, 40)),
    ),
    # One non-finite value among finite ones: every path must refuse.
    "not-finite": requests((raw(10.0), raw(float("nan")), raw(50.0)), (raw(200.0), raw(30.0), raw(60.0))),
    "palette-blue": palettes(0xFF4285F4, 0, 1, 2),
    "palette-yellow": palettes(0xFFFFEB3B, 0, 3, 5),
    "palette-grey": palettes(0xFF808080, 0, 6, 7),
    "palette-red": palettes(0xFFB00020, 0, 4),
}
for name, content in seeds.items():
    with open(f"fuzz/corpus/hct_solver/{name}", "wb") as out:
        out.write(content)
