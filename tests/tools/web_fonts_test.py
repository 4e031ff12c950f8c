"""The font cutter of the web build: which characters it finds, that a cut is never stale, and how the rest
of a font is sliced."""

import hashlib
import logging
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

try:
    from fontTools import subset
    from fontTools.ttLib import TTFont
except ImportError:
    print("python3-fonttools is not installed (packages.txt, group [web])")
    sys.exit(77)

TOOL = Path(__file__).resolve().parents[2] / "tools" / "web_fonts.py"
sys.path.insert(0, str(TOOL.parent))
import web_fonts  # noqa: E402  (found only once its folder is on the path)
logging.getLogger("fontTools").setLevel(logging.ERROR)


def write(root, name, content):
    path = root / name
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(content, bytes):
        path.write_bytes(content)
    else:
        path.write_text(content, encoding="utf-8")


class UsedCharacters(unittest.TestCase):
    def test_reads_every_kind_of_text_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            write(root, "src/game/title.cpp", '// Starts a run.\nshow("つづき"); line(u8R"(海)"); '
                                              'space("\\u3000"); mark(U\'\\U0001F41A\');\n')
            write(root, "src/server/girls.h", 'constexpr auto name = "ミナ";\n')
            write(root, "src/web/page.js", 'closed.textContent = "閉";\n')
            write(root, "assets/layout/title.xml", '<text value="&#x6CE2;&#12354;！"/>\n')
            write(root, "assets/pictures/sun.svg", "<svg><title>日</title></svg>\n")
            write(root, "content/items/food.toml", 'name = "椰子"\n')
            write(root, "settings.toml", 'color = "しおかぜ色"\n')
            write(root, "assets/music/song.ogg", b"\xff\xfe\x00ogg")
            write(root, "assets/music/song.abc", "T:歌\n")
            write(root, "tests/game/title_test.cpp", 'expect("試");\n')
            used = web_fonts.used_characters(root)
        self.assertEqual(used, {ord(c) for c in "つづき海\u3000\U0001F41Aミナ閉波あ！日椰子しおかぜ色"})

    def test_writes_ranges_as_css_does(self):
        self.assertEqual(web_fonts.unicode_range({0x41, 0x3042, 0x3041, 0x3043, 0x3093}),
                         "U+41, U+3041-3043, U+3093")


class Cuts(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        # A small font of the real one keeps the test quick.
        font = TTFont(web_fonts.installed_file("MotoyaLMaru"))
        cutter = subset.Subsetter(subset.Options())
        cutter.populate(text="あいうえおかきくけこ")
        cutter.subset(font)
        self.font = self.root / "small.ttf"
        font.save(self.font)
        self.out = self.root / "out"
        self.out.mkdir()
        self.index = self.root / "cuts.json"

    def tearDown(self):
        self.folder.cleanup()

    def cut(self, text, out=None, index=None, cache=None):
        out, index = out or self.out, index or self.index
        cuts = web_fonts.Cuts(out, index, cache)
        name = cuts.get("Round-game", self.font, sorted(ord(c) for c in text))
        cuts.keep_only({name})
        return name

    def test_names_a_cut_by_its_content_and_makes_it_again_only_when_its_characters_change(self):
        first = self.cut("あいう")
        content = (self.out / first).read_bytes()
        self.assertEqual(first, f"Round-game.{hashlib.sha256(content).hexdigest()[:16]}.woff2")
        self.assertEqual(set(TTFont(self.out / first).getBestCmap()), {ord(c) for c in "あいう"})
        modified = (self.out / first).stat().st_mtime_ns

        self.assertEqual(self.cut("あいう"), first)
        self.assertEqual((self.out / first).stat().st_mtime_ns, modified)

        second = self.cut("あいうか")
        self.assertNotEqual(second, first)
        self.assertEqual(set(TTFont(self.out / second).getBestCmap()), {ord(c) for c in "あいうか"})
        self.assertEqual(sorted(p.name for p in self.out.iterdir()), [second])

        (self.out / second).unlink()
        self.assertEqual(self.cut("あいうか"), second)
        self.assertTrue((self.out / second).exists())

    def test_another_build_folder_takes_a_cut_from_the_cache_and_a_cut_that_it_lacks_is_made(self):
        cache = self.root / "cache"
        first = self.cut("あいう", cache=cache)
        other = self.root / "other"
        other.mkdir()
        with mock.patch.object(web_fonts, "woff2", side_effect=AssertionError("cut again")):
            self.assertEqual(self.cut("あいう", other, self.root / "other.json", cache), first)
        self.assertEqual((other / first).read_bytes(), (self.out / first).read_bytes())

        for kept in cache.iterdir():
            kept.unlink()
        self.assertEqual(self.cut("あいう", other, self.root / "third.json", cache), first)
        self.assertEqual([path.suffix for path in cache.iterdir()], [".woff2"])

    def test_slices_hold_the_rest_of_the_font_once_and_a_new_character_of_the_game_changes_only_its_own(self):
        every = set(TTFont(self.font).getBestCmap())
        cut = {ord(c) for c in "あう"}
        # A few characters' outlines a slice, so that the small font gives several.
        with mock.patch.object(web_fonts, "SLICE_BYTES", 400):
            before = web_fonts.slices(self.font, cut)
            after = web_fonts.slices(self.font, cut | {ord("か")})
        self.assertGreater(len(before), 2)
        for slices, game in ((before, cut), (after, cut | {ord("か")})):
            held = [c for run in slices for c in run]
            self.assertEqual(len(held), len(set(held)))
            self.assertEqual(set(held), every - game)
        self.assertEqual(len(before), len(after))
        self.assertEqual(sum(1 for old, new in zip(before, after) if old != new), 1)
        # A slice whose every character the game comes to show goes, and the others stay as they were.
        with mock.patch.object(web_fonts, "SLICE_BYTES", 400):
            whole = web_fonts.slices(self.font, set())
            self.assertEqual(web_fonts.slices(self.font, set(whole[1])), whole[:1] + whole[2:])


if __name__ == "__main__":
    unittest.main()
