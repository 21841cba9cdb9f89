/*
 * Drives the companion from Tick as a small state machine over isActive, isOK, isMovingToGate and
 * isMoving. Active frees her, SetChase starts a walk, Moving ends it near the target, and the
 * routine behind StartNewRun rests her before calling SetChase again. The walk to a door suspends
 * this cycle until CameGate restarts it. Other systems reach her only through the link functions
 * installed on creation.
 */
#include "battle/escort/HotGirl.h"

#include "battle/enemies/EnemyLinks.h"
#include "battle/escort/HandleGirl.h"
#include "battle/heroine/HeroineLinks.h"
#include "battle/heroine/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/run/BattleLinks.h"
#include "battle/run/OnGameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Screen.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(HotGirl)

namespace {
bool HeroineLive() { return Player::HasInstance() && Player::Instance()->isLive; }
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void HotGirl::OnCreated() {
  Tesk_Singleton::OnCreated();
  InstallLinks();
}

void HotGirl::InstallLinks() {
  // The instance is looked up at each call rather than captured, so a link called when there is no
  // companion does nothing.
  auto girl = []() -> HotGirl* { return HasInstance() ? Instance() : nullptr; };
  HeroineLinks::setCompanionHealth = [girl](float h) {
    if (HotGirl* g = girl()) g->health = g->max_health = h;
  };
  HeroineLinks::sendCompanionToGate = [girl] {
    if (HotGirl* g = girl()) g->SetMovingToGate();
  };
  BattleLinks::hotGirlStartNewRun = [girl] {
    if (HotGirl* g = girl()) g->CameGate();
  };
  EnemyLinks::companionBeaten = [girl](float damage) {
    if (HotGirl* g = girl()) g->Beaten(damage);
  };
  EnemyLinks::companionAvoidBossSkill = [girl](engine::Vec3 marker) {
    if (HotGirl* g = girl()) g->GetPosSkillOfBoss(marker);
  };
}

void HotGirl::OnDestroyed() {
  // Her hooks end with her level.
  if (_instance.Get() != this) return;
  HeroineLinks::setCompanionHealth = [](float) {};
  HeroineLinks::sendCompanionToGate = [] {};
  BattleLinks::hotGirlStartNewRun = [] {};
  EnemyLinks::companionBeaten = [](float) {};
  EnemyLinks::companionAvoidBossSkill = [](engine::Vec3) {};
}

void HotGirl::OnFirstFrame() {
  if (isActive) return;
  // Captive: she stands still until freed.
  if (agent) agent->SetEnabled(false);
}

void HotGirl::Active() {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  if (agent) agent->SetEnabled(true);
  isActive = true;
  Show(iconHelp, false);
  Show(chainGo, false);
}

void HotGirl::SetChase() {
  // A rest routine that runs out during the walk to the door ends here, so it can't replace the
  // door as her target.
  if (isMovingToGate) return;
  if (agent) {
    // This may still be an old position; the next Tick replaces it with the heroine's current one.
    agent->SetDestination(_posTarget);
    agent->stoppingDistance = kStoppingDistance;
  }
  isMoving = true;
  isOK = true;
}

void HotGirl::Moving() {
  // At 2.5 units from the target the walk ends and the rest begins; at 4 units she keeps walking.
  if (isMoving && engine::Vec3::Distance(transform().position(), _posTarget) <= kStoppingDistance) StartNewRun();
  else EnableMoving();
}

void HotGirl::StartNewRun() {
  // Stopping the earlier routine first keeps two rests from overlapping and the older one from
  // ending the new rest early.
  StopRoutine(newRun_);
  newRun_ = StartRoutine(IEStartNewRun());
}

engine::Routine HotGirl::IEStartNewRun() {
  // While this is false, Tick calls StopMoving every frame, which holds her still for the rest.
  isMoving = false;
  co_await engine::WaitForSeconds{kRestTime};
  SetChase();
}

void HotGirl::StopMoving() {
  if (agent) {
    agent->speed = 0;
    agent->SetDestination(transform().position());
  }
  if (enemyAnim) enemyAnim->SetIdle();
}

void HotGirl::EnableMoving() {
  if (agent) agent->speed = kSpeed;
  if (enemyAnim) enemyAnim->SetMove();
}

void HotGirl::SetMovingToGate() {
  engine::Transform* door = OnGameManager::Instance()->GetNextDoorForArrow();
  // In the last room there is no door ahead: she keeps what she is doing.
  if (!door) return;
  isMovingToGate = true;
  // A spot that is still active means she may not be freed yet. Setup activates her and enables
  // the agent before it is given the door as its destination.
  if (HandleGirl* spot = handleGirl.Get(); spot && spot->gameObject().activeSelf()) spot->Setup();
  _posTarget = door->position();
  if (agent) agent->SetDestination(_posTarget);
  EnableMoving();
  // Keeps the follow cycle out of the way; after CameGate, the rest and SetChase turn it on again.
  isMoving = false;
}

void HotGirl::CameGate() {
  isMovingToGate = false;
  StartNewRun();
}

void HotGirl::Tick() {
  if (!isActive) {
    // The help sign faces the way the camera looks, so it reads flat on the screen.
    if (help)
      if (engine::Screen* screen = engine::Screen::Find()) {
        const engine::Camera cam = screen->CurrentCamera();
        const engine::Vec3 at = help->transform().position();
        help->transform().LookAt(at + cam.rotation * engine::Vec3::Forward(), cam.rotation * engine::Vec3::Up());
      }
    return;
  }
  if (!HeroineLive()) {
    // isOK makes this stop happen once, on the first frame without a live heroine, and marks that
    // she must be restarted later.
    if (isOK) {
      isOK = false;
      StopMoving();
    }
    return;
  }
  // It also starts false, so the first Tick after she is freed passes through here and begins her
  // first chase.
  if (!isOK) {
    isOK = true;
    StopMoving();
    if (isMovingToGate) {
      // Stopped on her way to the door (a pause, a death): she walks on rather than waiting
      // there until the next room opens.
      if (agent) agent->SetDestination(_posTarget);
      EnableMoving();
    } else {
      SetChase();
    }
  }
  if (isMovingToGate) {
    // She walks right up to the door instead of halting 3 units short; SetChase restores the usual
    // distance.
    if (agent) agent->stoppingDistance = 0;
    return;
  }
  if (isMoving) {
    if (engine::Transform* hero = OnGameManager::Instance()->Heroine()) _posTarget = hero->position();
    if (agent) agent->SetDestination(_posTarget);
    Moving();
  } else {
    StopMoving();
  }
}

void HotGirl::Beaten(float) {
  // The damage amount is unused and health stays as it is; a hit only opens the hurt window.
  if (immortal) return;
  StartRoutine(HurtWindow());
}

engine::Routine HotGirl::HurtWindow() {
  // Set before the wait, so further hits during these 2 seconds start no second window and can't
  // hide the warning early.
  immortal = true;
  Show(iconHelp, true);
  if (GamePanel::HasInstance()) GamePanel::Instance()->ShowHurtWarning(true);
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayPlayerGirlHurting();
  co_await engine::WaitForSeconds{kHurtTime};
  if (GamePanel::HasInstance()) GamePanel::Instance()->ShowHurtWarning(false);
  Show(iconHelp, false);
  immortal = false;
}

void HotGirl::GetPosSkillOfBoss(engine::Vec3 marker) {
  posSkillBoss = marker;
  CheckDistance(marker);
}

void HotGirl::CheckDistance(engine::Vec3 marker) {
  // A boss marker closer than 3 units cuts a rest short and sets her walking, unless she is
  // already heading for the door.
  if (engine::Vec3::Distance(transform().position(), marker) < kBossMarkerReach) SetChase();
}
