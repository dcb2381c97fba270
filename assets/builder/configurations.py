"""Checks and copies the JSON trees, and runs the scripts that generate the repetitive ones."""

import json

from .package import generated, read_json

FOLDER = "resource/configurations"


def build(sources, package):
    for path in sorted(sources.rglob("*.json")):
        read_json(path)
        package.copy(f"{FOLDER}/{path.relative_to(sources)}", path)
    for name, tree in generated(sources.rglob("*.py"), "configurations"):
        package.write(f"{FOLDER}/{name}.json", json.dumps(tree, ensure_ascii=False, indent=1).encode())
