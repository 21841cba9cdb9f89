// Maps an equipped item to the mesh and material the male model wears for it, per character;
// anything without its own costume wears the kind's default.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

struct CostumeData {
  std::string mesh;  // asset name; empty: none
  std::string mat;
  static void Describe(engine::Fields<CostumeData>& f) {
    f("mesh", &CostumeData::mesh);
    f("mat", &CostumeData::mat);
  }
};

struct CostumeDataList {
  std::vector<CostumeData> armors;
  std::vector<CostumeData> shoes;
  std::vector<CostumeData> gloves;
  std::vector<CostumeData> belts;
  std::vector<CostumeData> helmets;
  std::vector<std::string> defaultMesh;  // by equipment kind 0..5
  std::string defaultMat;
  static void Describe(engine::Fields<CostumeDataList>& f) {
    f("armors", &CostumeDataList::armors);
    f("shoes", &CostumeDataList::shoes);
    f("gloves", &CostumeDataList::gloves);
    f("belts", &CostumeDataList::belts);
    f("helmets", &CostumeDataList::helmets);
    f("defaultMesh", &CostumeDataList::defaultMesh);
    f("defaultMat", &CostumeDataList::defaultMat);
  }
};

class EquipCostumeHolder : public engine::Component {
 public:
  std::vector<CostumeDataList> charactersCostumeData;  // by CharacterID

  std::string GetMesh(int _type, int _id, int _index, int _characterID) const;
  std::string GetMat(int _type, int _id, int _index, int _characterID) const;
  std::string GetDefaultMesh(int _type, int _characterID) const;
  std::string GetDefaultMat(int _characterID) const;

  static void Describe(engine::Fields<EquipCostumeHolder>& f) {
    f("charactersCostumeData", &EquipCostumeHolder::charactersCostumeData);
  }

 private:
  const CostumeDataList* Character(int _characterID) const;
  const CostumeData* Entry(int _type, int _id, int _index, int _characterID) const;
};
