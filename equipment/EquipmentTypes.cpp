/*
 * Gives equipment kinds and ranks their text through switches without a default case.
 */
#include "equipment/EquipmentTypes.h"

const char* Name(IEquipment_TYPE kind) {
  switch (kind) {
    case IEquipment_TYPE::GUN: return "GUN";
    case IEquipment_TYPE::HELMET: return "HELMET";
    case IEquipment_TYPE::GLOVE: return "GLOVE";
    case IEquipment_TYPE::ARMOR: return "ARMOR";
    case IEquipment_TYPE::BELT: return "BELT";
    case IEquipment_TYPE::SHOE: return "SHOE";
  }
  // Reached only by a number cast to the enumeration that matches no case, so the result is never
  // null.
  return "";
}

const char* Name(RANK_TYPE rank) {
  switch (rank) {
    case RANK_TYPE::C: return "C";
    case RANK_TYPE::B: return "B";
    case RANK_TYPE::A: return "A";
    case RANK_TYPE::S: return "S";
    case RANK_TYPE::SS: return "SS";
    case RANK_TYPE::SSS: return "SSS";
  }
  return "";
}
