#!/usr/bin/env python3
"""Draws what rooms 24 and 25 add to the mystery: Captain Moss (his portrait, the figure in his
room and the close-up where he is questioned), the pages and cards the rooms' puzzles give (the
pilot log, the notebook slips, the caption cards) and the clockmaker's wall of stopped clocks.

    /usr/bin/python3 tools/gen_rooms2425_art.py [content-dir]

Same flat style as gen_story_art.py (the portrait is drawn like the others, speaker code 7); no
words are drawn: every text on these pictures comes from the tables. The output is committed.
"""

import math
import sys

from gen_case1_art import (BRASS, BRASS_DARK, INK, NIGHT, PAPER, SCREEN, STORM, STORM_LIGHT, WOOD,
                           WOOD_DARK, WOOD_LIGHT, Canvas, closeup_frame, write_pictures)
from gen_story_art import PORTRAIT, figure

OUT = "game1/art/rooms2425/"
NAVY = (40, 52, 82)
BEARD = (222, 222, 226)
CAP = (30, 36, 52)
SEA = (52, 96, 140)
LANTERN = (250, 214, 110)


def beard(c, cx, base, s):
    """The captain's white beard and his peaked cap, over a figure drawn at `base`."""
    c.polygon([(cx - 74 * s, base + 350 * s), (cx - 40 * s, base + 336 * s),
               (cx + 40 * s, base + 336 * s), (cx + 74 * s, base + 350 * s),
               (cx + 56 * s, base + 296 * s), (cx, base + 262 * s), (cx - 56 * s, base + 296 * s)],
              BEARD, outline=INK)
    c.line([(cx - 20 * s, base + 318 * s), (cx + 20 * s, base + 318 * s)], INK,
           max(2, int(4 * s)))
    c.rect(cx, base + 450 * s, 180 * s, 44 * s, CAP, outline=INK, width=3)
    c.rect(cx, base + 428 * s, 196 * s, 14 * s, INK)
    c.ellipse(cx, base + 452 * s, 28 * s, 22 * s, BRASS, outline=BRASS_DARK, width=2)


def moss(c, cx, base, s):
    figure(c, cx, base, NAVY, (200, 200, 204), BRASS, None, s)
    beard(c, cx, base, s)
    # Two rows of brass buttons on the pea coat.
    for dy in (60, 120, 180):
        for dx in (-40, 40):
            c.ellipse(cx + dx * s, base + dy * s, 14 * s, 14 * s, BRASS, outline=BRASS_DARK)


def portrait():
    c = Canvas(*PORTRAIT)
    c.rect(0, 0, PORTRAIT[0], PORTRAIT[1], (246, 238, 220, 235), (120, 92, 60), 6, radius=30)
    moss(c, 0, -260, 1.0)
    return c


def standing():
    """The captain at his window in room 24, 200 x 380."""
    c = Canvas(200, 380)
    moss(c, 0, -190, 0.72)
    return c


def questioning():
    """The close-up: his window on the storm, the jetty below it, his telescope on the sill."""
    c = Canvas(*SCREEN, (70, 58, 46))
    c.rect(-250, 60, 560, 420, NIGHT, WOOD_DARK, 16)
    c.rect(-250, -40, 530, 200, STORM)
    for x in range(-500, 10, 60):
        c.line([(x, -20), (x + 30, -10), (x + 60, -20)], STORM_LIGHT, 3)
    c.rect(-330, -60, 220, 16, WOOD_DARK)  # the jetty, seen from above
    for x in (-420, -360, -300, -240):
        c.rect(x, -80, 8, 30, WOOD_DARK)
    c.ellipse(-160, -40, 22, 22, LANTERN)  # a lantern on the jetty
    c.line([(-250, 270), (-250, -150)], WOOD_DARK, 10)
    c.line([(-530, 60), (30, 60)], WOOD_DARK, 10)
    c.rect(-250, -190, 640, 40, WOOD, WOOD_DARK, 4)  # the sill
    c.rect(-380, -160, 200, 24, BRASS, BRASS_DARK, 3)  # the telescope
    c.rect(-270, -160, 40, 34, BRASS_DARK)
    c.rect(0, -300, 1334, 160, WOOD_DARK)
    closeup_frame(c)
    return c


def slip(w=400, h=80):
    """A line torn from the detective's notebook."""
    c = Canvas(w, h)
    c.rect(0, 0, w - 4, h - 4, PAPER, INK, 2, radius=4)
    c.line([(-w / 2 + 30, -h / 2 + 6), (-w / 2 + 30, h / 2 - 6)], (200, 90, 80), 2)
    return c


def page(w=540, h=360):
    """A ruled page: the pilot log, the clockmaker's notes."""
    c = Canvas(w, h)
    c.rect(0, 0, w - 6, h - 6, PAPER, INK, 3, radius=4)
    for y in range(int(-h / 2) + 50, int(h / 2) - 40, 46):
        c.line([(-w / 2 + 20, y), (w / 2 - 20, y)], (200, 190, 170), 2)
    c.line([(-w / 2 + 60, -h / 2 + 8), (-w / 2 + 60, h / 2 - 8)], (200, 120, 110), 2)
    return c


def card(w=620, h=110):
    """A caption card laid over a solved puzzle: what the player found there."""
    c = Canvas(w, h)
    c.rect(0, 0, w - 6, h - 6, (250, 244, 228, 240), (120, 92, 60), 4, radius=12)
    return c


def clock_face(c, cx, cy, r, rim=INK, face=PAPER, square=False):
    if square:
        c.rect(cx, cy, 2 * r + 16, 2 * r + 16, WOOD, WOOD_DARK, 5, radius=6)
    c.ellipse(cx, cy, 2 * r, 2 * r, face, rim, max(3, int(r / 12)))
    for h in range(12):
        a = math.radians(90 - h * 30)
        c.line([(cx + math.cos(a) * r * 0.78, cy + math.sin(a) * r * 0.78),
                (cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9)], INK, max(2, int(r / 25)))
    stopped_hands(c, cx, cy, r)


def stopped_hands(c, cx, cy, r):
    """Ten past twelve: the hour hand a little past 12, the minute hand on the 2."""
    hour = math.radians(90 - 5)
    minute = math.radians(90 - 60)
    c.line([(cx, cy), (cx + math.cos(hour) * r * 0.5, cy + math.sin(hour) * r * 0.5)], INK,
           max(3, int(r / 9)))
    c.line([(cx, cy), (cx + math.cos(minute) * r * 0.8, cy + math.sin(minute) * r * 0.8)], INK,
           max(2, int(r / 14)))
    c.ellipse(cx, cy, r / 6, r / 6, INK)


def clock_wall():
    """Five of the clockmaker's electric clocks, 460 x 300, every one stopped at 00:10."""
    c = Canvas(460, 300)
    c.rect(0, 0, 456, 296, (170, 150, 118), WOOD_DARK, 4, radius=8)
    clock_face(c, -120, 60, 80)
    clock_face(c, 95, 80, 52, square=True)
    clock_face(c, 180, -70, 48)
    clock_face(c, -10, -80, 44, face=(236, 226, 196))
    clock_face(c, -175, -95, 40, square=True)
    return c


def cabinet_open():
    """The pilot's cabinet: his spare charts rolled on the shelf, a key hook by the door."""
    c = Canvas(600, 460, (40, 44, 48))
    c.rect(0, 0, 590, 450, None, WOOD_DARK, 10)
    c.rect(0, 40, 540, 14, WOOD_DARK)
    for x in (-180, -110, -40):
        c.rect(x, 90, 56, 90, PAPER, INK, 3, radius=10)
    c.rect(150, 110, 100, 130, SEA, INK, 3)
    c.ellipse(170, -100, 24, 24, BRASS, BRASS_DARK, 3)  # the empty hook
    return c


PICTURES = {
    OUT + "captain": standing,
    OUT + "questioning": questioning,
    OUT + "slip": slip,
    OUT + "page": page,
    OUT + "card": card,
    OUT + "clock_wall": clock_wall,
    OUT + "cabinet_open": cabinet_open,
}


def main():
    return write_pictures(PICTURES)


if __name__ == "__main__":
    sys.exit(main())
