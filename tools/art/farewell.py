"""Draws the sprites of the ending screen.

    python3 tools/art/farewell.py

Writes, under content/UI/Sprites/EndGame/:
  Frame    the gilded frame around the ending's picture (its middle is empty)
  Glow     the candle light behind the frame, fading into the night
  Divider  the thin gold rule between the picture and the ending's words
and prints each resource path with what it is.
"""

from svg import GOLD, INK, OAK, OAK_DARK, AMBER, linear, path, radial, rect, svg, write


def frame():
    size = 560
    defs = linear("gilt", 0, 0, size, size, [(0, "#F3CF6A"), (0.5, GOLD), (1, "#A8761C")])
    # The moulding: an outer and an inner edge, the band between them filled.
    band = (f"M4 4 H{size - 4} V{size - 4} H4 Z "
            f"M30 30 V{size - 30} H{size - 30} V30 Z")
    body = (rect(10, 12, size - 8, size - 8, "#000000", None, rx=6, extra=' fill-opacity="0.35"')
            + path(band, "url(#gilt)", INK, 5, ' fill-rule="evenodd"')
            + rect(14, 14, size - 28, size - 28, "none", OAK_DARK, 3, rx=2)
            + rect(26, 26, size - 52, size - 52, "none", OAK, 3))
    for cx, cy in ((17, 17), (size - 17, 17), (17, size - 17), (size - 17, size - 17)):
        body += path(f"M{cx} {cy - 9} L{cx + 9} {cy} L{cx} {cy + 9} L{cx - 9} {cy} Z", "#FFF1C2", INK, 2)
    return svg(size, size, body, defs)


def glow():
    defs = radial("candle", 400, 400, 400, [(0, AMBER, 0.42), (0.45, AMBER, 0.14), (1, AMBER, 0)])
    return svg(800, 800, rect(0, 0, 800, 800, "url(#candle)", None), defs)


def divider():
    body = (path("M6 12 H138", "none", GOLD, 3, ' stroke-linecap="round"')
            + path("M162 12 H294", "none", GOLD, 3, ' stroke-linecap="round"')
            + path("M150 2 L160 12 L150 22 L140 12 Z", GOLD, None))
    return svg(300, 24, body)


SPRITES = [
    ("Frame", frame, "gilded frame around the ending's picture"),
    ("Glow", glow, "candle light behind the ending's picture"),
    ("Divider", divider, "gold rule between the ending's picture and its words"),
]


def main():
    for name, draw, description in SPRITES:
        resource = write(f"UI/Sprites/EndGame/{name}.svg", draw())
        print(f"- `{resource}`: {description}")


if __name__ == "__main__":
    main()
