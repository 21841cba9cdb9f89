// The sell confirmation inside the item information popup: what selling the copy pays back (gold
// and the kind's design books) and, on yes, the sale. The caller hears true only when the copy
// was sold.
#pragma once

#include <functional>

#include "equipment/screens/DefinitionRef.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SellItemUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Text> txtGold;
  engine::Ref<engine::Text> txtBook;
  engine::Ref<engine::Image> imgBook;
  engine::Ref<engine::Button> btnYes, btnNo;
  DefinitionRef _item;
  int _index = -1;
  std::function<void(bool)> callback;

  void OnCreated() override;
  void SetupItem(IEquipment& item, int index, std::function<void(bool)> _callback);
  void OnYesButtonClicked();
  void OnNoButtonClicked();
  void DisableContent();

  static void Describe(engine::Fields<SellItemUI>& f) {
    f("content", &SellItemUI::content)("txtGold", &SellItemUI::txtGold)("txtBook", &SellItemUI::txtBook)(
        "imgBook", &SellItemUI::imgBook)("btnYes", &SellItemUI::btnYes)("btnNo", &SellItemUI::btnNo);
  }

 private:
  void Report(bool sold);
};
