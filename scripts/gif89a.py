"""The small GIF89a writer that scripts/make-keyboard-gif and scripts/make-button-gifs share: one
frame of palette indices, a global colour table and, when asked, one see-through colour, packed
with GIF's variable-length LZW. Nothing outside Python's standard library."""
import struct


def lzw(indices, min_size):
    """GIF's variable-length LZW: codes grow a bit when the table fills, a clear code at 4096."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    size, next_code, table = min_size + 1, end + 1, {}

    def emit(code):
        nonlocal bits, nbits, size
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
        if next_code >= (1 << size) and size < 12:
            size += 1

    emit(clear)
    prefix = None
    for k in indices:
        if prefix is None:
            prefix = k
            continue
        key = (prefix, k)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
        else:
            emit(clear)
            table, size, next_code = {}, min_size + 1, end + 1
        prefix = k
    emit(prefix)
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(width, height, palette, indices, transparent=0):
    """The GIF89a file of one width x height frame; `indices` runs row by row into `palette` (a
    list of (r, g, b), at most 256). `transparent` is the see-through index, None for none."""
    if len(indices) != width * height:
        raise ValueError("%d indices for %d x %d pixels" % (len(indices), width, height))
    depth = 1
    while (1 << depth) < len(palette):
        depth += 1
    table = list(palette) + [(0, 0, 0)] * ((1 << depth) - len(palette))
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0x80 | (depth - 1), 0, 0)  # a global table
    for r, g, b in table:
        data += bytes((r, g, b))
    if transparent is not None:
        data += bytes((0x21, 0xF9, 4, 0x01, 0, 0, transparent, 0))
    data += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
    min_size = max(2, depth)
    data.append(min_size)
    packed = lzw(indices, min_size)
    for i in range(0, len(packed), 255):
        block = packed[i:i + 255]
        data.append(len(block))
        data += block
    data += b"\x00\x3b"
    return bytes(data)
