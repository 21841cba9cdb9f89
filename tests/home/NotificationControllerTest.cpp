// The red dots of the hub: each rule lights its badge objects from the stored state and clears
// them again once nothing is left to claim or upgrade, on the objects the home scene draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/RemoteConfig.h"
#include "data/USER_DATA.h"
#include "data/UserConfigs.h"
#include "equipment/EquipUtilities.h"
#include "equipment/EquipmentManager.h"
#include "home/NotificationControllerUI.h"
#include "home/TopUI.h"
#include "tests/home/HomeTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;
using N = NotificationControllerUI;

constexpr const char* kBattle = "Home/Canvas/Pages/Battle/Column/";
constexpr const char* kBar = "Home/Canvas/BottomBar/Row/";

// A badge ("Home/Canvas/.../Quest/Badge"), found from the scene's root since hidden objects are
// not found by name.
bool Lit(const std::string& path) {
  const size_t cut = path.find('/');
  engine::GameObject* root = engine::GameObject::Find(path.substr(0, cut));
  engine::Transform* badge = root ? root->transform().Find(path.substr(cut + 1)) : nullptr;
  // A path that leads nowhere is reported here; without this, a test that expects a badge to be
  // off would pass on a misspelled path, since the function then returns false.
  EXPECT_NE(badge, nullptr) << path;
  // Reads the badge's own flag and not whether its parents show, so a badge on the Battle page can
  // be read while another tab is open.
  return badge && badge->gameObject().activeSelf();
}

class BadgeHome : public testing::Test, public home_test::HomeWorld {
 public:
  // A returning player with nothing to claim: no gold for an upgrade, every free video offer
  // used for now, the beginner missions over.
  void Open(std::function<void()> before = [] {}) {
    LaunchHome([&] {
      Prefs::SetInt("CoinCurrency", 0);
      before();
    });
    for (engine::Ref<AdTimer>* offer : Offers())
      if (AdTimer* t = offer->Get()) t->Showed();
    Store().beginnerMission.isActive = false;
    std::vector<DailyData> days = Store().DailyTodayDatas();
    for (DailyData& d : days) d.canClaim = false;
    Store().SetDailyTodayDatas(days);
    // A finished quest is marked as already taken and an unfinished one as not: 3 of 3 gives true,
    // 1 of 3 gives false, and neither leaves anything to claim.
    for (AchievementData* q : AllQuests()) q->UnlockedStatus = q->ProgressCurrent >= q->ProgressTarget;
    // Checks during the launch may have lit badges, so they are brought in line with the state
    // just written.
    CheckAll();
  }
  // The pointers lead into the store's own lists, so writes through them change the store; they
  // hold only while those lists keep their elements in place.
  static std::vector<AchievementData*> AllQuests() {
    std::vector<AchievementData*> all;
    for (auto* list : {&Store().dailyQuestDatas, &Store().weekQuestDatas, &Store().achievementQuestDatas})
      for (AchievementData& q : *list) all.push_back(&q);
    return all;
  }
  static void CheckAll() {
    N& c = Controller();
    // Member pointers let one loop run the nine checks; a check left out here would leave its
    // badge as the launch set it.
    for (void (N::*check)() : {&N::CheckNotiBeginnerMission, &N::CheckNotiAdventureChest, &N::CheckNotiMissionCenter,
                               &N::CheckNotiDailyReward, &N::CheckNotiChallenge, &N::CheckNotiEquipment,
                               &N::CheckExpansionGrantNoti, &N::CheckShopNoti, &N::CheckNotiUpEvo})
      (c.*check)();
  }
  static std::vector<engine::Ref<AdTimer>*> Offers() {
    FreeAdsTimer* f = FreeAdsTimer::Instance();
    // The order matters: the free shop video case picks the coin offer as index 2.
    return {&f->silver_box, &f->metal_box, &f->coin, &f->cash};
  }
  static GlobalConfig& Store() { return *GlobalConfig::Instance(); }
  static N& Controller() {
    EXPECT_TRUE(N::HasInstance());
    return *N::Instance();
  }
};

TEST_F(BadgeHome, TheHubStartsWithNothingToClaimAndEveryBadgeOff) {
  Open();
  for (const char* b : {"Quest", "DailyReward", "Adventure", "Beginner", "Grant"})
    EXPECT_FALSE(Lit(std::string(kBattle) + b + "/Badge")) << b;
  // Together with the five above, these four make one badge for each of the nine checks in
  // CheckAll.
  for (const char* b : {"Shop", "Equipment", "Challenge", "Evolution"}) EXPECT_FALSE(Lit(std::string(kBar) + b + "/Badge")) << b;
}

// One rule at a time: the state that lights it, then the state that clears it again.
struct RuleCase {
  const char* name;
  std::string badge;
  void (N::*check)();
  std::function<void()> light;
  std::function<void()> clear;
};

// All rows share one launch and run in the order written, so a row starts from what the rows
// before it left behind and must set whatever it depends on.
TEST_F(BadgeHome, EachRuleLightsItsBadgeAndClearsItAgain) {
  Open();
  GlobalConfig& store = Store();
  BeginnerMissionAsset& missions = store.beginnerMission;
  LevelsConfig& levels = *LevelsConfig::Instance();
  UserData& user = User();
  const int firstGrantLevel = RemoteConfig::Instance()->ListExpansionGrantCol1.at(0).level;

  const RuleCase cases[] = {
      {"beginner threshold", std::string(kBattle) + "Beginner/Badge", &N::CheckNotiBeginnerMission,
       [&] {
         missions.isActive = true;
         missions.atDay = -1;  // the first second of the missions: only the thresholds count
         // 150 points pass the threshold at 100, and claiming that one alone is enough to turn the
         // badge off.
         Prefs::SetInt(BeginnerMissionAsset::PointKey, 150);
       },
       [&] { BeginnerMissionAsset::SetThresholdPointState(100, BeginnerMissionAsset::State::Claimed); }},
      {"beginner missions off", std::string(kBattle) + "Beginner/Badge", &N::CheckNotiBeginnerMission,
       [&] {
         missions.isActive = true;
         // The 150 points of the row before are still stored; reopening the threshold lights the
         // badge again, and then only switching the missions off darkens it.
         BeginnerMissionAsset::SetThresholdPointState(100, BeginnerMissionAsset::State::Incomplete);
       },
       [&] { missions.isActive = false; }},
      {"beginner quest of the day", std::string(kBattle) + "Beginner/Badge", &N::CheckNotiBeginnerMission,
       [&] {
         Prefs::SetInt(BeginnerMissionAsset::PointKey, 0);
         missions.isActive = true;
         // Days count from 0: day 0 has all its quests claimed below, which leaves the finished
         // first quest of day 1 as the reason for the light.
         missions.atDay = 1;
         for (const BeginnerMissionData& done : missions.GetQuest(0))
           BeginnerMissionAsset::SetQuestState(0, done.id, BeginnerMissionAsset::State::Claimed);
         const BeginnerMissionData& q = missions.GetQuest(1).at(0);
         missions.SetQuestProgress(q.condition, q.id);
       },
       [&] { missions.atDay = 0; }},  // day 1 not reached yet: its quest is not examined
      {"daily point chest", std::string(kBattle) + "Quest/Badge", &N::CheckNotiMissionCenter,
       [&] { store.listChestDaily = {2, 1, 0, 0, 0}; },
       [&] { store.listChestDaily = {2, 2, 0, 0, 0}; }},
      {"finished achievement", std::string(kBattle) + "Quest/Badge", &N::CheckNotiMissionCenter,
       [&] {
         AchievementData& a = store.achievementQuestDatas.at(0);
         a.ProgressCurrent = a.ProgressTarget;
         a.UnlockedStatus = false;
       },
       [&] { store.achievementQuestDatas.at(0).UnlockedStatus = true; }},
      {"login day", std::string(kBattle) + "DailyReward/Badge", &N::CheckNotiDailyReward,
       [&] {
         std::vector<DailyData> days = store.DailyTodayDatas();
         // Both flags are wiped on all days first, so the result rests on the three days set below
         // and not on what the launch stored.
         for (DailyData& d : days) d.isClaim = d.canClaim = false;
         days[0].isClaim = days[1].isClaim = true;
         days[2].canClaim = true;
         store.SetDailyTodayDatas(days);
       },
       [&] {
         // Day 3 may be claimed, but day 2 before it is not claimed: nothing counts.
         std::vector<DailyData> days = store.DailyTodayDatas();
         // Days 0 and 1 are still claimed from the step above, so the first gap is day 2 and the
         // claimable day 3 lies behind it.
         days[2].canClaim = false;
         days[3].canClaim = true;
         store.SetDailyTodayDatas(days);
       }},
      {"login points milestone", std::string(kBattle) + "DailyReward/Badge", &N::CheckNotiDailyReward,
       [&] { store.SetTotalLoginReward(store.rewardDailyChestPointRequests.at(0)); },
       [&] {
         std::vector<RewardDailyData> milestones = store.TotalRewardDatas();
         milestones.at(0).isClaim = true;
         store.SetTotalRewardDatas(milestones);
       }},
      {"stage reward", std::string(kBattle) + "Adventure/Badge", &N::CheckNotiAdventureChest,
       [&] {
         levels.SetCurrentStage(1);
         store.listRewardStage.at(1).status = StageRewardIndentity::Unlock;
       },
       [&] { store.listRewardStage.at(1).status = StageRewardIndentity::Claimed; }},
      {"adventure goal of an earlier stage, above the current stage's level", std::string(kBattle) + "Adventure/Badge",
       &N::CheckNotiAdventureChest,
       [&] {
         levels.SetCurrentStage(1);
         // The current stage is at level 0 while stage 0 has goals reached higher up; a check that
         // limited stage 0 to the current stage's level would miss them.
         levels.stages.at(1).SetCurrentLevelInStage(0);
         levels.stages.at(0).SetTimePlayLevel(300, 3);
         levels.stages.at(0).SetClearedLevelInStage(2);
       },
       [&] {
         // The light step can reach several goals at once, so each of the three kinds is marked on
         // each level, MaxLevelInStage included; one left open could keep the badge lit.
         for (Adventure::TYPE_ADVENTURE kind : {Adventure::TYPE_ADVENTURE::SURVIVAL, Adventure::TYPE_ADVENTURE::SURVIVALMASTER,
                                                Adventure::TYPE_ADVENTURE::CLEAR_LEVEL})
           for (int l = 0; l <= IStage::MaxLevelInStage; ++l) levels.stages.at(0).SetStatusAdventure(kind, l, 2);
       }},
      {"challenge won", std::string(kBar) + "Challenge/Badge", &N::CheckNotiChallenge,
       [&] {
         levels.SetCurrentStage(1);
         store.challengeDataList.at(0).challengeDifficultyList.at(1).stateMode = ChallengeStateMode::Completed;
       },
       [&] { levels.SetCurrentStage(0); }},  // on the first stage the challenge stays dark
      {"grant button", std::string(kBattle) + "Grant/Badge", &N::CheckExpansionGrantNoti,
       [&] { user.SetStatusButtonGrant(2, firstGrantLevel, Status_Button::Unlock); },
       [&] {
         for (int col = 1; col <= 3; ++col) user.SetStatusButtonGrant(col, firstGrantLevel, Status_Button::Claimed);
         // Column 3 moves on from Claimed to Select, so the row covers both states as dark; it has
         // to follow the loop, which would overwrite it.
         user.SetStatusButtonGrant(3, firstGrantLevel, Status_Button::Select);
       }},
      {"free shop video", std::string(kBar) + "Shop/Badge", &N::CheckShopNoti,
       [&] { (*Offers()[2])->set_time_left(0); },  // the free gold's cool-down is over
       [&] {
         for (engine::Ref<AdTimer>* offer : Offers()) (*offer)->Showed();
       }},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.light();
    (Controller().*c.check)();
    EXPECT_TRUE(Lit(c.badge));
    (Controller().*c.check)();
    EXPECT_TRUE(Lit(c.badge)) << "a check changes nothing";
    c.clear();
    (Controller().*c.check)();
    EXPECT_FALSE(Lit(c.badge));
  }
}

TEST_F(BadgeHome, ASeventhDayQuestClaimedStaysDarkOnTheDaysAfterIt) {
  Open();
  BeginnerMissionAsset& missions = Store().beginnerMission;
  missions.isActive = true;
  missions.atDay = 8;
  for (const BeginnerMissionData& q : missions.GetQuest(6)) {
    // Finished first and then claimed, so the claim is what must keep the badge dark, not missing
    // progress.
    missions.SetQuestProgress(q.condition, q.id);
    BeginnerMissionAsset::SetQuestState(6, q.id, BeginnerMissionAsset::State::Claimed);
  }
  for (int day = 0; day < 6; ++day)
    for (const BeginnerMissionData& q : missions.GetQuest(day)) BeginnerMissionAsset::SetQuestState(day, q.id, BeginnerMissionAsset::State::Claimed);
  Controller().CheckNotiBeginnerMission();
  EXPECT_FALSE(Lit(std::string(kBattle) + "Beginner/Badge"));
}

TEST_F(BadgeHome, TheEquipmentBadgeFollowsTheItemsWorn) {
  Open();
  EquipmentManager& equipment = *EquipmentManager::Instance();
  const std::string badge = std::string(kBar) + "Equipment/Badge";
  // Gloves of the second definition, worn, with books and gold for their next level.
  equipment.AddItem(static_cast<int>(IEquipment_TYPE::GLOVE), RANK_TYPE::B, 1, 1, 1);
  IEquipment* gloves = equipment.GetItemType(IEquipment_TYPE::GLOVE, 1);
  ASSERT_NE(gloves, nullptr);
  ASSERT_TRUE(EquipUtilities::EquipItem(*gloves, 0));
  equipment.AddBook(BookType::Gloves, 1000);
  DataManager::Instance()->Coin.Add(1000000, "test");
  // Not the gun: take its books away.
  const int gunBooks = equipment.GetBookDesignValue(BookType::Gun);
  // Adding the negative count brings the gun's books to zero; the gun is worn too and, with the
  // gold at hand, could light the badge by itself.
  equipment.AddBook(BookType::Gun, -gunBooks);
  Controller().CheckNotiEquipment();
  EXPECT_TRUE(Lit(badge)) << "the worn gloves can level up, whichever definition they are";

  EquipUtilities::UnEquipItem(*gloves);
  Controller().CheckNotiEquipment();
  EXPECT_FALSE(Lit(badge)) << "nothing worn of the kind";

  // The gun taken off too: it is skipped like any other kind.
  IEquipment* gun = equipment.GetEquippedItem(IEquipment_TYPE::GUN);
  ASSERT_NE(gun, nullptr);
  // With 1000 books and the gold left over, the gun is dark for being off and not for its price.
  equipment.AddBook(BookType::Gun, 1000);
  EquipUtilities::UnEquipItem(*gun);
  Controller().CheckNotiEquipment();
  EXPECT_FALSE(Lit(badge));
}

TEST_F(BadgeHome, TheEvolutionBadgeAsksTheTalentsThenTheNextSpecialEvolution) {
  Open();
  const std::string badge = std::string(kBar) + "Evolution/Badge";
  CCurrency& coins = DataManager::Instance()->Coin;
  CCurrency& tokens = DataManager::Instance()->EvoToken;
  // The first talent slot's gold through the gold label's refresh, as any spend refreshes it.
  coins.Add(500, "test");
  TopUI::Instance()->UpdateCoin();
  EXPECT_TRUE(Lit(badge));
  // Open left no gold, so the balance goes from exactly the price, 500, to 499: one coin short
  // turns the badge off, and the talents stay out of reach for the steps below.
  coins.Minus(1, "test", {});
  TopUI::Instance()->UpdateCoin();
  EXPECT_FALSE(Lit(badge));

  // The first evolution (talent level 2) wants its tokens and the player at level 2.
  SpecialEvoAssetData& evolutions = Store().specialEvoData;
  tokens.Add(evolutions.GetEvoTokenPriceWithPrefIndex(0), "test");
  Controller().CheckNotiUpEvo();
  EXPECT_FALSE(Lit(badge)) << "player level 1";
  // The stored level counts from 0, so 1 is player level 2.
  Prefs::SetInt(UserConfigs::UserLevelString, 1);
  Controller().CheckNotiUpEvo();
  EXPECT_TRUE(Lit(badge));

  // Every evolution unlocked: nothing is left to pay for, however many tokens there are.
  User().SetPlayerSpecialEvoIndex(static_cast<int>(evolutions.data.size()));
  tokens.Add(1000000, "test");
  Prefs::SetInt(UserConfigs::UserLevelString, 99);
  Controller().CheckNotiUpEvo();
  EXPECT_FALSE(Lit(badge));
}

TEST_F(BadgeHome, TheHomeBadgesAreCheckedEveryFiveSecondsAndOnTheHomeTap) {
  Open();
  const std::string badge = std::string(kBattle) + "Quest/Badge";
  // A 1 marks a chest that waits to be claimed and a 2 one already taken; 0 lights nothing.
  Store().listChestWeekly = {1, 0, 0, 0, 0};
  Seconds(1);
  EXPECT_FALSE(Lit(badge)) << "not before the next repeat";
  // Six seconds in all since the change, more than one full repeat of five, whatever point of the
  // cycle the change fell on.
  Seconds(5);
  EXPECT_TRUE(Lit(badge));

  Store().listChestWeekly = {2, 0, 0, 0, 0};
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
  EXPECT_TRUE(Lit(badge)) << "only the home tab checks again";
  // No time is run between the change and this switch, so the repeat cannot have cleared the
  // badge; the home tab's own check does.
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::InactiveHome);
  EXPECT_FALSE(Lit(badge));
}

}  // namespace
