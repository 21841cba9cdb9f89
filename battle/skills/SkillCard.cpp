#include "battle/skills/SkillCard.h"

#include <filesystem>
#include <map>
#include <memory>

#include "data/DataAsset.h"

void SkillCard::LevelUp() {
  if (IsTopLevel()) return;
  ++skillLevel;
  if (EvtLevelUp) {
    auto handler = EvtLevelUp;  // the handler may rebind the card
    handler();
  }
}

std::string SkillCard::NextLevelText() const {
  if (skillLevel < 0 || skillLevel >= TopLevel()) return "";
  return levels[static_cast<size_t>(skillLevel)].discription;
}

SkillCard* SkillCard::Get(const std::string& assetPath) {
  // Keyed by the file itself, so two content folders (tests) never share a card.
  static std::map<std::string, std::unique_ptr<SkillCard>> cards;
  const std::string key = engine::Content::PathOf(assetPath);
  if (auto it = cards.find(key); it != cards.end()) return it->second.get();
  auto card = std::make_unique<SkillCard>();
  bool usable = DataAsset::Load(assetPath, *card);
  if (usable && card->levels.empty()) {
    engine::Log::Error("skill card '" + assetPath + "' has no levels; it is left out");
    usable = false;
  }
  if (usable && card->IsAttack() && !(card->baseAttackRate > 0)) {
    engine::Log::Error("skill card '" + assetPath + "': baseAttackRate " + std::to_string(card->baseAttackRate) +
                       " must be above 0; it is left out");
    usable = false;
  }
  // An unusable asset is remembered too, so it is reported once.
  if (!usable) {
    cards.emplace(key, nullptr);
    return nullptr;
  }
  card->name_ = std::filesystem::path(assetPath).stem().string();
  SkillCard* out = card.get();
  cards.emplace(key, std::move(card));
  return out;
}
