#include "data/AwayTimeLedger.h"

#include "data/OfflineTime.h"
#include "platform/prefs/PlayerPrefs.h"

int64_t AwayTimeLedger::Claim(const std::string& claimant) {
  const int64_t seconds = OfflineTime::SecondsAway();
  if (seconds <= 0) return 0;
  const std::string stamp = engine::PlayerPrefs::GetString(OfflineTime::TimeShutdownKey);
  AwayTimeLedger& ledger = engine::Engine::Current().GetOrAddSystem<AwayTimeLedger>();
  auto [it, fresh] = ledger.claimed_.try_emplace(claimant, stamp);
  if (!fresh) {
    if (it->second == stamp) return 0;
    it->second = stamp;
  }
  return seconds;
}
