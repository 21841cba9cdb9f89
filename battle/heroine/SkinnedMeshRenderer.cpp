/*
 * Copies a named look, or a parsed colour, into the inherited shape fields and remembers the
 * accepted name.
 */
#include "battle/heroine/SkinnedMeshRenderer.h"

#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(SkinnedMeshRenderer)

void SkinnedMeshRenderer::SetSharedMesh(const std::string& name) {
  for (const MeshLook& look : meshes) {
    // With duplicate names the first look wins, since the loop returns on a match.
    if (look.name != name) continue;
    mesh_ = name;
    shape = look.shape;
    center = look.center;
    size = look.size;
    radius = look.radius;
    height = look.height;
    return;
  }
  engine::Log::Warning(gameObject().name() + ": no mesh '" + name + "'; the part keeps '" + mesh_ + "'");
}

void SkinnedMeshRenderer::SetSharedMaterial(const std::string& name) {
  // Parsed into a local, so a rejected name leaves color untouched.
  engine::Color c;
  if (!engine::Color::FromHex(name.c_str(), c)) {
    engine::Log::Warning(gameObject().name() + ": material '" + name + "' is not a colour; the part keeps '" +
                         material_ + "'");
    return;
  }
  material_ = name;
  color = c;
}
