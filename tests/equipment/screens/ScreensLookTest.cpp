// The equipment tab, the item popup, the merge screen and the merge result as the player sees them, each opened by
// taps from "Home", against committed reference images (software-drawn, so the same pixels every
// run; the tolerance absorbs font rasteriser updates). UPDATE_REFERENCE_IMAGES=1 in the
// environment writes the new images as the references instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "equipment/screens/MergeEquipmentVFXPopup.h"
#include "tests/equipment/screens/EquipmentScreensTestSupport.h"

namespace equipment_screens_test {
namespace {

const std::string kReferences = std::string(GAME_SOURCE_DIR) + "/tests/equipment/screens/reference/";

class LookWorld : public EquipmentWorld {
 public:
  // Draws the next frame into `name`.png and compares it with its reference.
  void Matches(const std::string& name) {
    const std::string shot = (data.path() / (name + ".png")).string();
    engine::Screen::Of().RequestScreenshot(shot);
    Frames(1);
    ASSERT_EQ(engine::Screen::Of().ScreenshotResult(), engine::Screen::ShotState::Written) << name;
    const std::string reference = kReferences + name + ".png";
    if (const char* update = std::getenv("UPDATE_REFERENCE_IMAGES"); update && std::string(update) == "1") {
      std::filesystem::create_directories(kReferences);
      std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
      return;
    }
    const std::string command = std::string(COMPARE_PNG) + " '" + shot + "' '" + reference + "' 4";
    EXPECT_EQ(std::system(command.c_str()), 0) << name << ": " << shot << " differs from " << reference;
  }
};

TEST(ScreensLookTest, TheTabTheItemPopupAndTheMergeScreenLookAsTheirReferences) {
  LookWorld w;
  // A gun and an A-rank visor worn, a vest, three wraps ready to merge, a belt and boots.
  w.Launch({{"GUN1", "203"}, {"HELMET1", "305"}, {"ARMOR0", "112"}, {"GLOVE0", "107;102;101"}, {"BELT2", "420"},
            {"SHOE3", "510"}},
           true, {{"GUNEQUIPID", 1}, {"GUNEQUIPINDEX", 0}, {"HELMETEQUIPID", 1}, {"HELMETEQUIPINDEX", 0}});
  w.OpenTab();
  w.Seconds(1.5f);
  w.Matches("equipment_tab");

  w.TapRef(w.Header().HelmetSlot);
  ASSERT_NE(w.InfoPopup(), nullptr);
  w.Seconds(0.5f);
  w.Matches("item_popup");
  w.TapRef(PopupUI<EquipmentInfoPopup>::instance()->btnClose);
  w.Seconds(0.5f);

  w.TapRef(w.Header().btnMerge);
  for (int index : {0, 1, 2}) {
    w.Tap(w.MergeCell(IEquipment_TYPE::GLOVE, 0, index)->gameObject());
    w.Seconds(0.5f);
  }
  ASSERT_TRUE(MergeItemPopup::Instance()->readyToMerge);
  w.Matches("merge_screen");

  // The result effect once it has counted everything up.
  w.TapRef(MergeItemPopup::Instance()->btnMerge);
  MergeEquipmentVFXPopup* effect = PopupUI<MergeEquipmentVFXPopup>::instance();
  ASSERT_NE(effect, nullptr);
  ASSERT_TRUE(w.RunUntil([&] { return effect->Finished(); }, 20));
  w.Matches("merge_effect");
}

}  // namespace
}  // namespace equipment_screens_test
