"""Small helpers shared by the scripts that write UI templates: a rectangle,
a scene object, an image and a text, as the template format spells them
(content/UI/README.md)."""

INK = "#1E172D"


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=None, scale=None):
    r = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    if scale:
        r["scale"] = list(scale)
    return r


STRETCH = rect((0, 0), (1, 1), size=(0, 0))


def obj(name, r=None, components=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if r:
        o["rect"] = r
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def image(sprite=None, color=None, raycast=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    return c


def text(value, size, color=INK, alignment="MiddleCenter", wrap=True):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment, "wrap": wrap,
            "raycastTarget": False}
