#!/usr/bin/env python3
"""Writes a compile database of the web build that clang-tidy can read, for the sources whose code differs
in the web build: those of the web front end, its tests, the SQL library's folder, every other source that
the desktop build does not compile (as its compile database, in the web build's DESKTOP_BUILD, says), and
every file with a branch of its own for it.

    tools/check/web_compile_db.py WEB_BUILD OUT

The web build compiles with em++, which adds its target, its system root and its definitions itself;
clang-tidy needs them on the command line, so each command names clang++-16 with what `em++ --cflags`
says, less the options meant for the code generator alone. The other sources are the desktop's, which the
desktop build's database checks already."""
import json
import pathlib
import shlex
import subprocess
import sys

web_build, out = map(pathlib.Path, sys.argv[1:3])
cache = (web_build / "CMakeCache.txt").read_text(encoding="utf-8")


def cached(name):
    return next((line.split("=", 1)[1] for line in cache.splitlines() if line.startswith(name + ":")), None)


root = pathlib.Path(cached("CMAKE_HOME_DIRECTORY"))
# What the desktop build compiles, where it has been built: a source that it leaves out is the web build's
# alone (a file that a folder's list chooses for one build, as crypto's is).
desktop = cached("DESKTOP_BUILD")
desktop_db = pathlib.Path(desktop) / "compile_commands.json" if desktop else None
desktop_sources = None
if desktop_db and desktop_db.exists():
    desktop_sources = {entry["file"] for entry in json.loads(desktop_db.read_text(encoding="utf-8"))}

flags = shlex.split(subprocess.run(["em++", "--cflags"], check=True, capture_output=True, text=True).stdout)
kept = []
skip = False
for flag in flags:
    if skip:
        skip = False
    elif flag == "-mllvm":
        skip = True  # and its value: code generation only
    elif flag != "-fignore-exceptions":
        kept.append(flag)


def differs(source):
    path = pathlib.Path(source)
    if not path.is_relative_to(root) or path.suffix == ".c":
        return False  # the libraries' sources, and the C that wraps one of them
    inside = path.relative_to(root)
    if inside.parts[0] not in ("src", "tests", "tools"):
        return False  # what the build writes
    if inside.parts[:2] in (("src", "web"), ("src", "sql_library"), ("tests", "web")):
        return True  # what only the web build compiles
    if desktop_sources is not None and source not in desktop_sources:
        return True
    return "__EMSCRIPTEN__" in path.read_text(encoding="utf-8")


entries = []
for entry in json.loads((web_build / "compile_commands.json").read_text(encoding="utf-8")):
    if not differs(entry["file"]):
        continue
    compiler, rest = entry["command"].split(" ", 1)
    assert compiler.endswith("em++"), compiler
    entry["command"] = shlex.join(["clang++-16", *kept]) + " " + rest
    entries.append(entry)
out.mkdir(parents=True, exist_ok=True)
(out / "compile_commands.json").write_text(json.dumps(entries, indent=1), encoding="utf-8")
print(f"{len(entries)} sources of the web build to check")
