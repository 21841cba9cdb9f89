// The small enumerations that the player record and its stores share with the screens and the
// battle; values are stored as numbers, and Name() gives the text used inside preference keys.
#pragma once

#include <string>

enum class GAME_MODE { Campaign = 0, Adventure = 1, Daily = 2, Challenge = 3 };
enum class QUESTTYPE { Daily = 0, Weekly = 1, Achievement = 2 };
enum class DAILY_MODE_TYPE { EASY = 0, NORMAL = 1, HARD = 2 };
enum class CharacterID { Ryder = 0, Cassia = 1 };
enum class CharacterSpecialty { AddTotalAttackPercent = 0, AddTotalHpPercent = 1 };
enum class TYPE_GRANT { Expansion45 = 0, Expansion65 = 1, Expansion84 = 2, Elite45 = 3, Elite65 = 4, Elite84 = 5 };
enum class Status_Button { Lock = 0, Unlock = 1, Select = 2, Claimed = 3 };
enum class ChallengeStateMode { Locked = 0, Unlocked = 1, Completed = 2, Claimed = 3 };
enum class StageRewardIndentity { Lock = 0, Unlock = 1, Claimed = 2 };
enum class QuestTarget { None = 0, Shop = 1, Equipment = 2, MergEquipment = 3, Challenge = 4, PlayGame = 5, DailyEvent = 6 };

const char* Name(GAME_MODE mode);
const char* Name(DAILY_MODE_TYPE mode);
const char* Name(TYPE_GRANT type);
