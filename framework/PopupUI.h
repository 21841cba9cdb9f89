// Base of every modal window. One popup per type is registered and reachable as
// PopupUI<T>::instance(); the window animates in when the popup becomes active and out when it is
// closed, on unscaled time so that popups work while the game is paused. A later popup of a type
// that is already registered loses its popup behaviour at once, and its object goes at the end
// of the frame.
#pragma once

#include <functional>
#include <string>

#include "framework/PopUpAnimate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace TeskSDK::UI {

namespace detail {
// Kept out of this header so that popups do not pull in the audio layer.
void PlayCloseClick();
void LogActiveSelf(bool active);
}  // namespace detail

template <class T>
class PopupUI : public engine::Component {
 public:
  // The registered popup of type T; none when no popup of the type is registered.
  static T* instance() { return instantiated ? _instance.Get() : nullptr; }

  std::function<void()> OnClose;
  engine::RoutineHandle closeRoutine;

  PopUpAnimate animate = PopUpAnimate::SLIDEDOWN;
  float autoCloseTime = 5;
  engine::Ref<engine::Image> fadeGround;
  engine::Ref<engine::GameObject> window;
  bool destroyOnClose = true;
  float animateTime = 0.3f;
  float _moveY = 2500;
  float _moveX = 1500;

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    f("animate", &PopupUI::animate)("autoCloseTime", &PopupUI::autoCloseTime)("fadeGround", &PopupUI::fadeGround)(
        "window", &PopupUI::window)("destroyOnClose", &PopupUI::destroyOnClose)("animateTime", &PopupUI::animateTime)(
        "_moveY", &PopupUI::_moveY)("_moveX", &PopupUI::_moveX);
  }

  void OnCreated() override {
    if (window) window->SetActive(false);
    T* current = _instance.Get();
    if (!current || current->gameObject().IsDestroyPending()) {
      _instance = static_cast<T*>(this);
      instantiated = true;
      return;
    }
    if (current != static_cast<T*>(this)) {
      // The whole copy goes at the end of the frame (until then it does not act as a popup):
      // its full-screen backdrop left behind would swallow every later tap.
      stripped_ = true;
      engine::Destroy(gameObject());
    }
  }

  void OnDestroyed() override {
    if (_instance.Get() == static_cast<T*>(this)) {
      _instance.Reset();
      instantiated = false;
    }
  }

  void OnActivated() override {
    if (stripped_) return;
    if (window) window->SetActive(true);
    StartRoutine(IEShowPopup());
    if (animate == PopUpAnimate::AUTO_CLOSE) closeRoutine = StartRoutine(IEAutoClose());
  }

  virtual void Close() {
    if (stripped_) return;
    const bool active = gameObject().activeInHierarchy();
    detail::LogActiveSelf(active);
    if (!active) return;
    if (animate != PopUpAnimate::AUTO_CLOSE) detail::PlayCloseClick();
    IEHidePopup();
  }

  virtual void WillShowContent() {}
  virtual void DidShowContent() {}

  virtual void OnAnimationCloseFinish() {
    if (OnClose) {
      auto onClose = OnClose;  // the callback may replace OnClose
      onClose();
    }
    if (destroyOnClose) {
      if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
      engine::Destroy(gameObject());
    } else {
      gameObject().SetActive(false);
    }
  }

  // A copy that lost its popup behaviour because another popup of the type was registered.
  bool IsStripped() const { return stripped_; }

 protected:
  // Starts the exit animation; OnAnimationCloseFinish follows when it ends.
  void IEHidePopup() {
    engine::GameObject* w = window.Get();
    if (!w) {
      OnAnimationCloseFinish();
      return;
    }
    engine::Transform& t = w->transform();
    engine::Tween tween;
    switch (animate) {
      case PopUpAnimate::SLIDEDOWN: tween = engine::Tween::LocalMoveY(t, _moveY, animateTime); break;
      case PopUpAnimate::SLIDERIGHT: tween = engine::Tween::LocalMoveX(t, -_moveX, animateTime); break;
      case PopUpAnimate::SLIDELEFT: tween = engine::Tween::LocalMoveX(t, _moveX, animateTime); break;
      case PopUpAnimate::SCALEUP: tween = engine::Tween::Scale(t, 0.0f, animateTime); break;
      case PopUpAnimate::SCALEDOWN: tween = engine::Tween::Scale(t, 10.0f, animateTime); break;
      case PopUpAnimate::FADEIN:
        if (engine::Image* img = fadeGround.Get()) {
          tween = FadeGround(*img, 1);
          break;
        }
        [[fallthrough]];
      default:
        OnAnimationCloseFinish();
        return;
    }
    tween.SetUpdate(true).OnComplete(Guarded([](PopupUI& p) { p.OnAnimationCloseFinish(); }));
  }

  engine::Routine IEAutoClose() {
    co_await engine::WaitForSeconds{autoCloseTime};
    Close();
  }

 private:
  engine::Routine IEShowPopup() {
    if (engine::GameObject* w = window.Get()) {
      WillShowContent();
      engine::Transform& t = w->transform();
      const engine::Vec3 p = t.localPosition();
      engine::Tween tween;
      bool didShow = true;
      switch (animate) {
        case PopUpAnimate::SLIDEDOWN:
          t.SetLocalPosition({p.x, _moveY, p.z});
          tween = engine::Tween::LocalMoveY(t, 0, animateTime);
          break;
        case PopUpAnimate::SLIDERIGHT:
          t.SetLocalPosition({-_moveX, p.y, p.z});
          tween = engine::Tween::LocalMoveX(t, 0, animateTime);
          break;
        case PopUpAnimate::SLIDELEFT:
          t.SetLocalPosition({_moveX, p.y, p.z});
          tween = engine::Tween::LocalMoveX(t, 0, animateTime);
          break;
        case PopUpAnimate::SCALEUP:
          t.SetLocalScale({0, 0, 0});
          tween = engine::Tween::Scale(t, 1.0f, animateTime);
          break;
        case PopUpAnimate::SCALEDOWN:
          t.SetLocalScale({10, 10, 1});
          tween = engine::Tween::Scale(t, 1.0f, animateTime);
          break;
        case PopUpAnimate::FADEIN:
          didShow = false;
          if (engine::Image* img = fadeGround.Get()) {
            img->color = engine::Color{0, 0, 0, 1};
            tween = FadeGround(*img, 0);
          }
          break;
        default:
          didShow = false;
          break;
      }
      tween.SetUpdate(true);
      if (didShow) tween.OnComplete(Guarded([](PopupUI& p) { p.DidShowContent(); }));
    }
    co_await engine::NextFrame{};
  }

  engine::Tween FadeGround(engine::Image& img, float alpha) {
    engine::Ref<engine::Image> ref(&img);
    return engine::Tween::Fade(
        img, [ref] { return ref->color; }, [ref](engine::Color c) { ref->color = c; }, alpha, animateTime);
  }

  // Tweens belong to the window; the popup component can go first (a duplicate, a destroyed
  // component), so completions reach it only while it lives.
  std::function<void()> Guarded(void (*step)(PopupUI&)) {
    engine::Ref<engine::Component> self(this);
    return [self, step] {
      if (engine::Component* c = self.Get()) step(*static_cast<PopupUI*>(c));
    };
  }

  inline static engine::Ref<T> _instance;
  inline static bool instantiated = false;
  bool stripped_ = false;
};

}  // namespace TeskSDK::UI

using TeskSDK::UI::PopupUI;
