/*
 * Fills and refreshes the quest screen from the lists GlobalConfig stores. A tab button reaches
 * SwitchTab, which has the tab's chest states fetched and runs Setup; Setup drops the old rows,
 * creates new ones in sorted order, adds up the points of claimed quests and works out from that
 * total which chests are open. Rows refer to quests by index into the stored list, and after a
 * claim the tab is rebuilt rather than patched. A chest state is 0 for locked, 1 for open and
 * unclaimed, 2 for claimed; the chest widgets and the tab dots both read it.
 */
#include "events/quests/QuestPopup.h"

#include "data/GlobalConfig.h"
#include "events/rewards/RewardGrants.h"
#include "events/ui/EventsUi.h"
#include "home/HomeUi.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(QuestPopup)

namespace {

GlobalConfig& Store() { return *GlobalConfig::Instance(); }

// The chest lists are kept by tab: 0 daily, 1 weekly, 2 achievement.
int ChestType(QuestPopup::Type_Tab tab) { return static_cast<int>(tab); }

}  // namespace

void QuestPopup::Describe(engine::Fields<QuestPopup>& f) {
  PopupUI::Describe(f);
  f("chestRewardTotalQuests", &QuestPopup::chestRewardTotalQuests)("textTitle", &QuestPopup::textTitle)(
      "txtTotalPoint", &QuestPopup::txtTotalPoint)("transParentElement", &QuestPopup::transParentElement)(
      "transParentElementAchieve", &QuestPopup::transParentElementAchieve)("objProgressReward", &QuestPopup::objProgressReward)(
      "sliProgressReward", &QuestPopup::sliProgressReward)("btnDaily", &QuestPopup::btnDaily)(
      "btnWeekly", &QuestPopup::btnWeekly)("btnArchievement", &QuestPopup::btnArchievement)("btnClose", &QuestPopup::btnClose)(
      "dailyNoti", &QuestPopup::dailyNoti)("weeklyNoti", &QuestPopup::weeklyNoti)("achievementNoti", &QuestPopup::achievementNoti)(
      "contentAchieve", &QuestPopup::contentAchieve)("contentMission", &QuestPopup::contentMission)(
      "bgBorder", &QuestPopup::bgBorder)("spriteChest", &QuestPopup::spriteChest)("spriteNoChest", &QuestPopup::spriteNoChest)(
      "questElementTemplate", &QuestPopup::questElementTemplate)("rowSpacing", &QuestPopup::rowSpacing);
}

const char* QuestPopup::TabName(Type_Tab tab) {
  switch (tab) {
    case Type_Tab::DAILY: return "DAILY";
    case Type_Tab::WEEKLY: return "WEEKLY";
    case Type_Tab::ARCHIEMENT: return "ARCHIEMENT";
  }
  return "";
}

void QuestPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  _dailyDatasPref = SortedRows(Store().dailyQuestDatas);
  _weekDatasPref = SortedRows(Store().weekQuestDatas);
  _archievementDatasPref = SortedRows(Store().achievementQuestDatas);
  // Skips a button that is not set, so a layout may leave one out; the handler is a member pointer
  // so the three tabs share this one connection.
  auto bind = [this](const engine::Ref<engine::Button>& button, void (QuestPopup::*handler)()) {
    if (engine::Button* b = button.Get()) b->onClick.Connect(this, [this, handler] { (this->*handler)(); });
  };
  bind(btnDaily, &QuestPopup::OnDailyButtonClick);
  bind(btnWeekly, &QuestPopup::OnWeeklyButtonClick);
  bind(btnArchievement, &QuestPopup::OnArchivementButtonClick);
  if (engine::Button* b = btnClose.Get()) b->onClick.Connect(this, [this] { Close(); });
  for (const auto& ref : chestRewardTotalQuests)
    if (ChestRewardTotalQuest* chest = ref.Get()) chest->onClicked = [this] { CheckNoties(); };
}

// The popup starts on the daily tab. _currentTab begins as ARCHIEMENT, so the first call gets past
// the same-tab check in SwitchTab and builds the rows. CheckNoties comes second because that build
// can move a daily chest from 0 to 1, which lights its dot.
void QuestPopup::DidShowContent() {
  OnDailyButtonClick();
  CheckNoties();
}

void QuestPopup::OnDailyButtonClick() { SwitchTab(Type_Tab::DAILY); }
void QuestPopup::OnWeeklyButtonClick() { SwitchTab(Type_Tab::WEEKLY); }
void QuestPopup::OnArchivementButtonClick() { SwitchTab(Type_Tab::ARCHIEMENT); }

void QuestPopup::SwitchTab(Type_Tab tab) {
  home_ui::Click();
  // A tap on the tab already open gets its Click but rebuilds nothing.
  if (_currentTab == tab) return;
  _currentTab = tab;
  SetActiveButton(btnDaily, tab == Type_Tab::DAILY);
  SetActiveButton(btnWeekly, tab == Type_Tab::WEEKLY);
  SetActiveButton(btnArchievement, tab == Type_Tab::ARCHIEMENT);
  if (tab == Type_Tab::ARCHIEMENT) {
    Setup();
    Store().GetDataChest(ChestType(tab));
  } else {
    // The quest tabs need the chest list before Setup, because Setup raises or resets its states
    // to match the points. The achievement tab's Setup changes no chest state, so there the order
    // is free to differ.
    Store().GetDataChest(ChestType(tab));
    Setup();
  }
  // On the achievement tab Setup drew the chests before GetDataChest ran, so they are drawn again
  // from the list as it now stands.
  SetupUiChest(tab);
}

// Returns positions, not records, so a row can still find its stored record after sorting. With
// row 0 at 3/5, row 1 at 5/5 and claimed, and row 2 at 5/5 and unclaimed, the result is 2, 0, 1.
std::vector<int> QuestPopup::SortedRows(const std::vector<AchievementData>& list) {
  std::vector<int> claimable, inProgress, claimed;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const AchievementData& q = list[i];
    if (IsClaimable(q)) claimable.push_back(i);
    else if (q.ProgressCurrent >= q.ProgressTarget) claimed.push_back(i);
    else inProgress.push_back(i);
  }
  claimable.insert(claimable.end(), inProgress.begin(), inProgress.end());
  claimable.insert(claimable.end(), claimed.begin(), claimed.end());
  return claimable;
}

engine::GameObject* QuestPopup::Rows(bool achievements) const {
  return achievements ? transParentElementAchieve.Get() : transParentElement.Get();
}

// Rebuilds the whole of _currentTab, which must be set beforehand. It runs on a tab change and
// again after each claim from a row.
void QuestPopup::Setup() {
  ClearChildElement();
  // The row loop adds to this total, so without the reset every rebuild would count the claimed
  // quests again.
  _totalPoint = 0;
  const bool quests = _currentTab != Type_Tab::ARCHIEMENT;
  switch (_currentTab) {
    case Type_Tab::DAILY:
      home_ui::SetText(textTitle, cachedDaily);
      SetQuestElementInterface(QUESTTYPE::Daily);
      SetGlobalListChestData(ChestType(Type_Tab::DAILY));
      break;
    case Type_Tab::WEEKLY:
      home_ui::SetText(textTitle, cachedWeekly);
      SetQuestElementInterface(QUESTTYPE::Weekly);
      SetGlobalListChestData(ChestType(Type_Tab::WEEKLY));
      break;
    case Type_Tab::ARCHIEMENT:
      home_ui::SetText(textTitle, cachedAchievement);
      home_ui::Show(objProgressReward, false);
      SetQuestAchievement();
      break;
  }
  events_ui::SetColor(bgBorder, quests ? spriteChest : spriteNoChest);
  home_ui::Show(contentMission, quests);
  home_ui::Show(contentAchieve, !quests);
  if (quests) home_ui::Show(objProgressReward, true);
  home_ui::SetText(txtTotalPoint, std::to_string(_totalPoint));
  SetupUiChest(_currentTab);
  if (engine::Slider* slider = sliProgressReward.Get()) {
    // Stops the previous run first, so two tweens never write to the slider at once when claims
    // follow each other quickly.
    barTween_.Kill();
    engine::Ref<engine::Slider> ref(slider);
    // The bar moves from its present value to the total over 100, so 45 points end at 0.45. The
    // lambdas hold a Ref and test it, since the slider may be gone before the tween ends.
    barTween_ = engine::Tween::To<float>(
                    *slider, [ref] { return ref ? ref->Value() : 0.0f; },
                    [ref](float v) {
                      if (ref) ref->SetValueWithoutNotify(v);
                    },
                    static_cast<float>(_totalPoint) / 100.0f, kBarTime)
                    .SetUpdate(true);
  }
  for (bool achievements : {false, true})
    if (engine::GameObject* rows = Rows(achievements)) events_ui::StackChildren(*rows, rowSpacing);
}

// Builds the rows of a daily or weekly list and sums the points of its claimed quests into
// _totalPoint. SetGlobalListChestData must run after it, as it reads that sum.
void QuestPopup::SetQuestElementInterface(QUESTTYPE type) {
  std::vector<AchievementData>& list = *Store().QuestList(type);
  std::vector<int>& shown = type == QUESTTYPE::Daily ? _dailyDatasPref : _weekDatasPref;
  shown = SortedRows(list);
  engine::GameObject* parent = Rows(false);
  if (!parent) return;
  for (int index : shown) {
    GenNewQuestElement(type, index, false, *parent);
    if (list[index].UnlockedStatus) _totalPoint += list[index].Points;
  }
}

void QuestPopup::SetQuestAchievement() {
  _archievementDatasPref = SortedRows(Store().achievementQuestDatas);
  engine::GameObject* parent = Rows(true);
  if (!parent) return;
  for (int index : _archievementDatasPref) GenNewQuestElement(QUESTTYPE::Achievement, index, true, *parent);
}

void QuestPopup::GenNewQuestElement(QUESTTYPE type, int index, bool isChievement, engine::GameObject& parent) {
  QuestElementUI* element = events_ui::CreateElement<QuestElementUI>(questElementTemplate, parent, "QuestPopup");
  if (!element) return;
  const bool claimed = (*Store().QuestList(type))[index].UnlockedStatus;
  element->SetUp(isChievement, type, index, claimed);
  // A claimed row gets no callbacks. For the others, a claim rebuilds the tab, since the row
  // changes place and the points may open a chest, and then refreshes the dots.
  if (!claimed) {
    element->EvtClaimClick = [this] {
      Setup();
      CheckNoties();
    };
    element->EvtGoNowClick = [this] { Close(); };
  }
}

// Brings the stored chest states in line with _totalPoint. Chests past the reached count go back
// to 0, and a reached chest at 0 becomes 1 and is saved; one already at 1 or 2 keeps its state, so
// a claimed chest is not offered twice.
void QuestPopup::SetGlobalListChestData(int chestType) {
  std::vector<int>* list = Store().ChestList(chestType);
  if (!list) return;
  // Integer division: 45 points give 2, so chests 0 and 1 are open, and 100 points give 5.
  const int open = _totalPoint > 100 ? 100 : _totalPoint / kPointsPerChest;
  for (int k = 0; k < static_cast<int>(list->size()); ++k) {
    int& state = (*list)[k];
    if (k >= open) {
      // Kept in memory only; the next save of the list stores it.
      state = 0;
    } else if (state == 0) {
      state = 1;
      Store().SaveDataChest(chestType);
    }
  }
}

void QuestPopup::SetupUiChest(Type_Tab type) {
  if (std::vector<int>* list = Store().ChestList(ChestType(type))) SetChestReward(*list);
}

void QuestPopup::SetChestReward(const std::vector<int>& list) {
  for (const auto& ref : chestRewardTotalQuests) {
    ChestRewardTotalQuest* chest = ref.Get();
    if (!chest) continue;
    // A chest whose id has no entry in the list is drawn as locked.
    const int state = chest->id >= 0 && chest->id < static_cast<int>(list.size()) ? list[chest->id] : 0;
    // Cleared before each redraw, so a chest that went from open to claimed or locked loses its
    // old claim handler.
    chest->EventClickChestRqt = nullptr;
    if (state == 2) {
      chest->SetClaimedUIChest();
    } else if (state == 1) {
      chest->SetUnLockUIChest();
      chest->EventClickChestRqt = [this](int id) { ClickChestRqt(id); };
    } else {
      chest->SetLockUIChest();
    }
  }
}

// Claims one open chest of the current quest tab. The state is tested again here, so a second call
// for a chest already at 2 does nothing.
void QuestPopup::ClickChestRqt(int id) {
  const int type = ChestType(_currentTab);
  std::vector<int>* list = Store().ChestList(type);
  if (_currentTab == Type_Tab::ARCHIEMENT || !list || id < 0 || id >= static_cast<int>(list->size()) || (*list)[id] != 1)
    return;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenChest();
  // Chest id 0 gives 1 pull and id 4 gives 5. When no box could be opened the state stays 1, so
  // the chest can be clicked again; only a success is marked 2 and saved.
  if (!RewardGrants::OpenSupplyBox(RewardGrants::Box::ChestDaily, id + 1, true)) return;
  (*list)[id] = 2;
  Store().SaveDataChest(type);
  SetupUiChest(_currentTab);
}

void QuestPopup::CheckNoties() {
  GlobalConfig& store = Store();
  CheckNotiArea(store.listChestDaily, store.dailyQuestDatas, dailyNoti);
  CheckNotiArea(store.listChestWeekly, store.weekQuestDatas, weeklyNoti);
  CheckNotiArea(store.listChestArchievement, store.achievementQuestDatas, achievementNoti);
}

// One open chest or one finished, unclaimed quest is enough to show the dot; with neither, it is
// hidden.
void QuestPopup::CheckNotiArea(const std::vector<int>& chests, const std::vector<AchievementData>& quests,
                               const engine::Ref<engine::GameObject>& noti) {
  bool on = false;
  for (int state : chests) on = on || state == 1;
  for (const AchievementData& q : quests) on = on || IsClaimable(q);
  home_ui::Show(noti, on);
}

// Relies on child order: child 0 is the unselected look and child 1 the selected one. A button
// with fewer children switches just those it has.
void QuestPopup::SetActiveButton(const engine::Ref<engine::Button>& btn, bool isSelect) {
  engine::Button* b = btn.Get();
  if (!b) return;
  engine::Transform& t = b->gameObject().transform();
  if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(!isSelect);
  if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(isSelect);
}

// Empties both row containers, whichever tab is open. The rows go at the end of the frame, so the
// row whose claim started the rebuild still exists while its callback finishes.
void QuestPopup::ClearChildElement() {
  for (bool achievements : {false, true})
    if (engine::GameObject* rows = Rows(achievements)) events_ui::DestroyChildren(*rows);
}
