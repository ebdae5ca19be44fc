"""Draws the extra sprites of the sin gauges and of the category help.

    python3 tools/art/gauges.py

Writes, under content/UI/Sprites/Gauges/:
  Chains      two short iron chains the gauge hangs from (hidden in the help)
  DeathGlow   the red glow behind a gauge whose meter ended the priesthood
  Crack       the cracks over a dead gauge's frame
  HelpPanel   the parchment sheet of the category help
  HelpButton  the help's close button
and prints each resource path with what it is.
"""

from svg import GOLD, INK, OAK, OAK_DARK, PARCHMENT, PARCHMENT_DARK, RED, path, radial, rect, svg, write, ellipse

IRON = "#8C7FA0"
IRON_DARK = "#5A4C6E"


def chain(x, top, links):
    out = ""
    for i in range(links):
        y = top + i * 11
        if i % 2 == 0:
            out += ellipse(x, y + 6, 5, 8, "none", INK, 5) + ellipse(x, y + 6, 5, 8, "none", IRON, 2.5)
        else:
            out += rect(x - 1.5, y, 3, 12, IRON_DARK, INK, 1.5, rx=1.5)
    return out


def chains():
    return svg(128, 48, chain(30, 0, 4) + chain(98, 0, 4))


def death_glow():
    defs = radial("glow", 80, 100, 96, [(0, RED, 0.9), (0.55, RED, 0.45), (1, RED, 0)])
    return svg(160, 200, '  <rect x="0" y="0" width="160" height="200" fill="url(#glow)"/>\n', defs)


def crack():
    lines = ("M64 14 L58 40 L70 58 L52 84 L66 104 L56 132 L62 154 "
             "M58 40 L36 50 L26 44 M70 58 L92 66 L100 84 M52 84 L30 96 M66 104 L90 118 L96 138")
    return svg(128, 168, path(lines, "none", INK, 7) + path(lines, "none", RED, 3))


def help_panel():
    body = (rect(8, 12, 624, 744, "#000000", None, rx=36, extra=' fill-opacity="0.25"')
            + rect(4, 4, 624, 744, PARCHMENT, INK, 6, rx=34)
            + rect(22, 22, 588, 708, "none", OAK, 4, rx=24)
            + rect(32, 32, 568, 688, "none", GOLD, 2, rx=18))
    for cx, cy in ((46, 46), (586, 46), (46, 706), (586, 706)):
        body += path(f"M{cx} {cy - 10} L{cx + 10} {cy} L{cx} {cy + 10} L{cx - 10} {cy} Z", GOLD, INK, 2)
    return svg(632, 756, body)


def help_button():
    body = (rect(6, 10, 308, 80, OAK_DARK, None, rx=40)
            + rect(4, 4, 308, 80, OAK, INK, 4, rx=40)
            + rect(14, 12, 288, 64, "none", GOLD, 3, rx=32)
            + path("M40 24 Q160 14 280 24", "none", PARCHMENT_DARK, 3, ' stroke-opacity="0.5"'))
    return svg(316, 92, body)


SPRITES = [
    ("Chains", chains, "two short iron chains the gauge hangs from; the help's copy of the row hides them"),
    ("DeathGlow", death_glow, "red glow behind a gauge whose meter ended the priesthood (the Death state)"),
    ("Crack", crack, "cracks over a dead gauge's frame (the Death state)"),
    ("HelpPanel", help_panel, "parchment sheet of the category help, oak and gold border"),
    ("HelpButton", help_button, "oak close button of the category help"),
]


def main():
    for name, draw, description in SPRITES:
        resource = write(f"UI/Sprites/Gauges/{name}.svg", draw())
        print(f"- `{resource}`: {description}")


if __name__ == "__main__":
    main()
