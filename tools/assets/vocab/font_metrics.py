"""Advance widths of the game's font, read from its TrueType file, so that
words can be fitted to a card without a text layout library."""
import functools
import struct
import subprocess


def _tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag.decode("latin-1")] = (offset, length)
    return tables


def _cmap_format4(data, offset):
    """Unicode BMP character -> glyph index."""
    num = struct.unpack(">H", data[offset + 2:offset + 4])[0]
    for i in range(num):
        platform, encoding, sub = struct.unpack(">HHI", data[offset + 4 + 8 * i:offset + 12 + 8 * i])
        table = offset + sub
        if struct.unpack(">H", data[table:table + 2])[0] == 4 and platform in (0, 3):
            break
    else:
        raise ValueError("font has no format 4 cmap")
    segs = struct.unpack(">H", data[table + 6:table + 8])[0] // 2
    ends = struct.unpack(f">{segs}H", data[table + 14:table + 14 + 2 * segs])
    base = table + 16 + 2 * segs
    starts = struct.unpack(f">{segs}H", data[base:base + 2 * segs])
    deltas = struct.unpack(f">{segs}h", data[base + 2 * segs:base + 4 * segs])
    range_at = base + 4 * segs
    ranges = struct.unpack(f">{segs}H", data[range_at:range_at + 2 * segs])
    mapping = {}
    for s in range(segs):
        for code in range(starts[s], min(ends[s], 0x2FF) + 1):
            if ranges[s] == 0:
                glyph = (code + deltas[s]) & 0xFFFF
            else:
                at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                glyph = struct.unpack(">H", data[at:at + 2])[0]
                if glyph:
                    glyph = (glyph + deltas[s]) & 0xFFFF
            mapping[chr(code)] = glyph
    return mapping


@functools.lru_cache(maxsize=None)
def advances(pattern="Andika:bold"):
    """{character: advance in em} for the font fontconfig picks."""
    path = subprocess.run(["fc-match", "-f", "%{file}", pattern], check=True,
                          capture_output=True, text=True).stdout
    with open(path, "rb") as f:
        data = f.read()
    tables = _tables(data)
    units = struct.unpack(">H", data[tables["head"][0] + 18:tables["head"][0] + 20])[0]
    metrics = struct.unpack(">H", data[tables["hhea"][0] + 34:tables["hhea"][0] + 36])[0]
    hmtx = tables["hmtx"][0]
    widths = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metrics)]
    cmap = _cmap_format4(data, tables["cmap"][0])
    return {ch: widths[min(g, metrics - 1)] / units for ch, g in cmap.items()}


def text_width(content, size):
    table = advances()
    return size * sum(table.get(ch, 0.6) for ch in content)
