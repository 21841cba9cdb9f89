// The rules of the seven-day login calendar: the new-day step that opens the next day of the cycle,
// the claim of a day with its fixed reward and login point, and the claim of a login-point
// milestone chest. All state is the player data's (GlobalConfig); the calendar popup runs the
// new-day step each time it becomes active.
#pragma once

#include <vector>

#include "data/LoginRecords.h"

class LoginCalendar {
 public:
  static constexpr int kDays = 7;
  static constexpr int kMaxPoints = 10;
  static constexpr int kTimerIndex = 2;

  // On a new day: starts a full track over once its reached milestones are claimed, starts a
  // finished cycle over once its seventh day is claimed, opens the next day when the one before
  // it was claimed, counts the login day, resets the daily-mode turns, remembers the day and
  // resets timer 2. False, and nothing changed, on a day already processed.
  static bool ProcessNewDay();

  // The day (0..6) offered now: claimable, not claimed, and the current day of the cycle.
  static bool CanClaimDay(int day);
  // Pays day `day` (0..6), adds its login points and marks it claimed; false when it cannot be
  // claimed.
  static bool ClaimDay(int day);
  // The fixed reward of day 1..7; false for any other value (nothing paid).
  static bool PayDayReward(int dayNumber);

  // Login points a milestone needs (GlobalConfig.rewardDailyChestPointRequests); 0 past the list.
  static int PointRequest(int milestone);
  static bool IsMilestoneClaimed(int milestone);
  static bool CanClaimMilestone(int milestone);
  // The milestone's chest (milestone + 1 pulls of the daily chest); false when it cannot be claimed.
  static bool ClaimMilestone(int milestone);
  // A reached milestone is still unclaimed (its points must not be started over yet).
  static bool HasUnclaimedReachedMilestone();
};
