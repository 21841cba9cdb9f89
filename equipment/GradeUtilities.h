// A component for grade helpers beside the upgrade, equip and merge rules. It has no behaviour:
// its first-frame and per-frame hooks are the base's, which do nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class GradeUtilities : public engine::Component {};
