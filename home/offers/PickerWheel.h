// The prize wheel control: it lays its pieces out around the wheel, draws the result by the
// pieces' chances before it turns, then turns for spinDuration seconds, ticking as pieces pass
// the pointer, and stops with the drawn piece under the pointer. Widgets are not rotated when
// drawn, so the turning part's angle is carried by its transform and the wheel places the
// pieces' contents (upright) around the centre from it; the slices and separator lines draw
// themselves at their turned angle (WheelSector).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "home/offers/WheelPiece.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"

namespace Tolvane::PickerWheelUI {

class PickerWheel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lineTemplate, linesParent, PickerWheelTransform, wheelCircle, wheelPieceTemplate, wheelPiecesParent;
  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClip tickAudioClip;
  float volume = 0.5f;
  float pitch = 1;
  int spinDuration = 8;
  float wheelSize = 1;
  // How far from the centre the pieces' contents sit, in canvas units.
  float contentRadius = 180;
  // The slices' colours, in turn.
  std::vector<engine::Color> pieceColors;
  std::function<void()> onSpinStartEvent;
  std::function<void(const WheelPiece&)> onSpinEndEvent;
  engine::Vec2 pieceMinSize{81, 146};
  engine::Vec2 pieceMaxSize{144, 213};
  int piecesMin = 2;
  int piecesMax = 12;
  float pieceAngle = 0;
  float halfPieceAngle = 0;
  float halfPieceAngleWithPaddings = 0;
  double accumulatedWeight = 0;
  std::mt19937_64 rand{std::random_device{}()};
  std::vector<int> nonZeroChancesIndices;

  // Starts a spin unless one runs or the wheel has no pieces; the drawn piece's index, else -1.
  // The result is known (and may be stored) before the wheel starts to turn.
  int Spin();
  void OnSpinStart(std::function<void()> action) { onSpinStartEvent = std::move(action); }
  void OnSpinEnd(std::function<void(const WheelPiece&)> action) { onSpinEndEvent = std::move(action); }
  bool IsSpinning() const { return _isSpinning; }
  // The weighted draw: the first piece whose running weight reaches u x total, u in [0, 1).
  int GetRandomPieceIndex();

  // Builds the wheel from `pieces` (done before the first frame from the game's pieces).
  void Build(const std::vector<WheelPiece>& pieces);
  const std::vector<WheelPiece>& Pieces() const { return pieces_; }
  // The turning part's angle, degrees counter-clockwise (a spin turns it clockwise).
  float CircleAngle() const { return angle_; }
  int Ticks() const { return ticks_; }

  void OnFirstFrame() override;

  static void Describe(engine::Fields<PickerWheel>& f);

 private:
  double Uniform();
  void SetAngle(float degrees);
  void Place();
  void Tick(float degrees);
  void EndSpin(int index);

  bool _isSpinning = false;
  bool built_ = false;
  std::vector<WheelPiece> pieces_;
  std::vector<engine::Ref<engine::GameObject>> pieceObjects_, lineObjects_;
  float angle_ = 0;
  float tickReference_ = 0;
  bool tickFlip_ = false;
  int ticks_ = 0;
  engine::Tween spin_;
};

}  // namespace Tolvane::PickerWheelUI
