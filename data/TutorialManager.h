// Whether a scripted tutorial is running (memory only) and the stored step at which the shop
// tutorial resumes.
#pragma once

#include "framework/Tesk_Singleton.h"

// Stored tutorial keys.
struct CACHE_TUTOR {
  static constexpr const char* CacheTutor1 = "CacheTutor1";
};

class TutorialManager : public Tesk_PersistentSingleton<TutorialManager> {
 public:
  bool isInTutoral = false;

  int CacheTutor1() const;
  void SetCacheTutor1(int value);
};
