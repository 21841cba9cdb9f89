// What draws a full-screen ad while the ads stand-in "shows" one. A drawing layer installs its
// own (AdsNetwork::SetPresenter) to put an overlay on screen and calls `closed` when it is gone;
// without one the ads network closes the ad by itself after its show time of real seconds.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // `closed(watchedToEnd)`: false when the player closed it early. Call it once, on the main thread.
  virtual void Present(AdFormat format, const std::string& placement, float seconds,
                       std::function<void(bool watchedToEnd)> closed) = 0;
};

}  // namespace engine
