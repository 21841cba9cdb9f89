/*
 * Registers the component with the type registry, through a macro at namespace scope.
 */
#include "platform/engine/KeepAcrossScenes.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(KeepAcrossScenes)
}
