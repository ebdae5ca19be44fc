"""Draws the tutorial's pointing hand.

    python3 tools/art/tutorial.py

Writes content/UI/Sprites/Tutorial/Hand.svg: a gloved hand, index finger
up, the way a sexton points a new priest at something on the wall; its
fingertip is the top centre of the picture.
"""

from svg import GOLD, INK, PARCHMENT, PARCHMENT_DARK, path, svg, write


def hand():
    body = ""
    # A soft shadow so the hand reads over the gauges' dark frames.
    body += path("M58 18 C70 18 72 30 72 40 L72 86 C86 82 104 86 106 100 C118 98 130 106 128 122 "
                 "C136 124 140 134 138 146 L132 196 C128 222 108 236 84 236 L66 236 C44 236 30 222 26 200 "
                 "L18 150 C16 136 26 128 38 130 L42 40 C42 28 46 18 58 18 Z",
                 "#000000", stroke=None, extra=' opacity="0.25" transform="translate(6 6)"')
    # Palm and fingers, then the raised index finger over them.
    body += path("M42 118 C40 104 52 96 64 100 L72 86 C86 82 104 86 106 100 C118 98 130 106 128 122 "
                 "C136 124 140 134 138 146 L132 196 C128 222 108 236 84 236 L66 236 C44 236 30 222 26 200 "
                 "L18 150 C16 136 26 128 38 130 Z", PARCHMENT)
    body += path("M42 40 C42 28 46 18 58 18 C70 18 72 30 72 40 L72 130 L42 130 Z", PARCHMENT)
    # Knuckle creases and the cuff.
    body += path("M72 100 L72 128", "none", width=3)
    body += path("M106 100 L104 128", "none", width=3)
    body += path("M128 122 L126 140", "none", width=3)
    body += path("M48 44 C52 40 62 40 66 44", "none", stroke=PARCHMENT_DARK, width=3)
    body += path("M34 214 L116 214 L112 244 L38 244 Z", GOLD)
    body += path("M40 226 L110 226", "none", stroke=INK, width=2)
    return svg(160, 256, body)


if __name__ == "__main__":
    print(write("UI/Sprites/Tutorial/Hand.svg", hand()), "the tutorial's pointing hand")
