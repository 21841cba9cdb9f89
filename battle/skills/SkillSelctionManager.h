// The skill draft and the run's owned skills. At a battle scene's first frame it resets every
// listed card, gives the heroine her gun's card at level 1 and builds the pool of cards that may
// be offered; each draft stops time and shows up to three cards drawn from the pool, one pick
// raises a card, and closing rebuilds the pool. It also keeps the owned attack and support cards
// within their caps, the small icon strip, and the once-per-level highlight of a newly unlocked
// card in the first campaign stage.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/SkillCard.h"
#include "battle/skills/SkillCardUI.h"
#include "battle/skills/Skill_IconUI.h"
#include "framework/Tesk_Singleton.h"
#include "platform/anim/Animator.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"

// One row of the draft list: a card and what must be reached before it is offered.
struct SkillSelection {
  std::string skillCard;  // the card's asset
  int lvGameRequire = 0;  // the first campaign stage's current level index (0..4)
  int lvRequire = 0;      // the heroine's in-run level
  static void Describe(engine::RecordFields<SkillSelection>& f) {
    f.Field("skillCard", &SkillSelection::skillCard)
        .Field("lvGameRequire", &SkillSelection::lvGameRequire)
        .Field("lvRequire", &SkillSelection::lvRequire);
  }
};

class SkillSelctionManager : public Tesk_Singleton<SkillSelctionManager> {
 public:
  static constexpr int kCardsPerDraft = 3;
  static constexpr float kOpenScale = 0.8f;
  static constexpr float kOpenTime = 0.2f;
  static constexpr const char* kHealPlacement = "game_healing";

  // A row with its card loaded; rows whose card is unusable are left out when the list loads.
  struct Row {
    SkillCard* skillCard = nullptr;
    int lvGameRequire = 0;
    int lvRequire = 0;
  };

  // ---- editor-set ----
  engine::Ref<engine::GameObject> BG;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> panelNewSkill;
  engine::Ref<engine::Joystick> joystick;
  std::vector<engine::Ref<SkillCardUI>> listCardUI;
  std::vector<engine::Ref<Skill_IconUI>> listAtkIconUI;
  std::vector<engine::Ref<Skill_IconUI>> listSpIconUI;
  std::string baseSkillAsset;
  std::string listSkillCardAsset = "data/skills/SkillList.json";
  int MaxAttackSkill = 4;
  int MaxSupportSkill = 4;
  engine::Ref<engine::Animator> animSelectSkill;
  engine::Ref<engine::Button> btnHealing;
  engine::Ref<engine::GameObject> borderNewSkill;
  engine::Ref<engine::Animator> animBorder;
  engine::Ref<engine::GameObject> iconNewSkin;

  // ---- run ----
  SkillCard* baseSkill = nullptr;
  std::vector<Row> listSkillCard;
  std::vector<SkillCard*> Pool;
  std::vector<SkillCard*> AtkSkillOwned;
  std::vector<SkillCard*> SpSkillOwned;
  std::vector<SkillCard*> tempList;
  SkillCard* newSkill = nullptr;
  bool isHadNewSkin = false;
  bool isRemoveSkinFromPool = false;
  bool isShowPanalNewSkill = false;
  bool isFirstSelect = true;
  bool willHealing = false;

  SkillCard* GetWeaponSkill() const { return baseSkill; }

  void OnCreated() override;
  void OnFirstFrame() override;

  // ---- owned skills ----
  void AddSkillToLisIcontUI(SkillCard* card);
  bool attackFull() const { return static_cast<int>(AtkSkillOwned.size()) >= MaxAttackSkill; }
  bool supportFull() const { return static_cast<int>(SpSkillOwned.size()) >= MaxSupportSkill; }
  void RefreshSmallIconUI();
  void ShowUIGunBePicked(int _gun);

  // ---- the draft ----
  void SetUpSkill();
  void SetUpPool();
  bool isSkillIvalid(const Row& row);
  void CheckNewSkill(const Row& row);
  void RandomCard();
  static bool OrderOnType(const SkillCard* x, const SkillCard* y) { return x->type < y->type; }
  void PanelOn();
  void SetUpElement();
  void SelectedSkill();
  void PanelOff();
  void HidePanelNewSkill(bool isShowIcon);
  void OnButtonHeallingClicked();

  // From PanelOn until the pick's close has finished.
  bool IsOpen() const { return open_; }
  // Drafts asked for while one was open; each opens when the one before has closed.
  int PendingDrafts() const { return pending_; }

  static void Describe(engine::Fields<SkillSelctionManager>& f);

 private:
  // The row may be offered now: level requirements met and the card below its top level.
  bool IsRowValid(const Row& row) const;
  // A card of a kind that is full may come only as an owned card.
  bool FitsCaps(const SkillCard& card) const;
  void PlaceHighlight();
  void Close();
  void ShowJoystick(bool show);
  void LoadList();

  bool open_ = false;
  bool stoppedTime_ = false;
  int pending_ = 0;
};
