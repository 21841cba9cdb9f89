/*
 * Runs ProbePopup in a small engine, frame by frame, and checks who holds the popup's single
 * instance slot, how each animation moves the window in and out, and when closing takes effect.
 * The popup writes "will", "did" and "finish" to a journal, so the order of events can be compared
 * after a known number of frames. A frame counts as 1/60 s. Callbacks such as OnClose and atFinish
 * catch the state at the moment of closing, since a popup destroyed on close is gone one frame
 * later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "tests/framework/popups/PopupTestSupport.h"
#include "tests/support/TestContent.h"

namespace {

using namespace engine;
using popup_test::MakeProbe;
using popup_test::ProbePopup;

constexpr float kDt = 1.0f / 60.0f;

class PopupUITest : public testing::Test {
 protected:
  testing_support::TestEngine eng;
  std::vector<std::string> journal;
  // Rounds up and adds a frame so that the whole time has surely passed: 0.5 s is 30 frames, plus
  // one, 31.
  void Seconds(float s) { eng.Frames(static_cast<int>(std::ceil(s / kDt)) + 1); }
};

TEST_F(PopupUITest, FirstPopupOfATypeIsTheInstanceAndLaterCopiesLoseTheirBehaviour) {
  ProbePopup& first = MakeProbe(&journal, PopUpAnimate::SLIDEDOWN);
  EXPECT_EQ(ProbePopup::instance(), &first);

  std::vector<std::string> second;
  ProbePopup& copy = MakeProbe(&second, PopUpAnimate::SLIDEDOWN, true, "Copy");
  EXPECT_TRUE(copy.IsStripped());
  EXPECT_TRUE(second.empty()) << "a stripped copy shows nothing";
  EXPECT_FALSE(copy.window->activeSelf());
  // The plain reference dangles once the object is destroyed; the Ref tests false instead, so it
  // is taken before the frame that removes the copy.
  Ref<GameObject> copyRef(&copy.gameObject());
  eng.Frames(1);
  EXPECT_FALSE(copyRef) << "the copy's whole object goes, so nothing of it covers the screen";
  EXPECT_EQ(ProbePopup::instance(), &first);
}

TEST_F(PopupUITest, ACopyMadeWhileTheFirstIsOnlyDeactivatedIsStrippedToo) {
  ProbePopup& first = MakeProbe(&journal, PopUpAnimate::NONE);
  // With destroyOnClose off, closing deactivates the object and keeps it registered. NONE has no
  // exit animation, so this already holds when Close returns, without a frame.
  first.destroyOnClose = false;
  first.Close();
  ASSERT_FALSE(first.gameObject().activeSelf());
  EXPECT_EQ(ProbePopup::instance(), &first) << "a deactivated popup stays registered";

  ProbePopup& copy = MakeProbe(nullptr, PopUpAnimate::NONE, true, "Copy");
  EXPECT_TRUE(copy.IsStripped());
  EXPECT_EQ(ProbePopup::instance(), &first);

  // Activating it again replays the entry.
  journal.clear();
  first.gameObject().SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"will"}));
  EXPECT_TRUE(first.window->activeSelf());
}

TEST_F(PopupUITest, AfterADestroyOnCloseFinishTheInstanceIsNoneUntilTheNextPopup) {
  ProbePopup& first = MakeProbe(&journal, PopUpAnimate::NONE);
  bool closed = false;
  first.OnClose = [&] { closed = true; };
  // NONE finishes inside Close, so OnClose has run and the instance is empty before the next
  // frame.
  first.Close();
  EXPECT_TRUE(closed);
  EXPECT_EQ(ProbePopup::instance(), nullptr);
  eng.Frames(1);

  ProbePopup& next = MakeProbe(nullptr, PopUpAnimate::NONE, true, "Next");
  EXPECT_FALSE(next.IsStripped());
  EXPECT_EQ(ProbePopup::instance(), &next);
}

TEST_F(PopupUITest, ClosingAnInactivePopupDoesNothing) {
  ProbePopup& p = MakeProbe(&journal, PopUpAnimate::NONE);
  bool closed = false;
  p.OnClose = [&] { closed = true; };
  p.gameObject().SetActive(false);
  LogCapture log;
  p.Close();
  // Half a second is longer than an exit animation, so a close that was merely delayed would be
  // caught here.
  eng.Frames(30);
  EXPECT_FALSE(closed);
  EXPECT_EQ(journal, (std::vector<std::string>{"will"}));
  EXPECT_TRUE(log.Contains("active self False"));
  EXPECT_EQ(ProbePopup::instance(), &p);
}

TEST_F(PopupUITest, APopupWithoutWindowShowsNothingAndClosesAtOnce) {
  ProbePopup& p = MakeProbe(&journal, PopUpAnimate::SLIDEDOWN, false);
  Ref<GameObject> go(&p.gameObject());
  Seconds(0.5f);
  EXPECT_TRUE(journal.empty()) << "neither WillShowContent nor DidShowContent";
  // SLIDEDOWN would normally take time to leave; with no window to move, the finish comes within
  // this call, and the object goes on the next frame.
  p.Close();
  EXPECT_EQ(journal, (std::vector<std::string>{"finish"}));
  eng.Frames(1);
  EXPECT_FALSE(go);
}

TEST_F(PopupUITest, AutoClosePopupClosesAfterItsGameTimeAndWaitsWhilePaused) {
  ProbePopup& p = MakeProbe(&journal, PopUpAnimate::AUTO_CLOSE, true, "Probe", [](ProbePopup& q) {
    q.autoCloseTime = 1.0f;
    q.destroyOnClose = false;
  });
  int closes = 0;
  p.OnClose = [&] { ++closes; };

  eng->SetTimeScale(0);
  Seconds(3.0f);
  EXPECT_EQ(closes, 0) << "paused game: the popup stays open";
  EXPECT_TRUE(p.gameObject().activeSelf());

  eng->SetTimeScale(1);
  // 55 frames are about 0.92 s, still under autoCloseTime; ten more make 1.08 s. If the three
  // paused seconds counted, the popup would have closed already.
  eng.Frames(55);
  EXPECT_EQ(closes, 0);
  eng.Frames(10);
  EXPECT_EQ(closes, 1) << "closes itself one game second after showing";
  EXPECT_FALSE(p.gameObject().activeSelf()) << "kept, only deactivated";
  EXPECT_EQ(journal.back(), "finish");

  // Each activation starts the countdown again.
  p.gameObject().SetActive(true);
  Seconds(1.05f);
  EXPECT_EQ(closes, 2);
}

// One animation kind with the poses expected right after opening (start) and at the moment of
// finishing (hidden). The two can differ: ScaleDown starts with a z scale of 1 and leaves with 10.
// didShow also tells the test whether closing takes time.
struct EntryCase {
  const char* name;
  PopUpAnimate kind;
  Vec3 startPosition;
  Vec3 startScale;
  Vec3 hiddenPosition;
  Vec3 hiddenScale;
  bool didShow;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class PopupEntryTest : public PopupUITest, public testing::WithParamInterface<EntryCase> {};

// Start poses from a window resting at (0, 0, 0) with scale 1, _moveX 1500 and _moveY 2500.
const EntryCase kEntries[] = {
    {"SlideDown", PopUpAnimate::SLIDEDOWN, {0, 2500, 0}, {1, 1, 1}, {0, 2500, 0}, {1, 1, 1}, true},
    {"SlideRight", PopUpAnimate::SLIDERIGHT, {-1500, 0, 0}, {1, 1, 1}, {-1500, 0, 0}, {1, 1, 1}, true},
    {"SlideLeft", PopUpAnimate::SLIDELEFT, {1500, 0, 0}, {1, 1, 1}, {1500, 0, 0}, {1, 1, 1}, true},
    {"ScaleUp", PopUpAnimate::SCALEUP, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, true},
    {"ScaleDown", PopUpAnimate::SCALEDOWN, {0, 0, 0}, {10, 10, 1}, {0, 0, 0}, {10, 10, 10}, true},
    {"None", PopUpAnimate::NONE, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, false},
    {"ScaleRotate", PopUpAnimate::SCALEROTATE, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, false},
    {"FadeSlide", PopUpAnimate::FADE_SLIDE, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, false},
};

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST_P(PopupEntryTest, WindowMovesInAndOutOnRealTimeWhileTheGameIsPaused) {
  const EntryCase& c = GetParam();
  eng->SetTimeScale(0);
  ProbePopup& p = MakeProbe(&journal, c.kind);
  Transform& w = p.window->transform();
  ExpectNear(w.localPosition(), c.startPosition, "start position");
  ExpectNear(w.localScale(), c.startScale, "start scale");
  EXPECT_EQ(journal, (std::vector<std::string>{"will"}));

  eng.Frames(12);  // 0.2 s of 0.3
  EXPECT_EQ(journal.size(), 1u) << "DidShowContent waits for the whole entry";
  // 20 frames in total, 0.33 s, so the 0.3 s entry is over.
  eng.Frames(8);
  ExpectNear(w.localPosition(), {0, 0, 0}, "shown position");
  ExpectNear(w.localScale(), {1, 1, 1}, "shown scale");
  EXPECT_EQ(journal.size() == 2 && journal[1] == "did", c.didShow);

  Ref<GameObject> go(&p.gameObject());
  // No case expects -1 in a pose, so these values fail the checks below if atFinish is not called.
  Vec3 hiddenPosition{-1, -1, -1}, hiddenScale{-1, -1, -1};
  p.atFinish = [&](ProbePopup& q) {
    hiddenPosition = q.window->transform().localPosition();
    hiddenScale = q.window->transform().localScale();
  };
  p.Close();
  // Kinds without DidShowContent must finish inside Close; the others are still alive here and get
  // 20 frames for their exit.
  if (c.didShow) {
    EXPECT_TRUE(go);
    eng.Frames(20);
  }
  EXPECT_EQ(journal.back(), "finish");
  ExpectNear(hiddenPosition, c.hiddenPosition, "hidden position");
  ExpectNear(hiddenScale, c.hiddenScale, "hidden scale");
  eng.Frames(1);
  EXPECT_FALSE(go);
}

// Case names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PopupEntryTest, testing::ValuesIn(kEntries),
                         [](const testing::TestParamInfo<EntryCase>& i) { return std::string(i.param.name); });

TEST_F(PopupUITest, FadeInTurnsTheGroundFromBlackToClearAndBack) {
  GameObject& go = GameObject::Create("Fader");
  // The object stays inactive until the fields are set, since activation starts the entry and the
  // popup needs its animation, window and ground by then.
  go.SetActive(false);
  GameObject& window = GameObject::Create("Window", &go.transform());
  Image& ground = go.AddComponent<Image>();
  ground.color = Color{0.2f, 0.3f, 0.4f, 0.5f};
  ProbePopup& p = go.AddComponent<ProbePopup>();
  p.journal = &journal;
  p.animate = PopUpAnimate::FADEIN;
  p.window = &window;
  p.fadeGround = &ground;
  go.SetActive(true);

  EXPECT_EQ(ground.color, (Color{0, 0, 0, 1}));
  eng.Frames(20);
  EXPECT_NEAR(ground.color.a, 0.0f, 1e-4f);
  EXPECT_EQ(journal, (std::vector<std::string>{"will"})) << "a fade gets no DidShowContent";

  float alphaAtFinish = -1;
  p.atFinish = [&](ProbePopup&) { alphaAtFinish = ground.color.a; };
  p.Close();
  // 10 frames are 0.17 s, about half-way through the fade, so alpha lies strictly between clear
  // and opaque and no finish is logged yet.
  eng.Frames(10);
  EXPECT_GT(ground.color.a, 0.0f);
  EXPECT_LT(ground.color.a, 1.0f);
  EXPECT_EQ(journal.back(), "will");
  eng.Frames(10);
  EXPECT_EQ(journal.back(), "finish");
  EXPECT_NEAR(alphaAtFinish, 1.0f, 1e-4f) << "opaque again when the popup finishes";
}

TEST_F(PopupUITest, FadeInWithoutGroundFinishesAtOnce) {
  ProbePopup& p = MakeProbe(&journal, PopUpAnimate::FADEIN);
  p.Close();
  EXPECT_EQ(journal, (std::vector<std::string>{"will", "finish"}));
}

TEST_F(PopupUITest, AShowTweenThatOutlivesItsPopupComponentCallsNothing) {
  ProbePopup& p = MakeProbe(&journal, PopUpAnimate::SCALEUP);
  // Only the component is destroyed, not its object, and the tween runs on. 30 frames go past the
  // 0.3 s entry, whose end would otherwise log "did".
  engine::Destroy(static_cast<Component&>(p));
  eng.Frames(30);
  EXPECT_EQ(journal, (std::vector<std::string>{"will"}));
  EXPECT_EQ(ProbePopup::instance(), nullptr) << "a destroyed popup is unregistered";
}

}  // namespace
