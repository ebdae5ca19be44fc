#!/usr/bin/env python3
"""Writes the story test harness page, content/UI/Debug/StoryHarness.json.

A portrait page for authors: deck and dialogue choosers at the top, the bare
card with its answer buttons (or the idle panel) in the middle, the story
engine's values and the log below. The log's rows may grow past its view,
which does not clip: everything above the log is drawn after it, over an
opaque cover, so rows scrolled up out of the view stay hidden.
"""

import json
import os

INK = "#1E172D"
PAPER = "#EFE4CC"
CARD = "#F8F1E0"
LIGHT = "#F4E7CB"
MUTED = "#6B5A48"
BUTTON = "UI/Sprites/Popups/Button"
PANEL = "UI/Sprites/Popups/Panel"


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=None):
    r = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def top(y, width, height, x=0):
    """A rect pinned to the parent's top centre; y is the distance of its centre from the top."""
    return rect((0.5, 1), (0.5, 1), (x, -y), (width, height))


def fill(margin=0):
    return rect((0, 0), (1, 1), (0, 0), (-2 * margin, -2 * margin))


def text(value, size, color=INK, alignment="MiddleCenter", wrap=False):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment, "wrap": wrap,
            "raycastTarget": False}


def label_object(name, value, size, r, color=INK, alignment="MiddleCenter", wrap=False):
    return {"name": name, "rect": r, "components": [text(value, size, color, alignment, wrap)]}


def button(name, caption, r, size=24):
    return {"name": name, "rect": r, "components": [{"type": "Image", "sprite": BUTTON}, {"type": "Button"}],
            "children": [label_object("Label", caption, size, fill(), LIGHT)]}


def chooser(name, y, path):
    return {
        "name": name, "rect": top(y, 700, 60),
        "components": [{"type": "TestChoice", "label": path + "/Label", "previous": path + "/Previous",
                        "next": path + "/Next"}],
        "children": [
            {"name": "Back", "rect": fill(), "components": [{"type": "Image", "color": CARD}]},
            button("Previous", "<", rect((0, 0.5), (0, 0.5), (34, 0), (64, 56)), 30),
            label_object("Label", "", 24, fill(70)),
            button("Next", ">", rect((1, 0.5), (1, 0.5), (-34, 0), (64, 56)), 30),
        ],
    }


def card_area():
    base = "Card"
    return {
        "name": "Card", "active": False, "rect": top(490, 720, 520),
        "components": [
            {"type": "Image", "sprite": PANEL},
            {"type": "TestCardView", "portrait": base + "/Portrait", "pName": base + "/Name",
             "profession": base + "/Profession", "content": base + "/Content", "leftAnswer": base + "/LeftAnswer",
             "rightAnswer": base + "/RightAnswer"},
        ],
        "children": [
            {"name": "Portrait", "rect": rect((0, 1), (0, 1), (110, -100), (140, 140)),
             "components": [{"type": "Image", "raycastTarget": False}]},
            label_object("Name", "", 30, rect((0, 1), (1, 1), (100, -75), (-260, 44)), INK, "MiddleLeft"),
            label_object("Profession", "", 24, rect((0, 1), (1, 1), (100, -120), (-260, 36)), MUTED, "MiddleLeft"),
            label_object("Content", "", 24, rect((0, 1), (1, 1), (0, -280), (-80, 150)), INK, "UpperLeft", True),
            label_object("LeftAnswer", "", 20, rect((0, 0), (0.5, 0), (14, 130), (-88, 70)), INK, "LowerLeft", True),
            label_object("RightAnswer", "", 20, rect((0.5, 0), (1, 0), (-14, 130), (-88, 70)), INK, "LowerRight", True),
            button("Punish", "Punish", rect((0, 0), (0, 0), (190, 60), (300, 64))),
            button("Forgive", "Forgive", rect((1, 0), (1, 0), (-190, 60), (300, 64))),
        ],
    }


def idle_panel():
    return {
        "name": "Idle", "rect": top(490, 720, 520),
        "components": [{"type": "Image", "sprite": PANEL}],
        "children": [
            label_object("Message", "Select a deck and a dialogue to begin", 28, rect((0, 0.5), (1, 0.5), (0, 60), (-100, 120)),
                         INK, "MiddleCenter", True),
            button("Play", "Play", rect((0.5, 0.5), (0.5, 0.5), (0, -70), (300, 72)), 28),
        ],
    }


def row(name, size, width):
    return {"name": name, "active": False, "rect": rect((0.5, 1), (0.5, 1), (0, 0), (width, size + 6)),
            "components": [text("", size, INK, "UpperLeft", True)]}


def values_panel():
    return {
        "name": "Values", "rect": top(835, 700, 110),
        "components": [{"type": "GridLayoutGroup", "cellSize": [340, 26], "spacing": [8, 2], "constraintCount": 2,
                        "padding": {"left": 4, "right": 4, "top": 4, "bottom": 4}, "childAlignment": "UpperLeft"}],
        "children": [row("Row", 20, 350)],
    }


def log_view():
    return {
        "name": "LogView", "rect": rect((0, 0), (1, 0), (0, 190), (-48, 340)),
        "components": [{"type": "Image", "color": CARD},
                       {"type": "ScrollRect", "content": "LogView/Rows", "horizontal": False, "vertical": True}],
        "children": [{
            "name": "Rows", "rect": rect((0, 1), (1, 1), (0, 0), (0, 16), (0.5, 1)),
            "components": [{"type": "VerticalLayoutGroup", "spacing": 4, "childAlignment": "UpperCenter",
                            "padding": {"left": 8, "right": 8, "top": 8, "bottom": 8}}],
            "children": [row("Row", 18, 690)],
        }],
    }


def page():
    return {
        "name": "StoryHarness", "rect": fill(),
        "components": [
            {"type": "Test", "view": ""},
            {"type": "TestView", "contentParent": "Card", "card": "Card", "deckSelect": "DeckSelect",
             "dialogueSelect": "DialogueSelect", "argumentList": "Values", "argumentEntryTemplate": "Values/Row",
             "logList": "LogView/Rows", "logEntryTemplate": "LogView/Rows/Row", "logScroller": "LogView",
             "notPlayingParent": "Idle", "notPlayingDrawButton": "Idle/Play", "notPlayingMessage": "Idle/Message",
             "punishButton": "Card/Punish", "forgiveButton": "Card/Forgive"},
        ],
        "children": [
            {"name": "Background", "rect": fill(), "components": [{"type": "Image", "color": PAPER}]},
            log_view(),
            # Hides log rows scrolled up past the log's view.
            {"name": "Cover", "rect": rect((0, 0), (1, 1), (0, 180), (0, -360)),
             "components": [{"type": "Image", "color": PAPER, "raycastTarget": False}]},
            label_object("Title", "Story harness", 32, top(40, 700, 48)),
            chooser("DeckSelect", 105, "DeckSelect"),
            chooser("DialogueSelect", 180, "DialogueSelect"),
            idle_panel(),
            card_area(),
            label_object("ValuesTitle", "Values", 22, top(770, 720, 30), MUTED, "MiddleLeft"),
            values_panel(),
            label_object("LogTitle", "Log", 22, rect((0, 0), (1, 0), (0, 378), (-48, 30)), MUTED, "MiddleLeft"),
        ],
    }


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "content", "UI", "Debug", "StoryHarness.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(page(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
