/*
 * Decides which home badges are lit by reading the stored game state anew at each check. Most
 * checks pair a question that answers true or false with a setter that shows or hides the badges,
 * so a badge goes dark again once its reason is gone. Other screens reach the checks through the
 * function links installed at creation, which look up the live controller on each call. The first
 * frame runs the whole set and starts the repeating home check.
 */
#include "home/NotificationControllerUI.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GameEnums.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/RemoteConfig.h"
#include "data/UserData.h"
#include "equipment/EquipUpgradeUtilities.h"
#include "equipment/EquipmentManager.h"
#include "equipment/talents/TalentEvoScrollerController.h"
#include "events/quests/QuestPopup.h"
#include "home/BottomButtonCustom.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "home/shop/ShopLinks.h"

ENGINE_REGISTER_COMPONENT(NotificationControllerUI)

namespace {

GlobalConfig& Store() { return *GlobalConfig::Instance(); }

// A chest entry of 1 is the state that lights the badge; other values do not count.
bool AnyClaimableChest(const std::vector<int>& chests) {
  return std::find(chests.begin(), chests.end(), 1) != chests.end();
}

}  // namespace

void NotificationControllerUI::Describe(engine::Fields<NotificationControllerUI>& f) {
  using N = NotificationControllerUI;
  f("talentController", &N::talentController)("notiEvoIcons", &N::notiEvoIcons)(
      "notiChallengeIcons", &N::notiChallengeIcons)("notiEquipmentIcons", &N::notiEquipmentIcons)("shopNoti", &N::shopNoti)(
      "adventureChestNoti", &N::adventureChestNoti)("missionCenterNoti", &N::missionCenterNoti)(
      "dailyRewardNoti", &N::dailyRewardNoti)("beginnerQuestNoti", &N::beginnerQuestNoti)(
      "expansionGrantNoti", &N::expansionGrantNoti);
}

void NotificationControllerUI::OnCreated() {
  Tesk_Singleton<NotificationControllerUI>::OnCreated();
  InstallLinks();
}

// The functions capture nothing and look up the instance when called, so installing them again
// from a second copy changes nothing.
void NotificationControllerUI::InstallLinks() {
  // The links reach whichever controller is alive when they are called.
  HomeLinks::checkHomeNoti = [](int identity) {
    if (NotificationControllerUI* c = _instance.Get()) c->CheckHomeNoti(identity);
  };
  HomeLinks::checkNotiEquipment = [] { Run(&NotificationControllerUI::CheckNotiEquipment); };
  HomeLinks::checkNotiUpEvo = [] { Run(&NotificationControllerUI::CheckNotiUpEvo); };
  ShopLinks::checkNotiShopAll = [] {
    NotificationControllerUI* c = _instance.Get();
    return c && c->CheckNotiShopAll();
  };
  ShopLinks::shopNotiActive = [](bool on) {
    if (NotificationControllerUI* c = _instance.Get()) c->ShopNotiActive(on);
  };
}

void NotificationControllerUI::OnDestroyed() {
  // A duplicate that is destroyed must not unhook the links while the registered controller still
  // serves them.
  if (_instance.Get() != this) return;
  HomeLinks::checkHomeNoti = [](int) {};
  HomeLinks::checkNotiEquipment = [] {};
  HomeLinks::checkNotiUpEvo = [] {};
  ShopLinks::checkNotiShopAll = [] { return false; };
  ShopLinks::shopNotiActive = [](bool) {};
}

void NotificationControllerUI::OnFirstFrame() {
  // The list is filled before the checks because HasItemToUpgrade walks it; while it is empty, the
  // equipment badge stays dark. Clearing first prevents duplicate kinds if this runs again.
  listEquipmentForPlayerPref.clear();
  for (int kind = 0; kind < Equipment::kKinds; ++kind)
    listEquipmentForPlayerPref.push_back(static_cast<IEquipment_TYPE>(kind));
  CheckNotiBeginnerMission();
  CheckNotiAdventureChest();
  CheckNotiMissionCenter();
  CheckNotiDailyReward();
  CheckNotiChallenge();
  CheckNotiEquipment();
  CheckExpansionGrantNoti();
  CheckShopNoti();
  CheckNotiUpEvo();
  // Invoke calls belong to this component: the repeating check ends with the controller.
  InvokeRepeating(kHomeCheckName, 0.0f, kHomeCheckPeriod, [this] { CheckHome(); });
}

void NotificationControllerUI::SetList(const std::vector<engine::Ref<engine::GameObject>>& badges, bool on) {
  // An unset entry is skipped by Show, so a gap in the list does not keep the remaining badges
  // from changing.
  for (const auto& badge : badges) home_ui::Show(badge, on);
}

// ---------------------------------------------------------------- beginner missions

bool NotificationControllerUI::BeginnerMissionClaimable() {
  const BeginnerMissionAsset& missions = Store().beginnerMission;
  // An inactive mission set answers false before its thresholds or quests are looked at, so
  // leftover claims cannot light the badge.
  if (!missions.isActive) return false;
  if (missions.HasClaimableThreshold()) return true;
  // The seventh day's quests are claimed under day 6; the days after it (atDay runs to 8) hold
  // the same quests with claim states that are never written, so they are not examined again.
  const int lastDay = std::min(missions.atDay, BeginnerMissionAsset::kDays - 1);
  // The current day is included: with atDay at 2, days 0, 1 and 2 are examined, so an unclaimed
  // quest of an earlier day still counts.
  for (int day = 0; day <= lastDay; ++day)
    if (missions.HasClaimable(day)) return true;
  return false;
}

void NotificationControllerUI::CheckNotiBeginnerMission() { home_ui::Show(beginnerQuestNoti, BeginnerMissionClaimable()); }

// ---------------------------------------------------------------- adventure

bool NotificationControllerUI::AdventureClaimable() {
  LevelsConfig* levels = LevelsConfig::Instance();
  const std::vector<StageReward>& rewards = Store().listRewardStage;
  const int current = levels->CurrentStage();
  // The current stage is included, and the size test covers a stage number beyond the configured
  // list.
  for (int s = 0; s <= current && s < static_cast<int>(levels->stages.size()); ++s) {
    // The reward list may be shorter than the stage list. Its bound is tested here rather than in
    // the loop header, so stages without a reward entry still have their goals examined below.
    if (s < static_cast<int>(rewards.size()) && rewards[s].status == StageRewardIndentity::Unlock) return true;
    // Every level of the stage: a goal is only ever reached on a level that was played, and an
    // earlier stage's goals stay claimable whatever level the current stage is at.
    const IStage& stage = levels->stages[s];
    for (int l = 0; l <= IStage::MaxLevelInStage; ++l)
      for (const Adventure& goal : levels->adventureLevelData.listAdventures)
        if (stage.IsAdventureOpened(goal.typeAdventure, l) && !stage.IsAdventureClaimed(goal.typeAdventure, l)) return true;
  }
  return false;
}

void NotificationControllerUI::CheckNotiAdventureChest() { home_ui::Show(adventureChestNoti, AdventureClaimable()); }

// ---------------------------------------------------------------- quests

bool NotificationControllerUI::LoopQuestForClaimable(const std::vector<AchievementData>& list) {
  // This only ever switches the badge on. A false answer leaves it as it was, because another list
  // may still hold a claimable quest; hiding it is left to CheckNotiMissionCenter after all lists
  // have failed.
  for (const AchievementData& quest : list) {
    if (QuestPopup::IsClaimable(quest)) {
      home_ui::Show(missionCenterNoti, true);
      return true;
    }
  }
  return false;
}

bool NotificationControllerUI::LoopAchievementsForClaimable(const std::vector<AchievementData>& list) {
  return LoopQuestForClaimable(list);
}

void NotificationControllerUI::CheckNotiMissionCenter() {
  GlobalConfig& store = Store();
  // Chests are tested first, then the quest lists, and the first hit ends the search. The badge is
  // hidden only on the last line, once every source has said no, so a lit badge does not flicker
  // off between lists.
  if (AnyClaimableChest(store.listChestDaily) || AnyClaimableChest(store.listChestWeekly) ||
      AnyClaimableChest(store.listChestArchievement)) {
    home_ui::Show(missionCenterNoti, true);
    return;
  }
  if (LoopQuestForClaimable(store.dailyQuestDatas) || LoopQuestForClaimable(store.weekQuestDatas) ||
      LoopAchievementsForClaimable(store.achievementQuestDatas))
    return;
  home_ui::Show(missionCenterNoti, false);
}

// ---------------------------------------------------------------- login calendar

bool NotificationControllerUI::DailyRewardClaimable() {
  GlobalConfig& store = Store();
  const std::vector<DailyData> days = store.DailyTodayDatas();
  // Days are claimed in order: a day counts only when it is the first or the one before it is
  // claimed. With day 0 claimed and days 1 and 2 open, day 1 can light the badge and day 2 cannot,
  // whatever its canClaim says.
  for (size_t i = 0; i < days.size(); ++i)
    if ((i == 0 || days[i - 1].isClaim) && !days[i].isClaim && days[i].canClaim) return true;
  const std::vector<RewardDailyData> milestones = store.TotalRewardDatas();
  const std::vector<int>& needed = store.rewardDailyChestPointRequests;
  const int points = store.totalLoginReward();
  // Milestones and required points are matched by index, and the loop stops at the shorter list.
  // With 7 points and requirements of 5 and 10, only the first milestone can count.
  for (size_t j = 0; j < needed.size() && j < milestones.size(); ++j)
    if (points >= needed[j] && !milestones[j].isClaim) return true;
  return false;
}

void NotificationControllerUI::CheckNotiDailyReward() { home_ui::Show(dailyRewardNoti, DailyRewardClaimable()); }

// ---------------------------------------------------------------- challenge

bool NotificationControllerUI::ChallengeClaimable() {
  const int current = LevelsConfig::Instance()->CurrentStage();
  // On stage 0 the answer is false without reading the challenge list.
  if (current == 0) return false;
  const std::vector<EnemyChallengeSpawnAsset>& challenges = Store().challengeDataList;
  // Earlier stages are included, so a completed challenge there keeps the badge lit until its
  // state moves on from Completed.
  for (int s = 0; s <= current && s < static_cast<int>(challenges.size()); ++s)
    for (const ChallengeDifficulty& difficulty : challenges[s].challengeDifficultyList)
      if (difficulty.stateMode == ChallengeStateMode::Completed) return true;
  return false;
}

void NotificationControllerUI::CheckNotiChallenge() { SetList(notiChallengeIcons, ChallengeClaimable()); }

// ---------------------------------------------------------------- equipment

bool NotificationControllerUI::HasItemToUpgrade() const {
  // One worn item that can both level up and be paid for is enough. Each item is judged against
  // the coins alone, not against the cost of upgrading several together.
  EquipmentManager* equipment = EquipmentManager::Instance();
  for (IEquipment_TYPE kind : listEquipmentForPlayerPref) {
    // Starts at -1 so that a lookup which leaves it unset is caught by the test below and never
    // passed on as a copy index.
    int index = -1;
    // The definition actually worn, and nothing for a kind with no copy on (the gun included).
    const IEquipment* worn = equipment->GetEquippedItem(kind, &index);
    if (!worn || index < 0) continue;
    if (EquipUpgradeUtilities::IsCanLevelUp(*worn, index) && EquipUpgradeUtilities::IsEnoughCoin(*worn, index)) return true;
  }
  return false;
}

void NotificationControllerUI::CheckNotiEquipment() { SetList(notiEquipmentIcons, HasItemToUpgrade()); }

// ---------------------------------------------------------------- grant track

bool NotificationControllerUI::ExpansionGrantClaimable() {
  UserData* user = DataManager::Instance()->userData.Get();
  // Without user data no grant status can be read, so the badge stays dark.
  if (!user) return false;
  // The rows of this one list supply the levels for all three columns, so a level absent from it
  // is not examined in any of them.
  for (const ExpansionGrant& row : RemoteConfig::Instance()->ListExpansionGrantCol1)
    for (int col = 1; col <= 3; ++col)
      if (user->GetStatusButtonGrant(col, row.level) == Status_Button::Unlock) return true;
  return false;
}

void NotificationControllerUI::CheckExpansionGrantNoti() { home_ui::Show(expansionGrantNoti, ExpansionGrantClaimable()); }

// ---------------------------------------------------------------- shop

bool NotificationControllerUI::CheckNotiShopAll() const {
  if (!FreeAdsTimer::HasInstance()) return false;
  FreeAdsTimer* timers = FreeAdsTimer::Instance();
  // The list holds pointers to the timer references, which avoids copying them. A slot with no
  // timer is passed over, and the first active one settles the answer.
  for (const engine::Ref<AdTimer>* offer : {&timers->silver_box, &timers->metal_box, &timers->coin, &timers->cash})
    if (const AdTimer* timer = offer->Get(); timer && timer->isActive()) return true;
  return false;
}

void NotificationControllerUI::CheckShopNoti() { ShopNotiActive(CheckNotiShopAll()); }

void NotificationControllerUI::ShopNotiActive(bool check) { SetList(shopNoti, check); }

// ---------------------------------------------------------------- evolution

bool NotificationControllerUI::CanUpgradeEvo() const {
  // The reference set in the scene wins; the singleton is the fallback. If neither exists, the
  // talent half is skipped and the evolution half below still decides.
  TalentEvoScrollerController* talents = talentController ? talentController.Get() : TalentEvoScrollerController::Instance();
  // A talent upgrade needs both gold and level. If either is short, the special evolutions are
  // tried next, so two separate reasons can light the same badge.
  if (talents && talents->CheckUpgradeGoldRequired() && talents->CheckUpgradeLvRequired()) return true;
  const SpecialEvoAssetData& evolutions = Store().specialEvoData;
  // Once every evolution is unlocked there is no next one to pay for.
  if (evolutions.AllUnlocked() || !evolutions.IsCurrentTarget(evolutions.NextLevel())) return false;
  // The count of unlocked evolutions serves as the index of the next price: with two unlocked, the
  // price at index 2 is compared with the tokens held. Nothing is spent here.
  return DataManager::Instance()->EvoToken.IsCanMinus(evolutions.GetEvoTokenPriceWithPrefIndex(evolutions.UnlockedCount()));
}

void NotificationControllerUI::CheckNotiUpEvo() {
  for (const auto& badge : notiEvoIcons) home_ui::Show(badge, CanUpgradeEvo());
}

// ---------------------------------------------------------------- home

void NotificationControllerUI::CheckHomeNoti(int identity) {
  // The identity arrives as a plain number because the link's signature does not know the enum.
  // Other tabs are ignored.
  if (identity == static_cast<int>(BottomButtonCustomIdentity::InactiveHome)) CheckHome();
}

// Runs on the repeating timer and on a tap of the home tab. Badges not covered here, such as
// equipment or shop, change only when their own check is called.
void NotificationControllerUI::CheckHome() {
  CheckNotiMissionCenter();
  CheckNotiAdventureChest();
  CheckNotiDailyReward();
  CheckNotiBeginnerMission();
}
