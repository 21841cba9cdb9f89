/*
 * Small independent effects for home widgets. Anim2DControl picks its sprite at creation and
 * pulses from the first frame, ButtonPackUI turns a glow image on each tick, and VideoButtonUI
 * hides btnDisable whenever its countdown runs out.
 */
#include "home/HomeDecorations.h"

#include "home/HomeUi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(Anim2DControl)
ENGINE_REGISTER_COMPONENT(ButtonPackUI)
ENGINE_REGISTER_COMPONENT(VideoButtonUI)
ENGINE_REGISTER_COMPONENT(UnlockCharacterPopup)

void Anim2DControl::OnCreated() {
  engine::Image* image = GetComponent<engine::Image>();
  if (!image) return;
  if (chooseSprite < 0 || chooseSprite >= static_cast<int>(sprites.size())) {
    // An empty list keeps the image's own sprite without a warning; only a bad index into a filled
    // list is logged.
    if (!sprites.empty())
      engine::Log::Warning("Anim2DControl on " + gameObject().name() + ": no sprite " + std::to_string(chooseSprite) +
                           " of " + std::to_string(sprites.size()));
    return;
  }
  image->sprite = sprites[static_cast<size_t>(chooseSprite)];
}

void Anim2DControl::OnFirstFrame() {
  const engine::Vec3 s = transform().localScale();
  // Yoyo with -1 loops swings endlessly between the starting scale and the enlarged one, leaving z
  // alone.
  engine::Tween::Scale(transform(), engine::Vec3{s.x * kPulseScale, s.y * kPulseScale, s.z}, duration)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void ButtonPackUI::Tick() {
  if (!isAnimate) return;
  engine::Image* glow = glowImg.Get();
  if (!glow) return;
  engine::Transform& t = glow->transform();
  engine::Vec3 e = t.localRotation().EulerAngles();
  // Scaling by the frame time keeps the turning speed independent of the frame rate.
  e.z += speedRot * engine::Engine::Current().deltaTime();
  t.SetLocalRotation(engine::Quat::Euler(e));
}

void VideoButtonUI::OnCreated() {
  if (engine::Button* b = btnDisable.Get()) b->onClick.Connect(this, [this] { OnButtonDisableClicked(); });
}

// The countdown runs on the fixed physics step, whatever the frame time.
void VideoButtonUI::Count() {
  checkingAdTimer -= engine::Engine::Current().fixedDeltaTime();
  if (checkingAdTimer > 0) return;
  // Restarts at a full second, so with steps of 0.02 the check runs about every 50 calls.
  checkingAdTimer = 1;
  CheckRewardAdAvalibale();
}

void VideoButtonUI::OnButtonDisableClicked() {
  paramss.clear();
  paramss["button"] = buttonname;
  home_ui::Click();
}

void VideoButtonUI::CheckRewardAdAvalibale() { home_ui::Show(btnDisable, false); }
