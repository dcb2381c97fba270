"""The output folder, and the cache that makes building it incremental."""

import hashlib
import json
import os
import runpy
import subprocess
import uuid
from concurrent.futures import ThreadPoolExecutor


class AssetError(Exception):
    """A fault in the sources, worded for whoever edits them."""


class Package:
    def __init__(self, folder, cache):
        self._folder = folder.resolve()
        self._cache = cache.resolve()
        self._files = set()
        self._cache.mkdir(parents=True, exist_ok=True)

    def cached(self, recipe, suffix, make):
        """The file that `make(path)` writes; it runs only for a `recipe` text not seen before."""
        path = self._cache / (hashlib.sha256(recipe.encode()).hexdigest()[:32] + suffix)
        if not path.exists():
            partial = path.with_name(uuid.uuid4().hex + suffix)
            make(partial)
            partial.replace(path)
        return path

    def write(self, name, data):
        path = self._folder / name
        if path in self._files:
            raise AssetError(f"{name} is made twice")
        self._files.add(path)
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)

    def copy(self, name, source):
        self.write(name, source.read_bytes())

    def write_contents(self, name):
        """Lists the files written so far, one a line."""
        self.write(name, "".join(f"{path.relative_to(self._folder)}\n" for path in sorted(self._files)).encode())

    def remove_stale_files(self):
        for path in self._folder.rglob("*"):
            if path.is_file() and path not in self._files:
                path.unlink()


def unique(pairs, what):
    """The pairs as a dictionary, refusing a name that stands twice."""
    result = {}
    for name, value in pairs:
        if name in result:
            raise AssetError(f'{what} "{name}" is defined twice')
        result[name] = value
    return result


def read_json(path):
    try:
        return json.loads(path.read_bytes(), object_pairs_hook=lambda pairs: unique(pairs, f"{path}: key"))
    except ValueError as error:
        raise AssetError(f"{path}: {error}") from error


def generated(scripts, function):
    """The (name, value) pairs that `function()` yields in each of the scripts."""
    for script in sorted(scripts):
        yield from runpy.run_path(str(script))[function]()


def run(command, data=None):
    """The standard output of a program that must succeed."""
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise AssetError(f"{command[0]}: {result.stderr.decode().strip()}")
    return result.stdout


def in_parallel(function, named_values):
    """`function` applied to every value of a dictionary, under the same names."""

    def apply(name):
        try:
            return name, function(named_values[name])
        except AssetError as error:
            raise AssetError(f"{name}: {error}") from error

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return dict(pool.map(apply, named_values))
