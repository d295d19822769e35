#!/usr/bin/python3
"""Writes the characters of an icon font by the names that its ligatures spell, as C++ table entries.

Each line is `{"name", 0xCODE},`, sorted by name, for every ligature of letters, digits and underscores that
ends in a glyph that the font also maps a character to.

usage: icon_codes.py FONT TARGET
"""

import sys

from fontTools.ttLib import TTFont

LIGATURE = 4
EXTENSION = 7


def main(source, target):
    font = TTFont(source)
    cmap = font.getBestCmap()
    letters = {glyph: chr(code) for code, glyph in cmap.items() if chr(code).isascii()
               and (chr(code).isalnum() or chr(code) == "_")}
    characters = {glyph: code for code, glyph in cmap.items() if not chr(code).isascii()}

    codes = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            if lookup.LookupType == EXTENSION:
                table = table.ExtSubTable
            if table.LookupType != LIGATURE:
                continue
            for first, ligatures in table.ligatures.items():
                for ligature in ligatures:
                    spelled = [first, *ligature.Component]
                    if ligature.LigGlyph in characters and all(glyph in letters for glyph in spelled):
                        codes.setdefault("".join(letters[glyph] for glyph in spelled),
                                         characters[ligature.LigGlyph])

    with open(target, "w", encoding="ascii") as out:
        for name in sorted(codes):
            out.write(f'{{"{name}", 0x{codes[name]:x}}},\n')


if __name__ == "__main__":
    main(*sys.argv[1:])
