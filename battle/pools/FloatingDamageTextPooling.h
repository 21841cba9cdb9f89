// The damage numbers shown over hits.
#pragma once

#include <vector>

#include "battle/effects/FloatingText.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

// Keeps the texts that SpawnFloatingText draws from; the damage is passed anew at each spawn, so a
// reused text does not show an old number.
class FloatingDamageTextPooling : public Tesk_Singleton<FloatingDamageTextPooling> {
 public:
  std::vector<engine::Ref<FloatingText>> floatingTexts;
  // Decides whether a text may be copied when none is free.
  bool isCreateNew = false;
  bool _isHadObject = false;

  FloatingText* SpawnFloatingText(float dmg, engine::Vec3 pos);

  static void Describe(engine::Fields<FloatingDamageTextPooling>& f) {
    f("floatingTexts", &FloatingDamageTextPooling::floatingTexts);
    f("isCreateNew", &FloatingDamageTextPooling::isCreateNew);
  }
};
