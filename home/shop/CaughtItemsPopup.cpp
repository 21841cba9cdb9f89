/*
 * Draws, stores and shows the contents of a chest in one synchronous pass. Open finds or creates
 * the popup, OpenSupplyBox cuts the batch and picks the chest's method, and that method draws a
 * rank and kind per item and passes them to AddItems. Every item is therefore handled before
 * ShowVFX starts the reveal, which only displays the result. The pity counters live in the user
 * data and carry over between batches and popups.
 */
#include "home/shop/CaughtItemsPopup.h"

#include <algorithm>
#include <cstdio>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/TutorialManager.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/HomeLinks.h"
#include "home/shop/ChestOpenVFX.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"

ENGINE_REGISTER_COMPONENT(CaughtItemsPopup)

void CaughtItemsPopup::Describe(engine::Fields<CaughtItemsPopup>& f) {
  PopupUI::Describe(f);
  f("caughtItemElements", &CaughtItemsPopup::caughtItemElements)("vfx", &CaughtItemsPopup::vfx)(
      "claimButton", &CaughtItemsPopup::claimButton);
}

namespace {

UserData& User() { return *DataManager::Instance()->userData; }

bool TutorialRunning() { return TutorialManager::HasInstance() && TutorialManager::Instance()->isInTutoral; }

// The upper bound is excluded, as in Draw, so the kinds run from 0 to kKinds - 1.
int RandomKind() { return engine::Random::Range(0, Equipment::kKinds); }

// The draw every table walk starts from: 0 to 100, both ends included.
int Draw() { return engine::Random::Range(0, CaughtItemsPopup::kDrawOutcomes); }

// 11 outcomes are 1100 / 101 = 10.89 and give "10.9%"; all 101 give "100.0", which is shortened to
// "100%".
std::string Percent(int outcomes) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", outcomes * 100.0 / CaughtItemsPopup::kDrawOutcomes);
  std::string s = text;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s + "%";
}

}  // namespace

bool CaughtItemsPopup::Open(SupplyBoxType boxType, int pull, bool isDailyShop) {
  // A second copy of an open popup would lose its popup part and stay on screen as a bare
  // overlay, so a chest opened while the popup shows goes to the open one.
  if (!instance()) UIHelper::ShowPopUp(POPUP_NAME::CaughtItemsPopup);
  CaughtItemsPopup* popup = instance();
  // Still null when the popup could not be created; returning here leaves the pity counters and
  // the inventory untouched.
  if (!popup) return false;
  popup->OpenSupplyBox(boxType, pull, isDailyShop);
  return true;
}

bool CaughtItemsPopup::CanOpen() {
  if (instance()) return true;
  // A new popup needs an active popup root and an existing template; one that is already open
  // needs neither.
  const engine::GameObject* root = engine::GameObject::Find(UIHelper::kPopupsRoot);
  return root && root->activeInHierarchy() && engine::TemplateExists(std::string("Popups/") + POPUP_NAME::CaughtItemsPopup);
}

void CaughtItemsPopup::OnCreated() {
  PopupUI::OnCreated();
  // A stripped copy must not go on to touch the elements or connect the button.
  if (IsStripped()) return;
  for (auto& element : caughtItemElements)
    if (element) element->gameObject().SetActive(false);
  itemID = 0;
  if (claimButton) claimButton->onClick.Connect(this, [this] { OnClaimButtonClicked(); });
}

void CaughtItemsPopup::OnActivated() {
  PopupUI::OnActivated();
  // The reveal is what the player sees; a window stays only as the plain result list of a popup
  // without a reveal.
  if (vfx && window) window->SetActive(false);
}

void CaughtItemsPopup::OnDestroyed() {
  PopupUI::OnDestroyed();
  if (TutorialRunning() && !User().IsCompleteTutor1()) HomeLinks::doShopTutorial(2);
}

// With 10 elements a pull of 12 becomes 10, and a negative pull becomes 0.
int CaughtItemsPopup::ClampPull(int pull) const {
  const int most = static_cast<int>(caughtItemElements.size());
  if (pull > most) {
    engine::Log::Warning("CaughtItemsPopup: a batch of " + std::to_string(pull) + " items is cut to the " +
                         std::to_string(most) + " it can show");
    return most;
  }
  return std::max(pull, 0);
}

void CaughtItemsPopup::OpenSupplyBox(SupplyBoxType boxType, int pull, bool isDailyShop) {
  // Cut before anything is drawn, so the items, the chest total and the quests all use the same
  // number.
  pull = ClampPull(pull);
  GlobalConfig* config = GlobalConfig::Instance();
  switch (boxType) {
    case SupplyBoxType::Super:
      GetSuperBoxItem(pull, isDailyShop);
      break;
    case SupplyBoxType::Metal:
      GetMetalBoxItem(pull, isDailyShop);
      config->SetProgressQuest(QUESTTYPE::Weekly, WEEK_NAME::OpenMetalBox, pull);
      break;
    case SupplyBoxType::ChestDaily:
      GetSiverBoxItem(pull, isDailyShop, true);
      // Returns instead of breaking: a daily chest adds nothing to the chest total or to the
      // quests below.
      return;
    case SupplyBoxType::Silver:
      GetSiverBoxItem(pull, isDailyShop, false);
      break;
  }
  User().SetTotalChestOpen(User().TotalChestOpen() + pull);
  config->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::BuyItemAtShop, pull);
  config->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::OpenChest, pull);
}

void CaughtItemsPopup::ShowVFX(int pull, SupplyBoxType type, bool isDailyShop) {
  if (ChestOpenVFX* reveal = vfx.Get()) {
    reveal->ShowVFX(pull, static_cast<int>(type), isDailyShop);
    return;
  }
  // Indexes the elements unchecked, so pull must already have gone through ClampPull.
  for (int i = 0; i < pull; ++i)
    if (caughtItemElements[i]) caughtItemElements[i]->gameObject().SetActive(true);
}

void CaughtItemsPopup::OnClaimButtonClicked() { Close(); }

void CaughtItemsPopup::GetSiverBoxItem(int pull, bool isDailyShop, bool isDailyChest) {
  for (int i = 0; i < pull; ++i) {
    const int rank = GetSilverBoxItemRank();
    AddItems(i, rank, RandomKind(), false);
  }
  // The daily chest shares the silver table; the flag changes only the type given to the reveal.
  ShowVFX(pull, isDailyChest ? SupplyBoxType::ChestDaily : SupplyBoxType::Silver, isDailyShop);
  HomeLinks::checkNotiEquipment();
}

void CaughtItemsPopup::GetMetalBoxItem(int pull, bool isDailyShop) {
  for (int i = 0; i < pull; ++i) {
    int rank, kind;
    if (pull > 10 && i == 0) {
      rank = 4;  // a batch above ten opens with an S, outside the pity count
      kind = RandomKind();
    } else {
      rank = GetMetalBoxItemRank();
      kind = RandomKind();
    }
    // The tutorial's single chest replaces the result after the draw, so the opening still
    // advances the metal pity counter.
    const bool tutorial = pull == 1 && TutorialRunning();
    if (tutorial) {
      rank = 2;
      kind = static_cast<int>(IEquipment_TYPE::GLOVE);
    }
    AddItems(i, rank, kind, false);
    // Must follow AddItems, which leaves the index of the chosen definition in itemID.
    if (tutorial) GlobalConfig::Instance()->itemDataTutor = ItemDataTutor{kind, itemID, rank};
    if (pull == 1) GlobalConfig::Instance()->itemForX2Reward = ModelItem{rank, kind, itemID};
  }
  ShowVFX(pull, SupplyBoxType::Metal, isDailyShop);
  HomeLinks::checkNotiEquipment();
}

void CaughtItemsPopup::GetSuperBoxItem(int pull, bool isDailyShop) {
  for (int i = 0; i < pull; ++i) {
    const int rank = GetSuperBoxItemRank();
    AddItems(i, rank, RandomKind(), false);
  }
  ShowVFX(pull, SupplyBoxType::Super, isDailyShop);
  HomeLinks::checkNotiEquipment();
}

int CaughtItemsPopup::GetSilverBoxItemRank() { return TableWalk(silverBoxItemRank, silverBoxRate, Draw()); }

// The metal table holds no rank 4, so here an S comes from pity alone. With 19 stored, this
// opening makes 20, returns 4 and sets the counter back to 0; with 18 stored it saves 19 and walks
// the table.
int CaughtItemsPopup::GetMetalBoxItemRank() {
  const int a = Draw();
  const int pity = User().MetalBoxPity() + 1;
  User().SetMetalBoxPity(pity);
  if (pity >= kMetalPityEvery) {
    User().SetMetalBoxPity(0);
    return 4;
  }
  return TableWalk(metalBoxItemRank, metalBoxRate, a);
}

int CaughtItemsPopup::GetSuperBoxItemRank() {
  const int a = Draw();
  const int pity = User().SuperBoxPity() + 1;
  User().SetSuperBoxPity(pity);
  // Tested before the rule of ten, because 50 is also a multiple of 10 and would otherwise give an
  // S. In one cycle openings 10, 20, 30 and 40 return 4, and opening 50 returns 5 and restarts the
  // count.
  if (pity >= kSuperPityCycle) {
    User().SetSuperBoxPity(0);
    return 5;
  }
  if (pity % kSuperPitySEvery == 0) return 4;
  return TableWalk(superBoxItemRank, superBoxRate, a);
}

// The metal weights 10, 20, 70 give running sums 10, 30, 100: draws 0 to 10 return 3, 11 to 30
// return 2 and 31 to 100 return 1. As 0 is a possible draw, a first entry of weight 0 would still
// win one outcome. Entries without a partner in the other list are ignored.
int CaughtItemsPopup::TableWalk(const std::vector<int>& ranks, const std::vector<int>& rates, int a) {
  int sum = 0;
  const size_t n = std::min(ranks.size(), rates.size());
  for (size_t i = 0; i < n; ++i) {
    sum += rates[i];
    if (sum >= a) return ranks[i];
  }
  return ranks.empty() ? 1 : ranks.back();
}

std::string CaughtItemsPopup::OddsText(const std::vector<int>& ranks, const std::vector<int>& rates) {
  std::string text;
  for (int rank : ranks) {
    int outcomes = 0;
    // Runs each possible draw through TableWalk itself, so the text follows the real walk instead
    // of the bare weights. A rank listed twice in a table would be printed twice, each time with
    // its combined odds.
    for (int a = 0; a < kDrawOutcomes; ++a) outcomes += TableWalk(ranks, rates, a) == rank;
    // Leaves out ranks that no draw reaches: the super table shows A alone, as its first weight of
    // 100 covers every draw.
    if (outcomes == 0) continue;
    if (!text.empty()) text += "  ";
    text += Name(static_cast<RANK_TYPE>(rank - 1));
    text += " " + Percent(outcomes);
  }
  return text;
}

// Reads the constant tables, not the vectors of a popup. The pity numbers are plain text and must
// be changed together with kMetalPityEvery, kSuperPitySEvery and kSuperPityCycle.
std::string CaughtItemsPopup::OddsText(SupplyBoxType type) {
  switch (type) {
    case SupplyBoxType::Metal:
      return OddsText(kMetalRanks, kMetalRates) + "  every 20th: S";
    case SupplyBoxType::Super:
      return OddsText(kSuperRanks, kSuperRates) + "  every 10th: S  50th: SS";
    default:
      return OddsText(kSilverRanks, kSilverRates);
  }
}

void CaughtItemsPopup::AddItems(int index, int rank, int itemType, bool isAllowInfinityItem) {
  if (std::vector<IEquipment>* list = EquipmentManager::Instance()->GetListItem(itemType))
    AddItemToEquipmentManager(*list, index, rank, isAllowInfinityItem);
}

void CaughtItemsPopup::AddItemToEquipmentManager(std::vector<IEquipment>& list, int index, int rank, bool isAllowInfinityItem) {
  if (list.empty()) return;
  // A random index past the end falls back to the last definition: 7 in a list of 5 becomes 4.
  const int d = std::min(EquipmentManager::Instance()->GetIndexItemForRandom(isAllowInfinityItem), static_cast<int>(list.size()) - 1);
  itemID = d;
  IEquipment& definition = list[d];
  // An index without an element skips only the display; the item is still added below.
  if (index >= 0 && index < static_cast<int>(caughtItemElements.size()))
    if (CaughtItemElement* element = caughtItemElements[index].Get()) element->ShowElement(definition, rank);
  definition.AddItem(RankFromOne(rank), 1);
}
