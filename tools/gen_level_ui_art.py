#!/usr/bin/env python3
"""Draws the placeholder pictures of the in-game UI into content/ui/level/, the item-view panel's
frame, and the default inventory icon's drawing (gen_icons_art.py writes it).

Run with a Python that has PIL (Debian: python3-pil, so /usr/bin/python3):
    /usr/bin/python3 tools/gen_level_ui_art.py [content-dir]
The output is deterministic and committed; run again only to change the pictures.
"""

import math
import os
import sys

from PIL import Image, ImageDraw

K = 4  # drawn at four times the size and scaled down, for smooth edges

WOOD = (196, 120, 60, 255)
WOOD_DARK = (110, 62, 30, 255)
PAPER = (246, 238, 220, 255)
INK = (58, 42, 26, 255)
GOLD = (240, 196, 64, 255)
GOLD_DARK = (150, 104, 20, 255)
GLOW = (255, 226, 120, 255)
BAR = (40, 34, 46, 200)
BAR_EDGE = (150, 120, 84, 255)


class Canvas:
    """A picture of width x height drawn in its own units, stored K times larger."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.img = Image.new("RGBA", (width * K, height * K), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.img)

    def box(self, x0, y0, x1, y1):
        return (x0 * K, y0 * K, x1 * K - 1, y1 * K - 1)

    def pts(self, points):
        return [(x * K, y * K) for x, y in points]

    def rounded(self, x0, y0, x1, y1, r, fill, border=None, width=0):
        if border:
            self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), r * K, fill=border)
            x0, y0, x1, y1, r = x0 + width, y0 + width, x1 - width, y1 - width, max(0, r - width)
        self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), r * K, fill=fill)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline, width=width * K)

    def polygon(self, points, fill):
        self.draw.polygon(self.pts(points), fill=fill)

    def line(self, points, fill, width):
        self.draw.line(self.pts(points), fill=fill, width=width * K, joint="curve")

    def arc(self, x0, y0, x1, y1, start, end, fill, width):
        self.draw.arc(self.box(x0, y0, x1, y1), start, end, fill=fill, width=width * K)

    def result(self):
        return self.img.resize((self.width, self.height), Image.LANCZOS)


def button(size=80):
    c = Canvas(size, size)
    c.rounded(0, 0, size, size, size * 0.28, WOOD, WOOD_DARK, 4)
    return c


def icon_home():
    c = button()
    c.polygon([(40, 16), (64, 38), (16, 38)], PAPER)
    c.rounded(22, 36, 58, 62, 3, PAPER)
    c.rounded(35, 46, 45, 62, 2, WOOD_DARK)
    return c


def icon_like():
    c = button()
    c.ellipse(18, 22, 42, 46, fill=PAPER)
    c.ellipse(38, 22, 62, 46, fill=PAPER)
    c.polygon([(19, 38), (61, 38), (40, 62)], PAPER)
    return c


def icon_gold():
    c = Canvas(150, 64)
    c.rounded(0, 0, 150, 64, 30, (60, 44, 30, 230), WOOD_DARK, 3)
    c.ellipse(6, 6, 58, 58, fill=GOLD, outline=GOLD_DARK, width=4)
    c.ellipse(20, 20, 44, 44, outline=GOLD_DARK, width=3)
    return c


def chevron(points):
    c = button()
    c.line(points, PAPER, 8)
    return c


def icon_more():
    c = button()
    for x, y in ((20, 20), (44, 20), (20, 44), (44, 44)):
        c.rounded(x, y, x + 16, y + 16, 4, PAPER)
    return c


def icon_achievements():
    c = button()
    star = []
    for i in range(10):
        r = 26 if i % 2 == 0 else 11
        a = math.radians(-90 + i * 36)
        star.append((40 + r * math.cos(a), 42 + r * math.sin(a)))
    c.polygon(star, GOLD)
    return c


def icon_voice():
    c = button()
    c.polygon([(18, 32), (30, 32), (44, 18), (44, 62), (30, 48), (18, 48)], PAPER)
    c.arc(34, 26, 58, 54, -50, 50, PAPER, 4)
    c.arc(34, 18, 68, 62, -50, 50, PAPER, 4)
    return c


def icon_settings():
    c = button()
    for i in range(8):
        a = math.radians(i * 45)
        c.line([(40 + 14 * math.cos(a), 40 + 14 * math.sin(a)),
                (40 + 26 * math.cos(a), 40 + 26 * math.sin(a))], PAPER, 8)
    c.ellipse(20, 20, 60, 60, fill=PAPER)
    c.ellipse(32, 32, 48, 48, fill=WOOD)
    return c


def icon_help():
    c = button()
    c.ellipse(22, 14, 58, 50, fill=GLOW)
    c.rounded(31, 46, 49, 58, 3, PAPER)
    c.rounded(33, 60, 47, 66, 3, PAPER)
    return c


def icon_video():
    c = button()
    c.rounded(14, 22, 66, 58, 8, PAPER)
    c.polygon([(34, 30), (34, 50), (52, 40)], WOOD)
    return c


def icon_wheel():
    c = button()
    c.ellipse(14, 14, 66, 66, fill=PAPER)
    for i in range(6):
        a = math.radians(i * 60)
        c.line([(40, 40), (40 + 26 * math.cos(a), 40 + 26 * math.sin(a))], WOOD, 3)
    c.ellipse(34, 34, 46, 46, fill=GOLD)
    return c


def icon_pages():
    c = button()
    c.polygon([(14, 22), (39, 26), (39, 62), (14, 58)], PAPER)
    c.polygon([(41, 26), (66, 22), (66, 58), (41, 62)], PAPER)
    for y in (34, 42, 50):
        c.line([(19, y - 2), (34, y)], WOOD, 2)
        c.line([(46, y), (61, y - 2)], WOOD, 2)
    return c


def tip_bubble():
    c = Canvas(96, 80)
    c.rounded(2, 2, 94, 62, 22, GLOW, GOLD_DARK, 3)
    c.polygon([(22, 58), (38, 58), (18, 78)], GOLD_DARK)
    c.rounded(44, 14, 52, 40, 3, INK)
    c.ellipse(44, 44, 52, 52, fill=INK)
    return c


def bag(opened):
    c = button(88)
    c.arc(30, 14, 58, 42, 180, 360, PAPER, 5)
    c.rounded(18, 28, 70, 74, 12, PAPER)
    c.rounded(36, 40, 52, 52, 3, WOOD)
    if opened:
        c.polygon([(74, 44), (84, 36), (84, 52)], GLOW)
    return c


def icon_look():
    c = button()
    c.ellipse(16, 16, 52, 52, outline=PAPER, width=7)
    c.line([(48, 48), (64, 64)], PAPER, 10)
    return c


def fold_bar():
    c = Canvas(86, 36)
    c.rounded(0, 0, 86, 36, 16, WOOD, WOOD_DARK, 3)
    c.line([(35, 8), (51, 18), (35, 28)], PAPER, 5)
    return c


def bar_background():
    c = Canvas(110, 630)
    c.rounded(0, 0, 110, 630, 20, BAR, BAR_EDGE, 3)
    return c


def slot():
    c = Canvas(88, 88)
    c.rounded(0, 0, 88, 88, 14, (236, 226, 204, 235), BAR_EDGE, 3)
    return c


def slot_highlight():
    c = Canvas(92, 92)
    c.rounded(0, 0, 92, 92, 16, (0, 0, 0, 0), GLOW, 6)
    return c


def view_frame():
    c = Canvas(560, 560)
    c.rounded(0, 0, 560, 560, 32, PAPER, WOOD_DARK, 8)
    return c


def close_button():
    c = Canvas(72, 72)
    c.ellipse(0, 0, 72, 72, fill=WOOD_DARK)
    c.ellipse(4, 4, 68, 68, fill=WOOD)
    c.line([(24, 24), (48, 48)], PAPER, 7)
    c.line([(48, 24), (24, 48)], PAPER, 7)
    return c


def default_item():
    """An unknown item: a parcel with a question mark."""
    c = Canvas(80, 80)
    c.rounded(8, 8, 72, 72, 10, (214, 186, 140, 255), (120, 92, 60, 255), 4)
    c.arc(28, 18, 52, 42, 180, 420, INK, 6)
    c.line([(40, 42), (40, 50)], INK, 6)
    c.ellipse(36, 56, 44, 64, fill=INK)
    return c


UI_PICTURES = {
    "home": icon_home,
    "like": icon_like,
    "gold": icon_gold,
    "fold_menus": lambda: chevron([(48, 22), (30, 40), (48, 58)]),
    "more_games": icon_more,
    "achievements": icon_achievements,
    "voice": icon_voice,
    "settings": icon_settings,
    "help": icon_help,
    "video": icon_video,
    "wheel": icon_wheel,
    "pages": icon_pages,
    "tip_bubble": tip_bubble,
    "bag": lambda: bag(False),
    "bag_open": lambda: bag(True),
    "look": icon_look,
    "fold_bar": fold_bar,
    "bar": bar_background,
    "slot": slot,
    "slot_highlight": slot_highlight,
    "view_frame": view_frame,
    "close": close_button,
}


def save(picture, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    picture.result().save(path, optimize=True)
    print("wrote", os.path.relpath(path))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for name, draw in UI_PICTURES.items():
        save(draw(), os.path.join(content, "ui", "level", name + ".png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
