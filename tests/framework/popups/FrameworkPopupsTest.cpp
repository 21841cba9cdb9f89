/*
 * Opens the game's popup templates through UIHelper in a test engine, then drives them by pressing
 * buttons directly or by sending pointer input, and checks the window, the surviving objects, the
 * click sounds and the logged events. The fixture sets up the sound manager and popup root first
 * and redirects opened addresses into a list. Two parameterised suites run tables of cases over
 * that fixture: one for how each template loads and settles, one for what each way of closing
 * plays and logs. Animations need frames to finish, so most checks follow a fixed run of frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/ExitPopUp.h"
#include "framework/ForceUpdate.h"
#include "framework/IAPShop.h"
#include "framework/MessagePopup.h"
#include "framework/UIHelper.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "services/AnalyticHelperCore.h"
#include "services/AnalyticsBootstrap.h"
#include "services/SoundManager.h"
#include "services/UrlOpener.h"
#include "tests/support/TestContent.h"

namespace {

using namespace engine;

// The game's own popup templates, opened under the game's "Popups" canvas.
class FrameworkPopupsTest : public testing::Test {
 public:
  void SetUp() override {
    Screen::Of();
    // As in the game, the sound manager and the preference store (and their engine systems)
    // exist before a button is pressed inside a frame.
    ASSERT_NE(Instantiate("SoundManager"), nullptr);
    SoundManager::IsSoundOn();
    // The canvas the popups are opened under, so it must exist before the first ShowPopUp.
    root = Instantiate("PopupsRoot");
    ASSERT_NE(root, nullptr);
    // Addresses are recorded instead of opened, and true reports a successful launch. The lambda
    // captures this fixture, so TearDown must put the previous launcher back before the fixture is
    // destroyed.
    previousLauncher = UrlOpener::SetLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    UrlOpener::SetLauncher(previousLauncher);
    // Only a test that called CountEvents has replaced the observer; restoring in the others would
    // install the empty previousObserver over whatever was set. The observer also captures this
    // fixture and must not outlive it.
    if (countingEvents) {
      AnalyticHelperCore::SetObserver(std::move(previousObserver));
      AnalyticsBootstrap::ResetProcessState();
    }
  }

  // From here on the analytics back end counts as ready and its events are kept in `events`.
  void CountEvents() {
    countingEvents = true;
    AnalyticsBootstrap::backendStatus = BackendStatus::Ready;
    previousObserver = AnalyticHelperCore::SetObserver([this](const AnalyticEventRecord& e) { events.push_back(e); });
  }

  // Clicks played since `before`, read from the sound manager's round-robin channel.
  int ClicksSince(int before) const {
    const SoundManager* sound = SoundManager::Instance();
    const int n = static_cast<int>(sound->chanels.size());
    // The channel index wraps, so adding n keeps the difference from going negative: with 5
    // channels, moving from 4 to 1 gives (1 - 4 + 5) % 5 = 2 clicks. A full round of n clicks
    // would read as 0, so this suits small counts only.
    return (sound->channel - before + n) % n;
  }

  // Press and release fall in separate frames, so the interface handles the pointer going down
  // before it sees it come up. This takes the real input path, where whatever lies on top gets the
  // tap, unlike Button::Press.
  void Tap(Vec2 p) {
    Screen::Of().input().PressPointer(p);
    eng.Frames(1);
    Screen::Of().input().ReleasePointer(p);
    eng.Frames(1);
  }

  testing_support::TestEngine eng{true};
  GameObject* root = nullptr;
  std::vector<std::string> opened;
  UrlOpener::Launcher previousLauncher;
  bool countingEvents = false;
  AnalyticHelperCore::Observer previousObserver;
  std::vector<AnalyticEventRecord> events;
};

struct TemplateCase {
  const char* name;
  // Read after the template is shown: each popup class keeps its own static instance, which is
  // null once its popup has closed.
  std::function<Component*()> instance;
  std::function<bool(Component&)> wired;  // every editor-set reference of the popup is set
};

const TemplateCase kTemplates[] = {
    {"ExitPopUp", [] { return ExitPopUp::instance(); },
     [](Component& c) {
       // The cast relies on the instance function of the same table row returning this type; the
       // two must be changed together.
       auto& p = static_cast<ExitPopUp&>(c);
       return p.window && p.yesButton && p.noButton;
     }},
    {"MessagePopup", [] { return MessagePopup::instance(); },
     [](Component& c) {
       auto& p = static_cast<MessagePopup&>(c);
       return p.window && p.message && p._closeBtn;
     }},
    {"SmallMessagePopup", [] { return MessagePopup::instance(); },
     [](Component& c) {
       // A second template built on the MessagePopup class, told apart from the one above by its
       // AUTO_CLOSE setting.
       auto& p = static_cast<MessagePopup&>(c);
       return p.window && p.message && p._closeBtn && p.animate == PopUpAnimate::AUTO_CLOSE;
     }},
    {"ForceUpdate", [] { return ForceUpdate::instance(); },
     [](Component& c) {
       auto& p = static_cast<ForceUpdate&>(c);
       return p.window && p.updateNowBtn && p.closePopUpBtn;
     }},
    {"IAPShop", [] { return IAPShop::instance(); },
     [](Component& c) {
       auto& p = static_cast<IAPShop&>(c);
       return p.window && p._closeBtn;
     }},
};

// Makes the test framework print a case by name rather than as raw bytes. It is found by argument
// lookup, so it has to stay in the namespace of TemplateCase.
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

class PopupTemplateTest : public FrameworkPopupsTest, public testing::WithParamInterface<TemplateCase> {};

TEST_P(PopupTemplateTest, LoadsShowsAndSettlesOnScreen) {
  const TemplateCase& c = GetParam();
  GameObject* go = UIHelper::ShowPopUp(c.name);
  ASSERT_NE(go, nullptr);
  Component* popup = c.instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(&popup->gameObject(), go);
  EXPECT_TRUE(c.wired(*popup));
  // Long enough for the entry animation to end. The window's position and scale are then compared
  // exactly, so the animation must land on its final values and not merely near them.
  eng.Frames(30);
  Transform* window = go->transform().Find("Window");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->gameObject().activeInHierarchy());
  EXPECT_EQ(window->localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(window->localScale(), (Vec3{1, 1, 1}));
}

// The template name becomes the end of the test name, so it must be unique in the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Templates, PopupTemplateTest, testing::ValuesIn(kTemplates),
                         [](const testing::TestParamInfo<TemplateCase>& i) { return std::string(i.param.name); });

TEST_F(FrameworkPopupsTest, ExitPopUpNoClosesAndYesQuits) {
  GameObject* go = UIHelper::ShowPopUp("ExitPopUp");
  ASSERT_NE(go, nullptr);
  Ref<GameObject> first(go);
  eng.Frames(20);
  ExitPopUp::instance()->noButton->Press();
  eng.Frames(25);
  EXPECT_FALSE(first);
  EXPECT_FALSE(eng->quitRequested());

  ASSERT_NE(UIHelper::ShowPopUp("ExitPopUp"), nullptr);
  // No frames run between showing the popup and this press, so the quit request must be made at
  // once, without waiting for an animation.
  ExitPopUp::instance()->yesButton->Press();
  EXPECT_TRUE(eng->quitRequested());
}

// A double tap opens the question twice: the second copy goes whole, its full-screen backdrop
// with it, so once the question is answered the screen beneath takes taps again.
TEST_F(FrameworkPopupsTest, APopupOpenedTwiceLeavesNothingBehindThatSwallowsTaps) {
  GameObject& canvas = GameObject::Create("Hub");
  canvas.AddComponent<Canvas>();
  GameObject& under = GameObject::Create("Play");
  under.transform().SetParent(&canvas.transform(), false);
  under.AddComponent<RectTransform>().StretchToParent();
  under.AddComponent<Image>();
  int plays = 0;
  under.AddComponent<Button>().onClick.Connect(&under, [&] { ++plays; });

  ASSERT_NE(UIHelper::ShowPopUp("ExitPopUp"), nullptr);
  // The second ShowPopUp still returns an object of its own, alive at first and removed within the
  // next frames, while instance() goes on to serve the first.
  Ref<GameObject> copy(UIHelper::ShowPopUp("ExitPopUp"));
  ASSERT_TRUE(copy);
  eng.Frames(20);
  EXPECT_FALSE(copy) << "the copy is gone, backdrop and all";
  const Rect no = ExitPopUp::instance()->noButton->GetComponent<RectTransform>()->ScreenRect();
  // Tapped by position instead of pressed directly, so a leftover backdrop lying over the button
  // would make this fail.
  Tap({no.x + no.width / 2, no.y + no.height / 2});
  eng.Frames(25);
  EXPECT_EQ(ExitPopUp::instance(), nullptr);
  // A corner away from the window, covered by the full-screen button and by any backdrop left
  // behind. The count of exactly 1 also proves that the tap on No did not fall through to the
  // button beneath.
  Tap({30, 30});
  EXPECT_EQ(plays, 1);
}

TEST_F(FrameworkPopupsTest, MessageWithCloseButtonIgnoresPressesElsewhere) {
  UIHelper::ShowMessage("Saved!", true);
  MessagePopup* p = MessagePopup::instance();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->message->text, "Saved!");
  EXPECT_TRUE(p->_closeBtn->gameObject().activeSelf());
  Ref<GameObject> go(&p->gameObject());
  eng.Frames(20);

  Tap({30, 30});  // the backdrop, far from the window
  // As many frames as a real close is given below, so a popup wrongly closed by the backdrop press
  // would be gone by now.
  eng.Frames(25);
  ASSERT_TRUE(go);

  p->_closeBtn->Press();
  eng.Frames(25);
  EXPECT_FALSE(go);
}

TEST_F(FrameworkPopupsTest, MessageWithoutCloseButtonClosesOnAnyPress) {
  UIHelper::ShowMessage("Tap anywhere", false);
  MessagePopup* p = MessagePopup::instance();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->_closeBtn->gameObject().activeSelf());
  Ref<GameObject> go(&p->gameObject());
  eng.Frames(20);
  Tap({360, 640});  // the middle of the window
  eng.Frames(25);
  EXPECT_FALSE(go);
}

TEST_F(FrameworkPopupsTest, SmallMessageClosesItselfAndUpdateMsgPostponesIt) {
  UIHelper::ShowSmallMessage("Copied");
  MessagePopup* p = MessagePopup::instance();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->message->text, "Copied");
  const float wait = p->autoCloseTime;
  Ref<GameObject> go(&p->gameObject());

  // Stops half a second before the popup would close. With a wait of 2 seconds that is frame 90;
  // the 60 frames after UpdateMsg reach 150, past the original 120, yet the new countdown has half
  // its time left. The wait must be longer than 1 second for this to hold.
  eng.Frames(static_cast<int>(wait * 60) - 30);
  p->UpdateMsg("Copied again");
  EXPECT_EQ(p->message->text, "Copied again");
  eng.Frames(60);
  ASSERT_TRUE(go) << "the countdown started again at UpdateMsg";
  eng.Frames(static_cast<int>(wait * 60));
  EXPECT_FALSE(go);
}

TEST_F(FrameworkPopupsTest, NeedMoreOpensTheShopWindowAndItsButtonClosesIt) {
  UIHelper::ShowNeedMore();
  IAPShop* shop = IAPShop::instance();
  ASSERT_NE(shop, nullptr);
  Ref<GameObject> go(&shop->gameObject());
  eng.Frames(20);
  shop->_closeBtn->Press();
  eng.Frames(25);
  EXPECT_FALSE(go);
}

TEST_F(FrameworkPopupsTest, ForceUpdateOffersTheStoreAndCanAlwaysBeDismissed) {
  ASSERT_NE(UIHelper::ShowPopUp("ForceUpdate"), nullptr);
  ForceUpdate* p = ForceUpdate::instance();
  ASSERT_NE(p, nullptr);
  Ref<GameObject> go(&p->gameObject());
  eng.Frames(1);
  EXPECT_TRUE(p->closePopUpBtn->gameObject().activeSelf()) << "shown in the first frame";

  p->updateNowBtn->Press();
  ASSERT_EQ(opened.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests for the prefix.
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << opened[0];

  eng.Frames(20);
  // Pressing the update button has left the popup open; it still takes its own close button to
  // dismiss it.
  p->closePopUpBtn->Press();
  eng.Frames(25);
  EXPECT_FALSE(go);
}

struct CloseCase {
  const char* name;
  // Takes the running fixture as an argument because the table is built before any test object
  // exists. That is also why the fixture's members are public.
  std::function<void(FrameworkPopupsTest&)> openAndClose;
  int clicks;
  const char* counted;  // ButtonClickPos of the one event logged, or none
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class PopupCloseTest : public FrameworkPopupsTest, public testing::WithParamInterface<CloseCase> {};

// Closing by hand clicks (the message popup also counts the press), closing itself does neither,
// and a deactivated popup ignores Close.
const CloseCase kCloses[] = {
    {"ExitPopUpNo",
     [](FrameworkPopupsTest& t) {
       UIHelper::ShowPopUp("ExitPopUp");
       t.eng.Frames(20);
       ExitPopUp::instance()->noButton->Press();
     },
     1, nullptr},
    {"MessagePressedWithoutCloseButton",
     [](FrameworkPopupsTest& t) {
       UIHelper::ShowMessage("Tap anywhere", false);
       t.eng.Frames(20);
       Screen::Of().input().PressPointer({360, 640});
       t.eng.Frames(1);
       Screen::Of().input().ReleasePointer({360, 640});
     },
     1, "close_message_popup"},
    {"MessageCloseButton",
     [](FrameworkPopupsTest& t) {
       UIHelper::ShowMessage("Saved!", true);
       t.eng.Frames(20);
       MessagePopup::instance()->_closeBtn->Press();
     },
     1, "close_message_popup"},
    {"SmallMessageClosesItself",
     [](FrameworkPopupsTest& t) {
       UIHelper::ShowSmallMessage("Copied");
       // Runs just past the countdown; the 25 frames added by the test body let the closing
       // animation finish.
       t.eng.Frames(static_cast<int>(MessagePopup::instance()->autoCloseTime * 60) + 5);
     },
     0, nullptr},
    {"DeactivatedExitPopUp",
     [](FrameworkPopupsTest& t) {
       UIHelper::ShowPopUp("ExitPopUp");
       t.eng.Frames(20);
       // The popup is still reachable through instance() while inactive, so the Close that follows
       // really is called and has to do nothing by itself.
       ExitPopUp::instance()->gameObject().SetActive(false);
       ExitPopUp::instance()->Close();
     },
     0, nullptr},
};

TEST_P(PopupCloseTest, ClicksAndCountsAsItWasClosed) {
  const CloseCase& c = GetParam();
  // Counting starts before the popup opens, so an event logged by merely showing it would also
  // upset the expected number.
  CountEvents();
  const int before = SoundManager::Instance()->channel;
  c.openAndClose(*this);
  // Leaves time for the close to complete, so a click or event that comes late is counted too.
  eng.Frames(25);
  EXPECT_EQ(ClicksSince(before), c.clicks);
  if (c.counted) {
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Button_Click");
    EXPECT_EQ(events[0].parameter, "ButtonClickPos");
    EXPECT_EQ(events[0].value, c.counted);
  } else {
    EXPECT_TRUE(events.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Closes, PopupCloseTest, testing::ValuesIn(kCloses),
                         [](const testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

}  // namespace
