"""Checks the program's pictures: that they are exactly what tools/make_pictures.py
makes, and that each file, read back byte by byte, is what Windows expects and
what the application-menu frame's form asks for.

Run from the repository root:  python3 -m unittest discover -s tests/pictures
"""

import os
import re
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
PLACEHOLDER = os.path.join("res", "Placeholder.png")
FRAME_FOLDER = os.path.join("src", "app", "frame")

# The frame's picture container: name, width, height and kind, in its order.
# "palette" pictures come with a transparency table, "opaque" ones without.
RGBA, PALETTE, OPAQUE = "rgba", "palette", "opaque"
CONTAINER = [
    ("budgets.png", 57, 64, RGBA), ("business.png", 59, 64, RGBA),
    ("calendar.png", 62, 64, RGBA), ("check.png", 31, 30, RGBA),
    ("close.png", 16, 14, PALETTE), ("doc_blog.png", 53, 64, RGBA),
    ("doc_mytem.png", 62, 64, RGBA), ("doc_new.png", 57, 64, RGBA),
    ("doc_recent.png", 61, 64, RGBA), ("doc_sample.png", 62, 64, RGBA),
    ("faxes.png", 62, 64, RGBA), ("forms.png", 56, 64, RGBA),
    ("gifts.png", 62, 64, RGBA), ("invoices.png", 57, 64, RGBA),
    ("key.png", 31, 32, RGBA), ("Minutes.png", 57, 64, RGBA),
    ("open.png", 16, 14, PALETTE), ("pin.png", 15, 9, PALETTE),
    ("Planners.png", 57, 64, RGBA), ("Plans.png", 57, 64, RGBA),
    ("save.png", 14, 14, OPAQUE), ("saveas.png", 16, 14, PALETTE),
    ("versions.png", 24, 24, PALETTE), ("doc_blank.png", 58, 58, PALETTE),
    ("more.png", 60, 60, RGBA), ("info.png", 11, 11, PALETTE),
    ("question.png", 16, 16, PALETTE), ("closebutton.png", 15, 15, PALETTE),
    ("options.png", 11, 14, PALETTE), ("pinned.png", 12, 13, PALETTE),
    ("printer.png", 32, 28, RGBA), ("page_print", 40, 40, OPAQUE),
    ("page_print2", 24, 31, PALETTE), ("page_print3", 24, 31, PALETTE),
    ("page_print4", 32, 21, PALETTE),
]

# The pictures the menu's entries show, and how many of their pixels let the
# placeholder under them show through.
TRANSPARENT_PIXELS = {"close.png": 58, "open.png": 47, "saveas.png": 19, "options.png": 3, "save.png": 0}


def frame_file(name):
    """Where a container picture is kept; names without an extension get .png."""
    return os.path.join(FRAME_FOLDER, name if name.endswith(".png") else name + ".png")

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


def unfilter(width, height, bytes_per_pixel, compressed):
    """Undoes the row filters of an 8-bit image; returns its rows of bytes."""
    raw = zlib.decompress(compressed)
    stride = width * bytes_per_pixel
    assert len(raw) == height * (stride + 1), "IDAT holds the wrong amount of data"
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bytes_per_pixel] if i >= bytes_per_pixel else 0
            up = previous[i]
            up_left = previous[i - bytes_per_pixel] if i >= bytes_per_pixel else 0
            line[i] = (line[i] + (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]) & 0xFF
        rows.append(bytes(line))
        previous = line
    return rows


def png_rgba(width, height, compressed):
    """Top-down rows of (r, g, b, a) tuples of an 8-bit RGBA image."""
    return [[tuple(row[x * 4:x * 4 + 4]) for x in range(width)]
            for row in unfilter(width, height, 4, compressed)]


class Png:
    """A PNG file read back: its chunk tags, its header, and its pixels as
    top-down rows of (r, g, b, a), for RGBA and for palette images."""

    def __init__(self, data):
        chunks = png_chunks(data)
        assert all(crc_ok for _, _, crc_ok in chunks), "a chunk's CRC is wrong"
        self.tags = [tag for tag, _, _ in chunks]
        body = {tag: content for tag, content, _ in chunks}
        (self.width, self.height, self.depth, self.colour_type, compression, filtering,
         self.interlace) = struct.unpack(">IIBBBBB", body[b"IHDR"])
        assert (compression, filtering) == (0, 0)
        compressed = b"".join(content for tag, content, _ in chunks if tag == b"IDAT")
        if self.colour_type == 6:
            self.pixels = png_rgba(self.width, self.height, compressed)
            return
        assert self.colour_type == 3, f"colour type {self.colour_type}"
        palette = body[b"PLTE"]
        alphas = body.get(b"tRNS", b"")
        colours = [tuple(palette[i:i + 3]) + ((alphas[i // 3] if i // 3 < len(alphas) else 255),)
                   for i in range(0, len(palette), 3)]
        self.pixels = [[colours[index] for index in row]
                       for row in unfilter(self.width, self.height, 1, compressed)]

    def transparent(self):
        """The (x, y) of every fully transparent pixel."""
        return {(x, y) for y, row in enumerate(self.pixels) for x, pixel in enumerate(row) if pixel[3] == 0}


def mask_bit(mask, stride, size, x, y):
    """The AND-mask bit of the top-down pixel (x, y); mask rows are stored bottom-up."""
    return mask[(size - 1 - y) * stride + x // 8] >> (7 - x % 8) & 1


class RegenerationTest(unittest.TestCase):
    def test_committed_files_are_what_the_script_makes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, SCRIPT, out], check=True, stdout=subprocess.DEVNULL)
            made = {os.path.relpath(os.path.join(folder, name), out)
                    for folder, _, names in os.walk(out) for name in names}
            expected = {MAIN_ICON, FORM_ICON, OPTION, OPTION_DISABLED, PLACEHOLDER}
            expected |= {frame_file(name) for name, _, _, _ in CONTAINER}
            self.assertEqual(made, expected)
            for name in sorted(made):
                with self.subTest(name=name), open(os.path.join(out, name), "rb") as f:
                    self.assertEqual(f.read(), read(name), f"{name} differs from a fresh run")
            # Nothing else lies in the frame's folder that the script would not make.
            committed = {os.path.join(FRAME_FOLDER, name)
                         for name in os.listdir(os.path.join(ROOT, FRAME_FOLDER))}
            self.assertEqual(committed, {name for name in made if name.startswith(FRAME_FOLDER)})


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


class FramePicturesTest(unittest.TestCase):
    def test_sizes_and_kinds(self):
        for name, width, height, kind in CONTAINER:
            with self.subTest(name=name):
                png = Png(read(frame_file(name)))
                self.assertEqual((png.width, png.height, png.depth, png.interlace), (width, height, 8, 0))
                self.assertEqual(png.tags[0], b"IHDR")
                self.assertEqual(png.tags[-1], b"IEND")
                if kind == RGBA:
                    self.assertEqual(png.colour_type, 6)
                    self.assertNotIn(b"PLTE", png.tags)
                else:
                    self.assertEqual(png.colour_type, 3)
                    self.assertLess(png.tags.index(b"PLTE"), png.tags.index(b"IDAT"))
                    self.assertEqual(b"tRNS" in png.tags, kind == PALETTE)
                alphas = {pixel[3] for row in png.pixels for pixel in row}
                if kind == OPAQUE:
                    self.assertEqual(alphas, {255})
                else:
                    self.assertIn(0, alphas, "the picture has a transparent background")
                colours = {pixel for row in png.pixels for pixel in row if pixel[3]}
                self.assertGreaterEqual(len(colours), 3, "a picture, not a plain patch")

    def test_transparent_pixels_of_the_pictures_in_use(self):
        for name, count in TRANSPARENT_PIXELS.items():
            with self.subTest(name=name):
                self.assertEqual(len(Png(read(frame_file(name))).transparent()), count)
        # The close button is a rounded square: only its corners are left out.
        self.assertEqual(Png(read(frame_file("closebutton.png"))).transparent(),
                         {(0, 0), (14, 0), (0, 14), (14, 14)})

    def test_save_as_is_the_save_disk_with_a_pencil(self):
        save = Png(read(frame_file("save.png"))).pixels
        save_as = Png(read(frame_file("saveas.png"))).pixels
        same = sum(save_as[y][x] == save[y][x] for y in range(14) for x in range(14))
        self.assertGreater(same, 14 * 14 * 3 // 4, "most of the disk is unchanged")
        self.assertLess(same, 14 * 14, "something lies across it")

    def test_placeholder(self):
        png = Png(read(PLACEHOLDER))
        self.assertEqual((png.width, png.height, png.depth, png.colour_type), (64, 64, 8, 6))
        self.assertEqual(png.tags, [b"IHDR", b"IDAT", b"IEND"])
        colours = {pixel for row in png.pixels for pixel in row}
        self.assertGreater(len(colours), 50, "a drawn picture, not a flat one")


class FrameFormTest(unittest.TestCase):
    """The frame's text form names the pictures by the files they are kept in."""

    FORM = os.path.join("src", "app", "Unit2.dfm")

    def setUp(self):
        self.text = read(self.FORM).decode("utf-8")

    def referenced(self, path):
        return os.path.normpath(os.path.join(os.path.dirname(self.FORM), path))

    def test_container_items_are_the_pictures_in_order(self):
        items = re.findall(r"item\s+Picture\.Data = \{@ '([^']*)'\}\s+Name = '([^']*)'\s+Tag = 0\s+end",
                           self.text)
        self.assertEqual([name for _, name in items], [name for name, _, _, _ in CONTAINER])
        for path, name in items:
            self.assertEqual(self.referenced(path), frame_file(name))

    def test_entries_show_container_pictures_over_the_placeholder(self):
        names = {name for name, _, _, _ in CONTAINER}
        shown = re.findall(r"ImageName = '([^']*)'", self.text)
        self.assertEqual(sorted(shown), sorted(list(TRANSPARENT_PIXELS) + ["closebutton.png"]))
        self.assertLessEqual(set(shown), names)
        own = re.findall(r"Image\.Data = \{@ '([^']*)'\}", self.text)
        self.assertEqual([self.referenced(path) for path in own], [PLACEHOLDER] * 6)


if __name__ == "__main__":
    unittest.main()
