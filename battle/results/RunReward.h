// The end-of-run reward formulas of the two result popups. F is the enemy formula of the current
// campaign position, R the remote end-level reward, E the remote end-level coins and P the run's
// coin bonus percent; a loss pays the share of the rooms reached.
#pragma once

#include "data/RemoteRecords.h"

namespace RunReward {

// The remote values the formulas read: the end-level reward R and the end-level coins E, the
// built-in ones in a scene without the remote configuration.
EndLevelRewardRemoteConfig EndLevelReward();
int EndLevelCoins();

// R.exp + R.exp_multiple x F.
int WinExp(const EndLevelRewardRemoteConfig& r, int f);
// (E + R.exp_multiple x F) x (1 + P / 100), truncated.
int WinCoin(int e, const EndLevelRewardRemoteConfig& r, int f, int p);
// The room reached over the rooms of the level; 0 in a level without rooms (the daily and
// challenge scenes), never a division by zero.
float LoseProgress(int currentRoomID, int rooms);
// (R.exp + R.exp_multiple x F) x progress, truncated.
int LoseExp(const EndLevelRewardRemoteConfig& r, int f, float progress);
// (E + R.exp_multiple x F) x progress truncated, then x (1 + P / 100) truncated again.
int LoseCoin(int e, const EndLevelRewardRemoteConfig& r, int f, int p, float progress);
// progress x R.book_design, rounded down.
int LoseBooks(const EndLevelRewardRemoteConfig& r, float progress);

}  // namespace RunReward
