"""Builds the application package (art, sound, texts, layouts, font) from the sources in assets/."""

import argparse
import sys
from pathlib import Path

from . import configurations, icons, sheets, sounds, strings
from .package import AssetError, Package

SOURCES = Path(__file__).resolve().parent.parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the package's folder")
    parser.add_argument("--cache", type=Path, required=True, help="where results are kept between runs")
    parser.add_argument("--font", type=Path, required=True, help="the game's typeface")
    parser.add_argument("--icons", type=Path, required=True, help="the folder of the desktop's icon theme")
    arguments = parser.parse_args()

    package = Package(arguments.out, arguments.cache)
    theme = Package(arguments.icons, arguments.cache)
    try:
        configurations.build(SOURCES / "configurations", package)
        strings.build(SOURCES / "strings", package)
        sheets.build(SOURCES / "art", package)
        sounds.build(SOURCES / "sound", package)
        package.copy("resource/fonts/game.ttf", arguments.font)
        for page in sorted((SOURCES / "pages").glob("*")):
            package.copy(page.name, page)
        icons.build(SOURCES / "art" / "textures", theme)
    except AssetError as error:
        sys.exit(f"assets: {error}")
    package.write_contents("contents.txt")
    package.remove_stale_files()
    theme.remove_stale_files()


main()
