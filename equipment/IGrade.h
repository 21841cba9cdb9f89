// Grade skills: one typed bonus per rank of an equipment definition. Entry k of a definition's
// list belongs to rank k (from 0); a copy of rank r has the grades of entries 1 to r.
#pragma once

#include <string>
#include <vector>

#include "platform/prefs/RecordJson.h"

// Describes the bonus entries that GradleSkillHandler looks up and sums. An entry is a text and a
// number from IGrade plus a tag from the attack or the health enum, and a definition's entries sit
// in one gradeSkills list. The place in that list is the rank, so reordering entries changes which
// rank gives which bonus.
enum class Grade_Attack_Type {
  Damage = 0,
  TotalDamagePercent = 1,
  CritDamage = 2,
  CritRatio = 3,
  StunEnemies = 4,
  StunMiniBoss = 5,
  SkillDamage = 6,
  SkillDuration = 7,
  SkillCooldown = 8,
  PlayerAtkSpeed = 9,
  DecreaseEnemyAtkSpeed = 10,
  DecreaseBossAtkSpeed = 11,
  OneHit = 12,
  None = 13,
};

enum class Grade_Def_Type {
  HP = 0,
  TotalHP = 1,
  ReduceEnemyDamage = 2,
  ReduceMiniBossDamage = 3,
  ReduceBossDamage = 4,
  ReduceEnemyHP = 5,
  ReduceMinibossHP = 6,
  ReduceBossHP = 7,
  Healing = 8,
  StunRatio = 9,
  ImmortalTime = 10,
  RevivalTime = 11,
  PlayerSpeed = 12,
  AddArmor = 13,
  TotalArmorPercent = 14,
  SlowEnemy = 15,
  SlowMiniBoss = 16,
  SlowBoss = 17,
  None = 18,
};

// Has no Describe of its own, so a field added here must also be listed in both derived records to
// be part of them.
struct IGrade {
  std::string name;
  float value = 0;
  std::string description;
};

struct AttackGrade : IGrade {
  Grade_Attack_Type type = Grade_Attack_Type::None;
  static void Describe(engine::RecordFields<AttackGrade>& f) {
    f.Field("name", &AttackGrade::name)
        .Field("value", &AttackGrade::value)
        .Field("description", &AttackGrade::description)
        .Field("type", &AttackGrade::type);
  }
};

struct HPGrade : IGrade {
  Grade_Def_Type type = Grade_Def_Type::None;
  static void Describe(engine::RecordFields<HPGrade>& f) {
    f.Field("name", &HPGrade::name)
        .Field("value", &HPGrade::value)
        .Field("description", &HPGrade::description)
        .Field("type", &HPGrade::type);
  }
};

// A copy of rank 2 counts entries 1 and 2; entry 0 keeps its place so that the indexes match the
// ranks.
struct GradeAttackSkills {
  std::vector<AttackGrade> gradeSkills;
  static void Describe(engine::RecordFields<GradeAttackSkills>& f) { f.Field("gradeSkills", &GradeAttackSkills::gradeSkills); }
};

struct GradeHPSkills {
  std::vector<HPGrade> gradeSkills;
  static void Describe(engine::RecordFields<GradeHPSkills>& f) { f.Field("gradeSkills", &GradeHPSkills::gradeSkills); }
};
