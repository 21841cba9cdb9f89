// The red dots of the home scene. One check per feature reads the stored state and shows or hides
// that feature's badges when something can be claimed, collected or upgraded there; a check
// changes nothing else, so it may run as often as anyone likes. All run on the first frame, the
// four home checks again every 5 seconds, and each screen asks for its own check right after it
// changed what that check reads.
#pragma once

#include <vector>

#include "data/QuestRecords.h"
#include "equipment/EquipmentTypes.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class TalentEvoScrollerController;

class NotificationControllerUI : public Tesk_Singleton<NotificationControllerUI> {
 public:
  static constexpr float kHomeCheckPeriod = 5.0f;
  static constexpr const char* kHomeCheckName = "CheckHome";

  // The kinds whose equipped item may light the equipment badge, guns first (filled on the first
  // frame). The equipped definition of each is examined, whichever it is.
  std::vector<IEquipment_TYPE> listEquipmentForPlayerPref;
  engine::Ref<TalentEvoScrollerController> talentController;
  std::vector<engine::Ref<engine::GameObject>> notiEvoIcons;
  std::vector<engine::Ref<engine::GameObject>> notiChallengeIcons;
  std::vector<engine::Ref<engine::GameObject>> notiEquipmentIcons;
  std::vector<engine::Ref<engine::GameObject>> shopNoti;
  engine::Ref<engine::GameObject> adventureChestNoti;
  engine::Ref<engine::GameObject> missionCenterNoti;
  engine::Ref<engine::GameObject> dailyRewardNoti;
  engine::Ref<engine::GameObject> beginnerQuestNoti;
  engine::Ref<engine::GameObject> expansionGrantNoti;

  static void Describe(engine::Fields<NotificationControllerUI>& f);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void CheckNotiBeginnerMission();
  void CheckNotiAdventureChest();
  void CheckNotiMissionCenter();
  void CheckNotiDailyReward();
  void CheckNotiChallenge();
  void CheckNotiEquipment();
  void CheckExpansionGrantNoti();
  void CheckShopNoti();
  // Any free video offer of the shop is ready now.
  bool CheckNotiShopAll() const;
  void ShopNotiActive(bool check);
  void CheckNotiUpEvo();
  // The bottom bar's tab switch: the home badges are checked again when the home tab is tapped.
  void CheckHomeNoti(int identity);
  void CheckHome();

  bool HasItemToUpgrade() const;
  bool CanUpgradeEvo() const;
  // Light the quest badge themselves at the first claimable quest and answer true.
  bool LoopQuestForClaimable(const std::vector<AchievementData>& list);
  bool LoopAchievementsForClaimable(const std::vector<AchievementData>& list);

  // The badge rules as plain questions on the stored state.
  static bool BeginnerMissionClaimable();
  static bool AdventureClaimable();
  static bool DailyRewardClaimable();
  static bool ChallengeClaimable();
  static bool ExpansionGrantClaimable();

  // Runs one check on the home scene's controller; nothing when there is none (a popup opened
  // outside the home scene, a test without the hub).
  template <class F>
  static void Run(F check) {
    if (NotificationControllerUI* controller = _instance.Get()) (controller->*check)();
  }

 private:
  static void SetList(const std::vector<engine::Ref<engine::GameObject>>& badges, bool on);
  void InstallLinks();
};
