// One prize of the prize wheel, as edited in the wheel's content asset, and that list of prizes
// in wheel order (piece 0 starts under the pointer, the others follow clockwise).
#pragma once

#include <string>
#include <vector>

#include "platform/prefs/RecordJson.h"

namespace Tolvane::PickerWheelUI {

struct WheelPiece {
  // What a won piece adds: the same kinds as the rewards of the stage packs.
  enum RewardType { Coin = 0, Cash = 1, SilverTurns = 2, MetalTurns = 3 };
  std::string Icon;  // sprite name
  std::string Label;
  int Amount = 0;
  float Chance = 100;  // relative weight; 0 is never drawn
  int Index = 0;       // written when the wheel is built
  double _weight = 0;  // running sum of the chances up to this piece, written then too
  int Reward = Coin;

  static void Describe(engine::RecordFields<WheelPiece>& f) {
    f.Field("Icon", &WheelPiece::Icon)
        .Field("Label", &WheelPiece::Label)
        .Field("Amount", &WheelPiece::Amount)
        .Field("Chance", &WheelPiece::Chance)
        .Field("Reward", &WheelPiece::Reward);
  }
};

constexpr int kMinPieces = 2;
constexpr int kMaxPieces = 12;
constexpr const char* kWheelAsset = "data/WheelPieces.json";

// From 2 to 12 pieces, none with a negative chance or an unknown reward; else why not. (All
// chances 0 is allowed but logged when the wheel is built.)
bool ValidatePieces(const std::vector<WheelPiece>& pieces, std::string* why);
// The game's wheel pieces, read once from the content asset; empty, with one error line, when
// the asset cannot be read or fails ValidatePieces.
const std::vector<WheelPiece>& WheelPieces();

}  // namespace Tolvane::PickerWheelUI
