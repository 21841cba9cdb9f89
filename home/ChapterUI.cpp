/*
 * Only registers ChapterUI with the engine; its behaviour sits in the header.
 */
#include "home/ChapterUI.h"

ENGINE_REGISTER_COMPONENT(ChapterUI)
