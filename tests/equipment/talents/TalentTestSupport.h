// The evolution tab of the game's home scene for tests: a returning player's launch with the
// stored talent place, unlocked evolutions, player level and balances set before it, the tab
// opened, and its rows, slots and panels found by talent level.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/USER_DATA.h"
#include "data/UserConfigs.h"
#include "equipment/talents/TalentEvoScrollerCellView.h"
#include "equipment/talents/TalentEvoScrollerController.h"
#include "equipment/talents/TalentEvoSpecialSlot.h"
#include "equipment/talents/TalentSlotUI.h"
#include "equipment/talents/UpgradeTalentUI.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/home/HomeTestSupport.h"

namespace talent_test {

namespace Prefs = engine::PlayerPrefs;

// What the player has when the launch starts.
struct Player {
  std::string talent = "0+0";
  int evolutions = 0;
  int level = 1;  // as shown (stored + 1)
  int coins = 1000;
  int tokens = 0;
  bool noAds = false;  // videos answer at once
};

class TalentHome : public home_test::HomeWorld {
 public:
  void Open(const Player& p = {}) {
    LaunchHome([&] {
      Prefs::SetString(USER_DATA::TalentPlayerLevel, p.talent);
      Prefs::SetInt(USER_DATA::TalentPlayerSpecialEvo, p.evolutions);
      Prefs::SetInt(UserConfigs::UserLevelString, p.level - 1);
      Prefs::SetInt("CoinCurrency", p.coins);
      Prefs::SetInt("EvoTokenCurrency", p.tokens);
      Prefs::SetInt(USER_DATA::IsNoAds, p.noAds ? 1 : 0);
      // Past the evolution videos' cool-downs.
      Prefs::SetInt("Ad_EvoNormal_Left", 0);
      Prefs::SetInt("Ad_EvoSpecial_Left", 0);
    });
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Evo);
    Frames(3);
  }

  TalentEvoScrollerController& List() {
    TalentEvoScrollerController* c = TalentEvoScrollerController::Instance();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // The laid-out row of a talent level, the list moved to it when it is out of sight.
  TalentEvoScrollerCellView& Row(int level) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      for (TalentEvoScrollerCellView* row : List().LaidOutRows())
        if (row->Level() == level) return *row;
      List().scroller->JumpToDataIndex(List().GetDataCount() - level);
      Frames(1);
    }
    ADD_FAILURE() << "no row for level " << level;
    return *List().LaidOutRows().front();
  }
  TalentSlotUI& Slot(TalentSlot slot) { return *Row(slot.first).slots[slot.second - 1]; }
  UpgradeTalentUI& Panel(TalentSlot slot) { return *Slot(slot).upgradeTalentUI; }
  TalentEvoSpecialSlot& Special(int level) { return *Row(level).specialSlot; }
  // Every laid-out row set up again from the store, as a reopened list would be.
  void Relayout() {
    List().LoadData();
    Frames(1);
  }

  int Coins() { return DataManager::Instance()->Coin.GetValue(); }
  int Tokens() { return DataManager::Instance()->EvoToken.GetValue(); }
  SpecialRewardTimer& NormalVideos() { return *FreeAdsTimer::Instance()->evo_normal; }
  SpecialRewardTimer& SpecialVideos() { return *FreeAdsTimer::Instance()->evo_special; }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    return c && c->gameObject().activeInHierarchy();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
};

}  // namespace talent_test
