#!/usr/bin/env python3
"""The layout of a program's --help on a terminal of WIDTH columns, as the
tests of both programs check it: every line fits (a wide character takes
two columns), but for a line with a word that fits no line, such as an
example's long position; and in the lists of options and commands every
description starts at one column, on the entry's line or below it.
Prints what is wrong, one line each, after the name of its file; prints
nothing for a good layout.
Usage: helplayout.py WIDTH FILE..."""
import re
import sys
import unicodedata


def columns(text):
    return sum(0 if unicodedata.combining(c) else 2 if unicodedata.east_asian_width(c) in "WF" else 1
               for c in text)


def problems(width, lines):
    starts = {}
    inlist = False
    for k, line in enumerate(lines):
        indent = len(line) - len(line.lstrip(" "))
        if columns(line) > width and all(columns(word) <= width - indent for word in line.split()):
            yield f"wider than {width} columns: {line}"
        # A list: a heading such as "Options:" after an empty line, then
        # indented entries, up to the next empty line.
        if not line:
            inlist = False
        elif k and not lines[k - 1] and line[-1] in ":\uff1a" and k + 1 < len(lines) and lines[k + 1].startswith("  "):
            inlist = True
        elif inlist and re.match(r"  \S", line):
            gap = re.search(r"\S {2,}(?=\S)", line)
            if gap:
                starts.setdefault(columns(line[:gap.end()]), line)
        elif inlist and indent > 4:
            starts.setdefault(indent, line)
    if len(starts) > 1:
        yield "descriptions start at columns " + ", ".join(
            f"{column} ({line.strip()[:40]})" for column, line in sorted(starts.items()))


width = int(sys.argv[1])
for path in sys.argv[2:]:
    for problem in problems(width, open(path, encoding="utf-8").read().split("\n")):
        print(f"{path}: {problem}")
