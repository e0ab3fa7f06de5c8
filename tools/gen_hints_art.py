#!/usr/bin/env python3
"""Draws the pictures of the hint tips and the walkthrough panels into content/ui/hints/, and the
hallway's cat into content/game1/art/hints/.

    /usr/bin/python3 tools/gen_hints_art.py [content-dir]

Flat style of gen_case1_art.py (whose Canvas it uses). The output is committed.
"""

import sys

from gen_case1_art import BRASS, INK, PAPER, WOOD, WOOD_DARK, CLEAR, Canvas, write_pictures

NIGHT_INK = (34, 30, 40, 230)
GREY = (96, 92, 100)


def banner():
    c = Canvas(720, 90, CLEAR)
    c.rect(0, 0, 720, 90, NIGHT_INK, outline=BRASS, width=4, radius=22)
    return c


def arrow(direction):
    c = Canvas(100, 100, CLEAR)
    c.ellipse(0, 0, 96, 96, WOOD, outline=WOOD_DARK, width=5)
    s = direction
    c.polygon([(-22 * s, 28), (26 * s, 0), (-22 * s, -28)], PAPER, outline=WOOD_DARK)
    return c


def page_frame():
    c = Canvas(700, 420, CLEAR)
    c.rect(0, 0, 700, 420, WOOD_DARK, radius=16)
    c.rect(0, 0, 684, 404, (30, 26, 30), radius=10)
    return c


def counter():
    c = Canvas(150, 54, CLEAR)
    c.rect(0, 0, 150, 54, PAPER, outline=WOOD_DARK, width=3, radius=27)
    return c


def ticket():
    c = Canvas(64, 64, CLEAR)
    c.rect(0, 0, 60, 40, BRASS, outline=WOOD_DARK, width=3, radius=6)
    c.ellipse(-30, 0, 14, 14, CLEAR)
    c.ellipse(30, 0, 14, 14, CLEAR)
    c.rect(0, 0, 4, 26, WOOD_DARK)
    return c


def cat():
    c = Canvas(120, 110, CLEAR)
    c.ellipse(0, -22, 86, 62, GREY)                     # body
    c.ellipse(-30, 14, 50, 46, GREY)                    # head
    c.polygon([(-50, 28), (-44, 52), (-34, 34)], GREY)  # ears
    c.polygon([(-26, 34), (-16, 52), (-10, 30)], GREY)
    c.ellipse(-38, 18, 8, 8, BRASS)                     # eyes
    c.ellipse(-22, 18, 8, 8, BRASS)
    c.line([(40, -30), (56, -6), (50, 20)], GREY, 9)    # tail
    c.ellipse(-30, 6, 6, 4, INK)                        # nose
    return c


PICTURES = {
    "ui/hints/banner": banner,
    "ui/hints/prev": lambda: arrow(-1),
    "ui/hints/next": lambda: arrow(1),
    "ui/hints/page_frame": page_frame,
    "ui/hints/counter": counter,
    "ui/hints/ticket": ticket,
    "game1/art/hints/cat": cat,
}


def main():
    return write_pictures(PICTURES)


if __name__ == "__main__":
    sys.exit(main())
