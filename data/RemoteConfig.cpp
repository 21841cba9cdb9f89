#include "data/RemoteConfig.h"

#include "data/DataAsset.h"

ENGINE_REGISTER_COMPONENT(RemoteConfig)

void RemoteConfig::OnCreated() {
  Tesk_PersistentSingleton<RemoteConfig>::OnCreated();
  if (startupValuesAsset.empty()) return;
  StartupValues values;
  if (!DataAsset::Load(startupValuesAsset, values)) return;
  UserConfig = values.UserConfig;
  CashFlow = values.CashFlow;
  CoinFlow = values.CoinFlow;
  DifficultlyChapter0 = values.Chapter0;
  DifficultlyChapter1 = values.Chapter1;
  DifficultlyChapter2 = values.Chapter2;
  DifficultlyChapter3 = values.Chapter3;
  DifficultlyChapter4 = values.Chapter4;
  DifficultlyChapter5 = values.Chapter5;
}

const std::vector<LevelRemoteConfig>* RemoteConfig::Chapter(int number) const {
  switch (number) {
    case 0: return &DifficultlyChapter0;
    case 1: return &DifficultlyChapter1;
    case 2: return &DifficultlyChapter2;
    case 3: return &DifficultlyChapter3;
    case 4: return &DifficultlyChapter4;
    case 5: return &DifficultlyChapter5;
    default: return nullptr;
  }
}
