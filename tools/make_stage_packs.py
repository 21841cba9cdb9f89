#!/usr/bin/env python3
"""Writes the stage-pack section of the shop tab (content/templates/Home/Tabs/Shop.json, the
"StagePacks" object at the top of the scroll): a header and a sideways row of four bundle cards,
each a button with its title, five reward cells, its price and a struck reference price. Only
that object is replaced; the rest of the tab is left as it is. Run it from the repository root."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_event_popups import image, obj, rect, ref, stretch  # noqa: E402
from make_event_popups import text as ui_text  # noqa: E402

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "templates", "Home", "Tabs", "Shop.json")
BASE = "Shop/Scroll/Viewport/Content/StagePacks"

GOLD = "#FFD66BFF"
WHITE = "#FFFFFFFF"
MUTED = "#8A94ABFF"
CARD = "#2C3650FF"
CELL = "#1F2739FF"
GREEN = "#3BB273FF"
COIN = "#F5C542FF"
GEM = "#5AD7F0FF"
ICON = "#B9C3D9FF"
DARK = "#1B2233FF"

CARD_W, CARD_H, GAP, PAD = 400, 166, 16, 20
CELLS = 5


def top_left(x, y, size):
    return rect((0, 1), (0, 1), (x, y), size, (0, 1))


def text(value, size, color=WHITE, bold=False, align=1, valign=1):
    return {**ui_text(value, size, color, bold, align, valign), "wrap": False}


def round_icon(name, color, glyph, size):
    return obj(name, [rect((0.5, 1), (0.5, 1), (0, -4), (size, size), (0.5, 1)), image(color, size / 2, raycast=False)],
               [obj("Glyph", [stretch(), text(glyph, 22, DARK, True)])])


def reward_cell(path, k):
    me = f"{path}/Reward{k}"
    return obj(f"Reward{k}", [top_left(16 + k * 74, -44, (68, 72)), image(CELL, 10, raycast=False), {
        "type": "ItemStagePackUI", "id": k, "icon": ref(me + "/Icon"), "txtValue": ref(me + "/Value"),
        "coinObj": ref(me + "/Coin"), "cashObj": ref(me + "/Cash"),
        "spriteIcon": ["Silver chest", "Metal chest", "Design book"]}], [
        round_icon("Coin", COIN, "$", 36),
        round_icon("Cash", GEM, "\u25c6", 36),
        obj("Icon", [rect((0.5, 1), (0.5, 1), (0, -4), (40, 36), (0.5, 1)), image(ICON, 8, icon=True, raycast=False)]),
        obj("Value", [rect((0, 0), (1, 0), (0, 2), (0, 26), (0.5, 0)), text("X0", 18, WHITE, True)]),
    ])


def card(i):
    path = f"{BASE}/Row/Cards/Pack{i}"
    x = PAD + i * (CARD_W + GAP)
    return obj(f"Pack{i}", [top_left(x, -2, (CARD_W, CARD_H)), image(CARD, 20), {"type": "Button"}, {
        "type": "StagePackElementUI", "id": i, "title": ref(path + "/Title"), "txtPrice": ref(path + "/Buy/Price"),
        "txtOriginValue": ref(path + "/Origin"), "selfButton": ref(path),
        "itemUI": [ref(f"{path}/Reward{k}") for k in range(CELLS)]}], [
        obj("Title", [top_left(16, -8, (368, 32)), text(f"STAGE {i + 1} PACK", 24, GOLD, True, 0)]),
        *[reward_cell(path, k) for k in range(CELLS)],
        obj("Origin", [rect((0, 0), (0, 0), (16, 12), (96, 40), (0, 0)), text("$0.00", 22, MUTED, False, 0)], [
            obj("Strike", [rect((0, 0.5), (1, 0.5), (0, 0), (0, 3)), image(MUTED, 1, raycast=False)])]),
        obj("Buy", [rect((1, 0), (1, 0), (-14, 10), (156, 44), (1, 0)), image(GREEN, 18, raycast=False)], [
            obj("Price", [stretch(), text("$0.00", 24, WHITE, True)])]),
    ])


def section():
    width = 2 * PAD + 4 * CARD_W + 3 * GAP
    return obj("StagePacks", [rect((0, 1), (1, 1), (0, 0), (0, 240), (0.5, 1)), {
        "type": "StagePackManager",
        "listItemStagePackUI": [ref(f"{BASE}/Row/Cards/Pack{i}") for i in range(4)]}], [
        obj("Header", [top_left(24, -14, (500, 48)), text("Stage packs", 36, GOLD, True, 0)]),
        obj("Row", [rect((0, 1), (1, 1), (0, -66), (0, CARD_H + 4), (0.5, 1)), image("#00000000", 0), {
            "type": "ScrollRect", "content": ref(f"{BASE}/Row/Cards"), "viewport": ref(f"{BASE}/Row"),
            "horizontal": True, "vertical": False, "movementType": 2}, {"type": "RectMask"}], [
            obj("Cards", [rect((0, 1), (0, 1), (0, 0), (width, CARD_H + 4), (0, 1))], [card(i) for i in range(4)]),
        ]),
    ])


def main():
    with open(PATH) as f:
        doc = json.load(f)
    content = doc["object"]["children"][0]["children"][0]["children"][0]
    for i, child in enumerate(content["children"]):
        if child["name"] == "StagePacks":
            content["children"][i] = section()
            break
    else:
        raise SystemExit("no StagePacks object in " + PATH)
    with open(PATH, "w") as f:
        f.write(json.dumps(doc, indent=2) + "\n")


if __name__ == "__main__":
    main()
