/*
 * Registers the base row view as a component type.
 */
#include "platform/ui/ListCellView.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(ListCellView)
}  // namespace engine
