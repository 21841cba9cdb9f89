// The skill draft: which cards the pool holds (caps, requirements, top levels), the draw and its
// layout, the once-per-level highlight of a new card, one pick per draft, and how a draft stops
// and restarts the run (never after her death or the result, never over another stop).
#include <gtest/gtest.h>

#include <memory>

#include "battle/heroine/HeroineLinks.h"
#include "battle/heroine/Player.h"
#include "battle/skills/SkillSelctionManager.h"
#include "data/LevelsConfig.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using Kind = SkillCard::skillType;

// Builds a draft by hand: three card slots, four icon slots for each kind, both caps at 4 and no
// card rows. A test adds rows first. It then runs one frame, which lets the manager do its own
// set-up and fill the pool, or calls SetUpPool itself. PanelOn opens the draft and Pick closes it.
// Rows added after the set-up frame reach the pool only through another SetUpPool.
class SkillDraftTest : public testing::Test {
 protected:
  void SetUp() override {
    HeroineLinks::Reset();
    w.game->game_State = GAME_STATE::GAME_PLAY;
    m = &engine::GameObject::Create("Draft").AddComponent<SkillSelctionManager>();
    // Rows that come with the component would mix into the pools, whose exact contents the tests
    // compare.
    m->listSkillCard.clear();
    m->content = &engine::GameObject::Create("Content");
    m->BG = &engine::GameObject::Create("BG");
    m->borderNewSkill = &engine::GameObject::Create("Border");
    m->iconNewSkin = &engine::GameObject::Create("Badge");
    m->borderNewSkill->SetActive(false);
    m->iconNewSkin->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      auto& slot = engine::GameObject::Create("Card" + std::to_string(i)).AddComponent<SkillCardUI>();
      m->listCardUI.push_back(&slot);
    }
    auto icons = [](std::vector<engine::Ref<Skill_IconUI>>& list, const char* name) {
      for (int i = 0; i < 4; ++i) {
        auto& icon = engine::GameObject::Create(name).AddComponent<Skill_IconUI>();
        icon.Lock = &engine::GameObject::Create("Lock");
        list.push_back(&icon);
      }
    };
    icons(m->listAtkIconUI, "Atk");
    icons(m->listSpIconUI, "Sp");
    // Adding the component lowers a cap that is above its number of icon slots, and there were
    // none at that time. The caps are therefore set again here, once the four slots exist.
    m->MaxAttackSkill = 4;
    m->MaxSupportSkill = 4;
  }
  void TearDown() override {
    // The highlight is remembered in PlayerPrefs under keys such as "Level2". A flag left behind
    // would turn the highlight off in a later test at the same level.
    engine::PlayerPrefs::DeleteAll();
    HeroineLinks::Reset();
  }

  // The number of level rows is the card's top level, so with the default of 5 a card at level 5
  // can rise no further. The returned pointer stays valid while more cards are added, because the
  // vector moves its unique_ptrs and not the cards.
  SkillCard* Card(const char* name, Kind kind = Kind::Attack, int levels = 5) {
    auto card = std::make_unique<SkillCard>();
    card->skillName = name;
    card->type = kind;
    card->levels.resize(static_cast<size_t>(levels));
    cards.push_back(std::move(card));
    return cards.back().get();
  }
  // Both levels are minimums, and 0 asks for nothing. A level just reached is enough: a row with
  // stageLevel 2 is open when the first stage stands at index 2.
  SkillCard* Row(const char* name, Kind kind = Kind::Attack, int stageLevel = 0, int heroLevel = 0) {
    SkillCard* c = Card(name, kind);
    m->listSkillCard.push_back({c, stageLevel, heroLevel});
    return c;
  }
  // Keeps order and repeats, since the tests check both.
  static std::vector<std::string> Names(const std::vector<SkillCard*>& list) {
    std::vector<std::string> out;
    for (const SkillCard* c : list) out.push_back(c->skillName);
    return out;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    // The skill is read from active slots only, so a slot the draw left unused needs no card.
    for (auto& slot : m->listCardUI)
      if (slot->gameObject().activeSelf()) out.push_back(slot->skill->skillName);
    return out;
  }
  IStage& FirstStage() { return LevelsConfig::Instance()->stages[0]; }
  Player& Heroine(int level) {
    auto& go = engine::GameObject::Create("Heroine");
    auto& p = go.AddComponent<Player>();
    p.playerData = &go.AddComponent<PlayerData>();
    p.playerData->currentLevel = level;
    p.isLive = true;
    return p;
  }
  // Picks a slot and lets the draft's closing run (it runs on real time).
  void Pick(int slot) {
    m->listCardUI[static_cast<size_t>(slot)]->OnSkillButtonClicked();
    w.eng.Frames(20);
  }

  // Declared first, so the world is built before the other members and destroyed after them.
  battle_test::BattleWorld w;
  SkillSelctionManager* m = nullptr;
  // Owns the cards; the rows, the pool and the card slots hold plain pointers to them.
  std::vector<std::unique_ptr<SkillCard>> cards;
};

TEST_F(SkillDraftTest, PoolHoldsEveryValidRowWhileSlotsAreFree) {
  Heroine(2);
  FirstStage().SetCurrentLevelInStage(1);
  Row("Grenade");
  Row("Magnet", Kind::Support);
  Row("Mine", Kind::Attack, 2);           // the first stage has not reached level index 2
  Row("Drone", Kind::Attack, 0, 3);       // the heroine has not reached level 3
  SkillCard* top = Row("Rocket");
  // Level 5 of 5 is the top, so Rocket drops out although its row asks for nothing.
  top->SetLevel(5);
  SkillCard* twice = Row("Lightning");
  // The pool is built row by row, so one card on two rows stands in it twice.
  m->listSkillCard.push_back({twice, 0, 0});
  m->SetUpPool();
  EXPECT_EQ(Names(m->Pool), (std::vector<std::string>{"Grenade", "Magnet", "Lightning", "Lightning"}));
}

TEST_F(SkillDraftTest, AFullKindOffersOnlyItsOwnedCardsBelowTheTop) {
  std::vector<SkillCard*> attack;
  for (const char* n : {"Gun", "Grenade", "Rocket", "Lightning"}) attack.push_back(Row(n));
  Row("Mine");
  Row("Magnet", Kind::Support);
  for (SkillCard* c : attack) {
    // Taking an icon slot is what makes a card owned. Its level is set separately on the next
    // line.
    m->AddSkillToLisIcontUI(c);
    c->SetLevel(1);
  }
  // Rocket is at its top, so of the four owned cards three remain. Mine is new and the attack cap
  // of 4 is reached, while Magnet counts against the support cap, which still has room.
  attack[2]->SetLevel(5);
  m->SetUpPool();
  EXPECT_EQ(Names(m->Pool), (std::vector<std::string>{"Gun", "Grenade", "Lightning", "Magnet"}))
      << "no new attack card; the owned ones come first";
}

TEST_F(SkillDraftTest, ADrawShowsUpToThreeCardsAttackFirst) {
  Row("Magnet", Kind::Support);
  Row("Grenade");
  // This frame runs the manager's set-up. The rows have to be there before it, or the pool would
  // be empty.
  w.eng.Frames(1);
  m->PanelOn();
  // Magnet's row comes first, yet Grenade takes the first slot: the layout puts attack cards ahead
  // of support cards, whatever the row order.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Grenade", "Magnet"}));
  EXPECT_FALSE(m->listCardUI[2]->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Closes this draft, since a PanelOn during an open one would only be queued.
  Pick(0);

  for (const char* n : {"A", "B", "C", "D", "E"}) Row(n);
  // Seven cards are now open for three slots: Magnet, Grenade at level 1 of 5, and the five new
  // ones.
  m->SetUpPool();
  m->PanelOn();
  const auto shown = Shown();
  ASSERT_EQ(shown.size(), 3u);
  for (const auto& n : shown) EXPECT_EQ(std::count(shown.begin(), shown.end(), n), 1) << "the shuffle draws without repeats";
}

TEST_F(SkillDraftTest, OnePickPerDraftThenTimeRunsAndTheFirstPlayEnds) {
  w.User().SetIsFirstTimePlay(true);
  SkillCard* grenade = Row("Grenade");
  SkillCard* magnet = Row("Magnet", Kind::Support);
  w.eng.Frames(1);
  m->PanelOn();
  ASSERT_TRUE(m->IsOpen());
  m->listCardUI[0]->OnSkillButtonClicked();
  // No frame runs between the two taps, so the draft has to refuse the second one at once and not
  // only when its closing is done.
  m->listCardUI[1]->OnSkillButtonClicked();
  w.eng.Frames(20);
  EXPECT_EQ(grenade->skillLevel, 1);
  EXPECT_EQ(magnet->skillLevel, 0) << "the second tap does not count";
  EXPECT_EQ(m->AtkSkillOwned.size(), 1u);
  EXPECT_FALSE(m->IsOpen());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(w.User().IsFirstTimePlay());
}

TEST_F(SkillDraftTest, AnEmptyPoolNeverStopsTheRun) {
  w.User().SetIsFirstTimePlay(true);
  w.eng.Frames(1);
  // With no card to tap, an opened panel could not be closed by a pick and time would stay at 0.
  m->PanelOn();
  EXPECT_FALSE(m->IsOpen());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(m->content->activeSelf());
  EXPECT_FALSE(w.User().IsFirstTimePlay()) << "the run goes on as after a pick";
}

TEST_F(SkillDraftTest, NoDraftAfterHerDeathOrAfterTheResult) {
  Row("Grenade");
  w.eng.Frames(1);
  Player& heroine = Heroine(1);
  heroine.isLive = false;
  m->PanelOn();
  EXPECT_FALSE(m->IsOpen());
  // She lives again, so only the finished result can refuse the next draft.
  heroine.isLive = true;
  w.game->game_State = GAME_STATE::GAME_COMPLETE;
  m->PanelOn();
  EXPECT_FALSE(m->IsOpen());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SkillDraftTest, ClosingUnderAPauseKeepsTheRunStopped) {
  Row("Grenade");
  w.eng.Frames(1);
  m->PanelOn();
  w.game->GamePause();  // a revive offer opened over the draft
  Pick(0);
  EXPECT_FALSE(m->IsOpen());
  // The draft has closed, but the pause still holds, so closing must not set time running.
  EXPECT_EQ(engine::Time::timeScale(), 0);

  // Ends the pause, so that the second half depends on the time scale alone. A draft that finds
  // time already at 0 has to leave it at 0.
  w.game->GameResume();
  engine::Time::SetTimeScale(0);  // another popup stopped time before the draft opened
  m->PanelOn();
  Pick(0);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(SkillDraftTest, ADraftAskedForWhileOneIsOpenFollowsIt) {
  Row("Grenade");
  Row("Rocket");
  w.eng.Frames(1);
  m->PanelOn();
  m->PanelOn();
  // The second request is counted instead of opening over the first, whose cards stay up.
  EXPECT_EQ(m->PendingDrafts(), 1);
  Pick(0);
  EXPECT_TRUE(m->IsOpen()) << "the second draft opened when the first closed";
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Pick(0);
  EXPECT_FALSE(m->IsOpen());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SkillDraftTest, ANewCardIsHighlightedOncePerLevelOfTheFirstStage) {
  FirstStage().SetCurrentLevelInStage(2);
  for (const char* n : {"A", "B", "C", "D"}) Row(n);
  // Its required level equals the stage's current level index, 2, which makes it the new card of
  // this level. The other four ask for 0.
  SkillCard* fresh = Row("Fresh", Kind::Attack, 2);
  w.eng.Frames(1);
  EXPECT_EQ(std::count(m->Pool.begin(), m->Pool.end(), fresh), 0) << "it will stand in the first slot anyway";
  m->PanelOn();
  EXPECT_EQ(m->listCardUI[0]->skill, fresh);
  EXPECT_TRUE(m->borderNewSkill->activeSelf());
  EXPECT_TRUE(m->iconNewSkin->activeSelf());
  // The key is "Level" followed by the level index, and it is written once the card has been
  // shown.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Level2"), 1);
  // Slot 1 holds another card: the highlight ends with the draft, whichever card is picked.
  Pick(1);
  EXPECT_FALSE(m->iconNewSkin->activeSelf());

  // The next run at the same level shows no highlight, and the card is an ordinary one again.
  auto& next = engine::GameObject::Create("NextRun").AddComponent<SkillSelctionManager>();
  next.listSkillCard = m->listSkillCard;
  // This manager has no icon slots, so its caps need raising too; at 0 no new card would be let
  // into the pool.
  next.MaxAttackSkill = next.MaxSupportSkill = 4;
  next.SetUpSkill();
  EXPECT_FALSE(next.isHadNewSkin);
  EXPECT_EQ(std::count(next.Pool.begin(), next.Pool.end(), fresh), 1);
}

TEST_F(SkillDraftTest, AClearedFirstStageNeverHighlights) {
  FirstStage().SetCurrentLevelInStage(4);
  // Late asks for level 4, which is the current level, so it would count as new. The cleared
  // level, also at 4, rules that out, and Late stays in the pool as an ordinary card.
  FirstStage().SetClearedLevelInStage(4);
  Row("A");
  Row("Late", Kind::Attack, 4);
  w.eng.Frames(1);
  EXPECT_FALSE(m->isHadNewSkin);
  EXPECT_EQ(Names(m->Pool), (std::vector<std::string>{"A", "Late"}));
}

TEST_F(SkillDraftTest, AHighlightThatBreaksTheRulesIsNotPlaced) {
  FirstStage().SetCurrentLevelInStage(1);
  SkillCard* owned[4];
  for (int i = 0; i < 4; ++i) owned[i] = Row(std::string(1, static_cast<char>('A' + i)).c_str());
  Row("Fresh", Kind::Attack, 1);
  for (SkillCard* c : owned) {
    m->AddSkillToLisIcontUI(c);
    c->SetLevel(1);
  }
  w.eng.Frames(1);  // the run's set-up resets the levels; own them again
  for (SkillCard* c : owned) c->SetLevel(1);
  // The levels changed after the set-up frame, so the pool is built again from them.
  m->SetUpPool();
  // The set-up does find a new card. Without this check the test would also pass if no highlight
  // had been found at all, and PanelOn's own look at the cap would go untested.
  ASSERT_TRUE(m->isHadNewSkin);
  m->PanelOn();
  EXPECT_NE(m->listCardUI[0]->skill->skillName, "Fresh") << "the attack cap is full";
  EXPECT_FALSE(m->borderNewSkill->activeSelf());
  EXPECT_EQ(m->AtkSkillOwned.size(), 4u);
  // The flag is written only when the card is really placed, so a refused highlight is not used
  // up.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Level1"), 0) << "it may appear in a later run";
}

}  // namespace
