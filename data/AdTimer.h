// The limits of one free-reward video offer of the shop or the dice board: views a day and a
// cooldown after each view, both kept in the preference store.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class AdTimer : public engine::Component {
 public:
  std::string ID;
  // Negative: unlimited for a player without the no-ads state; anything else: limited.
  int max_time_per_day = -1;
  int max_time_with_removal = 3;
  int time_to_next = 300;
  bool isInit = false;
  int curTime = 0;

  void OnCreated() override;
  void OnFirstFrame() override;

  int showed_count() const;
  void set_showed_count(int value);
  int time_left() const;
  void set_time_left(int value);

  void Showed();
  void ResetTimeLeft();
  // Takes the time the game was closed off the cooldown; only the first call of a run takes any.
  void CatchUpTimeAway();
  bool IsCanShow() const;
  bool isActive() const;
  void CountDownTimerTarget();

  static void Describe(engine::Fields<AdTimer>& f) {
    f("ID", &AdTimer::ID);
    f("max_time_per_day", &AdTimer::max_time_per_day);
    f("max_time_with_removal", &AdTimer::max_time_with_removal);
    f("time_to_next", &AdTimer::time_to_next);
  }

 private:
  std::string countKey_;
  std::string leftKey_;
};
