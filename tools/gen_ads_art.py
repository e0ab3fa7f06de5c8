#!/usr/bin/env python3
"""Draws the pictures of the gold-for-video panel and of the simulated advert network's
placeholder adverts into content/ui/ads/.

Run with a Python that has PIL (Debian: python3-pil, so /usr/bin/python3):
    /usr/bin/python3 tools/gen_ads_art.py [content-dir]
The output is deterministic and committed; run again only to change the pictures. Words on the
panels are texts drawn over these pictures.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_level_ui_art import Canvas, save, GOLD, GOLD_DARK, PAPER, INK, WOOD, WOOD_DARK  # noqa: E402

SKY = (70, 132, 196, 255)
SKY_DEEP = (36, 70, 128, 255)
GRASS = (84, 160, 92, 255)
CORAL = (232, 96, 84, 255)
SHEET = (28, 30, 38, 240)
WHITE = (250, 250, 250, 255)
MUTED = (120, 124, 138, 255)


def panel():
    """The offer's board: a paper card in a wooden frame with a coin stack at the top."""
    c = Canvas(620, 420)
    c.rounded(0, 0, 620, 420, 36, PAPER, WOOD_DARK, 10)
    c.rounded(24, 24, 596, 110, 22, WOOD)
    for i, x in enumerate((250, 290, 330)):
        y = 44 - i * 4
        c.ellipse(x, y, x + 52, y + 52, fill=GOLD, outline=GOLD_DARK, width=4)
    return c


def video_button():
    c = Canvas(300, 88)
    c.rounded(0, 0, 300, 88, 40, CORAL, (150, 50, 44, 255), 5)
    c.polygon([(32, 24), (32, 64), (66, 44)], WHITE)
    return c


def plain_button():
    c = Canvas(300, 88)
    c.rounded(0, 0, 300, 88, 40, WOOD, WOOD_DARK, 5)
    return c


def close_button():
    c = Canvas(64, 64)
    c.ellipse(0, 0, 64, 64, fill=WOOD_DARK)
    c.line([(20, 20), (44, 44)], PAPER, 7)
    c.line([(44, 20), (20, 44)], PAPER, 7)
    return c


def gold_badge():
    c = Canvas(220, 64)
    c.rounded(0, 0, 220, 64, 30, (60, 44, 30, 230), WOOD_DARK, 3)
    c.ellipse(6, 6, 58, 58, fill=GOLD, outline=GOLD_DARK, width=4)
    return c


def advert_picture():
    """The stand-in product of every placeholder advert: hills under a sky and a sun."""
    c = Canvas(900, 420)
    c.rounded(0, 0, 900, 420, 28, SKY, SKY_DEEP, 8)
    c.ellipse(640, 50, 760, 170, fill=GOLD)
    c.polygon([(8, 412), (8, 300), (240, 200), (470, 330), (470, 412)], GRASS)
    c.polygon([(300, 412), (620, 230), (892, 340), (892, 412)], (60, 130, 70, 255))
    return c


def sheet():
    c = Canvas(64, 64)
    c.rounded(0, 0, 64, 64, 0, SHEET)
    return c


def banner():
    c = Canvas(1334, 90)
    c.rounded(0, 0, 1334, 90, 0, (244, 244, 248, 255), MUTED, 2)
    c.rounded(12, 10, 82, 80, 14, SKY)
    c.ellipse(40, 22, 70, 52, fill=GOLD)
    return c


def pill(fill, edge):
    c = Canvas(240, 72)
    c.rounded(0, 0, 240, 72, 34, fill, edge, 4)
    return c


PICTURES = {
    "panel": panel,
    "video_button": video_button,
    "button": plain_button,
    "close": close_button,
    "gold_badge": gold_badge,
    "advert": advert_picture,
    "sheet": sheet,
    "banner": banner,
    "watch": lambda: pill(CORAL, (150, 50, 44, 255)),
    "skip": lambda: pill(MUTED, (70, 72, 84, 255)),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for name, draw in PICTURES.items():
        save(draw(), os.path.join(content, "ui", "ads", name + ".png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
