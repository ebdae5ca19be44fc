"""Draws the sprites of the challenges: the cap line's arrow and the
confession challenge banner's ribbon.

    python3 tools/art/trials.py

Writes, under content/UI/Sprites/Challenges/:
  CapArrow  a small white wedge pointing down, tinted by the skin's text colour
  Ribbon    the violet ribbon behind the confession challenge banner
and prints each resource path with what it is.
"""

from svg import GOLD, INK, VIOLET, linear, path, rect, svg, write


def cap_arrow():
    return svg(24, 24, path("M2 4 L22 4 L12 21 Z", "#FFFFFF", None))


def ribbon():
    defs = linear("cloth", 0, 0, 0, 150, [(0, "#6A5080"), (1, VIOLET)])
    body = (path("M0 30 L60 30 L60 130 L0 130 L22 80 Z", "#3F2E52", INK, 4)
            + path("M720 30 L660 30 L660 130 L720 130 L698 80 Z", "#3F2E52", INK, 4)
            + rect(40, 14, 640, 112, "url(#cloth)", INK, 5, rx=10)
            + rect(54, 26, 612, 88, "none", GOLD, 2, rx=6))
    return svg(720, 150, body, defs)


SPRITES = [
    ("CapArrow", cap_arrow, "the arrow of a category cap line, pointing to the allowed side"),
    ("Ribbon", ribbon, "the ribbon behind the confession challenge banner"),
]


def main():
    for name, draw, description in SPRITES:
        resource = write(f"UI/Sprites/Challenges/{name}.svg", draw())
        print(f"- `{resource}`: {description}")


if __name__ == "__main__":
    main()
