// The prize wheel: the weighted draw and the wheel's geometry (seeded), a spin that stops on the
// drawn piece, and the daily popup: one free spin a day, video spins, and a prize that is stored
// when it is drawn, before the wheel turns.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/offers/DailyWheelPopup.h"
#include "home/offers/ShowRewardWheel.h"
#include "home/offers/SpinWheel.h"
#include "platform/engine/GameObject.h"
#include "tests/home/offers/OffersTestSupport.h"
#include "tests/support/TestContent.h"

namespace {

using Tolvane::PickerWheelUI::PickerWheel;
using Tolvane::PickerWheelUI::WheelPiece;

// Checks the prize wheel from the inside out: the bare PickerWheel with a seeded generator, the
// SpinWheel button that drives it, and the daily popup on a launched home screen. Pieces and Wheel
// build the bare case, with labels P0, P1 and so on and amounts counting from 1. Daily opens and
// closes the popups and reads the balance that a piece pays into. The popup tests compare those
// balances and the user's remaining spins before, during and after a spin, because the prize is
// booked at the press and not at the stop.
std::vector<WheelPiece> Pieces(std::vector<float> chances) {
  std::vector<WheelPiece> pieces;
  for (size_t i = 0; i < chances.size(); ++i) {
    WheelPiece p;
    p.Label = "P" + std::to_string(i);
    p.Amount = static_cast<int>(i) + 1;
    p.Chance = chances[i];
    pieces.push_back(p);
  }
  return pieces;
}

// A bare wheel (no art): the turning part and a seeded generator.
struct Wheel {
  // Declared first, so the engine exists before the constructor creates objects in it. The wheel
  // pointer is not freed here.
  testing_support::TestEngine eng;
  PickerWheel* wheel = nullptr;
  // The circle and the seed are set before Build. The same seed and pieces therefore give the same
  // draws in every run.
  explicit Wheel(const std::vector<WheelPiece>& pieces, uint64_t seed = 7) {
    engine::GameObject& go = engine::GameObject::Create("Wheel");
    engine::GameObject& circle = engine::GameObject::Create("Circle", &go.transform());
    wheel = &go.AddComponent<PickerWheel>();
    wheel->wheelCircle = engine::Ref<engine::GameObject>(&circle);
    wheel->rand.seed(seed);
    wheel->Build(pieces);
  }
};

TEST(PickerWheelTest, TheDrawFollowsTheChances) {
  struct Case {
    const char* name;
    std::vector<float> chances;
    std::vector<double> shares;
  } cases[] = {
      {"a zero in the middle", {100, 0, 100}, {0.5, 0, 0.5}},
      {"equal", {100, 100, 100, 100}, {0.25, 0.25, 0.25, 0.25}},
      {"one to three", {1, 3}, {0.25, 0.75}},
      {"only the last", {0, 0, 5}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new wheel for each case starts again from the default seed, so no case depends on the
    // draws of the one before.
    Wheel w(Pieces(c.chances));
    constexpr int kDraws = 20000;
    std::vector<int> won(c.chances.size(), 0);
    for (int i = 0; i < kDraws; ++i) ++won[static_cast<size_t>(w.wheel->GetRandomPieceIndex())];
    for (size_t i = 0; i < won.size(); ++i) {
      // For a share of 0.5 the standard deviation over 20000 draws is about 0.0035, so 0.015
      // leaves more than four of them on either side.
      EXPECT_NEAR(won[i] / static_cast<double>(kDraws), c.shares[i], 0.015) << "piece " << i;
      // The tolerance alone would let a piece with chance zero win up to 300 times, so it is also
      // checked for no win at all.
      if (c.shares[i] == 0) EXPECT_EQ(won[i], 0) << "piece " << i;
    }
  }
}

TEST(PickerWheelTest, PiecesTakeWholeDegreesAndAWheelHasTwoToTwelve) {
  struct Case {
    int pieces;
    // The angle is 360 divided by the pieces, cut to whole degrees: 360 / 7 = 51.4 gives 51. The
    // padding value is three quarters of half a piece: 25.5 x 0.75 = 19.125.
    float angle, padding;
  } cases[] = {{2, 180, 67.5f}, {7, 51, 19.125f}, {8, 45, 16.875f}, {12, 30, 11.25f}};
  for (const Case& c : cases) {
    Wheel w(Pieces(std::vector<float>(static_cast<size_t>(c.pieces), 100)));
    EXPECT_FLOAT_EQ(w.wheel->pieceAngle, c.angle) << c.pieces;
    EXPECT_FLOAT_EQ(w.wheel->halfPieceAngle, c.angle / 2) << c.pieces;
    EXPECT_FLOAT_EQ(w.wheel->halfPieceAngleWithPaddings, c.padding) << c.pieces;
    // The pieces are made without an Index, so this also shows that Build numbers them from zero.
    EXPECT_EQ(w.wheel->Pieces().back().Index, c.pieces - 1);
    EXPECT_DOUBLE_EQ(w.wheel->accumulatedWeight, 100.0 * c.pieces);
  }
  // One and thirteen lie just outside the limits of two and twelve. The negative chance is refused
  // although the sum, 99, is still positive.
  struct Bad {
    const char* name;
    std::vector<WheelPiece> pieces;
  } bad[] = {{"one piece", Pieces({100})}, {"thirteen", Pieces(std::vector<float>(13, 100))}, {"a negative chance", Pieces({100, -1})}};
  for (const Bad& b : bad) {
    std::string why;
    EXPECT_FALSE(Tolvane::PickerWheelUI::ValidatePieces(b.pieces, &why)) << b.name;
    EXPECT_FALSE(why.empty()) << b.name;
  }
  EXPECT_TRUE(Tolvane::PickerWheelUI::ValidatePieces(Pieces({0, 0}), nullptr)) << "all zero is logged when built, not refused";
  Wheel empty({});
  EXPECT_EQ(empty.wheel->Spin(), -1) << "a wheel without pieces does not turn";
  EXPECT_FALSE(empty.wheel->IsSpinning());
}

TEST(PickerWheelTest, ASpinStopsWithTheDrawnPieceUnderThePointer) {
  Wheel w(Pieces(std::vector<float>(8, 100)), 3);
  w.wheel->spinDuration = 1;
  // Six spins on the same wheel, so the later ones start from wherever the last one stopped and
  // not from zero.
  for (int spin = 0; spin < 6; ++spin) {
    SCOPED_TRACE(spin);
    int started = 0;
    std::vector<int> ended;
    // Both handlers are registered again in each pass, because the end of a spin clears the end
    // handler.
    w.wheel->OnSpinStart([&] { ++started; });
    w.wheel->OnSpinEnd([&](const WheelPiece& piece) { ended.push_back(piece.Index); });
    const float from = w.wheel->CircleAngle();
    // The tick count runs on from spin to spin, so only the difference is checked below.
    const int ticks = w.wheel->Ticks();
    const int drawn = w.wheel->Spin();
    ASSERT_GE(drawn, 0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(w.wheel->Spin(), -1) << "one spin at a time";
    // With a duration of one second the wheel still turns after 30 frames and has stopped after
    // 70.
    w.eng.Frames(30);
    EXPECT_TRUE(w.wheel->IsSpinning());
    EXPECT_TRUE(ended.empty());
    w.eng.Frames(40);
    // Comparing the whole list checks two things at once: the handler ran exactly once, and with
    // the piece that Spin had returned.
    ASSERT_EQ(ended, std::vector<int>{drawn});
    EXPECT_FALSE(w.wheel->IsSpinning());
    EXPECT_FALSE(w.wheel->onSpinEndEvent) << "handlers are set anew for each spin";
    // Clockwise (from where it stood, within one turn) through at least one more whole turn,
    // stopping within the padding of the piece's centre.
    const float start = std::fmod(from, 360.0f) + (from < 0 ? 360.0f : 0.0f);
    // Angles fall as the wheel turns clockwise. From -370, fmod gives -10 and the start becomes
    // 350, so the end has to lie below -10.
    const float end = w.wheel->CircleAngle();
    EXPECT_LT(end, start - 360);
    // Eight pieces put the centres 45 degrees apart. For piece 2 and an end of -640, the
    // difference is -730 and fmod leaves -10, which is inside 16.875. The two lines below fold the
    // rest into -180 to 180, so -350 counts as 10.
    float off = std::fmod(end - 45.0f * static_cast<float>(drawn), 360.0f);
    if (off > 180) off -= 360;
    if (off < -180) off += 360;
    EXPECT_LE(std::fabs(off), 16.875f + 1e-3f);
    // A tick at most once per piece passing the pointer (fewer while it turns fastest).
    const int ticked = w.wheel->Ticks() - ticks;
    EXPECT_GT(ticked, 0);
    // The extra one allows for a piece already partly past the pointer at the start: 450 degrees
    // allow 10 + 1 ticks.
    EXPECT_LE(ticked, (start - end) / 45.0f + 1);
  }
}

TEST(SpinWheelTest, TheBareButtonSaysSpinningUntilTheWheelStops) {
  Wheel w(Pieces({100, 100, 100}));
  w.wheel->spinDuration = 1;
  engine::GameObject& go = engine::GameObject::Create("SpinButton");
  auto& button = go.AddComponent<engine::Button>();
  auto& label = go.AddComponent<engine::Text>();
  auto& spin = go.AddComponent<SpinWheel>();
  spin.spinBtn = engine::Ref<engine::Button>(&button);
  spin.textSpinBtn = engine::Ref<engine::Text>(&label);
  spin.pickerWheel = engine::Ref<PickerWheel>(w.wheel);
  w.eng.Frames(1);
  button.Press();
  // No frame runs between the press and these checks, so the press itself has to start the spin
  // and lock the button.
  EXPECT_TRUE(w.wheel->IsSpinning());
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(label.text, "SPINNING");
  w.eng.Frames(70);
  EXPECT_FALSE(w.wheel->IsSpinning());
  EXPECT_TRUE(button.interactable);
  EXPECT_EQ(label.text, "SPIN");
}

class Daily : public offers_test::Offers {
 public:
  DailyWheelPopup& Open() {
    UIHelper::ShowPopUp(POPUP_NAME::DailyWheel);
    Frames(30);
    DailyWheelPopup* popup = DailyWheelPopup::instance();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  void CloseAll() {
    // Each popup is closed only if it is open, so this also fits when no prize is showing. The
    // frames let both go before the next Open.
    if (ShowRewardWheel* shown = ShowRewardWheel::instance()) shown->Close();
    if (DailyWheelPopup* popup = DailyWheelPopup::instance()) popup->Close();
    Frames(30);
  }
  // Coins, cash and the two kinds of free turns, summed by what the pieces grant.
  int Worth(const WheelPiece& piece) {
    // Gives the balance of the piece's kind, so two coin pieces have the same worth. A kind not
    // named here is read as metal turns.
    switch (piece.Reward) {
      case WheelPiece::Coin: return Gold();
      case WheelPiece::Cash: return Cash();
      case WheelPiece::SilverTurns: return User().TurnFreeSilver();
      default: return User().TurnFreeMetal();
    }
  }
};

TEST(DailyWheelPopupTest, OneFreeSpinADayWhosePrizeIsStoredWhenDrawn) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  DailyWheelPopup& popup = w.Open();
  EXPECT_EQ(popup.textNoti->text, "Daily free spin once!");
  EXPECT_EQ(popup.spinRemainText->text, "1");
  ASSERT_TRUE(popup.spinBtn->interactable);
  PickerWheel& wheel = *popup.pickerWheel;
  ASSERT_EQ(wheel.Pieces().size(), 8u);
  // Seeded after opening and before the press, so the draw is the same in each run.
  wheel.rand.seed(11);
  // What each piece kind was worth before the spin.
  std::vector<int> before;
  for (const WheelPiece& piece : wheel.Pieces()) before.push_back(w.Worth(piece));
  popup.spinBtn->Press();
  ASSERT_TRUE(wheel.IsSpinning());
  EXPECT_EQ(popup.textSpinBtn->text, "SPINNING");
  EXPECT_FALSE(popup.spinBtn->interactable);
  EXPECT_FALSE(popup.buttonAds->interactable) << "no video while the wheel turns";
  EXPECT_EQ(popup.spinRemainText->text, "0");
  // Stored before the wheel stops.
  int won = -1;
  // A piece matches when its balance has risen by exactly its amount: with 100 coins before, a
  // piece of 50 matches at 150. If several match, the last one is kept.
  for (size_t i = 0; i < wheel.Pieces().size(); ++i)
    if (w.Worth(wheel.Pieces()[i]) == before[i] + wheel.Pieces()[i].Amount) won = static_cast<int>(i);
  ASSERT_GE(won, 0) << "the prize is already granted";
  // 510 frames carry the wheel to its stop and bring up the reward popup.
  w.Frames(60 * 8 + 30);
  EXPECT_FALSE(wheel.IsSpinning());
  ShowRewardWheel* shown = ShowRewardWheel::instance();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->labelText->text, wheel.Pieces()[static_cast<size_t>(won)].Label);
  EXPECT_EQ(shown->amountText->text, std::to_string(wheel.Pieces()[static_cast<size_t>(won)].Amount));
  EXPECT_EQ(w.Worth(wheel.Pieces()[static_cast<size_t>(won)]), before[static_cast<size_t>(won)] + wheel.Pieces()[static_cast<size_t>(won)].Amount)
      << "granted once";
  EXPECT_EQ(popup.textSpinBtn->text, "SPIN");
  EXPECT_FALSE(popup.spinBtn->interactable) << "no spins left";
  w.CloseAll();

  // The clock has not moved, so opening the popup again must not renew the spin.
  DailyWheelPopup& again = w.Open();
  EXPECT_EQ(again.textNoti->text, "No spin now");
  EXPECT_FALSE(again.spinBtn->interactable);
  w.CloseAll();
  // Moves the world's clock on while the popup is closed; the next Open then finds a new day.
  w.now = w.now.AddDays(1);
  DailyWheelPopup& tomorrow = w.Open();
  EXPECT_EQ(tomorrow.textNoti->text, "Daily free spin once!");
  EXPECT_EQ(tomorrow.spinRemainText->text, "1");
  EXPECT_TRUE(tomorrow.spinBtn->interactable);
}

TEST(DailyWheelPopupTest, AStopMidSpinKeepsThePrizeAndTheUsedSpin) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  DailyWheelPopup& popup = w.Open();
  const int gold = Daily::Gold(), cash = Daily::Cash(), silver = w.User().TurnFreeSilver(), metal = w.User().TurnFreeMetal();
  popup.spinBtn->Press();
  w.Frames(60);  // mid-spin; the frame's end committed the store
  // The prize may be of any kind, so the four differences are added up. A prize of 50 coins gives
  // 50 + 0 + 0 + 0.
  const int won = Daily::Gold() - gold + Daily::Cash() - cash + w.User().TurnFreeSilver() - silver + w.User().TurnFreeMetal() - metal;
  ASSERT_GT(won, 0);
  // Launching again stands for a restart in mid-spin. The popup reference belongs to the first
  // launch and is not used after this.
  ASSERT_NO_FATAL_FAILURE(w.LaunchHome());
  EXPECT_EQ(Daily::Gold() - gold + Daily::Cash() - cash + w.User().TurnFreeSilver() - silver + w.User().TurnFreeMetal() - metal, won);
  EXPECT_EQ(w.User().TurnSpinRemain(), 0);
}

TEST(DailyWheelPopupTest, AWatchedVideoSpinsAtOnceAndAnUnwatchedOneChangesNothing) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  DailyWheelPopup& popup = w.Open();
  // Uses up the day's free spin first, so a later spin can only come from the video.
  popup.spinBtn->Press();
  w.Frames(60 * 8 + 30);
  w.CloseAll();
  DailyWheelPopup& open = w.Open();
  ASSERT_EQ(w.User().TurnSpinRemain(), 0);
  // Ads are off here: the video is not shown, so nothing is earned.
  open.buttonAds->Press();
  w.Frames(5);
  EXPECT_FALSE(open.pickerWheel->IsSpinning());
  EXPECT_EQ(w.User().TurnSpinRemain(), 0);
  EXPECT_TRUE(open.buttonAds->interactable);
  // Under no-ads the video counts as watched at once.
  w.User().SetIsNoAds(true);
  open.buttonAds->Press();
  // Checked without a frame in between, because the press has to earn the spin, use it and start
  // the wheel.
  EXPECT_TRUE(open.pickerWheel->IsSpinning());
  EXPECT_EQ(w.User().TurnSpinRemain(), 0) << "the earned spin is used at once";
  EXPECT_FALSE(open.buttonAds->interactable);
  open.buttonAds->Press();  // ignored while the wheel turns
  w.Frames(60 * 8 + 30);
  // Had the second press earned a spin, one would be left here.
  EXPECT_EQ(w.User().TurnSpinRemain(), 0);
  EXPECT_TRUE(open.buttonAds->interactable);
}

}  // namespace
