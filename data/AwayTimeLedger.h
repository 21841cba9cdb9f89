// The time away since the last pause or quit, handed out once per claimant and launch: a
// countdown that catches up on a pause must not catch up on the same pause again when it is
// set up a second time (a screen built anew, a timer restarted by its owner). Also holds the
// stamp this launch measures the time away from (see OfflineTime).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Engine.h"

class AwayTimeLedger : public engine::EngineSystem {
 public:
  // Seconds since the stamp that `claimant` has not taken yet in this launch; 0 when nothing is
  // stored or it was already taken. A zero time away claims nothing, so a pause that is read at
  // once still counts in full when the game resumes.
  static int64_t Claim(const std::string& claimant);

  // The stamp the time away counts from: the stored one as the launch found it, until a pause
  // or quit stores a new one.
  static const std::string& Reference();
  static void SetReference(const std::string& stamp);

 private:
  static AwayTimeLedger& Current();
  std::map<std::string, std::string> claimed_;  // claimant -> the stamp it took
  std::string reference_;
  bool referenceTaken_ = false;
};
