"""Draws the sprites of the tavern page.

    python3 tools/art/tavern.py

Writes, under content/UI/Sprites/Tavern/:
  Wall          the tavern's oak wall by candle light, the page's backdrop
  Sign          the hanging sign that carries the page's title
  Candle        a candle in a brass holder, with its halo
  Counter       the bar counter along the foot of the page, mugs upon it
  SlipTop       the top of a whisper's parchment slip, nailed to the wall
  SlipMiddle    the slip's middle, stretched to the whisper's height
  SlipBottom    the slip's lower edge
  Draught       the violet button that offers a sleeping draught
  Confirm       the amber button that pours it
  Cancel        the parchment button that keeps it
  Bottle        a stoppered bottle of sleeping draught
  Plaque        the oak plaque that counts the priest's draughts
  EmptyMug      a mug on its side: nobody whispers tonight
and prints each resource path with what it is.

The wall and the slip's middle are drawn to be stretched; every other
sprite keeps its proportions in the page's layouts.
"""

from svg import (AMBER, GOLD, INK, OAK, OAK_DARK, OAK_DEEP, PARCHMENT, PARCHMENT_DARK, RED, circle,
                 ellipse, linear, path, radial, rect, svg, write)

SLIP_WIDTH = 660
WARM = "#F4E7CB"


def wall():
    defs = (linear("planks", 0, 0, 768, 0, [(0, "#2B1A0F"), (0.5, "#4A2E19"), (1, "#2B1A0F")])
            + radial("glow", 384, 700, 620, [(0, AMBER, 0.45), (0.55, AMBER, 0.12), (1, AMBER, 0)]))
    body = rect(0, 0, 768, 1366, "url(#planks)", None)
    # Boards of uneven width, each with a seam and a knot or two.
    x = 0
    for i, width in enumerate((92, 78, 104, 86, 96, 82, 110, 120)):
        body += path(f"M{x} 0 L{x} 1366", "none", OAK_DEEP, 4)
        knot_y = (i * 389) % 1200 + 90
        body += ellipse(x + width / 2, knot_y, 7, 13, "#2B1A0F", None, extra=' fill-opacity="0.45"')
        body += path(f"M{x + 18} 0 L{x + 22} 1366", "none", "#5A3A20", 2, ' stroke-opacity="0.4"')
        x += width
    body += rect(0, 0, 768, 1366, "url(#glow)", None)
    return svg(768, 1366, body, defs)


def sign():
    defs = linear("board", 0, 20, 0, 120, [(0, "#8F5E32"), (1, OAK_DARK)])
    body = (path("M120 0 L150 34 M440 0 L410 34", "none", "#6E6257", 5)
            + rect(10, 38, 548, 86, "#000000", None, rx=18, extra=' fill-opacity="0.35"')
            + rect(6, 32, 548, 86, "url(#board)", INK, 5, rx=18)
            + rect(18, 43, 524, 64, "none", GOLD, 2, rx=12))
    for cx in (150, 410):
        body += circle(cx, 36, 6, GOLD, INK, 2)
    return svg(560, 128, body, defs)


def candle():
    defs = (radial("halo", 32, 34, 32, [(0, "#FFE7A0", 0.8), (0.5, AMBER, 0.3), (1, AMBER, 0)])
            + linear("wax", 20, 0, 44, 0, [(0, "#E9D8B4"), (0.5, "#FBF3E2"), (1, "#CDB78C")]))
    body = (circle(32, 34, 32, "url(#halo)", None)
            + path("M32 18 Q42 34 32 46 Q22 34 32 18 Z", "#FFD27A", INK, 2)
            + path("M32 30 Q36 38 32 44 Q28 38 32 30 Z", WARM, None)
            + path("M32 46 L32 54", "none", INK, 2)
            + rect(21, 52, 22, 64, "url(#wax)", INK, 3, rx=3)
            + path("M26 52 Q27 62 25 68", "none", "#FBF3E2", 3)
            + ellipse(32, 122, 26, 7, GOLD, INK, 3)
            + rect(12, 116, 40, 10, "#B98A2A", INK, 3, rx=4)
            + path("M52 120 Q62 120 62 130 Q62 140 52 138", "none", INK, 4))
    return svg(64, 146, body, defs)


def counter():
    defs = linear("top", 0, 40, 0, 160, [(0, "#7A4E2A"), (1, OAK_DEEP)])
    body = ""
    # Mugs and a jug on the counter, drawn before the counter's front.
    for x, h in ((70, 46), (150, 40), (630, 46), (700, 40)):
        top = 58 - h
        body += path(f"M{x + 38} {top + 10} Q{x + 58} {top + 10} {x + 58} {top + h / 2} "
                     f"Q{x + 58} {top + h - 8} {x + 38} {top + h - 8}", "none", INK, 5)
        body += rect(x, top, 40, h, AMBER, INK, 3, rx=5)
        body += path(f"M{x - 3} {top + 4} Q{x + 8} {top - 8} {x + 20} {top} Q{x + 32} {top - 10} "
                     f"{x + 43} {top + 4} Z", "#FBF3E2", INK, 3)
    body += (rect(0, 56, 768, 104, "url(#top)", None)
             + rect(0, 48, 768, 16, OAK, INK, 4, rx=4)
             + path("M0 96 L768 96", "none", OAK_DARK, 3))
    for x in range(48, 768, 96):
        body += path(f"M{x} 64 L{x} 160", "none", "#2B1A0F", 3)
    return svg(768, 160, body, defs)


def slip_top():
    body = (path(f"M4 28 L4 20 Q4 4 20 4 L{SLIP_WIDTH - 20} 4 Q{SLIP_WIDTH - 4} 4 {SLIP_WIDTH - 4} 20 "
                 f"L{SLIP_WIDTH - 4} 28", PARCHMENT, INK, 4)
            + rect(6, 20, SLIP_WIDTH - 12, 8, PARCHMENT, None)
            + rect(SLIP_WIDTH - 40, 8, 36, 20, PARCHMENT_DARK, None, extra=' fill-opacity="0.35"')
            + circle(20, 16, 6, "#8B8178", INK, 3)
            + circle(18, 14, 2, WARM, None))
    return svg(SLIP_WIDTH, 28, body)


def slip_middle():
    body = (rect(0, 0, SLIP_WIDTH, 40, PARCHMENT, None)
            + path("M2 0 L2 40", "none", INK, 4)
            + path(f"M{SLIP_WIDTH - 2} 0 L{SLIP_WIDTH - 2} 40", "none", INK, 4)
            + rect(SLIP_WIDTH - 40, 0, 36, 40, PARCHMENT_DARK, None, extra=' fill-opacity="0.35"'))
    return svg(SLIP_WIDTH, 40, body)


def slip_bottom():
    edge = "M4 0 L4 16"
    for i in range(1, 23):
        x = 4 + i * (SLIP_WIDTH - 8) / 22
        edge += f" L{x:.1f} {21 if i % 2 else 15}"
    edge += f" L{SLIP_WIDTH - 4} 0"
    body = (path(edge, PARCHMENT, INK, 4)
            + rect(6, 0, SLIP_WIDTH - 12, 6, PARCHMENT, None)
            + rect(SLIP_WIDTH - 40, 0, 36, 14, PARCHMENT_DARK, None, extra=' fill-opacity="0.35"'))
    return svg(SLIP_WIDTH, 24, body)


def pill_button(width, height, top, bottom, rim):
    r = (height - 14) / 2
    defs = linear("face", 0, 4, 0, height - 4, [(0, top), (1, bottom)])
    body = (rect(6, 10, width - 8, height - 14, "#000000", None, rx=r, extra=' fill-opacity="0.3"')
            + rect(4, 4, width - 8, height - 14, "url(#face)", INK, 4, rx=r)
            + rect(12, 11, width - 24, height - 28, "none", rim, 3, rx=r - 7))
    return svg(width, height, body, defs)


def draught():
    return pill_button(256, 80, "#6B4E86", "#2E2142", GOLD)


def confirm():
    return pill_button(176, 72, "#F2C15A", "#C7822A", OAK_DARK)


def cancel():
    return pill_button(176, 72, "#F4E7CB", PARCHMENT_DARK, OAK)


def bottle():
    defs = linear("glass", 14, 0, 50, 0, [(0, "#3A2A50"), (0.45, "#8A68AE"), (1, "#2E2142")])
    body = (rect(24, 4, 16, 12, "#B98A55", INK, 3, rx=3)
            + path("M26 16 L26 30 Q8 38 8 58 L8 74 Q8 82 16 82 L48 82 Q56 82 56 74 L56 58 Q56 38 38 30 L38 16 Z",
                   "url(#glass)", INK, 4)
            + rect(14, 52, 36, 18, PARCHMENT, INK, 2, rx=3)
            + path("M20 61 L44 61", "none", RED, 3)
            + path("M16 44 Q14 54 16 64", "none", WARM, 3, ' stroke-opacity="0.6"'))
    return svg(64, 88, body, defs)


def plaque():
    defs = linear("oak", 0, 0, 0, 84, [(0, "#8F5E32"), (1, OAK_DARK)])
    body = (rect(6, 8, 172, 72, "#000000", None, rx=16, extra=' fill-opacity="0.35"')
            + rect(4, 4, 172, 72, "url(#oak)", INK, 4, rx=16)
            + rect(12, 12, 156, 56, "none", GOLD, 2, rx=10))
    return svg(180, 84, body, defs)


def empty_mug():
    body = (ellipse(96, 140, 80, 10, "#000000", None, extra=' fill-opacity="0.3"')
            + path("M30 92 L120 62 L140 126 L50 150 Z", AMBER, INK, 4)
            + ellipse(36, 122, 12, 30, "#B77A23", INK, 4, ' transform="rotate(-18 36 122)"')
            + path("M122 70 Q156 56 164 84 Q170 108 138 116", "none", INK, 7))
    for a, b in (("M56 96 L74 142", ""), ("M80 86 L98 134", ""), ("M104 78 L120 124", "")):
        body += path(a, "none", "#B77A23", 3)
    body += ellipse(34, 150, 26, 6, AMBER, None, extra=' fill-opacity="0.7"')
    return svg(180, 160, body)


SPRITES = [
    ("Wall", wall, "the tavern's oak wall lit by candles: the page's backdrop, drawn to stretch"),
    ("Sign", sign, "the hanging oak sign that carries the page's title"),
    ("Candle", candle, "a lit candle in a brass holder, with its halo"),
    ("Counter", counter, "the bar counter with mugs along the foot of the page"),
    ("SlipTop", slip_top, "the nailed top of a whisper's parchment slip"),
    ("SlipMiddle", slip_middle, "the middle of a whisper's slip, stretched to the text"),
    ("SlipBottom", slip_bottom, "the torn lower edge of a whisper's slip"),
    ("Draught", draught, "the violet button that offers a sleeping draught"),
    ("Confirm", confirm, "the amber button that pours the draught"),
    ("Cancel", cancel, "the parchment button that keeps the draught"),
    ("Bottle", bottle, "a stoppered bottle of violet sleeping draught"),
    ("Plaque", plaque, "the oak plaque counting the priest's draughts"),
    ("EmptyMug", empty_mug, "an empty mug on its side: nobody whispers tonight"),
]


def main():
    for name, draw, description in SPRITES:
        resource = write(f"UI/Sprites/Tavern/{name}.svg", draw())
        print(f"- `{resource}`: {description}")


if __name__ == "__main__":
    main()
