/*
 * Judges a name by its parts without touching the disk: "a/../b" fails, while "a..b" passes.
 */
#include "platform/engine/Paths.h"

#include <filesystem>

namespace engine {

bool StaysInside(const std::string& relativePath) {
  const std::filesystem::path path(relativePath);
  if (path.has_root_path()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace engine
