// Scenes and templates by name. Scenes are content/scenes/<name>.json, templates are
// content/templates/<name>.json ("Popups/ExitPopUp" is content/templates/Popups/ExitPopUp.json).
//
// Document format (both kinds):
//   scene:    { "objects": [ <object>, ... ] }
//   template: { "object": <object> }
//   <object>: { "name": "Bar", "tag": "Untagged", "layer": 0 | "UI", "active": true,
//               "position": [x, y, z], "rotation": [ex, ey, ez] (degrees), "scale": [x, y, z],
//               "components": [ { "type": "Image", "enabled": true, <field>: <value>, ... } ],
//               "children": [ <object>, ... ] }
//   An object may instead be { "template": "Popups/Foo", ... }: a copy of that template, whose
//   name, tag, layer, active flag and transform the other members override, and to which
//   "components" and "children" are added.
//   A reference field is { "ref": "Root/Child/Grandchild" }: a path of object names from one of
//   the document's root objects (inside a template: from the template's root).
// A document that names an unknown type or field, holds a value of the wrong type, refers to an
// object that is not there, or is missing, fails to load with an error naming the file and the
// path inside it; nothing of it is created.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Value.h"

namespace engine {

class SceneManager {
 public:
  // Starts loading a scene; it replaces every loaded scene (objects kept across scenes stay)
  // when its activation runs, at the end of a later frame.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Loads and activates at once; false (and the old scenes untouched) on a load error. Asked
  // inside a frame (a contact handler, a Tick, a routine), the scene is read and built at once,
  // so errors still show in the result, but it replaces the loaded scenes at the end of the
  // frame: until then the old scene stays active and its objects stay alive.
  static bool LoadScene(const std::string& name, std::string* error = nullptr);
  static Scene& GetActiveScene();
  static bool SceneExists(const std::string& name);

  // Runs after each scene activation, with the new scene.
  static int AddSceneLoadedListener(std::function<void(Scene&)> fn);
  static void RemoveSceneLoadedListener(int id);

  // Used by Engine.
  static std::unique_ptr<Engine::LoadState> CreateLoadState();
  static void DestroyLoadState(Engine& e);
  static void Advance(Engine& e);
};

// A fresh copy of a template under `parent` (the active scene's root when none); null, with
// the error logged, when the template cannot be loaded. Copies take the template's current
// field values.
GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr, std::string* error = nullptr);
// A copy of a live object (its hierarchy and components' current field values); references
// inside the copied hierarchy point at the copy, references outside keep their target.
GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& source, Vec3 position, Quat rotation, Transform* parent = nullptr);
bool TemplateExists(const std::string& templateName);
// The template's original, as loaded (dormant: never ticked, never found by searches); null on error.
GameObject* GetTemplate(const std::string& templateName, std::string* error = nullptr);

// Data and text assets under content/.
namespace Content {
std::string PathOf(const std::string& relativePath);
bool ReadText(const std::string& relativePath, std::string& out, std::string* error = nullptr);
bool ReadValue(const std::string& relativePath, Value& out, std::string* error = nullptr);
}  // namespace Content

}  // namespace engine
