/*
 * Opens popups by template name through UIHelper and checks where the copy is attached, when
 * callbacks run and when nothing is made. SetUp writes a template holding a ProbePopup, whose
 * journal is set through a static default because the popup is created from data and not by the
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/UIHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "tests/framework/popups/PopupTestSupport.h"
#include "tests/support/TestContent.h"

namespace popup_test {
// Registers the component under the type name that the template's JSON uses, so loading the
// template can create it.
ENGINE_REGISTER_COMPONENT(ProbePopup)
}

namespace {

using namespace engine;
using popup_test::ProbePopup;

class UIHelperTest : public testing::Test {
 protected:
  void SetUp() override {
    eng.content.Write("templates/Popups/Probe.json", R"({"object": {"name": "Probe",
      "components": [{"type": "ProbePopup", "animate": 4, "window": {"ref": "Probe/Window"}}],
      "children": [{"name": "Window"}]}})");
    ProbePopup::defaultJournal = &journal;
  }
  // The static pointer must not outlast the fixture's journal.
  void TearDown() override { ProbePopup::defaultJournal = nullptr; }

  // ShowPopUp looks for an active object of this name when no parent is passed.
  GameObject& MakeRoot() { return GameObject::Create("Popups"); }

  testing_support::TestEngine eng;
  std::vector<std::string> journal;
};

TEST_F(UIHelperTest, OpensACopyOfTheTemplateUnderThePopupsObject) {
  GameObject& root = MakeRoot();
  GameObject* go = UIHelper::ShowPopUp("Probe");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->Parent(), &root);
  ProbePopup* p = ProbePopup::instance();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(&p->gameObject(), go);
  EXPECT_TRUE(p->window->activeSelf()) << "shown before ShowPopUp returns";
  EXPECT_EQ(p->window->transform().localScale(), (Vec3{0, 0, 0})) << "the entry has started";
}

TEST_F(UIHelperTest, CallbackRunsAfterTheEntryStartedAndBeforeItEnds) {
  GameObject& root = MakeRoot();
  GameObject* go = UIHelper::ShowPopUp("Probe", &root.transform(), [&] { journal.push_back("callback"); });
  ASSERT_NE(go, nullptr);
  eng.Frames(25);
  EXPECT_EQ(journal, (std::vector<std::string>{"will", "callback", "did"}));
}

TEST_F(UIHelperTest, EveryCallMakesANewCopyAndTheFirstStaysTheInstance) {
  MakeRoot();
  GameObject* a = UIHelper::ShowPopUp("Probe");
  GameObject* b = UIHelper::ShowPopUp("Probe");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(&ProbePopup::instance()->gameObject(), a);
  // Checked before a frame runs, because a second popup of a type is destroyed on the next one.
  EXPECT_FALSE(b->transform().Find("Window")->gameObject().activeSelf()) << "the copy shows nothing";
}

TEST_F(UIHelperTest, NothingIsCreatedWithoutAPopupsObjectOrTemplate) {
  LogCapture log;
  bool called = false;
  EXPECT_EQ(UIHelper::ShowPopUp("Probe", nullptr, [&] { called = true; }), nullptr);
  EXPECT_TRUE(log.Contains("Popups"));
  EXPECT_FALSE(called);
  EXPECT_EQ(ProbePopup::instance(), nullptr);

  MakeRoot();
  // With the parent present and the old message cleared, only the missing template can explain the
  // second failure.
  log.Clear();
  EXPECT_EQ(UIHelper::ShowPopUp("NoSuchPopup", nullptr, [&] { called = true; }), nullptr);
  EXPECT_TRUE(log.Contains("NoSuchPopup"));
  EXPECT_FALSE(called);
}

TEST_F(UIHelperTest, AnInactivePopupsObjectIsNotAParent) {
  MakeRoot().SetActive(false);
  EXPECT_EQ(UIHelper::ShowPopUp("Probe"), nullptr);
}

TEST_F(UIHelperTest, CloseCallbackRunsWhenThePopupHasFinishedClosing) {
  MakeRoot();
  int closed = 0;
  GameObject* go = UIHelper::ShowPopUpWithCloseCallback<ProbePopup>("Probe", nullptr, [&] { ++closed; });
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(closed, 0) << "not invoked at once";
  eng.Frames(20);
  ProbePopup::instance()->Close();
  // Close has only started the exit; the callback waits for its end, which falls within the next
  // 20 frames.
  EXPECT_EQ(closed, 0);
  eng.Frames(20);
  EXPECT_EQ(closed, 1);
}

}  // namespace
