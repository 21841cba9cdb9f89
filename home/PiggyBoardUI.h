// The piggy board of the end-of-run popups. It works once, when the popup first shows it: the
// run's share goes into the bank (stored at once, capped at full), the bar fills to the new amount
// with its cash label counting along, coins fly into the piggy, and a bank that has just become
// full shows its mark and starts the countdown during which it can be taken.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PiggyBoardUI : public engine::Component {
 public:
  static constexpr int kTimerPiggy = 1;
  static constexpr float kShakeTime = 0.5f;
  static constexpr float kFillTime = 0.75f;
  static constexpr float kCoinTime = 0.15f;
  static constexpr float kEndWait = 0.5f;
  static constexpr float kPiggyMoveTime = 1;
  static constexpr float kFadeTime = 0.5f;

  engine::Ref<engine::Text> txtProcess, txtEnd;
  engine::Ref<engine::GameObject> piggyTransform, endTransformPiggy;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> fillProcess, fillPiggy;
  engine::Ref<engine::GameObject> processObj, completeObj;
  float addAmountVal = 0.1f;
  float amount = 0;
  float curAmount = 0;
  int maxCash = 0;
  std::vector<engine::Ref<engine::GameObject>> cashElement;

  static void Describe(engine::Fields<PiggyBoardUI>& f) {
    f("txtProcess", &PiggyBoardUI::txtProcess)("txtEnd", &PiggyBoardUI::txtEnd)(
        "piggyTransform", &PiggyBoardUI::piggyTransform)("endTransformPiggy", &PiggyBoardUI::endTransformPiggy)(
        "background", &PiggyBoardUI::background)("fillProcess", &PiggyBoardUI::fillProcess)(
        "fillPiggy", &PiggyBoardUI::fillPiggy)("processObj", &PiggyBoardUI::processObj)(
        "completeObj", &PiggyBoardUI::completeObj)("addAmountVal", &PiggyBoardUI::addAmountVal)(
        "cashElement", &PiggyBoardUI::cashElement);
  }

  void OnCreated() override;

 private:
  void SetProcessLabel(float fill);
  void OnFilled();
  engine::Routine CoinAnimation();
};
