/*
 * Pays out the seconds since a stamp once per claimant, remembering which stamp each one took. The
 * state lives in a system of the current engine, and the stored stamp is read only once unless
 * SetReference() replaces it.
 */
#include "data/AwayTimeLedger.h"

#include "data/OfflineTime.h"
#include "platform/prefs/PlayerPrefs.h"

AwayTimeLedger& AwayTimeLedger::Current() { return engine::Engine::Current().GetOrAddSystem<AwayTimeLedger>(); }

const std::string& AwayTimeLedger::Reference() {
  AwayTimeLedger& ledger = Current();
  if (!ledger.referenceTaken_) {
    ledger.reference_ = engine::PlayerPrefs::GetString(OfflineTime::TimeShutdownKey);
    ledger.referenceTaken_ = true;
  }
  return ledger.reference_;
}

void AwayTimeLedger::SetReference(const std::string& stamp) {
  AwayTimeLedger& ledger = Current();
  ledger.reference_ = stamp;
  ledger.referenceTaken_ = true;
}

int64_t AwayTimeLedger::Claim(const std::string& claimant) {
  const std::string stamp = Reference();
  const int64_t seconds = OfflineTime::SecondsSince(stamp);
  if (seconds <= 0) return 0;
  auto [it, fresh] = Current().claimed_.try_emplace(claimant, stamp);
  if (!fresh) {
    // The same stamp was already paid; a different one replaces it and pays again.
    if (it->second == stamp) return 0;
    it->second = stamp;
  }
  return seconds;
}
