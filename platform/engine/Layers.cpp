/*
 * Translates between layer names, indices and bit masks, using one table of 32 names that is built
 * on first use and shared by all the functions here.
 */
#include "platform/engine/Layers.h"

#include <array>
#include <initializer_list>

namespace engine::Layers {

namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int NameToLayer(const std::string& name) {
  // Unnamed slots hold empty strings, so without this an empty name would match layer 3.
  if (name.empty()) return -1;
  auto& n = Names();
  for (int i = 0; i < 32; ++i)
    if (n[i] == name) return i;
  return -1;
}

std::string LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

bool Define(int layer, const std::string& name) {
  if (layer < 0 || layer >= 32) return false;
  Names()[layer] = name;
  return true;
}

uint32_t GetMask(std::initializer_list<const char*> names) {
  uint32_t mask = 0;
  for (const char* n : names) {
    int l = NameToLayer(n);
    // With the default names, "Water" and "UI" give 16 | 32 = 48.
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

}  // namespace engine::Layers
