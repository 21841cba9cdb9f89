// The level grant track: rows of rewards for reaching player levels, in three tabs of about ten
// levels, with a free column and two paid tiers. The battle tab's unlock rule opens the rewards;
// this screen shows them, lets each opened reward be claimed once, and offers the tab's two tiers.
// A tier can only be taken through the store; while the game has none its buy buttons stay off.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/GameEnums.h"
#include "events/grant/ExpansionRowElement.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ExpansionGrantPopup : public PopupUI<ExpansionGrantPopup> {
 public:
  static constexpr int kTabs = 3;
  static constexpr int kRows = 31;

  struct TabInfo {
    int firstRow, lastRow;  // inclusive
    TYPE_GRANT col2Tier, col3Tier;
    int col2Product, col3Product;  // positions in the offer catalogue
  };
  static const std::array<TabInfo, kTabs> kTabInfo;

  // The shown tab's rows: the positions in the three column lists that hold a row.
  std::vector<int> listHoldExpansion;
  engine::Ref<engine::GameObject> crossbar;
  std::string expansionRowElement = "Popups/Elements/ExpansionRowElement";
  engine::Ref<engine::GameObject> content;
  std::vector<engine::Ref<engine::Button>> btnTab;
  std::vector<engine::Ref<engine::GameObject>> notiTab;
  std::vector<engine::Ref<engine::Image>> imageTab;
  engine::Color tabOffColor = engine::Color::FromBytes(72, 84, 112, 255);
  engine::Color tabOnColor = engine::Color::FromBytes(255, 214, 107, 255);
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Image> chestImg;
  std::string chestSpriteSuper = "chest_super", chestSpriteMetal = "chest_metal";
  engine::Ref<engine::Button> btnBuyIapCol2, btnBuyIapCol3;
  engine::Ref<engine::Text> txtPriceBtnCol2_1, txtPriceBtnCol2_2, txtPriceBtnCol3_1, txtPriceBtnCol3_2;
  engine::Ref<engine::GameObject> boughtCol2, boughtCol3;
  float rowSpacing = 8;
  int selectTab = 0;
  std::string idIapProductCol2, idIapProductCol3;
  std::vector<engine::Ref<ExpansionRowElement>> listRowUI;
  int _lastIndex = -1;

  static void Describe(engine::Fields<ExpansionGrantPopup>& f);

  void OnCreated() override;
  void OnDestroyed() override;
  void AddListenerBtn();
  void OnClickTab(int numTab);
  std::vector<int> GetListWithNumberTab(int numTabClick) const;
  void SetupContent();
  void UpdateUITop();
  void CheckNoti();
  void CheckNotiTab(int tab);

  // The number of rows the three columns all hold.
  static int RowCount();

 private:
  void Buy(const std::string& productId);
};
