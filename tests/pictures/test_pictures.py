"""Checks the program's pictures: that they are exactly what tools/make_pictures.py
makes, and that each file, read back byte by byte, is what Windows expects.

Run from the repository root:  python3 -m unittest discover -s tests/pictures
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tools", "make_pictures.py")

MAIN_ICON = os.path.join("res", "MainIcon.ico")
FORM_ICON = os.path.join("src", "app", "MainFormIcon.ico")
OPTION = os.path.join("res", "OptionPicture.bmp")
OPTION_DISABLED = os.path.join("res", "OptionDisabledPicture.bmp")

MAGENTA = (255, 0, 255)
WHITE = (255, 255, 255)
BLUE_GREY = (96, 128, 192)
SILVER = (192, 192, 192)


def read(name):
    with open(os.path.join(ROOT, name), "rb") as f:
        return f.read()


def icon_directory(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    entries = []
    for i in range(count):
        width, height, colours, entry_reserved, planes, bit_count, size, offset = \
            struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        entries.append(dict(width=width or 256, height=height or 256, colours=colours,
                            reserved=entry_reserved, planes=planes, bit_count=bit_count,
                            size=size, offset=offset))
    return reserved, kind, entries


def info_header(data, at=0):
    names = ("size", "width", "height", "planes", "bit_count", "compression",
             "size_image", "x_ppm", "y_ppm", "colours_used", "colours_important")
    return dict(zip(names, struct.unpack_from("<IiiHHIIiiII", data, at)))


def png_chunks(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at = 8
    chunks = []
    while at < len(data):
        (length,) = struct.unpack_from(">I", data, at)
        tag = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack_from(">I", data, at + 8 + length)
        chunks.append((tag, body, crc == zlib.crc32(tag + body) & 0xFFFFFFFF))
        at += 12 + length
    return chunks


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def png_rgba(width, height, compressed):
    """Undoes the row filters of an 8-bit RGBA image; returns top-down rows of tuples."""
    raw = zlib.decompress(compressed)
    stride = width * 4
    assert len(raw) == height * (stride + 1), "IDAT holds the wrong amount of data"
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            up_left = previous[i - 4] if i >= 4 else 0
            line[i] = (line[i] + (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]) & 0xFF
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return rows


def mask_bit(mask, stride, size, x, y):
    """The AND-mask bit of the top-down pixel (x, y); mask rows are stored bottom-up."""
    return mask[(size - 1 - y) * stride + x // 8] >> (7 - x % 8) & 1


class RegenerationTest(unittest.TestCase):
    def test_committed_files_are_what_the_script_makes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, SCRIPT, out], check=True, stdout=subprocess.DEVNULL)
            for name in (MAIN_ICON, FORM_ICON, OPTION, OPTION_DISABLED):
                with self.subTest(name=name), open(os.path.join(out, name), "rb") as f:
                    self.assertEqual(f.read(), read(name), f"{name} differs from a fresh run")


class MainIconTest(unittest.TestCase):
    def setUp(self):
        self.data = read(MAIN_ICON)
        self.reserved, self.kind, self.entries = icon_directory(self.data)

    def image(self, entry):
        return self.data[entry["offset"]:entry["offset"] + entry["size"]]

    def check_picture(self, pixels, size):
        """The same badge at every size: clear corners, a red face whose lower
        half is lighter, and the white letter's left side in the middle."""
        at = lambda x, y: pixels[int(y * size)][int(x * size)]
        self.assertEqual(at(0, 0)[3], 0, "the corners are transparent")
        self.assertEqual(at(0.99, 0.99)[3], 0, "the corners are transparent")
        upper, lower = at(0.22, 0.3), at(0.22, 0.7)
        for r, g, b, a in (upper, lower):
            self.assertEqual(a, 255)
            self.assertGreater(r, 2 * max(g, b), "the badge is red")
        self.assertGreater(sum(lower[:3]), sum(upper[:3]) + 60, "the lower half is lighter")
        self.assertGreater(min(at(0.345, 0.465)[:3]), 230, "the letter is white")

    def test_directory(self):
        self.assertEqual((self.reserved, self.kind), (0, 1))
        self.assertEqual([(e["width"], e["height"]) for e in self.entries],
                         [(256, 256), (48, 48), (32, 32), (24, 24), (16, 16)])
        for e in self.entries:
            self.assertEqual((e["colours"], e["reserved"], e["planes"], e["bit_count"]),
                             (0, 0, 1, 32))
        # The images follow the directory back to back and fill the file.
        at = 6 + 16 * len(self.entries)
        for e in self.entries:
            self.assertEqual(e["offset"], at)
            at += e["size"]
        self.assertEqual(at, len(self.data))

    def test_large_image_is_a_plain_rgba_png(self):
        chunks = png_chunks(self.image(self.entries[0]))
        self.assertEqual([tag for tag, _, _ in chunks], [b"IHDR", b"IDAT", b"IEND"])
        self.assertTrue(all(crc_ok for _, _, crc_ok in chunks), "a chunk's CRC is wrong")
        width, height, depth, colour_type, compression, filtering, interlace = \
            struct.unpack(">IIBBBBB", chunks[0][1])
        self.assertEqual((width, height, depth, colour_type, compression, filtering, interlace),
                         (256, 256, 8, 6, 0, 0, 0))
        self.check_picture(png_rgba(256, 256, chunks[1][1]), 256)

    def test_bitmaps(self):
        expected_bytes = {48: 9640, 32: 4264, 24: 2440, 16: 1128}
        for e in self.entries[1:]:
            size = e["width"]
            with self.subTest(size=size):
                image = self.image(e)
                self.assertEqual(len(image), expected_bytes[size])
                header = info_header(image)
                self.assertEqual((header["size"], header["width"], header["height"],
                                  header["planes"], header["bit_count"], header["compression"],
                                  header["size_image"], header["colours_used"]),
                                 (40, size, 2 * size, 1, 32, 0, 0, 0))
                colour = image[40:40 + size * size * 4]
                mask = image[40 + size * size * 4:]
                stride = (size + 31) // 32 * 4
                self.assertEqual(len(mask), stride * size)
                transparent = opaque = 0
                for y in range(size):
                    for x in range(size):
                        alpha = colour[((size - 1 - y) * size + x) * 4 + 3]
                        self.assertEqual(mask_bit(mask, stride, size, x, y), int(alpha == 0),
                                         f"mask bit at ({x}, {y}), alpha {alpha}")
                        transparent += alpha == 0
                        opaque += alpha == 255
                self.assertGreater(transparent, 0)
                self.assertGreater(opaque, size * size // 3)
                # Colour rows are stored bottom-up, each pixel as B, G, R, A.
                pixels = [[tuple(colour[((size - 1 - y) * size + x) * 4 + i] for i in (2, 1, 0, 3))
                           for x in range(size)] for y in range(size)]
                self.check_picture(pixels, size)


class FormIconTest(unittest.TestCase):
    STANDARD_16 = [
        (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
        (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
        (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
        (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
    ]

    def setUp(self):
        self.data = read(FORM_ICON)
        reserved, kind, entries = icon_directory(self.data)
        self.assertEqual((reserved, kind, len(entries)), (0, 1, 1))
        self.entry = entries[0]
        self.image = self.data[self.entry["offset"]:self.entry["offset"] + self.entry["size"]]
        # Top-down rows of (colour index, opaque).
        pixels = self.image[40 + 64:40 + 64 + 128]
        mask = self.image[40 + 64 + 128:]
        self.pixels = []
        for y in range(16):
            row = []
            for x in range(16):
                byte = pixels[(15 - y) * 8 + x // 2]
                index = byte >> 4 if x % 2 == 0 else byte & 0x0F
                row.append((index, mask_bit(mask, 4, 16, x, y) == 0))
            self.pixels.append(row)

    def test_layout(self):
        self.assertEqual(len(self.data), 318)
        e = self.entry
        self.assertEqual((e["width"], e["height"], e["colours"], e["reserved"], e["planes"],
                          e["bit_count"], e["size"], e["offset"]),
                         (16, 16, 16, 0, 0, 0, 296, 22))
        header = info_header(self.image)
        self.assertEqual((header["size"], header["width"], header["height"], header["planes"],
                          header["bit_count"], header["compression"], header["size_image"]),
                         (40, 16, 32, 1, 4, 0, 192))
        table = [tuple(self.image[40 + 4 * i:40 + 4 * i + 3][::-1]) for i in range(16)]
        self.assertEqual(table, self.STANDARD_16)
        self.assertTrue(all(self.image[40 + 4 * i + 3] == 0 for i in range(16)))

    def test_picture(self):
        opaque = [(x, y, index) for y, row in enumerate(self.pixels, 1)
                  for x, (index, solid) in enumerate(row, 1) if solid]
        self.assertEqual(len(opaque), 65)
        self.assertEqual({index for _, _, index in opaque}, {12})
        self.assertEqual({y for _, y, _ in opaque}, {3, 6, 7, 8, 9, 10, 13})
        for y in (3, 13):
            self.assertTrue(all(solid for _, solid in self.pixels[y - 1]), f"row {y}")
        # The letters keep to their columns, with empty columns 6 and 12 between.
        letters = {x for x, y, _ in opaque if 6 <= y <= 10}
        self.assertFalse(letters & {6, 12})
        for columns in (range(1, 6), range(7, 12), range(13, 17)):
            self.assertTrue(letters & set(columns))
        for row in self.pixels:
            for index, solid in row:
                if not solid:
                    self.assertEqual(index, 0, "transparent pixels are black")


class OptionPictureTest(unittest.TestCase):
    def parse(self, name):
        data = read(name)
        self.assertEqual(len(data), 1186)
        self.assertEqual(data[:2], b"BM")
        file_size, reserved1, reserved2, offset = struct.unpack_from("<IHHI", data, 2)
        self.assertEqual((file_size, reserved1, reserved2, offset), (1186, 0, 0, 1078))
        header = info_header(data, 14)
        self.assertEqual((header["size"], header["width"], header["height"], header["planes"],
                          header["bit_count"], header["compression"], header["size_image"],
                          header["colours_used"]),
                         (40, 9, 9, 1, 8, 0, 108, 256))
        table = [tuple(data[54 + 4 * i:54 + 4 * i + 3][::-1]) for i in range(256)]
        # Top-down rows of colours, read through the table at the stated offset.
        rows = [[table[data[offset + (8 - y) * 12 + x]] for x in range(9)] for y in range(9)]
        return data[54:offset], rows

    def test_glyphs(self):
        table, enabled = self.parse(OPTION)
        disabled_table, disabled = self.parse(OPTION_DISABLED)
        self.assertEqual(table, disabled_table, "both glyphs share one colour table")
        for rows, ink, other in ((enabled, BLUE_GREY, SILVER), (disabled, SILVER, BLUE_GREY)):
            colours = [c for row in rows for c in row]
            self.assertEqual(rows[8][0], MAGENTA, "lower-left pixel")
            self.assertIn(ink, colours)
            self.assertNotIn(other, colours)
            self.assertIn(WHITE, colours)
            self.assertLessEqual(set(colours), {ink, WHITE, MAGENTA})
            # The square's top and left sides start at the upper-left corner.
            self.assertEqual((rows[0][0], rows[0][1], rows[1][0]), (ink, ink, ink))
        # The same drawing in two colours.
        shape = [[c == MAGENTA for c in row] for row in enabled]
        self.assertEqual(shape, [[c == MAGENTA for c in row] for row in disabled])

    def test_rows_are_padded_with_zeros(self):
        data = read(OPTION)
        for y in range(9):
            self.assertEqual(data[1078 + y * 12 + 9:1078 + y * 12 + 12], b"\0\0\0")


if __name__ == "__main__":
    unittest.main()
