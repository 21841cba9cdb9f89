/*
 * Builds paths and URLs by joining text; it neither creates the files nor checks that they exist.
 */
#include "services/PathHelper.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Engine.h"

std::string PathHelper::GetLocalPath(const std::string& fileName) {
  return engine::Engine::Current().dataDir() + "/" + fileName;
}

std::string PathHelper::GetTempPath(const std::string& fileName) {
  std::error_code ec;
  // The error_code overload reports failure instead of throwing, and a failure falls back to /tmp.
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  return (ec ? std::string("/tmp") : dir.string()) + "/" + fileName;
}

std::string PathHelper::StreamingURL() {
  return "jar:file://" + engine::Engine::Current().contentRoot() + "!/assets/";
}
