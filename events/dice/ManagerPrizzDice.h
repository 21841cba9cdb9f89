// The dice board: a roll costs one dice coin and moves the heroine 1 to 6 cells, step by step on
// the physics tick; the cell she stops on pays its prize, a bonus-move cell moves her on for free,
// and the last cell (always cash) ends the lap: two seconds later she stands before a new board.
// A video roll (daily count and cooldown) gives a free coin and rolls at once. Rolls, video rolls
// and moves never overlap: each starts only from a board at rest, so no coin buys nothing and no
// destination is skipped.
#pragma once

#include <string>
#include <vector>

#include "data/AdTimer.h"
#include "events/dice/DicePrizes.h"
#include "events/dice/ItemPrizzDice.h"
#include "events/dice/ManagerPrizzClaimed.h"
#include "events/dice/PlayerMovementInDice.h"
#include "framework/Tesk_Singleton.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

class ManagerPrizzDice : public TeskSDK::Singleton::Tesk_Singleton<ManagerPrizzDice> {
 public:
  static constexpr const char* CurrentPosDiceKey = "CurrentPosDice";
  static constexpr float kStepSeconds = 0.6f;
  static constexpr float kDieFlySeconds = 0.5f;
  static constexpr float kStopToMoveSeconds = 1;
  static constexpr float kLapPauseSeconds = 2;
  static constexpr const char* kVideoPlace = "rolling_dice";

  std::string dataDiceAsset = "data/dice/DicePrizes.json";
  std::string dataDiceBoardAsset = "data/dice/DiceBoard.json";
  // The board of the current lap, kept by the event's store while the app runs.
  DataTurnCurrent* dataDiceCurrent = nullptr;
  std::vector<engine::Ref<ItemPrizzDice>> listItem;
  engine::Ref<ManagerPrizzClaimed> managerPrizzClaimed;
  engine::Ref<PlayerMovementInDice> playerMovement;
  engine::Ref<engine::Text> txtAmountDice;
  engine::Ref<engine::GameObject> panelGetDice;
  engine::Ref<engine::GameObject> goStart, goStop;
  engine::Ref<engine::Button> btStartDice, btStopDice;
  int dice = 0;
  engine::Ref<engine::Animator> animDice;
  engine::Ref<engine::Text> diceFace;  // the number the die shows once it stops
  engine::Ref<engine::RectTransform> imageDice, dicePos;
  engine::Vec2 diceStartPos{0, 0};
  engine::Ref<engine::RectTransform> playerStartPos;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Button> btnAds;
  engine::Ref<engine::Text> txtTimer, txtTimeLeft;
  engine::Ref<engine::GameObject> fadeObj;
  std::string coinIcon = "coin";
  std::vector<std::string> diceIcons = {"dice_3", "dice_4", "dice_5"};
  std::string bgDiceIcons = "dice_frame";
  std::vector<engine::Vec3> listDiceFace;  // the die's turn showing face n, at n - 1
  bool _canClick = true;
  std::string timeText = "Today: {0} times";
  bool isMove = true;
  int nextPosDice = 0;
  bool move = false;

  static void Describe(engine::Fields<ManagerPrizzDice>& f);

  void OnCreated() override;
  void OnDestroyed() override;
  void PhysicsTick() override;

  void SetupEvent();
  void ResetDice();
  void TimerInitialize();
  int CurrentPosDice() const;
  void SetCurrentPosDice(int value);
  void UpdateUIAdsRollingDice();
  void StopCountDown();
  void StartCountdownTimer(bool countImmediate);
  void CountDown();
  void OnClickedStart();
  void OnClickedStop();
  void OnClickedAds();
  void DiceShake();
  void WaitRolling();
  void ResetDataEvent();
  void ResetMap();
  void AddBook(BookType bookType, int amount);
  void AddEquipment(IEquipment_TYPE kind, int amount, int id, int rankFromOne);
  void ShowPopupGetDice(const std::string& text);
  void DeActiveopupGetDice();
  void DiceFollow(int number);

  // No roll, move, bonus move or lap change under way: only then may a roll or video roll start.
  bool IsIdle() const { return !rolling_ && !move && isMove && !bonusPending_ && !lapPending_; }
  bool IsRolling() const { return rolling_; }
  // The index of the last cell; -1 for a board without cells.
  int LastCell() const;
  AdTimer* VideoTimer() const;

 private:
  // Cell i's place on the board, in the figure's own anchoring.
  engine::Vec2 CellPoint(int cell) const;
  void PlaceHeroine(engine::Vec2 point);
  void FaceCell(int cell);
  void LockScroll(bool locked);
  void StartStep();
  void EndStep();
  void PayCell(int cell);

  bool rolling_ = false;       // from the coin's spending until the move starts
  bool stopPressed_ = false;
  bool bonusPending_ = false;  // from a bonus cell's message until its move starts
  bool lapPending_ = false;    // from a lap's end until the new board stands
  bool adPending_ = false;     // a video roll's video is showing
};
