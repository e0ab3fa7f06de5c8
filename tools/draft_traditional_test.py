#!/usr/bin/env python3
"""Checks of tools/draft_traditional.py with a stand-in converter (no OpenCC needed)."""

import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import draft_traditional as dt  # noqa: E402


def fake_convert(texts):
    return ["T:" + t for t in texts]


class KeyedTables(unittest.TestCase):
    def test_drafts_after_each_chinese_row_and_keeps_existing_traditional_rows(self):
        lines = ["country\tid\ttext",
                 "中国\t1\t一",
                 "日本\t1\tいち",
                 "中国\t2\t二",
                 "繁體\t2\t貳 (reviewed)",
                 "USA\t3\tthree",
                 "",
                 "中国\t4\t四\t\t四b"]
        out, drafted = dt.draft_table("OtherInfo", lines, fake_convert)
        self.assertEqual(out, ["country\tid\ttext",
                               "中国\t1\t一",
                               "繁體\t1\tT:一",
                               "日本\t1\tいち",
                               "中国\t2\t二",
                               "繁體\t2\t貳 (reviewed)",
                               "USA\t3\tthree",
                               "",
                               "中国\t4\t四\t\t四b",
                               "繁體\t4\tT:四\t\tT:四b"])
        self.assertEqual(drafted, ["1", "4"])
        again, drafted = dt.draft_table("OtherInfo", out, fake_convert)
        self.assertEqual(again, out)
        self.assertEqual(drafted, [])

    def test_walkthrough_rows_are_named_by_case_and_page(self):
        lines = ["country\tcase\tpage\ttext",
                 "中国\t1\t1\t甲",
                 "繁體\t1\t1\t甲 (reviewed)",
                 "中国\t1\t2\t乙"]
        out, drafted = dt.draft_table("config", lines, fake_convert)
        self.assertEqual(out[-1], "繁體\t1\t2\tT:乙")
        self.assertEqual(drafted, ["1 / 2"])
        self.assertEqual(len(out), 5)

    def test_a_table_that_does_not_start_with_the_country_column_is_refused(self):
        with self.assertRaises(dt.DraftError):
            dt.draft_table("talkInfo", ["dialogue\tcountry", "1\t中国"], fake_convert)


class ItemTable(unittest.TestCase):
    def test_adds_the_column_and_fills_only_empty_cells(self):
        lines = ["item\tchinese\tother\tjapanese",
                 "g1_key\t钥匙\tKey\t鍵",
                 "g1_none\t\tNothing\t無"]
        out, drafted = dt.draft_table("itemPro", lines, fake_convert)
        self.assertEqual(out, ["item\tchinese\tother\tjapanese\ttraditional",
                               "g1_key\t钥匙\tKey\t鍵\tT:钥匙",
                               "g1_none\t\tNothing\t無"])
        self.assertEqual(drafted, ["g1_key"])
        out[1] = "g1_key\t钥匙\tKey\t鍵\t鑰匙"
        again, drafted = dt.draft_table("itemPro", out + ["g1_new\t新\tNew\t新しい"], fake_convert)
        self.assertEqual(again[1], "g1_key\t钥匙\tKey\t鍵\t鑰匙")
        self.assertEqual(again[-1], "g1_new\t新\tNew\t新しい\tT:新")
        self.assertEqual(drafted, ["g1_new"])

    def test_a_fifth_column_of_another_meaning_is_refused(self):
        with self.assertRaises(dt.DraftError):
            dt.draft_table("itemPro", ["item\tchinese\tother\tjapanese\tkorean"], fake_convert)


class Terms(unittest.TestCase):
    def test_longer_terms_win_over_their_parts(self):
        with tempfile.TemporaryDirectory() as d:
            path = pathlib.Path(d) / "terms.tsv"
            path.write_text("# comment\n臺\t台\n前臺\t櫃檯\n“\t「\n”\t」\n", encoding="utf-8")
            terms = dt.read_terms(path)
        self.assertEqual(dt.apply_terms("“前臺”在陽臺邊", terms), "「櫃檯」在陽台邊")

    def test_a_line_without_its_tab_is_refused(self):
        with tempfile.TemporaryDirectory() as d:
            path = pathlib.Path(d) / "terms.tsv"
            path.write_text("前臺 櫃檯\n", encoding="utf-8")
            with self.assertRaises(dt.DraftError):
                dt.read_terms(path)


class Check(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as d:
            for name, text in files.items():
                (pathlib.Path(d) / f"{name}.tsv").write_text(text, encoding="utf-8")
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                code = dt.main(["--check", "--src", d])
            return code, out.getvalue()

    def test_lists_what_is_missing_and_fails(self):
        code, out = self.run_check({
            "GameTip": "country\ttip\ttext\n中国\t8\t金币\n繁體\t8\t金幣\n中国\t9\t提示\n",
            "itemPro": "item\tchinese\tother\tjapanese\ttraditional\ng1_key\t钥匙\tKey\t鍵\t\n"})
        self.assertEqual(code, 1)
        self.assertEqual(out, "GameTip: no 繁體 text for 9\nitemPro: no 繁體 text for g1_key\n")

    def test_passes_when_every_chinese_text_has_its_traditional_one(self):
        code, out = self.run_check({"GameTip": "country\ttip\ttext\n中国\t8\t金币\n繁體\t8\t金幣\n"})
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
