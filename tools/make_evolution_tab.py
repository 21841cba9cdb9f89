#!/usr/bin/env python3
"""Writes the evolution tab's template (content/templates/Home/Tabs/Evolution.json): the talent
list, its row with four slots and their upgrade panels, the special slot and its panel. Run it
from anywhere after changing the layout; the JSON file it writes is the content the game loads.

Canvas units; rows are 1425 high and laid out from their bottom centre, y growing upwards. The
progress line starts 277 below a row's bottom, so that a line of 100 + 355 x r reaches slot r."""

import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "templates", "Home", "Tabs",
                   "Evolution.json")

ROOT = "Evolution"
ROW = ROOT + "/RowTemplate"
CX = 360  # row centre (rows are anchored at the bottom centre)
LINE_X = 150 - CX
SPECIAL_X = 600 - CX
SLOT_Y = [178, 533, 888, 1243]

GOLD = "#F2C14EFF"
TRACK = "#2C3447FF"
PANEL = "#27304AFF"
WHITE = "#FFFFFFFF"
MUTED = "#8A94ABFF"
CLOSED = "#3B4560FF"


def rt(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), amax=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(amax or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(top=0, bottom=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, (bottom - top) / 2], "sizeDelta": [0, -(top + bottom)]}


def image(color, radius=12, raycast=True, **extra):
    c = {"type": "Image", "color": color, "cornerRadius": radius, "showPlaceholderIcon": False}
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size=28, color=WHITE, bold=False, align=1, valign=1, wrap=False):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold,
            "horizontalAlign": align, "verticalAlign": valign, "wrap": wrap}


def obj(name, components, children=None, active=True):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def ref(path):
    return {"ref": path}


def label(name, value, pos, box, **kw):
    return obj(name, [rt(pos, box, anchor=(0, 0)), text(value, **kw)])


def swallow():
    # Takes the press, so a tap on a panel does not reach the list (which closes panels).
    return {"type": "EventTrigger"}


def video_button(name, centre):
    """A video button with what it needs: videos still to watch, the cool-down, the cover."""
    return [
        obj(name, [rt(centre, (210, 96), anchor=(0, 0)), image("#3C8DE0FF", 16), {"type": "Button"}], [
            obj("Label", [rt((0, 22), (200, 30)), text("\u25b6 VIDEOS", 20, WHITE, True)]),
            obj("Need", [rt((0, -14), (200, 44)), text("1", 34, WHITE, True)]),
            obj("Timer", [rt((0, -14), (200, 44)), text("05:00", 30, WHITE, True)], active=False),
        ]),
        obj("Cover", [rt(centre, (210, 96), anchor=(0, 0)), image("#0B0F18B0", 16), swallow()], active=False),
        obj("Turns", [rt((centre[0], centre[1] - 72), (230, 30), anchor=(0, 0)), text("Turn(s) left: 3/3", 20, MUTED)]),
    ]


def slot(rank):
    name = "Slot%d" % rank
    path = ROW + "/" + name
    panel = path + "/Panel"
    up = panel + "/ForUpgrade"
    no = panel + "/NoUpgrade"
    upgrade = obj("Panel", [
        rt((80, 0), (480, 330), pivot=(0, 0.5)), image(PANEL, 20), swallow(),
        {"type": "UpgradeTalentUI",
         "btnUpgradeByGold": ref(up + "/Gold"), "btnUpgradeByADS": ref(up + "/Video"),
         "txtInfoAbility": ref(up + "/Ability"), "txtInfoAbility2": ref(no + "/Ability"),
         "txtInfo": ref(up + "/Info"), "txtInfo2": ref(no + "/Info"),
         "txtGoldValue": ref(up + "/Gold/Price"),
         "bgPopupForUpgrade": ref(up), "bgPopupNoUpgrade": ref(no),
         "adsWatchedNotifierText": ref(up + "/Video/Need"), "turnsLeftToWatchAds": ref(up + "/Turns"),
         "timerToWatchAds": ref(up + "/Video/Timer"), "darkPanel": ref(up + "/Cover")},
    ], [
        obj("ForUpgrade", [stretch()], [
            label("Ability", "Strength", (240, 290), (440, 44), size=32, color=GOLD, bold=True),
            label("Info", "ATK+2", (240, 242), (440, 44), size=32),
            obj("Gold", [rt((125, 130), (210, 96), anchor=(0, 0)), image("#E0A526FF", 16), {"type": "Button"}], [
                obj("Label", [rt((0, 22), (200, 30)), text("$ GOLD", 20, "#1B2233FF", True)]),
                obj("Price", [rt((0, -14), (200, 44)), text("500", 34, WHITE, True)]),
            ]),
        ] + video_button("Video", (355, 130))),
        obj("NoUpgrade", [stretch()], [
            label("Ability", "Strength", (240, 270), (440, 44), size=32, color=GOLD, bold=True),
            label("Info", "ATK+2", (240, 160), (440, 130), size=30, wrap=True),
        ], active=False),
    ], active=False)
    return obj(name, [
        rt((LINE_X, SLOT_Y[rank - 1]), (130, 130), anchor=(0.5, 0)),
        {"type": "TalentSlotUI", "iconNoti": ref(path + "/Noti"), "btnOpenUpgrade": ref(path + "/Icon"),
         "upgradeTalentUI": ref(panel), "imgUpgradeAbilities": ref(path + "/Icon"),
         "txtKind": ref(path + "/Icon/Kind"), "txtGain": ref(path + "/Gain"),
         "talentEvoScrollerCellView": ref(ROW)},
    ], [
        obj("Icon", [rt((0, 0), (130, 130)), image(CLOSED, 65), {"type": "Button"}], [
            obj("Kind", [rt((0, 0), (120, 50)), text("ATK", 28, WHITE, True)]),
        ]),
        obj("Noti", [rt((48, 48), (34, 34)), image("#F0483EFF", 17, raycast=False)], [
            obj("Mark", [rt((0, 0), (34, 34)), text("!", 24, WHITE, True)]),
        ], active=False),
        obj("Gain", [rt((85, 36), (290, 46), pivot=(0, 0.5)), text("+2 ATK", 28, WHITE, True, align=0)]),
        upgrade,
    ])


def special():
    path = ROW + "/Special"
    panel = ROW + "/SpecialPanel"
    has = panel + "/HasBtn"
    no = panel + "/NoBtn"
    node = obj("Special", [
        rt((SPECIAL_X, SLOT_Y[0]), (140, 140), anchor=(0.5, 0)),
        {"type": "TalentEvoSpecialSlot",
         "progressBarBG": ref(ROW + "/ProgressBar"), "progressBarBelow": ref(ROW + "/ProgressBarBelow"), "skillIcon": ref(path + "/Icon"), "selfButton": ref(path + "/Icon"),
         "upgradePanelParent": ref(panel), "upgradePanelNoBtn": ref(no), "upgradePanelHasBtn": ref(has),
         "upgradeButton": ref(has + "/Tokens"), "upgradeWithAdsButton": ref(has + "/Video"),
         "upgradePanelHeaderText": ref(has + "/Header"), "upgradePanelHeaderText2": ref(no + "/Header"),
         "upgradePanelDescriptionText": ref(has + "/Description"), "upgradePanelDescriptionText2": ref(no + "/Description"),
         "tokentPriceText": ref(has + "/Tokens/Price"), "adsWatchedNotifierText": ref(has + "/Video/Need"),
         "turnsLeftToWatchAds": ref(has + "/Turns"), "timerToWatchAds": ref(has + "/Video/Timer"),
         "darkPanel": ref(has + "/Cover"), "upgradeNoti": ref(path + "/Noti"), "txtCaption": ref(path + "/Caption"),
         "cellView": ref(ROW)},
    ], [
        obj("Icon", [rt((0, 0), (140, 140)), image("#4A3E66FF", 34), {"type": "Button"}], [
            obj("Glyph", [rt((0, 8), (120, 70)), text("\u2726", 56, WHITE, True)]),
            obj("Tag", [rt((0, -40), (120, 30)), text("EVO", 20, WHITE, True)]),
        ]),
        obj("Noti", [rt((54, 54), (34, 34)), image("#F0483EFF", 17, raycast=False)], [
            obj("Mark", [rt((0, 0), (34, 34)), text("!", 24, WHITE, True)]),
        ], active=False),
        obj("Caption", [rt((0, -96), (250, 36)), text("ScarL Power", 24, "#C9B8F5FF", True)]),
    ])
    panel_obj = obj("SpecialPanel", [
        rt((SPECIAL_X - 130, 262), (480, 380), anchor=(0.5, 0), pivot=(0.5, 0)), image(PANEL, 20), swallow(),
    ], [
        obj("HasBtn", [stretch()], [
            label("Header", "ScarL Power", (240, 340), (440, 44), size=32, color="#C9B8F5FF", bold=True),
            label("Description", "Increase 10% ScarL Damage", (240, 265), (440, 90), size=28, wrap=True),
            obj("Tokens", [rt((125, 130), (210, 96), anchor=(0, 0)), image("#8A5CF0FF", 16), {"type": "Button"}], [
                obj("Label", [rt((0, 22), (200, 30)), text("\u2726 TOKENS", 20, WHITE, True)]),
                obj("Price", [rt((0, -14), (200, 44)), text("100", 34, WHITE, True)]),
            ]),
        ] + video_button("Video", (355, 130))),
        obj("NoBtn", [stretch()], [
            label("Header", "ScarL Power", (240, 270), (440, 44), size=32, color="#C9B8F5FF", bold=True),
            label("Description", "Increase 10% ScarL Damage", (240, 170), (440, 130), size=28, wrap=True),
        ], active=False),
    ], active=False)
    return node, panel_obj


def row():
    special_node, special_panel = special()
    return obj("RowTemplate", [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [0, 1425]},
        {"type": "TalentEvoScrollerCellView", "cellIdentifier": "talentRow",
         "slots": [ref(ROW + "/Slot%d" % r) for r in range(1, 5)], "specialSlot": ref(ROW + "/Special"),
         "txtLevelPlayer": ref(ROW + "/Level/Number"), "levelBG": ref(ROW + "/Level"),
         "fillBarNotUpgrade": ref(ROW + "/Fill/Value"), "topBG": ref(ROW + "/Line"), "topHorizonBar": ref(ROW + "/Branch")},
    ], [
        obj("ProgressBarBelow", [rt((SPECIAL_X, 0), (14, SLOT_Y[0]), anchor=(0.5, 0), pivot=(0.5, 0)), image(TRACK, 0, raycast=False)]),
        obj("ProgressBar", [rt((SPECIAL_X, SLOT_Y[0]), (14, 1425 - SLOT_Y[0]), anchor=(0.5, 0), pivot=(0.5, 0)), image(TRACK, 0, raycast=False)]),
        obj("Branch", [rt((LINE_X, SLOT_Y[0]), (SPECIAL_X - LINE_X, 12), anchor=(0.5, 0), pivot=(0, 0.5)), image(GOLD, 6, raycast=False)], active=False),
        obj("Line", [rt((LINE_X, -277), (14, 100), anchor=(0.5, 0), pivot=(0.5, 0)), image(GOLD, 7, raycast=False)], active=False),
        obj("Level", [rt((LINE_X, 45), (150, 56), anchor=(0.5, 0)), image("#40527FFF", 28, raycast=False)], [
            obj("Lv", [rt((-28, 0), (60, 40)), text("Lv", 24, "#C8D2EAFF", True)]),
            obj("Number", [rt((22, 0), (70, 44)), text("1", 32, WHITE, True, align=0)]),
        ]),
        obj("Fill", [rt((LINE_X + 95, 45), (200, 14), anchor=(0.5, 0), pivot=(0, 0.5)), image(TRACK, 7, raycast=False)], [
            obj("Value", [stretch(), image(GOLD, 7, raycast=False, imageType=1, fillMethod=0, fillAmount=0)]),
        ]),
        special_node,
        slot(1), slot(2), slot(3), slot(4),
        special_panel,
    ], active=False)


def page():
    page_doc = {"object": obj(ROOT, [
        stretch(),
        image("#00000000", 0),
        {"type": "CanvasGroup"},
        {"type": "TalentEvoScrollerController", "scroller": ref(ROOT + "/List"), "cellViewPrefab": ref(ROW)},
        {"type": "TalentPanel", "scrollerEventTrigger": ref(ROOT + "/List"), "scrollerParent": ref(ROOT + "/List/Content"),
         "activeProgressBar": "evo_bar_on", "deactiveProgressBar": "evo_bar_off",
         "objSymbolATKIconClose": "talent_atk_off", "objSymbolHPIconClose": "talent_hp_off",
         "threshholdEvoIconClose": "talent_power_off", "objSymbolATKIconOpen": "talent_atk_on",
         "objSymbolHPIconOpen": "talent_hp_on", "threshholdEvoIconOpen": "talent_power_on",
         "talentLevelBGActive": "talent_level_on", "talentLevelBGDeactive": "talent_level_off",
         "progressBarActiveColor": GOLD, "progressBarDeactiveColor": TRACK,
         "atkIconOpenColor": "#E5573FFF", "hpIconOpenColor": "#3FB67AFF", "threshholdIconOpenColor": "#F0A81EFF",
         "iconCloseColor": CLOSED, "talentLevelBGActiveColor": "#40527FFF", "talentLevelBGDeactiveColor": "#2A3142FF",
         "specialIconUnlockedColor": "#8A5CF0FF", "specialIconLockedColor": "#3E3858FF"},
    ], [
        obj("Header", [rt((0, 0), (0, 56), anchor=(0, 1), amax=(1, 1), pivot=(0.5, 1)), image("#141A28FF", 0, raycast=False)], [
            obj("Talents", [rt((LINE_X + 60, 0), (300, 56), anchor=(0.5, 0.5)), text("TALENTS", 26, MUTED, True)]),
            obj("Evolutions", [rt((SPECIAL_X, 0), (300, 56), anchor=(0.5, 0.5)), text("EVOLUTIONS", 26, MUTED, True)]),
        ]),
        obj("List", [
            stretch(top=56), image("#00000001", 0), {"type": "RectMask"},
            {"type": "ScrollRect", "content": ref(ROOT + "/List/Content"), "horizontal": False, "vertical": True,
             "movementType": 2, "inertia": True},
            {"type": "RecyclingListView", "scrollRect": ref(ROOT + "/List"), "paddingTop": 40, "paddingBottom": 40},
            {"type": "EventTrigger"},
        ], [
            obj("Track", [rt((LINE_X, 0), (8, 0), anchor=(0.5, 0), amax=(0.5, 1)), image(TRACK, 0, raycast=False)]),
            obj("Content", [{"type": "RectTransform"}]),
        ]),
        row(),
    ])}
    page_doc["object"]["layer"] = "UI"
    return page_doc


doc = page()
with open(OUT, "w") as f:
    json.dump(doc, f, indent=2, ensure_ascii=False)
    f.write("\n")
