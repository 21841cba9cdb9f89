// The adventure screen: browse the stages and levels already reached, claim each level's three
// goals, replay a level for energy, and claim each cleared stage's reward (experience, coins, cash,
// gun design books and equipment). Arrow badges point to what is still unclaimed elsewhere.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/IStage.h"
#include "equipment/IEquipmentReward.h"
#include "events/adventure/AdventureChestNoties.h"
#include "events/adventure/AdventureChestUI.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct StageReward;

class AdventureChestPopup : public PopupUI<AdventureChestPopup> {
 public:
  static constexpr int kKinds = 6;
  static constexpr int kFixedGunStages = 4;  // stages 0 to 3 give a chosen gun

  engine::Ref<engine::Text> txtStage, txtLevel;
  std::vector<engine::Ref<AdventureChestUI>> listChestUI;
  engine::Ref<AdventureChestNoties> chestNoties;
  engine::Ref<engine::GameObject> lockObj, stageRewardPanel, fadeObj;
  // The stage reward as a whole: hidden when the stage has no reward record.
  engine::Ref<engine::GameObject> stageRewardBlock;
  engine::Ref<engine::Text> txtGem, txtGold, txtExp, txtBook;
  engine::Ref<engine::Button> prevLevelBtn, nextLevelBtn, prevStageBtn, nextStageBtn, claimStageBtn;
  engine::Color colorStateShow = engine::Color::FromBytes(61, 139, 253, 255);
  engine::Color colorLevelShow = engine::Color::FromBytes(76, 187, 96, 255);
  engine::Ref<engine::Button> closePanel, btnClose;
  engine::Ref<engine::Image> itemEquipmentRankWillClaim, itemEquipmentWillClaim;
  std::string equipmentReward = "Popups/Elements/AdventureRewardTile";
  engine::Ref<engine::GameObject> contentReward;
  std::string baloSprite = "balo";

  std::vector<Adventure> _listAdventures;
  int _stage = 0;
  int _levelSelected = -1;
  std::array<int, kKinds> arr{};   // items drawn per kind
  std::array<int, kKinds> arr2{};  // the definition drawn per kind
  // The tiles of the reward panel: one per equipment kind drawn, and the book tile; made once each
  // and reused.
  std::vector<engine::Ref<IEquipmentReward>> equipmentRewardClones;
  engine::Ref<IEquipmentReward> equipmentBookClone;

  static void Describe(engine::Fields<AdventureChestPopup>& f);

  void OnCreated() override;
  void WillShowContent() override;
  void UpdateContent();
  void SetUpContentAdventure();
  void CheckNoties();
  void ConvertStageLevel();
  void ButtonShowActive(const engine::Ref<engine::Button>& button, bool isShow, bool isStage);
  void OnClickNextStageBtn();
  void OnClickPrevStageBtn();
  void OnClickNextLevelBtn();
  void OnClickPrevLevelBtn();
  void SetUpClearStageContent();
  void CheckClearStage(int stage);
  void ShowItemClaimWill(int stage);
  // The preview of what a stage's claim gives: a gun of that rank, or the backpack for none (-1).
  void ItemClaimWill(int typeItem, int rank);
  void OnClickClaimStage();
  void ShowItemRewardNew(int stage);
  // Grants one copy of the gun at that rank and level, and shows it on the tile once granted.
  void ItemGunReward(IEquipmentReward* tile, int gun, int rank, int level);
  void ShowItemRw(const StageReward& reward);

  // The stage's reward record; null when the list has none for it.
  static StageReward* RewardOf(int stage);

 private:
  IStage* Stage(int stage) const;
  IEquipmentReward* Tile(int slot);
  void HideTiles();
  void FillItemTile(IEquipmentReward& tile, int kind, int definition, int rank);
};
