/*
 * Filters lines by a flag and passes them to a replaceable sink or to stderr. Flag and sink are
 * function-local statics, ready at first use and guarded by one mutex. LogCapture borrows both
 * while it lives and puts them back afterwards.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool& EnabledFlag() {
  static bool enabled = true;
  return enabled;
}
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  Sink sink;
  {
    std::lock_guard<std::mutex> lock(LogMutex());
    if (!EnabledFlag() && level != LogLevel::Error) return;
    // The copy lets the sink run after the lock is released, so a sink that logs does not deadlock
    // on this non-recursive mutex.
    sink = CurrentSink();
  }
  if (sink) {
    sink(level, line);
  } else {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
  }
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard<std::mutex> lock(LogMutex());
  EnabledFlag() = enabled;
}

bool Log::Enabled() {
  std::lock_guard<std::mutex> lock(LogMutex());
  return EnabledFlag();
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(LogMutex());
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

LogCapture::LogCapture() : wasEnabled_(Log::Enabled()) {
  Log::SetEnabled(true);
  previous_ = Log::SetSink([this](LogLevel, const std::string& line) {
    text_ += line;
    text_ += '\n';
  });
}

// Nested captures must end in reverse order of creation, since each puts back the sink it found.
LogCapture::~LogCapture() {
  Log::SetSink(std::move(previous_));
  Log::SetEnabled(wasEnabled_);
}

}  // namespace engine
