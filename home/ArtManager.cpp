/*
 * Registers ArtManager with the engine and hands it a string key for each sprite field; there is
 * no other logic here.
 */
#include "home/ArtManager.h"

ENGINE_REGISTER_COMPONENT(ArtManager)

void ArtManager::Describe(engine::Fields<ArtManager>& f) {
  // Each key equals its member's name, and a new sprite needs a pair here as well as a member in
  // the header. mergeItemTextHeaderFxList is a list; the others are single names. A manager made
  // bare by Instance() has them all empty.
  f("superLock", &ArtManager::superLock)("superBox", &ArtManager::superBox)("superCover", &ArtManager::superCover)(
      "metalLock", &ArtManager::metalLock)("metalBox", &ArtManager::metalBox)("metalCover", &ArtManager::metalCover)(
      "silverLock", &ArtManager::silverLock)("silverBox", &ArtManager::silverBox)("silverCover", &ArtManager::silverCover)(
      "dailyChestLock", &ArtManager::dailyChestLock)("dailyChestBox", &ArtManager::dailyChestBox)(
      "dailyChestCover", &ArtManager::dailyChestCover)("mergeItemTextHeaderFxList", &ArtManager::mergeItemTextHeaderFxList)(
      "characterSelectedStatus", &ArtManager::characterSelectedStatus)(
      "characterDeselectedStatus", &ArtManager::characterDeselectedStatus)("balo", &ArtManager::balo)(
      "openYellowChest", &ArtManager::openYellowChest)("closeYellowChest", &ArtManager::closeYellowChest)(
      "goButton", &ArtManager::goButton)("goToBattleButton", &ArtManager::goToBattleButton)(
      "claimButton", &ArtManager::claimButton)("claimedButton", &ArtManager::claimedButton)(
      "daySectionSelected", &ArtManager::daySectionSelected)("daySectionDeselect", &ArtManager::daySectionDeselect);
}
