/*
 * Builds the seven impression parameters once, logs them under two analytics event names, then
 * hands the same facts to the attribution SDK. The analytics calls use the parameter-list overload
 * of LogEventDirect, which does nothing without a current engine and does not call the observer.
 */
#include "services/AdRevenueReport.h"

#include "platform/services/AttributionSdk.h"
#include "platform/services/InvariantNumber.h"
#include "services/ATTRIBUTION_CONFIG.h"
#include "services/AnalyticHelperCore.h"
#include "services/LOG_ADS.h"

void AdRevenueReport::Send(const engine::AdInfo& info, const char* format) {
  using C = ATTRIBUTION_CONFIG;
  std::vector<engine::AnalyticsParameter> parameters{
      {C::ad_platform, C::MediationPlatform}, {C::ad_source, info.networkName},
      {C::ad_unit_name, info.adUnitIdentifier}, {C::ad_placement, info.placement},
      {C::ad_format, format}, {C::value, info.revenue}, {C::currency, C::usd}};
  // The list is passed by value, so this call gets a copy and the second event still finds it
  // full; moving it here would empty that one.
  AnalyticHelperCore::LogEventDirect(LOG_ADS::ad_impression, parameters);
  AnalyticHelperCore::LogEventDirect(LOG_ADS::ad_impression_abi, parameters);
  // The revenue travels as text here; it must read the same on every device locale.
  engine::AttributionSdk::Get().LogAdRevenue(
      info.networkName, kMediationCode, info.revenue, C::usd,
      {{C::ad_platform, C::MediationPlatform}, {C::ad_source, info.networkName},
       {C::ad_unit_name, info.adUnitIdentifier}, {C::ad_placement, info.placement},
       {C::ad_format, format}, {C::value, engine::InvariantNumber::Format(info.revenue)}, {C::currency, C::usd}});
}
