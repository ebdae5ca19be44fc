"""Draws the sprites of the event popups and the letter.

    python3 tools/art/popups.py

Writes, under content/UI/Sprites/Popups/:
  Panel     the parchment sheet of the information, day-ending and burning popups
  Button    the oak continue button
  Paper     the letter's paper, a little crooked, with a torn lower edge
  Seal      the red wax seal under the letter's signature
  Dusk      the sun going down behind the parish roofs (the day ends early)
  Pyre      a stake among flames (the burning)
  Laurel    the gold wreath behind an improvement's icon
and prints each resource path with what it is.
"""

import math

from svg import (AMBER, GOLD, INK, NIGHT, OAK, OAK_DARK, PARCHMENT, PARCHMENT_DARK, RED, VIOLET, circle, ellipse,
                 linear, path, radial, rect, svg, write)


def panel():
    defs = linear("sheet", 0, 0, 0, 560, [(0, "#F4E7CB"), (0.6, PARCHMENT), (1, "#DCC69B")])
    body = (rect(10, 14, 620, 540, "#000000", None, rx=34, extra=' fill-opacity="0.3"')
            + rect(4, 4, 620, 540, "url(#sheet)", INK, 6, rx=32)
            + rect(22, 22, 584, 504, "none", OAK, 4, rx=22)
            + rect(32, 32, 564, 484, "none", GOLD, 2, rx=16))
    for cx, cy in ((48, 48), (580, 48), (48, 500), (580, 500)):
        body += path(f"M{cx} {cy - 11} L{cx + 11} {cy} L{cx} {cy + 11} L{cx - 11} {cy} Z", GOLD, INK, 2)
    return svg(632, 560, body, defs)


def button():
    defs = linear("wood", 0, 4, 0, 84, [(0, "#A06C3C"), (1, OAK_DARK)])
    body = (rect(6, 10, 308, 80, "#000000", None, rx=40, extra=' fill-opacity="0.3"')
            + rect(4, 4, 308, 80, "url(#wood)", INK, 4, rx=40)
            + rect(14, 12, 288, 64, "none", GOLD, 3, rx=32)
            + path("M44 24 Q160 14 276 24", "none", PARCHMENT, 3, ' stroke-opacity="0.45"'))
    return svg(316, 92, body, defs)


def paper():
    defs = linear("aged", 0, 0, 600, 760, [(0, "#FBF3E2"), (0.5, "#F1E2C2"), (1, "#D9C297")])
    edge = "M20 16 L586 8 L596 720"
    for i in range(12):
        x = 596 - (i + 1) * 48
        edge += f" L{x + 24} {732 + (10 if i % 2 else -6)} L{x} {724 + (i % 3) * 4}"
    edge += " L12 730 Z"
    body = (path(edge.replace("M20 16", "M28 26"), "#000000", None, extra=' fill-opacity="0.25"')
            + path(edge, "url(#aged)", INK, 5)
            + path("M60 120 L548 114", "none", PARCHMENT_DARK, 2)
            + path("M60 650 L548 646", "none", PARCHMENT_DARK, 2))
    for x, y, r in ((110, 300, 30), (470, 520, 22), (380, 190, 14)):
        body += circle(x, y, r, "#C9A56A", None, extra=' fill-opacity="0.18"')
    return svg(610, 760, body, defs)


def seal():
    defs = radial("wax", 56, 50, 60, [(0, "#E0653C"), (0.7, RED), (1, "#8E2F19")])
    blob = "M60 6"
    for i in range(1, 17):
        angle = i * math.pi / 8
        r = 52 if i % 2 else 46
        blob += f" L{60 + r * math.sin(angle):.1f} {60 - r * math.cos(angle):.1f}"
    body = (path(blob + " Z", "url(#wax)", INK, 4)
            + circle(60, 60, 30, "none", "#8E2F19", 4)
            + path("M60 40 L66 56 L82 58 L70 68 L74 84 L60 75 L46 84 L50 68 L38 58 L54 56 Z", "#F0A070", "#8E2F19", 2))
    return svg(120, 120, body, defs)


def dusk():
    defs = (linear("sky", 0, 0, 0, 300, [(0, VIOLET), (0.55, "#B0566A"), (1, AMBER)])
            + radial("sun", 200, 210, 120, [(0, "#FFE7A0"), (0.35, GOLD), (1, GOLD, 0)]))
    body = (rect(4, 4, 392, 292, "url(#sky)", INK, 5, rx=24)
            + rect(4, 4, 392, 292, "url(#sun)", None, rx=24)
            + circle(200, 214, 48, "#FFD27A", None))
    roofs = "M4 296 L4 236 L60 196 L116 236 L116 206 L150 180 L184 206 L184 170 L200 120 L216 170 L216 210 L262 176 L308 210 L308 230 L352 200 L396 232 L396 296 Z"
    body += path(roofs, NIGHT, INK, 4)
    for x, y in ((76, 250), (140, 232), (282, 236), (360, 252)):
        body += rect(x, y, 14, 18, AMBER, None, rx=2)
    body += path("M196 138 L204 138 M200 128 L200 152", "none", GOLD, 4)
    return svg(400, 300, body, defs)


def pyre():
    defs = (radial("heat", 200, 230, 190, [(0, "#FFD27A", 0.95), (0.5, RED, 0.6), (1, RED, 0)])
            + linear("flame", 0, 60, 0, 280, [(0, "#FFE7A0"), (0.45, AMBER), (1, RED)]))
    body = (rect(4, 4, 392, 292, NIGHT, INK, 5, rx=24)
            + rect(4, 4, 392, 292, "url(#heat)", None, rx=24)
            + rect(190, 40, 20, 230, OAK_DARK, INK, 4, rx=4)
            + rect(150, 96, 100, 14, OAK, INK, 3, rx=4))
    flames = ("M90 280 Q100 200 140 170 Q130 220 160 230 Q150 160 200 90 Q210 170 240 190 Q250 150 262 140 "
              "Q300 200 310 280 Z")
    body += path(flames, "url(#flame)", INK, 4)
    for x in (120, 170, 230, 280):
        body += rect(x - 40, 262 + (x % 3) * 4, 90, 16, OAK_DARK, INK, 3, rx=6, extra=f' transform="rotate({(x % 7) - 3} {x} 270)"')
    return svg(400, 300, body, defs)


def laurel():
    # Two branches rising from the ribbon at the bottom, up the left and the right.
    body = ""
    for start, step in ((250, -18), (290, 18)):
        for i in range(7):
            a = math.radians(start + i * step)
            x = 150 + 112 * math.cos(a)
            y = 150 - 112 * math.sin(a)
            tilt = 180 - (start + i * step)
            body += ellipse(f"{x:.1f}", f"{y:.1f}", 12, 26, GOLD, INK, 3,
                            f' transform="rotate({tilt:.1f} {x:.1f} {y:.1f})"')
    body += path("M120 272 Q150 292 180 272", "none", RED, 8)
    return svg(300, 300, body)


SPRITES = [
    ("Panel", panel, "parchment sheet of the information, day-ending and burning popups"),
    ("Button", button, "oak continue button of the popups"),
    ("Paper", paper, "the letter's aged paper with its torn lower edge"),
    ("Seal", seal, "red wax seal beside the letter's signature"),
    ("Dusk", dusk, "the sun setting behind the parish roofs: the working day ends early"),
    ("Pyre", pyre, "a stake among flames: a burning"),
    ("Laurel", laurel, "gold wreath behind a new improvement's icon"),
]


def main():
    for name, draw, description in SPRITES:
        resource = write(f"UI/Sprites/Popups/{name}.svg", draw())
        print(f"- `{resource}`: {description}")


if __name__ == "__main__":
    main()
