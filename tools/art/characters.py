"""Draws the fixed portrait of every recurring story character.

    python3 tools/art/characters.py

Writes content/Portraits/Characters/<Name>.svg, one per character below,
where <Name> is the character's asset name (content/Characters/<Name>.json
names its portrait "Portraits/Characters/<Name>"). A character is drawn from
the same parts as the profession portraits (make_portraits.py), with its own
skin, hair and build chosen by hand rather than by seed, and one mark of its
own that no villager of its trade carries, so that a player knows the face
when it comes back.
"""

from make_portraits import SIZE, HX, HY, PROFESSIONS, body, neck, head, face, back_hair, front_hair, hat, tool, light, shade
from svg import INK, GOLD, RED, PARCHMENT, svg, path, ellipse, circle, write

# name: (profession, female, skin, hair, hair style or beard, mark)
CHARACTERS = {
    "Oda": ("Washerwoman", True, "#D6A47A", "#B8B0A4", 1, "wrinkles"),
    "Bodrik": ("Miller", False, "#EBC6A0", "#9A5F2C", True, "flour"),
    "Tammo": ("Gravedigger", False, "#B57F57", "#2A1E14", False, "scar"),
    "Wenna": ("Chandler", True, "#EBC6A0", "#9A5F2C", 0, "earrings"),
    "Haskel": ("Moneylender", False, "#D6A47A", "#5E3B1E", False, "spectacles"),
    "Lodvik": ("Magistrate", False, "#EBC6A0", "#8F867A", True, "wrinkles"),
}


def mark(kind, skin):
    """The character's own sign, drawn over the face."""
    if kind == "wrinkles":
        line = shade(skin, 0.62)
        return (path(f"M{HX - 30} {HY - 2} Q{HX - 27} {HY + 4} {HX - 30} {HY + 9}", "none", line, 2)
                + path(f"M{HX + 30} {HY - 2} Q{HX + 27} {HY + 4} {HX + 30} {HY + 9}", "none", line, 2)
                + path(f"M{HX - 16} {HY - 22} Q{HX} {HY - 26} {HX + 16} {HY - 22}", "none", line, 2))
    if kind == "flour":
        dust = "#F7F1E6"
        return (ellipse(HX - 20, HY + 14, 9, 6, dust, None, extra=' fill-opacity="0.8"')
                + ellipse(HX + 8, HY - 20, 7, 4, dust, None, extra=' fill-opacity="0.8"')
                + circle(HX + 22, HY + 24, 3, dust, None))
    if kind == "scar":
        return (path(f"M{HX + 8} {HY - 20} L{HX + 26} {HY + 20}", "none", shade(skin, 0.55), 3)
                + path(f"M{HX + 12} {HY - 8} L{HX + 20} {HY - 10} M{HX + 17} {HY + 4} L{HX + 25} {HY + 2}",
                       "none", shade(skin, 0.55), 2))
    if kind == "earrings":
        return circle(HX - 35, HY + 20, 4.5, GOLD, INK, 2) + circle(HX + 35, HY + 20, 4.5, GOLD, INK, 2)
    if kind == "spectacles":
        return (circle(HX - 13, HY + 2, 10, "none", GOLD, 3) + circle(HX + 13, HY + 2, 10, "none", GOLD, 3)
                + path(f"M{HX - 3} {HY} Q{HX} {HY - 3} {HX + 3} {HY}", "none", GOLD, 3)
                + ellipse(HX - 16, HY - 2, 3, 2, PARCHMENT, None, extra=' fill-opacity="0.7"'))
    raise ValueError(kind)


def portrait(profession, female, skin, hair, style, kind):
    clothes, hat_kind, hat_colour, tool_kind = PROFESSIONS[profession]
    defs, glow = light()
    beard = (not female) and style is True
    parts = [glow, back_hair(hair, female, style if female else 0), body(clothes, female), neck(skin), head(skin),
             face(skin, female), mark(kind, skin), front_hair(hair, female, beard), hat(hat_kind, hat_colour),
             tool(tool_kind)]
    return svg(SIZE, SIZE, "".join(parts), defs)


def main():
    for name, (profession, female, skin, hair, style, kind) in CHARACTERS.items():
        write(f"Portraits/Characters/{name}.svg", portrait(profession, female, skin, hair, style, kind))
    print(f"{len(CHARACTERS)} character portraits")


if __name__ == "__main__":
    main()
