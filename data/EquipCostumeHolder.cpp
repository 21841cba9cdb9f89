/*
 * Finds a costume by character, then equipment kind, then id, and falls back to that character's
 * defaults when a step fails or the asset name is empty. If there is no default either, the answer
 * is an empty string.
 */
#include "data/EquipCostumeHolder.h"

#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(EquipCostumeHolder)

const CostumeDataList* EquipCostumeHolder::Character(int _characterID) const {
  // The pointer refers into the vector, so it must not be kept across a change to
  // charactersCostumeData.
  if (_characterID >= 0 && _characterID < static_cast<int>(charactersCostumeData.size())) return &charactersCostumeData[_characterID];
  engine::Log::Error("EquipCostumeHolder: no costumes for character " + std::to_string(_characterID));
  return nullptr;
}

const CostumeData* EquipCostumeHolder::Entry(int _type, int _id, int _index, int _characterID) const {
  // _index only gates the lookup: a negative one leads to the default, and otherwise _id picks the
  // entry.
  if (_index < 0) return nullptr;
  const CostumeDataList* list = Character(_characterID);
  if (!list) return nullptr;
  const std::vector<CostumeData>* kind = nullptr;
  // Kind 0 has no costume list, so GetMesh answers it with defaultMesh[0].
  switch (_type) {
    case 1: kind = &list->helmets; break;
    case 2: kind = &list->gloves; break;
    case 3: kind = &list->armors; break;
    case 4: kind = &list->belts; break;
    case 5: kind = &list->shoes; break;
    default: return nullptr;
  }
  if (_id < 0 || _id >= static_cast<int>(kind->size())) return nullptr;
  return &(*kind)[_id];
}

std::string EquipCostumeHolder::GetMesh(int _type, int _id, int _index, int _characterID) const {
  const CostumeData* entry = Entry(_type, _id, _index, _characterID);
  return entry && !entry->mesh.empty() ? entry->mesh : GetDefaultMesh(_type, _characterID);
}

std::string EquipCostumeHolder::GetMat(int _type, int _id, int _index, int _characterID) const {
  const CostumeData* entry = Entry(_type, _id, _index, _characterID);
  // Mesh and material fall back separately: an entry with a mesh but no material keeps its mesh
  // and takes the default material.
  return entry && !entry->mat.empty() ? entry->mat : GetDefaultMat(_characterID);
}

std::string EquipCostumeHolder::GetDefaultMesh(int _type, int _characterID) const {
  const CostumeDataList* list = Character(_characterID);
  if (!list || _type < 0 || _type >= static_cast<int>(list->defaultMesh.size())) return {};
  return list->defaultMesh[_type];
}

std::string EquipCostumeHolder::GetDefaultMat(int _characterID) const {
  const CostumeDataList* list = Character(_characterID);
  return list ? list->defaultMat : std::string();
}
