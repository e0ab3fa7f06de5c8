#!/usr/bin/env python3
"""Draws the walkthrough pages of case 1: the screen before each step with the spot to tap ringed.

    /usr/bin/python3 tools/gen_help_art.py [build-dir]
    python3 tools/gen_help_art.py --check

Plays tools/help_shots.txt headless with the built game (build/app/sleuth by default), once per
language group, and writes content/help/1/<page>_<cn|jp|en>.png at half size, the spots of PAGES
ringed. Page N is PAGES[N - 1]: its row in Data/config and the OverChangeHelpPage of the step that
finishes it follow the same order: `--check` (in the test suite) reports where they do not.
Drawing needs Pillow (Debian: python3-pil).

A shots script takes a page's picture with `screenshot help-shots/<shot>.png`, or asks for it with
a comment the game skips,

    # shot radio before: tap Canvas_scene/PanelRoot/s31_guizi1/keypad/3

which takes it just before the next step of that text, also inside an included script (the
rooms' solve scripts play the steps; the shots come between them). Run the tool again when a
step's screen changes; the output is committed.
"""

import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile


HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CONTENT = os.path.join(ROOT, "content")
SCREEN = (1334, 750)
RING = (255, 214, 64, 255)
RING_SHADOW = (40, 24, 0, 200)
SHOT_BEFORE = re.compile(r"#\s*shot\s+(\S+)\s+before:\s*(.+)$")


def node(panel, path):
    """The rect of a node of a case panel, from its content file (canvas units, y up)."""
    return ("node", panel, path)


def step(panel, path):
    """The node of a case panel whose component finishes the page's step ("" for the root)."""
    return (panel, path)


def answer(n):
    """The n-th option of the question panel."""
    return ("node", "Prefabs/public/selePanel", f"info/{n}")


def bar_slot(n):
    """The n-th slot of the inventory bar, from the top."""
    return (524, 220 - 94 * (n - 1), 90, 90)


# Page -> (its shot, the step that finishes it, the spots to ring): a spot is x, y, width, height
# in canvas units (origin at the centre, y up), or a node whose rect is read from the content.
# `--check` holds the content to this order.
PAGES = [
    # The lobby and room 12.
    ("bell", step("s27_guizi1", "bell"), [node("s27_guizi1", "bell/click")]),
    ("desk_key", step("s27_guizi1", "drawer"), [node("s27_guizi1", "drawer/mask/item")]),
    ("door12", step("s27_guizi2", "lock"), [node("s27_guizi2", "lock/click")]),
    ("wardrobe", step("s28_guizi1", "handle"), [node("s28_guizi1", "handle/click")]),
    ("guestbook", step("s28_guizi1", "wardrobe/root/book"),
     [node("s28_guizi1", "wardrobe/root/book")]),
    ("typewriter", step("s28_guizi2", "paper"),
     [node("s28_guizi2", "keys/2"), node("s28_guizi2", "keys/3")]),
    # Room 21.
    ("room21", step("scene30", "badge"),
     [node("scene30", "body"), node("scene30", "rope"), node("scene30", "badge")]),
    ("wren", step("scene30", "wren"), [node("scene30", "wren")]),
    ("porter", step("s30_guizi3", "s3"), [node("scene30", "btn_3")]),
    ("coat", step("scene30", "getItemRoot/coat"), [node("scene30", "getItemRoot/coat")]),
    # Rooms 22 and 23.
    ("lock22", step("s29_guizi2", "lock"), [node("s29_guizi2", "lock/click")]),
    ("lark", step("s31_guizi5", "told"), [answer(2)]),
    ("nightstand", step("s31_guizi2", "drawer"), [node("s31_guizi2", "knob/click")]),
    ("radio", step("s31_guizi1", "compartment"),
     [node("s31_guizi1", f"keypad/{key}") for key in (3, 1, 4)]),
    ("connecting", step("s31_guizi4", "handle"), [node("s31_guizi4", "handle/click")]),
    ("balcony", step("s32_guizi1", "underbed"), [node("s32_guizi1", "choice/sele2")]),
    ("note", step("Event_g1_sui2", ""), [bar_slot(2)]),
    ("easel", step("s32_guizi2", "photo"), [node("s32_guizi2", "lamp/click")]),
    # Room 24.
    ("lock24", step("s29_guizi4", "lock"), [node("s29_guizi4", "lock/click")]),
    ("moss", step("s33_guizi12", "questions"), [answer(2)]),
    ("safe24", step("s33_guizi5", "safe"), [(0, 0, 480, 150)]),
    ("cabinet24", step("s33_guizi6", "cabinet"),
     [node("s33_guizi6", f"cabinet/keys/{key}") for key in (2, 5, 1, 9)]),
    # Room 25.
    ("lock25", step("s29_guizi5", "lock"), [node("s29_guizi5", "lock/click")]),
    ("clocks", step("s34_guizi5", "clocks"), [node("s34_guizi5", "clocks")]),
    ("ledger", step("s34_guizi6", "ledger"),
     [node("s34_guizi6", "ledger/1"), node("s34_guizi6", "ledger/2")]),
    # Room 26.
    ("lock26", step("s29_guizi6", "lock"), [node("s29_guizi6", "lock/click")]),
    ("fuse", step("s35_guizi4", "fuse"), [node("scene35", "btn_4"), (330, 230, 130, 60)]),
    ("blockbox", step("s35_guizi1", "board"), [node("scene35", "btn_1"), (-450, 170, 150, 150)]),
    ("safe26", step("s35_guizi2", "dial"), [node("scene35", "btn_2"), (-130, 200, 150, 80)]),
    # Room 27.
    ("lock27", step("s29_guizi7", "lock"), [node("s29_guizi7", "lock/click")]),
    ("book", step("s36_guizi5", "book"), [node("scene36", "btn_5")]),
    # Room 28.
    ("lock28", step("s29_guizi8", "lock"), [node("s29_guizi8", "lock/click")]),
    ("stove", step("s37_guizi1", "stove"), [node("scene37", "btn_1"), (-350, 200, 150, 100)]),
    # The garden, its map dragged to the far end.
    ("jetty", step("scene5", "map/jetty"), [(-250, -120, 420, 260)]),
    # The end.
    ("accusation", step("s30_guizi2", "solved"), [answer(1)]),
    ("frontdoor", step("s27_guizi20", "bolt"), [node("s27_guizi20", "bolt/click")]),
    # The puzzles off the way through, room by room.
    ("lighthouse", step("s33_guizi1", "board"), [(-120, 0, 300, 300), (300, 60, 162, 162)]),
    ("ship", step("s33_guizi2", "board"), [(-120, 0, 300, 300), (300, 60, 162, 162)]),
    ("chest", step("s33_guizi4", "chest"), [(-60, -210, 880, 70), (-30, 40, 960, 200)]),
    ("trunk", step("s33_guizi10", "padlock"), [(0, 0, 300, 150)]),
    ("signal", step("s33_guizi11", "signals"), [(-30, 40, 720, 120), (-60, -150, 480, 120)]),
    ("compass", step("s34_guizi1", "compass"), [(-120, 0, 320, 320), (300, 60, 160, 160)]),
    ("vane", step("s34_guizi2", "vane"), [(-150, 60, 450, 150)]),
    ("beads", step("s34_guizi3", "slide"), [(0, 0, 560, 300), (-420, 220, 220, 150)]),
    ("levers", step("s34_guizi10", "levers"), [(-60, -10, 420, 440), (300, 40, 220, 240)]),
    ("jars", step("s34_guizi11", "jars"), [(0, 0, 640, 140)]),
    ("tins", step("s34_guizi4", "tins"), [(0, 0, 640, 140)]),
    ("knobs", step("s35_guizi3", "lock"), [node("scene35", "btn_3"), (100, 120, 150, 90)]),
    ("gauges", step("s35_guizi5", "machine"), [node("scene35", "btn_5")]),
    ("blocks", step("s35_guizi6", "board"), [node("scene35", "btn_6")]),
    ("lamps", step("s36_guizi1", "lamps"), [node("scene36", "btn_1"), (-470, 200, 130, 100)]),
    ("painting", step("s36_guizi2", "painting"),
     [node("scene36", "btn_2"), (-170, -100, 150, 100)]),
    ("balls", step("s36_guizi3", "rings"), [node("scene36", "btn_3"), (130, 40, 150, 90)]),
    ("wires", step("s36_guizi4", "wires"), [node("scene36", "btn_4"), (330, 235, 150, 70)]),
    ("mixer", step("s37_guizi2", "mixer"), [node("scene37", "btn_2"), node("scene37", "btn_10")]),
]
# Every step's screen shows words in the player's language (signs, the selected item, in-game
# labels), so each page gets a picture per language group, from a run in that language.
LANGUAGES = {"en": "en", "cn": "zh-CN", "jp": "ja"}


def load_json(path):
    with open(os.path.join(CONTENT, path + ".json"), encoding="utf-8") as f:
        return json.load(f)


def resolve(spot):
    if spot[0] != "node":
        return spot
    _, panel, path = spot
    tree = load_json(panel if "/" in panel else f"game1/scene/{panel}")
    x = y = 0.0
    for part in path.split("/"):
        children = tree.get("children", [])
        if not children and "template" in tree:
            children = load_json(tree["template"]).get("children", [])
        found = [c for c in children if c.get("name") == part]
        if not found:
            sys.exit(f"gen_help_art: {panel} has no node {path}")
        tree = found[0]
        rect = tree.get("rect") or [0, 0, 0, 0]
        position = tree.get("position") or rect[:2]
        x, y = x + position[0], y + position[1]
    rect = tree.get("rect") or [0, 0, 0, 0]
    size = tree.get("size") or rect[2:4]
    return (x, y, size[0], size[1])


def step_of(line):
    return line.split(" #")[0].strip()


def expand(path, out, pending):
    """Writes the script at `path` into `out` with its includes in place and the shots asked for
    by `# shot NAME before: STEP` comments taken before their steps."""
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            asked = SHOT_BEFORE.match(line.strip())
            if asked:
                pending.append((asked.group(1), step_of(asked.group(2))))
                continue
            step = step_of(line)
            if step.startswith("include "):
                expand(os.path.join(os.path.dirname(path), step[len("include "):].strip()), out,
                       pending)
                continue
            for shot in [p for p in pending if p[1] == step]:
                out.append(f"screenshot help-shots/{shot[0]}.png")
                pending.remove(shot)
            out.append(line)


def shots_script(work):
    lines, pending = [], []
    expand(os.path.join(HERE, "help_shots.txt"), lines, pending)
    if pending:
        sys.exit("gen_help_art: steps never reached for shots " +
                 ", ".join(f"{name} ({step})" for name, step in pending))
    path = os.path.join(work, "help_shots.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return path


def play(build, work, language):
    os.makedirs(os.path.join(work, "help-shots"))
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    # A fixed seed: the installation's variants (a safe's code, a shuffled box) stay as drawn.
    subprocess.run([os.path.join(build, "app", "sleuth"), "--headless", "--quiet", "--seed", "1",
                    "--lang", language, "--script", shots_script(work),
                    "--data-dir", os.path.join(work, "data")],
                   cwd=work, env=env, check=True, stderr=subprocess.DEVNULL)
    return os.path.join(work, "help-shots")


def ring(draw, spot):
    x, y, w, h = spot
    cx, cy = SCREEN[0] / 2 + x, SCREEN[1] / 2 - y
    rx, ry = max(w, 60) / 2 + 14, max(h, 60) / 2 + 14
    for width, colour, grow in ((16, RING_SHADOW, 3), (10, RING, 0)):
        draw.ellipse((cx - rx - grow, cy - ry - grow, cx + rx + grow, cy + ry + grow),
                     outline=colour, width=width)


def write_page(shot_file, spots, path):
    from PIL import Image, ImageDraw
    if not os.path.exists(shot_file):
        sys.exit(f"gen_help_art: the shots script took no {os.path.basename(shot_file)}")
    shot = Image.open(shot_file).convert("RGBA")
    draw = ImageDraw.Draw(shot)
    for spot in spots:
        ring(draw, spot)
    page = shot.resize((SCREEN[0] // 2, SCREEN[1] // 2), Image.LANCZOS).convert("RGB")
    page.save(path + ".png", optimize=True)


def finishers():
    """(page, content file, node path) of every component that finishes a walkthrough page."""
    found = []

    def walk(tree, path, where):
        for component in tree.get("components", []):
            if "OverChangeHelpPage" in component:
                found.append((component["OverChangeHelpPage"], where, path))
        for child in tree.get("children", []):
            walk(child, f"{path}/{child.get('name')}" if path else child.get("name", ""), where)

    for file in sorted(glob.glob(os.path.join(CONTENT, "**", "*.json"), recursive=True)):
        with open(file, encoding="utf-8") as f:
            try:
                tree = json.load(f)
            except ValueError:
                continue
        where = os.path.relpath(file, CONTENT)[:-len(".json")]
        for root in tree.get("roots", [tree]) if isinstance(tree, dict) else []:
            walk(root, "", where)
    return found


def row_pages():
    """The pages of case 1 that Data/config has a row for."""
    pages = set()
    with open(os.path.join(CONTENT, "Data", "src", "config.tsv"), encoding="utf-8") as f:
        for line in list(f)[1:]:
            cells = line.rstrip("\n").split("\t")
            if len(cells) == 4 and cells[1] == "1" and cells[3]:
                pages.add(int(cells[2]))
    return pages


def check():
    """Problems between PAGES and the content: a step that finishes another page than its place
    in PAGES, a page no entry names, rows that are not pages 1 to len(PAGES)."""
    problems = []
    named = {}
    for number, (name, (panel, path), _) in enumerate(PAGES, start=1):
        named[(f"game1/scene/{panel}", path)] = (number, name)
    marked = {}
    for page, where, path in finishers():
        marked[(where, path)] = page
        entry = named.get((where, path))
        if entry is None:
            problems.append(f"{where} {path or '(root)'} finishes page {page}, which PAGES lacks")
        elif entry[0] != page:
            problems.append(f"{where} {path or '(root)'} finishes page {page}, but PAGES places "
                            f"its shot {entry[1]} at page {entry[0]}")
    for (where, path), (number, name) in named.items():
        if (where, path) not in marked:
            problems.append(f"page {number} ({name}): {where} {path or '(root)'} finishes no page")
    if row_pages() != set(range(1, len(PAGES) + 1)):
        problems.append(f"Data/config's case 1 rows are not pages 1 to {len(PAGES)}")
    return problems


def main():
    if sys.argv[1:] == ["--check"]:
        problems = check()
        for problem in problems:
            print("gen_help_art:", problem, file=sys.stderr)
        return 1 if problems else 0
    problems = check()
    if problems:
        sys.exit("gen_help_art: " + "; ".join(problems))
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    names = [name for name, _, _ in PAGES]
    if len(set(names)) != len(names):
        sys.exit("gen_help_art: a shot names two pages")
    pages = [(number, name, [resolve(s) for s in spots])
             for number, (name, _, spots) in enumerate(PAGES, start=1)]
    out = os.path.join(CONTENT, "help", "1")
    with tempfile.TemporaryDirectory() as staging:
        for variant, tag in LANGUAGES.items():
            with tempfile.TemporaryDirectory() as work:
                shots = play(build, work, tag)
                for number, name, spots in pages:
                    write_page(os.path.join(shots, f"{name}.png"), spots,
                               os.path.join(staging, f"{number}_{variant}"))
        # Pages renumber: the old pictures go, once every new one is drawn.
        os.makedirs(out, exist_ok=True)
        for old in glob.glob(os.path.join(out, "*.png")):
            os.remove(old)
        for page in sorted(os.listdir(staging)):
            shutil.move(os.path.join(staging, page), os.path.join(out, page))
            print("wrote", os.path.relpath(os.path.join(out, page), ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
