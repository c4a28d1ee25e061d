#!/usr/bin/env python3
"""Seeds for the exchange reader fuzzer: one small file of each format it
reads, written by hand, plus the test fixtures. Run from the repository
root."""
import os
import shutil
import struct


def ase_name(text):
    units = text.encode("utf-16-be") + b"\0\0"
    return struct.pack(">H", len(units) // 2) + units


def ase_block(kind, body):
    return struct.pack(">HI", kind, len(body)) + body


def ase_color(name, model, values, color_type=2):
    return ase_block(1, ase_name(name) + model + struct.pack(">%df" % len(values), *values) + struct.pack(">H", color_type))


blocks = [
    ase_block(0xC001, ase_name("Mare")),
    ase_color("Blu", b"RGB ", [0.0, 0.4, 0.8]),
    ase_color("Grigio", b"Gray", [0.5], 0),
    ase_color("Rosso \U0001F7E5", b"CMYK", [0.0, 1.0, 1.0, 0.0], 1),
    ase_block(0xC002, b""),
]
seeds = {
    "ase": b"ASEF" + struct.pack(">HHI", 1, 0, len(blocks)) + b"".join(blocks),
    "gpl-rgba": b"GIMP Palette\nName: Velata\nChannels: RGBA\n255 0 0 128\tRosso velato\n",
    "tokens-legacy": b'{"$type": "color", "a": {"$value": "#336699"}, "b": {"c": {"$value": "#fff8"}}}\n',
    "scss": b"$blu-notte: #0b1026;\n$bianco: #FFF;\n",
    # As Huelark writes it, so the name comments and their escapes are read.
    "own.css": "/* Mare *\\/ #\\{x} */\n:root {\n  --mare-x-blu-notte: #0b1026; /* Blu\\9 notte \\\\ */\n"
    "  --mare-x-velo: #0b102680; /* Velo\\2028  */\n}\n".encode(),
}
out = "fuzz/corpus/exchange_reader"
os.makedirs(out, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
for fixture in ("autumn.gpl", "brand.tokens.json", "site.css"):
    shutil.copy(os.path.join("tests/data/exchange", fixture), os.path.join(out, fixture))
