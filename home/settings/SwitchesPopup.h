// The three switches that the settings and the pause popups share: music, sound effects and
// vibration, each a button whose picture shows the state and a knob that slides to the side of
// the state (x = 100 on, -100 off) on real time, so it slides while a run is paused too.
#pragma once

#include "battle/hud/SpriteLook.h"
#include "data/DataManager.h"
#include "framework/PopupUI.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "services/MusicPlayer.h"
#include "services/SoundManager.h"

template <class T>
class SwitchesPopup : public PopupUI<T> {
 public:
  static constexpr float kKnobX = 100;
  static constexpr float kSlideTime = 0.1f;
  static constexpr float kMusicFade = 1;

  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnMusic;
  engine::Ref<engine::Image> nodeMusic;
  engine::Ref<engine::Button> btnSfx;
  engine::Ref<engine::Image> nodeSfx;
  engine::Ref<engine::Button> btnVibrate;
  engine::Ref<engine::Image> nodeVibrate;
  SpriteLook spriteNodeOn, spriteNodeOff, spriteOn, spriteOff, spriteOnNoTxt, spriteOffNoTxt;

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    PopupUI<T>::Describe(f);
    f("btnClose", &SwitchesPopup::btnClose)("btnMusic", &SwitchesPopup::btnMusic)("nodeMusic", &SwitchesPopup::nodeMusic)(
        "btnSfx", &SwitchesPopup::btnSfx)("nodeSfx", &SwitchesPopup::nodeSfx)("btnVibrate", &SwitchesPopup::btnVibrate)(
        "nodeVibrate", &SwitchesPopup::nodeVibrate)("spriteNodeOn", &SwitchesPopup::spriteNodeOn)(
        "spriteNodeOff", &SwitchesPopup::spriteNodeOff)("spriteOn", &SwitchesPopup::spriteOn)(
        "spriteOff", &SwitchesPopup::spriteOff)("spriteOnNoTxt", &SwitchesPopup::spriteOnNoTxt)(
        "spriteOffNoTxt", &SwitchesPopup::spriteOffNoTxt);
  }

  void OnCreated() override {
    PopupUI<T>::OnCreated();
    if (this->IsStripped()) return;
    if (btnClose) btnClose->onClick.Connect(this, [this] { this->Close(); });
    if (btnMusic) btnMusic->onClick.Connect(this, [this] { OnButtonMusicClicked(); });
    if (btnSfx) btnSfx->onClick.Connect(this, [this] { OnButtonSoundClicked(); });
    if (btnVibrate) btnVibrate->onClick.Connect(this, [this] { OnButtonVibrateClicked(); });
  }

  void WillShowContent() override {
    PopupUI<T>::WillShowContent();
    GlobalData* data = Data();
    if (!data) return;
    ShowSwitch(btnMusic.Get(), nodeMusic.Get(), data->IsMusicOn());
    ShowSwitch(btnSfx.Get(), nodeSfx.Get(), data->IsSoundOn());
    ShowSwitch(btnVibrate.Get(), nodeVibrate.Get(), data->IsVibrate());
  }

  void OnButtonMusicClicked() {
    const bool on = Toggle(btnMusic.Get(), nodeMusic.Get(), &GlobalData::IsMusicOn, &GlobalData::SetIsMusicOn);
    if (!MusicPlayer::HasInstance()) return;
    if (on) MusicPlayer::Instance()->SmoothPlay(kMusicFade);
    else MusicPlayer::Instance()->SmoothPause(kMusicFade, true);
  }
  void OnButtonSoundClicked() { Toggle(btnSfx.Get(), nodeSfx.Get(), &GlobalData::IsSoundOn, &GlobalData::SetIsSoundOn); }
  void OnButtonVibrateClicked() {
    Toggle(btnVibrate.Get(), nodeVibrate.Get(), &GlobalData::IsVibrate, &GlobalData::SetIsVibrate);
  }

  // The knob slides to its new side; it shows the old state without text while it moves.
  void MoveNode(engine::Image* node, bool isTurnOn, engine::Image* img) {
    if (!node) return;
    (isTurnOn ? spriteOffNoTxt : spriteOnNoTxt).ApplyTo(img);
    (isTurnOn ? spriteNodeOff : spriteNodeOn).ApplyTo(node);
    // The slide belongs to the knob and may outlive the popup: it keeps its own copy of the looks.
    engine::Ref<engine::Image> knob(node), sw(img);
    const SpriteLook switchLook = isTurnOn ? spriteOn : spriteOff, knobLook = isTurnOn ? spriteNodeOn : spriteNodeOff;
    engine::Tween::LocalMoveX(node->transform(), isTurnOn ? kKnobX : -kKnobX, kSlideTime)
        .SetUpdate(true)
        .OnComplete([knob, sw, switchLook, knobLook] {
          switchLook.ApplyTo(sw.Get());
          knobLook.ApplyTo(knob.Get());
        });
  }

 protected:
  static void PlainClick() {
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGameButton();
  }

 private:
  static GlobalData* Data() { return DataManager::Instance()->globalData.Get(); }
  static engine::Image* Picture(engine::Button* b) { return b ? b->GetComponent<engine::Image>() : nullptr; }

  void ShowSwitch(engine::Button* button, engine::Image* node, bool on) {
    (on ? spriteOn : spriteOff).ApplyTo(Picture(button));
    if (!node) return;
    (on ? spriteNodeOn : spriteNodeOff).ApplyTo(node);
    const engine::Vec3 p = node->transform().localPosition();
    node->transform().SetLocalPosition({on ? kKnobX : -kKnobX, p.y, p.z});
  }

  // The click plays first, so turning sound effects off still clicks.
  bool Toggle(engine::Button* button, engine::Image* node, bool (GlobalData::*get)() const, void (GlobalData::*set)(bool)) {
    PlainClick();
    GlobalData* data = Data();
    if (!data) return false;
    const bool on = !(data->*get)();
    (data->*set)(on);
    (on ? spriteOn : spriteOff).ApplyTo(Picture(button));
    MoveNode(node, on, Picture(button));
    return on;
  }
};
