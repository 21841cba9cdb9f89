// Widgets authored in content: every editor-set field reads from a scene document, and the
// loaded screen works as one built in code.
#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace ui_test {
namespace {

// A "ref" gives the path of an object from its root, and the field takes from it the kind of thing
// it needs: "Hud/Play" as targetGraphic yields that object's Image. Some refs name children
// written further down, so they cannot be resolved until those objects exist. Renaming an object
// here means changing its refs and the Find() paths in the test.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Hud",
      "components": [ { "type": "Canvas", "sortOrder": 3, "referenceResolution": [720, 1280], "matchWidthOrHeight": 1 },
                      { "type": "CanvasGroup", "alpha": 0.5, "interactable": true, "blocksRaycasts": true } ],
      "children": [
        { "name": "Play",
          "components": [
            { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
              "anchoredPosition": [0, 40], "sizeDelta": [300, 100] },
            { "type": "Image", "color": "#33AA55", "sprite": "btn_play", "imageType": 1, "fillMethod": 4,
              "fillOrigin": 2, "fillAmount": 0.75, "fillClockwise": false, "cornerRadius": 20,
              "raycastTarget": true, "showPlaceholderIcon": false },
            { "type": "Button", "interactable": true, "pressedColor": "#C8C8C8", "disabledColor": [0.5, 0.5, 0.5, 0.5],
              "targetGraphic": { "ref": "Hud/Play" } } ],
          "children": [
            { "name": "Label",
              "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                              { "type": "Text", "text": "<b>PLAY</b>", "fontSize": 40, "color": "#FFFFFF", "bold": false,
                                "horizontalAlign": 1, "verticalAlign": 1, "richText": true, "wrap": false } ] } ] },
        { "name": "Sound",
          "components": [ { "type": "RectTransform" }, { "type": "Image" },
                          { "type": "Toggle", "isOn": false, "graphic": { "ref": "Hud/Sound/Check" } } ],
          "children": [ { "name": "Check", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
        { "name": "Volume",
          "components": [ { "type": "RectTransform" }, { "type": "Image" },
                          { "type": "Slider", "minValue": 0, "maxValue": 10, "value": 4, "wholeNumbers": true,
                            "direction": 0, "fillRect": { "ref": "Hud/Volume/Fill" }, "handleRect": null } ],
          "children": [ { "name": "Fill", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
        { "name": "List",
          "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "RectMask" },
                          { "type": "ScrollRect", "content": { "ref": "Hud/List/Content" }, "viewport": null,
                            "horizontal": false, "vertical": true, "movementType": 2, "elasticity": 0.2,
                            "inertia": false, "decelerationRate": 0.1 },
                          { "type": "RecyclingListView", "scrollRect": { "ref": "Hud/List" }, "spacing": 4,
                            "paddingTop": 8, "paddingBottom": 8 } ],
          "children": [ { "name": "Content", "components": [ { "type": "RectTransform" } ] },
                        { "name": "RowTemplate", "active": false,
                          "components": [ { "type": "RectTransform" }, { "type": "ListCellView", "cellIdentifier": "row" } ] } ] },
        { "name": "Stick",
          "components": [ { "type": "RectTransform" }, { "type": "Image" },
                          { "type": "Joystick", "deadZone": 0.2, "handleRange": 0.8, "background": { "ref": "Hud/Stick" },
                            "handle": { "ref": "Hud/Stick/Knob" }, "keyboard": false } ],
          "children": [ { "name": "Knob", "components": [ { "type": "RectTransform" } ] } ] },
        { "name": "Safe", "components": [ { "type": "RectTransform" }, { "type": "SafeArea", "isScrollingContent": false },
                                          { "type": "EventTrigger" } ] }
      ] },
    { "name": "Camera", "position": [0, 10, -6], "components": [ { "type": "CameraRig", "fieldOfView": 40 } ] }
  ]
})";

TEST(WidgetContent, EveryFieldReadsFromASceneAndTheScreenWorks) {
  UiWorld w;
  // The file name has to match the name given to LoadScene: "Hud" is read from scenes/Hud.json.
  w.eng.content.Write("scenes/Hud.json", kScene);
  std::string error;
  // Stops the test on failure, since the lookups below would find nothing to dereference, and
  // prints the loader's own message.
  ASSERT_TRUE(SceneManager::LoadScene("Hud", &error)) << error;

  GameObject* play = GameObject::Find("Hud/Play");
  ASSERT_NE(play, nullptr);
  // Play has no Canvas itself; the search goes up to the one on Hud.
  EXPECT_EQ(play->GetComponentInParent<Canvas>()->sortOrder, 3);
  auto* image = play->GetComponent<Image>();
  // The scene stores enum fields as numbers, and 4 must arrive as Radial360. Reordering the enum
  // would change what existing scenes mean.
  EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.75f);
  // The button names its own object as the target, so the reference must lead to the very Image
  // found above.
  EXPECT_EQ(play->GetComponent<Button>()->targetGraphic.Get(), image);
  Rect r = play->GetComponent<RectTransform>()->ScreenRect();
  // The anchor is the middle of the bottom edge and so is the pivot: 720 / 2 = 360, less half the
  // width of 300, gives 210.
  EXPECT_NEAR(r.x, 210, 1e-3f);
  // Screen y counts down from the top, so the top edge is the height of 1280 less the 40 offset
  // and the 100 of the button itself, which is 1140.
  EXPECT_NEAR(r.y, 1280 - 40 - 100, 1e-3f);
  // The field keeps the markup as written, even with richText on.
  EXPECT_EQ(GameObject::Find("Hud/Play/Label")->GetComponent<Text>()->text, "<b>PLAY</b>");

  auto* toggle = GameObject::Find("Hud/Sound")->GetComponent<Toggle>();
  EXPECT_FALSE(toggle->isOn);
  // The toggle is off in the scene, but Check is not marked inactive there. The check that it is
  // hidden comes after a frame, which gives the toggle the chance to apply its state.
  w.Frame();
  EXPECT_FALSE(toggle->graphic->activeSelf());
  // 4 is a whole number between 0 and 10, so neither the range nor wholeNumbers alters it.
  EXPECT_FLOAT_EQ(GameObject::Find("Hud/Volume")->GetComponent<Slider>()->Value(), 4);
  auto* list = GameObject::Find("Hud/List")->GetComponent<RecyclingListView>();
  // Follows two references in a row: the list to the ScrollRect on its own object, then that one
  // to the Content child.
  EXPECT_EQ(list->scrollRect->content.Get(), GameObject::Find("Hud/List/Content")->GetComponent<RectTransform>());
  auto* stick = GameObject::Find("Hud/Stick")->GetComponent<Joystick>();
  EXPECT_FLOAT_EQ(stick->deadZone, 0.2f);
  EXPECT_NE(stick->handle.Get(), nullptr);
  // The camera rig is a root object of its own beside Hud, and its field of view must have reached
  // the camera the screen now uses.
  EXPECT_FLOAT_EQ(w.screen.CurrentCamera().fieldOfView, 40);

  int clicks = 0;
  play->GetComponent<Button>()->onClick.Connect([&] { ++clicks; });
  // The button covers x 210 to 510 and y 1140 to 1240, so this is its centre. The label stretches
  // over the whole button, and the tap still has to count as one click on the button.
  w.Tap({360, 1190});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
