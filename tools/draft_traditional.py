#!/usr/bin/env python3
"""Drafts the Traditional Chinese rows that the text tables (content/Data/src/*.tsv) still lack,
for a person to read and mend before committing.

Every Simplified Chinese text (a row keyed "中国"; in the item table the "chinese" column) that has
no Traditional one gets a draft: a row keyed "繁體" placed right after its "中国" row, or the item
table's "traditional" column (added after the existing columns when the table has none). A row or
cell that exists is never changed, so running the tool again drafts only what was added since.

The draft is OpenCC's Simplified-to-Taiwan conversion with Taiwan phrases (Debian package
"opencc", config s2twp), then the game's own terms from tools/traditional_terms.tsv (names of the
cast and places, words the case uses one way). It is a first draft, not a translation: read every
drafted row against its "中国" row and fix what a reader in Taiwan would not write. The tool then
regenerates the XML (tools/tsv2xml.py). The build never runs it; its output is committed.

  tools/draft_traditional.py           draft every missing row and list what it drafted
  tools/draft_traditional.py --check   list the missing rows only; exit 1 when there are any
"""

import argparse
import pathlib
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import tsv2xml  # noqa: E402

CHINESE = "中国"
TRADITIONAL = "繁體"
ITEM_TABLE = "itemPro"
ITEM_CHINESE_COLUMN = 1
ITEM_TRADITIONAL_COLUMN = 4
ITEM_TRADITIONAL_HEADER = "traditional"


class DraftError(Exception):
    pass


def key_width(name):
    return tsv2xml.KEY_COLUMNS.get(name, 2)


def read_lines(path):
    """The table's lines without their line ends, blank lines kept so nothing else moves."""
    text = path.read_text(encoding="utf-8")
    return text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")


def missing_keyed(name, lines):
    """Indexes of the "中国" lines whose text has no "繁體" line, in file order."""
    width = key_width(name)
    rows = [line.split("\t") for line in lines]
    have = {tuple(r[1:width]) for r in rows[1:] if r and r[0] == TRADITIONAL}
    wanted = []
    for i, r in enumerate(rows[1:], start=1):
        if r and r[0] == CHINESE and tuple(r[1:width]) not in have and any(r[width:]):
            wanted.append(i)
            have.add(tuple(r[1:width]))
    return wanted


def missing_items(lines):
    """Indexes of the item lines with a Chinese name and no Traditional one."""
    wanted = []
    for i, line in enumerate(lines[1:], start=1):
        r = line.split("\t")
        if not line.strip():
            continue
        chinese = r[ITEM_CHINESE_COLUMN] if len(r) > ITEM_CHINESE_COLUMN else ""
        traditional = r[ITEM_TRADITIONAL_COLUMN] if len(r) > ITEM_TRADITIONAL_COLUMN else ""
        if chinese and not traditional:
            wanted.append(i)
    return wanted


def draft_keyed(name, lines, convert):
    """The table with a drafted "繁體" line after each "中国" line that lacks one, and the ids drafted."""
    wanted = missing_keyed(name, lines)
    width = key_width(name)
    sources = []
    for i in wanted:
        sources.extend(field for field in lines[i].split("\t")[width:] if field)
    converted = iter(convert(sources))
    out, drafted = [], []
    wanted_set = set(wanted)
    for i, line in enumerate(lines):
        out.append(line)
        if i not in wanted_set:
            continue
        r = line.split("\t")
        texts = [next(converted) if field else "" for field in r[width:]]
        out.append("\t".join([TRADITIONAL] + r[1:width] + texts))
        drafted.append(" / ".join(r[1:width]))
    return out, drafted


def draft_items(lines, convert):
    """The item table with the Traditional column filled where it is empty, and the items drafted."""
    header = lines[0].split("\t")
    if len(header) <= ITEM_TRADITIONAL_COLUMN:
        header += [""] * (ITEM_TRADITIONAL_COLUMN - len(header)) + [ITEM_TRADITIONAL_HEADER]
    elif header[ITEM_TRADITIONAL_COLUMN] != ITEM_TRADITIONAL_HEADER:
        raise DraftError(f"{ITEM_TABLE}.tsv: column {ITEM_TRADITIONAL_COLUMN + 1} is "
                         f"'{header[ITEM_TRADITIONAL_COLUMN]}', not '{ITEM_TRADITIONAL_HEADER}'")
    wanted = missing_items(lines)
    converted = convert([lines[i].split("\t")[ITEM_CHINESE_COLUMN] for i in wanted])
    out = ["\t".join(header)] + lines[1:]
    drafted = []
    for i, text in zip(wanted, converted):
        r = out[i].split("\t")
        r += [""] * (ITEM_TRADITIONAL_COLUMN + 1 - len(r))
        r[ITEM_TRADITIONAL_COLUMN] = text
        out[i] = "\t".join(r)
        drafted.append(r[0])
    return out, drafted


def read_terms(path):
    """(drafted, wanted) pairs of tools/traditional_terms.tsv, longest first."""
    terms = []
    if not path.exists():
        return terms
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != 2 or not parts[0]:
            raise DraftError(f"{path.name}:{number}: want two fields separated by a tab")
        terms.append((parts[0], parts[1]))
    return sorted(terms, key=lambda t: -len(t[0]))


def apply_terms(text, terms):
    for drafted, wanted in terms:
        text = text.replace(drafted, wanted)
    return text


def opencc_converter(terms):
    """A function turning Simplified texts into drafted Traditional ones, or an error."""
    program = shutil.which("opencc")
    if not program:
        raise DraftError("opencc not found: install the Debian package opencc")

    def convert(texts):
        if not texts:
            return []
        # One text a line: fields of the tables hold no line break (they write "\\n").
        result = subprocess.run([program, "-c", "s2twp"], input="\n".join(texts) + "\n",
                                capture_output=True, text=True, encoding="utf-8", check=False)
        if result.returncode != 0:
            raise DraftError(f"opencc failed: {result.stderr.strip()}")
        lines = result.stdout.split("\n")[: len(texts)]
        if len(lines) != len(texts):
            raise DraftError("opencc gave back fewer lines than it was given")
        return [apply_terms(line, terms) for line in lines]

    return convert


def draft_table(name, lines, convert):
    if name == ITEM_TABLE:
        return draft_items(lines, convert)
    if not lines or lines[0].split("\t")[0] != "country":
        raise DraftError(f"{name}.tsv: the first column is not 'country'")
    return draft_keyed(name, lines, convert)


def missing_in(name, lines):
    if name == ITEM_TABLE:
        return [lines[i].split("\t")[0] for i in missing_items(lines)]
    width = key_width(name)
    return [" / ".join(lines[i].split("\t")[1:width]) for i in missing_keyed(name, lines)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true",
                        help="list the missing rows only; exit 1 when there are any")
    parser.add_argument("--src", type=pathlib.Path, default=ROOT / "content/Data/src")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "content/Data",
                        help="where the regenerated XML goes")
    parser.add_argument("--terms", type=pathlib.Path, default=ROOT / "tools/traditional_terms.tsv")
    parser.add_argument("tables", nargs="*", help="table names (default: every TSV in --src)")
    args = parser.parse_args(argv)

    names = args.tables or sorted(p.stem for p in args.src.glob("*.tsv"))
    try:
        if args.check:
            missing = 0
            for name in names:
                for key in missing_in(name, read_lines(args.src / f"{name}.tsv")):
                    print(f"{name}: no {TRADITIONAL} text for {key}")
                    missing += 1
            return 1 if missing else 0
        convert = opencc_converter(read_terms(args.terms))
        changed = []
        for name in names:
            path = args.src / f"{name}.tsv"
            lines = read_lines(path)
            out, drafted = draft_table(name, lines, convert)
            if out == lines:
                continue
            path.write_text("\n".join(out) + "\n", encoding="utf-8")
            changed.append(name)
            for key in drafted:
                print(f"{name}: drafted {key}")
    except (OSError, UnicodeDecodeError, DraftError) as e:
        print(f"draft_traditional: {e}", file=sys.stderr)
        return 1
    if not changed:
        print("draft_traditional: every Chinese text has its Traditional row")
        return 0
    print("draft_traditional: read every drafted row before you commit it")
    return tsv2xml.main(["--src", str(args.src), "--out", str(args.out)] + changed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
