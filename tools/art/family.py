"""Draws the sprites of the family page and the ledger page.

    python3 tools/art/family.py

Writes, under content/UI/Sprites/Family/:
  Sheet     the parchment of the family page (a gradient only, so it stretches)
  Stud      a gold stud at a corner of the page's oak frame
  Male      a man's head and shoulders, a dark silhouette with a cap
  Female    a woman's head and shoulders under a kerchief
  Aura      a soft white glow behind a silhouette, tinted by the member's state
  Plate     the oak plate of an allowance switch
  Withheld  the red wax stamp shown while an allowance is withheld
and under content/UI/Sprites/Ledger/:
  Paper     the account book's paper (a gradient only, so it stretches)
  Quill     an inkpot with its quill, over the page's title
  Corner    a leather corner of the account book
and prints each resource path with what it is. The pages' frames, rules and
bands are plain rectangles of the templates (tools/art/family_templates.py).
"""

from svg import (GOLD, INK, OAK_DARK, PARCHMENT, PARCHMENT_DARK, RED, VIOLET, circle, ellipse, linear, path,
                 radial, rect, svg, write_sprites)


def sheet():
    defs = linear("sheet", 0, 0, 0, 256, [(0, "#F4E7CB"), (0.55, PARCHMENT), (1, "#DCC69B")])
    return svg(64, 256, rect(0, 0, 64, 256, "url(#sheet)", None), defs)


def stud():
    return svg(28, 28, path("M14 2 L26 14 L14 26 L2 14 Z", GOLD, INK, 2) + circle(14, 14, 3, "#FFE7A8", None))


def shoulders():
    return path("M14 128 Q16 92 44 84 Q64 96 84 84 Q112 92 114 128 Z", VIOLET, INK, 4)


def male():
    body = (shoulders()
            + ellipse(64, 58, 24, 28, VIOLET, INK, 4)
            # A flat cap with its brim over the brow.
            + path("M38 48 Q40 22 66 22 Q90 24 92 46 Q66 40 38 48 Z", "#3A2A4C", INK, 4)
            + path("M36 48 Q64 40 98 46", "none", INK, 4))
    return svg(128, 128, body)


def female():
    body = (shoulders()
            + ellipse(64, 60, 23, 27, VIOLET, INK, 4)
            # A kerchief tied under the chin, its ends falling on the shoulder.
            + path("M36 66 Q32 26 64 24 Q96 26 92 66 Q86 44 64 42 Q42 44 36 66 Z", "#3A2A4C", INK, 4)
            + path("M84 78 L98 96 L86 98 Z", "#3A2A4C", INK, 3))
    return svg(128, 128, body)


def aura():
    defs = radial("glow", 64, 64, 64, [(0, "#FFFFFF", 1), (0.55, "#FFFFFF", 0.75), (1, "#FFFFFF", 0)])
    return svg(128, 128, circle(64, 64, 64, "url(#glow)", None), defs)


def plate():
    defs = linear("wood", 0, 4, 0, 72, [(0, "#A06C3C"), (1, OAK_DARK)])
    body = (rect(5, 8, 132, 64, "#000000", None, rx=32, extra=' fill-opacity="0.3"')
            + rect(3, 3, 132, 64, "url(#wood)", INK, 4, rx=32)
            + rect(11, 10, 116, 50, "none", GOLD, 2, rx=25))
    return svg(140, 76, body, defs)


def withheld():
    defs = radial("wax", 30, 28, 36, [(0, "#E0653C"), (0.7, RED), (1, "#8E2F19")])
    blob = ("M32 4 Q40 8 46 6 Q50 14 58 18 Q56 26 60 32 Q56 40 58 46 Q50 50 46 58 Q40 56 32 60 Q24 56 18 58"
            " Q14 50 6 46 Q8 40 4 32 Q8 26 6 18 Q14 14 18 6 Q24 8 32 4 Z")
    body = (path(blob, "url(#wax)", INK, 3)
            + circle(32, 32, 17, "none", "#8E2F19", 3)
            + path("M23 23 L41 41 M41 23 L23 41", "none", "#F4E7CB", 5))
    return svg(64, 64, body, defs)


def paper():
    defs = linear("paper", 0, 0, 0, 256, [(0, "#FBF6E6"), (0.6, "#F3EBD3"), (1, "#E6D9B6")])
    return svg(64, 256, rect(0, 0, 64, 256, "url(#paper)", None), defs)


def quill():
    body = (path("M30 86 L30 62 Q30 54 38 54 L58 54 Q66 54 66 62 L66 86 Z", "#2B2140", INK, 4)
            + rect(36, 46, 24, 10, "#3A2A4C", INK, 3, rx=3)
            # The feather, leaning out of the pot.
            + path("M48 50 Q56 26 84 8 Q80 30 60 46 Z", PARCHMENT, INK, 3)
            + path("M50 48 Q64 30 80 14", "none", PARCHMENT_DARK, 2)
            + path("M22 88 L74 88", "none", INK, 4))
    return svg(96, 96, body)


def corner():
    body = path("M2 2 L46 2 Q30 10 22 22 Q10 30 2 46 Z", "#6E2E22", INK, 3) + circle(12, 12, 3, GOLD, None)
    return svg(48, 48, body)


SPRITES = [
    ("Family/Sheet", sheet, "the parchment of the family page"),
    ("Family/Stud", stud, "a gold stud at a corner of the page's oak frame"),
    ("Family/Male", male, "a man's head and shoulders under a flat cap"),
    ("Family/Female", female, "a woman's head and shoulders under a kerchief"),
    ("Family/Aura", aura, "a white glow behind a silhouette, tinted by the member's state"),
    ("Family/Plate", plate, "the oak plate of an allowance switch"),
    ("Family/Withheld", withheld, "the red wax stamp of a withheld allowance"),
    ("Ledger/Paper", paper, "the paper of the account book"),
    ("Ledger/Quill", quill, "an inkpot with its quill, over the ledger's title"),
    ("Ledger/Corner", corner, "a leather corner of the account book"),
]


if __name__ == "__main__":
    write_sprites(SPRITES)
