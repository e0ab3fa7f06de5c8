#!/usr/bin/env python3
"""Draws rooms 26 to 28 of the Gull Point Hotel, the garden map and their mini-games.

    /usr/bin/python3 tools/gen_puzzles_b_art.py [content-dir]

Writes content/game1/art/puzzles_b/ (gen_icons_art.py frames its icon). Same flat style and
coordinates as gen_case1_art.py (origin at the centre, y up); the rects the templates under
content/game1/scene/ give each picture are noted where it matters. Digits and symbols only: words
a player reads come from the tables. The output is committed; run again only to change it.
"""

import math
import os
import sys

from gen_case1_art import (BRASS, BRASS_DARK, CLEAR, FLOOR, FLOOR_LINE, INK, PAPER, SCREEN, SKIRT,
                           WALL, WALL_DARK, WOOD, WOOD_DARK, WOOD_LIGHT, Canvas)

ART = "game1/art/puzzles_b/"
LAMP_ON = (255, 214, 90)
LAMP_OFF = (70, 64, 58)
STEEL = (120, 128, 138)
STEEL_DARK = (70, 76, 86)
GREEN = (70, 130, 80)
RED = (176, 58, 50)
BLUE = (60, 96, 168)
SEA = (58, 98, 140)
SKY = (150, 190, 222)
GRASS = (96, 150, 78)
GRASS_DARK = (66, 112, 56)
BALL_COLOURS = [(196, 72, 60), (222, 150, 60), (214, 196, 70), (96, 168, 86), (70, 140, 190),
                (140, 96, 180)]
WIRE_COLOURS = [RED, (222, 170, 40), BLUE, GREEN]


def walls(c, wall=WALL, dark=WALL_DARK):
    c.rect(0, 218, 1334, 316, dark)
    c.rect(0, -32, 1334, 186, wall)
    c.rect(0, -125, 1334, 16, SKIRT)
    c.rect(0, -254, 1334, 244, FLOOR)
    for x in range(-700, 701, 160):
        c.line([(x / 3, -132), (x, -375)], FLOOR_LINE, 2)


def frame(c, cx, cy, w, h, fill=PAPER):
    c.rect(cx, cy, w, h, fill, WOOD_DARK, 6)


def digits(c, cx, cy, text, size, fill=INK):
    c.label(cx, cy, text, size, fill)


# Rooms (full screen). The furniture stands where the scene buttons are.

def room26():
    c = Canvas(*SCREEN)
    walls(c)
    c.rect(-450, -120, 240, 170, WOOD, WOOD_DARK, 5)            # btn_1 table with the block box
    c.rect(-450, -60, 150, 40, WOOD_LIGHT, WOOD_DARK, 3)
    c.rect(-250, -250, 160, 100, WOOD_LIGHT, WOOD_DARK, 4)        # btn_6 second block box
    for i in range(3):
        c.rect(-290 + i * 40, -250, 32, 32, (190, 120, 70), INK, 2)
    c.rect(-130, 40, 170, 200, STEEL, STEEL_DARK, 6)              # btn_2 wall safe
    c.ellipse(-130, 40, 80, 80, STEEL_DARK)
    c.rect(100, -110, 200, 200, WOOD_DARK, INK, 4)                # btn_3 knob cabinet
    for x in (50, 100, 150):
        c.ellipse(x, -60, 34, 34, BRASS)
    c.rect(330, 110, 140, 170, STEEL, STEEL_DARK, 5)              # btn_4 fuse box
    c.rect(330, -170, 200, 150, (90, 110, 96), INK, 4)            # btn_5 gauge machine
    for i in range(3):
        c.rect(280 + i * 50, -150, 26, 90, (40, 50, 44))
    return c


def room27():
    c = Canvas(*SCREEN)
    walls(c, (196, 204, 186), (170, 180, 160))
    c.rect(-470, 0, 200, 260, WOOD, WOOD_DARK, 6)                 # btn_1 lamp cabinet
    for i in range(9):
        c.ellipse(-530 + (i % 3) * 60, 60 - (i // 3) * 60, 36, 36, LAMP_OFF)
    c.rect(-170, 120, 220, 160, (110, 140, 170), WOOD_DARK, 8)    # btn_2 window painting
    c.rect(130, -150, 240, 140, WOOD_LIGHT, WOOD_DARK, 5)          # btn_3 ring table
    c.ellipse(80, -150, 90, 90, None, WOOD_DARK, 5)
    c.ellipse(180, -150, 90, 90, None, WOOD_DARK, 5)
    c.rect(330, 100, 160, 180, STEEL, STEEL_DARK, 5)               # btn_4 wire box
    c.rect(330, -245, 60, 40, WOOD_DARK)                            # btn_5 lectern foot
    return c


def room28():
    c = Canvas(*SCREEN)
    walls(c, (206, 184, 150), (180, 158, 124))
    c.rect(-350, -80, 240, 220, (60, 60, 64), INK, 6)              # btn_1 stove
    c.ellipse(-350, -40, 70, 70, STEEL)
    c.rect(100, -60, 260, 200, WOOD, WOOD_DARK, 6)                 # btn_2 mixing desk
    for y in (0, -60, -120):
        c.rect(100, y + 20, 200, 10, INK)
    c.rect(360, 20, 160, 320, (90, 120, 80), WOOD_DARK, 8)          # btn_10 garden door
    c.rect(360, 80, 100, 120, SKY, WOOD_DARK, 4)
    c.ellipse(310, 0, 16, 16, BRASS)
    return c


# The garden map: content 2668 x 750, scrolled between x = -667 and 667.

def map_far():
    c = Canvas(2668, 750)
    c.rect(0, 200, 2668, 350, SKY)
    c.rect(0, 20, 2668, 60, SEA)
    for x in range(-1200, 1300, 420):
        c.ellipse(x, 260, 220, 70, (236, 240, 246))
    return c


def map_main():
    c = Canvas(2668, 750)
    c.rect(0, -180, 2668, 390, GRASS)
    c.polygon([(-1334, 15), (-900, 60), (-300, 30), (300, 70), (900, 40), (1334, 20), (1334, -10),
               (-1334, -10)], GRASS_DARK)
    for x in range(-1250, 1300, 180):
        c.rect(x, -230, 24, 60, WOOD_DARK)
        c.ellipse(x, -180, 90, 70, GRASS_DARK)
    c.rect(0, -80, 2400, 40, (200, 180, 140))                       # the path along the cliff
    c.rect(-900, -20, 240, 200, PAPER, WOOD_DARK, 6)                # board with the slider clue
    c.rect(900, -20, 260, 220, PAPER, WOOD_DARK, 6)                 # board with the gauge clue
    return c


def map_near():
    c = Canvas(4002, 160)
    for x in range(-1900, 2000, 300):
        c.ellipse(x, -20, 220, 150, (52, 92, 46))
        c.ellipse(x + 90, -40, 160, 110, (44, 80, 40))
    return c


def closeup_bg():
    c = Canvas(*SCREEN, WALL_DARK)
    c.rect(0, -250, 1334, 250, WOOD, WOOD_DARK, 6)
    c.rect(0, 0, 1334, 750, None, (40, 30, 22), 18)
    return c


# Sliding blocks: board 390 x 390, cells 120 x 120 at x, y in -125, 0, 125.

def block_board():
    c = Canvas(400, 400)
    c.rect(0, 0, 400, 400, WOOD_DARK, INK, 6, radius=10)
    for i in range(9):
        c.rect(-125 + (i % 3) * 125, 125 - (i // 3) * 125, 118, 118, (70, 46, 28))
    return c


def tile(n):
    def draw():
        c = Canvas(118, 118)
        hue = [(190, 120, 70), (170, 140, 80), (150, 160, 90), (120, 160, 120), (100, 150, 160),
               (110, 120, 180), (150, 110, 170), (180, 100, 130)][n - 1]
        c.rect(0, 0, 116, 116, hue, INK, 3, radius=10)
        digits(c, 0, 0, str(n), 56, PAPER)
        return c
    return draw


def clue_blocks():
    c = Canvas(150, 150)
    frame(c, 0, 0, 150, 150)
    for i in range(8):
        digits(c, -40 + (i % 3) * 40, 40 - (i // 3) * 40, str(i + 1), 26)
    return c


def box_open():
    c = Canvas(420, 300)
    c.rect(0, -40, 400, 200, WOOD, WOOD_DARK, 6)
    c.polygon([(-200, 60), (200, 60), (160, 140), (-160, 140)], WOOD_LIGHT, WOOD_DARK)
    c.rect(0, -30, 300, 120, (50, 34, 22))
    return c


# Dial: face 300 x 300 at (-200, 40); the needle turns about its centre; keys 90 x 90.

def dial_face():
    c = Canvas(300, 300)
    c.ellipse(0, 0, 296, 296, STEEL, STEEL_DARK, 8)
    for n in range(10):
        angle = math.radians(90 + 45 - 45 * n)  # key 1 points up, key 0 up-left
        if n == 9:
            continue
        label = "1·9" if n == 1 else str(n)
        digits(c, 112 * math.cos(angle), 112 * math.sin(angle), label, 26, PAPER)
    c.ellipse(0, 0, 40, 40, STEEL_DARK)
    return c


def dial_needle():
    c = Canvas(300, 300)
    c.polygon([(-10, 0), (0, 96), (10, 0), (0, -20)], RED, INK)
    c.ellipse(0, 0, 26, 26, INK)
    return c


def key(n):
    def draw():
        c = Canvas(90, 90)
        c.ellipse(0, 0, 86, 86, PAPER, INK, 4)
        digits(c, 0, 0, str(n), 40)
        return c
    return draw


def restart_button():
    c = Canvas(90, 90)
    c.ellipse(0, 0, 86, 86, (230, 220, 200), INK, 4)
    c.draw.arc(c.box(0, 0, 50, 50), 40, 320, fill=INK, width=7)
    c.polygon([(16, 30), (34, 10), (10, 8)], INK)
    return c


def clue_dial(sequence):
    def draw():
        c = Canvas(150, 80)
        c.rect(0, 0, 148, 78, PAPER, INK, 3)
        digits(c, 0, 0, " ".join(sequence.split(",")), 28)
        return c
    return draw


def safe_open():
    c = Canvas(420, 420)
    c.rect(0, 0, 400, 400, STEEL_DARK, INK, 6)
    c.rect(0, 0, 320, 320, (40, 40, 44))
    c.rect(0, -100, 200, 40, BRASS, BRASS_DARK, 3)
    return c


# Knobs and keys.

def knob():
    c = Canvas(110, 110)
    c.ellipse(0, 0, 104, 104, BRASS, BRASS_DARK, 5)
    c.rect(0, 30, 12, 40, INK)
    return c


def clue_knobs():
    c = Canvas(150, 90)
    c.rect(0, 0, 148, 88, PAPER, INK, 3)
    digits(c, 0, 0, "2 5 1 3", 30)
    return c


# Segments: five bars stacked; switches 100 x 100.

def segment_panel():
    c = Canvas(340, 380)
    c.rect(0, 0, 340, 380, (40, 40, 46), INK, 6, radius=12)
    for i in range(5):
        c.rect(0, 140 - i * 70, 280, 40, (70, 60, 50), radius=8)
    return c


def segment_lit():
    c = Canvas(280, 40)
    c.rect(0, 0, 280, 40, LAMP_ON, BRASS_DARK, 3, radius=8)
    return c


def switch(n):
    def draw():
        c = Canvas(100, 100)
        c.rect(0, 0, 96, 96, STEEL, STEEL_DARK, 4, radius=10)
        c.rect(0, 12, 30, 50, INK, radius=6)
        digits(c, 0, -32, str(n), 22, PAPER)
        return c
    return draw


def clue_segments():
    c = Canvas(130, 70)
    c.rect(0, 0, 128, 68, (46, 58, 50), WOOD_DARK, 4)
    digits(c, 0, 0, "3 4 2 1", 24, PAPER)
    return c


# Gauges: three columns of six units.

def gauge_frame():
    c = Canvas(110, 400)
    c.rect(0, 0, 110, 400, (40, 50, 44), INK, 5, radius=8)
    for i in range(6):
        c.rect(0, -150 + i * 60, 80, 46, (60, 72, 64))
    return c


def gauge_unit():
    c = Canvas(80, 46)
    c.rect(0, 0, 80, 46, (120, 220, 120), GREEN, 3)
    return c


def gauge_button(n):
    def draw():
        c = Canvas(100, 100)
        c.ellipse(0, 0, 96, 96, [RED, BLUE, GREEN][n - 1], INK, 4)
        digits(c, 0, 0, str(n), 36, PAPER)
        return c
    return draw


def clue_gauges():
    c = Canvas(240, 200)
    for i, v in enumerate((4, 2, 4)):
        x = -70 + i * 70
        c.rect(x, -20, 44, 140, (200, 190, 170), INK, 2)
        c.rect(x, -90 + v * 23 / 2 + 1, 40, v * 23, GREEN)
        digits(c, x, 72, str(i + 1), 20)
    return c


# Nine lamps: 120 x 120 each at x, y in -140, 0, 140.

def lamp_on():
    c = Canvas(110, 110)
    c.ellipse(0, 0, 106, 106, (255, 240, 170))
    c.ellipse(0, 0, 80, 80, LAMP_ON, BRASS_DARK, 4)
    return c


def lamp_off():
    c = Canvas(110, 110)
    c.ellipse(0, 0, 80, 80, LAMP_OFF, INK, 4)
    return c


def lamp_key():
    c = Canvas(130, 130)
    c.rect(0, 0, 126, 126, WOOD, WOOD_DARK, 4, radius=14)
    return c


def clue_lamps9():
    c = Canvas(130, 100)
    c.rect(0, 0, 128, 98, PAPER, WOOD_DARK, 4)
    for i in range(9):
        fill = LAMP_OFF if i == 4 else LAMP_ON
        c.ellipse(-30 + (i % 3) * 30, 30 - (i // 3) * 30, 20, 20, fill, INK, 1)
    return c


def mural():
    c = Canvas(600, 360)
    c.rect(0, 0, 600, 360, (250, 236, 190), BRASS_DARK, 6)
    c.ellipse(0, 40, 200, 200, LAMP_ON)
    for i in range(12):
        a = math.radians(i * 30)
        c.line([(150 * math.cos(a), 40 + 150 * math.sin(a)), (110 * math.cos(a), 40 + 110 * math.sin(a))],
               BRASS_DARK, 6)
    c.rect(0, -130, 500, 40, SEA)
    return c


# Keyed lamps: a painted house with five windows, keys below.

def window_painting():
    c = Canvas(620, 420)
    c.rect(0, 0, 620, 420, (110, 140, 170), WOOD_DARK, 10)
    c.rect(0, -40, 520, 260, (190, 160, 130), INK, 3)
    c.polygon([(-280, 90), (0, 190), (280, 90)], RED, INK)
    for i in range(5):
        c.rect(-200 + i * 100, -30, 60, 80, (40, 44, 60), INK, 3)
    return c


def window_lit():
    c = Canvas(60, 80)
    c.rect(0, 0, 60, 80, LAMP_ON, INK, 3)
    return c


def window_key(n):
    def draw():
        c = Canvas(80, 80)
        c.rect(0, 0, 76, 76, PAPER, INK, 4, radius=10)
        digits(c, 0, 0, str(n), 34)
        return c
    return draw


def clue_windows():
    c = Canvas(150, 100)
    c.rect(0, 0, 148, 98, (190, 160, 130), WOOD_DARK, 4)
    for i in range(5):
        c.rect(-56 + i * 28, 0, 18, 30, LAMP_ON if i in (0, 2, 4) else (40, 44, 60), INK, 1)
    return c


# Ball rings: centres (-170, 30) and (170, 30), radius 130; left place k at (4 - k) x 60 degrees,
# right place 7 + i at 180 + i x 60 degrees, so places 4 and 7 meet in the middle.

def ring_place(k):
    if k <= 6:
        a = math.radians((4 - k) * 60)
        return -170 + 130 * math.cos(a), 30 + 130 * math.sin(a)
    a = math.radians(180 + (k - 7) * 60)
    return 170 + 130 * math.cos(a), 30 + 130 * math.sin(a)


def rings_board():
    c = Canvas(760, 460)
    c.rect(0, 0, 760, 460, WOOD_LIGHT, WOOD_DARK, 6, radius=16)
    for cx in (-170, 170):
        c.ellipse(cx, 30, 260, 260, None, WOOD_DARK, 8)
    for k in range(1, 13):
        x, y = ring_place(k)
        c.ellipse(x, y, 84, 84, (210, 180, 130), WOOD_DARK, 3)
        digits(c, x, y - 52 if y < 30 else y + 52, str(k), 18)
    return c


def ball(n):
    def draw():
        c = Canvas(72, 72)
        c.ellipse(0, 0, 70, 70, BALL_COLOURS[(n - 1) % 6], INK, 3)
        digits(c, 0, 0, str(n), 28, PAPER)
        return c
    return draw


def ring_button(kind):
    def draw():
        c = Canvas(100, 100)
        c.ellipse(0, 0, 96, 96, PAPER, INK, 4)
        if kind == "swap":
            c.polygon([(-30, 8), (-6, 26), (-6, 14), (30, 14), (30, 2), (-6, 2), (-6, -10)], INK)
            c.polygon([(30, -8), (6, -26), (6, -14), (-30, -14), (-30, -2), (6, -2), (6, 10)], INK)
        else:
            c.draw.arc(c.box(0, 0, 56, 56), 200, 340 + 160, fill=INK, width=7)
            c.polygon([(-30, 6), (-14, 24), (-4, 2)], INK)
        return c
    return draw


def clue_rings():
    c = Canvas(150, 90)
    c.rect(0, 0, 148, 88, PAPER, INK, 3)
    for i, n in enumerate((1, 2, 3)):
        c.ellipse(-44 + i * 44, 10, 30, 30, BALL_COLOURS[i], INK, 2)
        digits(c, -44 + i * 44, -28, str(n), 18)
    return c


# Wires: board 600 x 440; left terminals at x = -220, right at 220, y = 150, 50, -50, -150.

def terminal_y(n):
    return 150 - (n - 1) * 100


def wire_board():
    c = Canvas(600, 440)
    c.rect(0, 0, 600, 440, STEEL, STEEL_DARK, 6, radius=12)
    return c


def terminal(left):
    def draw():
        c = Canvas(70, 70)
        c.ellipse(0, 0, 66, 66, (60, 60, 60), INK, 3)
        c.ellipse(0, 0, 26, 26, BRASS)
        return c
    return draw


def terminal_sele():
    c = Canvas(90, 90)
    c.ellipse(0, 0, 86, 86, None, LAMP_ON, 8)
    return c


def wire(i, j):
    def draw():
        c = Canvas(600, 440)
        c.line([(-200, terminal_y(i)), (200, terminal_y(j))], WIRE_COLOURS[i - 1], 10)
        return c
    return draw


def link_mark():
    c = Canvas(30, 30)
    c.ellipse(0, 0, 26, 26, GREEN, INK, 2)
    return c


def terminal_label(n):
    def draw():
        c = Canvas(40, 40)
        digits(c, 0, 0, str(n), 24, PAPER)
        return c
    return draw


def clue_wires():
    c = Canvas(150, 90)
    c.rect(0, 0, 148, 88, PAPER, INK, 3)
    for i, j in ((1, 2), (2, 3), (3, 1), (4, 4)):
        c.line([(-50, 36 - (i - 1) * 24), (50, 36 - (j - 1) * 24)], WIRE_COLOURS[i - 1], 4)
    return c


# The book and its page.

def book_stand():
    c = Canvas(420, 320)
    c.rect(0, 0, 400, 280, (122, 36, 40), (70, 18, 22), 6, radius=8)
    c.rect(-95, 0, 180, 250, PAPER)
    c.rect(95, 0, 180, 250, (200, 190, 170))
    return c


def page():
    c = Canvas(180, 250)
    c.rect(0, 0, 178, 248, PAPER, INK, 2)
    for y in range(90, -100, -30):
        c.line([(-70, y), (70, y)], (170, 160, 140), 3)
    return c


def book_open():
    c = Canvas(420, 320)
    c.rect(0, 0, 400, 280, (122, 36, 40), (70, 18, 22), 6, radius=8)
    c.rect(-95, 0, 180, 250, PAPER)
    c.rect(95, 0, 180, 250, PAPER)
    c.ellipse(95, 20, 120, 120, None, SEA, 6)
    c.line([(95, 20), (95, 70)], SEA, 6)
    return c


def lectern(with_page):
    def draw():
        c = Canvas(140, 150)
        c.rect(0, -40, 30, 80, WOOD_DARK)
        c.polygon([(-70, 20), (70, 20), (60, 70), (-60, 70)], WOOD, WOOD_DARK)
        c.rect(-28, 45, 52, 40, PAPER)
        if with_page:
            c.rect(28, 45, 52, 40, PAPER)
        return c
    return draw


def icon_page():
    c = Canvas(96, 96)
    c.polygon([(-30, 40), (24, 40), (34, 28), (34, -40), (-30, -40)], PAPER, INK)
    for y in (20, 4, -12, -28):
        c.line([(-20, y), (24, y)], (170, 160, 140), 3)
    return c


# Knob and lamps of the stove: seven lamps in a row.

def stove_panel():
    c = Canvas(560, 420)
    c.rect(0, 0, 560, 420, (60, 60, 64), INK, 6, radius=14)
    for i in range(7):
        c.ellipse(-210 + i * 70, 130, 50, 50, LAMP_OFF, INK, 2)
    return c


def stove_knob():
    c = Canvas(160, 160)
    c.ellipse(0, 0, 156, 156, STEEL, STEEL_DARK, 6)
    c.rect(0, 45, 16, 60, RED)
    return c


def lamp_small():
    c = Canvas(50, 50)
    c.ellipse(0, 0, 48, 48, LAMP_ON, BRASS_DARK, 3)
    return c


def clue_stove():
    c = Canvas(150, 100)
    c.rect(0, 0, 148, 98, PAPER, INK, 3)
    c.ellipse(-30, -6, 60, 60, STEEL, INK, 2)
    c.line([(-30, -6), (-56, -6)], RED, 5)                  # pointing left: three quarters round
    c.ellipse(30, 14, 20, 20, LAMP_ON, INK, 1)
    c.ellipse(54, 14, 20, 20, LAMP_ON, INK, 1)
    return c


# Sliders: tracks from x = -265 (value 0) in steps of 46; pictures 200 x 200 at (250, 40).

def slider_track():
    c = Canvas(300, 30)
    c.rect(0, 0, 300, 14, INK, radius=6)
    for v in range(6):
        c.rect(-115 + v * 46, 0, 4, 28, STEEL_DARK)
    return c


def slider_knob():
    c = Canvas(50, 70)
    c.rect(0, 0, 46, 66, BRASS, BRASS_DARK, 4, radius=8)
    return c


def slider_highlight():
    c = Canvas(64, 84)
    c.rect(0, 0, 62, 82, None, LAMP_ON, 6, radius=10)
    return c


SYMBOLS = ["circle", "square", "triangle", "diamond", "cross", "moon", "anchor", "wave"]


def symbol(n):
    def draw():
        c = Canvas(200, 200)
        c.rect(0, 0, 196, 196, PAPER, INK, 4, radius=12)
        kind = SYMBOLS[n - 1]
        if kind == "circle":
            c.ellipse(0, 0, 110, 110, RED)
        elif kind == "square":
            c.rect(0, 0, 100, 100, BLUE)
        elif kind == "triangle":
            c.polygon([(-60, -50), (60, -50), (0, 60)], GREEN)
        elif kind == "diamond":
            c.polygon([(0, 65), (50, 0), (0, -65), (-50, 0)], BRASS)
        elif kind == "cross":
            c.rect(0, 0, 110, 30, INK)
            c.rect(0, 0, 30, 110, INK)
        elif kind == "moon":
            c.ellipse(0, 0, 110, 110, (230, 200, 80))
            c.ellipse(25, 15, 100, 100, PAPER)
        elif kind == "anchor":
            c.rect(0, 10, 14, 110, SEA)
            c.rect(0, 50, 60, 12, SEA)
            c.draw.arc(c.box(0, -20, 100, 80), 0, 180, fill=SEA, width=12)
        else:
            for y in (30, 0, -30):
                c.draw.arc(c.box(-25, y, 50, 30), 180, 360, fill=BLUE, width=8)
                c.draw.arc(c.box(25, y, 50, 30), 0, 180, fill=BLUE, width=8)
        return c
    return draw


def arrow_button(direction):
    def draw():
        c = Canvas(90, 90)
        c.ellipse(0, 0, 86, 86, PAPER, INK, 4)
        s = -1 if direction == "left" else 1
        c.polygon([(s * 24, 0), (-s * 14, 24), (-s * 14, -24)], INK)
        return c
    return draw


def change_button():
    c = Canvas(90, 90)
    c.rect(0, 0, 86, 86, PAPER, INK, 4, radius=12)
    c.rect(-8, 8, 40, 40, None, INK, 4)
    c.rect(8, -8, 40, 40, PAPER, INK, 4)
    return c


def clue_sliders():
    c = Canvas(220, 180)
    for i, v in enumerate((0, 4, 1)):
        y = 55 - i * 40
        c.rect(-40, y, 120, 6, INK)
        c.rect(-100 + v * 24, y, 14, 26, BRASS, BRASS_DARK, 2)
    c.draw.arc(c.box(70, 10, 50, 40), 0, 180, fill=SEA, width=6)
    c.rect(70, 20, 6, 50, SEA)
    c.rect(70, 40, 30, 6, SEA)
    return c


def solved_glint():
    c = Canvas(300, 220)
    c.rect(0, 0, 300, 220, (250, 240, 210), BRASS_DARK, 6, radius=16)
    c.polygon([(0, 80), (20, 20), (80, 10), (30, -20), (50, -80), (0, -40), (-50, -80), (-30, -20),
               (-80, 10), (-20, 20)], LAMP_ON, BRASS_DARK)
    return c


PICTURES = {
    "room26": room26, "room27": room27, "room28": room28,
    "map_far": map_far, "map_main": map_main, "map_near": map_near,
    "closeup_bg": closeup_bg,
    "block_board": block_board, "clue_blocks": clue_blocks, "box_open": box_open,
    "dial_face": dial_face, "dial_needle": dial_needle, "restart": restart_button,
    "safe_open": safe_open,
    "knob": knob, "clue_knobs": clue_knobs,
    "segment_panel": segment_panel, "segment_lit": segment_lit, "clue_segments": clue_segments,
    "gauge_frame": gauge_frame, "gauge_unit": gauge_unit, "clue_gauges": clue_gauges,
    "lamp_on": lamp_on, "lamp_off": lamp_off, "lamp_key": lamp_key, "clue_lamps9": clue_lamps9,
    "mural": mural,
    "window_painting": window_painting, "window_lit": window_lit, "clue_windows": clue_windows,
    "rings_board": rings_board, "ring_turn": ring_button("turn"), "ring_swap": ring_button("swap"),
    "clue_rings": clue_rings,
    "wire_board": wire_board, "terminal": terminal(True), "terminal_sele": terminal_sele,
    "link_mark": link_mark, "clue_wires": clue_wires,
    "book_stand": book_stand, "page": page, "book_open": book_open,
    "lectern_empty": lectern(False), "lectern_page": lectern(True),
    "stove_panel": stove_panel, "stove_knob": stove_knob, "lamp_small": lamp_small,
    "clue_stove": clue_stove,
    "slider_track": slider_track, "slider_knob": slider_knob, "slider_highlight": slider_highlight,
    "arrow_left": arrow_button("left"), "arrow_right": arrow_button("right"),
    "change": change_button, "clue_sliders": clue_sliders,
    "solved": solved_glint,
}
for _n in range(1, 9):
    PICTURES["tile_%d" % _n] = tile(_n)
    PICTURES["symbol_%d" % _n] = symbol(_n)
for _n in range(10):
    PICTURES["key_%d" % _n] = key(_n)
for _n in range(1, 6):
    PICTURES["switch_%d" % _n] = switch(_n)
    PICTURES["window_key_%d" % _n] = window_key(_n)
for _n in range(1, 4):
    PICTURES["gauge_button_%d" % _n] = gauge_button(_n)
for _n in range(1, 13):
    PICTURES["ball_%d" % _n] = ball(_n)
for _n in range(1, 5):
    PICTURES["terminal_label_%d" % _n] = terminal_label(_n)
    for _m in range(1, 5):
        PICTURES["wire_%d_%d" % (_n, _m)] = wire(_n, _m)
DIAL_VARIANTS = ["3,1,4", "2,7,1,8", "1,6,1,8", "5,7,7,2"]
for _n, _seq in enumerate(DIAL_VARIANTS):
    PICTURES["clue_dial_%d" % _n] = clue_dial(_seq)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for name, draw in PICTURES.items():
        draw().save(content, ART + name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
