# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""Minimal GIF87a writer.

The player expects plain GIF87a files: one image, a full 256-entry global
colour table, no extension blocks, no interlace. Writing the container
ourselves keeps the bytes exactly that and identical on every run.
"""

import struct

MIN_CODE_SIZE = 8  # 256 palette entries


def lzw_encode(indices, min_code_size=MIN_CODE_SIZE):
    """Variable-length LZW as GIF decoders expect it (no early change)."""
    clear = 1 << min_code_size
    eoi = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def reset():
        return {}, eoi + 1, min_code_size + 1

    table, next_code, code_size = reset()
    emit(clear, code_size)
    if len(indices) == 0:
        emit(eoi, code_size)
    else:
        prefix = indices[0]
        for c in indices[1:]:
            key = (prefix << 8) | c
            code = table.get(key)
            if code is not None:
                prefix = code
                continue
            emit(prefix, code_size)
            table[key] = next_code
            # The decoder learns each entry one code late, so the width
            # grows once the entry just added no longer fits.
            if next_code == (1 << code_size) and code_size < 12:
                code_size += 1
            next_code += 1
            if next_code == 4096:
                emit(clear, code_size)
                table, next_code, code_size = reset()
            prefix = c
        emit(prefix, code_size)
        emit(eoi, code_size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def encode(width, height, palette, indices):
    """palette: up to 256 (r, g, b) tuples; indices: bytes, row-major."""
    if len(indices) != width * height:
        raise ValueError("pixel count does not match the size")
    if len(palette) > 256:
        raise ValueError("more than 256 colours")
    colours = list(palette) + [(0, 0, 0)] * (256 - len(palette))
    if indices and max(indices) >= len(palette):
        raise ValueError("pixel index outside the palette")
    out = bytearray(b"GIF87a")
    # Global colour table present, 8 bits of colour resolution, 256 entries.
    out += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)
    for r, g, b in colours:
        out += bytes((r, g, b))
    out += b","
    out += struct.pack("<HHHHB", 0, 0, width, height, 0)
    out.append(MIN_CODE_SIZE)
    out += sub_blocks(lzw_encode(bytes(indices)))
    out += b";"
    return bytes(out)

