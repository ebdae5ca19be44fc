"""Draws the sprites of the parish page and the mission page.

    python3 tools/art/parish.py

The pages are sheets of parchment framed in oak that stretch to any screen:
the frame is built from edge strips that stretch along their length and
corner pieces that keep their size, so no stroke is ever distorted.

Writes, under content/UI/Sprites/Parish/:
  Parchment  the sheet's paper, plain gradients only (it stretches)
  EdgeH      a horizontal oak strip of the frame (stretches sideways)
  EdgeV      a vertical oak strip of the frame (stretches up and down)
  Corner     an oak corner block with a gold stud
  Button     the oak button of the pages
  Row        a parchment strip, one building of the list
  Buildings  a cluster of roofs (the buildings button)
  Employees  a sexton's broom and lantern (the employees button)
  Kneeler    a prayer bench, beside the count of confessions
  Ornament   a gold rule with a diamond, under a page's title
and under content/UI/Sprites/Missions/:
  Row        a parchment strip, one requirement of the mission
  Box        the empty square of a requirement not yet met
  Check      the gold tick of a requirement met
  Seal       the red wax seal laid over a completed mission
  AllDone    a closed book under a snuffed candle: nothing left to do
and prints each resource path with what it is.
"""

from svg import (AMBER, GOLD, INK, OAK, OAK_DARK, OAK_DEEP, PARCHMENT, PARCHMENT_DARK, RED, VIOLET, circle, ellipse,
                 linear, path, radial, rect, svg, write_sprites)


def parchment():
    defs = (linear("paper", 0, 0, 0, 512, [(0, "#F6EBD2"), (0.55, PARCHMENT), (1, "#D8C296")])
            + radial("glow", 256, 160, 360, [(0, "#FFF6E0", 0.55), (1, "#FFF6E0", 0)]))
    body = rect(0, 0, 512, 512, "url(#paper)", None) + rect(0, 0, 512, 512, "url(#glow)", None)
    return svg(512, 512, body, defs)


def edge_h():
    defs = linear("plankH", 0, 0, 0, 24, [(0, "#9A663A"), (0.5, OAK), (1, OAK_DEEP)])
    body = (rect(0, 0, 256, 24, "url(#plankH)", None)
            + rect(0, 0, 256, 2, INK, None) + rect(0, 22, 256, 2, INK, None)
            + rect(0, 17, 256, 2, GOLD, None))
    return svg(256, 24, body, defs)


def edge_v():
    defs = linear("plankV", 0, 0, 24, 0, [(0, "#9A663A"), (0.5, OAK), (1, OAK_DEEP)])
    body = (rect(0, 0, 24, 256, "url(#plankV)", None)
            + rect(0, 0, 2, 256, INK, None) + rect(22, 0, 2, 256, INK, None)
            + rect(17, 0, 2, 256, GOLD, None))
    return svg(24, 256, body, defs)


def corner():
    defs = linear("block", 0, 0, 44, 44, [(0, "#A06C3C"), (1, OAK_DEEP)])
    body = (rect(2, 2, 40, 40, "url(#block)", INK, 3, rx=6)
            + path("M22 10 L34 22 L22 34 L10 22 Z", GOLD, INK, 2)
            + circle(22, 22, 3, "#FFF1C4", None))
    return svg(44, 44, body, defs)


def button():
    defs = linear("wood", 0, 4, 0, 84, [(0, "#A06C3C"), (1, OAK_DARK)])
    body = (rect(6, 10, 432, 76, "#000000", None, rx=22, extra=' fill-opacity="0.3"')
            + rect(4, 4, 432, 76, "url(#wood)", INK, 4, rx=22)
            + rect(14, 12, 412, 60, "none", GOLD, 3, rx=15)
            + path("M40 22 Q220 14 400 22", "none", PARCHMENT, 3, ' stroke-opacity="0.4"'))
    return svg(440, 88, body, defs)


def row(width, height):
    defs = linear("strip", 0, 0, 0, height, [(0, "#FBF3E2"), (1, PARCHMENT_DARK)])
    body = (rect(4, 6, width - 6, height - 8, "#000000", None, rx=14, extra=' fill-opacity="0.22"')
            + rect(2, 2, width - 6, height - 8, "url(#strip)", OAK_DARK, 3, rx=14)
            + rect(10, 10, width - 22, height - 24, "none", GOLD, 2, rx=9, extra=' stroke-opacity="0.7"'))
    return svg(width, height, body, defs)


def buildings():
    body = (rect(8, 50, 34, 34, PARCHMENT, INK, 4) + path("M4 52 L25 30 L46 52 Z", RED, INK, 4)
            + rect(54, 44, 34, 40, PARCHMENT, INK, 4) + path("M50 46 L71 22 L92 46 Z", OAK, INK, 4)
            + rect(34, 60, 28, 24, PARCHMENT_DARK, INK, 4) + path("M30 62 L48 42 L66 62 Z", VIOLET, INK, 4)
            + rect(18, 62, 10, 12, AMBER, INK, 2) + rect(66, 56, 10, 12, AMBER, INK, 2)
            + path("M4 86 L92 86", "none", INK, 4))
    return svg(96, 96, body)


def employees():
    body = (path("M20 88 L58 16", "none", OAK_DARK, 6)
            + path("M10 74 Q20 64 32 70 L24 92 Q12 92 6 84 Z", AMBER, INK, 4)
            + path("M62 36 L84 36 L80 70 L66 70 Z", OAK, INK, 4)
            + path("M66 36 Q73 24 80 36", "none", INK, 4)
            + ellipse(73, 54, 6, 9, "#FFE7A0", INK, 2)
            + path("M62 74 L84 74", "none", INK, 4))
    return svg(96, 96, body)


def kneeler():
    body = (rect(10, 34, 44, 12, OAK, INK, 3, rx=3)
            + path("M14 46 L14 56 M50 46 L50 56", "none", INK, 4)
            + path("M22 34 L22 16 Q32 6 42 16 L42 34", "none", OAK_DARK, 4)
            + circle(32, 22, 4, GOLD, INK, 2))
    return svg(64, 64, body)


def ornament():
    body = (path("M6 12 L150 12", "none", GOLD, 3) + path("M170 12 L314 12", "none", GOLD, 3)
            + path("M160 2 L170 12 L160 22 L150 12 Z", GOLD, INK, 2)
            + circle(6, 12, 3, GOLD, None) + circle(314, 12, 3, GOLD, None))
    return svg(320, 24, body)


def box():
    body = rect(6, 6, 52, 52, "#FBF3E2", OAK_DARK, 4, rx=8) + rect(13, 13, 38, 38, "none", PARCHMENT_DARK, 2, rx=5)
    return svg(64, 64, body)


def check():
    body = (path("M14 34 L28 48 L54 14", "none", INK, 12)
            + path("M14 34 L28 48 L54 14", "none", GOLD, 7))
    return svg(64, 64, body)


def seal():
    defs = radial("wax", 52, 46, 60, [(0, "#E0704A"), (1, "#8E2E16")])
    lobes = ""
    for dx, dy in ((-30, -6), (28, -10), (-22, 26), (26, 24), (0, -32), (2, 34)):
        lobes += circle(60 + dx, 60 + dy, 16, "url(#wax)", INK, 3)
    body = (lobes + circle(60, 60, 40, "url(#wax)", INK, 4)
            + circle(60, 60, 28, "none", "#F2B08E", 3)
            + path("M60 40 L60 80 M46 54 L74 54", "none", "#F2B08E", 6))
    return svg(120, 120, body, defs)


def all_done():
    defs = radial("halo", 120, 70, 90, [(0, "#FFE7A0", 0.45), (1, "#FFE7A0", 0)])
    body = (circle(120, 70, 90, "url(#halo)", None)
            + path("M40 176 L200 176 L190 204 L50 204 Z", OAK_DEEP, INK, 4)
            + rect(56, 146, 128, 32, VIOLET, INK, 4, rx=5)
            + path("M64 162 L176 162", "none", GOLD, 3)
            + rect(104, 74, 32, 72, "#FBF3E2", INK, 4, rx=4)
            + ellipse(120, 146, 30, 7, GOLD, INK, 3)
            + path("M120 74 L120 60", "none", INK, 4)
            + path("M122 56 Q112 44 124 34 Q116 24 128 12", "none", "#A8A0B8", 3, ' stroke-opacity="0.8"'))
    return svg(240, 216, body, defs)


SPRITES = [
    ("Parish/Parchment", parchment, "the sheet's paper under the pages, plain gradients that stretch"),
    ("Parish/EdgeH", edge_h, "a horizontal oak strip of the sheet's frame"),
    ("Parish/EdgeV", edge_v, "a vertical oak strip of the sheet's frame"),
    ("Parish/Corner", corner, "an oak corner block of the frame with a gold stud"),
    ("Parish/Button", button, "the oak button of the parish and mission pages"),
    ("Parish/Row", lambda: row(640, 100), "a parchment strip: one building of the parish"),
    ("Parish/Buildings", buildings, "a cluster of roofs: the parish's buildings"),
    ("Parish/Employees", employees, "a sexton's broom and lantern: the parish's employees"),
    ("Parish/Kneeler", kneeler, "a prayer bench beside the count of confessions"),
    ("Parish/Ornament", ornament, "a gold rule with a diamond, under a page's title"),
    ("Missions/Row", lambda: row(640, 112), "a parchment strip: one requirement of the mission"),
    ("Missions/Box", box, "the empty square of a requirement not yet met"),
    ("Missions/Check", check, "the gold tick of a requirement met"),
    ("Missions/Seal", seal, "the red wax seal over a completed mission"),
    ("Missions/AllDone", all_done, "a closed book under a snuffed candle: nothing left to do"),
]


if __name__ == "__main__":
    write_sprites(SPRITES)
