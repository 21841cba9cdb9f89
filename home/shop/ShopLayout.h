// Rows of buttons whose members come and go (chest offers): the ones that show stand side by
// side, in the order given, without gaps for the hidden ones.
#pragma once

#include <initializer_list>

#include "platform/ui/Button.h"

namespace shop_layout {

enum class Align { Centre, Right };

// Centre: the row is centred on `x`; Right: its last button's centre is at `x`. Centres are
// `step` apart; the buttons keep their vertical place.
void LineUp(std::initializer_list<engine::Button*> buttons, float x, float step, Align align);

}  // namespace shop_layout
