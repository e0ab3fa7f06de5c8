#!/usr/bin/env python3
"""Draws the pictures of the home screen, the case map and grid, the settings and information
panels, the lucky wheel and the promotion panels into content/ui/frontend/.

Run with a Python that has PIL (Debian: python3-pil, so /usr/bin/python3):
    /usr/bin/python3 tools/gen_frontend_art.py [content-dir]
The output is deterministic and committed. Words are texts drawn over these pictures.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_level_ui_art import Canvas, save, GOLD, GOLD_DARK, PAPER, INK, WOOD, WOOD_DARK  # noqa: E402

NIGHT = (28, 32, 58, 255)
NIGHT_LOW = (52, 48, 84, 255)
SEA = (34, 62, 96, 255)
MOON = (250, 240, 200, 255)
WINDOW = (255, 214, 120, 255)
WALL = (70, 58, 72, 255)
ROOF = (112, 46, 52, 255)
TEAL = (48, 150, 150, 255)
TEAL_DARK = (24, 88, 90, 255)
CORAL = (232, 96, 84, 255)
CORAL_DARK = (150, 50, 44, 255)
GREEN = (90, 200, 100, 255)
RED = (220, 60, 60, 255)
GREY = (120, 124, 138, 255)
WHITE = (250, 250, 250, 255)
SHADE = (0, 0, 0, 90)
SEGMENTS = [(240, 196, 64, 255), (232, 120, 84, 255), (90, 170, 220, 255),
            (140, 200, 110, 255), (190, 120, 200, 255), (250, 160, 60, 255)]


def home_background():
    """The hotel on its cape at night, with the moon over the sea."""
    c = Canvas(1334, 750)
    for i in range(15):
        y = i * 50
        t = i / 14
        col = tuple(int(NIGHT[k] + (NIGHT_LOW[k] - NIGHT[k]) * t) for k in range(3)) + (255,)
        c.rounded(0, y, 1334, y + 52, 0, col)
    c.ellipse(1090, 200, 1190, 300, fill=MOON)  # clear of the title and the top buttons
    c.rounded(0, 560, 1334, 750, 0, SEA)
    c.polygon([(0, 600), (380, 470), (820, 500), (1334, 640), (1334, 750), (0, 750)], (40, 40, 44, 255))
    c.rounded(140, 330, 560, 560, 6, WALL)
    c.polygon([(120, 340), (350, 230), (580, 340)], ROOF)
    for row in range(3):
        for col in range(5):
            x, y = 170 + col * 76, 360 + row * 62
            c.rounded(x, y, x + 40, y + 38, 4, WINDOW if (row + col) % 3 else (90, 80, 100, 255))
    c.rounded(320, 500, 380, 560, 4, WOOD_DARK)
    c.rounded(900, 360, 930, 540, 2, (200, 200, 210, 255))
    c.polygon([(880, 360), (915, 310), (950, 360)], RED)
    return c


def wide_button(fill=TEAL, edge=TEAL_DARK):
    c = Canvas(280, 84)
    c.rounded(0, 0, 280, 84, 40, fill, edge, 5)
    return c


def round_button(glyph):
    c = Canvas(96, 96)
    c.ellipse(0, 0, 96, 96, fill=WOOD_DARK)
    c.ellipse(6, 6, 90, 90, fill=WOOD)
    glyph(c)
    return c


def glyph_sound(c):
    c.polygon([(28, 40), (40, 40), (56, 26), (56, 70), (40, 56), (28, 56)], PAPER)
    c.arc(50, 30, 74, 66, -50, 50, PAPER, 4)


def glyph_info(c):
    c.ellipse(42, 22, 54, 34, fill=PAPER)
    c.rounded(42, 40, 54, 74, 3, PAPER)


def glyph_star(c):
    pts = []
    for i in range(10):
        r = 30 if i % 2 == 0 else 13
        a = math.pi / 2 + i * math.pi / 5
        pts.append((48 + r * math.cos(a), 50 - r * math.sin(a)))
    c.polygon(pts, GOLD)


def glyph_map(c):
    c.polygon([(22, 28), (40, 22), (56, 28), (74, 22), (74, 70), (56, 76), (40, 70), (22, 76)], PAPER)
    c.line([(40, 22), (40, 70)], WOOD_DARK, 2)
    c.line([(56, 28), (56, 76)], WOOD_DARK, 2)


def glyph_grid(c):
    for r in range(3):
        for k in range(3):
            x, y = 24 + k * 18, 24 + r * 18
            c.rounded(x, y, x + 14, y + 14, 2, PAPER)


def glyph_reset(c):
    c.arc(24, 24, 72, 72, 40, 330, PAPER, 7)
    c.polygon([(60, 20), (78, 34), (58, 44)], PAPER)


def glyph_social(c):
    c.ellipse(26, 30, 70, 66, fill=PAPER)
    c.polygon([(34, 60), (30, 76), (48, 64)], PAPER)


def glyph_more(c):
    for x in (30, 48, 66):
        c.ellipse(x - 6, 42, x + 6, 54, fill=PAPER)


def glyph_settings(c):
    for i in range(8):
        a = i * math.pi / 4
        x, y = 48 + 28 * math.cos(a), 48 + 28 * math.sin(a)
        c.ellipse(x - 8, y - 8, x + 8, y + 8, fill=PAPER)
    c.ellipse(24, 24, 72, 72, fill=PAPER)
    c.ellipse(38, 38, 58, 58, fill=WOOD)


def board(w, h):
    c = Canvas(w, h)
    c.rounded(0, 0, w, h, 34, PAPER, WOOD_DARK, 10)
    c.rounded(22, 22, w - 22, 96, 22, WOOD)
    return c


def close_button():
    c = Canvas(64, 64)
    c.ellipse(0, 0, 64, 64, fill=CORAL_DARK)
    c.ellipse(4, 4, 60, 60, fill=CORAL)
    c.line([(20, 20), (44, 44)], WHITE, 6)
    c.line([(44, 20), (20, 44)], WHITE, 6)
    return c


def gold_badge():
    c = Canvas(200, 64)
    c.rounded(0, 0, 200, 64, 30, (40, 34, 46, 220), GOLD_DARK, 3)
    c.ellipse(8, 8, 56, 56, fill=GOLD, outline=GOLD_DARK, width=3)
    return c


def case_card(locked):
    c = Canvas(180, 220)
    c.rounded(0, 0, 180, 220, 20, GREY if locked else PAPER, WOOD_DARK, 6)
    c.rounded(18, 18, 162, 130, 10, NIGHT_LOW)
    c.polygon([(40, 130), (90, 60), (140, 130)], WALL)
    return c


def marker_now():
    c = Canvas(120, 44)
    c.rounded(0, 0, 120, 44, 20, CORAL, CORAL_DARK, 3)
    return c


def marker_pass():
    c = Canvas(110, 110)
    c.ellipse(0, 0, 110, 110, outline=RED, width=7)
    c.line([(28, 58), (48, 78), (84, 34)], RED, 9)
    return c


def marker_sele():
    c = Canvas(200, 240)
    c.rounded(0, 0, 200, 240, 26, None, GOLD, 8)
    c.rounded(8, 8, 192, 232, 20, (0, 0, 0, 0))
    return c


def map_strip():
    c = Canvas(1960, 420)
    c.rounded(0, 0, 1960, 420, 30, (64, 96, 80, 255))
    c.line([(90, 300), (400, 140), (720, 300), (1040, 140), (1360, 300), (1680, 140), (1900, 260)],
           PAPER, 6)
    return c


def wheel():
    """Six 60-degree prizes; the first is centred on the top, the others follow clockwise."""
    size = 460
    c = Canvas(size, size)
    r = size / 2
    c.ellipse(0, 0, size, size, fill=WOOD_DARK)
    for i in range(6):
        start = -90 - 30 + i * 60
        c.draw.pieslice(c.box(10, 10, size - 10, size - 10), start * 1, start + 60, fill=SEGMENTS[i])
    for i in range(6):
        a = math.radians(30 + i * 60)
        c.line([(r, r), (r + (r - 10) * math.sin(a), r - (r - 10) * math.cos(a))], WHITE, 3)
    c.ellipse(r - 30, r - 30, r + 30, r + 30, fill=GOLD, outline=GOLD_DARK, width=4)
    return c


def wheel_frame():
    c = Canvas(520, 540)
    c.ellipse(0, 20, 520, 540, fill=(90, 50, 30, 255))
    c.polygon([(236, 0), (284, 0), (260, 60)], RED)
    return c


def light(col):
    c = Canvas(40, 40)
    c.ellipse(0, 0, 40, 40, fill=(40, 40, 40, 255))
    c.ellipse(5, 5, 35, 35, fill=col)
    return c


def slider_track():
    c = Canvas(400, 24)
    c.rounded(0, 0, 400, 24, 12, (90, 80, 70, 255))
    return c


def slider_handle():
    c = Canvas(48, 48)
    c.ellipse(0, 0, 48, 48, fill=GOLD_DARK)
    c.ellipse(5, 5, 43, 43, fill=GOLD)
    return c


def promo(col):
    c = Canvas(560, 320)
    c.rounded(0, 0, 560, 320, 24, col, WHITE, 6)
    c.ellipse(200, 60, 360, 220, fill=(255, 255, 255, 120))
    return c


def dim():
    c = Canvas(16, 16)
    c.rounded(0, 0, 16, 16, 0, (0, 0, 0, 150))
    return c


PICTURES = {
    "home_bg": home_background,
    "button": wide_button,
    "button_coral": lambda: wide_button(CORAL, CORAL_DARK),
    "icon_sound": lambda: round_button(glyph_sound),
    "icon_about": lambda: round_button(glyph_info),
    "icon_rate": lambda: round_button(glyph_star),
    "icon_map": lambda: round_button(glyph_map),
    "icon_grid": lambda: round_button(glyph_grid),
    "icon_reset": lambda: round_button(glyph_reset),
    "icon_social": lambda: round_button(glyph_social),
    "icon_more": lambda: round_button(glyph_more),
    "icon_settings": lambda: round_button(glyph_settings),
    "board": lambda: board(700, 460),
    "board_wide": lambda: board(1100, 600),
    "close": close_button,
    "gold_badge": gold_badge,
    "case_card": lambda: case_card(False),
    "case_card_locked": lambda: case_card(True),
    "marker_now": marker_now,
    "marker_pass": marker_pass,
    "marker_sele": marker_sele,
    "map_strip": map_strip,
    "wheel": wheel,
    "wheel_frame": wheel_frame,
    "light_red": lambda: light(RED),
    "light_green": lambda: light(GREEN),
    "light_off": lambda: light((70, 70, 70, 255)),
    "slider_track": slider_track,
    "slider_handle": slider_handle,
    "promo_1": lambda: promo((70, 130, 200, 255)),
    "promo_2": lambda: promo((200, 110, 70, 255)),
    "dim": dim,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for name, draw in PICTURES.items():
        save(draw(), os.path.join(content, "ui", "frontend", name + ".png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
