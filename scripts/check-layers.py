#!/usr/bin/env python3
"""Fails when a file under src/ includes a header that its folder must not know."""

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


def faults():
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        name = file.relative_to(SOURCES).as_posix()
        for header in re.findall(r'^#include ["<](.+?)[">]', file.read_text("utf-8"), re.MULTILINE):
            if reason := fault(layer_of(name), header):
                yield f"src/{name} includes {header}: {reason}"


sys.exit("\n".join(faults()) or None)
