// A full-screen layer over everything that darkens the screen and takes all input, showing
// either a notice with a close button or a loading text.
#pragma once

#include <string>

#include "framework/Tesk_Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OverlayUI : public Tesk_Singleton<OverlayUI> {
 public:
  engine::Ref<engine::Image> imgBlack;
  engine::Ref<engine::GameObject> textLoading;
  engine::Ref<engine::GameObject> objNotify;
  engine::Ref<engine::Text> textNotify;
  engine::Ref<engine::Button> btnClose;

  static void Describe(engine::Fields<OverlayUI>& f);

  void OnFirstFrame() override;
  // A notice with `content` when `isNotify`, otherwise the loading text (`content` unused).
  void ShowOverlay(const std::string& content, bool isNotify);
  void ShowNotify(const std::string& content);
  void ShowLoading();
  void OnBtnClose();
};
