"""Small helpers shared by the art scripts: the palette and SVG text.

Everything is plain SVG that SDL2_image's rasteriser reads: paths, basic
shapes, linear and radial gradients; no text, filters, masks or CSS.
"""

import os

CONTENT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))

INK = "#1E172D"        # the night violet, used for every outline
VIOLET = "#523C66"
NIGHT = "#1E172D"
GOLD = "#EAAF2E"
RED = "#CC512B"
AMBER = "#E8A33A"
PARCHMENT = "#E9D8B4"
PARCHMENT_DARK = "#CDB78C"
OAK = "#8A5A30"
OAK_DARK = "#5E3B1E"
OAK_DEEP = "#3B2414"
WHITE = "#FFFFFF"
LINE = 4  # the outline width of portraits and sprites, in 256-unit art


def svg(width, height, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
    if defs:
        head += f"  <defs>\n{defs}  </defs>\n"
    return head + body + "</svg>\n"


def linear(ident, x1, y1, x2, y2, stops):
    text = f'    <linearGradient id="{ident}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" gradientUnits="userSpaceOnUse">\n'
    for offset, colour in stops:
        text += f'      <stop offset="{offset}" stop-color="{colour}"/>\n'
    return text + "    </linearGradient>\n"


def radial(ident, cx, cy, r, stops):
    text = f'    <radialGradient id="{ident}" cx="{cx}" cy="{cy}" r="{r}" gradientUnits="userSpaceOnUse">\n'
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        text += f'      <stop offset="{offset}" stop-color="{colour}"{opacity}/>\n'
    return text + "    </radialGradient>\n"


def path(d, fill, stroke=INK, width=LINE, extra=""):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'  <path d="{d}" fill="{fill}"{stroke_part}{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=LINE, extra=""):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{stroke_part}{extra}/>\n'


def circle(cx, cy, r, fill, stroke=INK, width=LINE, extra=""):
    return ellipse(cx, cy, r, r, fill, stroke, width, extra)


def rect(x, y, w, h, fill, stroke=INK, width=LINE, rx=0, extra=""):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{stroke_part}{extra}/>\n'


def write(relative, text):
    """Writes one file below content/ and returns its resource path (no extension)."""
    full = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    return os.path.splitext(relative)[0]


def slug(name):
    """A file-name form of a profession: "Lord's Steward" -> "LordsSteward"."""
    return "".join(part for part in name.replace("'", "").split())


def write_sprites(sprites):
    """Writes each (name, draw, description) under content/UI/Sprites/ and lists it."""
    for name, draw, description in sprites:
        resource = write(f"UI/Sprites/{name}.svg", draw())
        print(f"- `{resource}`: {description}")
