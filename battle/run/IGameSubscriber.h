// What hears of the run's state changes, in the order the operations are declared.
#pragma once

class IGameSubscriber {
 public:
  virtual ~IGameSubscriber() = default;
  virtual void GamePrepare() = 0;
  virtual void GameStart() = 0;
  virtual void GameRevival() = 0;
  virtual void GamePause() = 0;
  virtual void GameResume() = 0;
  virtual void GameOver() = 0;
  virtual void GameCompleted() = 0;
};
