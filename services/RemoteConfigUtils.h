// Helpers of the remote-configuration layer: the defaults-pushed flag, record conversion from
// JSON text, colours as hexadecimal text, and separated number lists.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "services/RemoteFields.h"

namespace Tesk::Framework {

class RemoteConfigUtils {
 public:
  // Preference "isSetDefaultRemoteValues": 1 once the defaults push has succeeded.
  static bool isSetDefaultRemoteValues();
  static void SetIsSetDefaultRemoteValues(bool value);

  template <class S>
  static std::optional<S> DeserializeRemoteToClass(const std::string& json) {
    return DeserializeRemoteRecord<S>(json);
  }

  // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false leaves `out` unchanged.
  static bool HexStringToColor(const std::string& text, engine::Color& out);
  // Same; text that is not such a colour gives transparent black and one log line.
  static engine::Color HexStringToColor(const std::string& text);
  // "#RRGGBB"; alpha is not written.
  static std::string ToHexString(engine::Color colour);
  static uint8_t ToByte(float channel);

  static std::vector<int> GetIntArray(const std::string& text, char separator, const std::vector<int>& defaultValue);
  static std::vector<float> GetFloatArray(const std::string& text, char separator, const std::vector<float>& defaultValue);
  // The text of each value of a JSON object, in the object's order (empty for anything else).
  static std::vector<std::string> GetStringArray(const std::string& json);

  // ---- the fetch layer's steps that do not depend on the record type ----
  // Pushes the defaults once per install; the flag is set only when the push succeeded, so a
  // failed push is repeated at the next launch.
  static void PushDefaultsOnce(std::map<std::string, std::string> defaults);
  // Fetches with a cache expiration of 0; `complete` runs on the main thread whatever the outcome.
  static void FetchToMainThread(std::function<void()> complete);
};

}  // namespace Tesk::Framework

using Tesk::Framework::RemoteConfigUtils;
