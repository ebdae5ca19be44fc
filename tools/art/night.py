"""Draws the sprites of the end-of-day menu and the night.

    python3 tools/art/night.py

Writes, under content/UI/Sprites/DayEnd/:
  Evening   the parish at dusk, the backdrop of the end-of-day menu
  Board     the oak notice board that holds the menu's buttons
  Tile      the parchment tile of a village button
  Sleep     the wide violet button that sends the priest to bed
  Moon      the crescent on the sleep button
  Missions  a sealed scroll (the parish missions)
  Tavern    a foaming mug (the tavern)
  Family    a cradle by the hearth (the family)
  Ledger    an open account book with a coin (the finances)
  Parish    a chapel with its bell (the parish)
  Pillar    a carved oak post, the margins of the landscape layout
and prints each resource path with what it is.
"""

import math

from svg import (AMBER, GOLD, INK, NIGHT, OAK, OAK_DARK, OAK_DEEP, PARCHMENT, PARCHMENT_DARK, RED, VIOLET, circle,
                 ellipse, linear, path, radial, rect, svg, write)


def crescent(cx, cy, r, ox, oy, r2, fill, stroke=None, width=0):
    """The part of the circle (cx, cy, r) outside the circle (ox, oy, r2), which must cut it twice."""
    dx, dy = ox - cx, oy - cy
    d = math.hypot(dx, dy)
    a = (r * r - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r * r - a * a)
    mx, my = cx + a * dx / d, cy + a * dy / d
    x1, y1 = mx + h * dy / d, my - h * dx / d
    x2, y2 = mx - h * dy / d, my + h * dx / d
    d_path = (f"M{x1:.1f} {y1:.1f} A{r} {r} 0 1 0 {x2:.1f} {y2:.1f} "
              f"A{r2} {r2} 0 0 1 {x1:.1f} {y1:.1f} Z")
    return path(d_path, fill, stroke, width)


def evening():
    defs = (linear("sky", 0, 0, 0, 1366, [(0, NIGHT), (0.45, VIOLET), (0.8, "#8A4E5E"), (1, "#C7764A")])
            + radial("halo", 560, 300, 220, [(0, "#F4E7CB", 0.35), (1, "#F4E7CB", 0)]))
    body = rect(0, 0, 768, 1366, "url(#sky)", None)
    for i in range(40):
        x = (i * 197) % 760 + 4
        y = (i * 131) % 700 + 20
        body += circle(x, y, 1.5 + (i % 3), "#F4E7CB", None, extra=f' fill-opacity="{0.35 + (i % 4) * 0.15:.2f}"')
    body += circle(560, 300, 220, "url(#halo)", None)
    body += crescent(560, 300, 70, 592, 282, 62, "#F4E7CB")
    hills = "M0 1010 Q200 930 400 990 Q600 1050 768 960 L768 1366 L0 1366 Z"
    body += path(hills, "#2A2040", None)
    # The roofs of the village, a chapel among them, and lit windows.
    roofs = ("M0 1120 L0 1060 L70 1010 L140 1060 L140 1040 L210 990 L280 1040 L280 1070 L330 1030 L380 1070"
             " L380 900 L410 860 L440 900 L440 1060 L500 1010 L570 1060 L570 1030 L640 980 L710 1030 L768 1000"
             " L768 1366 L0 1366 Z")
    body += path(roofs, OAK_DEEP, INK, 3)
    body += path("M410 800 L410 860", "none", OAK_DEEP, 6)
    body += path("M398 820 L422 820", "none", OAK_DEEP, 6)
    for x, y in ((50, 1080), (100, 1090), (190, 1060), (240, 1075), (410, 930), (480, 1075), (540, 1080),
                 (620, 1050), (680, 1060)):
        body += rect(x, y, 16, 22, AMBER, INK, 2, rx=3)
    body += rect(0, 1140, 768, 226, OAK_DEEP, None)
    return svg(768, 1366, body, defs)


def board():
    defs = linear("plank", 0, 0, 0, 300, [(0, "#7A4E2A"), (1, OAK_DEEP)])
    body = (rect(8, 12, 684, 284, "#000000", None, rx=26, extra=' fill-opacity="0.35"')
            + rect(4, 4, 684, 284, "url(#plank)", INK, 6, rx=24))
    for y in (76, 148, 220):
        body += path(f"M20 {y} L672 {y}", "none", OAK_DARK, 3)
    body += rect(18, 18, 656, 256, "none", GOLD, 2, rx=16)
    for cx, cy in ((30, 30), (662, 30), (30, 262), (662, 262)):
        body += circle(cx, cy, 7, GOLD, INK, 2)
    return svg(692, 292, body, defs)


def tile():
    defs = linear("sheet", 0, 0, 0, 140, [(0, "#F4E7CB"), (1, PARCHMENT_DARK)])
    body = (rect(4, 7, 124, 128, "#000000", None, rx=18, extra=' fill-opacity="0.3"')
            + rect(2, 2, 124, 128, "url(#sheet)", INK, 4, rx=18)
            + rect(10, 10, 108, 112, "none", OAK, 2, rx=12))
    return svg(128, 136, body, defs)


def sleep():
    defs = linear("dusk", 0, 0, 0, 84, [(0, "#6B4E86"), (1, NIGHT)])
    body = (rect(6, 10, 352, 76, "#000000", None, rx=38, extra=' fill-opacity="0.35"')
            + rect(4, 4, 352, 76, "url(#dusk)", INK, 4, rx=38)
            + rect(14, 12, 332, 60, "none", GOLD, 3, rx=30))
    return svg(360, 88, body, defs)


def moon():
    body = (crescent(48, 48, 38, 66, 38, 32, GOLD, INK, 4)
            + circle(20, 20, 3, "#F4E7CB", None) + circle(82, 78, 4, "#F4E7CB", None))
    return svg(96, 96, body)


def missions():
    body = (rect(22, 18, 52, 64, PARCHMENT, INK, 4, rx=6)
            + ellipse(48, 18, 30, 8, PARCHMENT_DARK, INK, 4)
            + ellipse(48, 82, 30, 8, PARCHMENT_DARK, INK, 4))
    for y in (36, 48, 60):
        body += path(f"M32 {y} L64 {y}", "none", OAK, 3)
    body += circle(64, 72, 10, RED, INK, 3)
    return svg(96, 96, body)


def tavern():
    body = (rect(20, 30, 46, 56, AMBER, INK, 4, rx=6)
            + path("M66 42 Q86 42 86 58 Q86 74 66 74", "none", INK, 6)
            + path("M16 32 Q20 16 34 20 Q42 8 56 18 Q70 14 70 30 Z", "#FBF3E2", INK, 4))
    for x in (32, 44, 56):
        body += path(f"M{x} 44 L{x} 76", "none", "#B77A23", 3)
    return svg(96, 96, body)


def family():
    body = (path("M14 50 L48 20 L82 50", "none", OAK_DARK, 6)
            + rect(22, 48, 52, 36, OAK, INK, 4, rx=4)
            + path("M30 62 Q48 80 66 62 Z", PARCHMENT, INK, 3)
            + circle(40, 60, 7, "#F1C9A5", INK, 3)
            + path("M40 84 L36 92 M58 84 L62 92", "none", INK, 4))
    return svg(96, 96, body)


def ledger():
    body = (path("M10 28 Q30 22 48 30 Q66 22 86 28 L86 78 Q66 72 48 80 Q30 72 10 78 Z", PARCHMENT, INK, 4)
            + path("M48 30 L48 80", "none", INK, 3))
    for y in (40, 50, 60):
        body += path(f"M18 {y} L40 {y - 2} M56 {y - 2} L78 {y}", "none", OAK, 3)
    body += circle(70, 74, 14, GOLD, INK, 4) + path("M70 66 L70 82", "none", OAK_DARK, 3)
    return svg(96, 96, body)


def parish():
    body = (rect(24, 46, 48, 40, PARCHMENT, INK, 4)
            + path("M18 48 L48 22 L78 48 Z", RED, INK, 4)
            + path("M48 22 L48 8 M42 13 L54 13", "none", INK, 4)
            + path("M40 86 L40 66 Q48 56 56 66 L56 86", OAK_DARK, INK, 3)
            + circle(48, 38, 5, GOLD, INK, 2))
    return svg(96, 96, body)


def pillar():
    defs = linear("post", 0, 0, 48, 0, [(0, OAK_DEEP), (0.5, OAK), (1, OAK_DEEP)])
    body = rect(2, 0, 44, 400, "url(#post)", INK, 4)
    for i in range(5):
        y = 40 + i * 80
        body += path(f"M24 {y - 14} L34 {y} L24 {y + 14} L14 {y} Z", GOLD, INK, 2)
    return svg(48, 400, body, defs)


SPRITES = [
    ("Evening", evening, "the parish at dusk under a rising moon: the end-of-day menu's backdrop"),
    ("Board", board, "the oak notice board that holds the menu's buttons"),
    ("Tile", tile, "the parchment tile of a village button"),
    ("Sleep", sleep, "the wide violet button that sends the priest to bed"),
    ("Moon", moon, "a crescent moon, on the sleep button"),
    ("Missions", missions, "a sealed scroll: the parish missions"),
    ("Tavern", tavern, "a foaming mug: the tavern"),
    ("Family", family, "a cradle under the presbytery roof: the family"),
    ("Ledger", ledger, "an open account book and a coin: the finances"),
    ("Parish", parish, "a chapel with its bell: the parish"),
    ("Pillar", pillar, "a carved oak post framing the landscape layout"),
]


def main():
    for name, draw, description in SPRITES:
        resource = write(f"UI/Sprites/DayEnd/{name}.svg", draw())
        print(f"- `{resource}`: {description}")


if __name__ == "__main__":
    main()
