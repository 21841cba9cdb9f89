// Quest definitions (editor data) and the stored progress rows made from them.
#pragma once

#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "platform/prefs/RecordJson.h"

// Turns quest definitions into progress rows. An MMAchievementList holds the definitions, and
// ToRows asks each for its AchievementData, a smaller record with the texts, target and progress.
// Rows are independent copies, so progress made on a row never reaches the definition it came
// from.
enum class AchievementTypes { Simple = 0, Progress = 1 };

// One quest's progress, joined to its definition by AchievementID. The text names in Describe are
// separate from the C++ names, so renaming a member here does not by itself rename the stored
// field.
struct AchievementData {
  std::string AchievementID;
  std::string Title;
  std::string Description;
  int Points = 0;
  int ProgressTarget = 0;
  int ProgressCurrent = 0;
  bool UnlockedStatus = false;
  QuestTarget questTarget = QuestTarget::None;
  static void Describe(engine::RecordFields<AchievementData>& f) {
    f.Field("AchievementID", &AchievementData::AchievementID)
        .Field("Title", &AchievementData::Title)
        .Field("Description", &AchievementData::Description)
        .Field("Points", &AchievementData::Points)
        .Field("ProgressTarget", &AchievementData::ProgressTarget)
        .Field("ProgressCurrent", &AchievementData::ProgressCurrent)
        .Field("UnlockedStatus", &AchievementData::UnlockedStatus)
        .Field("questTarget", &AchievementData::questTarget);
  }
};

// The full definition. Its QuestTarget member has the same name as its enum type, so inside this
// struct the type has to be written ::QuestTarget. The row calls the same value questTarget, with
// a small q.
struct MMAchievement {
  std::string AchievementID;
  AchievementTypes AchievementType = AchievementTypes::Simple;
  ::QuestTarget QuestTarget = ::QuestTarget::None;
  bool HiddenAchievement = false;
  bool UnlockedStatus = false;
  std::string Title;
  std::string Description;
  int Points = 0;
  // Content names, as records name their pictures and sounds (a sprite name, a clip name); empty
  // for none. Nothing shows or plays them yet, and the progress rows do not carry them.
  std::string LockedImage;
  std::string UnlockedImage;
  std::string UnlockedSound;
  int ProgressTarget = 0;
  int ProgressCurrent = 0;

  // Builds a new row on each call and leaves the definition unchanged. AchievementType and
  // HiddenAchievement are not copied, so code that needs them must go back to the definition.
  AchievementData GetAchievementData() const {
    AchievementData row;
    row.AchievementID = AchievementID;
    row.Title = Title;
    row.Description = Description;
    row.Points = Points;
    row.questTarget = QuestTarget;
    row.ProgressTarget = ProgressTarget;
    // Copied, not reset: a definition with ProgressCurrent 2 and ProgressTarget 10 gives a row
    // starting at 2 of 10.
    row.ProgressCurrent = ProgressCurrent;
    // A row starts locked even when the definition's own UnlockedStatus is true.
    row.UnlockedStatus = false;
    return row;
  }
  static void Describe(engine::RecordFields<MMAchievement>& f) {
    f.Field("AchievementID", &MMAchievement::AchievementID)
        .Field("AchievementType", &MMAchievement::AchievementType)
        .Field("QuestTarget", &MMAchievement::QuestTarget)
        .Field("HiddenAchievement", &MMAchievement::HiddenAchievement)
        .Field("UnlockedStatus", &MMAchievement::UnlockedStatus)
        .Field("Title", &MMAchievement::Title)
        .Field("Description", &MMAchievement::Description)
        .Field("Points", &MMAchievement::Points)
        .Field("LockedImage", &MMAchievement::LockedImage)
        .Field("UnlockedImage", &MMAchievement::UnlockedImage)
        .Field("UnlockedSound", &MMAchievement::UnlockedSound)
        .Field("ProgressTarget", &MMAchievement::ProgressTarget)
        .Field("ProgressCurrent", &MMAchievement::ProgressCurrent);
  }
};

struct MMAchievementList {
  std::string AchievementsListID = "AchievementsList";
  std::vector<MMAchievement> Achievements;

  // Gives one row per definition in the same order, duplicate ids included, and an empty list for
  // no definitions. The rows carry starting progress, so putting them in place of saved rows would
  // discard what the player has gained.
  std::vector<AchievementData> ToRows() const {
    std::vector<AchievementData> rows;
    rows.reserve(Achievements.size());
    for (const MMAchievement& a : Achievements) rows.push_back(a.GetAchievementData());
    return rows;
  }
  static void Describe(engine::RecordFields<MMAchievementList>& f) {
    f.Field("AchievementsListID", &MMAchievementList::AchievementsListID)
        .Field("Achievements", &MMAchievementList::Achievements);
  }
};
