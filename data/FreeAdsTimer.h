// Holds the limits of the free-reward video offers: six shop and dice offers and two evolution
// offers. Resets the daily view counts at the first launch of a day, takes the limits from the
// remote configuration and catches the cooldowns up on the time the game was away.
#pragma once

#include "data/AdTimer.h"
#include "data/SpecialRewardTimer.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class FreeAdsTimer : public Tesk_PersistentSingleton<FreeAdsTimer> {
 public:
  static constexpr const char* LastDayTimerKey = "LastDayTimer";

  engine::Ref<AdTimer> coin;
  engine::Ref<AdTimer> cash;
  engine::Ref<AdTimer> silver_box;
  engine::Ref<AdTimer> metal_box;
  engine::Ref<AdTimer> super_box;
  engine::Ref<AdTimer> rolling_dice;
  engine::Ref<SpecialRewardTimer> evo_special;
  engine::Ref<SpecialRewardTimer> evo_normal;

  void OnFirstFrame() override;
  // Rows of RemoteConfig.AdsTimersList by position; missing rows leave their timers as they are.
  void SetupRemoteConfig();
  void ResetTime();
  void ResetShowedCount();
  // Takes the time the game was closed off the six offers' cooldowns (once per launch).
  void CatchUpTimeAway();

  static void Describe(engine::Fields<FreeAdsTimer>& f) {
    f("coin", &FreeAdsTimer::coin);
    f("cash", &FreeAdsTimer::cash);
    f("silver_box", &FreeAdsTimer::silver_box);
    f("metal_box", &FreeAdsTimer::metal_box);
    f("super_box", &FreeAdsTimer::super_box);
    f("rolling_dice", &FreeAdsTimer::rolling_dice);
    f("evo_special", &FreeAdsTimer::evo_special);
    f("evo_normal", &FreeAdsTimer::evo_normal);
  }
};
