#!/usr/bin/python3
"""Cuts the game's two fonts down to the characters that its texts use, for the web build.

Writes into OUT, for each font, a small WOFF2 of those characters and the whole font as WOFF2, each named
with a hash of its content, and fonts.css, whose @font-face rules make a browser fetch the whole font only
when it meets a character that the small one lacks, such as in a name typed or received. fonts.json lists
the same for the page's script. Files of earlier runs that no longer belong are removed.

Needs Debian's python3-fonttools and python3-brotli, and fontconfig to find the installed fonts.
"""

import argparse
import hashlib
import io
import json
import logging
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

# The families, as the game names them, and the name of each one's small cut.
FONTS = ["MotoyaLMaru", "SetoFont"]

# Where the texts that the player can meet are: layouts, pictures, content, settings and every string of
# the code, the server's among them. Everything outside ASCII in these files is taken, comments too: they
# are English, so that adds little, and no kind of string literal is missed.
TEXT_ROOTS = ["assets", "content", "src", "settings.toml"]
TEXT_SUFFIXES = {".cpp", ".h", ".xml", ".svg", ".toml", ".txt", ".js", ".mjs", ".html", ".css", ".json"}

# Written out in code rather than as characters: "\u3000", "\U0001F600" and "&#x3042;" or "&#12354;".
ESCAPES = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})|&#x([0-9a-fA-F]+);|&#([0-9]+);")

# What texts make from parts or what a player types most: ASCII, general punctuation, the Japanese
# punctuation and both kana, and the full-width and half-width forms (digits that the game widens, say).
BLOCKS = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x3000, 0x30FF), (0xFF01, 0xFFEF)]


def used_characters(source):
    characters = set()
    files = []
    for root in TEXT_ROOTS:
        path = source / root
        files += [path] if path.is_file() else sorted(p for p in path.rglob("*") if p.suffix in TEXT_SUFFIXES)
    for path in files:
        text = path.read_text(encoding="utf-8")
        characters.update(c for c in text if ord(c) > 0x7E)
        for match in ESCAPES.finditer(text):
            hexadecimal = match.group(1) or match.group(2) or match.group(3)
            characters.add(chr(int(hexadecimal, 16) if hexadecimal else int(match.group(4))))
    return {ord(c) for c in characters if c.isprintable() or c == "\u3000"}


def installed_file(family):
    listing = subprocess.run(["fc-list", "--format=%{file}\n", f":family={family}"], check=True,
                             capture_output=True, text=True).stdout.split()
    # A family may come in several files (SetoFont's "-ex"); the one whose name is shortest is the base.
    if not listing:
        sys.exit(f"web_fonts: the font {family} is not installed (packages.txt, group [play])")
    return Path(min(listing, key=len))


def woff2(font_file, characters):
    """The font as WOFF2, cut to `characters` when given. Hinting goes: the page draws at the screen's
    pixel ratio, where it does nothing."""
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    # The same input gives the same bytes, hence the same name.
    font = TTFont(font_file, recalcTimestamp=False)
    cutter = subset.Subsetter(options)
    if characters is None:
        cutter.populate(glyphs=font.getGlyphOrder())
    else:
        cutter.populate(unicodes=characters)
    cutter.subset(font)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


def unicode_range(characters):
    ranges = []
    for c in sorted(characters):
        if ranges and ranges[-1][1] == c - 1:
            ranges[-1][1] = c
        else:
            ranges.append([c, c])
    return ", ".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in ranges)


def last_used(path):
    try:
        return path.stat().st_mtime
    except FileNotFoundError:  # let go by another build meanwhile
        return 0


class Cuts:
    """The cuts made before, listed in an index file by what they were made of: a whole font takes a minute to
    compress, and most changes of the code change no character. With a cache folder, what one build folder
    made serves the others too, as ccache does for objects: a fresh clone then needs no minute either."""

    # The cuts that the cache keeps, the last used: those of a few sets of characters.
    CACHE_KEEPS = 16

    def __init__(self, out, index, cache=None):
        self.out = out
        self.index = index
        self.cache = cache
        self.made = json.loads(self.index.read_text()) if self.index.exists() else {}
        self.tool = hashlib.sha256(Path(__file__).read_bytes()).hexdigest()

    def get(self, stem, font_file, characters):
        key = hashlib.sha256(repr((self.tool, stem, font_file.read_bytes(), characters)).encode()).hexdigest()
        name = self.made.get(key)
        if not name or not (self.out / name).exists():
            content = self.cached(key)
            if content is None:
                content = woff2(font_file, characters)
                self.keep(key, content)
            name = f"{stem}.{hashlib.sha256(content).hexdigest()[:16]}.woff2"
            (self.out / name).write_bytes(content)
            self.made[key] = name
        return name

    def cached(self, key):
        if not self.cache:
            return None
        try:
            path = self.cache / f"{key}.woff2"
            content = path.read_bytes()
            os.utime(path)
            return content
        except FileNotFoundError:  # never made, or let go by another build meanwhile
            return None

    # Written whole under another name first, so that a build beside this one never reads half of it. A
    # cache that cannot be written only costs the next build its minute.
    def keep(self, key, content):
        if not self.cache:
            return
        try:
            self.cache.mkdir(parents=True, exist_ok=True)
            handle, part = tempfile.mkstemp(dir=self.cache, suffix=".part")
            with os.fdopen(handle, "wb") as file:
                file.write(content)
            os.replace(part, self.cache / f"{key}.woff2")
            kept = sorted(self.cache.glob("*.woff2"), key=last_used, reverse=True)
            for old in kept[self.CACHE_KEEPS:]:
                old.unlink(missing_ok=True)
        except OSError as error:
            print(f"web_fonts: the cache {self.cache} keeps nothing: {error}", file=sys.stderr)

    def keep_only(self, names):
        self.made = {key: name for key, name in self.made.items() if name in names}
        self.index.write_text(json.dumps(self.made, indent=2) + "\n")
        for old in self.out.glob("*.woff2"):
            if old.name not in names:
                old.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, required=True, help="the project's folder")
    parser.add_argument("--out", type=Path, required=True, help="where the fonts go")
    parser.add_argument("--index", type=Path, required=True, help="where to note what was cut, outside OUT")
    parser.add_argument("--cache", type=Path, help="where to keep cuts for other build folders too")
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)
    # It tells of each table that it drops, such as SetoFont's layout tables of another system.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    cuts = Cuts(arguments.out, arguments.index, arguments.cache)

    used = used_characters(arguments.source)
    wanted = used | {c for first, last in BLOCKS for c in range(first, last + 1)}
    manifest = {}
    css = []
    covered = set()
    for family in FONTS:
        font_file = installed_file(family)
        has = set(TTFont(font_file, lazy=True).getBestCmap())
        covered |= has
        cut = wanted & has
        small = cuts.get(f"{family}-game", font_file, sorted(cut))
        whole = cuts.get(family, font_file, None)
        manifest[family] = {"game": small, "whole": whole, "game_characters": len(cut),
                            "missing": "".join(sorted(chr(c) for c in used - has))}
        # Of faces that overlap, a browser tries the one written last first.
        css.append(f'@font-face {{ font-family: "{family}"; src: url("{whole}") format("woff2"); '
                   'font-display: block; }\n')
        css.append(f'@font-face {{ font-family: "{family}"; src: url("{small}") format("woff2"); '
                   f'font-display: block; unicode-range: {unicode_range(cut)}; }}\n')

    (arguments.out / "fonts.css").write_text("".join(css), encoding="utf-8")
    (arguments.out / "fonts.json").write_text(json.dumps(manifest, ensure_ascii=False, indent=2) + "\n",
                                              encoding="utf-8")
    cuts.keep_only({name for entry in manifest.values() for name in (entry["game"], entry["whole"])})

    print(f"{len(used)} characters outside ASCII in the texts")
    for family, entry in manifest.items():
        sizes = {part: (arguments.out / entry[part]).stat().st_size // 1024 for part in ("game", "whole")}
        print(f"{family}: {entry['game_characters']} characters in {sizes['game']} KiB, "
              f"the whole font {sizes['whole']} KiB")
    neither = "".join(sorted(chr(c) for c in used - covered))
    print(f"characters of the texts that neither font has: {neither or 'none'}")


if __name__ == "__main__":
    main()
