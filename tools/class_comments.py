#!/usr/bin/env python3
"""Writes the first sentence of each class's comment in src/ as a C++ table, for `quillbrook-drive --describe`.

    tools/class_comments.py OUT.cpp

A class's comment is the run of `///` lines just above its `class` or `struct` line (a `template` line between them
is passed over). It is keyed by the class's name with the namespaces that the registry names it by: `ModuleDatas.Chest`
for `namespace ModuleDatas { struct Chest`, and `Chest` alone inside the game's own namespaces.
"""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
# The game's and the engine's own namespaces, which registered names leave out.
PLAIN_NAMESPACES = {"qb", "engine", "detail"}

CLASS = re.compile(r"^\s*(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\b(?!\s*;)")
NAMESPACE_OPEN = re.compile(r"^\s*namespace\s+([\w:]+)\s*\{")
NAMESPACE_CLOSE = re.compile(r"^\s*\}\s*//\s*namespace")
TEMPLATE = re.compile(r"^\s*template\s*<")


def first_sentence(lines):
    text = " ".join(line.strip()[3:].strip() for line in lines).strip()
    match = re.search(r"(?<=[.!?])\s", text)
    return (text[: match.start()] if match else text).strip()


def comments_of(source):
    namespaces, found = [], {}
    lines = source.read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines):
        if opened := NAMESPACE_OPEN.match(line):
            namespaces.append(opened.group(1).split("::"))
            continue
        if NAMESPACE_CLOSE.match(line) and namespaces:
            namespaces.pop()
            continue
        declared = CLASS.match(line)
        if not declared or line.rstrip().endswith(";"):
            continue
        above = number - 1
        while above >= 0 and TEMPLATE.match(lines[above]):
            above -= 1
        comment = []
        while above >= 0 and lines[above].strip().startswith("///"):
            comment.insert(0, lines[above])
            above -= 1
        if not comment:
            continue
        scopes = [name for names in namespaces for name in names if name not in PLAIN_NAMESPACES]
        found[".".join(scopes + [declared.group(1)])] = first_sentence(comment)
    return found


def cpp_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    out = Path(sys.argv[1])
    comments = {}
    for source in sorted([*SOURCES.rglob("*.hpp"), *SOURCES.rglob("*.cpp")]):
        comments.update(comments_of(source))
    rows = "\n".join(f"        {{{cpp_text(name)}, {cpp_text(text)}}}," for name, text in sorted(comments.items()))
    source = f"""// Made by tools/class_comments.py from the comments of src/: do not edit.
#include "drive/describe.hpp"

namespace qb {{

const std::map<std::string, std::string, std::less<>>& ClassComments() {{
    static const std::map<std::string, std::string, std::less<>> kComments{{
{rows}
    }};
    return kComments;
}}

}} // namespace qb
"""
    if not out.exists() or out.read_text(encoding="utf-8") != source:
        out.write_text(source, encoding="utf-8")


if __name__ == "__main__":
    main()
