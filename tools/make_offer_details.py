#!/usr/bin/env python3
"""Writes the super-items section of the shop tab (content/templates/Home/Tabs/Shop.json, only its
"SuperItems" object) and the two offer detail popups, the super item's and the character's
(content/templates/Popups/). Run it from the repository root after changing a layout; the JSON
files it writes are the content the game loads. The rest of Shop.json is kept byte for byte.

Canvas units: the canvas is 720 x 1280; y grows upwards from the bottom of a parent."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_event_popups import (BLUE, GOLD, GREEN, GREY, MUTED, PANEL, ROW, WHITE, LEFT, TOP, at, image, label,  # noqa: E402
                               obj, popup, rect, ref, stretch, text, text_button, top, write)

SHOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "templates", "Home", "Tabs", "Shop.json")

TILE = "#252E42FF"
ITEM = "#3A4560FF"
RANK_S = "#FF00FFFF"  # the rank colour of S (EquipmentManager::GetRankColor)
ATK = "#E5484DFF"
HP = "#4CBB60FF"
RANK_LETTERS = ["C", "B", "A", "S", "SS", "SSS"]
KINDS = ["GUN", "HELMET", "GLOVE", "ARMOR", "BELT", "SHOE"]


def wrapped(value, size, color=WHITE, bold=False, align=LEFT, valign=TOP):
    return text(value, size, color, bold, align, valign) | {"wrap": True}


# ---------------------------------------------------------------- the shop tab's section

def super_tile(base, kind, x, y):
    path = f"{base}/Tile{kind}"
    return obj(f"Tile{kind}", [top(y, (216, 160), x), image(TILE, 20),
                               {"type": "SuperItemShopUIElement", "id": kind, "txtTitle": ref(path + "/Title"),
                                "icon": ref(path + "/Icon"), "txtPrice": ref(path + "/Buy/Price"), "btn": ref(path + "/Buy")}], [
        obj("Title", [top(-8, (204, 28)), text("SUPER " + KINDS[kind], 20, GOLD, True) | {"wrap": False}]),
        obj("Icon", [rect((0.5, 1), (0.5, 1), (-52, -40), (64, 64), (0.5, 1)), image(ITEM, 14)], [
            label("Rank", stretch(), "S", 30, RANK_S, True)]),
        label("Kind", rect((0.5, 1), (0.5, 1), (36, -42), (120, 30), (0.5, 1)), KINDS[kind], 22, WHITE, True),
        label("Level", rect((0.5, 1), (0.5, 1), (36, -72), (120, 26), (0.5, 1)), "Level 1", 20, MUTED),
        obj("Buy", [rect((0.5, 0), (0.5, 0), (0, 8), (190, 44), (0.5, 0)), image("#3BB273FF", 14), {"type": "Button"}], [
            label("Price", stretch(), "Loading...", 24, WHITE, True)]),
    ])


def super_section():
    base = "Shop/Scroll/Viewport/Content/SuperItems"
    tiles = [super_tile(base, k, -227 + (k % 3) * 227, -74 - (k // 3) * 171) for k in range(6)]
    return obj("SuperItems", [rect((0, 1), (1, 1), (0, -2270), (0, 420), (0.5, 1)),
                              {"type": "SuperEquipmentShopManager",
                               "listItemSuperUI": [ref(f"{base}/Tile{k}") for k in range(6)]}], [
        obj("Header", [rect((0, 1), (0, 1), (24, -14), (500, 48), (0, 1)),
                       text("Super items", 36, GOLD, True, LEFT) | {"wrap": False}]),
    ] + tiles)


def replace_named(node, name, new):
    for i, child in enumerate(node.get("children", [])):
        if child["name"] == name:
            node["children"][i] = new
            return True
        if replace_named(child, name, new):
            return True
    return False


def shop_tab():
    with open(SHOP) as f:
        doc = json.load(f)
    if not replace_named(doc["object"], "SuperItems", super_section()):
        raise SystemExit("Shop.json has no SuperItems object")
    with open(SHOP, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


# ---------------------------------------------------------------- the super item's popup

def info_line(base, rank, y):
    path = f"{base}/Line{rank}"
    above = rank > 3
    children = [
        obj("Rank", [at(-250, 0, (56, 48)), image(ITEM, 12)], [label("Letter", stretch(), RANK_LETTERS[rank], 24, WHITE, True)]),
        obj("Text", [at(20, 0, (460, 56)), wrapped("", 24, WHITE, False, LEFT, 1)]),
    ]
    if above:
        children.append(obj("Locked", [rect((1, 0.5), (1, 0.5), (-6, 0), (130, 34), (1, 0.5)), image("#10141ECC", 10)], [
            label("Text", stretch(), "at rank " + RANK_LETTERS[rank], 18, MUTED)]))
    component = {"type": "InfomationItemUI", "txtDescription": ref(path + "/Text"), "iconRank": ref(path + "/Rank")}
    if above:
        component["imgLine"] = ref(path + "/Locked")
    return obj(f"Line{rank}", [top(y, (580, 62)), image(ROW, 14), component], children, active=rank > 0)


def super_info_popup():
    name = "SuperItemInfoPopup"
    w = f"{name}/Window"
    lines = [info_line(w, rank, -470 - (max(rank, 1) - 1) * 70) for rank in range(6)]
    children = [
        obj("Preview", [top(-104, (200, 220), -180), image(ITEM, 20) | {"showPlaceholderIcon": False}], [
            label("Rank", rect((0, 1), (0, 1), (10, -6), (80, 50), (0, 1)), "S", 40, RANK_S, True),
            label("Level", rect((0.5, 0), (0.5, 0), (0, 8), (180, 30), (0.5, 0)), "Level 1", 22, MUTED)]),
        obj("Name", [top(-110, (340, 56), 110), text("", 38, RANK_S, True, LEFT) | {"wrap": False}]),
        obj("AtkBox", [top(-180, (110, 50), -6), image(ATK, 14)], [label("Label", stretch(), "ATK", 26, WHITE, True)]),
        obj("HpBox", [top(-180, (110, 50), -6), image(HP, 14)], [label("Label", stretch(), "HP", 26, WHITE, True)]),
        obj("Value", [top(-180, (210, 50), 170), text("+0", 36, WHITE, True, LEFT) | {"wrap": False}]),
        obj("Description", [top(-244, (340, 80), 110), wrapped("", 22, MUTED)]),
        label("Grades", rect((0.5, 1), (0.5, 1), (0, -400), (580, 50), (0.5, 1)), "Grade skills", 28, GOLD, True, LEFT),
    ] + lines + [
        text_button("Buy", rect((0.5, 0), (0.5, 0), (0, 34), (300, 92), (0.5, 0)), "Loading...", GREEN, 36, 22),
    ]
    doc = popup(name, {"type": name, "closeButton": ref(w + "/Close"), "buyButton": ref(w + "/Buy"),
                       "txtPrice": ref(w + "/Buy/Label"), "txtName": ref(w + "/Name"), "txtValue": ref(w + "/Value"),
                       "txtDescript": ref(w + "/Description"), "atkBox": ref(w + "/AtkBox"), "hpBox": ref(w + "/HpBox"),
                       "previewItem": ref(w + "/Preview"), "listUI": [ref(f"{w}/Line{r}") for r in range(6)],
                       "ranks": [""] * 6}, (640, 1000), "Super item", children)
    write(name, doc)


# ---------------------------------------------------------------- the character's popup

def attribute(name, x, caption, color):
    return obj(name + "Box", [top(-700, (250, 60), x), image(PANEL, 16)], [
        obj("Tag", [rect((0, 0.5), (0, 0.5), (8, 0), (90, 44), (0, 0.5)), image(color, 12)], [
            label("Label", stretch(), caption, 24, WHITE, True)]),
        label("Value", rect((1, 0.5), (1, 0.5), (-10, 0), (140, 50), (1, 0.5)), "+0", 32, WHITE, True, 2),
    ])


def character_popup():
    name = "CharacterUnlockPopup"
    w = f"{name}/Window"
    children = [
        obj("Model", [top(-100, (360, 380)), image("#1B2232FF", 24) | {"showPlaceholderIcon": False}]),
        label("Name", top(-494, (560, 56)), "", 42, WHITE, True),
        obj("Ability", [top(-560, (560, 120)), image(PANEL, 18)], [
            obj("Text", [stretch(10), text("", 28, GOLD, True) | {"wrap": True}])]),
        attribute("Atk", -140, "ATK", "#E5484DFF"),
        attribute("Hp", 140, "HP", "#4CBB60FF"),
        text_button("Buy", rect((0.5, 0), (0.5, 0), (0, 34), (300, 92), (0.5, 0)), "", GREEN, 36, 22),
        text_button("Select", rect((0.5, 0), (0.5, 0), (0, 34), (300, 92), (0.5, 0)), "Select", BLUE, 36, 22),
    ]
    doc = popup(name, {"type": name, "closeButton": ref(w + "/Close"), "buyButton": ref(w + "/Buy"),
                       "selectButton": ref(w + "/Select"), "price": ref(w + "/Buy/Label"), "charName": ref(w + "/Name"),
                       "specialAbilityInfo": ref(w + "/Ability/Text"), "atkAttribute": ref(w + "/AtkBox/Value"),
                       "hpAttribute": ref(w + "/HpBox/Value"), "modelFrame": ref(w + "/Model")},
                (640, 920), "Character", children)
    write(name, doc)


if __name__ == "__main__":
    shop_tab()
    super_info_popup()
    character_popup()
