// The piggy bank: how full it is and, once full, the whole bank for the price of its level's
// catalogue entry (16 + level). Taking it pays the level's cash and moves the bank on.
#pragma once

#include <string>
#include <vector>

#include "data/ConfigRecords.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PiggyBankPopup : public PopupUI<PiggyBankPopup> {
 public:
  static constexpr int kFirstEntry = 16;
  engine::Ref<engine::Button> buttonClose, buttonBuy;
  engine::Ref<engine::Text> txtComplete, txtRemain, txtRemainValue, txtSizePiggy, textEnd, txtPrice;
  engine::Ref<engine::GameObject> completeObj, remainObj;
  engine::Ref<engine::Image> fillProcess;
  int maxCash = 0;
  std::vector<IAPProductModel> listPiggyBank;

  void OnCreated() override;
  void WillShowContent() override;
  void DidShowContent() override;
  void OnCompleteBuy(int id, const std::string& str);

  static const char* SizeLabel(int level);
  static bool Full();

  static void Describe(engine::Fields<PiggyBankPopup>& f);

 private:
  int Level() const;
};
