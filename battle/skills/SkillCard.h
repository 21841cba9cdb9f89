// A skill's card: the editor-set data asset with the skill's name, picture, base values and one
// text per level, and the run level the skill has reached. Cards are shared: every scene that
// names a card's asset gets the same object, which keeps its level while the game runs (the draft
// resets it when a battle scene starts). Raising the level tells the one skill bound to the card.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/prefs/RecordJson.h"

struct SkillLevel {
  std::string discription;
  static void Describe(engine::RecordFields<SkillLevel>& f) { f.Field("discription", &SkillLevel::discription); }
};

class SkillCard {
 public:
  enum class skillType { Attack = 0, Support = 1 };

  skillType type = skillType::Attack;
  std::string skillName;
  std::string imgPreview;  // sprite name
  int cartridgeSize = 0;
  float baseAttackDmg = 0;
  float baseAttackSpeed = 0;
  float baseAttackRate = 1;
  float baseAttackRadius = 0;
  // 0: not owned in this run; 1: the first level.
  int skillLevel = 0;
  // Entry i describes level i + 1; the count is the top level.
  std::vector<SkillLevel> levels;
  // The one handler of the level-up event: the skill component bound last.
  std::function<void()> EvtLevelUp;

  // The asset's file name without folder and extension ("Grenade"), as analytics name the card.
  const std::string& name() const { return name_; }
  int TopLevel() const { return static_cast<int>(levels.size()); }
  bool IsTopLevel() const { return skillLevel >= TopLevel(); }
  bool IsAttack() const { return type == skillType::Attack; }

  // Below the top level: one level up, then the event (the level rises without a handler too).
  void LevelUp();
  void SetLevel(int val) { skillLevel = val; }
  // The text of the level a pick would reach; empty at the top level.
  std::string NextLevelText() const;

  // The shared card of a content asset (for example "data/skills/Grenade.json"); none, with a
  // log line, when the asset is missing or unusable: no level texts, or an attack card whose
  // rate is not positive (its cooldown would divide by zero).
  static SkillCard* Get(const std::string& assetPath);

  static void Describe(engine::RecordFields<SkillCard>& f) {
    f.Field("type", &SkillCard::type)
        .Field("skillName", &SkillCard::skillName)
        .Field("imgPreview", &SkillCard::imgPreview)
        .Field("cartridgeSize", &SkillCard::cartridgeSize)
        .Field("baseAttackDmg", &SkillCard::baseAttackDmg)
        .Field("baseAttackSpeed", &SkillCard::baseAttackSpeed)
        .Field("baseAttackRate", &SkillCard::baseAttackRate)
        .Field("baseAttackRadius", &SkillCard::baseAttackRadius)
        .Field("levels", &SkillCard::levels);
  }

 private:
  std::string name_;
};
