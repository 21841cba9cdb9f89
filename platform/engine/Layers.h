// Names of the 32 object layers. Layer numbers are what objects and masks store; the names are
// what content and code use to find them.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

namespace Layers {
// -1 when no layer has that name.
int NameToLayer(const std::string& name);
std::string LayerToName(int layer);
// Names a layer (content or start-up code does this once); false when the index is out of range.
bool Define(int layer, const std::string& name);
// A mask with the named layers' bits set; unknown names are left out.
uint32_t GetMask(std::initializer_list<const char*> names);
}  // namespace Layers

}  // namespace engine
