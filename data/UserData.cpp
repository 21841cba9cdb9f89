/*
 * Maps typed getters and setters onto preference keys, with small helpers for the shared patterns:
 * flags stored as 0 or 1, allowances that expire with the day, and counters that also feed an
 * achievement. State lives in the preferences, so the default passed by a getter decides what a
 * new player sees. Some setters do more than store: they clamp, wrap, report quest progress or
 * refresh an open popup. Others build on their getter, as the Add and UpLevel methods do, reading
 * the stored value and writing back the sum.
 */
#include "data/UserData.h"

#include <charconv>

#include "data/DataLinks.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/USER_DATA.h"
#include "equipment/EquipmentManager.h"
#include "events/grant/ExpansionGrantPopup.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Prefs = engine::PlayerPrefs;

namespace {

// Only a stored 1 reads as true. The default is what a missing key yields, so callers pass 0 or 1
// to choose the answer for a player with nothing saved.
bool GetFlag(const char* key, int def) { return Prefs::GetInt(key, def) == 1; }
void SetFlag(const char* key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

// The count is valid only with the day text written beside it. If 1 was left yesterday, today
// reads 3, and nothing is written until the next WriteAllowance.
int ReadAllowance(const char* key) {
  if (Prefs::GetString(UserData::AllowanceDayKey(key)) != engine::Clock::Now().ToDayText()) {
    return UserData::kDailyRefills;
  }
  return Prefs::GetInt(key, UserData::kDailyRefills);
}

// Count and day have to be written together: without today's day text, ReadAllowance would ignore
// the new count and return the full allowance. Negative counts are stored as 0.
void WriteAllowance(const char* key, int value) {
  Prefs::SetInt(key, value < 0 ? 0 : value);
  Prefs::SetString(UserData::AllowanceDayKey(key), engine::Clock::Now().ToDayText());
}

// The same text serves as preference key and achievement name, so changing it would both lose the
// saved total and detach the quest. The quest receives the new total, not the amount added.
void SetCounter(const char* key, int value) {
  Prefs::SetInt(key, value);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Achievement, key, value);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(UserData)

bool UserData::IsNoAds() const { return GetFlag(USER_DATA::IsNoAds, 0); }
void UserData::SetIsNoAds(bool value) { SetFlag(USER_DATA::IsNoAds, value); }
bool UserData::IsBuyPackNewbie() const { return GetFlag(USER_DATA::IsBuyPackNewbie, 0); }
void UserData::SetIsBuyPackNewbie(bool value) { SetFlag(USER_DATA::IsBuyPackNewbie, value); }
bool UserData::IsCompleteTutor1() const { return GetFlag(GAME_TUTORIAL::TUTOR1, 0); }
void UserData::SetIsCompleteTutor1(bool value) { SetFlag(GAME_TUTORIAL::TUTOR1, value); }
bool UserData::IsCompleteTutor2() const { return GetFlag(GAME_TUTORIAL::TUTOR2, 0); }
void UserData::SetIsCompleteTutor2(bool value) { SetFlag(GAME_TUTORIAL::TUTOR2, value); }
// Unlike the other flags this one defaults to 1, so a missing key means the player has not played
// yet.
bool UserData::IsFirstTimePlay() const { return GetFlag(USER_DATA::IsFirstTimePlay, 1); }
void UserData::SetIsFirstTimePlay(bool value) { SetFlag(USER_DATA::IsFirstTimePlay, value); }

int UserData::CurrentEnergy() const { return Prefs::GetInt(USER_DATA::Energy, DataLinks::maxEnergy()); }
// The cap is fetched at each write. With a cap of 30, writing 35 stores 30 and writing -2 stores
// 0.
void UserData::SetCurrentEnergy(int value) {
  const int cap = DataLinks::maxEnergy();
  Prefs::SetInt(USER_DATA::Energy, value >= cap ? cap : (value <= 0 ? 0 : value));
}
// A player with nothing stored starts with one spin.
int UserData::TurnSpinRemain() const { return Prefs::GetInt(USER_DATA::TurnSpin, 1); }
void UserData::SetTurnSpinRemain(int value) { Prefs::SetInt(USER_DATA::TurnSpin, value); }
int UserData::TurnBuyEnergy() const { return ReadAllowance(USER_DATA::TurnBuyEnergy); }
void UserData::SetTurnBuyEnergy(int value) { WriteAllowance(USER_DATA::TurnBuyEnergy, value); }
int UserData::TurnAdsEnergy() const { return ReadAllowance(USER_DATA::TurnAdsEnergy); }
void UserData::SetTurnAdsEnergy(int value) { WriteAllowance(USER_DATA::TurnAdsEnergy, value); }
int UserData::TimeSawReward() const { return Prefs::GetInt(USER_DATA::TimeSawAds, 0); }
void UserData::SetTimeSawReward(int value) { Prefs::SetInt(USER_DATA::TimeSawAds, value); }
int UserData::FreeCoinAdsWatchedToday() const { return Prefs::GetInt(USER_DATA::FreeCoinAdsWatchedToday, 0); }
void UserData::SetFreeCoinAdsWatchedToday(int value) { Prefs::SetInt(USER_DATA::FreeCoinAdsWatchedToday, value); }
std::string UserData::MyDateTime() const { return Prefs::GetString(USER_DATA::DateTime, "30-05-2022"); }
void UserData::SetMyDateTime(const std::string& value) { Prefs::SetString(USER_DATA::DateTime, value); }
int UserData::TotalTimePlayInGame() const { return Prefs::GetInt(USER_DATA::TotalTimePlayInGame, 0); }
void UserData::SetTotalTimePlayInGame(int value) { Prefs::SetInt(USER_DATA::TotalTimePlayInGame, value); }
// The choice is saved as the enumerator's number, so renumbering CharacterID would change which
// character existing saves select.
CharacterID UserData::CharacterIDSelectedEnum() const {
  return static_cast<CharacterID>(Prefs::GetInt(USER_DATA::CharacterSelected, 0));
}
void UserData::SetCharacterIDSelectedEnum(CharacterID value) {
  Prefs::SetInt(USER_DATA::CharacterSelected, static_cast<int>(value));
}

int UserData::PlayerBaseHP() const { return Prefs::GetInt(USER_DATA::PlayerBaseHP, basesHP); }
void UserData::SetPlayerBaseHP(int value) { Prefs::SetInt(USER_DATA::PlayerBaseHP, value); }
// Gives only what was added above the starting value: a stored base of 130 yields 30, and a player
// with nothing stored yields 0. Changing basesHP would shift this result for existing saves.
int UserData::GetBaseHP() const { return PlayerBaseHP() - basesHP; }
// Moves the base only. A PlayerHP that has already been stored keeps its value and has to be set
// separately.
void UserData::AddBaseHP(int add) { SetPlayerBaseHP(PlayerBaseHP() + add); }
// Follows the base until SetPlayerHP has stored a value; from then on the stored value is
// returned, whatever the base becomes.
int UserData::PlayerHP() const { return Prefs::GetInt(USER_DATA::PlayerHP, PlayerBaseHP()); }
void UserData::SetPlayerHP(int value) { Prefs::SetInt(USER_DATA::PlayerHP, value); }
int UserData::PlayerBaseATK() const { return Prefs::GetInt(USER_DATA::PlayerBaseATK, baseAtk); }
void UserData::SetPlayerBaseATK(int value) { Prefs::SetInt(USER_DATA::PlayerBaseATK, value); }
// The attack values mirror the health ones with a starting value of 1: a stored base of 6 yields
// 5.
int UserData::GetBaseATK() const { return PlayerBaseATK() - baseAtk; }
void UserData::AddBaseATK(int add) { SetPlayerBaseATK(PlayerBaseATK() + add); }
// Falls back to the attack base in the same way as PlayerHP, until a value of its own is stored.
int UserData::PlayerATK() const { return Prefs::GetInt(USER_DATA::PlayerATK, PlayerBaseATK()); }
void UserData::SetPlayerATK(int value) { Prefs::SetInt(USER_DATA::PlayerATK, value); }

// Splits the text at the first plus sign and accepts it only if both sides are complete numbers.
// "3+2" gives {3, 2}, while "3", "+2", "3+" and "3+2x" are logged and read as {0, 0}.
std::pair<int, int> UserData::PlayerTalent() const {
  const std::string text = Prefs::GetString(USER_DATA::TalentPlayerLevel, "0+0");
  const std::size_t plus = text.find('+');
  int level = 0;
  int slot = 0;
  if (plus != std::string::npos) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto first = std::from_chars(begin, begin + plus, level);
    auto second = std::from_chars(begin + plus + 1, end, slot);
    // from_chars stops quietly at the first character it cannot use, so the end pointers are
    // compared too; without that, "3x+2" would pass as 3 and 2.
    if (first.ec == std::errc() && first.ptr == begin + plus && second.ec == std::errc() && second.ptr == end &&
        plus > 0 && plus + 1 < text.size()) {
      return {level, slot};
    }
  }
  // Reading does not repair the entry: the bad text stays stored, and is logged again at each
  // read, until SetPlayerTalent replaces it.
  engine::Log::Error("UserData: stored TalentPlayerLevel '" + text + "' is not two numbers joined by '+'; reading 0+0");
  return {0, 0};
}
// Must write exactly the form PlayerTalent parses, with no spaces, since from_chars does not skip
// them.
void UserData::SetPlayerTalent(std::pair<int, int> value) {
  Prefs::SetString(USER_DATA::TalentPlayerLevel, std::to_string(value.first) + "+" + std::to_string(value.second));
}
int UserData::PlayerSpecialEvoIndex() const { return Prefs::GetInt(USER_DATA::TalentPlayerSpecialEvo, 0); }
void UserData::SetPlayerSpecialEvoIndex(int value) { Prefs::SetInt(USER_DATA::TalentPlayerSpecialEvo, value); }

int UserData::MetalBoxPity() const { return Prefs::GetInt(USER_DATA::MetalBoxPity, 0); }
void UserData::SetMetalBoxPity(int value) { Prefs::SetInt(USER_DATA::MetalBoxPity, value); }
int UserData::SuperBoxPity() const { return Prefs::GetInt(USER_DATA::SuperBoxPity, 0); }
void UserData::SetSuperBoxPity(int value) { Prefs::SetInt(USER_DATA::SuperBoxPity, value); }
int UserData::TurnFreeSilver() const { return Prefs::GetInt(USER_DATA::TurnFreeSilver, 0); }
void UserData::SetTurnFreeSilver(int value) { Prefs::SetInt(USER_DATA::TurnFreeSilver, value); }
int UserData::TurnFreeMetal() const { return Prefs::GetInt(USER_DATA::TurnFreeMetal, 0); }
void UserData::SetTurnFreeMetal(int value) { Prefs::SetInt(USER_DATA::TurnFreeMetal, value); }
int UserData::PiggyBankLevel() const { return Prefs::GetInt(USER_DATA::PiggyBankLevel, 0); }
// Levels run up to 3, so raising level 3 by one arrives here as 4 and starts over at 0.
void UserData::SetPiggyBankLevel(int value) { Prefs::SetInt(USER_DATA::PiggyBankLevel, value > 3 ? 0 : value); }
float UserData::PiggyBankProcess() const { return Prefs::GetFloat(USER_DATA::PiggyBankProcess, 0.0f); }
void UserData::SetPiggyBankProcess(float value) { Prefs::SetFloat(USER_DATA::PiggyBankProcess, value); }
bool UserData::IsBuyNormalSubcriptionIAP() const { return GetFlag(USER_DATA::NormalSubcriptionIAP, 0); }
void UserData::SetIsBuyNormalSubcriptionIAP(bool value) { SetFlag(USER_DATA::NormalSubcriptionIAP, value); }
bool UserData::IsBuySuperSubcriptionIAP() const { return GetFlag(USER_DATA::SuperSubcriptionIAP, 0); }
void UserData::SetIsBuySuperSubcriptionIAP(bool value) { SetFlag(USER_DATA::SuperSubcriptionIAP, value); }

// These built keys name saved entries, so a change to how the parts are joined would leave
// existing progress unread.
std::string UserData::MissionDailyKey(int mode) { return std::string(USER_DATA::MissionDaily) + std::to_string(mode); }
std::string UserData::FreeMissionKey(int mode) {
  return std::string(USER_DATA::MissionDaily) + USER_DATA::FreeTurnMission + std::to_string(mode);
}
std::string UserData::ExpansionGrantKey(TYPE_GRANT type) { return std::string(USER_DATA::ExpansionGrant) + Name(type); }
std::string UserData::ExpansionGrantKey(int col, int level) {
  return std::string(USER_DATA::ExpansionGrant) + std::to_string(col) + std::to_string(level);
}
// ReadAllowance and WriteAllowance both take the day key from here, which keeps the two in step.
std::string UserData::AllowanceDayKey(const char* allowanceKey) { return std::string(allowanceKey) + "Day"; }

int UserData::GetCurrentLevelDailyMode(int mode) const { return Prefs::GetInt(MissionDailyKey(mode), 0); }
// Adds to the stored level and stops at 5: level 4 plus 3 stores 5. A negative amount lowers the
// level, which ResetAllModeDailyMission relies on.
void UserData::UpLevelDailyMode(int valueAdd, int mode) {
  const int sum = GetCurrentLevelDailyMode(mode) + valueAdd;
  Prefs::SetInt(MissionDailyKey(mode), sum < 5 ? sum : 5);
}
// A mode with nothing stored has its free turn. Any stored value other than 1 means it is not
// available.
bool UserData::CanPlayFreeMission(int mode) const { return Prefs::GetInt(FreeMissionKey(mode), 1) == 1; }
void UserData::SetFreeTurnMission(int mode, int value) { Prefs::SetInt(FreeMissionKey(mode), value); }
// Covers modes 0, 1 and 2; a further mode would need the loop bound raised. Each level is brought
// to 0 by adding its own negative, so level 3 gets -3, and the free turn is given back.
void UserData::ResetAllModeDailyMission() {
  for (int mode = 0; mode <= 2; ++mode) {
    UpLevelDailyMode(-GetCurrentLevelDailyMode(mode), mode);
    SetFreeTurnMission(mode, 1);
  }
}

bool UserData::IsBuyExpansionGrant(TYPE_GRANT type) const { return Prefs::GetInt(ExpansionGrantKey(type), 0) == 1; }
void UserData::SetBuyExpansionGrant(TYPE_GRANT type) {
  // The purchase is stored before the hook and the popup are told, so anything they read from the
  // preferences already includes it.
  Prefs::SetInt(ExpansionGrantKey(type), 1);
  DataLinks::expansionGrantBought();
  // The popup may not exist at this moment; the purchase then stands in the preferences alone.
  if (ExpansionGrantPopup* grant = ExpansionGrantPopup::instance()) {
    grant->SetupContent();
    grant->CheckNoti();
  }
}
// A cell with nothing stored reads as the status numbered 0, so that enumerator has to remain the
// starting state.
Status_Button UserData::GetStatusButtonGrant(int col, int level) const {
  return static_cast<Status_Button>(Prefs::GetInt(ExpansionGrantKey(col, level), 0));
}
void UserData::SetStatusButtonGrant(int col, int level, Status_Button status) {
  Prefs::SetInt(ExpansionGrantKey(col, level), static_cast<int>(status));
}

int UserData::TotalCashSpend() const { return Prefs::GetInt(ACHIEVEMENT_NAME::SpendCashes, 0); }
void UserData::SetTotalCashSpend(int value) { SetCounter(ACHIEVEMENT_NAME::SpendCashes, value); }
int UserData::TotalGoldEarnFromStage() const { return Prefs::GetInt(ACHIEVEMENT_NAME::EarnGoldFromMainStage, 0); }
void UserData::SetTotalGoldEarnFromStage(int value) { SetCounter(ACHIEVEMENT_NAME::EarnGoldFromMainStage, value); }
int UserData::TimesPurchaseEnergy() const { return Prefs::GetInt(ACHIEVEMENT_NAME::PurchaseEnergy, 0); }
void UserData::SetTimesPurchaseEnergy(int value) { SetCounter(ACHIEVEMENT_NAME::PurchaseEnergy, value); }
int UserData::TotalBossDefeat() const { return Prefs::GetInt(ACHIEVEMENT_NAME::DefeatBoss, 0); }
void UserData::SetTotalBossDefeat(int value) { SetCounter(ACHIEVEMENT_NAME::DefeatBoss, value); }
int UserData::TotalChestOpen() const { return Prefs::GetInt(ACHIEVEMENT_NAME::OpenChests, 0); }
void UserData::SetTotalChestOpen(int value) { SetCounter(ACHIEVEMENT_NAME::OpenChests, value); }
int UserData::TotalIngameEquipmentDropped() const { return Prefs::GetInt(ACHIEVEMENT_NAME::GetEquipmentPieces, 0); }
void UserData::SetTotalIngameEquipmentDropped(int value) { SetCounter(ACHIEVEMENT_NAME::GetEquipmentPieces, value); }
int UserData::TotalMergeEquipmentTimes() const { return Prefs::GetInt(ACHIEVEMENT_NAME::MergeEquiment, 0); }
void UserData::SetTotalMergeEquipmentTimes(int value) { SetCounter(ACHIEVEMENT_NAME::MergeEquiment, value); }
int UserData::TotalEnemyKilled() const { return Prefs::GetInt(ACHIEVEMENT_NAME::DefeatMonster, 0); }
void UserData::SetTotalEnemyKilled(int value) { SetCounter(ACHIEVEMENT_NAME::DefeatMonster, value); }
int UserData::TotalPlayedMainStage() const { return Prefs::GetInt(ACHIEVEMENT_NAME::ChallengeMainStage, 0); }
void UserData::SetTotalPlayedMainStage(int value) { SetCounter(ACHIEVEMENT_NAME::ChallengeMainStage, value); }
int UserData::TotalLoginDays() const { return Prefs::GetInt(ACHIEVEMENT_NAME::Login, 0); }
void UserData::SetTotalLoginDays(int value) {
  SetCounter(ACHIEVEMENT_NAME::Login, value);
  // The weekly quest gets a fixed 1 for this login, while the achievement above gets the running
  // total of days.
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Weekly, WEEK_NAME::Login, 1);
  engine::Log::Info("Value login day " + std::to_string(value));
}
int UserData::TotalEquipmentRankSUnlocked() const { return Prefs::GetInt(ACHIEVEMENT_NAME::UnlockEquipmentRank, 0); }
// Bypasses SetCounter because the achievement is a yes or no: a total of 3 is stored as 3 but
// reported as 1, and a total of 0 is reported as 0.
void UserData::SetTotalEquipmentRankSUnlocked(int value) {
  Prefs::SetInt(ACHIEVEMENT_NAME::UnlockEquipmentRank, value);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::UnlockEquipmentRank,
                                             TotalEquipmentRankSUnlocked() > 0 ? 1 : 0);
}
int UserData::TotalGoldEarnedFromSellingEquipment() const {
  return Prefs::GetInt(TotalGoldEarnedFromSellingEquipmentKey, 0);
}
void UserData::SetTotalGoldEarnedFromSellingEquipment(int value) {
  Prefs::SetInt(TotalGoldEarnedFromSellingEquipmentKey, value);
}

// True only when every kind has a worn copy and each of those copies is exactly rank B; a copy of
// a higher rank also gives false.
bool UserData::HasAllEquippedItemsAtRankB() const {
  const EquipmentManager* equipment = EquipmentManager::Instance();
  // This check has to come first: the loop uses each returned item without testing it for null.
  if (!equipment->HasEquippedAllItems()) return false;
  for (int kind = 0; kind < Equipment::kKinds; ++kind) {
    int index = -1;
    // The call returns the definition and fills in the index of the worn copy; both are needed,
    // since rank belongs to the copy.
    const IEquipment* item = equipment->GetEquippedItem(static_cast<IEquipment_TYPE>(kind), &index);
    if (item->GetItemRank(index) != static_cast<int>(RANK_TYPE::B)) return false;
  }
  return true;
}
