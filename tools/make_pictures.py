#!/usr/bin/env python3
"""Draws Quillmoor's pictures and writes them as the exact files the build uses.

    python3 tools/make_pictures.py [outdir-root]

Writes, under the given root (by default the repository this script lives in):
    res/MainIcon.ico                 the application icon (256 as PNG, 48/32/24/16 as bitmaps)
    src/app/MainFormIcon.ico         the main window's own 16-colour icon
    res/OptionPicture.bmp            the ribbon group's option glyph
    res/OptionDisabledPicture.bmp    the same glyph, greyed
    res/Placeholder.png              the picture a poly list entry shows by default
    src/app/frame/*.png              the application-menu frame's named pictures

Everything is drawn from code, so the committed files can always be made again
byte for byte; the tests in tests/pictures check exactly that.
"""

import math
import os
import struct
import sys

import frame_pictures
from png_files import rgba_png


# --- file writers -----------------------------------------------------------

def bitmap_info_header(width, height, bit_count, size_image, colours_used=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bit_count, 0,
                       size_image, 0, 0, colours_used, 0)


def and_mask(size, transparent):
    """The 1-bit mask of an icon image, bottom-up, rows padded to 32 bits.

    transparent(x, y) tells, for a top-down position, whether the bit is set.
    """
    stride = (size + 31) // 32 * 4
    mask = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if transparent(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return bytes(mask)


def icon_bitmap_32(size, pixels):
    """A 32-bit icon image: header, BGRA pixels bottom-up, then the AND mask.

    The mask still matters to old code paths that ignore alpha, so it marks
    exactly the fully transparent pixels.
    """
    colour = bytearray()
    for row in reversed(pixels):
        for r, g, b, a in row:
            colour += bytes((b, g, r, a))
    mask = and_mask(size, lambda x, y: pixels[y][x][3] == 0)
    # biHeight counts the colour image and the mask together.
    return bitmap_info_header(size, size * 2, 32, 0) + bytes(colour) + mask


def icon_file(entries):
    """An .ico file from (width, height, colour count, planes, bit count, data)."""
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = len(directory) + 16 * len(entries)
    images = b""
    for width, height, colours, planes, bit_count, data in entries:
        # A directory byte of 0 stands for 256.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0,
                                 planes, bit_count, len(data), offset)
        offset += len(data)
        images += data
    return directory + images


def bmp_file(width, height, palette, indices):
    """An 8-bit BMP with a full 256-entry colour table; indices are top-down rows."""
    stride = (width + 3) // 4 * 4
    pixel_data = b"".join(bytes(row) + bytes(stride - width) for row in reversed(indices))
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    info = bitmap_info_header(width, height, 8, len(pixel_data), len(palette))
    offset = 14 + len(info) + len(table)
    file_header = b"BM" + struct.pack("<IHHI", offset + len(pixel_data), 0, 0, offset)
    return file_header + info + table + pixel_data


# --- the application icon: a glossy red badge with a white "Q" ------------------

CENTRE = 0.5
RING_OUTER = 0.48      # the silver ring's outer edge, as a fraction of the icon
RING_INNER = 0.405     # where the red badge starts
RING_EDGE = 0.014      # a thin dark rim so the ring stands out on light backgrounds

# The letter's bowl: an outer ellipse minus a narrower, tilted inner one.  The
# tilt puts the thin points at eleven and five o'clock, as in old-style serif
# faces, and the sides stay thick enough to survive at 16 pixels.
BOWL_X, BOWL_Y = 0.5, 0.465
BOWL_A, BOWL_B = 0.205, 0.25
COUNTER_A, COUNTER_B = 0.098, 0.19
COUNTER_TILT = -0.32
COUNTER_COS, COUNTER_SIN = math.cos(COUNTER_TILT), math.sin(COUNTER_TILT)


def tail_outline():
    """The Q's tail as a polyline of (x, y, half width), tapering to a point.

    It leaves the bottom of the bowl and sweeps down to the right along a
    quadratic curve, like the flicked tail of a book face.
    """
    x0, y0 = BOWL_X - 0.03, BOWL_Y + BOWL_B - 0.03
    x1, y1 = BOWL_X + 0.06, BOWL_Y + BOWL_B + 0.10
    x2, y2 = BOWL_X + 0.215, BOWL_Y + BOWL_B + 0.075
    steps = 24
    points = []
    for i in range(steps + 1):
        t = i / steps
        s = 1 - t
        # Narrow where it grows out of the bowl, so it does not bulge into
        # the counter, swelling just below it, then thinning to the tip.
        width = 0.026 * s + 0.008 * t + 0.15 * t * s * s
        points.append((s * s * x0 + 2 * s * t * x1 + t * t * x2,
                       s * s * y0 + 2 * s * t * y1 + t * t * y2,
                       width))
    return points


TAIL = tail_outline()
TAIL_BOX = (min(p[0] - p[2] for p in TAIL), max(p[0] + p[2] for p in TAIL),
            min(p[1] - p[2] for p in TAIL), max(p[1] + p[2] for p in TAIL))


def in_tail(x, y):
    if not (TAIL_BOX[0] <= x <= TAIL_BOX[1] and TAIL_BOX[2] <= y <= TAIL_BOX[3]):
        return False
    for (ax, ay, aw), (bx, by, bw) in zip(TAIL, TAIL[1:]):
        dx, dy = bx - ax, by - ay
        t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)
        t = min(1.0, max(0.0, t))
        px, py = ax + t * dx - x, ay + t * dy - y
        width = aw + t * (bw - aw)
        if px * px + py * py <= width * width:
            return True
    return False


def in_letter(x, y):
    dx, dy = x - BOWL_X, y - BOWL_Y
    if (dx / BOWL_A) ** 2 + (dy / BOWL_B) ** 2 <= 1:
        cx = dx * COUNTER_COS + dy * COUNTER_SIN
        cy = -dx * COUNTER_SIN + dy * COUNTER_COS
        if (cx / COUNTER_A) ** 2 + (cy / COUNTER_B) ** 2 > 1:
            return True
    return in_tail(x, y)


def over(dst, colour, alpha):
    """Lays a straight colour with the given alpha over a premultiplied pixel."""
    keep = 1 - alpha
    return (colour[0] * alpha + dst[0] * keep,
            colour[1] * alpha + dst[1] * keep,
            colour[2] * alpha + dst[2] * keep,
            alpha + dst[3] * keep)


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def smoothstep(edge0, edge1, x):
    t = min(1.0, max(0.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


RED_TOP = (0.55, 0.03, 0.05)
RED_MIDDLE = (0.76, 0.07, 0.09)
RED_LOWER = (0.90, 0.22, 0.20)
RED_BOTTOM = (0.98, 0.47, 0.40)
SHADOW = (0.30, 0.0, 0.0)


def ring_colour(x, y, r):
    """Silver: the outer half lit from the top left, the inner half from the
    bottom right, which makes the ring read as a raised bezel."""
    facing = -((x - CENTRE) + (y - CENTRE)) / (r * math.sqrt(2))
    if r < (RING_OUTER + RING_INNER) / 2:
        facing = -facing
    level = 0.74 + 0.2 * facing
    if r > RING_OUTER - RING_EDGE:
        level *= 0.62
    return (level, level, level * 1.03)


def badge_colour(x, y, r):
    """The red face: dark above, clearly lighter below the middle, with a
    faint darkening toward the rim so it looks domed."""
    t = (y - CENTRE) / RING_INNER          # -1 at the top, +1 at the bottom
    upper = mix(RED_TOP, RED_MIDDLE, min(1.0, t + 1))
    lower = mix(RED_LOWER, RED_BOTTOM, max(0.0, t) ** 2)
    # A short blend rather than a hard line, so the split looks like a
    # reflection on glass and not like two pieces.
    colour = mix(upper, lower, smoothstep(-0.05, 0.05, t))
    shade = 1 - 0.22 * (r / RING_INNER) ** 6
    return tuple(c * shade for c in colour)


def gloss_alpha(x, y):
    """A soft highlight across the top of the badge: strongest at its upper edge."""
    gx, gy = (x - CENTRE) / 0.27, (y - 0.255) / 0.135
    d = gx * gx + gy * gy
    if d >= 1:
        return 0.0
    return 0.42 * (1 - d) * smoothstep(0.39, 0.12, y)


def badge_sample(x, y):
    """The premultiplied colour of the icon at a point in [0, 1] x [0, 1]."""
    r = math.hypot(x - CENTRE, y - CENTRE)
    if r > RING_OUTER:
        return (0.0, 0.0, 0.0, 0.0)
    if r > RING_INNER:
        return ring_colour(x, y, r) + (1.0,)
    pixel = badge_colour(x, y, r) + (1.0,)
    gloss = gloss_alpha(x, y)
    if gloss:
        pixel = over(pixel, (1.0, 1.0, 1.0), gloss)
    # A soft shadow down and to the right lifts the letter off the face.
    if in_letter(x - 0.012, y - 0.018):
        pixel = over(pixel, SHADOW, 0.45)
    if in_letter(x, y):
        # Barely greyer toward its foot, as if lit from above like the badge.
        white = 1 - 0.07 * smoothstep(0.3, 0.8, y)
        pixel = (white, white, white, 1.0)
    return pixel


def to_byte(v):
    return max(0, min(255, int(v * 255 + 0.5)))


def render_badge(size):
    """Renders the badge at one size, averaging a grid of samples per pixel.

    Small sizes get a finer grid, because there every pixel is an edge pixel.
    """
    n = 4 if size > 64 else 8
    reach = RING_OUTER * size + 1.5
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            if math.hypot(px + 0.5 - size / 2, py + 0.5 - size / 2) > reach:
                row.append((0, 0, 0, 0))
                continue
            acc_r = acc_g = acc_b = acc_a = 0.0
            for sy in range(n):
                y = (py + (sy + 0.5) / n) / size
                for sx in range(n):
                    r, g, b, a = badge_sample((px + (sx + 0.5) / n) / size, y)
                    acc_r += r
                    acc_g += g
                    acc_b += b
                    acc_a += a
            alpha = to_byte(acc_a / (n * n))
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((to_byte(acc_r / acc_a), to_byte(acc_g / acc_a),
                            to_byte(acc_b / acc_a), alpha))
        rows.append(row)
    return rows


# The bitmap images' byte counts: 40-byte header, 4 bytes a pixel, and a mask
# whose rows are padded to 32 bits.
ICON_BITMAP_BYTES = {48: 9640, 32: 4264, 24: 2440, 16: 1128}


def main_icon():
    entries = [(256, 256, 0, 1, 32, rgba_png(256, 256, render_badge(256)))]
    for size in (48, 32, 24, 16):
        image = icon_bitmap_32(size, render_badge(size))
        assert len(image) == ICON_BITMAP_BYTES[size], (size, len(image))
        entries.append((size, size, 0, 1, 32, image))
    return icon_file(entries)


# --- the main window's 16-colour icon -------------------------------------------

# The 16 colours every Windows display has, in their usual order.
STANDARD_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLUE_INDEX = 12

# Rows 3 and 13 are rules across the whole icon; between them the letters
# T, M and S, five pixels high, with an empty column between them.
FORM_ICON_ART = [
    "................",
    "................",
    "################",
    "................",
    "................",
    "#####.##.##..###",
    "..#...#.#.#.#...",
    "..#...#.#.#..##.",
    "..#...#...#....#",
    "..#...#...#.###.",
    "................",
    "................",
    "################",
    "................",
    "................",
    "................",
]


def form_icon():
    opaque = [[ch == "#" for ch in row] for row in FORM_ICON_ART]
    assert sum(map(sum, opaque)) == 65
    pixels = bytearray()
    for row in reversed(opaque):
        for left, right in zip(row[0::2], row[1::2]):
            # Two pixels a byte, the left one in the high nibble.
            pixels.append((BLUE_INDEX if left else 0) << 4 | (BLUE_INDEX if right else 0))
    mask = and_mask(16, lambda x, y: not opaque[y][x])
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in STANDARD_16)
    image = bitmap_info_header(16, 32, 4, len(pixels) + len(mask)) + table + bytes(pixels) + mask
    # This icon's directory entry leaves planes and bit count at 0 and names
    # the 16 colours instead, as some older icon editors wrote them.
    return icon_file([(16, 16, 16, 0, 0, image)])


# --- the ribbon group's option glyphs ---------------------------------------

MAGENTA = (255, 0, 255)
WHITE = (255, 255, 255)
BLUE_GREY = (96, 128, 192)
SILVER = (192, 192, 192)


def shades_of(colour):
    """The glyph colour darkened by half, itself, and lightened by half and by
    three quarters, so the table also serves drawings made in that family."""
    dark = tuple(c // 2 for c in colour)
    light = tuple(c + (255 - c) // 2 for c in colour)
    lighter = tuple(c + (255 - c) * 3 // 4 for c in colour)
    return [dark, colour, light, lighter]


def halftone_palette():
    """A 256-colour table in the Windows halftone manner: the 20 fixed system
    colours at both ends, a 6x6x6 colour cube after the first ten, and the 20
    places left over given to the glyph's blue-grey family and a ramp of greys."""
    first = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128),
             (128, 0, 128), (0, 128, 128), SILVER, (192, 220, 192), (166, 202, 240)]
    last = [(255, 251, 240), (160, 160, 164), (128, 128, 128), (255, 0, 0),
            (0, 255, 0), (255, 255, 0), (0, 0, 255), MAGENTA, (0, 255, 255), WHITE]
    cube = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
    # Greys that fall between the cube's own six.
    greys = [(v, v, v) for v in range(8, 256, 16)]
    palette = first + cube + shades_of(BLUE_GREY) + greys + last
    assert len(palette) == 256
    return palette


# The dialog-launcher glyph: the top and left sides of a square, and an arrow
# pointing into the square's missing lower-right corner.  "#" is the glyph
# colour, "w" a white highlight under the arrow head and inside the corner,
# "." the transparent magenta.
OPTION_ART = [
    "######...",
    "#w.......",
    "#.#......",
    "#..#.....",
    "#...#..#.",
    "#....#.#w",
    "......##w",
    "....####w",
    ".....wwww",
]


def option_glyph(palette, colour):
    index = {"#": palette.index(colour), "w": palette.index(WHITE), ".": palette.index(MAGENTA)}
    rows = [[index[ch] for ch in row] for row in OPTION_ART]
    return bmp_file(9, 9, palette, rows)


# --- writing it all ---------------------------------------------------------

def pictures():
    palette = halftone_palette()
    files = {
        os.path.join("res", "MainIcon.ico"): main_icon(),
        os.path.join("src", "app", "MainFormIcon.ico"): form_icon(),
        os.path.join("res", "OptionPicture.bmp"): option_glyph(palette, BLUE_GREY),
        os.path.join("res", "OptionDisabledPicture.bmp"): option_glyph(palette, SILVER),
        os.path.join("res", "Placeholder.png"): frame_pictures.placeholder_png(),
    }
    for name, data in frame_pictures.container_pngs().items():
        files[os.path.join("src", "app", "frame", name)] = data
    return files


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for name, data in pictures().items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main(sys.argv)
