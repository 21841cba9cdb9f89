// Pictures the board's cells and the row of prizes won both show: a rank's frame and an equipment
// prize's preview, from the equipment owner's pictures.
#pragma once

#include <string>

#include "events/dice/DicePrizes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dice_look {

// The frame of a rank counted from 0: its picture and its colour.
void SetRankFrame(engine::Image& frame, int rank);
// The preview picture of the prize's definition; the definition's name in `name` when given.
void SetEquipmentPreview(engine::Image& picture, const IPrizzEquipment& prize, engine::Text* name);
std::string BookSprite(BookType type);
// The frame colour of the kinds whose frame is not a rank's (books, bonus moves, cash, the neutral
// frame), so that boards without art still tell them apart.
engine::Color KindColor(TYPEPRIZZDICE type);
engine::Color NeutralColor();
// Text that reads on a frame of that colour: dark on light frames (rank C is white), else white.
engine::Color TextOn(engine::Color frame);
// Colours the labels for the frame they stand on.
void FitLabels(const engine::Image* frame, engine::Text* a, engine::Text* b);
// A short caption of the prize for boards without art ("Gold", "Gun books", "SCAR-L", "Move +4").
std::string Caption(const IDataTurn& data);

}  // namespace dice_look
