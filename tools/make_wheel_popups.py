#!/usr/bin/env python3
"""Writes the prize wheel's popups (content/templates/Popups/DailyWheelPopup.json and
ShowRewardWheel.json) and the wheel's button in the battle tab's left column
(content/templates/Home/Tabs/Battle.json, object "Wheel"; the rest of the tab is left as it
is), with the shared look of make_event_popups. Run it from the repository root."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_event_popups import (BLUE, GOLD, GREEN, MUTED, ORANGE, PANEL, TRACK, WHITE, at, image, label, obj,  # noqa: E402
                               popup, rect, ref, stretch, text, text_button, top, write)

BATTLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "templates", "Home", "Tabs", "Battle.json")

WHEEL = 580


def nowrap(o):
    """Labels on the wheel stay on one line."""
    for c in o["components"]:
        if c["type"] == "Text":
            c["wrap"] = False
    return o
SLICES = ["#3A4E7AFF", "#4B3A7AFF"]


def daily_wheel():
    name = "DailyWheelPopup"
    base = name + "/Window"
    wheel = base + "/Wheel"
    piece = obj("PieceTemplate", [stretch(), {"type": "WheelSector", "color": SLICES[0], "raycastTarget": False}], [
        obj("Content", [at(0, 0, (106, 173))], [
            obj("Icon", [at(0, 34, (52, 52)), image("#D9E1F2FF", 12, icon=True, raycast=False)]),
            nowrap(label("Label", at(0, -10, (140, 28)), "", 19, WHITE, True)),
            nowrap(label("Amount", at(0, -40, (120, 32)), "0", 26, GOLD, True)),
        ]),
    ], active=False)
    line = obj("LineTemplate", [stretch(), {"type": "WheelSector", "color": "#C9D3EAFF", "sweep": 0, "lineThickness": 3,
                                            "raycastTarget": False}], active=False)
    wheel_obj = obj("Wheel", [at(0, 70, (WHEEL, WHEEL)), {"type": "AudioSource"}, {
        "type": "PickerWheel", "lineTemplate": ref(wheel + "/Rim/Circle/Lines/LineTemplate"),
        "linesParent": ref(wheel + "/Rim/Circle/Lines"), "PickerWheelTransform": ref(wheel),
        "wheelCircle": ref(wheel + "/Rim/Circle"), "wheelPieceTemplate": ref(wheel + "/Rim/Circle/Pieces/PieceTemplate"),
        "wheelPiecesParent": ref(wheel + "/Rim/Circle/Pieces"), "audioSource": ref(wheel), "tickAudioClip": "button_click",
        "contentRadius": 185, "pieceColors": SLICES}], [
        obj("Rim", [stretch(), image("#D9A53AFF", WHEEL / 2, raycast=False)], [
            obj("Circle", [stretch(12)], [
                obj("Pieces", [stretch()], [piece]),
                obj("Lines", [stretch()], [line]),
            ]),
        ]),
        obj("Hub", [at(0, 0, (84, 84)), image(GOLD, 42, raycast=False)], [label("Star", stretch(), "\u2605", 40, "#1B2233FF", True)]),
        obj("Pointer", [rect((0.5, 1), (0.5, 1), (0, 34), (80, 70), (0.5, 1)), text("\u25bc", 64, "#FF5A5FFF", True)]),
    ])
    window = [
        label("Note", top(-92, (560, 40)), "Daily free spin once!", 28, WHITE, True),
        wheel_obj,
        obj("Spins", [at(0, -300, (420, 44))], [
            label("Caption", rect((0, 0), (0.7, 1), (0, 0), (0, 0)), "Spins left:", 28, MUTED, True, 2),
            label("Value", rect((0.7, 0), (1, 1), (10, 0), (-10, 0)), "0", 30, GOLD, True, 0),
        ]),
        obj("Spin", [at(-140, -392, (250, 96)), image(GREEN, 24), {"type": "Button"}], [
            label("Label", stretch(), "SPIN", 38, WHITE, True)]),
        obj("Video", [at(140, -392, (250, 96)), image(ORANGE, 24), {"type": "Button"}], [
            label("Label", stretch(), "\u25b6 +1 spin", 32, WHITE, True)]),
    ]
    doc = popup(name, {"type": name, "spinBtn": ref(base + "/Spin"), "textSpinBtn": ref(base + "/Spin/Label"),
                       "pickerWheel": ref(wheel), "closeBtn": ref(base + "/Close"), "spinRemainText": ref(base + "/Spins/Value"),
                       "buttonAds": ref(base + "/Video"), "textNoti": ref(base + "/Note")},
                (660, 1060), "Prize wheel", window)
    write(name, doc)


def reward():
    name = "ShowRewardWheel"
    base = name + "/Window"
    window = [
        obj("Preview", [at(0, 60, (180, 180)), image("#D9E1F2FF", 36, icon=True, raycast=False)]),
        label("Label", at(0, -64, (420, 44)), "", 32, WHITE, True),
        label("Amount", at(0, -110, (420, 48)), "0", 40, GOLD, True),
        text_button("Collect", at(0, -200, (260, 88)), "Collect", GREEN, 34, 24),
    ]
    doc = popup(name, {"type": name, "previewReward": ref(base + "/Preview"), "amountText": ref(base + "/Amount"),
                       "labelText": ref(base + "/Label"), "closeButton": ref(base + "/Collect")},
                (540, 560), "You won", window)
    # Collect is the one way out.
    win = doc["object"]["children"][0]
    win["children"] = [c for c in win["children"] if c["name"] != "Close"]
    write(name, doc)


def battle_button():
    with open(BATTLE) as f:
        doc = json.load(f)
    column = next(c for c in doc["object"]["children"] if c["name"] == "Column")
    column["children"] = [c for c in column["children"] if c["name"] != "Wheel"]
    grant = next(i for i, c in enumerate(column["children"]) if c["name"] == "Grant")
    path = "Battle/Column/Wheel"
    button = {"name": "Wheel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [10, -634],
         "sizeDelta": [112, 116], "pivot": [0, 1]},
        {"type": "Image", "color": "#00000001", "cornerRadius": 0, "showPlaceholderIcon": False},
        {"type": "Button"},
        {"type": "DailyWheelButton", "button": ref(path), "badge": ref(path + "/Badge")}], "children": [
        {"name": "Icon", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, 0],
             "sizeDelta": [84, 84], "pivot": [0.5, 1]},
            {"type": "Image", "color": "#E0675AFF", "cornerRadius": 42, "showPlaceholderIcon": False}], "children": [
            {"name": "Glyph", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0.0, 0.0],
                 "sizeDelta": [0, 0]},
                {"type": "Text", "text": "\u2738", "fontSize": 44, "color": "#FFFFFFFF", "bold": True,
                 "horizontalAlign": 1, "verticalAlign": 1, "wrap": False}]}]},
        {"name": "Caption", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -86],
             "sizeDelta": [112, 28], "pivot": [0.5, 1]},
            {"type": "Text", "text": "Prize wheel", "fontSize": 20, "color": "#E6EAF2FF", "bold": True,
             "horizontalAlign": 1, "verticalAlign": 1, "wrap": False}]},
        {"name": "Badge", "active": False, "components": [
            {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-18, -6],
             "sizeDelta": [26, 26], "pivot": [0.5, 0.5]},
            {"type": "Image", "color": "#E5393DFF", "cornerRadius": 13, "showPlaceholderIcon": False}]}]}
    column["children"].insert(grant + 1, button)
    with open(BATTLE, "w") as f:
        f.write(json.dumps(doc, indent=2) + "\n")


if __name__ == "__main__":
    daily_wheel()
    reward()
    battle_button()
