// The game's analytics singleton: AnalyticHelperCore's logging plus the run events (OnGame).
#pragma once

#include "services/AnalyticHelperCore.h"
#include "services/OnGameAnalytic.h"

class AnalyticHelper : public AnalyticHelperCore {
 public:
  inline static OnGameAnalytic OnGame;
};
