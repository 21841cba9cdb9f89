/*
 * Pays out the single reward record kept in GlobalConfig. Activation runs SetUp, which leaves gold
 * and gems in the record for a button but grants books or an item immediately. PayCurrency and
 * GrantItems both clear the record before they grant, which is what stops a second payment. The
 * two private flags keep the buttons from acting while a video is pending or the popup is closing.
 */
#include "events/calendar/RewardPopup.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "equipment/EquipmentTypes.h"
#include "events/rewards/RewardGrants.h"
#include "home/HomeUi.h"
#include "platform/engine/Random.h"
#include "services/AdsManager.h"

ENGINE_REGISTER_COMPONENT(RewardPopup)

namespace {
constexpr const char* kCloseInvoke = "RewardPopupClose";
using Type = RewardDaily::Type;

bool IsCurrency(Type type) { return type == Type::GOLD || type == Type::GEMS; }
// Returns a reference into the player data, so assigning to it empties the stored record itself.
RewardClaim& Record() { return GlobalConfig::Instance()->rewardClaimned; }

// One copy at rank C, level 1, of a definition drawn as the chests draw one, of a random kind.
void GrantRandomItem() {
  const int kind = engine::Random::Range(0, Equipment::kKinds);
  const std::vector<IEquipment>* list = EquipmentManager::Instance()->GetListItem(kind);
  // With no definitions for the drawn kind, nothing is granted.
  if (!list || list->empty()) return;
  // The drawn index is not tied to this kind's list, so it is capped: 9 in a list of 6 becomes 5.
  const int definition =
      std::min(EquipmentManager::Instance()->GetIndexItemForRandom(false), static_cast<int>(list->size()) - 1);
  RewardGrants::AddEquipment(kind, definition, 1, 1);
}
}  // namespace

void RewardPopup::Describe(engine::Fields<RewardPopup>& f) {
  PopupUI::Describe(f);
  f("rewardElement", &RewardPopup::rewardElement)("btnClaim", &RewardPopup::btnClaim)("btnClaimX2", &RewardPopup::btnClaimX2);
}

void RewardPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (engine::Button* b = btnClaim.Get()) b->onClick.Connect(this, [this] { OnClaimClicked(); });
  if (engine::Button* b = btnClaimX2.Get()) b->onClick.Connect(this, [this] { OnClaimX2Clicked(); });
}

void RewardPopup::OnActivated() {
  PopupUI::OnActivated();
  if (IsStripped()) return;
  SetUp();
}

bool RewardPopup::IsEmpty(const RewardClaim& record) {
  if (IsCurrency(record.type)) return record.valueReward <= 0;
  // Books and equipment count as waiting whatever valueReward says, since their amounts are fixed
  // here.
  return record.type != Type::BOOK && record.type != Type::EQUIPMENT;
}

void RewardPopup::SetUp() {
  // A copy, because GrantItems clears the record and the tile still needs its type afterwards.
  const RewardClaim record = Record();
  const bool currency = IsCurrency(record.type) && !IsEmpty(record);
  bool tile = currency;
  if (currency) {
    if (RewardDailyElement* e = rewardElement.Get()) e->SetUp(record.type, record.valueReward);
  } else if (GrantItems()) {
    tile = true;
    if (RewardDailyElement* e = rewardElement.Get())
      e->SetUp(record.type, record.type == Type::BOOK ? kBooks : 1);
  }
  home_ui::Show(rewardElement, tile);
  home_ui::Show(btnClaimX2, currency);
}

bool RewardPopup::PayCurrency(int times) {
  RewardClaim& record = Record();
  if (!IsCurrency(record.type) || IsEmpty(record)) return false;
  // Copied before the reset, since record refers to the stored value.
  const RewardClaim claim = record;
  record = RewardClaim{};
  // Multiplied in 64 bits and then capped: 1,500,000,000 doubled is 3,000,000,000, which is paid
  // as 2,147,483,647.
  const int amount = static_cast<int>(std::min<int64_t>(int64_t{claim.valueReward} * times, INT_MAX));
  if (claim.type == Type::GOLD) RewardGrants::AddCoin(amount, kSource);
  else RewardGrants::AddGem(amount, kSource);
  return true;
}

bool RewardPopup::GrantItems() {
  RewardClaim& record = Record();
  const Type type = record.type;
  if (type != Type::BOOK && type != Type::EQUIPMENT) return false;
  // Emptied before the grant: a popup opened again, or a second one, finds nothing left to give.
  record = RewardClaim{};
  if (type == Type::BOOK) {
    // Each book draws its own kind, so the six can be a mix.
    for (int i = 0; i < kBooks; ++i) RewardGrants::AddBooks(engine::Random::Range(0, Equipment::kKinds), 1);
  } else {
    GrantRandomItem();
  }
  return true;
}

void RewardPopup::OnClaimClicked() {
  // A single claim during the video would empty the record and leave nothing to double.
  if (waitingForVideo_ || closing_) return;
  home_ui::Click();
  // The result is not needed: for books or an item already granted, the button just closes the
  // popup.
  PayCurrency(1);
  CloseSoon();
}

void RewardPopup::OnClaimX2Clicked() {
  if (waitingForVideo_ || closing_ || IsEmpty(Record()) || !IsCurrency(Record().type)) return;
  waitingForVideo_ = true;
  engine::Ref<RewardPopup> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kDoubleVideo, [self](bool watched) {
    RewardPopup* popup = self.Get();
    // Cleared before the result is looked at, so the buttons work again after an unwatched video.
    if (popup) popup->waitingForVideo_ = false;
    // Without the video the reward still waits for the single claim.
    if (!watched) return;
    // The reward is the player's even when the popup went while the video played.
    PayCurrency(2);
    if (!popup) return;
    home_ui::Show(popup->btnClaimX2, false);
    popup->CloseSoon();
  });
}

void RewardPopup::CloseSoon() {
  if (closing_) return;
  // Blocks both buttons during the 0.2 second delay before closing.
  closing_ = true;
  Invoke(kCloseInvoke, kCloseDelay, [this] { Close(); });
}
