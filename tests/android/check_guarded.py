#!/usr/bin/env python3
"""Fails when a function that the binding exports to the Java VM does any work outside `android::guarded`, where a C++
exception that it let out would end the VM. Usage: check_guarded.py SOURCE..."""

import re
import sys
from pathlib import Path

# The load hook, and the natives by their macros; each takes its arguments and then opens its body.
EXPORTED = re.compile(r'^(?:extern "C" JNIEXPORT \w+ JNICALL (\w+)|(?:RENDERER_)?NATIVE\(\w+, (\w+)\))', re.M)
GUARDED = re.compile(r"\s*(?:return )?android::guarded\(")
OPENING, CLOSING = "([{", ")]}"


def is_one_guarded_statement(text, body):
    """Whether the body that begins at `body` is one statement, a call of the guard."""
    if not GUARDED.match(text, body):
        return False
    depth = 0
    for at in range(body, len(text)):
        if text[at] in OPENING:
            depth += 1
        elif text[at] in CLOSING:
            depth -= 1
        elif text[at] == ";" and depth == 0:
            return text[at + 1 :].lstrip().startswith("}")
    return False


def main():
    exported = 0
    reported = []
    for source in map(Path, sys.argv[1:]):
        text = source.read_text()
        for export in EXPORTED.finditer(text):
            exported += 1
            if not is_one_guarded_statement(text, text.index("{", export.end()) + 1):
                reported.append(f"{source}: {export.group(1) or export.group(2)} does work outside android::guarded")
    if exported == 0:
        reported.append("no exported function was found")
    for fault in reported:
        print(fault)
    return 1 if reported else 0


if __name__ == "__main__":
    sys.exit(main())
