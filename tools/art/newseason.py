"""Draws the sprites of the new-season page and of the history timeline.

    python3 tools/art/newseason.py

Writes, under content/UI/Sprites/NewSeason/:
  Sky       the morning sky behind the new-season page (stretches)
  Horizon   the parish roofs and a rising sun along the page's lower edge
  Banner    the red ribbon that carries the season's number
  Sheet     the parchment card of one block of the page
  Arrow     the arrow from the old upkeep to the new
  Wheel     the wheel of the year beside the coming season
  Omen      a raven on a bare branch (the bad omen)
  Registry  the night backdrop of the history timeline (stretches)
  Knot      the marker on a season's cell of the timeline, white to be tinted
  Bracket   the bar beside a priest's seasons, white to be tinted
  Cap       the cross at the top of a priest's bar, white to be tinted
and prints each resource path with what it is.
"""

import math

from svg import (AMBER, GOLD, INK, NIGHT, OAK, OAK_DARK, PARCHMENT, PARCHMENT_DARK, RED, VIOLET, WHITE, circle,
                 linear, path, radial, rect, svg, write)

FOLDER = "UI/Sprites/NewSeason/"


def sky():
    defs = linear("sky", 0, 0, 0, 1366, [(0, "#3A2B52"), (0.45, VIOLET), (0.75, "#B5677A"), (1, "#F0B55A")])
    return svg(768, 1366, rect(0, 0, 768, 1366, "url(#sky)", None), defs)


def horizon():
    defs = (radial("sun", 384, 190, 260, [(0, "#FFE7A8", 0.9), (0.35, AMBER, 0.5), (1, AMBER, 0)])
            + linear("hill", 0, 150, 0, 340, [(0, "#4A3560"), (1, NIGHT)]))
    body = rect(0, 0, 768, 340, "url(#sun)", None) + circle(384, 206, 62, "#FFD77A", None)
    body += path("M0 250 Q150 200 300 236 T560 222 T768 240 L768 340 L0 340 Z", "#5B426F", None)
    # Roofs of the parish, the church with its spire in the middle.
    roofs = "M0 290 L40 290 L40 262 L70 240 L100 262 L100 286 L150 286 L150 270 L178 250 L206 270 L206 290"
    roofs += " L300 290 L300 220 L318 220 L318 150 L332 110 L346 150 L346 220 L364 220 L364 250 L440 250"
    roofs += " L440 230 L470 208 L500 230 L500 284 L560 284 L560 258 L594 236 L628 258 L628 288 L700 288"
    roofs += " L700 268 L730 248 L768 268 L768 340 L0 340 Z"
    body += path(roofs, "url(#hill)", None)
    for x, y in ((60, 270), (176, 274), (330, 200), (470, 240), (596, 266), (730, 276)):
        body += rect(x - 5, y - 7, 10, 14, AMBER, None, rx=2)
    body += path("M332 92 L332 110 M325 99 L339 99", "none", GOLD, 3)
    return svg(768, 340, body, defs)


def banner():
    defs = linear("silk", 0, 10, 0, 110, [(0, "#DD6B42"), (1, "#9E3A1E")])
    tail_l = "M8 34 L70 34 L70 104 L8 104 L30 69 Z"
    tail_r = "M592 34 L530 34 L530 104 L592 104 L570 69 Z"
    body = (path(tail_l, "#8E2F19", INK, 4) + path(tail_r, "#8E2F19", INK, 4)
            + rect(50, 12, 500, 80, "url(#silk)", INK, 5, rx=8)
            + rect(62, 22, 476, 60, "none", GOLD, 3, rx=4))
    return svg(600, 116, body, defs)


def sheet():
    defs = linear("card", 0, 0, 0, 200, [(0, "#F6EBD2"), (1, "#E2CDA2")])
    body = (rect(6, 10, 628, 184, "#000000", None, rx=20, extra=' fill-opacity="0.28"')
            + rect(3, 3, 628, 184, "url(#card)", INK, 4, rx=18)
            + rect(14, 14, 606, 162, "none", PARCHMENT_DARK, 2, rx=12))
    return svg(640, 200, body, defs)


def arrow():
    body = path("M6 22 L60 22 M44 8 L62 22 L44 36", "none", OAK_DARK, 7)
    return svg(72, 44, body)


def wheel():
    quarters = ("#7FA653", GOLD, RED, "#A9C3D6")  # spring, summer, autumn, winter
    body = circle(60, 60, 54, OAK_DARK, INK, 4)
    for i, colour in enumerate(quarters):
        a0, a1 = math.radians(-90 + 90 * i + 4), math.radians(-90 + 90 * (i + 1) - 4)
        x0, y0 = 60 + 46 * math.cos(a0), 60 + 46 * math.sin(a0)
        x1, y1 = 60 + 46 * math.cos(a1), 60 + 46 * math.sin(a1)
        body += path(f"M60 60 L{x0:.1f} {y0:.1f} A46 46 0 0 1 {x1:.1f} {y1:.1f} Z", colour, INK, 2)
    body += circle(60, 60, 12, PARCHMENT, INK, 3)
    return svg(120, 120, body)


def omen():
    body = path("M8 98 Q50 90 112 96", "none", OAK_DARK, 6)
    body += path("M78 94 L92 70 M60 95 L50 112", "none", OAK_DARK, 4)
    raven = ("M30 92 Q26 70 40 56 Q46 40 62 38 Q74 36 80 44 L94 46 L80 52 Q84 64 78 76 Q70 90 52 94"
             " L40 104 L42 94 Z")
    body += path(raven, NIGHT, INK, 3)
    body += path("M44 66 Q58 60 70 72", "none", VIOLET, 3)
    body += circle(70, 45, 3, GOLD, None)
    return svg(120, 120, body)


def registry():
    defs = linear("night", 0, 0, 0, 1366, [(0, NIGHT), (0.6, "#2C2140"), (1, "#3B2C4E")])
    return svg(768, 1366, rect(0, 0, 768, 1366, "url(#night)", None), defs)


def knot():
    body = circle(24, 24, 19, WHITE, None) + circle(24, 24, 19, "none", INK, 4) + circle(24, 24, 7, INK, None,
                                                                                          extra=' fill-opacity="0.35"')
    return svg(48, 48, body)


def bracket():
    body = rect(2, 2, 20, 196, WHITE, None, rx=10)
    return svg(24, 200, body)


def cap():
    body = path("M28 4 L36 4 L36 20 L52 20 L52 28 L36 28 L36 52 L28 52 L28 28 L12 28 L12 20 L28 20 Z", WHITE,
                INK, 3)
    return svg(64, 56, body)


SPRITES = [
    ("Sky", sky, "the morning sky behind the new-season page (stretches)"),
    ("Horizon", horizon, "the parish roofs and a rising sun along the new-season page's lower edge"),
    ("Banner", banner, "the red ribbon that carries the season's number"),
    ("Sheet", sheet, "the parchment card of one block of the new-season page"),
    ("Arrow", arrow, "the arrow from the old upkeep to the new"),
    ("Wheel", wheel, "the wheel of the year beside the coming season"),
    ("Omen", omen, "a raven on a bare branch (the bad omen)"),
    ("Registry", registry, "the night backdrop of the history timeline (stretches)"),
    ("Knot", knot, "the marker on a season's cell of the history timeline, white to be tinted"),
    ("Bracket", bracket, "the bar beside a priest's seasons on the timeline, white to be tinted"),
    ("Cap", cap, "the cross at the top of a priest's bar on the timeline, white to be tinted"),
]


def main():
    for name, draw, what in SPRITES:
        print(f"{write(FOLDER + name + '.svg', draw())}: {what}")


if __name__ == "__main__":
    main()
