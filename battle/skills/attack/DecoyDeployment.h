// The decoy radar skill: every remote cooldown, at the first frame with an enemy in view, it
// moves the scene's one decoy to the heroine and sets it up for its life time; the decoy's
// lights blink in a cycle for the rest of the battle scene.
#pragma once

#include <vector>

#include "battle/skills/AttackSkill.h"
#include "battle/skills/attack/DecoyObject.h"
#include "data/RemoteRecords.h"

class DecoyDeployment : public AttackSkill {
 public:
  static constexpr float kBlinkStep = 0.1f;
  static constexpr float kStunRaise = 30;

  float stunnedTime = 2;  // stun seconds the burst adds
  float nextTimeToAttack = 0;
  engine::Ref<DecoyObject> decoy;
  std::vector<engine::Ref<engine::GameObject>> images;  // the blinking lights
  bool isStunBoss = false;
  // The radar's life, cooldown and radius when no remote configuration runs (a preview, a
  // test): the start-up values the game ships with.
  SkillRemoteConfig builtInRadar{5, 12, 4};

  void OnFirstFrame() override;
  void Tick() override;
  void SetUpSkill() override;
  void InstantiateDecoyObj();
  void IncreaseStunnedTime(float percent) { stunnedTime *= 1 + percent / 100; }
  // The burst's radius: the remote radius, grown by the skill's own radius raises.
  float BurstRadius() const;
  bool IsBlinking() const { return blinking_; }
  // The remote radar values, or the built-in ones.
  SkillRemoteConfig Radar() const;

  static void Describe(engine::Fields<DecoyDeployment>& f) {
    AttackSkill::Describe(f);
    f("stunnedTime", &DecoyDeployment::stunnedTime);
    f("decoy", &DecoyDeployment::decoy);
    f("images", &DecoyDeployment::images);
  }

 private:
  engine::Routine IEImageAnim();
  bool blinking_ = false;
};
