// Whether a scripted tutorial is running (memory only) and the stored step at which the shop
// tutorial resumes.
#pragma once

#include "framework/Tesk_Singleton.h"

class TutorialManager : public Tesk_PersistentSingleton<TutorialManager> {
 public:
  static constexpr const char* CacheTutor1Key = "CacheTutor1";
  bool isInTutoral = false;

  int CacheTutor1() const;
  void SetCacheTutor1(int value);
};
