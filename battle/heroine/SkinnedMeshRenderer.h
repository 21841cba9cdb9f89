// A model part whose mesh and material are swapped at run time: the costume slots of the male
// model. Without art a mesh is one of the part's named looks (a shape and its size) and a
// material is a colour ("#RRGGBB"); an unknown name leaves the part as it was, with a log line.
#pragma once

#include <string>
#include <vector>

#include "battle/run/ShapeRenderer.h"

struct MeshLook {
  std::string name;
  ShapeRenderer::Shape shape = ShapeRenderer::Shape::Box;
  engine::Vec3 center;
  engine::Vec3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2;
  static void Describe(engine::Fields<MeshLook>& f) {
    f("name", &MeshLook::name);
    f("shape", &MeshLook::shape);
    f("center", &MeshLook::center);
    f("size", &MeshLook::size);
    f("radius", &MeshLook::radius);
    f("height", &MeshLook::height);
  }
};

class SkinnedMeshRenderer : public ShapeRenderer {
 public:
  std::vector<MeshLook> meshes;

  const std::string& sharedMesh() const { return mesh_; }
  const std::string& sharedMaterial() const { return material_; }
  void SetSharedMesh(const std::string& name);
  void SetSharedMaterial(const std::string& name);

  static void Describe(engine::Fields<SkinnedMeshRenderer>& f) {
    ShapeRenderer::Describe(f);
    f("meshes", &SkinnedMeshRenderer::meshes);
  }

 private:
  std::string mesh_;
  std::string material_;
};
