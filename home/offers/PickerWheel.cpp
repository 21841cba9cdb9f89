/*
 * Builds a wheel of weighted pieces and turns it to a result drawn beforehand. Build makes the
 * widgets and the running weights; Spin draws an index, works out an angle that brings that piece
 * to the top, and starts a tween towards it. Each tween step goes through SetAngle, which stores
 * angle_, turns the circle and has Place move the pieces' contents, and then through Tick for the
 * sound. EndSpin frees the wheel for the next spin and hands the drawn piece to the end handler.
 */
#include "home/offers/PickerWheel.h"

#include <cmath>

#include "home/offers/WheelSector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using Tolvane::PickerWheelUI::PickerWheel;
ENGINE_REGISTER_COMPONENT(PickerWheel)

namespace Tolvane::PickerWheelUI {

namespace {

constexpr float kPi = 3.14159265358979f;

// The in-out quartic curve: slow start, long glide, slow stop.
float InOutQuart(float t) { return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2; }

engine::RectTransform* RectOf(engine::GameObject& go) { return go.GetComponent<engine::RectTransform>(); }

}  // namespace

void PickerWheel::Describe(engine::Fields<PickerWheel>& f) {
  f("lineTemplate", &PickerWheel::lineTemplate)("linesParent", &PickerWheel::linesParent)(
      "PickerWheelTransform", &PickerWheel::PickerWheelTransform)("wheelCircle", &PickerWheel::wheelCircle)(
      "wheelPieceTemplate", &PickerWheel::wheelPieceTemplate)("wheelPiecesParent", &PickerWheel::wheelPiecesParent)(
      "audioSource", &PickerWheel::audioSource)("tickAudioClip", &PickerWheel::tickAudioClip)("volume", &PickerWheel::volume)(
      "pitch", &PickerWheel::pitch)("spinDuration", &PickerWheel::spinDuration)("wheelSize", &PickerWheel::wheelSize)(
      "contentRadius", &PickerWheel::contentRadius)("pieceColors", &PickerWheel::pieceColors)("pieceMinSize", &PickerWheel::pieceMinSize)(
      "pieceMaxSize", &PickerWheel::pieceMaxSize)("piecesMin", &PickerWheel::piecesMin)("piecesMax", &PickerWheel::piecesMax);
}

void PickerWheel::OnFirstFrame() {
  // A Build called earlier with other pieces is kept; the default pieces only fill in when nothing
  // was built.
  if (!built_) Build(WheelPieces());
}

void PickerWheel::Build(const std::vector<WheelPiece>& pieces) {
  built_ = true;
  // Removes what an earlier Build made, so building again does not stack a second set of pieces
  // and lines on the first.
  for (auto* list : {&pieceObjects_, &lineObjects_}) {
    for (auto& made : *list)
      if (made) engine::Destroy(*made);
    list->clear();
  }
  pieces_ = pieces;
  accumulatedWeight = 0;
  nonZeroChancesIndices.clear();
  const int n = static_cast<int>(pieces_.size());
  if (n == 0) {
    engine::Log::Error("PickerWheel '" + gameObject().name() + "': no pieces; the wheel does not turn");
    return;
  }
  // Whole degrees per piece, as the wheel has always been laid out (7 pieces: 51).
  pieceAngle = static_cast<float>(360 / n);
  halfPieceAngle = pieceAngle / 2;
  // Three quarters of the half angle keeps the stopping point off the separators: with 7 pieces,
  // 25.5 degrees becomes 19.125.
  halfPieceAngleWithPaddings = halfPieceAngle * 0.75f;
  if (PickerWheelTransform) PickerWheelTransform->transform().SetLocalScale({wheelSize, wheelSize, 1});

  if (wheelPieceTemplate && wheelPiecesParent) {
    // Fewer pieces, bigger pieces.
    const float t = piecesMax == piecesMin ? 0 : std::clamp(static_cast<float>(n - piecesMin) / static_cast<float>(piecesMax - piecesMin), 0.0f, 1.0f);
    // With the default sizes and limits, 7 pieces give t = 5 / 10 = 0.5 and a size of 112.5 by
    // 179.5.
    const engine::Vec2 size{pieceMinSize.x + (pieceMaxSize.x - pieceMinSize.x) * (1 - t), pieceMinSize.y + (pieceMaxSize.y - pieceMinSize.y) * (1 - t)};
    // One copy of the template is resized and the pieces are cloned from it, so the template
    // itself keeps its size. The copy is destroyed after the loop, or it would stay on the wheel
    // as an extra piece.
    engine::GameObject& sized = engine::Instantiate(*wheelPieceTemplate, &wheelPiecesParent->transform());
    if (sized.transform().childCount() > 0)
      if (engine::RectTransform* holder = RectOf(sized.transform().GetChild(0)->gameObject())) holder->sizeDelta = size;
    for (int i = 0; i < n; ++i) {
      const WheelPiece& piece = pieces_[static_cast<size_t>(i)];
      engine::GameObject& copy = engine::Instantiate(sized, &wheelPiecesParent->transform());
      copy.SetActive(true);
      if (copy.transform().childCount() > 0) {
        engine::Transform& holder = *copy.transform().GetChild(0);
        // Contents are found by child order: 0 is the icon, 1 the label, 2 the amount. A missing
        // child gives null and is skipped.
        auto child = [&holder](int k) { return k < holder.childCount() ? &holder.GetChild(k)->gameObject() : nullptr; };
        if (engine::GameObject* go = child(0))
          if (auto* icon = go->GetComponent<engine::Image>()) icon->sprite = piece.Icon;
        if (engine::GameObject* go = child(1))
          if (auto* label = go->GetComponent<engine::Text>()) label->SetText(piece.Label);
        if (engine::GameObject* go = child(2))
          if (auto* amount = go->GetComponent<engine::Text>()) amount->SetText(std::to_string(piece.Amount));
      }
      if (auto* slice = copy.GetComponent<WheelSector>()) {
        slice->sweep = pieceAngle;
        if (!pieceColors.empty()) slice->color = pieceColors[static_cast<size_t>(i) % pieceColors.size()];
      }
      if (lineTemplate && linesParent) {
        engine::GameObject& line = engine::Instantiate(*lineTemplate, &linesParent->transform());
        line.SetActive(true);
        line.transform().SetLocalEulerAngles({0, 0, -(pieceAngle * static_cast<float>(i) + halfPieceAngle)});
        lineObjects_.emplace_back(&line);
      }
      copy.transform().SetLocalEulerAngles({0, 0, -pieceAngle * static_cast<float>(i)});
      pieceObjects_.emplace_back(&copy);
    }
    engine::Destroy(sized);
  }

  // Runs even when the templates are missing, so the draw does not depend on the visuals. Chances
  // 10, 0 and 30 give running weights 10, 10 and 40.
  for (int i = 0; i < n; ++i) {
    WheelPiece& piece = pieces_[static_cast<size_t>(i)];
    accumulatedWeight += piece.Chance;
    piece._weight = accumulatedWeight;
    piece.Index = i;
    if (piece.Chance > 0) nonZeroChancesIndices.push_back(i);
  }
  if (nonZeroChancesIndices.empty()) engine::Log::Error("You can't set all pieces chance to zero");
  if (audioSource) {
    audioSource->SetClip(tickAudioClip);
    audioSource->SetVolume(volume);
    audioSource->SetPitch(pitch);
  }
  // Places the contents of the new pieces at once, with the circle left at the angle it already
  // had.
  SetAngle(angle_);
}

// The top 53 bits of the 64-bit number, divided by 2^53, give a value in [0, 1) that a double
// holds exactly.
double PickerWheel::Uniform() { return static_cast<double>(rand() >> 11) * (1.0 / 9007199254740992.0); }

int PickerWheel::GetRandomPieceIndex() {
  // With running weights 10, 10 and 40, a draw of 0.5 gives r = 20 and picks piece 2. A
  // zero-chance piece repeats the weight before it, so the earlier piece matches first.
  const double r = Uniform() * accumulatedWeight;
  for (size_t i = 0; i < pieces_.size(); ++i)
    if (pieces_[i]._weight >= r) return static_cast<int>(i);
  return 0;
}

int PickerWheel::Spin() {
  if (_isSpinning || pieces_.empty()) return -1;
  // Set before the start handler runs, so a Spin called from inside that handler returns -1.
  _isSpinning = true;
  if (onSpinStartEvent) onSpinStartEvent();
  int index = GetRandomPieceIndex();
  // A zero-chance piece at the front has weight 0 and still matches when r is exactly 0. The
  // replacement is drawn evenly among the pieces that have a chance.
  if (pieces_[static_cast<size_t>(index)].Chance <= 0 && !nonZeroChancesIndices.empty())
    index = nonZeroChancesIndices[static_cast<size_t>(Uniform() * static_cast<double>(nonZeroChancesIndices.size()))];
  // Stop within the padding either side of the piece's centre.
  const float theta = pieceAngle * static_cast<float>(index);
  const float p = halfPieceAngleWithPaddings;
  // For piece 2 of 7, theta is 102 and p is 19.125, so the offset falls between -82.875 and
  // -121.125.
  const float low = std::fmod(p - theta, 360.0f), high = std::fmod(-theta - p, 360.0f);
  const float offset = low + (high - low) * static_cast<float>(Uniform());
  // Many whole turns clockwise from where the wheel stands.
  const float start = std::fmod(angle_, 360.0f) + (angle_ < 0 ? 360.0f : 0.0f);
  // Two whole turns per second of spinDuration, 16 for the default 8, which leave the stopping
  // place unchanged. An offset of -102 gives 102 - 5760 = -5658, the same direction as 102, which
  // cancels piece 2's own -102 and puts it at the top.
  const float target = -(offset + 720.0f * static_cast<float>(spinDuration));
  SetAngle(start);
  tickReference_ = start;
  tickFlip_ = false;
  auto progress = std::make_shared<float>(0.0f);
  spin_ = engine::Tween::To<float>(
              *this, [progress] { return *progress; },
              [this, progress, start, target](float t) {
                *progress = t;
                // The tween only carries progress from 0 to 1, and the curve is applied here: at t
                // = 0.25 the wheel has covered about 3% of the way, at 0.5 half, and at 1 exactly
                // all of it.
                SetAngle(start + (target - start) * InOutQuart(t));
                Tick(angle_);
              },
              1.0f, static_cast<float>(spinDuration))
              .OnComplete([this, index] { EndSpin(index); });
  return index;
}

void PickerWheel::Tick(float degrees) {
  // Counts steps of at least half a piece and sounds on every second one: with 7 pieces, 25.5
  // degrees is silent and the next 25.5 ticks. A frame that jumps further still counts as one
  // step, so a fast wheel can tick less than once per piece.
  if (std::fabs(tickReference_ - degrees) < halfPieceAngle) return;
  tickReference_ = degrees;
  tickFlip_ = !tickFlip_;
  // About once per piece passing the pointer; on the wheel's own source, whatever the sound setting.
  if (tickFlip_) return;
  ++ticks_;
  if (audioSource) audioSource->PlayOneShot(tickAudioClip);
}

void PickerWheel::EndSpin(int index) {
  // Cleared before the end handler is called, so that handler may start another spin.
  _isSpinning = false;
  // Handlers are set anew for every spin; cleared first, so an end handler may set the next ones.
  auto end = std::move(onSpinEndEvent);
  onSpinStartEvent = nullptr;
  onSpinEndEvent = nullptr;
  // The handler receives a reference into pieces_, which Build replaces; it should copy whatever
  // it needs for longer.
  if (end) end(pieces_[static_cast<size_t>(index)]);
}

void PickerWheel::SetAngle(float degrees) {
  angle_ = degrees;
  if (wheelCircle) wheelCircle->transform().SetLocalEulerAngles({0, 0, degrees});
  Place();
}

void PickerWheel::Place() {
  // Each piece's contents stand upright at the piece's place around the centre.
  for (auto& ref : pieceObjects_) {
    engine::GameObject* piece = ref.Get();
    if (!piece || piece->transform().childCount() == 0) continue;
    // The piece's own turn and the circle's add up, and the sign change makes the result clockwise
    // from the top. At angle 0, piece 2 of 7 stands at 102 degrees, about (176, -37) for a radius
    // of 180. Whole turns make no difference to the sine and cosine.
    const float clockwise = -(angle_ + piece->transform().localEulerAngles().z);
    if (engine::RectTransform* holder = RectOf(piece->transform().GetChild(0)->gameObject())) {
      const float rad = clockwise * kPi / 180;
      holder->anchoredPosition = {contentRadius * std::sin(rad), contentRadius * std::cos(rad)};
    }
  }
}

}  // namespace Tolvane::PickerWheelUI
