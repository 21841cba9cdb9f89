#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace testing_support {

// Records the log lines written while it is alive, and puts the previous sink back after.
class LogRecorder {
 public:
  LogRecorder() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      levels.push_back(static_cast<int>(level));
      lines.push_back(line);
    });
  }
  ~LogRecorder() { engine::Log::SetSink(std::move(previous_)); }
  void Clear() {
    lines.clear();
    levels.clear();
  }
  std::vector<std::string> lines;
  std::vector<int> levels;

 private:
  engine::Log::Sink previous_;
};

}  // namespace testing_support
