/*
 * Registers the component with the engine, which is all it needs.
 */
#include "equipment/GradeUtilities.h"

ENGINE_REGISTER_COMPONENT(GradeUtilities)
