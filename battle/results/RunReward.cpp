/*
 * Plain arithmetic on the values passed in; only EndLevelReward and EndLevelCoins read the remote
 * configuration. For a loss, LoseProgress gives the share that the Lose functions take.
 */
#include "battle/results/RunReward.h"

#include <cmath>

#include "data/RemoteConfig.h"

namespace RunReward {

namespace {
// Percent bonuses are applied in floating point and truncated where they are stored as integers.
int WithPercent(float base, int p) { return static_cast<int>(std::trunc(base * (1.0f + static_cast<float>(p) / 100.0f))); }
}  // namespace

EndLevelRewardRemoteConfig EndLevelReward() {
  return RemoteConfig::HasInstance() ? RemoteConfig::Instance()->EndLevelReward : EndLevelRewardRemoteConfig{};
}

int EndLevelCoins() {
  return RemoteConfig::HasInstance() ? RemoteConfig::Instance()->CoinFlow.Earn.end_level : EarnCoin{}.end_level;
}

int WinExp(const EndLevelRewardRemoteConfig& r, int f) { return r.exp + r.exp_multiple * f; }

// With e = 100, exp_multiple = 2, f = 15 and p = 25, the base is 130 and 162.5 is cut to 162.
int WinCoin(int e, const EndLevelRewardRemoteConfig& r, int f, int p) {
  return WithPercent(static_cast<float>(e + r.exp_multiple * f), p);
}

float LoseProgress(int currentRoomID, int rooms) {
  if (rooms <= 0) return 0;
  // Both are converted first, since integer division would turn 3 of 4 rooms into 0 instead of
  // 0.75.
  return static_cast<float>(currentRoomID) / static_cast<float>(rooms);
}

int LoseExp(const EndLevelRewardRemoteConfig& r, int f, float progress) {
  return static_cast<int>(std::trunc(static_cast<float>(r.exp + r.exp_multiple * f) * progress));
}

int LoseCoin(int e, const EndLevelRewardRemoteConfig& r, int f, int p, float progress) {
  // Truncating before the bonus can cost a coin: a base of 101 at progress 0.5 gives 50, and p =
  // 100 makes that 100, not 101.
  const float share = std::trunc(static_cast<float>(e + r.exp_multiple * f) * progress);
  return WithPercent(share, p);
}

int LoseBooks(const EndLevelRewardRemoteConfig& r, float progress) {
  return static_cast<int>(std::floor(progress * static_cast<float>(r.book_design)));
}

}  // namespace RunReward
