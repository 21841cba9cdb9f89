/*
 * Supplies the prize wheel's pieces from the content asset. WheelPieces loads and validates them
 * on its first call and returns the same list afterwards; a single bad piece leaves the wheel
 * without any.
 */
#include "home/offers/WheelPiece.h"

#include "data/DataAsset.h"
#include "platform/engine/Log.h"

namespace Tolvane::PickerWheelUI {

namespace {
struct WheelPieceList {
  std::vector<WheelPiece> pieces;
  static void Describe(engine::RecordFields<WheelPieceList>& f) { f.Field("pieces", &WheelPieceList::pieces); }
};
}  // namespace

bool ValidatePieces(const std::vector<WheelPiece>& pieces, std::string* why) {
  auto fail = [why](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  const int n = static_cast<int>(pieces.size());
  if (n < kMinPieces || n > kMaxPieces)
    return fail("it has " + std::to_string(n) + " pieces; a wheel has " + std::to_string(kMinPieces) + " to " + std::to_string(kMaxPieces));
  for (int i = 0; i < n; ++i) {
    const WheelPiece& piece = pieces[static_cast<size_t>(i)];
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // rejected along with negative chances.
    if (!(piece.Chance >= 0)) return fail("piece " + std::to_string(i) + " has a negative chance");
    // The range test relies on the reward values being contiguous from Coin to MetalTurns; a type
    // added at the end must move the upper bound.
    if (piece.Reward < WheelPiece::Coin || piece.Reward > WheelPiece::MetalTurns)
      return fail("piece " + std::to_string(i) + " has the unknown reward " + std::to_string(piece.Reward));
    if (piece.Amount < 0) return fail("piece " + std::to_string(i) + " has a negative amount");
  }
  return true;
}

const std::vector<WheelPiece>& WheelPieces() {
  // A static initialiser runs once, so a failed load is remembered too: the list stays empty for
  // the rest of the process and the error isn't repeated.
  static const std::vector<WheelPiece> pieces = [] {
    WheelPieceList list;
    if (!DataAsset::Load(kWheelAsset, list)) return std::vector<WheelPiece>{};
    std::string why;
    if (!ValidatePieces(list.pieces, &why)) {
      engine::Log::Error("prize wheel '" + std::string(kWheelAsset) + "' cannot be used: " + why);
      return std::vector<WheelPiece>{};
    }
    return list.pieces;
  }();
  return pieces;
}

}  // namespace Tolvane::PickerWheelUI
