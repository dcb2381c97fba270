#!/usr/bin/env python3
"""Fails when a file under src/ includes a header that its folder must not know, or when files of two folders
include each other."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LAYERS = re.findall(r"add_subdirectory\((\S+)\)", (SOURCES / "CMakeLists.txt").read_text())
SDL_USERS = ("engine", "desktop")
SELF_CONTAINED = ("rules/judge",)


def layer_of(path):
    return max((layer for layer in LAYERS if path.startswith(layer + "/")), key=len, default=None)


def fault(layer, header):
    if header.startswith("SDL") and layer not in SDL_USERS:
        return "SDL stays inside " + " and ".join(SDL_USERS)
    used = layer_of(header)
    if used is None or used == layer:
        return None
    if layer in SELF_CONTAINED:
        return f"{layer} uses the standard library alone"
    return f"{used} lies above {layer}" if LAYERS.index(used) > LAYERS.index(layer) else None


def includes():
    """Yields (file, header) for every include of a project header, both relative to src/."""
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        name = file.relative_to(SOURCES).as_posix()
        for header in re.findall(r'^#include ["<](.+?)[">]', file.read_text("utf-8"), re.MULTILINE):
            yield name, header


def unit(path):
    """A header and its source file are one unit: a.h and a.cpp."""
    return path.rsplit(".", 1)[0]


def circles(edges):
    """Units of different folders that include each other: includes between folders must run one way."""
    known = {(unit(file), unit(header)) for file, header in edges if (SOURCES / header).exists()}
    for first, second in sorted(known):
        if first < second and (second, first) in known and first.rsplit("/", 1)[0] != second.rsplit("/", 1)[0]:
            yield f"src/{first} and src/{second} include each other"


def faults():
    edges = list(includes())
    for name, header in edges:
        if reason := fault(layer_of(name), header):
            yield f"src/{name} includes {header}: {reason}"
    yield from circles(edges)


sys.exit("\n".join(faults()) or None)
