// The time away since the last pause or quit, handed out once per claimant and launch: a
// countdown that catches up on a pause must not catch up on the same pause again when it is
// set up a second time (a screen built anew, a timer restarted by its owner).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Engine.h"

class AwayTimeLedger : public engine::EngineSystem {
 public:
  // Seconds since the stored "TimeShutdown" that `claimant` has not taken yet in this launch;
  // 0 when nothing is stored or it was already taken. A zero time away claims nothing, so a
  // pause that is read at once still counts in full when the game resumes.
  static int64_t Claim(const std::string& claimant);

 private:
  std::map<std::string, std::string> claimed_;  // claimant -> the shutdown text it took
};
