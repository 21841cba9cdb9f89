// A run in progress for the skill tests: the heroine from her template, prepared and started,
// with 100 damage and no equipment grades, and helpers that make a skill on its real card and
// pools filled from the game's own templates.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/PlayerSkill.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/SceneManager.h"
#include "tests/battle/heroine/HeroTestSupport.h"

namespace skill_test {

struct SkillWorld : hero_test::HeroWorld {
  static constexpr float kHeroDamage = 100;

  SkillWorld() {
    StartRun();
    Attr().Damage = kHeroDamage;
    const GradleSkillHandler& g = EquipmentManager::Instance()->gradleSkillHandler;
    EXPECT_EQ(g.GetAttackSKillSkillDamagePercent(), 0);
    EXPECT_EQ(g.GetAttackSkillActiveSkillCoolDown(), 0);
    EXPECT_EQ(g.GetAttackSkillDurationOfActiveSkill(), 0);
  }
  ~SkillWorld() {
    for (SkillCard* c : cards_) c->SetLevel(0);
  }

  // A skill component on its own object, bound to the card of that asset name, at level 0.
  template <class T>
  T& Skill(const std::string& card, const std::string& name = {}) {
    auto& s = engine::GameObject::Create(name.empty() ? card : name).AddComponent<T>();
    s.skillControll = "data/skills/" + card + ".json";
    SkillCard* c = s.Card();
    EXPECT_NE(c, nullptr) << card;
    if (c) {
      c->SetLevel(0);
      cards_.push_back(c);
    }
    eng.Frames(1);
    return s;
  }
  static void Raise(PlayerSkill& s, int levels) {
    for (int i = 0; i < levels; ++i) s.Card()->LevelUp();
  }

  // A pool whose list holds `n` inactive copies of a template.
  template <class Pool, class Item>
  Pool& MakePool(std::vector<engine::Ref<Item>> Pool::*list, const std::string& tpl, int n) {
    auto& pool = engine::GameObject::Create(tpl).template AddComponent<Pool>();
    for (int i = 0; i < n; ++i) {
      engine::GameObject* go = engine::Instantiate(tpl, &pool.transform());
      EXPECT_NE(go, nullptr) << tpl;
      if (go) (pool.*list).emplace_back(go->template GetComponent<Item>());
    }
    return pool;
  }

  float Health(const EnemyController& e) const { return e.enemyData->Health; }

 private:
  std::vector<SkillCard*> cards_;
};

}  // namespace skill_test
