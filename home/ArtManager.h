// The home scene's holder of the sprites that several screens share: chest parts, the merge
// header, character status marks, the quest row buttons and the beginner missions' day tabs.
// Sprites are names of content/sprites; without art an image draws its placeholder.
#pragma once

#include <string>
#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

class ArtManager : public Tesk_Singleton<ArtManager> {
 public:
  std::string superLock, superBox, superCover;
  std::string metalLock, metalBox, metalCover;
  std::string silverLock, silverBox, silverCover;
  std::string dailyChestLock, dailyChestBox, dailyChestCover;
  std::vector<std::string> mergeItemTextHeaderFxList;
  std::string characterSelectedStatus, characterDeselectedStatus;
  std::string balo;
  std::string openYellowChest, closeYellowChest;
  std::string goButton, goToBattleButton, claimButton, claimedButton;
  std::string daySectionSelected, daySectionDeselect;

  static void Describe(engine::Fields<ArtManager>& f);
};
