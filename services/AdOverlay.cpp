/*
 * Builds the ad and banner layers from code, hidden, and shows them on demand. Present stores the
 * caller's callback in closed_, which also marks that an ad is on screen; Tick counts real time
 * until Close hides the layer and answers the callback. The close button and deactivation end the
 * same way, but report the ad as unwatched. The banner is independent of this: Tick polls the ads
 * network for it each frame, with or without an ad.
 */
#include "services/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/services/AdsNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

ENGINE_REGISTER_COMPONENT(AdOverlay)

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kScreenName = "AdScreen";
constexpr const char* kBannerName = "AdBanner";
// Accumulated frame times fall a hair short of a whole number of seconds.
constexpr double kTimeSlack = 1e-4;

GameObject& Node(const char* name, GameObject& parent) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  // An unknown layer name gives a negative index; the object then keeps the layer it was created
  // with.
  if (int ui = engine::Layers::NameToLayer("UI"); ui >= 0) go.SetLayer(ui);
  return go;
}

// Anchors and pivot are fractions of the parent and the widget. Stretched anchors from 0 to 1 with
// zero position and size make it fill its parent.
GameObject& Widget(const char* name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                   Vec2 size) {
  GameObject& go = Node(name, parent);
  auto& rt = go.AddComponent<engine::RectTransform>();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.pivot = pivot;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return go;
}

engine::Image& Fill(GameObject& go, engine::Color color, float cornerRadius) {
  auto& image = go.AddComponent<engine::Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  image.showPlaceholderIcon = false;
  return image;
}

engine::Text& Label(GameObject& go, std::string text, float size, bool bold, engine::Color color) {
  auto& label = go.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.bold = bold;
  label.color = color;
  // Placement names come from callers, not from a styled text.
  label.richText = false;
  return label;
}

}  // namespace

void AdOverlay::OnCreated() { Build(); }

void AdOverlay::Build() {
  // A copy of a live overlay brings the copied layers along, unbound; they are rebuilt.
  std::vector<GameObject*> stale;
  // Collected first, because destroying children while walking Children() could disturb the loop.
  for (const auto& child : gameObject().Children())
    if (child->name() == kScreenName || child->name() == kBannerName) stale.push_back(child.get());
  for (GameObject* go : stale) {
    go->SetActive(false);
    engine::Destroy(*go);
  }

  const engine::Color white = engine::Color::White();
  const Vec2 stretchMin{0, 0}, stretchMax{1, 1}, center{0.5f, 0.5f};

  GameObject& screen = Node(kScreenName, gameObject());
  screen.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
  // Kept inactive until Present, which fills in the texts before turning it on.
  screen.SetActive(false);
  // Opaque and a raycast target: the game underneath neither shows nor takes taps.
  Fill(Widget("Backdrop", screen, stretchMin, stretchMax, center, {0, 0}, {0, 0}),
       engine::Color::FromBytes(20, 24, 31), 0);
  Label(Widget("Title", screen, center, center, center, {0, 90}, {640, 160}), "Ad", 120, true, white);
  placement_ = &Label(Widget("Placement", screen, center, center, center, {0, -40}, {640, 80}), "", 40, false,
                      engine::Color::FromBytes(170, 178, 196));
  // Anchor and pivot both sit at the top left, so {32, -32} is an inset of 32 right and 32 down.
  // The close button mirrors this at the top right.
  countdown_ = &Label(Widget("Countdown", screen, {0, 1}, {0, 1}, {0, 1}, {32, -32}, {160, 96}), "", 44, true, white);
  countdown_->horizontalAlign = engine::HorizontalAlign::Left;
  GameObject& close = Widget("Close", screen, {1, 1}, {1, 1}, {1, 1}, {-32, -32}, {96, 96});
  // A radius of 48 is half the button's 96 units, which makes it round.
  Fill(close, engine::Color::FromBytes(64, 70, 84), 48);
  closeButton_ = &close.AddComponent<engine::Button>();
  closeButton_->onClick.Connect(this, [this] { Close(false); });
  Label(Widget("Label", close, stretchMin, stretchMax, center, {0, 0}, {0, 0}), "X", 44, true, white);
  screen_ = &screen;

  GameObject& banner = Node(kBannerName, gameObject());
  // Under a full-screen ad, over the game.
  banner.AddComponent<engine::Canvas>().sortOrder = kSortOrder - 1;
  banner.SetActive(false);
  // The anchors give the strip its parent's full width, so only its height comes from the size;
  // UpdateBanner sets that again whenever the strip appears.
  GameObject& strip = Widget("Strip", banner, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, bannerHeight});
  bannerImage_ = &Fill(strip, white, 0);
  Label(Widget("Label", strip, stretchMin, stretchMax, center, {0, 0}, {0, 0}), "Ad", 36, true,
        engine::Color::FromBytes(60, 60, 60));
  banner_ = &banner;
}

void AdOverlay::OnActivated() {
  // The latest overlay activated replaces any earlier one as presenter.
  engine::AdsNetwork::Get().SetPresenter(this);
  installed_ = this;
}

void AdOverlay::OnDeactivated() {
  // An ad still open is answered here, since Tick will no longer run to finish it and its caller
  // would wait for a result.
  if (closed_) {
    if (!engine::Engine::Current().isShuttingDown())
      engine::Log::Warning("AdOverlay: the ad on screen was closed unwatched because its overlay went away");
    Close(false);
  }
  // Only the installed overlay clears the presenter. If A and then B were activated, deactivating
  // A leaves B in place; deactivating B leaves no presenter, even if A is still active.
  if (installed_.Get() != this) return;
  installed_.Reset();
  if (auto* network = engine::Engine::Current().GetSystem<engine::AdsNetwork>()) network->SetPresenter(nullptr);
}

void AdOverlay::Present(engine::AdFormat format, const std::string& placement, float seconds,
                        std::function<void(bool watchedToEnd)> closed) {
  // An empty callback would make closed_ read as "no ad showing", so a do-nothing one stands in.
  if (!closed) closed = [](bool) {};
  if (closed_) {
    engine::Log::Warning(std::string("AdOverlay: the ") + engine::AdsNetwork::FormatName(format) + " ad \"" +
                         placement + "\" came while another ad is on screen; it is closed unwatched");
    // The newcomer is refused at once and the ad on screen keeps its callback and its countdown.
    closed(false);
    return;
  }
  // Rebuilds the layers if the screen object has been destroyed or was not built yet.
  if (!screen_) Build();
  closed_ = std::move(closed);
  elapsed_ = 0;
  seconds_ = std::max(seconds, 0.0f);
  // No real count is -1, so UpdateCountdown writes the text even when the new ad starts at the
  // number last shown.
  shownCount_ = -1;
  // Rewarded videos carry no placement; the format tells the player what it is.
  if (placement_) placement_->SetText(placement.empty() ? engine::AdsNetwork::FormatName(format) : placement);
  UpdateCountdown();
  screen_->SetActive(true);
}

float AdOverlay::SecondsLeft() const {
  if (!closed_) return 0;
  return std::max(0.0f, seconds_ - static_cast<float>(elapsed_));
}

void AdOverlay::UpdateCountdown() {
  // Rounds up so that a 5-second ad starts at 5. After 0.99999 s the remainder 4.00001 less the
  // slack gives 4; without the slack the label would still say 5.
  const int shown = static_cast<int>(std::ceil(SecondsLeft() - kTimeSlack));
  // The text is set only when the whole number changes, not every frame.
  if (shown == shownCount_ || !countdown_) return;
  shownCount_ = shown;
  countdown_->SetText(std::to_string(std::max(shown, 0)));
}

void AdOverlay::Close(bool watchedToEnd) {
  // Makes a second close harmless: each callback runs once.
  if (!closed_) return;
  // Taken first: the network may present the next ad from inside the call.
  auto closed = std::exchange(closed_, nullptr);
  // Hidden before the callback, so that an ad presented from inside it is not hidden again
  // afterwards.
  if (GameObject* screen = screen_.Get()) screen->SetActive(false);
  closed(watchedToEnd);
}

bool AdOverlay::IsBannerShown() const {
  const BannerAds* banner = bannerAds.Get();
  if (!banner) return false;
  const auto* network = engine::Engine::Current().GetSystem<engine::AdsNetwork>();
  // Asks the network each time instead of keeping a flag; a lost controller or network counts as
  // no banner.
  return network && network->IsBannerShown(banner->bannerAdUnitId);
}

void AdOverlay::UpdateBanner() {
  GameObject* banner = banner_.Get();
  if (!banner) return;
  const bool shown = IsBannerShown();
  // The work below runs only when visibility changes, so a new height or background colour takes
  // effect the next time the banner appears.
  if (banner->activeSelf() == shown) return;
  if (shown) {
    engine::Image* image = bannerImage_.Get();
    if (auto* strip = image ? image->GetComponent<engine::RectTransform>() : nullptr) strip->sizeDelta.y = bannerHeight;
    // bannerAds needs no test here: IsBannerShown returned true, which requires a controller.
    const std::string background = engine::AdsNetwork::Get().BannerParameter(bannerAds->bannerAdUnitId, "background");
    engine::Color color = engine::Color::White();
    if (!background.empty() && !engine::Color::FromHex(background.c_str(), color)) {
      engine::Log::Warning("AdOverlay: banner " + bannerAds->bannerAdUnitId + " has a bad background colour \"" +
                           background + "\"; white is used");
      // Set again so the result is white whatever a failed FromHex left in color.
      color = engine::Color::White();
    }
    if (image) image->color = color;
  }
  banner->SetActive(shown);
}

void AdOverlay::Tick() {
  // Runs before the early return, so the strip follows the network even when no full-screen ad is
  // up.
  UpdateBanner();
  if (!closed_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  // The slack keeps a sum such as 4.99999 from holding a 5-second ad for one more frame. An ad of
  // zero seconds closes as watched on its first tick.
  if (elapsed_ + kTimeSlack >= seconds_) Close(true);
  else UpdateCountdown();
}
