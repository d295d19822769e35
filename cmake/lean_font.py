#!/usr/bin/python3
"""Copies a font without the ligatures of its glyph composition that build a precomposed character.

The shaper composes a letter and its combining marks into the precomposed character itself, wherever the
font has that character, before it tries these ligatures; and it tries each of them on every letter of every
text, which made most of the time that laying out a text took. Every other ligature and lookup stays, so the
text is drawn as before.

usage: lean_font.py SOURCE TARGET
"""

import sys
import unicodedata

from fontTools.ttLib import TTFont

LIGATURE = 4
EXTENSION = 7


def canonically_composed(character):
    """Whether the character is a letter and marks that normalisation composes; not, say, a circled letter."""
    decomposition = unicodedata.decomposition(character)
    return decomposition != "" and not decomposition.startswith("<")


def main(source, target):
    font = TTFont(source)
    precomposed = {glyph for code, glyph in font.getBestCmap().items() if canonically_composed(chr(code))}

    gsub = font["GSUB"].table
    composing = {index for record in gsub.FeatureList.FeatureRecord if record.FeatureTag == "ccmp"
                 for index in record.Feature.LookupListIndex}
    for index in sorted(composing):
        lookup = gsub.LookupList.Lookup[index]
        for table in lookup.SubTable:
            if lookup.LookupType == EXTENSION:
                table = table.ExtSubTable
            if table.LookupType != LIGATURE:
                continue
            for first, ligatures in list(table.ligatures.items()):
                kept = [ligature for ligature in ligatures if ligature.LigGlyph not in precomposed]
                if kept:
                    table.ligatures[first] = kept
                else:
                    del table.ligatures[first]
    font.save(target)


if __name__ == "__main__":
    main(*sys.argv[1:])
