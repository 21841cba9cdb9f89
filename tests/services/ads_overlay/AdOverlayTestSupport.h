// An engine over the game's content with fast ads settings, a screen whose input is fed directly,
// and the AdsManager template placed with its controllers and overlay, the SDK up and the first
// ads loaded.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "services/AdOverlay.h"
#include "services/AdsManager.h"
#include "services/AnalyticsBootstrap.h"
#include "support/TestContent.h"

namespace ads_overlay_test {

inline const char* kSettings = R"({
  "ads": {"sdkKey": "test-key", "rewardedAdUnitId": "rw", "interstitialAdUnitId": "in", "bannerAdUnitId": "bn",
          "initFrames": 1, "showSeconds": 3,
          "rewarded": {"latency": 0.1}, "interstitial": {"latency": 0.1}, "banner": {"latency": 0.1}}
})";

// Frames of 0.1 s: the ads' 3 seconds are exactly 30 of them.
constexpr float kStep = 0.1f;

struct OverlayWorld {
  testing_support::TestEngine eng{true};
  engine::Screen& screen = engine::Screen::Of();
  AdsManager* ads = nullptr;
  AdOverlay* overlay = nullptr;

  OverlayWorld() {
    AnalyticsBootstrap::ResetProcessState();
    AdsManager::SetContext({});
    eng.data.Write("services.json", kSettings);
    engine::GameObject* root = engine::Instantiate("AdsManager");
    if (!root) return;
    ads = root->GetComponent<AdsManager>();
    overlay = root->GetComponentInChildren<AdOverlay>();
    eng.Frames(30, 0.01f);
  }
  ~OverlayWorld() {
    eng.eng.reset();
    AdsManager::SetContext({});
    AnalyticsBootstrap::ResetProcessState();
  }

  void Frames(int n) { eng.Frames(n, kStep); }
  void Tap(engine::Vec2 p) {
    screen.input().PressPointer(p);
    Frames(1);
    screen.input().ReleasePointer(p);
    Frames(1);
  }
  engine::Vec2 CenterOf(const engine::Component& widget) const {
    const engine::Rect r = widget.GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // The sort order of the topmost canvas on screen, or none.
  bool TopCanvasIs(int sortOrder) const {
    auto canvases = screen.SortedCanvases();
    return !canvases.empty() && canvases.back()->sortOrder == sortOrder;
  }
};

// Answers of ad callbacks, in order.
struct Answers {
  std::vector<bool> got;
  std::function<void(bool)> Callback() {
    return [this](bool r) { got.push_back(r); };
  }
};

}  // namespace ads_overlay_test
