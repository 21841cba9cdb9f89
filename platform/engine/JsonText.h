// Checks shared by the engine's JSON readers and writers, so content documents and stored
// preference values agree on what counts as text.
#pragma once

#include <string_view>

namespace engine {

// Well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace engine
