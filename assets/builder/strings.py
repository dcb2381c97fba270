"""Merges the texts of every area into one string table for each language."""

from xml.sax.saxutils import escape, quoteattr

from .package import AssetError, read_json, unique

LANGUAGES = ("cn", "en")


def build(sources, package):
    entries = unique((pair for path in sorted(sources.glob("*.json")) for pair in read_json(path).items()), "text")
    for language in LANGUAGES:
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<strings>"]
        for key, texts in entries.items():
            if language not in texts:
                raise AssetError(f'text "{key}" has no "{language}"')
            lines.append(f"  <string name={quoteattr(key)}>{escape(texts[language])}</string>")
        lines.append("</strings>\n")
        package.write(f"strings_{language}.xml", "\n".join(lines).encode())
