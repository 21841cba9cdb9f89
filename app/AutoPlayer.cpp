#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "battle/enemies/EnemyBullet.h"
#include "battle/enemies/EnemyController.h"
#include "battle/enemies/SlamEchoDamage.h"
#include "battle/heroine/HealingGameplayButton.h"
#include "battle/heroine/Player.h"
#include "battle/heroine/PlayerData.h"
#include "battle/hud/GamePanel.h"
#include "battle/results/GameLosePopup.h"
#include "battle/results/GameWinPopup.h"
#include "battle/results/RevivePanel.h"
#include "battle/results/WarningPopup.h"
#include "battle/run/OnGameManager.h"
#include "battle/run/ShapeRenderer.h"
#include "battle/skills/SkillCardUI.h"
#include "battle/skills/SkillSelctionManager.h"
#include "home/BattlePanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {

// The heroine fires on her own: she keeps the nearest enemy at a range where her bullets reach
// it and its blows do not reach her.
constexpr float kEngageFar = 7.0f;
constexpr float kEngageNear = 4.5f;
// How far beyond a warning ring's edge she stays.
constexpr float kRingMargin = 1.2f;
// A control that did not react is tapped again after this many frames.
constexpr int kTapRetryFrames = 20;
// Popups slide in on real time: they are tapped once they have stood this long.
constexpr int kPopupSettleFrames = 45;
// The stick is pushed this far out of its ring's radius.
constexpr float kStickReach = 0.8f;
// A boss hits hard and its crowd closes in: she keeps it near the edge of her sight (9 m).
constexpr float kBossFar = 8.5f;
constexpr float kBossNear = 6.5f;
// An enemy bullet that would pass closer than this, within this distance, is stepped away from.
constexpr float kBulletLane = 1.1f;
constexpr float kBulletSight = 5.0f;
// A healing video that has not answered after this many frames is given up on.
constexpr int kHealWaitFrames = 600;

// The cards a player takes first, by the name the card shows: the skills that fight on their
// own, her gun's next tier, then more damage and toughness; the gains that do not fight last.
constexpr const char* kCardWishes[] = {
    "Gun Drone", "Rocket Drone", "Lightning", "Gun", "Rocket", "Bio Shield", "Hi-Power Bullet", "Grenade",
    "Strong Body", "Stonk", "Molotov", "Explosive Mine", "Energy Cube", "Decoy Radar", "Toxic Chemical",
    "Poison", "Energy Drink", "Magnet", "Tech Battery", "Exp Gain", "Gold Gain"};

// Cards print their names in capitals.
bool SameName(const std::string& shown, const char* name) {
  return std::equal(shown.begin(), shown.end(), name, name + std::strlen(name),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b)); });
}

int CardWish(const std::string& name) {
  const int n = static_cast<int>(std::size(kCardWishes));
  for (int i = 0; i < n; ++i)
    if (SameName(name, kCardWishes[i])) return i;
  return n;
}

template <class T>
T* Find() {
  return engine::FindObjectOfType<T>();
}

bool Usable(const engine::Button* b) {
  return b && b->gameObject().activeInHierarchy() && b->IsInteractable();
}

engine::Vec2 Centre(const engine::GameObject& widget) {
  const engine::Rect r = engine::ScreenLayoutOf(widget).rect;
  return {r.x + r.width / 2, r.y + r.height / 2};
}

engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void AutoPlayer::BeforeFrame() {
  ++frame_;
  if (releasePending_) {
    // A tap's release comes in the frame after its press, as a finger's would.
    renderer_.InjectPointer(engine::PointerPhase::Up, releaseAt_);
    releasePending_ = false;
    return;
  }
  if (finished_) return;
  NoteRun();
  if (leftResult_) {
    ReleaseStick();
    if (engine::SceneManager::GetActiveScene().name() == "Home") finished_ = true;
    return;
  }
  if (TapWhatIsShown()) return;
  Steer();
}

void AutoPlayer::NoteRun() {
  OnGameManager* game = Find<OnGameManager>();
  if (!game || outcome_ != Outcome::None) return;
  // Before its first start a run's state reads as ended too.
  if (game->game_State == GAME_STATE::GAME_PLAY) sawPlay_ = true;
  if (!sawPlay_) return;
  // Read until the run ends (an unfinished run reports how far it came), not after: the result
  // popups' time is not the run's.
  runTime_ = engine::Time::time() - game->startTime;
  kills_ = game->killedEnemy;
  if (Player* p = Find<Player>())
    if (PlayerData* d = p->playerData.Get()) level_ = d->currentLevel;
  if (game->IsEnded()) outcome_ = game->game_State == GAME_STATE::GAME_COMPLETE ? Outcome::Won : Outcome::Lost;
}

bool AutoPlayer::TapWhatIsShown() {
  // The result popups: leave by Home, which pays the one claim.
  auto leave = [this](const void* popup, const ResultReward& reward, const engine::Button* home, bool left, bool withCash) {
    if (left) {
      coins_ = ResultReward::kCoinFactor * reward.totalCoin + (withCash ? reward.totalCash : 0);
      exp_ = reward.totalExp;
      items_ = books_ = 0;
      for (size_t k = 0; k < static_cast<size_t>(ResultReward::kKinds); ++k) {
        items_ += reward.arr[k];
        books_ += reward.arr1[k];
      }
      leftResult_ = true;
      return;
    }
    if (!ReleaseStick() && Settled(popup)) TapIfUsable(home);
  };
  if (GameWinPopup* win = GameWinPopup::instance(); win && win->gameObject().activeInHierarchy()) {
    leave(win, win->reward, win->btnHome.Get(), win->HasLeft(), true);
    return true;
  }
  if (GameLosePopup* lose = GameLosePopup::instance(); lose && lose->gameObject().activeInHierarchy()) {
    leave(lose, lose->reward, lose->btnHome.Get(), lose->HasLeft(), false);
    return true;
  }
  if (RevivePanel* offer = RevivePanel::Open()) {
    if (!ReleaseStick() && Settled(offer)) TapIfUsable(offer->btnClose.Get());
    return true;
  }
  if (SkillSelctionManager* draft = Find<SkillSelctionManager>(); draft && draft->IsOpen()) {
    if (ReleaseStick() || !Settled(draft)) return true;
    Draft(*draft);
    return true;
  }
  // A returning player starts on the hub: Play on the battle tab, through the warning if one
  // asks whether she is strong enough.
  if (WarningPopup* warning = WarningPopup::instance(); warning && warning->gameObject().activeInHierarchy()) {
    if (Settled(warning)) TapIfUsable(warning->btnContinue.Get());
    return true;
  }
  if (BattlePanel* hub = Find<BattlePanel>(); hub && outcome_ == Outcome::None) {
    if (playFromHub_) TapIfUsable(hub->btnPlay.Get());
    return true;
  }
  if (TapHealing()) return true;
  if (GamePanel* hud = Find<GamePanel>(); hud && Usable(hud->btnTapToPlay.Get())) {
    OnGameManager* game = Find<OnGameManager>();
    if (!game || (!game->IsPreparing() && !hud->isPause)) {
      popup_ = nullptr;
      return false;
    }
    if (!ReleaseStick()) TapIfUsable(hud->btnTapToPlay.Get());
    return true;
  }
  popup_ = nullptr;
  return false;
}

void AutoPlayer::Draft(const SkillSelctionManager& draft) {
  // Low on health the draft offers a heal for a video: taken, and the pick waits for its answer
  // (a pick before it would close the draft without the heal).
  const engine::Button* heal = draft.btnHealing.Get();
  if (Usable(heal)) {
    if (healOffer_ != &draft) {
      if (TapIfUsable(heal)) {
        healOffer_ = &draft;
        healAskedAt_ = frame_;
      }
      return;
    }
    if (frame_ - healAskedAt_ < kHealWaitFrames) return;
  }
  const SkillCardUI* best = nullptr;
  int bestWish = 0;
  for (const engine::Ref<SkillCardUI>& card : draft.listCardUI) {
    if (!card || !card->gameObject().activeInHierarchy()) continue;
    // Her gun's card carries the gun's own name.
    const bool gun = card->skill && card->skill == draft.GetWeaponSkill();
    const int wish = CardWish(gun ? "Gun" : card->skillName ? card->skillName->text : std::string());
    if (!best || wish < bestWish) {
      best = card.Get();
      bestWish = wish;
    }
  }
  if (best && TapIfUsable(best->skillButton.Get())) healOffer_ = nullptr;
}

bool AutoPlayer::TapHealing() {
  HealingGameplayButton* offer = Find<HealingGameplayButton>();
  if (!offer || !offer->isShowing || !Usable(offer->selfButton.Get())) {
    if (healOffer_ == offer) healOffer_ = nullptr;
    return false;
  }
  // Once per showing: a second tap would ask for a second video.
  if (healOffer_ == offer && frame_ - healAskedAt_ < kHealWaitFrames) return false;
  if (ReleaseStick() || !TapIfUsable(offer->selfButton.Get())) return true;
  healOffer_ = offer;
  healAskedAt_ = frame_;
  return true;
}

bool AutoPlayer::Settled(const void* popup) {
  if (popup != popup_) {
    popup_ = popup;
    popupSince_ = frame_;
  }
  return frame_ - popupSince_ >= kPopupSettleFrames;
}

bool AutoPlayer::TapIfUsable(const engine::Button* button) {
  if (!Usable(button) || frame_ < nextTapFrame_) return false;
  Tap(button->gameObject());
  nextTapFrame_ = frame_ + kTapRetryFrames;
  return true;
}

void AutoPlayer::Tap(const engine::GameObject& widget) {
  const engine::Vec2 p = Centre(widget);
  renderer_.InjectPointer(engine::PointerPhase::Down, p);
  releasePending_ = true;
  releaseAt_ = p;
}

void AutoPlayer::HoldStick(engine::Vec2 direction) {
  GamePanel* hud = Find<GamePanel>();
  engine::Joystick* stick = hud ? hud->joystick.Get() : nullptr;
  if (!stick || !stick->gameObject().activeInHierarchy()) return;
  const engine::GameObject& ring = stick->background ? stick->background->gameObject() : stick->gameObject();
  const engine::Rect r = engine::ScreenLayoutOf(ring).rect;
  if (!stickHeld_) {
    // Down on the ring's centre, then a drag out: the stick follows the finger from there on.
    stickCentre_ = {r.x + r.width / 2, r.y + r.height / 2};
    renderer_.InjectPointer(engine::PointerPhase::Down, stickCentre_);
    stickHeld_ = true;
    return;
  }
  renderer_.InjectPointer(engine::PointerPhase::Move, stickCentre_ + direction * (r.width * 0.5f * kStickReach));
}

bool AutoPlayer::ReleaseStick() {
  if (!stickHeld_) return false;
  renderer_.InjectPointer(engine::PointerPhase::Up, stickCentre_);
  stickHeld_ = false;
  return true;
}

std::optional<engine::Vec2> AutoPlayer::ScreenDirection(engine::Vec3 from, engine::Vec3 worldDirection) const {
  engine::Screen* screen = engine::Screen::Find();
  if (!screen) return std::nullopt;
  const engine::Camera cam = screen->CurrentCamera();
  const engine::Vec3 a = cam.WorldToScreen(from), b = cam.WorldToScreen(from + worldDirection.Normalized());
  const engine::Vec2 d = engine::Vec2{b.x - a.x, b.y - a.y}.Normalized();
  if (a.z <= 0 || b.z <= 0 || d.SqrMagnitude() == 0) return std::nullopt;
  return d;
}

engine::Vec3 AutoPlayer::WayTowards(engine::Vec3 from, engine::Vec3 goal) const {
  engine::NavMesh* mesh = engine::NavigationSystem::Get().mesh();
  if (!mesh) return goal - from;
  const engine::NavPath path = mesh->FindPath(from, goal);
  for (const engine::Vec3& corner : path.corners)
    if (engine::Vec3::Distance(Flat(corner), Flat(from)) > 0.3f) return corner - from;
  return goal - from;
}

std::optional<engine::Vec3> AutoPlayer::Dodge(engine::Vec3 at) const {
  for (EnemyBullet* bullet : engine::FindObjectsOfType<EnemyBullet>()) {
    const engine::Vec3 p = Flat(bullet->transform().position());
    const engine::Vec3 ahead = Flat(bullet->transform().forward()).Normalized();
    const engine::Vec3 toHer = Flat(at) - p;
    const float along = engine::Vec3::Dot(toHer, ahead);
    if (along <= 0 || along > kBulletSight) continue;
    const engine::Vec3 side = toHer - ahead * along;
    if (side.Magnitude() >= kBulletLane) continue;
    // Off its line on the side she is already on (either side when it comes straight at her).
    const engine::Vec3 left{-ahead.z, 0, ahead.x};
    return side.SqrMagnitude() > 1e-4f ? side.Normalized() : left;
  }
  return std::nullopt;
}

void AutoPlayer::Steer() {
  Player* heroine = Find<Player>();
  OnGameManager* game = Find<OnGameManager>();
  if (!heroine || !game || game->IsEnded() || engine::Time::timeScale() == 0) {
    ReleaseStick();
    return;
  }
  const engine::Vec3 at = heroine->transform().position();

  // Out of every boss warning ring first: straight away from its centre.
  for (BossWarningSkill* ring : engine::FindObjectsOfType<BossWarningSkill>()) {
    const ShapeRenderer* shape = ring->GetComponent<ShapeRenderer>();
    if (!shape) continue;
    const engine::Vec3 centre = ring->transform().TransformPoint(shape->center);
    const engine::Vec3 scale = ring->transform().lossyScale();
    const float radius = shape->radius * std::max(scale.x, scale.z) + kRingMargin;
    const engine::Vec3 away = Flat(at - centre);
    if (away.Magnitude() >= radius) continue;
    const engine::Vec3 out = away.SqrMagnitude() > 1e-4f ? away : Flat(heroine->transform().right());
    if (auto d = ScreenDirection(at, out)) return HoldStick(*d);
  }

  if (auto away = Dodge(at))
    if (auto d = ScreenDirection(at, *away)) return HoldStick(*d);

  // The nearest enemy she can walk to (those behind a closed door wait for her), and the push
  // away from every one that comes close.
  engine::NavMesh* mesh = engine::NavigationSystem::Get().mesh();
  const EnemyController* nearest = nullptr;
  float best = 1e9f;
  engine::Vec3 crowd;
  // Paths are asked for nearest first (the first one found wins a tie), so most frames ask one.
  std::vector<std::pair<float, const EnemyController*>> byDistance;
  for (EnemyController* e : engine::FindObjectsOfType<EnemyController>()) {
    if (e->isDead) continue;
    const engine::Vec3 p = e->transform().position();
    const float d = engine::Vec3::Distance(Flat(p), Flat(at));
    if (d < kEngageFar) crowd += Flat(at - p).Normalized() / std::max(d, 0.5f);
    byDistance.emplace_back(d, e);
  }
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [d, e] : byDistance) {
    if (mesh && mesh->PathStatus(at, e->transform().position()) != engine::NavPathStatus::Complete) continue;
    best = d;
    nearest = e;
    break;
  }
  engine::Vec3 way;
  const int room = game->currentRoomID, rooms = static_cast<int>(game->rooms.size());
  const RoomManager* here = room < rooms ? game->rooms[room].Get() : nullptr;
  if (nearest) {
    const engine::Vec3 p = nearest->transform().position();
    const bool boss = nearest->enemyData && nearest->enemyData->mode == EnemyMode::Boss;
    if (best > (boss ? kBossFar : kEngageFar)) {
      way = WayTowards(at, p);
    } else if (best < (boss ? kBossNear : kEngageNear)) {
      // Back off from the crowd, leaning towards the room's middle so a wall does not pin her.
      const engine::Vec3 middle = here ? Flat(here->center - at) : engine::Vec3{};
      way = crowd.Normalized() + middle.Normalized() * std::min(1.0f, middle.Magnitude() / 6.0f);
    } else {
      return static_cast<void>(ReleaseStick());
    }
  } else if (game->_isClearedRoom && room + 1 < rooms && game->rooms[room + 1]) {
    // The room is clear: on to the next room's middle. Its door stops the path until she
    // touches it; from the path's end she walks straight on into the door, which opens it.
    way = WayTowards(at, game->rooms[room + 1]->center);
  } else if (room < rooms && game->rooms[room] && engine::Vec3::Distance(Flat(at), Flat(game->rooms[room]->center)) > 3) {
    // Between two batches of the room: back to its middle, where the next ones find her.
    way = WayTowards(at, game->rooms[room]->center);
  } else {
    return static_cast<void>(ReleaseStick());
  }
  if (auto d = ScreenDirection(at, Flat(way))) HoldStick(*d);
  else ReleaseStick();
}

std::string AutoPlayer::Report() const {
  const char* outcome = outcome_ == Outcome::Won ? "won" : outcome_ == Outcome::Lost ? "lost" : "unfinished";
  char line[256];
  std::snprintf(line, sizeof line,
                "outcome=%s time=%.1fs kills=%d level=%d reward: coins=%d exp=%d equipment=%d books=%d", outcome,
                static_cast<double>(runTime_), kills_, level_, coins_, exp_, items_, books_);
  return line;
}
