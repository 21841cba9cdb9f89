/*
 * Walks the player through stages and levels and pays stage rewards, with _stage and
 * _levelSelected as the shared zero-based selection. WillShowContent sets both from the player's
 * progress, the arrow handlers move them one step, and each such change ends in UpdateContent,
 * which redraws labels, goal cards, stage reward and badges from them. A stage claim takes another
 * path: OnClickClaimStage marks the record as claimed, redraws the reward block, then lets
 * ShowItemRewardNew grant the contents and fill the tiles of the reward panel.
 */
#include "events/adventure/AdventureChestPopup.h"

#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/UserConfigs.h"
#include "equipment/EquipmentManager.h"
#include "events/rewards/RewardGrants.h"
#include "events/ui/EventsUi.h"
#include "home/HomeUi.h"
#include "home/NotificationControllerUI.h"
#include "home/TopUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"

ENGINE_REGISTER_COMPONENT(AdventureChestPopup)

namespace {

// Guns as a kind number, for the grant calls and for FillItemTile, which casts it to
// IEquipment_TYPE, so both numberings have to agree.
constexpr int kGun = 0;
constexpr int kGoals = 3;
const engine::Color kDisabled{0.5f, 0.5f, 0.5f, 1};

LevelsConfig& Levels() { return *LevelsConfig::Instance(); }

void TintImage(engine::Image* image, engine::Color color) {
  if (image) image->color = color;
}

}  // namespace

void AdventureChestPopup::Describe(engine::Fields<AdventureChestPopup>& f) {
  PopupUI::Describe(f);
  f("txtStage", &AdventureChestPopup::txtStage)("txtLevel", &AdventureChestPopup::txtLevel)(
      "listChestUI", &AdventureChestPopup::listChestUI)("chestNoties", &AdventureChestPopup::chestNoties)(
      "lockObj", &AdventureChestPopup::lockObj)("stageRewardPanel", &AdventureChestPopup::stageRewardPanel)(
      "fadeObj", &AdventureChestPopup::fadeObj)("stageRewardBlock", &AdventureChestPopup::stageRewardBlock)(
      "txtGem", &AdventureChestPopup::txtGem)("txtGold", &AdventureChestPopup::txtGold)("txtExp", &AdventureChestPopup::txtExp)(
      "txtBook", &AdventureChestPopup::txtBook)("prevLevelBtn", &AdventureChestPopup::prevLevelBtn)(
      "nextLevelBtn", &AdventureChestPopup::nextLevelBtn)("prevStageBtn", &AdventureChestPopup::prevStageBtn)(
      "nextStageBtn", &AdventureChestPopup::nextStageBtn)("claimStageBtn", &AdventureChestPopup::claimStageBtn)(
      "colorStateShow", &AdventureChestPopup::colorStateShow)("colorLevelShow", &AdventureChestPopup::colorLevelShow)(
      "closePanel", &AdventureChestPopup::closePanel)("btnClose", &AdventureChestPopup::btnClose)(
      "itemEquipmentRankWillClaim", &AdventureChestPopup::itemEquipmentRankWillClaim)(
      "itemEquipmentWillClaim", &AdventureChestPopup::itemEquipmentWillClaim)(
      "equipmentReward", &AdventureChestPopup::equipmentReward)("contentReward", &AdventureChestPopup::contentReward)(
      "baloSprite", &AdventureChestPopup::baloSprite);
}

// The pointer leads into the config's own list, so use it at once and don't keep it: a resize of
// the list would leave it dangling. With 10 records, stage 9 gets the last one and stage 10 gets
// null.
StageReward* AdventureChestPopup::RewardOf(int stage) {
  std::vector<StageReward>& rewards = GlobalConfig::Instance()->listRewardStage;
  return stage >= 0 && stage < static_cast<int>(rewards.size()) ? &rewards[stage] : nullptr;
}

IStage* AdventureChestPopup::Stage(int stage) const {
  std::vector<IStage>& stages = Levels().stages;
  return stage >= 0 && stage < static_cast<int>(stages.size()) ? &stages[stage] : nullptr;
}

void AdventureChestPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  // The click handlers outlive this local helper, so they capture the member pointer by value. A
  // button that isn't assigned is skipped.
  auto bind = [this](const engine::Ref<engine::Button>& button, void (AdventureChestPopup::*handler)()) {
    if (engine::Button* b = button.Get()) b->onClick.Connect(this, [this, handler] { (this->*handler)(); });
  };
  bind(nextLevelBtn, &AdventureChestPopup::OnClickNextLevelBtn);
  bind(prevLevelBtn, &AdventureChestPopup::OnClickPrevLevelBtn);
  bind(nextStageBtn, &AdventureChestPopup::OnClickNextStageBtn);
  bind(prevStageBtn, &AdventureChestPopup::OnClickPrevStageBtn);
  bind(claimStageBtn, &AdventureChestPopup::OnClickClaimStage);
  if (engine::Button* b = btnClose.Get()) b->onClick.Connect(this, [this] { Close(); });
  // Hides only the reward panel; the popup itself stays open behind it.
  if (engine::Button* b = closePanel.Get())
    b->onClick.Connect(this, [this] {
      home_ui::Click();
      home_ui::Show(stageRewardPanel, false);
    });
}

// Browsing doesn't survive a reopening: each showing starts again at the current stage and that
// stage's current level, or at level 0 when the stage isn't in the list.
void AdventureChestPopup::WillShowContent() {
  _listAdventures = Levels().adventureLevelData.listAdventures;
  _stage = Levels().CurrentStage();
  IStage* stage = Stage(_stage);
  _levelSelected = stage ? stage->CurrentLevelInStage() : 0;
  UpdateContent();
}

// SetUpClearStageContent may turn a reward's status to Unlock, so it runs before CheckNoties works
// out the badges.
void AdventureChestPopup::UpdateContent() {
  ConvertStageLevel();
  SetUpContentAdventure();
  SetUpClearStageContent();
  CheckNoties();
}

void AdventureChestPopup::SetUpContentAdventure() {
  // Card i shows goal i, and the shortest of the three limits ends the loop. With only two goals
  // configured, the third card is left as it was.
  for (int i = 0; i < kGoals && i < static_cast<int>(listChestUI.size()) && i < static_cast<int>(_listAdventures.size()); ++i)
    if (AdventureChestUI* card = listChestUI[i].Get()) card->SetUp(_listAdventures[i], i, _stage, _levelSelected);
}

void AdventureChestPopup::CheckNoties() {
  if (AdventureChestNoties* noties = chestNoties.Get()) noties->CheckNoties(_levelSelected, _stage);
}

void AdventureChestPopup::ConvertStageLevel() {
  // Both numbers are stored from 0 and shown from 1: level 2 of stage 0 reads "3/5" and "1".
  home_ui::SetText(txtLevel, std::to_string(_levelSelected + 1) + "/5");
  home_ui::SetText(txtStage, std::to_string(_stage + 1));
  IStage* stage = Stage(_stage);
  const bool cleared = stage && stage->StageCleard();
  // On the current stage the way forward is greyed. Stage 0 goes to the other branch even when it
  // is current, because its back arrow must be grey too.
  if (_stage != 0 && _stage == Levels().CurrentStage()) {
    ButtonShowActive(nextStageBtn, false, true);
    ButtonShowActive(prevStageBtn, true, true);
  } else {
    ButtonShowActive(prevStageBtn, _stage != 0, true);
    ButtonShowActive(nextStageBtn, cleared, true);
  }
  // The stage's current level is the furthest one that can be picked. If it is 3, then level 0
  // greys only the back arrow, levels 1 and 2 light both, and level 3 greys only the forward
  // arrow.
  const int current = stage ? stage->CurrentLevelInStage() : 0;
  if (_levelSelected != 0) {
    ButtonShowActive(nextLevelBtn, _levelSelected != current, false);
    ButtonShowActive(prevLevelBtn, true, false);
  } else {
    ButtonShowActive(prevLevelBtn, false, false);
    ButtonShowActive(nextLevelBtn, current >= 1, false);
  }
}

// Only the tint changes. A greyed button still receives clicks, so the OnClick handlers have to
// test the limits themselves.
void AdventureChestPopup::ButtonShowActive(const engine::Ref<engine::Button>& button, bool isShow, bool isStage) {
  engine::Button* b = button.Get();
  if (!b) return;
  TintImage(b->gameObject().GetComponent<engine::Image>(), isShow ? (isStage ? colorStateShow : colorLevelShow) : kDisabled);
}

void AdventureChestPopup::OnClickNextStageBtn() {
  IStage* stage = Stage(_stage);
  // Moving on needs the shown stage cleared and another one after it: with 10 stages, stage 9 is
  // the end. This test also ensures that the lookup after the increment can't return null.
  if (!stage || !stage->StageCleard() || _stage >= static_cast<int>(Levels().stages.size()) - 1) return;
  home_ui::Click();
  ++_stage;
  _levelSelected = Stage(_stage)->CurrentLevelInStage();
  UpdateContent();
}

void AdventureChestPopup::OnClickPrevStageBtn() {
  if (_stage == 0 || !Stage(_stage - 1)) return;
  home_ui::Click();
  --_stage;
  // Going back lands on the furthest level of the earlier stage, not on its first.
  _levelSelected = Stage(_stage)->CurrentLevelInStage();
  UpdateContent();
}

void AdventureChestPopup::OnClickNextLevelBtn() {
  IStage* stage = Stage(_stage);
  // Testing for equality with the current level is enough to stop there, since the selection
  // starts at that level and the arrows move it by one at a time.
  if (!stage || _levelSelected == stage->CurrentLevelInStage() || _levelSelected >= IStage::MaxLevelInStage) return;
  home_ui::Click();
  ++_levelSelected;
  UpdateContent();
}

void AdventureChestPopup::OnClickPrevLevelBtn() {
  if (_levelSelected == 0) return;
  home_ui::Click();
  --_levelSelected;
  UpdateContent();
}

// ---------------------------------------------------------------- stage reward

void AdventureChestPopup::CheckClearStage(int stage) {
  IStage* s = Stage(stage);
  StageReward* reward = RewardOf(stage);
  // A cleared stage becomes claimable here, when it is looked at. Claimed is left alone, otherwise
  // each redraw would reopen a reward already paid. Writing Unlock over Unlock changes nothing.
  if (s && reward && s->StageCleard() && reward->status != StageRewardIndentity::Claimed)
    GlobalConfig::Instance()->SetDataStageReward(stage, static_cast<int>(StageRewardIndentity::Unlock));
}

void AdventureChestPopup::SetUpClearStageContent() {
  // Has to come before the status is read below, so a stage that was just cleared shows its claim
  // button in this same pass.
  CheckClearStage(_stage);
  const StageReward* reward = RewardOf(_stage);
  // A stage beyond the reward list has no reward to show or claim.
  home_ui::Show(stageRewardBlock, reward != nullptr);
  if (!reward) return;
  home_ui::SetText(txtBook, "X" + std::to_string(reward->quantityBook));
  home_ui::SetText(txtExp, "X" + std::to_string(reward->exp));
  home_ui::SetText(txtGold, "X" + std::to_string(reward->gold));
  home_ui::SetText(txtGem, "X" + std::to_string(reward->gem));
  // Each case sets all three objects, because the previous stage shown may have left them in
  // another state. Claimed hides all of them, Unlock leaves the claim button, and Lock leaves the
  // lock and the fade.
  switch (reward->status) {
    case StageRewardIndentity::Claimed:
      home_ui::Show(lockObj, false);
      home_ui::Show(claimStageBtn, false);
      home_ui::Show(fadeObj, false);
      break;
    case StageRewardIndentity::Unlock:
      home_ui::Show(claimStageBtn, true);
      home_ui::Show(lockObj, false);
      home_ui::Show(fadeObj, false);
      break;
    case StageRewardIndentity::Lock:
      home_ui::Show(lockObj, true);
      home_ui::Show(fadeObj, true);
      home_ui::Show(claimStageBtn, false);
      break;
  }
  // The preview is drawn for each status, including a reward already claimed.
  ShowItemClaimWill(_stage);
}

// Stage 3 is the last to preview the gun in its record; stage 4 passes -1 and gets the backpack.
void AdventureChestPopup::ShowItemClaimWill(int stage) {
  const StageReward* reward = RewardOf(stage);
  if (!reward) return;
  // Later stages give random equipment, shown as the backpack whatever gun the record names.
  ItemClaimWill(stage < kFixedGunStages ? reward->typeItem : -1, reward->itemRank);
}

void AdventureChestPopup::ItemClaimWill(int typeItem, int rank) {
  EquipmentManager* equipment = EquipmentManager::Instance();
  if (engine::Image* rankImage = itemEquipmentRankWillClaim.Get()) {
    // The record's rank counts from 0 and RankFromOne from 1: rank 2 takes rankSprites[2] and the
    // colour of RankFromOne(3). A rank outside the sprite list keeps the image's present sprite.
    if (rank >= 0 && rank < static_cast<int>(equipment->rankSprites.size())) rankImage->sprite = equipment->rankSprites[rank];
    rankImage->color = equipment->GetRankColor(RankFromOne(rank + 1));
  }
  if (engine::Image* item = itemEquipmentWillClaim.Get()) {
    // A gun number that the equipment list can't resolve ends in the backpack picture as well.
    const IEquipment* gun = typeItem >= 0 ? equipment->GetItemType(IEquipment_TYPE::GUN, typeItem) : nullptr;
    item->sprite = gun ? gun->preview : baloSprite;
  }
}

void AdventureChestPopup::OnClickClaimStage() {
  StageReward* reward = RewardOf(_stage);
  // Both a locked and an already claimed reward stop here, before anything is granted.
  if (!reward || reward->status != StageRewardIndentity::Unlock) return;
  // The claim is recorded before the grants, so a second click meets the status test above and
  // can't pay twice.
  GlobalConfig::Instance()->SetDataStageReward(_stage, static_cast<int>(StageRewardIndentity::Claimed));
  home_ui::Click();
  home_ui::Show(stageRewardPanel, true);
  // Reads the record again, now claimed, and so takes the claim button away.
  SetUpClearStageContent();
  ShowItemRewardNew(_stage);
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiAdventureChest);
}

// Tiles are made on demand and kept in slot order: asking for slot 2 with one tile present makes
// two more. The result is null when the parent is missing or a tile can't be made, so callers test
// it before drawing.
IEquipmentReward* AdventureChestPopup::Tile(int slot) {
  while (static_cast<int>(equipmentRewardClones.size()) <= slot) {
    engine::GameObject* parent = contentReward.Get();
    IEquipmentReward* tile =
        parent ? events_ui::CreateElement<IEquipmentReward>(equipmentReward, *parent, "AdventureChestPopup") : nullptr;
    if (!tile) return nullptr;
    equipmentRewardClones.emplace_back(tile);
  }
  return equipmentRewardClones[slot].Get();
}

// Clears what an earlier claim left visible, since a smaller reward would fill fewer tiles than
// the last one.
void AdventureChestPopup::HideTiles() {
  for (const auto& tile : equipmentRewardClones) home_ui::Show(tile, false);
  home_ui::Show(equipmentBookClone, false);
}

// Draws everything but the quantity, which the callers set because it depends on how many copies
// were drawn. The rank counts from 0, as in the reward record.
void AdventureChestPopup::FillItemTile(IEquipmentReward& tile, int kind, int definition, int rank) {
  EquipmentManager* equipment = EquipmentManager::Instance();
  tile.itemTypeID = kind;
  tile.itemID = definition;
  if (engine::Image* bg = tile.itemBg.Get()) {
    if (rank >= 0 && rank < static_cast<int>(equipment->rankSprites.size())) bg->sprite = equipment->rankSprites[rank];
    bg->color = equipment->GetRankColor(RankFromOne(rank + 1));
  }
  if (const IEquipment* item = equipment->GetItemType(static_cast<IEquipment_TYPE>(kind), definition)) {
    if (engine::Image* preview = tile.itemPreview.Get()) {
      preview->sprite = item->preview;
      preview->gameObject().SetActive(true);
    }
    home_ui::SetText(tile.lvText, item->itemName);
  }
  // Item tiles and the book tile come from the same element, so the book icon has to be switched
  // off here and the preview switched on above.
  if (engine::Image* book = tile.iconBook.Get()) book->gameObject().SetActive(false);
  tile.gameObject().SetActive(true);
}

// Grants the reward as well as showing it, so it must run once per claim: a second call would pay
// everything again.
void AdventureChestPopup::ShowItemRewardNew(int stage) {
  const StageReward* reward = RewardOf(stage);
  if (!reward) return;
  HideTiles();
  if (stage < kFixedGunStages) {
    // A negative gun means the backpack picture: there is no gun to give.
    if (reward->typeItem >= 0) ItemGunReward(Tile(0), reward->typeItem, reward->itemRank, 1);
  } else {
    // ShowItemRw adds to these counts, so draws left from an earlier claim would be granted again
    // without this reset.
    arr.fill(0);
    arr2.fill(0);
    ShowItemRw(*reward);
  }
  if (reward->quantityBook > 0) {
    // The book tile is kept apart from the numbered tiles, so its swapped icon and caption never
    // mix with the equipment slots.
    if (!equipmentBookClone) {
      if (engine::GameObject* parent = contentReward.Get())
        equipmentBookClone = events_ui::CreateElement<IEquipmentReward>(equipmentReward, *parent, "AdventureChestPopup");
    }
    if (IEquipmentReward* book = equipmentBookClone.Get()) {
      if (engine::Image* preview = book->itemPreview.Get()) preview->gameObject().SetActive(false);
      if (engine::Image* icon = book->iconBook.Get()) {
        icon->sprite = EquipmentManager::Instance()->gunsBook;
        icon->gameObject().SetActive(true);
      }
      home_ui::SetText(book->lvText, "Gun books");
      home_ui::SetText(book->quantityText, reward->quantityBook > 1 ? "X" + std::to_string(reward->quantityBook) : "");
      book->gameObject().SetActive(true);
    }
    // Stands outside the tile block: the books are granted even when no tile could be made for
    // them.
    RewardGrants::AddBooks(kGun, reward->quantityBook);
  }
  RewardGrants::AddCoin(reward->gold, "");
  RewardGrants::AddGem(reward->gem, "");
  UserConfigs::AddExp(reward->exp, [](bool) {});
  if (TopUI::HasInstance()) TopUI::Instance()->UpdateExp();
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiEquipment);
}

void AdventureChestPopup::ItemGunReward(IEquipmentReward* tile, int gun, int rank, int level) {
  // The grant takes a rank counted from 1, so a record's rank 2 is passed as 3. It comes before
  // the null test because a missing tile must not cost the player the gun.
  const bool granted = RewardGrants::AddEquipment(kGun, gun, rank + 1, level);
  if (!tile) return;
  if (!granted) {
    tile->gameObject().SetActive(false);  // no tile for what was not granted
    return;
  }
  FillItemTile(*tile, kGun, gun, rank);
  // A reused tile may still carry an "X2" from an earlier claim.
  home_ui::SetText(tile->quantityText, "");
}

void AdventureChestPopup::ShowItemRw(const StageReward& reward) {
  // Each item draws its kind independently, so kinds can repeat. Five items might give the counts
  // 2, 0, 1, 0, 2, 0, which show as three tiles marked X2, blank and X2.
  for (int i = 0; i < reward.quantityItem; ++i) ++arr[engine::Random::Range(0, kKinds)];
  EquipmentManager* equipment = EquipmentManager::Instance();
  int slot = 0;
  for (int kind = 0; kind < kKinds; ++kind) {
    if (arr[kind] <= 0) continue;
    const std::vector<IEquipment>* list = equipment->GetListItem(kind);
    const int definitions = list ? static_cast<int>(list->size()) : 0;
    if (definitions == 0) continue;
    // One definition is drawn per kind, not per copy, so all copies of a kind are the same item
    // and fit on one tile.
    arr2[kind] = engine::Random::Range(0, definitions);
    // The slot moves on only for kinds that are shown, which leaves no gaps between tiles.
    if (IEquipmentReward* tile = Tile(slot++)) {
      FillItemTile(*tile, kind, arr2[kind], reward.itemRank);
      home_ui::SetText(tile->quantityText, arr[kind] > 1 ? "X" + std::to_string(arr[kind]) : "");
    }
  }
  // Runs after the drawing loop because it needs the definitions chosen there: what is granted
  // matches what the tiles show. A count of 2 makes two separate grants of level 1.
  for (int kind = 0; kind < kKinds; ++kind)
    for (int n = 0; n < arr[kind]; ++n) RewardGrants::AddEquipment(kind, arr2[kind], reward.itemRank + 1, 1);
}
