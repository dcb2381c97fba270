"""Writes the package's copyright file: the game's own terms, then the typeface's, as its package states them.

    copyright.py OURS FONT_LICENCE OUT

FONT_LICENCE is a Debian copyright file in the machine-readable format (its paragraph for every file and the
licence it names are taken) or a plain licence text (its copyright lines and the whole text are taken).
"""
import sys

FONT_FILES = "usr/share/mahjong/resource/fonts/*"
FONT_COMMENT = "The typeface LXGW WenKai Bold, unmodified."
PLAIN_LICENCE = "OFL-1.1"


def paragraphs(text):
    """The fields of each paragraph of a deb822 text, a field's continuation lines kept as they are."""
    found, fields, name = [], {}, None
    for line in text.splitlines() + [""]:
        if not line.strip():
            if fields:
                found.append(fields)
            fields, name = {}, None
        elif line[0] in " \t" and name:
            fields[name] += "\n" + line
        elif ":" in line:
            name, value = line.split(":", 1)
            fields[name] = value.strip()
    return found


def field(name, value):
    """A field whose value may run on over indented lines."""
    first, *more = value.strip("\n").split("\n")
    return "\n".join([f"{name}: {first}".rstrip()] + [" " + line.strip() if line.strip() else " ." for line in more])


def font_terms(text):
    if text.startswith("Format:"):
        found = paragraphs(text)
        every_file = next(p for p in found if p.get("Files") == "*")
        licence = every_file["License"].split("\n")[0]
        stand_alone = next(p for p in found if "Files" not in p and p.get("License", "").startswith(licence))
        holders, comment, licence_text = every_file["Copyright"], every_file.get("Comment", ""), stand_alone["License"]
    else:
        holders = "\n".join(line for line in text.splitlines() if line.strip().lower().startswith("copyright"))
        licence, comment, licence_text = PLAIN_LICENCE, "", PLAIN_LICENCE + "\n" + text
    return "\n".join([
        field("Files", FONT_FILES),
        field("Copyright", "\n" + holders.strip()),
        field("License", licence),
        field("Comment", "\n" + FONT_COMMENT + "\n" + comment.strip()),
        "",
        field("License", licence_text.rstrip().removesuffix("\n .").rstrip()),
    ])


def main(ours, font_licence, out):
    with open(ours, encoding="utf-8") as ours_file, open(font_licence, encoding="utf-8") as font_file:
        terms = ours_file.read().rstrip("\n") + "\n\n" + font_terms(font_file.read()) + "\n"
    with open(out, "w", encoding="utf-8") as out_file:
        out_file.write(terms)


if __name__ == "__main__":
    main(*sys.argv[1:])
