"""The application-menu frame's pictures: the 35 named pictures of its
picture container and the placeholder that its picture entries carry.

The six pictures the menu shows are small pixel drawings kept here as text,
so that exactly the pixels meant to be transparent are.  The others are
drawn with smooth shapes; those that are stored with a palette are reduced
to one afterwards.
"""

from canvas import (Canvas, circle, ellipse, from_art, half_plane, horizontal, line, polygon,
                    rect, reduce_colours, ring, vertical)
import png_files

RGBA = "rgba"
PALETTE = "palette"

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
PAGE_EDGE = (128, 140, 160)
TEXT_GREY = (170, 180, 196)


# --- the six pictures of the menu entries --------------------------------------

FLOPPY_KEY = {
    "K": (16, 40, 104),     # outline
    "B": (48, 96, 200),     # body
    "b": (104, 152, 232),   # lit left edge
    "S": (200, 206, 216),   # metal shutter
    "s": (88, 94, 110),     # the shutter's window
    "W": (250, 250, 250),   # label
    "L": (168, 188, 224),   # writing on the label
}

SAVE_ART = [
    "KKKKKKKKKKKKKK",
    "KbBSSSSSSsSBBK",
    "KbBSSSSSSsSBBK",
    "KbBSSSSSSsSBBK",
    "KbBSSSSSSSSBBK",
    "KbBBBBBBBBBBBK",
    "KbBBBBBBBBBBBK",
    "KbBWWWWWWWWBBK",
    "KbBWLLLLLLWBBK",
    "KbBWWWWWWWWBBK",
    "KbBWLLLLLLWBBK",
    "KbBWWWWWWWWBBK",
    "KbBWWWWWWWWBBK",
    "KKKKKKKKKKKKKK",
]

# The same disk with a pencil lying across it, its rubber end past the
# disk's top right corner.
SAVE_AS_ART = [
    "KKKKKKKKKKKKKKee",
    "KbBSSSSSSsSBBKee",
    "KbBSSSSSSsSBBmme",
    "KbBSSSSSSsSBoymm",
    "KbBSSSSSSSSoyYO.",
    "KbBBBBBBBBoyYO..",
    "KbBBBBBBBoyYOK..",
    "KbBWWWWWoyYOBK..",
    "KbBWLLLoyYOBBK..",
    "KbBWWWWyYOWBBK..",
    "KbBWLLttOLWBBK..",
    "KbBWWgtWWWWBBK..",
    "KbBWgWWWWWWBBK..",
    "KKKKKKKKKKKKKK..",
]

PENCIL_KEY = {
    "e": (232, 120, 136),   # rubber
    "m": (176, 180, 188),   # metal band
    "o": (255, 236, 160),   # lit side
    "y": (252, 208, 48),    # body
    "Y": (232, 168, 24),    # shaded side
    "O": (160, 96, 16),     # edge
    "t": (236, 196, 144),   # bare wood
    "g": (56, 56, 60),      # lead
}

FOLDER_KEY = {
    "o": (176, 112, 16),    # outline
    "Y": (255, 204, 64),    # front
    "y": (255, 232, 150),   # lit edge
    "d": (232, 168, 48),    # back and inside
}

# An open folder, its front leaning out, and a curved arrow over it.
OPEN_ART = [
    "........bbbb....",
    ".......bBBBBb...",
    ".oooo.bB....Bb..",
    "oddddobB..bbbbbb",
    "oooooobBooobbbb.",
    "odddddddddddbb..",
    "odddddddddddo...",
    "oddoooooooooooo.",
    "odoyyyyyyyyyyyyo",
    "odoYYYYYYYYYYYYo",
    "ooYYYYYYYYYYYYo.",
    "ooYYYYYYYYYYYYo.",
    "oYYYYYYYYYYYYo..",
    ".oooooooooooo...",
]

OPEN_ARROW_KEY = {"b": (24, 80, 200), "B": (96, 160, 248)}

# A closed folder with an arrow leaving it towards the top right.
CLOSE_ART = [
    "..........AAAAAA",
    "...........AaaaA",
    "............AaaA",
    ".oooo.......aaaA",
    "oyyyyo.....aa.AA",
    "ooooooooooaaoo.A",
    "oyyyyyyyyaayyyo.",
    "oYYYYYYYaaYYYYo.",
    "oYYYYYYaaYYYYYo.",
    "oYYYYYaaYYYYYYo.",
    "oYYYYYYYYYYYYYo.",
    "oYYYYYYYYYYYYYo.",
    "odddddddddddddo.",
    ".ooooooooooooo..",
]

CLOSE_ARROW_KEY = {"A": (16, 32, 112), "a": (40, 72, 160)}

# A page with its top right corner folded over, and three check boxes, two
# of them ticked, each with a line of text beside it.
OPTIONS_ART = [
    "ooooooooo..",
    "oWWWWWWWoo.",
    "oWkkkWWWoFo",
    "oWkckWllooo",
    "oWkkkWWWWWo",
    "oWWWWWWWWWo",
    "oWkkkWWWWWo",
    "oWkckWlllWo",
    "oWkkkWWWWWo",
    "oWWWWWWWWWo",
    "oWkkkWWWWWo",
    "oWkWkWlllWo",
    "oWkkkWWWWWo",
    "ooooooooooo",
]

OPTIONS_KEY = {
    "o": (112, 120, 136), "W": WHITE, "F": (216, 220, 228),
    "k": (88, 112, 152), "c": (24, 152, 40), "l": TEXT_GREY,
}

# A red square with rounded corners, lighter in its upper half, and a white
# cross; only the four corner pixels are left out.
CLOSE_BUTTON_ART = [
    ".RRRRRRRRRRRRR.",
    "RRhhhhhhhhhhhRR",
    "RhhhhhhhhhhhhhR",
    "RhhhhhhhhhhhhhR",
    "RhhhWWhhhWWhhhR",
    "RhhhWWWhWWWhhhR",
    "RhhhhWWWWWhhhhR",
    "RrrrrrWWWrrrrrR",
    "RrrrrWWWWWrrrrR",
    "RrrrWWWrWWWrrrR",
    "RrrrWWrrrWWrrrR",
    "RrrrrrrrrrrrrrR",
    "RrrrrrrrrrrrrrR",
    "RRrrrrrrrrrrrRR",
    ".RRRRRRRRRRRRR.",
]

CLOSE_BUTTON_KEY = {"R": (140, 16, 16), "r": (216, 40, 32), "h": (236, 96, 84), "W": WHITE}


# --- small palette pictures drawn as pixels -----------------------------------

INFO_ART = [
    "...bbbbb...",
    "..bBBBBBb..",
    ".bBBBWBBBb.",
    "bBBBBBBBBBb",
    "bBBBWWBBBBb",
    "bBBBBWBBBBb",
    "bBBBBWBBBBb",
    "bBBBBWBBBBb",
    ".bBBWWWBBb.",
    "..bBBBBBb..",
    "...bbbbb...",
]

QUESTION_ART = [
    ".....bbbbbb.....",
    "...bbBBBBBBbb...",
    "..bBBBBBBBBBBb..",
    ".bBBBBWWWWBBBBb.",
    ".bBBBWWBBWWBBBb.",
    "bBBBBBBBBWWBBBBb",
    "bBBBBBBBWWBBBBBb",
    "bBBBBBBWWBBBBBBb",
    "bBBBBBBWWBBBBBBb",
    "bBBBBBBBBBBBBBBb",
    "bBBBBBBWWBBBBBBb",
    ".bBBBBBWWBBBBBb.",
    ".bBBBBBBBBBBBBb.",
    "..bBBBBBBBBBBb..",
    "...bbBBBBBBbb...",
    ".....bbbbbb.....",
]

ROUND_BADGE_KEY = {"b": (24, 72, 168), "B": (56, 120, 216), "W": WHITE}

# A push pin lying on its side, its needle to the left, as it looks before
# it is pushed in.
PIN_ART = [
    "..........R..RR",
    "..........RrRrR",
    "..........RrrrR",
    "........mmRrrrR",
    "nnnnnnnnMMRrrrR",
    "........mmRrrrR",
    "..........RrrrR",
    "..........RrRrR",
    "..........R..RR",
]

# The same pin pushed in: seen from above its head, the needle out of sight.
PINNED_ART = [
    "....RRRR....",
    "...RhhrrR...",
    "..RhhrrrrR..",
    "..RhrrrrrR..",
    "..RrrrrrrR..",
    "...RrrrrR...",
    "..RRRRRRRR..",
    ".RhrrrrrrrR.",
    ".RRRRRRRRRR.",
    ".....mM.....",
    ".....mM.....",
    ".....nn.....",
    "......n.....",
]

PIN_KEY = {
    "R": (136, 16, 24), "r": (216, 48, 48), "h": (248, 160, 152),
    "m": (200, 204, 212), "M": (128, 132, 140), "n": (96, 100, 108),
}


# --- shapes shared by several pictures -----------------------------------------

def document(c, x0, y0, x1, y1, fold=10, paper=(255, 255, 255), paper_to=(230, 236, 246),
             edge=PAGE_EDGE):
    """A sheet of paper with a soft shadow and its top right corner turned down."""
    outline = polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])
    c.fill(outline.moved(1.5, 2), BLACK, opacity=0.22, softness=3)
    c.fill(outline, vertical(y0, paper, y1, paper_to))
    c.fill(outline.outline(1), edge)
    if fold:
        flap = polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)])
        c.fill(flap, vertical(y0, (250, 251, 253), y0 + fold, (196, 206, 222)))
        c.fill(line([(x1 - fold + 0.5, y0), (x1 - fold + 0.5, y0 + fold - 0.5), (x1, y0 + fold - 0.5)], 1),
               edge)


def text_lines(c, x0, x1, ys, colour=TEXT_GREY, height=2):
    """Rows of text as grey bars; every third one is shorter, like a paragraph end."""
    for i, y in enumerate(ys):
        right = x1 - (x1 - x0) // 3 if i % 3 == 2 else x1
        c.fill(rect(x0, y, right, y + height), colour)


def clock(c, cx, cy, r):
    c.fill(circle(cx + 1, cy + 1.5, r), BLACK, opacity=0.25, softness=2.5)
    c.fill(circle(cx, cy, r), vertical(cy - r, (120, 170, 240), cy + r, (32, 80, 176)))
    c.fill(circle(cx, cy, r - 2.5), vertical(cy - r, (255, 255, 255), cy + r, (222, 230, 242)))
    c.fill(ring(cx, cy, r - 0.5, 1), (24, 56, 128))
    # Marks at twelve, three, six and nine o'clock.
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        inner, outer = r - 5, r - 3.5
        c.fill(line([(cx + dx * inner, cy + dy * inner), (cx + dx * outer, cy + dy * outer)], 1.5), (60, 70, 90))
    c.fill(line([(cx, cy), (cx, cy - (r - 5))], 1.6), (30, 36, 50))
    c.fill(line([(cx, cy), (cx + (r - 7) * 0.8, cy + (r - 7) * 0.6)], 2), (30, 36, 50))
    c.fill(circle(cx, cy, 1.4), (200, 30, 30))


def pencil(c, x0, y0, x1, y1, width=5):
    """A yellow pencil from its point at (x0, y0) to its rubber at (x1, y1)."""
    def at(t):
        return (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
    c.fill(line([at(0.22), at(0.82)], width).moved(1, 1.5), BLACK, opacity=0.2, softness=2)
    c.fill(line([at(0.0), at(0.25)], width * 0.45), (236, 196, 144))
    c.fill(line([at(0.0), at(0.07)], width * 0.3), (56, 56, 60))
    c.fill(line([at(0.22), at(0.82)], width), horizontal(x0, (255, 226, 96), x1, (232, 168, 24)))
    c.fill(line([at(0.82), at(0.9)], width), (176, 180, 188))
    c.fill(line([at(0.9), at(1.0)], width), (232, 120, 136))


def tick(c, points, width, colour=(24, 152, 40)):
    c.fill(line(points, width), colour)


# --- the pictures no entry names --------------------------------------------------

def budgets():
    c = Canvas(57, 64)
    document(c, 3, 2, 45, 60)
    text_lines(c, 9, 39, (10, 15))
    # A bar chart on the page.
    c.fill(rect(9, 48, 40, 49), (96, 108, 128))
    for x, top, colour in ((11, 36, (64, 128, 216)), (18, 28, (72, 168, 72)), (25, 32, (240, 160, 32)),
                           (32, 22, (216, 64, 56))):
        c.fill(rect(x, top, x + 5, 48), vertical(top, tuple(min(255, v + 60) for v in colour), 48, colour))
    # A stack of coins at the bottom right.
    for i, y in enumerate((56, 52, 48)):
        coin = ellipse(46, y, 9, 4)
        c.fill(coin.moved(0, 2), (160, 112, 16))
        c.fill(coin, vertical(y - 4, (255, 232, 120), y + 4, (224, 168, 32)))
        c.fill(coin.outline(1), (150, 104, 16))
    c.fill(ellipse(46, 48, 5, 2), (255, 240, 170))
    return c


def business():
    c = Canvas(59, 64)
    document(c, 3, 2, 45, 60)
    text_lines(c, 9, 39, (10, 15, 20, 25, 30))
    # A briefcase in front of the page.
    c.fill(rect(26, 40, 58, 63, 3).moved(1, 1), BLACK, opacity=0.25, softness=2)
    c.fill(rect(35, 34, 49, 42, 3).outline(3), (96, 56, 24))
    c.fill(rect(26, 40, 58, 63, 3), vertical(40, (196, 128, 64), 63, (128, 72, 32)))
    c.fill(rect(26, 40, 58, 63, 3).outline(1), (88, 48, 16))
    c.fill(rect(26, 49, 58, 51), (104, 60, 24))
    c.fill(rect(39, 47, 45, 53, 1), (232, 196, 96))
    c.fill(rect(39, 47, 45, 53, 1).outline(1), (152, 112, 32))
    return c


def calendar():
    c = Canvas(62, 64)
    body = rect(3, 7, 59, 61, 4)
    c.fill(body.moved(1.5, 2), BLACK, opacity=0.22, softness=3)
    c.fill(body, vertical(7, WHITE, 61, (226, 232, 242)))
    c.fill(rect(3, 7, 59, 22, 4) | rect(3, 14, 59, 22), vertical(7, (240, 96, 80), 22, (184, 32, 24)))
    c.fill(body.outline(1), (120, 40, 40))
    # The rings holding the leaves.
    for x in (15, 31, 47):
        c.fill(rect(x - 2, 2, x + 2, 13, 2), vertical(2, (220, 224, 232), 13, (120, 128, 140)))
    # The days: a grid with today ringed.
    for row in range(4):
        for col in range(6):
            x, y = 9 + col * 8, 27 + row * 8
            c.fill(rect(x, y, x + 5, y + 4), (150, 162, 184) if col < 5 else (232, 120, 112))
    c.fill(ring(27.5, 37, 5.5, 1.5), (216, 40, 32))
    return c


def check():
    c = Canvas(31, 30)
    mark = line([(4, 16), (12, 24), (27, 5)], 6)
    c.fill(mark.moved(1, 1.5), BLACK, opacity=0.25, softness=2)
    c.fill(mark.grown(1), (16, 96, 24))
    c.fill(mark, vertical(4, (120, 216, 96), 26, (32, 152, 40)))
    return c


def doc_blog():
    c = Canvas(53, 64)
    document(c, 3, 2, 45, 60)
    c.fill(rect(9, 9, 32, 21), vertical(9, (120, 176, 240), 21, (48, 104, 192)))
    text_lines(c, 9, 39, (26, 31, 36, 41))
    # A speech bubble for the comments.
    bubble = rect(26, 43, 52, 58, 5) | polygon([(31, 56), (30, 63), (38, 56)])
    c.fill(bubble.moved(1, 1.5), BLACK, opacity=0.25, softness=2)
    c.fill(bubble, vertical(43, (255, 200, 96), 63, (240, 136, 24)))
    c.fill(bubble.outline(1), (168, 88, 8))
    for x in (33, 39, 45):
        c.fill(circle(x, 50.5, 1.8), WHITE)
    return c


def doc_mytem():
    c = Canvas(62, 64)
    document(c, 3, 2, 45, 60)
    c.fill(rect(9, 9, 39, 13), (96, 136, 200))
    text_lines(c, 9, 39, (18, 23, 28, 33))
    # The owner: a person in front of the page.
    shoulders = ellipse(49, 64, 13, 12) & rect(30, 46, 62, 64)
    c.fill(shoulders.moved(1, 1), BLACK, opacity=0.25, softness=2)
    c.fill(shoulders, vertical(50, (96, 152, 232), 64, (32, 80, 168)))
    c.fill(circle(49, 43, 7).moved(1, 1), BLACK, opacity=0.25, softness=2)
    c.fill(circle(49, 43, 7), vertical(36, (255, 224, 192), 50, (224, 168, 128)))
    c.fill(circle(49, 43, 7).outline(1), (160, 104, 72))
    c.fill(ellipse(49, 38.5, 7, 3.5) & circle(49, 43, 7), (112, 72, 40))
    return c


def doc_new():
    c = Canvas(57, 64)
    document(c, 9, 2, 53, 60)
    # A sparkle: something new.
    star = polygon([(12, 2), (15, 10), (23, 13), (15, 16), (12, 24), (9, 16), (1, 13), (9, 10)])
    c.fill(star.moved(1, 1), BLACK, opacity=0.2, softness=2)
    c.fill(star, vertical(2, (255, 248, 176), 24, (248, 184, 16)))
    c.fill(star.outline(1), (200, 132, 8))
    return c


def doc_recent():
    c = Canvas(61, 64)
    document(c, 3, 2, 45, 60)
    text_lines(c, 9, 39, (10, 15, 20, 25, 30, 35))
    clock(c, 46, 49, 14)
    return c


def doc_sample():
    c = Canvas(62, 64)
    document(c, 3, 2, 45, 60)
    # A photograph: sky, sun, hills.
    frame = rect(9, 9, 39, 29)
    c.fill(frame, vertical(9, (96, 160, 240), 29, (200, 228, 255)))
    c.fill(circle(32, 14, 3), (255, 216, 64))
    c.fill(ellipse(16, 32, 16, 10) & frame, (64, 152, 64))
    c.fill(ellipse(34, 34, 14, 10) & frame, (40, 120, 48))
    c.fill(frame.outline(1), (96, 108, 128))
    text_lines(c, 9, 39, (34, 39, 44, 49))
    # An eye on the right: a sample to look at.
    glass = circle(48, 48, 8)
    c.fill(line([(53, 53), (60, 61)], 4), (80, 56, 40))
    c.fill(glass, (220, 236, 255), opacity=0.8)
    c.fill(ring(48, 48, 8, 2.5), vertical(40, (176, 184, 196), 56, (96, 104, 120)))
    return c


def faxes():
    c = Canvas(62, 64)
    # The sheet coming out of the machine.
    c.fill(polygon([(16, 3), (44, 3), (44, 30), (16, 30)]).outline(1), PAGE_EDGE)
    c.fill(rect(17, 4, 43, 30), WHITE)
    text_lines(c, 21, 39, (9, 14, 19))
    # The machine.
    body = rect(3, 24, 59, 60, 5)
    c.fill(body.moved(1.5, 2), BLACK, opacity=0.25, softness=3)
    c.fill(body, vertical(24, (216, 222, 232), 60, (144, 152, 168)))
    c.fill(body.outline(1), (72, 80, 96))
    c.fill(rect(12, 26, 50, 31, 2), (48, 52, 60))
    # The handset and the keys.
    c.fill(rect(7, 35, 24, 56, 4), vertical(35, (96, 104, 120), 56, (48, 52, 64)))
    for row in range(3):
        for col in range(3):
            x, y = 31 + col * 8, 36 + row * 7
            c.fill(rect(x, y, x + 5, y + 4, 1), (72, 80, 96))
            c.fill(rect(x, y, x + 5, y + 3, 1), (236, 240, 246))
    return c


def forms():
    c = Canvas(56, 64)
    document(c, 3, 2, 45, 60)
    # Fields with their labels, and a check box.
    for y in (9, 20, 31):
        c.fill(rect(9, y, 24, y + 2), TEXT_GREY)
        c.fill(rect(9, y + 4, 39, y + 10), WHITE)
        c.fill(rect(9, y + 4, 39, y + 10).outline(1), (120, 144, 184))
    c.fill(rect(9, 44, 16, 51), WHITE)
    c.fill(rect(9, 44, 16, 51).outline(1), (120, 144, 184))
    tick(c, [(10.5, 47.5), (12.5, 49.5), (16, 43)], 1.8)
    c.fill(rect(19, 46, 34, 48), TEXT_GREY)
    # A pen ready to fill it in.
    pencil(c, 34, 56, 55, 35)
    return c


def gifts():
    c = Canvas(62, 64)
    box = rect(6, 28, 56, 62, 2)
    c.fill(box.moved(1.5, 2), BLACK, opacity=0.25, softness=3)
    c.fill(box, vertical(28, (240, 72, 64), 62, (168, 24, 24)))
    lid = rect(3, 20, 59, 30, 2)
    c.fill(lid, vertical(20, (255, 112, 96), 30, (200, 40, 32)))
    c.fill(box.outline(1), (112, 16, 16))
    c.fill(lid.outline(1), (112, 16, 16))
    gold = vertical(20, (255, 232, 128), 62, (216, 152, 24))
    c.fill(rect(27, 20, 35, 62), gold)
    # The bow.
    for x in (20, 42):
        loop = ellipse(x, 13, 9, 6)
        c.fill(loop, gold)
        c.fill(loop.outline(1.2), (168, 112, 16))
        c.fill(ellipse(x, 14, 4, 2.5), (200, 136, 24))
    c.fill(rect(27, 9, 35, 20, 3), gold)
    c.fill(rect(27, 9, 35, 20, 3).outline(1.2), (168, 112, 16))
    return c


def invoices():
    c = Canvas(57, 64)
    document(c, 3, 2, 45, 60)
    c.fill(rect(9, 9, 26, 13), (96, 136, 200))
    # A table of amounts and its total.
    for y in range(20, 42, 5):
        c.fill(rect(9, y, 30, y + 2), TEXT_GREY)
        c.fill(rect(33, y, 39, y + 2), (120, 132, 152))
    c.fill(rect(9, 44, 39, 45), (96, 108, 128))
    # A banknote: something to be paid.
    note = rect(24, 44, 56, 62, 2)
    c.fill(note.moved(1, 1.5), BLACK, opacity=0.25, softness=2)
    c.fill(note, vertical(44, (176, 224, 160), 62, (96, 176, 96)))
    c.fill(note.outline(1), (40, 104, 48))
    c.fill(ellipse(40, 53, 5, 6), (64, 144, 72))
    c.fill(ellipse(40, 53, 3, 4), (200, 236, 192))
    return c


def key():
    c = Canvas(31, 32)
    gold = vertical(2, (255, 236, 140), 30, (200, 136, 16))
    bow = ring(10, 10, 6, 5)
    stem = line([(14, 14), (27, 27)], 4.5)
    bits = line([(21, 21), (17, 25)], 4) | line([(25, 25), (22, 28)], 4)
    whole = bow | stem | bits
    c.fill(whole.moved(1, 1.5), BLACK, opacity=0.25, softness=2)
    c.fill(whole.grown(0.8), (136, 88, 8))
    c.fill(whole, gold)
    return c


def minutes():
    c = Canvas(57, 64)
    document(c, 3, 2, 45, 60)
    c.fill(rect(9, 9, 30, 13), (96, 136, 200))
    # The points of a meeting, one bullet each.
    for y in (19, 26, 33, 40, 47):
        c.fill(circle(11, y + 1, 1.6), (64, 96, 160))
        c.fill(rect(15, y, 37 if y % 2 else 33, y + 2), TEXT_GREY)
    pencil(c, 30, 60, 56, 36)
    return c


def planners():
    c = Canvas(57, 64)
    document(c, 3, 6, 53, 62, fold=0)
    # The spiral along the top.
    for x in range(9, 50, 6):
        c.fill(rect(x, 2, x + 3, 11, 1.5), vertical(2, (232, 236, 242), 11, (112, 120, 136)))
    c.fill(rect(4, 14, 52, 18), (96, 136, 200))
    # A list of tasks, the first ones done.
    for i, y in enumerate((23, 31, 39, 47)):
        c.fill(rect(9, y, 15, y + 6), WHITE)
        c.fill(rect(9, y, 15, y + 6).outline(1), (120, 144, 184))
        if i < 2:
            tick(c, [(10, y + 3), (12, y + 5), (16, y - 1)], 1.8)
        c.fill(rect(19, y + 2, 46 if i % 2 else 40, y + 4), TEXT_GREY)
    return c


def plans():
    c = Canvas(57, 64)
    sheet = rect(3, 2, 54, 61)
    c.fill(sheet.moved(1.5, 2), BLACK, opacity=0.22, softness=3)
    c.fill(sheet, vertical(2, (48, 104, 200), 61, (24, 64, 152)))
    # The grid of the blueprint paper.
    for x in range(8, 54, 6):
        c.fill(rect(x, 3, x + 1, 60), (88, 140, 220))
    for y in range(7, 61, 6):
        c.fill(rect(4, y, 53, y + 1), (88, 140, 220))
    # A floor plan: outer walls, two inner walls, and a door with its swing.
    c.fill(rect(10, 12, 47, 53).outline(2), WHITE)
    c.fill(rect(38, 12, 40, 36), WHITE)
    c.fill(rect(10, 36, 24, 38) | rect(32, 36, 47, 38), WHITE)
    c.fill(line([(32.5, 37), (32.5, 29)], 1.2), WHITE)
    c.fill(ring(32.5, 37, 8, 1) & half_plane(22, 37, 32.5, 37) & half_plane(32.5, 37, 32.5, 27), WHITE)
    c.fill(sheet.outline(1), (16, 40, 104))
    return c


def more():
    c = Canvas(60, 60)
    disc = circle(30, 30, 26)
    c.fill(disc.moved(1.5, 2), BLACK, opacity=0.25, softness=3)
    c.fill(disc, vertical(4, (128, 184, 248), 56, (24, 80, 184)))
    c.fill(ellipse(30, 18, 19, 11) & disc, WHITE, opacity=0.3)
    c.fill(ring(30, 30, 25.5, 1), (16, 56, 136))
    for x in (18, 30, 42):
        c.fill(circle(x, 31, 4.5), WHITE)
    return c


def printer():
    c = Canvas(32, 28)
    # The paper in the tray and the printout.
    c.fill(rect(8, 1, 24, 12), WHITE)
    c.fill(rect(8, 1, 24, 12).outline(1), PAGE_EDGE)
    body = rect(1, 9, 31, 22, 3)
    c.fill(body.moved(1, 1.5), BLACK, opacity=0.25, softness=2)
    c.fill(body, vertical(9, (224, 228, 236), 22, (128, 136, 152)))
    c.fill(body.outline(1), (64, 72, 88))
    c.fill(rect(6, 18, 26, 27), WHITE)
    c.fill(rect(6, 18, 26, 27).outline(1), PAGE_EDGE)
    text_lines(c, 9, 23, (21, 24), height=1)
    c.fill(circle(26, 13, 1.5), (48, 200, 64))
    return c


def versions():
    c = Canvas(24, 24)
    for i, shade in enumerate(((196, 204, 220), (224, 230, 240), (255, 255, 255))):
        x, y = 2 + 3 * i, 2 + 3 * i
        sheet = rect(x, y, x + 13, y + 16)
        c.fill(sheet, shade)
        c.fill(sheet.outline(1), PAGE_EDGE)
    text_lines(c, 10, 18, (12, 15, 18), height=1)
    return c


def doc_blank():
    c = Canvas(58, 58)
    document(c, 6, 2, 50, 55, fold=12)
    return c


def page_print():
    # Opaque: the page preview sits on its own white ground.
    c = Canvas(40, 40)
    c.fill(rect(0, 0, 40, 40), (244, 246, 250))
    document(c, 6, 3, 30, 36, fold=7)
    text_lines(c, 10, 25, (12, 16, 20, 24), height=1)
    c.fill(rect(19, 25, 38, 36, 2), vertical(25, (224, 228, 236), 36, (128, 136, 152)))
    c.fill(rect(19, 25, 38, 36, 2).outline(1), (64, 72, 88))
    c.fill(rect(22, 32, 35, 39), WHITE)
    c.fill(rect(22, 32, 35, 39).outline(1), PAGE_EDGE)
    return c


def page_of_text():
    c = Canvas(24, 31)
    document(c, 1, 1, 22, 29, fold=5)
    text_lines(c, 4, 18, (7, 10, 13, 16, 19, 22), height=1)
    return c


def page_with_picture():
    c = Canvas(24, 31)
    document(c, 1, 1, 22, 29, fold=5)
    c.fill(rect(4, 7, 19, 16), vertical(7, (96, 160, 240), 16, (200, 228, 255)))
    c.fill(ellipse(9, 18, 8, 5) & rect(4, 7, 19, 16), (64, 152, 64))
    text_lines(c, 4, 18, (19, 22, 25), height=1)
    return c


def landscape_page():
    c = Canvas(32, 21)
    document(c, 1, 1, 30, 19, fold=5)
    c.fill(rect(4, 5, 13, 15), vertical(5, (96, 160, 240), 15, (200, 228, 255)))
    text_lines(c, 16, 26, (6, 9, 12, 15), height=1)
    return c


# --- the placeholder of the picture entries --------------------------------------

def placeholder():
    """A framed landscape (sky, tree, grass) with a paintbrush across it."""
    c = Canvas(64, 64)
    frame = rect(2, 6, 58, 54, 1)
    c.fill(frame.moved(1.5, 2), BLACK, opacity=0.25, softness=3)
    c.fill(frame, vertical(6, (222, 176, 96), 54, (152, 96, 32)))
    c.fill(frame.outline(1), (104, 64, 16))
    view = rect(7, 11, 53, 49)
    c.fill(view, vertical(11, (88, 152, 232), 49, (196, 226, 255)))
    c.fill(circle(44, 20, 4) & view, (255, 232, 112))
    c.fill(ellipse(18, 56, 30, 16) & view, (96, 176, 64))
    c.fill(ellipse(46, 58, 26, 14) & view, (64, 144, 48))
    # The tree.
    c.fill(rect(19, 30, 23, 44), (112, 72, 32))
    crown = circle(21, 25, 8) | circle(16, 29, 5.5) | circle(26, 29, 5.5)
    c.fill(crown & view, vertical(16, (96, 184, 72), 35, (32, 112, 40)))
    c.fill(view.outline(1), (96, 56, 16))
    # The brush: handle from the bottom right, bristles at the top left.
    c.fill(line([(60, 61), (30, 31)], 6).moved(1, 1.5), BLACK, opacity=0.25, softness=2)
    c.fill(line([(61, 62), (34, 35)], 5), horizontal(34, (216, 64, 40), 61, (144, 24, 16)))
    c.fill(line([(35, 36), (29, 30)], 6), (196, 200, 210))
    bristles = polygon([(31, 27), (27, 31), (19, 27), (17, 22), (20, 19), (26, 18)])
    c.fill(bristles, (72, 56, 40))
    c.fill(polygon([(23, 23), (20, 26), (17, 22), (20, 19)]), (232, 48, 48))
    return c


# --- the table of the picture container ------------------------------------------

def art(rows, *keys):
    key = {}
    for part in keys:
        key.update(part)
    return from_art(rows, key)


# Name, size, kind and, for drawn pictures, the drawing; in the container's order.
CONTAINER = [
    ("budgets.png", (57, 64), RGBA, budgets),
    ("business.png", (59, 64), RGBA, business),
    ("calendar.png", (62, 64), RGBA, calendar),
    ("check.png", (31, 30), RGBA, check),
    ("close.png", (16, 14), PALETTE, lambda: art(CLOSE_ART, FOLDER_KEY, CLOSE_ARROW_KEY)),
    ("doc_blog.png", (53, 64), RGBA, doc_blog),
    ("doc_mytem.png", (62, 64), RGBA, doc_mytem),
    ("doc_new.png", (57, 64), RGBA, doc_new),
    ("doc_recent.png", (61, 64), RGBA, doc_recent),
    ("doc_sample.png", (62, 64), RGBA, doc_sample),
    ("faxes.png", (62, 64), RGBA, faxes),
    ("forms.png", (56, 64), RGBA, forms),
    ("gifts.png", (62, 64), RGBA, gifts),
    ("invoices.png", (57, 64), RGBA, invoices),
    ("key.png", (31, 32), RGBA, key),
    ("Minutes.png", (57, 64), RGBA, minutes),
    ("open.png", (16, 14), PALETTE, lambda: art(OPEN_ART, FOLDER_KEY, OPEN_ARROW_KEY)),
    ("pin.png", (15, 9), PALETTE, lambda: art(PIN_ART, PIN_KEY)),
    ("Planners.png", (57, 64), RGBA, planners),
    ("Plans.png", (57, 64), RGBA, plans),
    ("save.png", (14, 14), PALETTE, lambda: art(SAVE_ART, FLOPPY_KEY)),
    ("saveas.png", (16, 14), PALETTE, lambda: art(SAVE_AS_ART, FLOPPY_KEY, PENCIL_KEY)),
    ("versions.png", (24, 24), PALETTE, versions),
    ("doc_blank.png", (58, 58), PALETTE, doc_blank),
    ("more.png", (60, 60), RGBA, more),
    ("info.png", (11, 11), PALETTE, lambda: art(INFO_ART, ROUND_BADGE_KEY)),
    ("question.png", (16, 16), PALETTE, lambda: art(QUESTION_ART, ROUND_BADGE_KEY)),
    ("closebutton.png", (15, 15), PALETTE, lambda: art(CLOSE_BUTTON_ART, CLOSE_BUTTON_KEY)),
    ("options.png", (11, 14), PALETTE, lambda: art(OPTIONS_ART, OPTIONS_KEY)),
    ("pinned.png", (12, 13), PALETTE, lambda: art(PINNED_ART, PIN_KEY)),
    ("printer.png", (32, 28), RGBA, printer),
    ("page_print", (40, 40), PALETTE, page_print),
    ("page_print2", (24, 31), PALETTE, page_of_text),
    ("page_print3", (24, 31), PALETTE, page_with_picture),
    ("page_print4", (32, 21), PALETTE, landscape_page),
]


def pixels_of(drawing):
    made = drawing()
    return made.rgba() if isinstance(made, Canvas) else made


def encode(size, kind, pixels):
    width, height = size
    assert (len(pixels[0]), len(pixels)) == size, size
    if kind == RGBA:
        return png_files.rgba_png(width, height, pixels)
    return png_files.palette_png(width, height, reduce_colours(pixels))


def file_name(name):
    """The file a container entry's picture is kept in; names without an
    extension get one, so the files open as what they are."""
    return name if name.endswith(".png") else name + ".png"


def container_pngs():
    """File name to PNG bytes for every picture of the container, in its order."""
    return {file_name(name): encode(size, kind, pixels_of(drawing))
            for name, size, kind, drawing in CONTAINER}


def placeholder_png():
    return png_files.rgba_png(64, 64, placeholder().rgba())
