/*
 * Registers AnalyticHelper as an engine component; its logging is inherited from
 * AnalyticHelperCore.
 */
#include "services/AnalyticHelper.h"

#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(AnalyticHelper)
