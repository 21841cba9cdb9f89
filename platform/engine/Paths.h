// The rule for names of files inside a folder that the name must not leave (content names,
// the game's own files in the data folder).
#pragma once

#include <string>

namespace engine {

// A relative path with no ".." part: joined to any folder, it stays inside it (links aside).
bool StaysInside(const std::string& relativePath);

}  // namespace engine
