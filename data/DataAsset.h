// Editor-set data assets and text assets are JSON files under content/; this reads one into a
// described record, and on a missing or bad file logs one line naming it and keeps the record.
#pragma once

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/RecordJson.h"

namespace DataAsset {

template <class T>
bool Load(const std::string& path, T& out) {
  std::string text;
  std::string error;
  if (!engine::Content::ReadText(path, text, &error)) {
    engine::Log::Error("data asset '" + path + "' could not be read: " + error);
    return false;
  }
  if (!engine::FromJson(text, out)) {
    engine::Log::Error("data asset '" + path + "' is not a valid record; built-in values kept");
    return false;
  }
  return true;
}

}  // namespace DataAsset
