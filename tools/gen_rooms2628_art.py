#!/usr/bin/env python3
"""Draws what rooms 26 to 28 and the garden show of the mystery: the thrown main switch, the empty
lantern hook, the tide drum, the boat card, the note behind the painting, the ferry timetable, the
pulled jetty wire, the keeper's log page, the list of made-up names, the glove in the stove's
ashes, the smugglers' crates and the jetty with its cut mooring line.

    /usr/bin/python3 tools/gen_rooms2628_art.py [content-dir]

Writes content/game1/art/rooms2628/. Same flat style and coordinates as gen_case1_art.py (origin at
the centre, y up). No words are drawn: the panels put the tables' texts over these pictures. The
output is committed; run again only to change it.
"""

import math
import sys

from gen_case1_art import (BRASS, BRASS_DARK, CLEAR, INK, PAPER, WOOD, WOOD_DARK, WOOD_LIGHT,
                           Canvas, write_pictures)

ART = "game1/art/rooms2628/"
STEEL = (120, 128, 138)
STEEL_DARK = (70, 76, 86)
RED = (176, 58, 50)
BLOOD = (104, 26, 24)
ASH = (86, 82, 78)
ASH_LIGHT = (132, 126, 118)
EMBER = (214, 110, 50)
LEATHER = (122, 84, 50)
SEA = (58, 98, 140)
SEA_DARK = (40, 72, 108)
ROPE = (150, 120, 70)
ROPE_DARK = (104, 80, 44)
PENCIL = (96, 96, 104)


def card(c, cx, cy, w, h, fill=PAPER):
    c.rect(cx, cy, w, h, fill, INK, 3, radius=6)


def ruled_lines(c, cx, cy, w, rows, gap, colour=PENCIL):
    for i in range(rows):
        y = cy - i * gap
        c.line([(cx - w / 2, y), (cx + w / 2, y)], colour, 2)


# Room 26.

def fuse_thrown():
    """The fuse box open, its big main lever down; rect 420 x 300. The label "MAIN" sits over
    the plate at (0, 96)."""
    c = Canvas(420, 300)
    c.rect(0, 0, 420, 300, STEEL, STEEL_DARK, 8, radius=12)
    c.rect(0, 96, 150, 40, PAPER, INK, 3)
    c.rect(0, -10, 90, 150, STEEL_DARK, INK, 4)
    c.line([(0, -10), (0, -95)], INK, 14)                 # lever pulled down
    c.ellipse(0, -100, 44, 44, RED, INK, 3)
    for x in (-150, -110, 110, 150):
        c.rect(x, 10, 26, 60, (60, 62, 66), INK, 2)
        c.rect(x, 22, 16, 20, (255, 214, 90))
    return c


def lantern_hook():
    """Inside the knob cabinet: a painted lantern outline round an empty hook; rect 420 x 300,
    the label over the tag at (0, -110)."""
    c = Canvas(420, 300)
    c.rect(0, 0, 420, 300, WOOD_DARK, INK, 8, radius=10)
    c.rect(0, 0, 380, 260, (70, 48, 30))
    c.rect(0, 100, 60, 14, BRASS, BRASS_DARK, 2)
    c.line([(0, 94), (0, 70), (14, 60)], BRASS, 6)          # the hook, nothing on it
    c.polygon([(-50, 40), (50, 40), (60, -60), (-60, -60)], None, (200, 180, 140))
    c.rect(0, -110, 220, 40, PAPER, INK, 3)
    return c


def tide_drum():
    """The tide recorder's drum with its inked curve peaking at the mark; rect 420 x 300."""
    c = Canvas(420, 300)
    c.rect(0, 0, 420, 300, (200, 196, 186), INK, 8, radius=12)
    c.rect(0, 0, 360, 200, PAPER, INK, 3)
    for x in range(-160, 161, 40):
        c.line([(x, -95), (x, 95)], (206, 198, 180), 1)
    pts = []
    for i in range(37):
        x = -180 + i * 10
        y = -70 + 140 * max(0.0, 1 - ((x - 60) / 150) ** 2)
        pts.append((x, y))
    c.line(pts, (40, 70, 150), 4)
    c.line([(60, -95), (60, 95)], RED, 3)
    return c


def boat_card():
    """A pencilled card under the blocks; rect 360 x 240, its text laid over it."""
    c = Canvas(360, 240)
    card(c, 0, 0, 360, 240, (236, 226, 200))
    ruled_lines(c, 0, 60, 300, 4, 40, (214, 202, 176))
    return c


def key_compartment():
    """Behind the safe's dial: an empty velvet tray; rect 320 x 320."""
    c = Canvas(320, 320)
    c.rect(0, 0, 320, 320, STEEL_DARK, INK, 8, radius=12)
    c.rect(0, 0, 240, 240, (30, 30, 34), INK, 3)
    c.rect(0, -20, 180, 120, (110, 30, 44), INK, 2, radius=8)
    return c


# Room 27.

def log_page():
    """The keeper's lamp log open on the page put back; rect 640 x 400. The heading (y 150) and
    five entries (y 88 down in steps of 46) are texts over it, each above its ruled line."""
    c = Canvas(640, 400)
    c.rect(0, 0, 640, 400, (122, 36, 40), INK, 6, radius=10)
    c.rect(0, 0, 600, 370, PAPER)
    c.line([(-290, 128), (290, 128)], (170, 60, 60), 2)
    for i in range(5):
        y = 88 - 46 * i - 20
        c.line([(-290, y), (290, y)], PENCIL, 1)
    c.line([(-230, 175), (-230, -175)], (214, 160, 150), 2)   # the margin
    for y in range(-170, 171, 34):                            # the torn edge, mended
        c.line([(286, y), (292, y + 17)], (214, 202, 176), 2)
    return c


def wall_note():
    """The wall behind the painting with a pencilled note; rect 420 x 300."""
    c = Canvas(420, 300)
    c.rect(0, 0, 420, 300, (214, 196, 160), WOOD_DARK, 8)
    c.rect(0, 0, 300, 160, (226, 212, 180), PENCIL, 2)
    return c


def timetable():
    """A ferry timetable found under the rings; rect 360 x 260."""
    c = Canvas(360, 260)
    card(c, 0, 0, 360, 260, (236, 230, 214))
    c.rect(0, 100, 330, 30, SEA)
    ruled_lines(c, 0, 50, 320, 5, 34, (180, 180, 190))
    return c


def pulled_wire():
    """The wire box's jetty terminal with its wire pulled out; rect 420 x 300."""
    c = Canvas(420, 300)
    c.rect(0, 0, 420, 300, (60, 62, 66), INK, 8, radius=10)
    for i, x in enumerate((-120, -40, 40, 120)):
        c.ellipse(x, 60, 40, 40, BRASS, BRASS_DARK, 3)
        if i != 3:
            c.line([(x, 60), (x, -120)], (RED, (222, 170, 40), (60, 96, 168))[i], 8)
    c.line([(150, -30), (175, -80), (160, -125)], (70, 130, 80), 8)   # the jetty wire, loose
    c.rect(120, 110, 70, 28, PAPER, INK, 2)
    return c


# Room 28.

def names_list():
    """The mixing desk's drawer pulled out on a sheet of names written over and over, drawn as
    scribbles; rect 380 x 260."""
    c = Canvas(380, 260)
    c.rect(0, 0, 380, 260, WOOD, WOOD_DARK, 6)
    c.rect(0, 0, 300, 220, PAPER, INK, 2)
    for row in range(8):
        y = 86 - row * 24
        x = -130
        pts = []
        while x < 120:
            pts.append((x, y + (5 if len(pts) % 2 else -3)))
            x += 9
        c.line(pts, (52, 52, 96), 2)
    return c



def glove_ashes():
    """The stove's firebox open on its ashes, a half-burnt glove stained dark; rect 420 x 300."""
    c = Canvas(420, 300)
    c.rect(0, 0, 420, 300, (40, 40, 44), INK, 8, radius=12)
    c.ellipse(0, -70, 360, 110, ASH)
    for x, y in ((-120, -60), (-40, -90), (90, -70), (140, -50)):
        c.ellipse(x, y, 40, 16, ASH_LIGHT)
    c.ellipse(-150, -80, 20, 10, EMBER)
    # The glove: fingers fanned out from the palm, the thumb aside, the cuff end charred away.
    for i, angle in enumerate((28, 10, -8, -26)):
        a = math.radians(angle)
        length = (70, 84, 80, 62)[i]
        bx, by = 40, -36 + 12 * (1.5 - i)
        dx, dy = math.cos(a), math.sin(a)
        px, py = -dy * 11, dx * 11
        tip = (bx + dx * length, by + dy * length)
        c.polygon([(bx + px, by + py), (tip[0] + px, tip[1] + py), (tip[0] + dx * 9, tip[1] + dy * 9),
                   (tip[0] - px, tip[1] - py), (bx - px, by - py)], LEATHER, INK)
    c.polygon([(-10, -10), (20, 30), (40, 44), (48, 30), (30, 8)], LEATHER, INK)          # thumb
    c.polygon([(-30, -2), (-100, 6), (-116, -36), (-100, -78), (-30, -72)], (58, 44, 34), INK)
    c.ellipse(0, -36, 110, 84, LEATHER, INK)                                             # palm
    for x, y in ((-110, -20), (-100, -64), (-114, -44)):                                   # charred edge
        c.ellipse(x, y, 14, 10, (30, 26, 24))
    c.ellipse(6, -34, 62, 40, BLOOD)
    c.ellipse(70, -20, 26, 14, BLOOD)
    c.ellipse(-30, -56, 20, 12, BLOOD)
    return c


def crates():
    """Three crates stacked behind the workbench; rect 300 x 220. The stencilled word is a text
    over the front crate at (-60, -50)."""
    c = Canvas(300, 220)

    def crate(cx, cy, w, h):
        c.rect(cx, cy, w, h, WOOD_LIGHT, WOOD_DARK, 5)
        c.line([(cx - w / 2 + 6, cy - h / 2 + 6), (cx + w / 2 - 6, cy + h / 2 - 6)], WOOD, 6)

    crate(70, 50, 150, 110)
    crate(90, -55, 110, 100)
    crate(-60, -50, 170, 110)
    c.rect(-60, -50, 150, 34, (190, 150, 100))
    return c


# The garden.

def jetty():
    """The hotel jetty at the water, its post with a mooring line cut off short; rect 420 x 260."""
    c = Canvas(420, 260)
    c.rect(0, -40, 420, 180, SEA)
    for y in (-20, -70, -110):
        c.line([(-200, y), (200, y + 6)], SEA_DARK, 3)
    c.polygon([(-210, 20), (150, 20), (170, -10), (-210, -10)], WOOD, WOOD_DARK)
    for x in range(-190, 150, 30):
        c.line([(x, 20), (x + 4, -10)], WOOD_DARK, 2)
    c.rect(110, 40, 36, 110, WOOD_DARK, INK, 3)              # the mooring post
    c.ellipse(110, 95, 40, 14, WOOD_LIGHT, INK, 2)
    for dy in (30, 44):                                      # turns of rope round the post
        c.rect(110, dy, 44, 10, ROPE, ROPE_DARK, 2)
    c.line([(132, 36), (170, 20), (186, 12)], ROPE, 8)       # the stub, cut clean
    c.ellipse(188, 11, 12, 12, (210, 190, 140), ROPE_DARK, 2)
    return c


PICTURES = {
    ART + "fuse_thrown": fuse_thrown,
    ART + "lantern_hook": lantern_hook,
    ART + "tide_drum": tide_drum,
    ART + "boat_card": boat_card,
    ART + "key_compartment": key_compartment,
    ART + "log_page": log_page,
    ART + "wall_note": wall_note,
    ART + "timetable": timetable,
    ART + "pulled_wire": pulled_wire,
    ART + "names_list": names_list,
    ART + "glove_ashes": glove_ashes,
    ART + "crates": crates,
    ART + "jetty": jetty,
}


def main():
    return write_pictures(PICTURES)


if __name__ == "__main__":
    sys.exit(main())
