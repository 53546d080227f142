# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""Windows icon and cursor writers for the program's own artwork.

Both containers are written by hand: Pillow's ICO writer always stores PNG
or 32-bit images, and it has no CUR writer at all, while the player wants
plain 24-bit icons and a 16-colour cursor that any ICO reader understands.
"""

import io
import struct


def _bitmap_info_header(width, height, bpp, image_size):
    # The height covers the colour bitmap and the AND mask stacked together.
    return struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bpp, 0,
                       image_size, 0, 0, 0, 0)


def _and_mask(width, height, transparent):
    """1-bpp mask, bottom-up, rows padded to 32 bits; 1 = see-through."""
    stride = ((width + 31) // 32) * 4
    out = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            if transparent(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def _opaque_bmp(image):
    """An opaque 24-bit BI_RGB bitmap with its all-clear AND mask, as an icon entry holds it."""
    width, height = image.size
    if width > 256 or height > 256:
        raise ValueError("icon too large")
    rgba = image.convert("RGBA")
    if rgba.getextrema()[3][0] != 255:
        raise ValueError("24-bit icons must be fully opaque")
    px = rgba.load()
    stride = (width * 3 + 3) & ~3
    xor = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b, _ = px[x, y]
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        xor += row
    mask = _and_mask(width, height, lambda x, y: False)
    return _bitmap_info_header(width, height, 24, len(xor) + len(mask)) + xor + mask


def _icon_file(entries):
    """An .ico of (width, height, bit count, body) entries, in the order given."""
    header = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    directory = b""
    bodies = b""
    for width, height, bpp, body in entries:
        # A width or height of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0,
                                 1, bpp, len(body), offset + len(bodies))
        bodies += body
    return header + directory + bodies


def ico_bytes(image):
    """One-image .ico holding an opaque 24-bit BI_RGB bitmap."""
    width, height = image.size
    return _icon_file([(width, height, 24, _opaque_bmp(image))])


def ico_sizes_bytes(images, png_from=256):
    """An .ico with one opaque picture per size, smallest first: 24-bit bitmaps, and PNG (which
    Windows reads from Vista on) from png_from pixels up, where a bitmap would be 200 KB."""
    entries = []
    for image in images:
        width, height = image.size
        if width >= png_from:
            out = io.BytesIO()
            image.convert("RGB").save(out, "PNG", optimize=True)
            entries.append((width, height, 24, out.getvalue()))
        else:
            entries.append((width, height, 24, _opaque_bmp(image)))
    return _icon_file(entries)


# Sixteen evenly spaced greys: the hand is black, white and shading only.
GREYS = [(v, v, v) for v in range(0, 256, 17)]


def cur_bytes(image, hotspot, palette=GREYS):
    """One-image .cur, 4 bpp with a 16-entry palette and an AND mask."""
    width, height = image.size
    if len(palette) != 16:
        raise ValueError("a 4-bpp cursor needs exactly 16 colours")
    rgba = image.convert("RGBA")
    px = rgba.load()

    def transparent(x, y):
        return px[x, y][3] < 128

    def nearest(rgb):
        return min(range(16), key=lambda i: (
            sum((a - b) ** 2 for a, b in zip(rgb, palette[i])), i))

    # Transparent pixels use index 0 (black): AND 1 + XOR 0 leaves the
    # screen untouched instead of inverting it.
    if palette[0] != (0, 0, 0):
        raise ValueError("palette entry 0 must be black")
    stride = ((width * 4 + 31) // 32) * 4
    xor = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            index = 0 if transparent(x, y) else nearest(px[x, y][:3])
            row[x // 2] |= index << (4 if x % 2 == 0 else 0)
        xor += row
    mask = _and_mask(width, height, transparent)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    body = _bitmap_info_header(width, height, 4,
                               len(xor) + len(mask)) + colours + xor + mask
    hx, hy = hotspot
    header = struct.pack("<HHH", 0, 2, 1)
    # In a cursor entry the planes/bit-count words hold the hot spot.
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0,
                        hx, hy, len(body), 6 + 16)
    return header + entry + body
