"""A small drawing surface for pictures made from code.

Shapes are given as signed distance functions: negative inside, positive
outside, measured in pixels.  A pixel is covered by how far its centre lies
inside the edge, which gives smooth edges on curves and slants while edges
on whole pixel lines stay crisp.  Only arithmetic and square roots are used,
so the same drawing gives the same bytes on every machine.
"""

import math


def clamp(value, low=0.0, high=1.0):
    return low if value < low else high if value > high else value


class Shape:
    """A signed distance function with the box (x0, y0, x1, y1) it can touch."""

    def __init__(self, distance, box):
        self.distance = distance
        self.box = box

    def __or__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: min(a(x, y), b(x, y)), union_box(self.box, other.box))

    def __and__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: max(a(x, y), b(x, y)), intersect_box(self.box, other.box))

    def __sub__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def moved(self, dx, dy):
        d = self.distance
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def grown(self, amount):
        """The shape with its outline pushed out by amount (in by a negative one)."""
        d = self.distance
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: d(x, y) - amount,
                     (x0 - amount, y0 - amount, x1 + amount, y1 + amount))

    def outline(self, width):
        """A band of the given width running along the inside of the edge."""
        d = self.distance
        half = width / 2
        return Shape(lambda x, y: abs(d(x, y) + half) - half, self.box)


def union_box(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def intersect_box(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def rect(x0, y0, x1, y1, radius=0.0):
    """The rectangle from (x0, y0) to (x1, y1), corners rounded by radius."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        ox, oy = max(qx, 0.0), max(qy, 0.0)
        return math.sqrt(ox * ox + oy * oy) + min(max(qx, qy), 0.0) - radius

    return Shape(distance, (x0, y0, x1, y1))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.sqrt((x - cx) ** 2 + (y - cy) ** 2) - r,
                 (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    """Close to a true distance near the edge, which is all the cover needs."""
    scale = min(rx, ry)

    def distance(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        return (math.sqrt(u * u + v * v) - 1) * scale

    return Shape(distance, (cx - rx, cy - ry, cx + rx, cy + ry))


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else clamp(((x - ax) * dx + (y - ay) * dy) / length2)
    px, py = ax + t * dx - x, ay + t * dy - y
    return math.sqrt(px * px + py * py)


def line(points, width):
    """A stroke of the given width along a polyline, with round ends."""
    half = width / 2
    pairs = list(zip(points, points[1:]))

    def distance(x, y):
        return min(segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in pairs) - half

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(distance, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))


def polygon(points):
    """A closed polygon, inside by the even-odd rule."""
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        nearest = min(segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -nearest if inside else nearest

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(distance, (min(xs), min(ys), max(xs), max(ys)))


def half_plane(ax, ay, bx, by):
    """Everything left of the way from a to b, as seen on the picture (y down)."""
    dx, dy = bx - ax, by - ay
    length = math.sqrt(dx * dx + dy * dy)
    nx, ny = -dy / length, dx / length
    return Shape(lambda x, y: (x - ax) * nx + (y - ay) * ny, (-1e9, -1e9, 1e9, 1e9))


def ring(cx, cy, r, width):
    """A circular band of the given width centred on the circle of radius r."""
    half = width / 2
    return Shape(lambda x, y: abs(math.sqrt((x - cx) ** 2 + (y - cy) ** 2) - r) - half,
                 (cx - r - half, cy - r - half, cx + r + half, cy + r + half))


# --- colours -----------------------------------------------------------------

def vertical(y0, top, y1, bottom):
    """A colour that runs from top at y0 to bottom at y1."""
    def colour(x, y):
        t = clamp((y - y0) / (y1 - y0))
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))
    return colour


def horizontal(x0, left, x1, right):
    def colour(x, y):
        t = clamp((x - x0) / (x1 - x0))
        return tuple(a + (b - a) * t for a, b in zip(left, right))
    return colour


def to_byte(value):
    return max(0, min(255, int(value + 0.5)))


class Canvas:
    """Premultiplied colour (0 to 255) and coverage (0 to 1) per pixel."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def fill(self, shape, colour, opacity=1.0, softness=1.0):
        """Lays colour over the shape.  colour is (r, g, b) or a function of
        (x, y) giving one; softness widens the edge, for shadows and glows."""
        x0, y0, x1, y1 = shape.box
        reach = softness
        left, top = max(0, math.floor(x0 - reach)), max(0, math.floor(y0 - reach))
        right, bottom = min(self.width, math.ceil(x1 + reach)), min(self.height, math.ceil(y1 + reach))
        distance = shape.distance
        for py in range(top, bottom):
            row = self.pixels[py]
            y = py + 0.5
            for px in range(left, right):
                x = px + 0.5
                cover = clamp(0.5 - distance(x, y) / softness) * opacity
                if cover <= 0:
                    continue
                r, g, b = colour(x, y) if callable(colour) else colour
                dr, dg, db, da = row[px]
                keep = 1 - cover
                row[px] = (r * cover + dr * keep, g * cover + dg * keep,
                           b * cover + db * keep, cover + da * keep)

    def rgba(self):
        """Top-down rows of (r, g, b, a) bytes, colour no longer premultiplied."""
        rows = []
        for row in self.pixels:
            out = []
            for r, g, b, a in row:
                alpha = to_byte(a * 255)
                if alpha == 0:
                    out.append((0, 0, 0, 0))
                else:
                    out.append((to_byte(r / a), to_byte(g / a), to_byte(b / a), alpha))
            rows.append(out)
        return rows


def reduce_colours(pixels, limit=256):
    """Rounds colours more and more coarsely until at most limit remain, so a
    smoothly drawn picture fits a palette.  Fully transparent pixels all
    become one colour."""
    step = 1
    while True:
        def snap(v):
            return min(255, (v + step // 2) // step * step)
        reduced = [[(0, 0, 0, 0) if snap(a) == 0 else (snap(r), snap(g), snap(b), snap(a))
                    for r, g, b, a in row] for row in pixels]
        if len({p for row in reduced for p in row}) <= limit:
            return reduced
        step *= 2


def from_art(art, key):
    """Pixel rows from text: one character a pixel, looked up in key;
    '.' is fully transparent."""
    return [[(0, 0, 0, 0) if ch == "." else key[ch] + (255,) for ch in row] for row in art]
