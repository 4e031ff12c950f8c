#!/usr/bin/python3
"""Cuts the game's two fonts down to the characters that its texts use, for the web build.

Writes into OUT, for each font, a small WOFF2 of those characters and the rest of the font in slices, each a
WOFF2 of a run of characters, every file named with a hash of its content; and fonts.css, whose @font-face
rules, one a file with the characters that it has as its unicode-range, make a browser fetch a slice only
when it meets a character of it, such as in a name typed or received. fonts.json lists the same for the
page's script. Files of earlier runs that no longer belong are removed.

Needs Debian's python3-fonttools and python3-brotli, and fontconfig to find the installed fonts.
"""

import argparse
import concurrent.futures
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
    """The font as WOFF2, cut to `characters`. Hinting goes: the page draws at the screen's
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
    cutter.populate(unicodes=characters)
    cutter.subset(font)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


# About how much of the font's outlines, uncompressed, a slice holds: some 40 to 60 KiB as WOFF2, a few
# seconds on a slow line for a name's character, yet few enough files for SetoFont's 57000 characters.
SLICE_BYTES = 128 * 1024


def slices(font_file, cut):
    """The characters of the font outside `cut`, in runs by code point of about SLICE_BYTES of outlines.
    The runs are drawn over all of the font's characters, so that a character added to the game's texts
    changes only the slice that held it."""
    font = TTFont(font_file, lazy=True)
    cmap = font.getBestCmap()
    order = {name: index for index, name in enumerate(font.getGlyphOrder())}
    loca = font["loca"] if "loca" in font else None
    def size(character):
        index = order[cmap[character]]
        return loca[index + 1] - loca[index] if loca is not None and index + 1 < len(loca) else 256
    runs, run, bytes_in_run = [], [], 0
    for character in sorted(cmap):
        if bytes_in_run >= SLICE_BYTES:
            runs.append(run)
            run, bytes_in_run = [], 0
        bytes_in_run += size(character)
        if character not in cut:
            run.append(character)
    runs.append(run)
    return [run for run in runs if run]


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
    """The cuts made before, listed in an index file by what they were made of: the slices of the fonts take a minute
    to make, and most changes of the code change no character. With a cache folder, what one build folder
    made serves the others too, as ccache does for objects: a fresh clone then needs no minute either."""

    # The cuts that the cache keeps, the last used: those of a few builds, slices and all.
    CACHE_KEEPS = 1024

    def __init__(self, out, index, cache=None):
        self.out = out
        self.index = index
        self.cache = cache
        self.made = json.loads(self.index.read_text()) if self.index.exists() else {}
        self.tool = hashlib.sha256(Path(__file__).read_bytes()).hexdigest()

    def get(self, stem, font_file, characters):
        return self.get_all([(stem, font_file, characters)])[0]

    def get_all(self, wanted):
        """The names of the files of each (stem, font file, characters) wanted, those not made before made
        side by side."""
        fonts = {}  # font file → the digest of its content
        keys = []
        for stem, font_file, characters in wanted:
            if font_file not in fonts:
                fonts[font_file] = hashlib.sha256(font_file.read_bytes()).hexdigest()
            keys.append(hashlib.sha256(repr((self.tool, stem, fonts[font_file], characters)).encode()).hexdigest())
        names = [None] * len(wanted)
        to_make = []
        for at, ((stem, font_file, characters), key) in enumerate(zip(wanted, keys)):
            name = self.made.get(key)
            if name and (self.out / name).exists():
                names[at] = name
                continue
            content = self.cached(key)
            if content is None:
                to_make.append(at)
            else:
                names[at] = self.write(key, stem, content)
        with concurrent.futures.ProcessPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
            made = pool.map(woff2, [wanted[at][1] for at in to_make], [wanted[at][2] for at in to_make])
            for at, content in zip(to_make, made):
                self.keep(keys[at], content)
                names[at] = self.write(keys[at], wanted[at][0], content)
        return names

    def write(self, key, stem, content):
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
        runs = slices(font_file, cut)
        names = cuts.get_all([(f"{family}-game", font_file, sorted(cut))] +
                             [(f"{family}-{number:03}", font_file, run) for number, run in enumerate(runs)])
        small, rest = names[0], names[1:]
        manifest[family] = {"game": small, "game_characters": len(cut), "slices": rest,
                            "missing": "".join(sorted(chr(c) for c in used - has))}
        # The game's own first, which the page loads before the game starts; the slices only as needed.
        for name, characters in zip(names, [cut] + runs):
            css.append(f'@font-face {{ font-family: "{family}"; src: url("{name}") format("woff2"); '
                       f'font-display: block; unicode-range: {unicode_range(characters)}; }}\n')

    (arguments.out / "fonts.css").write_text("".join(css), encoding="utf-8")
    (arguments.out / "fonts.json").write_text(json.dumps(manifest, ensure_ascii=False, indent=2) + "\n",
                                              encoding="utf-8")
    cuts.keep_only({name for entry in manifest.values() for name in [entry["game"], *entry["slices"]]})

    print(f"{len(used)} characters outside ASCII in the texts")
    for family, entry in manifest.items():
        game = (arguments.out / entry["game"]).stat().st_size // 1024
        rest = [(arguments.out / name).stat().st_size // 1024 for name in entry["slices"]]
        print(f"{family}: {entry['game_characters']} characters in {game} KiB, the rest in {len(rest)} slices "
              f"of {sum(rest)} KiB, the largest {max(rest, default=0)} KiB")
    neither = "".join(sorted(chr(c) for c in used - covered))
    print(f"characters of the texts that neither font has: {neither or 'none'}")


if __name__ == "__main__":
    main()
