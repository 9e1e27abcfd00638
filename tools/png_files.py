"""Writes PNG files from pixel rows, the same bytes on every run.

Two kinds, both 8 bits deep: RGBA (colour type 6) and indexed colour
(colour type 3) with an optional transparency table.  Only the chunks every
reader must know are written, rows are left unfiltered and the data is
compressed at zlib's level 9, so a picture drawn the same way is always the
same file.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGBA_COLOUR_TYPE = 6
PALETTE_COLOUR_TYPE = 3


def chunk(tag, data):
    return (struct.pack(">I", len(data)) + tag + data
            + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))


def header(width, height, colour_type):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))


def image_data(rows):
    """rows holds the bytes of each row; each gets filter type 0 (none)."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        raw += row
    return chunk(b"IDAT", zlib.compress(bytes(raw), 9))


def rgba_png(width, height, pixels):
    """pixels: top-down rows of (r, g, b, a) tuples of bytes."""
    assert len(pixels) == height and all(len(row) == width for row in pixels)
    rows = [bytes(channel for pixel in row for channel in pixel) for row in pixels]
    return (SIGNATURE + header(width, height, RGBA_COLOUR_TYPE) + image_data(rows)
            + chunk(b"IEND", b""))


def palette_png(width, height, pixels):
    """An indexed-colour PNG of pixels (top-down rows of (r, g, b, a)).

    The palette lists the picture's colours with the partly or fully
    transparent ones first, so the transparency table only needs to cover
    those; a picture with no transparency gets no table at all.  At most 256
    different colours are allowed.
    """
    assert len(pixels) == height and all(len(row) == width for row in pixels)
    colours = sorted({pixel for row in pixels for pixel in row}, key=lambda c: (c[3], c))
    assert len(colours) <= 256, f"{len(colours)} colours do not fit a palette"
    index = {colour: i for i, colour in enumerate(colours)}
    alphas = bytes(a for _, _, _, a in colours if a < 255)
    data = SIGNATURE + header(width, height, PALETTE_COLOUR_TYPE)
    data += chunk(b"PLTE", bytes(channel for colour in colours for channel in colour[:3]))
    if alphas:
        data += chunk(b"tRNS", alphas)
    data += image_data([bytes(index[pixel] for pixel in row) for row in pixels])
    return data + chunk(b"IEND", b"")
