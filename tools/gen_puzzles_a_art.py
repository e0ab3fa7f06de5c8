#!/usr/bin/env python3
"""Draws rooms 24 and 25 of the guest floor and the puzzles in them.

    /usr/bin/python3 tools/gen_puzzles_a_art.py [content-dir]

Room 24 (scene33) is the harbour pilot's room: a lighthouse picture in nine swapped tiles, a ship
picture on a neighbour board, a chart chest with empty slots, a wheel safe and a keypad cabinet.
Room 25 (scene34) is the clockmaker's room: a compass rose in turning quarters, a weather vane with
three arrows, a bead rack, a shelf of tins that change their label and a locked ledger. Every piece
shows its state at a glance (tiles by their picture, wheels and keys by digits drawn as texts, slots
filled or empty, arrows by direction). Same flat style as gen_case1_art.py; output is committed.
"""

import math
import os
import sys

from gen_case1_art import (BRASS, BRASS_DARK, INK, PAPER, SCREEN, STORM, STORM_LIGHT, WOOD,
                           WOOD_DARK, WOOD_LIGHT, CLEAR, Canvas)
from gen_hallway_art import room_walls

OUT = "game1/art/puzzles_a/"
SEA = (52, 96, 140)
SKY = (150, 190, 222)
SAND = (226, 206, 150)
RED = (186, 58, 52)
GREEN = (70, 140, 84)
BLUE = (60, 100, 190)
PURPLE = (122, 76, 150)
GOLD = (232, 190, 70)
WHITE = (246, 244, 236)
DIM = (0, 0, 0, 150)

TILE = 100  # board tiles, three by three


def lighthouse(c):
    s = 3 * TILE
    c.rect(0, 0, s, s, SKY)
    c.rect(0, -s / 2 + 50, s, 100, SEA)
    c.polygon([(-40, -100), (40, -100), (22, 90), (-22, 90)], WHITE, INK)
    for y in (-60, 0, 60):
        c.rect(0, y, 70 - (y + 60) / 6, 18, RED)
    c.rect(0, 100, 56, 26, GOLD, INK, 2)
    c.polygon([(-34, 113), (34, 113), (0, 140)], RED, INK)
    c.ellipse(-100, 100, 60, 30, WHITE)
    c.ellipse(110, 60, 50, 24, WHITE)
    c.polygon([(-150, -100), (-60, -100), (-90, -80)], SAND)


def ship(c):
    s = 3 * TILE
    c.rect(0, 0, s, s, (240, 200, 150))
    c.ellipse(90, 90, 70, 70, (250, 150, 80))
    c.rect(0, -100, s, 100, SEA)
    c.polygon([(-110, -50), (110, -50), (80, -100), (-80, -100)], WOOD_DARK, INK)
    c.rect(0, 40, 8, 180, WOOD_DARK)
    c.polygon([(6, 120), (6, -40), (100, -40)], WHITE, INK)
    c.polygon([(-6, 110), (-6, -30), (-90, -30)], PAPER, INK)
    c.polygon([(4, 130), (4, 150), (40, 140)], RED)
    for x in (-120, -40, 60, 130):
        c.line([(x - 20, -120), (x, -112), (x + 20, -120)], WHITE, 3)


def whole(draw):
    c = Canvas(3 * TILE, 3 * TILE)
    draw(c)
    return c


def tiles(draw, mapping):
    """Tile t shows slice mapping[t] (1 ... 9, row by row from the top left)."""
    full = whole(draw).img
    out = {}
    for t, piece in mapping.items():
        col, row = (piece - 1) % 3, (piece - 1) // 3
        c = Canvas(TILE, TILE)
        c.img.paste(full.crop((col * TILE, row * TILE, (col + 1) * TILE, (row + 1) * TILE)))
        c.rect(0, 0, TILE, TILE, None, INK, 2)
        out[t] = c
    return out


# The swap board's tiles are dealt 1 ... 9 but tile t shows the slice below: ansStr on the board
# (7,2,3,4,6,5,1,8,9) names, cell by cell, the tile that shows that cell's slice.
SWAP_SLICES = {1: 7, 2: 2, 3: 3, 4: 4, 5: 6, 6: 5, 7: 1, 8: 8, 9: 9}
NEIGHBOUR_SLICES = {t: t for t in range(1, 10)}


def thumbnail(draw, size=150):
    c = Canvas(size + 12, size + 12, WOOD_DARK)
    full = whole(draw).img.resize((size, size))
    c.img.paste(full, (6, 6))
    return c


def room24():
    c = Canvas(*SCREEN)
    room_walls(c)
    # The lighthouse picture, the ship picture, the chart chest, the safe, the keypad cabinet.
    c.rect(-470, 120, 170, 170, WOOD_DARK)
    c.img.paste(whole(lighthouse).img.resize((150, 150)), c.box(-470, 120, 150, 150)[:2])
    c.rect(-230, 140, 170, 130, WOOD_DARK)
    c.img.paste(whole(ship).img.resize((150, 110)), c.box(-230, 140, 150, 110)[:2])
    c.rect(20, -200, 260, 130, WOOD, WOOD_DARK, 6)
    c.rect(20, -150, 260, 26, WOOD_LIGHT, WOOD_DARK, 3)
    c.rect(200, -60, 180, 240, (90, 96, 104), INK, 6)
    c.ellipse(200, -40, 80, 80, (150, 156, 164), INK, 4)
    c.rect(380, 40, 120, 200, WOOD_DARK, INK, 4)
    c.rect(380, 60, 70, 90, (40, 44, 48))
    c.rect(-10, 140, 110, 140, PAPER, INK, 3)  # the pilot's notice board
    c.rect(-400, -200, 200, 110, WOOD_DARK, INK, 5)  # the sea trunk and its padlock
    c.rect(-400, -170, 44, 40, BRASS, BRASS_DARK, 3)
    c.rect(-420, -20, 150, 100, (70, 86, 112), INK, 5)  # the signal board
    for x in (-465, -420, -375):
        c.polygon([(x, 10), (x - 10, -10), (x + 10, -10)], WHITE)
    return c


def room25():
    c = Canvas(*SCREEN)
    room_walls(c)
    c.ellipse(-470, 140, 170, 170, WOOD_DARK)
    c.ellipse(-470, 140, 150, 150, PAPER)
    c.rect(-220, 120, 160, 160, (70, 86, 112), INK, 6)
    c.rect(30, 150, 220, 110, WOOD, WOOD_DARK, 6)
    for x in (-50, 0, 50, 100):
        c.ellipse(x - 10, 150, 26, 26, BRASS)
    c.rect(250, -160, 280, 40, WOOD_DARK)
    for i, colour in enumerate((RED, GREEN, BLUE, PURPLE)):
        c.rect(150 + i * 66, -110, 50, 60, colour, INK, 3)
    c.rect(-200, -200, 200, 90, BOOK_RED, INK, 4)
    c.ellipse(380, 170, 120, 120, PAPER, INK, 6)  # the wall of stopped clocks
    clock_hands(c, 380, 170, STOPPED[0], 50, STOPPED[1])
    for x, y, r in ((300, 238, 28), (262, 168, 24), (446, 246, 20)):
        c.ellipse(x, y, 2 * r, 2 * r, PAPER, INK, 4)
        clock_hands(c, x, y, STOPPED[0], r, STOPPED[1])
    c.rect(380, 60, 120, 40, BRASS, BRASS_DARK, 3)  # the plaque under it
    c.rect(-450, -110, 130, 150, (90, 96, 104), INK, 5)  # the lever box
    for x in (-485, -450, -415):
        c.rect(x, -110, 8, 110, INK)
    c.rect(30, -10, 220, 30, WOOD_DARK)  # the jar shelf
    for i, colour in enumerate((GOLD, STORM_LIGHT, BLUE, RED)):
        c.ellipse(-48 + i * 52, 22, 40, 40, colour, INK, 3)
    return c


BOOK_RED = (122, 36, 40)


def clock_hands(c, cx, cy, hour, r, minute=0):
    a = math.radians(90 - (hour + minute / 60) * 30)
    m = math.radians(90 - minute * 6)
    c.line([(cx, cy), (cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55)], INK, 6)
    c.line([(cx, cy), (cx + math.cos(m) * r * 0.85, cy + math.sin(m) * r * 0.85)], INK, 4)


# Every electric clock in the hotel stopped when the power went: ten past midnight.
STOPPED = (0, 10)


# Slot board.

def slot(size):
    c = Canvas(size, size)
    c.rect(0, 0, size - 4, size - 4, (70, 56, 40), (40, 30, 20), 3, radius=6)
    return c


def target_slot(size):
    c = slot(size)
    c.rect(0, 0, size - 22, size - 22, None, GOLD, 3, radius=4)
    return c


def piece(size, colour):
    c = Canvas(size, size)
    c.rect(0, 0, size - 14, size - 14, colour, INK, 3, radius=6)
    c.ellipse(0, 0, size / 4, size / 4, WHITE)
    return c


def shape_done(n):
    c = Canvas(90, 90)
    colours = [RED, GREEN, BLUE, PURPLE, GOLD, SEA]
    c.ellipse(0, 0, 84, 84, colours[n - 1], INK, 4)
    c.label(0, 0, str(n), 40, WHITE)
    return c


def chest_board():
    c = Canvas(1000, 520, (58, 44, 30))
    c.rect(0, 0, 990, 510, None, WOOD_LIGHT, 8, radius=14)
    return c


# Wheels, keys and fields: the digits and letters are texts drawn over these.

def wheel():
    c = Canvas(90, 130)
    c.rect(0, 0, 86, 126, (214, 214, 206), INK, 4, radius=12)
    c.line([(-36, 40), (36, 40)], (160, 160, 150), 2)
    c.line([(-36, -40), (36, -40)], (160, 160, 150), 2)
    c.polygon([(0, 60), (-10, 50), (10, 50)], INK)
    return c


def safe_face(open_):
    c = Canvas(700, 520, (80, 86, 94))
    c.rect(0, 0, 690, 510, None, INK, 8, radius=10)
    if open_:
        c.rect(0, 0, 560, 380, (30, 30, 34))
        c.rect(0, -40, 200, 120, PAPER, INK, 3)
        c.ellipse(0, -40, 60, 60, GREEN, INK, 3)
    return c


def key(size=90):
    c = Canvas(size, size)
    c.rect(0, 0, size - 4, size - 4, (226, 222, 210), INK, 3, radius=10)
    return c


def display(w=360, h=80):
    c = Canvas(w, h)
    c.rect(0, 0, w - 4, h - 4, (30, 50, 36), INK, 4, radius=6)
    return c


def cabinet_open():
    c = Canvas(600, 460, (40, 44, 48))
    c.rect(0, 0, 590, 450, None, WOOD_DARK, 10)
    c.rect(0, -60, 240, 60, BRASS, BRASS_DARK, 3)
    c.rect(0, 60, 300, 40, BRASS, BRASS_DARK, 3)  # the pilot's old telescope
    c.rect(170, 60, 50, 56, BRASS_DARK, INK, 3)
    return c


def field(w=260, h=80):
    c = Canvas(w, h)
    c.rect(0, 0, w - 4, h - 4, WHITE, INK, 3, radius=6)
    return c


def ledger(open_):
    c = Canvas(760, 500, CLEAR)
    c.rect(0, 0, 740, 480, BOOK_RED, INK, 6, radius=12)
    if open_:
        c.rect(-180, 0, 340, 440, PAPER, INK, 3)
        c.rect(180, 0, 340, 440, PAPER, INK, 3)
        for y in range(-160, 180, 40):
            c.line([(-330, y), (-30, y)], (190, 180, 160), 2)
            c.line([(30, y), (330, y)], (190, 180, 160), 2)
    return c


def note(w=300, h=200, colour=PAPER):
    c = Canvas(w, h)
    c.rect(0, 0, w - 6, h - 6, colour, INK, 3, radius=4)
    c.ellipse(0, h / 2 - 14, 16, 16, RED)
    return c


# Rotating pieces.

def compass_full(size=320):
    c = Canvas(size, size, PAPER)
    r = size / 2 - 10
    c.ellipse(0, 0, 2 * r, 2 * r, (236, 226, 200), INK, 4)
    c.polygon([(0, r - 10), (-22, 0), (22, 0)], RED, INK)
    c.polygon([(0, -r + 10), (-22, 0), (22, 0)], WHITE, INK)
    c.polygon([(r - 10, 0), (0, -18), (0, 18)], STORM, INK)
    c.polygon([(-r + 10, 0), (0, -18), (0, 18)], STORM_LIGHT, INK)
    c.ellipse(0, r - 40, 18, 18, RED, INK, 2)
    return c


def compass_quarters():
    """Four quarters, 1 top left ... 4 bottom right, each upright at step 0."""
    full = compass_full().img
    out = {}
    h = 160
    for k, (x, y) in enumerate(((0, 0), (h, 0), (0, h), (h, h)), start=1):
        c = Canvas(h, h)
        c.img.paste(full.crop((x, y, x + h, y + h)))
        c.rect(0, 0, h, h, None, INK, 2)
        out[k] = c
    return out


def arrow(colour, size=130):
    c = Canvas(size, size)
    c.ellipse(0, 0, size - 6, size - 6, (236, 226, 200), INK, 3)
    c.polygon([(0, 50), (-24, 10), (-9, 10), (-9, -46), (9, -46), (9, 10), (24, 10)], colour,
              INK)
    return c


ARROW_COLOURS = [RED, GREEN, BLUE]
# The weather vane's five variants, the steps of arrows 1 ... 3 (90 degrees anticlockwise each);
# the same lists are the puzzle's `ans` on s34_guizi2.
VANE_VARIANTS = [(1, 3, 2), (2, 0, 3), (3, 1, 1), (0, 2, 1), (1, 1, 3)]


def vane_clue(steps):
    c = Canvas(420, 180, PAPER)
    c.rect(0, 0, 414, 174, None, INK, 3)
    for i, step in enumerate(steps):
        a = arrow(ARROW_COLOURS[i]).img.rotate(90 * step)
        c.img.alpha_composite(a.resize((110, 110)), (25 + i * 130, 35))
    return c


def reset_button():
    c = Canvas(110, 110)
    c.ellipse(0, 0, 104, 104, BRASS, BRASS_DARK, 4)
    c.draw.arc(c.box(0, 0, 60, 60), 40, 320, fill=INK, width=8)
    c.polygon([(26, 22), (40, 2), (10, 8)], INK)
    return c


# Sliding beads.

def rail():
    c = Canvas(520, 40)
    c.rect(0, 0, 510, 12, WOOD_DARK)
    for x in (-180, -60, 60, 180):
        c.rect(x, 0, 4, 34, INK)
    return c


def bead(colour):
    c = Canvas(80, 80)
    c.ellipse(0, 0, 74, 74, colour, INK, 4)
    c.ellipse(-12, 12, 18, 18, WHITE)
    return c


BEAD_COLOURS = [RED, GREEN, BLUE]
BEAD_TARGETS = [2, 0, 3]  # positions 0 ... 3 from the left; `ans1` ... `ans3` on s34_guizi3


def bead_clue():
    c = Canvas(320, 220, PAPER)
    c.rect(0, 0, 314, 214, None, INK, 3)
    for row, (colour, pos) in enumerate(zip(BEAD_COLOURS, BEAD_TARGETS)):
        y = 60 - row * 60
        c.line([(-120, y), (120, y)], WOOD_DARK, 4)
        for x in (-90, -30, 30, 90):
            c.line([(x, y - 10), (x, y + 10)], INK, 2)
        c.ellipse(-90 + pos * 60, y, 40, 40, colour, INK, 3)
    return c


def backdrop():
    c = Canvas(*SCREEN, DIM)
    return c


# Changing pictures: tins whose labels show four symbols.

def symbol(n, size=120):
    c = Canvas(size, size)
    c.rect(0, 0, size - 4, size - 4, PAPER, INK, 4, radius=10)
    if n == 1:
        c.ellipse(0, 0, 60, 60, GOLD, INK, 3)  # sun
    elif n == 2:
        c.ellipse(0, 0, 60, 60, STORM_LIGHT, INK, 3)  # moon
        c.ellipse(16, 10, 50, 50, PAPER)
    elif n == 3:
        pts = []
        for i in range(10):
            r = 32 if i % 2 == 0 else 14
            a = math.radians(90 + i * 36)
            pts.append((math.cos(a) * r, math.sin(a) * r))
        c.polygon(pts, BLUE, INK)  # star
    else:
        c.polygon([(0, 34), (-30, -22), (30, -22)], RED, INK)  # wave crest (triangle)
    return c


TIN_TARGETS = [3, 1, 4, 2]  # `a1` ... `a4` on s34_guizi4


def tin_clue():
    c = Canvas(500, 160, PAPER)
    c.rect(0, 0, 494, 154, None, INK, 3)
    for i, n in enumerate(TIN_TARGETS):
        s = symbol(n, 100).img
        c.img.alpha_composite(s, (25 + i * 115, 30))
    return c


def tins_done():
    c = Canvas(560, 220)
    c.rect(0, 0, 550, 210, (70, 140, 84, 120), GREEN, 6, radius=14)
    return c


def solved_frame(draw):
    c = Canvas(3 * TILE + 24, 3 * TILE + 24, WOOD_DARK)
    c.img.paste(whole(draw).img, (12, 12))
    c.rect(0, 0, 3 * TILE + 24, 3 * TILE + 24, None, GOLD, 6)
    return c


def tile_frame():
    c = Canvas(3 * TILE + 24, 3 * TILE + 24, WOOD_DARK)
    return c


def room_safe_open():
    c = Canvas(180, 240)
    c.rect(0, 0, 176, 236, (40, 40, 44), INK, 6)
    c.rect(-60, 0, 40, 236, (120, 126, 134), INK, 3)
    c.rect(20, -30, 80, 50, PAPER, INK, 2)
    return c


def room_cabinet_open():
    c = Canvas(120, 200)
    c.rect(0, 0, 116, 196, (30, 30, 34), INK, 4)
    for x in (-30, 0, 30):  # rolled charts
        c.rect(x, 30, 24, 80, PAPER, INK, 2, radius=6)
    return c


def room_ledger_open():
    c = Canvas(200, 90)
    c.rect(-50, 0, 98, 86, PAPER, INK, 3)
    c.rect(50, 0, 98, 86, PAPER, INK, 3)
    for y in (-20, 0, 20):
        c.line([(-90, y), (-10, y)], (190, 180, 160), 2)
        c.line([(10, y), (90, y)], (190, 180, 160), 2)
    return c


SIGNAL_TARGETS = [0, 1, 2, 3, 0, 1]  # `a1` ... `a6` on s33_guizi8


def signal_clue():
    c = Canvas(480, 120, PAPER)
    c.rect(0, 0, 474, 114, None, INK, 3)
    for i, step in enumerate(SIGNAL_TARGETS):
        a = arrow(WOOD_LIGHT).img.rotate(90 * step).resize((70, 70))
        c.img.alpha_composite(a, (15 + i * 76, 25))
    return c


def rail_v():
    c = Canvas(40, 380)
    c.rect(0, 0, 12, 370, WOOD_DARK)
    for y in (-160, -80, 0, 80, 160):
        c.rect(0, y, 34, 4, INK)
    return c


LEVER_TARGETS = [4, 1, 3]  # positions 0 ... 4 from the bottom; `ans1` ... `ans3` on s34_guizi7


def lever_clue():
    c = Canvas(220, 240, PAPER)
    c.rect(0, 0, 214, 234, None, INK, 3)
    for i, (colour, pos) in enumerate(zip(BEAD_COLOURS, LEVER_TARGETS)):
        x = -60 + i * 60
        c.line([(x, -90), (x, 90)], WOOD_DARK, 4)
        c.ellipse(x, -90 + pos * 45, 34, 34, colour, INK, 3)
    return c


# The jar shelf's five variants, the symbol of jars 1 ... 4; the same lists are `ans` on s34_guizi8.
JAR_VARIANTS = [(2, 4, 1, 3), (3, 3, 2, 4), (4, 1, 3, 2), (1, 2, 4, 4), (2, 3, 3, 1)]


def jar_clue(symbols):
    c = Canvas(360, 110, PAPER)
    c.rect(0, 0, 354, 104, None, INK, 3)
    for i, n in enumerate(symbols):
        c.img.alpha_composite(symbol(n, 76).img, (18 + i * 84, 17))
    return c


def pictures():
    p = {
        "signal_clue": signal_clue,
        "rail_v": rail_v,
        "lever_clue": lever_clue,
        "room_safe_open": room_safe_open,
        "room_cabinet_open": room_cabinet_open,
        "room_ledger_open": room_ledger_open,
        "room24": room24,
        "room25": room25,
        "sw_thumb": lambda: thumbnail(lighthouse),
        "nb_thumb": lambda: thumbnail(ship),
        "sw_solved": lambda: solved_frame(lighthouse),
        "nb_solved": lambda: solved_frame(ship),
        "tile_frame": tile_frame,
        "chest_board": chest_board,
        "slot_small": lambda: slot(70),
        "slot_large": lambda: slot(110),
        "slot_small_target": lambda: target_slot(70),
        "slot_large_target": lambda: target_slot(110),
        "piece_small": lambda: piece(70, GOLD),
        "piece_large": lambda: piece(110, SEA),
        "wheel": wheel,
        "safe": lambda: safe_face(False),
        "safe_open": lambda: safe_face(True),
        "key": key,
        "display": display,
        "cabinet": lambda: safe_face(False),
        "cabinet_open": cabinet_open,
        "field": field,
        "ledger": lambda: ledger(False),
        "ledger_open": lambda: ledger(True),
        "note": note,
        "note_yellow": lambda: note(260, 200, (246, 226, 120)),
        "plaque": lambda: note(300, 120, BRASS),
        "clock": lambda: clock_big(),
        "compass_solved": compass_full,
        "reset": reset_button,
        "rail": rail,
        "bead_clue": bead_clue,
        "backdrop": backdrop,
        "tin_clue": tin_clue,
        "tins_done": tins_done,
        "vane_done": lambda: vane_clue((0, 0, 0)),
    }
    for t, c in tiles(lighthouse, SWAP_SLICES).items():
        p["sw_tile_%d" % t] = (lambda c=c: c)
    for t, c in tiles(ship, NEIGHBOUR_SLICES).items():
        p["nb_tile_%d" % t] = (lambda c=c: c)
    for n in range(1, 7):
        p["shape_%d" % n] = (lambda n=n: shape_done(n))
    for k, c in compass_quarters().items():
        p["compass_%d" % k] = (lambda c=c: c)
    for i, colour in enumerate(ARROW_COLOURS, start=1):
        p["arrow_%d" % i] = (lambda colour=colour: arrow(colour))
    p["arrow_plain"] = lambda: arrow(WOOD_LIGHT)
    for v, steps in enumerate(VANE_VARIANTS):
        p["vane_clue_%d" % v] = (lambda steps=steps: vane_clue(steps))
    for i, colour in enumerate(BEAD_COLOURS, start=1):
        p["bead_%d" % i] = (lambda colour=colour: bead(colour))
    for n in range(1, 5):
        p["symbol_%d" % n] = (lambda n=n: symbol(n))
    for v, symbols in enumerate(JAR_VARIANTS):
        p["jar_clue_%d" % v] = (lambda symbols=symbols: jar_clue(symbols))
    return p


def clock_big():
    c = Canvas(260, 260)
    c.ellipse(0, 0, 250, 250, PAPER, INK, 8)
    for h in range(12):
        a = math.radians(90 - h * 30)
        c.line([(math.cos(a) * 100, math.sin(a) * 100), (math.cos(a) * 115, math.sin(a) * 115)],
               INK, 5)
    clock_hands(c, 0, 0, STOPPED[0], 110, STOPPED[1])
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for name, draw in pictures().items():
        draw().save(content, OUT + name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
