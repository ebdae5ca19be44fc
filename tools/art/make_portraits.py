"""Draws a male and a female portrait for every profession, builds the
portrait pools and their table of contents, and the unknown villager.

    python3 tools/art/make_portraits.py

Writes content/Portraits/Sprites/<Slug>_<Male|Female><n>.svg, where the
slug is the profession without spaces and apostrophes;
content/Portraits/Pools/<Slug>.json ({"name": the profession, the pool's own
name that persons look it up by; "maleIcons", "femaleIcons": sprite resource
paths); content/Portraits/Pools/ToC.txt (one pool asset name, the slug, per
line) and content/MiscImages/RandomPerson.svg.

A portrait is put together from parts: clothes, neck, back hair, head, face,
front hair or beard, hat, and a tool held at the right shoulder.
"""

import json
import os
import random

from svg import (CONTENT, INK, GOLD, RED, AMBER, PARCHMENT, PARCHMENT_DARK, OAK, OAK_DARK, OAK_DEEP, VIOLET,
                 svg, path, ellipse, circle, rect, write, slug, radial)

SIZE = 256
HX, HY = 124, 112  # head centre

SKINS = ["#EBC6A0", "#D6A47A", "#B57F57", "#8A5A3C"]
HAIRS = ["#2A1E14", "#5E3B1E", "#9A5F2C", "#C9A45C", "#8F867A"]

MOSS, SLATE, WINE, GREY, RUST, CREAM, BLACK = "#6B7042", "#4A5670", "#7A2E3A", "#7C7468", "#9C4A2A", "#E6D8BC", "#2B2430"
GREY_RAT, BLACK_METAL, WHITE_GLINT, WINE_BOOK = "#8C8479", "#3A3340", "#FFFFFF", "#6A2A34"

# profession: (clothes colour, hat, hat colour, tool)
PROFESSIONS = {
    "Beggar": (GREY, "hood", "#8C7E6A", "bowl"),
    "Swineherd": (MOSS, "felt", OAK, "stick"),
    "Washerwoman": (SLATE, "kerchief", CREAM, "paddle"),
    "Pilgrim": (OAK_DARK, "pilgrim", OAK, "staff"),
    "Gravedigger": (BLACK, "hood", "#3A3340", "shovel"),
    "Ratcatcher": (RUST, "felt", OAK_DARK, "rat"),
    "Rag Picker": (GREY, "kerchief", "#A89A80", "sack"),
    "Cutpurse": (BLACK, "hood", VIOLET, "dagger"),
    "Farmhand": (MOSS, "straw", "#D9B865", "pitchfork"),
    "Shepherd": (PARCHMENT_DARK, "straw", "#C9A24E", "crook"),
    "Woodcutter": (RED, "felt", OAK_DARK, "axe"),
    "Milkmaid": (SLATE, "kerchief", CREAM, "pail"),
    "Bell Ringer": (VIOLET, "cap", OAK_DARK, "bell"),
    "Charcoal Burner": (BLACK, "felt", "#3A3340", "rake"),
    "Spinner": (WINE, "kerchief", PARCHMENT, "spindle"),
    "Fisher": (SLATE, "cap", MOSS, "fish"),
    "Ferryman": (OAK_DARK, "cap", SLATE, "oar"),
    "Porter": (RUST, "cap", OAK, "crate"),
    "Dockhand": (SLATE, "cap", RUST, "rope"),
    "Lamplighter": (VIOLET, "felt", BLACK, "lantern"),
    "Seamstress": (WINE, "kerchief", PARCHMENT, "needle"),
    "Night Watchman": (SLATE, "helmet", GREY, "lantern"),
    "Farmer": (OAK, "straw", "#D9B865", "sickle"),
    "Baker": (CREAM, "baker", "#F4ECDD", "loaf"),
    "Miller": (PARCHMENT_DARK, "baker", "#E6DCC6", "sack"),
    "Midwife": (MOSS, "kerchief", CREAM, "basin"),
    "Tavern Keeper": (RUST, "none", None, "tankard"),
    "Smith": (OAK_DARK, "leather", OAK_DEEP, "hammer"),
    "Chandler": (AMBER, "cap", OAK_DARK, "candle"),
    "Weaver": (SLATE, "kerchief", RED, "shuttle"),
    "Sexton": (BLACK, "cap", BLACK, "key"),
    "Butcher": (WINE, "leather", CREAM, "cleaver"),
    "Brewer": (OAK, "leather", OAK_DARK, "tankard"),
    "Cooper": (OAK, "leather", OAK_DEEP, "hoop"),
    "Tanner": (RUST, "leather", OAK_DARK, "knife"),
    "Cobbler": (OAK_DARK, "leather", OAK, "shoe"),
    "Mason": (GREY, "felt", PARCHMENT_DARK, "trowel"),
    "Glassblower": (SLATE, "beret", RED, "pipe"),
    "Herbalist": (MOSS, "none", None, "herbs"),
    "Reeve": (OAK, "felt", MOSS, "staff"),
    "Apothecary": (MOSS, "beret", VIOLET, "bottle"),
    "Scribe": (VIOLET, "beret", BLACK, "quill"),
    "Innkeeper": (WINE, "cap", RED, "key"),
    "Schoolmaster": (BLACK, "tall", BLACK, "book"),
    "Goldsmith": (WINE, "beret", GOLD, "ring"),
    "Physician": (BLACK, "beret", WINE, "bottle"),
    "Notary": (BLACK, "tall", BLACK, "quill"),
    "Landowner": (MOSS, "tall", OAK_DARK, "staff"),
    "Merchant": (WINE, "tall", VIOLET, "scales"),
    "Moneylender": (VIOLET, "tall", BLACK, "coins"),
    "Magistrate": (RED, "coif", BLACK, "gavel"),
    "Guild Master": (SLATE, "beret", GOLD, "chain"),
    "Lord's Steward": (VIOLET, "beret", VIOLET, "keys"),
    "Lady of the Manor": (WINE, "circlet", GOLD, "gloves"),
    "Knight": (GREY, "helmet", "#A8A39A", "sword"),
    "Noble": (VIOLET, "circlet", GOLD, "sceptre"),
}


def shade(colour, factor):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(c * factor))) for c in (r, g, b))


def body(colour, female):
    out = path("M30 262 Q32 196 88 180 L160 180 Q216 196 218 262 Z", colour)
    if female:
        out += path("M96 182 Q124 214 152 182", shade(colour, 0.75))  # neckline
        out += path("M88 184 Q124 236 160 184", "none", shade(colour, 1.35), 3)
    else:
        out += path("M98 180 L124 212 L150 180", shade(colour, 0.75))  # collar
        out += path("M124 212 L124 262", "none", shade(colour, 0.7), 3)
    return out


def neck(skin):
    return path("M108 150 L108 186 Q124 196 140 186 L140 150 Z", shade(skin, 0.85))


def head(skin):
    return ellipse(HX, HY, 34, 40, skin) + ellipse(HX - 35, HY + 6, 6, 10, skin) + ellipse(HX + 35, HY + 6, 6, 10, skin)


def face(skin, female):
    out = ellipse(HX - 13, HY + 2, 3.5, 4.5, INK, None) + ellipse(HX + 13, HY + 2, 3.5, 4.5, INK, None)
    out += path(f"M{HX - 20} {HY - 9} Q{HX - 13} {HY - 13} {HX - 6} {HY - 9}", "none", INK, 2.5)
    out += path(f"M{HX + 6} {HY - 9} Q{HX + 13} {HY - 13} {HX + 20} {HY - 9}", "none", INK, 2.5)
    out += path(f"M{HX} {HY + 6} Q{HX + 5} {HY + 16} {HX - 2} {HY + 18}", "none", shade(skin, 0.6), 2.5)
    out += path(f"M{HX - 9} {HY + 27} Q{HX} {HY + 32} {HX + 9} {HY + 27}", "none", shade(skin, 0.5), 3)
    blush = "#D9765A" if female else shade(skin, 0.92)
    out += ellipse(HX - 21, HY + 17, 6, 4, blush, None, extra=' fill-opacity="0.45"')
    out += ellipse(HX + 21, HY + 17, 6, 4, blush, None, extra=' fill-opacity="0.45"')
    return out


def back_hair(hair, female, style):
    if not female:
        return ""
    if style == 0:  # long and loose
        return path(f"M{HX - 40} {HY - 6} Q{HX - 50} {HY + 60} {HX - 30} {HY + 78} L{HX + 30} {HY + 78} "
                    f"Q{HX + 50} {HY + 60} {HX + 40} {HY - 6} Z", hair)
    return path(f"M{HX - 38} {HY} Q{HX - 44} {HY + 40} {HX - 24} {HY + 52} L{HX + 24} {HY + 52} "
                f"Q{HX + 44} {HY + 40} {HX + 38} {HY} Z", hair)  # plaited behind the neck


def front_hair(hair, female, beard):
    if female:
        out = path(f"M{HX - 36} {HY - 2} Q{HX - 38} {HY - 46} {HX} {HY - 44} Q{HX + 38} {HY - 46} {HX + 36} {HY - 2} "
                   f"Q{HX + 20} {HY - 28} {HX} {HY - 26} Q{HX - 20} {HY - 28} {HX - 36} {HY - 2} Z", hair)
    else:
        out = path(f"M{HX - 35} {HY - 4} Q{HX - 36} {HY - 44} {HX} {HY - 42} Q{HX + 36} {HY - 44} {HX + 35} {HY - 4} "
                   f"L{HX + 28} {HY - 22} Q{HX} {HY - 30} {HX - 28} {HY - 22} Z", hair)
        if beard:
            out += path(f"M{HX - 33} {HY + 8} Q{HX - 30} {HY + 52} {HX} {HY + 54} Q{HX + 30} {HY + 52} {HX + 33} {HY + 8} "
                        f"Q{HX + 24} {HY + 30} {HX + 10} {HY + 24} Q{HX} {HY + 20} {HX - 10} {HY + 24} "
                        f"Q{HX - 24} {HY + 30} {HX - 33} {HY + 8} Z", hair)
            out += path(f"M{HX - 8} {HY + 33} Q{HX} {HY + 37} {HX + 8} {HY + 33}", "none", INK, 2.5)
    return out


def hat(kind, colour):
    x, y = HX, HY
    if kind == "none":
        return ""
    if kind == "hood":
        return (path(f"M{x - 48} {y + 60} Q{x - 56} {y - 56} {x} {y - 58} Q{x + 56} {y - 56} {x + 48} {y + 60} "
                     f"L{x + 36} {y + 40} Q{x + 42} {y - 34} {x} {y - 36} Q{x - 42} {y - 34} {x - 36} {y + 40} Z", colour)
                + path(f"M{x - 36} {y + 40} Q{x - 42} {y - 34} {x} {y - 36}", "none", shade(colour, 0.6), 3))
    if kind == "pilgrim":
        return (path(f"M{x - 70} {y - 28} Q{x} {y - 48} {x + 70} {y - 28} Q{x + 66} {y - 18} {x} {y - 30} "
                     f"Q{x - 66} {y - 18} {x - 70} {y - 28} Z", colour)
                + path(f"M{x - 34} {y - 32} Q{x - 30} {y - 72} {x} {y - 72} Q{x + 30} {y - 72} {x + 34} {y - 32} Z", colour)
                + path(f"M{x - 8} {y - 54} L{x} {y - 64} L{x + 8} {y - 54} L{x} {y - 44} Z", PARCHMENT, INK, 2.5))
    if kind == "felt":
        return (path(f"M{x - 58} {y - 26} Q{x} {y - 44} {x + 58} {y - 26} Q{x} {y - 14} {x - 58} {y - 26} Z", colour)
                + path(f"M{x - 32} {y - 32} Q{x - 28} {y - 76} {x + 4} {y - 74} Q{x + 32} {y - 70} {x + 32} {y - 32} Z", colour)
                + path(f"M{x - 31} {y - 40} Q{x} {y - 46} {x + 32} {y - 40}", "none", shade(colour, 0.55), 5))
    if kind == "straw":
        return (path(f"M{x - 74} {y - 22} Q{x} {y - 50} {x + 74} {y - 22} Q{x} {y - 6} {x - 74} {y - 22} Z", colour)
                + path(f"M{x - 30} {y - 32} Q{x - 26} {y - 66} {x} {y - 66} Q{x + 26} {y - 66} {x + 30} {y - 32} Z", colour)
                + path(f"M{x - 29} {y - 40} Q{x} {y - 46} {x + 29} {y - 40}", "none", RED, 5)
                + path(f"M{x - 50} {y - 24} L{x - 44} {y - 30} M{x + 44} {y - 30} L{x + 50} {y - 24}", "none", shade(colour, 0.7), 2))
    if kind == "kerchief":
        return (path(f"M{x - 40} {y - 4} Q{x - 44} {y - 52} {x} {y - 52} Q{x + 44} {y - 52} {x + 40} {y - 4} "
                     f"Q{x + 30} {y - 30} {x} {y - 32} Q{x - 30} {y - 30} {x - 40} {y - 4} Z", colour)
                + path(f"M{x + 36} {y - 14} L{x + 54} {y - 24} L{x + 50} {y - 4} Z", colour)
                + circle(x - 14, y - 40, 3, shade(colour, 0.7), None) + circle(x + 10, y - 44, 3, shade(colour, 0.7), None))
    if kind == "cap":
        return (path(f"M{x - 36} {y - 20} Q{x - 36} {y - 58} {x + 4} {y - 56} Q{x + 40} {y - 54} {x + 38} {y - 20} Z", colour)
                + path(f"M{x - 36} {y - 20} Q{x + 10} {y - 30} {x + 62} {y - 18} Q{x + 10} {y - 12} {x - 36} {y - 20} Z",
                       shade(colour, 0.8)))
    if kind == "baker":
        return (path(f"M{x - 34} {y - 26} Q{x - 60} {y - 70} {x - 20} {y - 80} Q{x} {y - 96} {x + 22} {y - 80} "
                     f"Q{x + 60} {y - 70} {x + 34} {y - 26} Z", colour)
                + rect(x - 36, y - 36, 72, 14, shade(colour, 0.92), rx=4))
    if kind == "leather":
        return (path(f"M{x - 36} {y - 16} Q{x - 38} {y - 54} {x} {y - 54} Q{x + 38} {y - 54} {x + 36} {y - 16} "
                     f"Q{x} {y - 26} {x - 36} {y - 16} Z", colour)
                + path(f"M{x} {y - 54} L{x} {y - 24}", "none", shade(colour, 1.6), 2.5))
    if kind == "tall":
        return (path(f"M{x - 56} {y - 26} Q{x} {y - 40} {x + 56} {y - 26} Q{x} {y - 16} {x - 56} {y - 26} Z", colour)
                + path(f"M{x - 30} {y - 30} L{x - 24} {y - 96} Q{x} {y - 102} {x + 24} {y - 96} L{x + 30} {y - 30} Z", colour)
                + path(f"M{x - 29} {y - 40} Q{x} {y - 46} {x + 29} {y - 40}", "none", GOLD, 5))
    if kind == "beret":
        return (path(f"M{x - 44} {y - 30} Q{x - 60} {y - 74} {x + 6} {y - 72} Q{x + 70} {y - 66} {x + 42} {y - 26} "
                     f"Q{x} {y - 40} {x - 44} {y - 30} Z", colour)
                + path(f"M{x + 30} {y - 60} Q{x + 56} {y - 62} {x + 62} {y - 42}", "none", PARCHMENT, 4))
    if kind == "coif":
        return (path(f"M{x - 37} {y - 8} Q{x - 40} {y - 50} {x} {y - 50} Q{x + 40} {y - 50} {x + 37} {y - 8} "
                     f"Q{x} {y - 36} {x - 37} {y - 8} Z", colour))
    if kind == "helmet":
        return (path(f"M{x - 42} {y - 12} Q{x - 44} {y - 64} {x} {y - 66} Q{x + 44} {y - 64} {x + 42} {y - 12} "
                     f"Q{x} {y - 24} {x - 42} {y - 12} Z", colour)
                + path(f"M{x - 56} {y - 14} Q{x} {y - 28} {x + 56} {y - 14} Q{x} {y - 4} {x - 56} {y - 14} Z", shade(colour, 0.85))
                + path(f"M{x} {y - 66} L{x} {y - 20}", "none", shade(colour, 1.3), 3))
    if kind == "circlet":
        return (path(f"M{x - 34} {y - 26} L{x - 30} {y - 52} L{x - 16} {y - 38} L{x} {y - 58} L{x + 16} {y - 38} "
                     f"L{x + 30} {y - 52} L{x + 34} {y - 26} Q{x} {y - 34} {x - 34} {y - 26} Z", colour)
                + circle(x, y - 36, 4, RED, INK, 2))
    raise ValueError(kind)


def tool(kind):
    """The profession's tool at the right shoulder (x 150..250)."""
    wood, metal = OAK, "#B9B4AA"
    if kind in ("staff", "stick"):
        top = 40 if kind == "staff" else 120
        return path(f"M206 262 L214 {top}", "none", INK, 12) + path(f"M206 262 L214 {top}", "none", wood, 6)
    if kind == "crook":
        return (path("M206 262 L212 70 Q212 40 236 44 Q252 50 244 70", "none", INK, 12)
                + path("M206 262 L212 70 Q212 40 236 44 Q252 50 244 70", "none", wood, 6))
    if kind == "shovel":
        return (path("M208 262 L214 110", "none", INK, 12) + path("M208 262 L214 110", "none", wood, 6)
                + path("M198 70 L232 72 L230 112 Q214 124 198 110 Z", metal) + path("M200 70 L232 72", "none", INK, 4))
    if kind == "pitchfork" or kind == "rake":
        tines = "M196 52 L196 86 Q214 100 232 86 L232 52 M214 52 L214 92" if kind == "pitchfork" else "M190 92 L238 92 M196 92 L196 108 M208 92 L208 108 M220 92 L220 108 M232 92 L232 108"
        return (path("M208 262 L214 92", "none", INK, 12) + path("M208 262 L214 92", "none", wood, 6)
                + path(tines, "none", INK, 9) + path(tines, "none", metal, 4))
    if kind == "axe":
        return (path("M200 262 L216 96", "none", INK, 12) + path("M200 262 L216 96", "none", wood, 6)
                + path("M212 96 Q236 84 246 110 Q242 136 216 130 Z", metal))
    if kind == "oar":
        return (path("M200 262 L220 60", "none", INK, 12) + path("M200 262 L220 60", "none", wood, 6)
                + path("M212 80 Q214 30 226 20 Q238 30 230 82 Z", wood))
    if kind == "sickle":
        return (rect(200, 200, 12, 50, wood, rx=4)
                + path("M206 204 Q180 150 214 120 Q248 104 250 140 Q236 124 220 132 Q198 150 212 200 Z", metal))
    if kind == "paddle":
        return path("M206 262 L212 150", "none", INK, 12) + path("M206 262 L212 150", "none", wood, 6) + path("M198 156 Q196 96 214 92 Q232 96 228 156 Z", wood)
    if kind == "bowl":
        return path("M176 214 Q210 256 244 214 Z", wood) + path("M176 214 L244 214", "none", INK, 4)
    if kind == "rat":
        return (ellipse(212, 214, 26, 16, GREY_RAT) + circle(236, 206, 10, GREY_RAT)
                + circle(238, 196, 5, "#D99A8C", INK, 2) + circle(240, 206, 2, INK, None)
                + path("M186 220 Q168 236 178 250", "none", INK, 4))
    if kind == "sack":
        return (path("M182 262 Q172 210 198 196 L226 196 Q252 210 242 262 Z", PARCHMENT_DARK)
                + path("M196 196 Q212 186 228 196", "none", INK, 4) + path("M204 186 L220 186", "none", OAK_DARK, 6))
    if kind == "dagger":
        return path("M214 250 L214 160 L220 146 L226 160 L226 250 Z", metal) + rect(204, 228, 32, 8, GOLD, rx=3) + rect(214, 236, 12, 22, OAK_DARK, rx=3)
    if kind == "pail":
        return (path("M184 206 L240 206 L232 258 L192 258 Z", wood) + path("M186 222 L238 222 M189 242 L235 242", "none", metal, 4)
                + path("M186 206 Q212 168 238 206", "none", INK, 4))
    if kind == "bell":
        return (path("M190 236 Q190 186 214 180 Q238 186 238 236 Z", GOLD) + rect(184, 232, 60, 10, shade(GOLD, 0.8), rx=5)
                + circle(214, 248, 7, shade(GOLD, 0.7)) + path("M214 180 L214 168", "none", INK, 6))
    if kind == "spindle":
        return (path("M214 140 L214 250", "none", INK, 6) + ellipse(214, 196, 18, 26, PARCHMENT)
                + path("M198 186 Q214 196 230 186 M198 200 Q214 210 230 200", "none", PARCHMENT_DARK, 3) + ellipse(214, 246, 14, 6, wood))
    if kind == "fish":
        return (path("M176 214 Q206 180 236 212 L252 196 L250 232 L236 218 Q206 248 176 214 Z", "#8FA3A8")
                + circle(190, 210, 3, INK, None) + path("M206 200 Q212 214 206 228", "none", INK, 2.5))
    if kind == "crate":
        return rect(180, 196, 64, 60, wood, rx=3) + path("M180 196 L244 256 M244 196 L180 256", "none", OAK_DARK, 4)
    if kind == "rope":
        return (circle(212, 222, 28, "#C2A06A") + circle(212, 222, 17, "none", OAK_DARK, 4) + circle(212, 222, 7, OAK_DARK, None))
    if kind == "lantern":
        return (path("M214 150 L214 166", "none", INK, 4) + path("M196 172 L232 172 L228 230 L200 230 Z", AMBER)
                + ellipse(214, 204, 8, 14, "#FFE7A8", None) + rect(192, 164, 44, 10, BLACK_METAL, rx=3) + rect(194, 228, 40, 10, BLACK_METAL, rx=3))
    if kind == "needle":
        return (path("M186 250 L240 150", "none", INK, 7) + path("M186 250 L240 150", "none", metal, 3)
                + path("M240 150 Q250 190 222 204 Q200 214 212 240", "none", RED, 3))
    if kind == "loaf":
        return (ellipse(212, 222, 36, 24, "#C98C45") + path("M194 210 L202 226 M210 204 L218 222 M226 206 L232 220", "none", shade("#C98C45", 0.7), 4))
    if kind == "basin":
        return path("M176 212 Q212 262 248 212 Z", "#D9D2C4") + ellipse(212, 212, 36, 8, "#A9C4CC")
    if kind == "tankard":
        return (rect(190, 186, 40, 64, "#A8A39A", rx=5) + path("M230 200 Q254 204 252 224 Q250 240 230 238", "none", INK, 6)
                + path("M186 186 Q194 168 210 176 Q222 164 234 186 Z", "#F4ECDD") + path("M190 210 L230 210 M190 232 L230 232", "none", INK, 3))
    if kind == "hammer":
        return (path("M200 262 L216 150", "none", INK, 12) + path("M200 262 L216 150", "none", wood, 6)
                + rect(192, 130, 50, 26, "#6C6A70", rx=4))
    if kind == "candle":
        return (rect(202, 170, 22, 84, "#F4E9D0", rx=4) + path("M213 170 L213 160", "none", INK, 3)
                + path("M213 132 Q224 150 213 162 Q202 150 213 132 Z", AMBER, INK, 2.5))
    if kind == "shuttle":
        return path("M176 220 Q212 196 250 220 Q212 244 176 220 Z", wood) + ellipse(213, 220, 12, 5, PARCHMENT, INK, 2)
    if kind == "key" or kind == "keys":
        one = circle(214, 170, 14, "none", INK, 10) + circle(214, 170, 14, "none", GOLD, 5) + path("M214 184 L214 248 M214 232 L228 232 M214 244 L226 244", "none", INK, 9) + path("M214 184 L214 248 M214 232 L228 232 M214 244 L226 244", "none", GOLD, 4)
        if kind == "keys":
            return circle(200, 178, 12, "none", INK, 10) + circle(200, 178, 12, "none", "#B9B4AA", 5) + path("M196 190 L184 246 M186 236 L174 234", "none", INK, 9) + path("M196 190 L184 246 M186 236 L174 234", "none", "#B9B4AA", 4) + one
        return one
    if kind == "cleaver":
        return rect(206, 226, 12, 32, wood, rx=3) + path("M190 160 L238 160 L238 214 Q214 230 190 226 Z", metal) + circle(228, 172, 4, INK, None)
    if kind == "hoop":
        return circle(212, 214, 34, "none", INK, 12) + circle(212, 214, 34, "none", "#8C8A86", 6)
    if kind == "knife":
        return rect(206, 220, 12, 36, wood, rx=3) + path("M206 222 L206 152 Q230 176 218 222 Z", metal)
    if kind == "shoe":
        return path("M180 240 L180 206 Q196 200 204 212 Q222 226 246 232 Q252 246 240 250 L180 250 Z", OAK_DARK) + path("M182 236 L246 240", "none", shade(OAK_DARK, 1.5), 3)
    if kind == "trowel":
        return rect(208, 226, 10, 30, wood, rx=3) + path("M213 226 L213 210", "none", INK, 5) + path("M188 210 L238 210 L213 146 Z", metal)
    if kind == "pipe":
        return path("M194 262 L226 130", "none", INK, 10) + path("M194 262 L226 130", "none", "#6C6A70", 4) + circle(230, 112, 22, "#9FD0D8") + ellipse(222, 104, 6, 4, WHITE_GLINT, None)
    if kind == "herbs":
        return "".join(path(f"M212 256 Q{208 + dx} 200 {200 + dx * 2} {140 + abs(dx)}", "none", "#4F6B38", 5)
                       + ellipse(200 + dx * 2, 140 + abs(dx), 10, 16, "#7C9A4E", INK, 2.5) for dx in (-10, 0, 10)) + rect(200, 226, 24, 10, RED, rx=3)
    if kind == "bottle":
        return (path("M204 170 L204 190 Q186 200 186 226 L186 250 L240 250 L240 226 Q240 200 222 190 L222 170 Z", "#6E9C7A")
                + rect(202, 156, 22, 16, OAK, rx=3) + path("M190 226 L236 226", "none", PARCHMENT, 4))
    if kind == "quill":
        return (path("M186 258 Q196 190 248 130 Q240 196 192 250 Z", "#F4ECDD") + path("M186 258 Q210 190 244 138", "none", INK, 2.5))
    if kind == "book":
        return rect(180, 190, 62, 68, WINE_BOOK, rx=4) + rect(188, 198, 46, 52, "none", GOLD, 3, rx=2) + path("M211 208 L211 240 M199 220 L223 220", "none", GOLD, 4)
    if kind == "ring":
        return circle(212, 214, 22, "none", INK, 12) + circle(212, 214, 22, "none", GOLD, 6) + path("M204 190 L212 178 L220 190 Z", RED, INK, 3)
    if kind == "scales":
        return (path("M212 256 L212 150 M176 164 L248 164", "none", INK, 6) + path("M180 164 L170 206 L196 206 Z M244 164 L234 206 L260 206 Z", "none", INK, 3)
                + path("M166 206 Q183 222 200 206 Z", GOLD) + path("M230 206 Q247 222 264 206 Z", GOLD))
    if kind == "coins":
        return "".join(ellipse(212, 250 - i * 12, 28, 9, GOLD) for i in range(5)) + circle(232, 188, 16, GOLD) + circle(232, 188, 9, "none", shade(GOLD, 0.7), 3)
    if kind == "gavel":
        return path("M190 262 L222 180", "none", INK, 12) + path("M190 262 L222 180", "none", wood, 6) + path("M198 170 L248 190 L240 210 L190 190 Z", OAK_DARK)
    if kind == "chain":
        return "".join(circle(124 + dx, 190 + abs(dx) * 0.35, 6, "none", GOLD, 4) for dx in range(-48, 49, 12)) + circle(124, 226, 14, GOLD) + circle(124, 226, 6, RED, INK, 2)
    if kind == "gloves":
        return path("M186 250 L186 196 Q186 186 194 188 L196 172 Q200 164 206 172 L208 166 Q214 158 220 168 L226 178 Q234 176 236 186 L236 250 Z", "#E6D8BC")
    if kind == "sword":
        return (path("M212 262 L212 90", "none", INK, 14) + path("M212 250 L212 92", "none", "#C9C5BC", 7)
                + rect(188, 226, 48, 10, GOLD, rx=4) + circle(212, 254, 7, GOLD))
    if kind == "sceptre":
        return path("M206 262 L216 120", "none", INK, 10) + path("M206 262 L216 120", "none", GOLD, 5) + circle(216, 110, 14, RED) + circle(212, 106, 4, "#F2A08A", None)
    raise ValueError(kind)


def light():
    """The warm candle glow behind every portrait."""
    defs = radial("glow", 124, 120, 128, [(0, AMBER, 0.55), (0.6, AMBER, 0.18), (1, AMBER, 0)])
    return defs, circle(124, 120, 128, "url(#glow)", None)


def portrait(profession, female, variant):
    clothes, hat_kind, hat_colour, tool_kind = PROFESSIONS[profession]
    rng = random.Random(f"{profession}/{female}/{variant}")
    skin = SKINS[rng.randrange(len(SKINS))]
    hair = HAIRS[rng.randrange(len(HAIRS))]
    defs, glow = light()
    parts = [glow, back_hair(hair, female, variant % 2), body(clothes, female), neck(skin), head(skin), face(skin, female),
             front_hair(hair, female, beard=(not female and variant == 1)), hat(hat_kind, hat_colour), tool(tool_kind)]
    return svg(SIZE, SIZE, "".join(parts), defs)


def unknown_person():
    """The villager nobody has named yet: a hooded figure without a face."""
    defs, glow = light()
    body_part = path("M30 262 Q32 196 88 180 L160 180 Q216 196 218 262 Z", VIOLET)
    hood = path(f"M{HX - 50} {HY + 70} Q{HX - 58} {HY - 60} {HX} {HY - 62} Q{HX + 58} {HY - 60} {HX + 50} {HY + 70} Z", VIOLET)
    inside = ellipse(HX, HY + 8, 30, 40, "#1E172D", None)
    mark = path(f"M{HX - 10} {HY - 6} Q{HX - 10} {HY - 20} {HX} {HY - 20} Q{HX + 12} {HY - 20} {HX + 10} {HY - 6} "
                f"Q{HX + 8} {HY + 2} {HX} {HY + 6} L{HX} {HY + 14}", "none", GOLD, 5) + circle(HX, HY + 26, 3.5, GOLD, None)
    return svg(SIZE, SIZE, glow + body_part + hood + inside + mark, defs)


def professions():
    with open(os.path.join(CONTENT, "Data", "Professions.txt"), encoding="utf-8") as source:
        return [line.strip() for line in source if line.strip()]


VARIANTS = 2  # portraits per gender and profession


def main():
    names = professions()
    missing = [name for name in names if name not in PROFESSIONS]
    if missing:
        raise SystemExit("No portrait parts for: " + ", ".join(missing))
    toc = []
    for name in names:
        pool = {"name": name, "maleIcons": [], "femaleIcons": []}
        for female in (False, True):
            for variant in range(VARIANTS):
                gender = "Female" if female else "Male"
                sprite = write(f"Portraits/Sprites/{slug(name)}_{gender}{variant + 1}.svg", portrait(name, female, variant))
                pool["femaleIcons" if female else "maleIcons"].append(sprite)
        write(f"Portraits/Pools/{slug(name)}.json", json.dumps(pool, indent=2) + "\n")
        toc.append(slug(name))
    write("Portraits/Pools/ToC.txt", "\n".join(toc) + "\n")
    write("MiscImages/RandomPerson.svg", unknown_person())
    print(f"{len(names)} professions, {len(names) * VARIANTS * 2} portraits")


if __name__ == "__main__":
    main()
