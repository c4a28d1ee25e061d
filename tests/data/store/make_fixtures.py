#!/usr/bin/env python3
"""Writes the store-file fixtures with a second, independent encoder.

The C++ tests read these files and also check that the engine encodes the
same records to the same bytes. Run from this folder: python3 make_fixtures.py
"""
import json
import struct
import zlib


def text(tag_text):
    raw = tag_text.encode("utf-8")
    return bytes([4]) + struct.pack("<I", len(raw)) + raw


def palette_item(uuid, ms, utc, flagged, name, json_data):
    body = bytes([32, 5])
    body += bytes([0]) + text(uuid)
    body += bytes([1, 18]) + struct.pack("<d", float(ms)) + bytes([1 if utc else 0])
    body += bytes([2, 3, 1 if flagged else 0])
    body += bytes([3]) + (text(name) if name is not None else bytes([0]))
    body += bytes([4]) + text(json_data)
    return body


def frame(key, value=b""):
    body = bytes([0]) + struct.pack("<I", key) + value
    length = 4 + len(body) + 4
    head = struct.pack("<I", length) + body
    return head + struct.pack("<I", zlib.crc32(head) & 0xFFFFFFFF)


BLUES = '[{"name":"Primary","color":4280191205},{"name":"Error","color":4289724448}]'
PAIRS = ('[{"type":"header","bgColorHex":"FF2196F3","fgColorHex":"FF000000",'
         '"text":"Sfondo da \\"FF2196F3\\", Testo da \\"FF000000\\""},'
         '{"type":"pair","name":"Primary","bg":4280391411,"fg":4278190080,"ratio":7.23}]')
MESSAGE = '[{"type":"message","text":"Choose a second color"}]'

records = [
    (0, "0b7f5c0e-3d1a-4c2b-9e8f-1a2b3c4d5e6f", 1765843200123, False, False, "My Blues", BLUES),
    (1, "1c8a6d1f-4e2b-4d3c-8f90-2b3c4d5e6f70", 1765846800456, False, False, None, PAIRS),
    (2, "2d9b7e20-5f3c-4e4d-9001-3c4d5e6f7081", 1765850400789, True, False, "Blu è già", MESSAGE),
    (3, "3eac8f31-6040-4f5e-a112-4d5e6f708192", 1765854000000, False, True, "Flagged", BLUES),
]
renamed = (1, "1c8a6d1f-4e2b-4d3c-8f90-2b3c4d5e6f70", 1765846800456, False, False, "Renamed", PAIRS)

log = b"".join(frame(r[0], palette_item(*r[1:])) for r in records)
log += frame(renamed[0], palette_item(*renamed[1:]))
log += frame(3)  # deletion
with open("independent/palette_items.hls", "wb") as out:
    out.write(log)

present = [records[0], renamed, records[2]]
expected = {
    "frames": 6,
    "deadEntries": 2,
    "records": [
        {"key": r[0], "id": r[1], "milliseconds": r[2], "isUtc": r[3], "flagged": r[4], "name": r[5],
         "jsonData": r[6]}
        for r in present
    ],
}
with open("independent.expected.json", "w", encoding="utf-8") as out:
    json.dump(expected, out, ensure_ascii=False, indent=1)
    out.write("\n")
