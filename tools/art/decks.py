"""Draws the icons and banners of the content decks (the parish's growths).

    python3 tools/art/decks.py

Reads content/Data/Decks.csv and writes, for every deck, its icon at
content/Decks/Icons/<Icon>.svg and, when it has a banner, the banner at
content/Decks/headers/<banner>.svg; prints each resource path. Exits with 1
when a deck's icon or banner has no drawing here.
"""

import csv
import os
import sys

from svg import (AMBER, CONTENT, GOLD, INK, NIGHT, OAK, OAK_DARK, PARCHMENT, RED, VIOLET, circle, linear, path, rect,
                 svg, write)

STONE = "#A89DB5"
STONE_DARK = "#7A6E8C"


def medallion(inner):
    defs = linear("disc", 0, 0, 0, 256, [(0, "#6B4E86"), (1, NIGHT)])
    return svg(256, 256, circle(128, 128, 120, "url(#disc)", INK, 6) + circle(128, 128, 106, "none", GOLD, 3) + inner,
               defs)


def confessional():
    return medallion(rect(78, 70, 100, 130, OAK, INK, 5, rx=8) + rect(92, 88, 32, 96, OAK_DARK, INK, 3, rx=4)
                     + rect(132, 88, 32, 96, PARCHMENT, INK, 3, rx=4) + path("M78 70 L128 40 L178 70 Z", OAK_DARK, INK, 5)
                     + circle(148, 136, 4, GOLD, None))


def hamlet():
    return medallion(path("M52 182 L52 132 L92 102 L132 132 L132 182 Z", OAK, INK, 5)
                     + path("M122 182 L122 142 L162 114 L202 142 L202 182 Z", OAK_DARK, INK, 5)
                     + rect(84, 150, 16, 32, AMBER, INK, 3) + rect(152, 152, 16, 18, AMBER, INK, 3)
                     + path("M40 184 L216 184", "none", INK, 6))


def church():
    return medallion(path("M70 190 L70 120 L128 84 L186 120 L186 190 Z", OAK, INK, 5)
                     + path("M112 84 L112 56 L144 56 L144 84", OAK_DARK, INK, 5) + path("M128 30 L128 56 M118 40 L138 40", "none", GOLD, 5)
                     + path("M114 190 L114 150 Q128 136 142 150 L142 190 Z", AMBER, INK, 4))


def town():
    return medallion(rect(60, 110, 136, 80, STONE, INK, 5) + rect(104, 60, 48, 130, STONE_DARK, INK, 5)
                     + path("M100 60 L128 34 L156 60 Z", VIOLET, INK, 5) + path("M116 100 Q128 84 140 100 L140 124 L116 124 Z", GOLD, INK, 3)
                     + path("M76 190 L76 150 Q88 138 100 150 L100 190 M156 190 L156 150 Q168 138 180 150 L180 190", AMBER, INK, 3))


def city():
    body = rect(56, 120, 144, 70, STONE, INK, 5)
    for x, top in ((72, 72), (128, 40), (184, 72)):
        body += path(f"M{x - 14} 120 L{x - 14} {top + 30} L{x} {top} L{x + 14} {top + 30} L{x + 14} 120 Z", STONE_DARK, INK, 4)
    body += circle(128, 142, 18, GOLD, INK, 4) + path("M128 124 L128 160 M110 142 L146 142", "none", INK, 3)
    return medallion(body)


def draught():
    return medallion(path("M108 60 L148 60 L148 92 Q182 108 182 150 L182 186 Q182 200 168 200 L88 200 Q74 200 74 186 "
                          "L74 150 Q74 108 108 92 Z", "#7B4A24", INK, 5)
                     + rect(104, 44, 48, 22, OAK_DARK, INK, 4, rx=4) + rect(90, 130, 76, 44, PARCHMENT, INK, 3, rx=4)
                     + path("M104 152 Q128 140 152 152", "none", RED, 4) + circle(110, 112, 6, "#FFFFFF", None, extra=' fill-opacity="0.4"'))


def banner(skyline):
    defs = linear("dusk", 0, 0, 0, 200, [(0, VIOLET), (0.6, "#B0566A"), (1, AMBER)])
    return svg(600, 200, rect(3, 3, 594, 194, "url(#dusk)", INK, 6, rx=18) + path(skyline, NIGHT, INK, 4)
               + rect(3, 3, 594, 194, "none", GOLD, 3, rx=18), defs)


BANNERS = {
    "Hamlet": "M4 196 L4 150 L60 120 L116 150 L116 136 L160 112 L204 136 L204 196 Z M300 196 L300 146 L350 118 L400 146 L400 196 Z",
    "Church": "M4 196 L4 160 L80 140 L160 160 L160 196 Z M240 196 L240 120 L300 86 L360 120 L360 196 Z M288 86 L288 50 L312 50 L312 86 Z "
              "M420 196 L420 150 L480 128 L540 150 L540 196 Z",
    "Town": "M4 196 L4 130 L60 130 L60 110 L120 110 L120 196 Z M200 196 L200 100 L236 100 L236 60 L276 60 L276 100 L330 100 L330 196 Z "
            "M400 196 L400 140 L470 118 L540 140 L540 196 Z",
    "City": "M4 196 L4 120 L70 120 L70 90 L110 90 L110 196 Z M190 196 L190 110 L210 40 L230 110 L260 110 L280 20 L300 110 L330 110 "
            "L350 40 L370 110 L370 196 Z M440 196 L440 100 L520 100 L520 130 L596 130 L596 196 Z",
}

ICONS = {"Tutorial": confessional, "Hamlet": hamlet, "Church": church, "Town": town, "City": city, "Chloroform": draught}


def main():
    missing = []
    with open(os.path.join(CONTENT, "Data", "Decks.csv"), encoding="utf-8") as table:
        for row in csv.DictReader(table):
            icon, header = row["Icon"].strip(), row["banner"].strip()
            if icon:
                if icon in ICONS:
                    print(f"- `{write(f'Decks/Icons/{icon}.svg', ICONS[icon]())}`: the icon of deck {row['Deck']}")
                else:
                    missing.append(f"icon {icon}")
            if header:
                if header in BANNERS:
                    print(f"- `{write(f'Decks/headers/{header}.svg', banner(BANNERS[header]))}`: the banner of deck {row['Deck']}")
                else:
                    missing.append(f"banner {header}")
    for item in missing:
        print(f"no drawing for the {item}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
