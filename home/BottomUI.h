// The home tab bar: ten buttons, two per tab (shop, equipment, home, challenge, evolution), in
// identity order. SwitchTab is the one way code shows a tab; the player's taps reach the same
// switch through the odd buttons, which also lock the challenge tab until the first stage is
// cleared and advance the shop tutorial.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Tesk_Singleton.h"
#include "home/BottomButtonCustom.h"
#include "platform/engine/TypeRegistry.h"

class BottomUI : public Tesk_PersistentSingleton<BottomUI> {
 public:
  static constexpr int kButtonCount = 10;

  std::vector<engine::Ref<BottomButtonCustom>> bottomButtons;
  engine::Ref<engine::GameObject> textBox;
  engine::Ref<engine::GameObject> lockObj;

  // A tab to show once the bar is up instead of the home tab (previews and reference images).
  inline static std::optional<BottomButtonCustomIdentity> previewTab;

  void OnCreated() override;
  void OnFirstFrame() override;

  void SwitchTab(BottomButtonCustomIdentity identity);
  void CheckEvoTab(BottomButtonCustomIdentity identity);
  void OnButtonClicked(BottomButtonCustom& button);
  void ShowChallengLockedTextBoxInfo();
  void SetUpButton();

  // The button whose tab is shown; none before the first switch.
  BottomButtonCustom* CurrentButton() const { return _currentButton.Get(); }
  // The tab page shown now (its even identity), Home before the first switch.
  BottomButtonCustomIdentity CurrentTab() const;

  // The identity named by a tab's name ("Shop", "Equipment", "Home" or "Battle", "Challenge",
  // "Evo" or "Evolution"), any case; none for another name.
  static std::optional<BottomButtonCustomIdentity> TabByName(const std::string& name);
  // The challenge tab stays shut while stage 0's last level is not cleared and no stage is.
  static bool ChallengeLocked();

  static void Describe(engine::Fields<BottomUI>& f) {
    f("bottomButtons", &BottomUI::bottomButtons)("textBox", &BottomUI::textBox)("lockObj", &BottomUI::lockObj);
  }

 private:
  BottomButtonCustom* ButtonAt(int index) const;
  engine::Ref<BottomButtonCustom> _currentButton;
};
