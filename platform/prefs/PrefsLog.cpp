/*
 * Hands each line to a replaceable callback, or prints it to stderr under its level's name when
 * none is set; one mutex guards the callback while it is swapped or copied.
 */
#include "platform/prefs/PrefsLog.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

// Built on first use, so logging works during static initialisation. Callers hold SinkMutex().
PrefsLog::Sink& CurrentSink() {
  static PrefsLog::Sink sink;
  return sink;
}

}  // namespace

PrefsLog::Sink PrefsLog::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  return std::exchange(CurrentSink(), std::move(sink));
}

void PrefsLog::Write(int level, const std::string& line) {
  // Called outside the lock so that a sink may log through this class itself.
  Sink sink;
  {
    std::lock_guard<std::mutex> lock(SinkMutex());
    sink = CurrentSink();
  }
  if (sink) {
    sink(level, line);
    return;
  }
  static const char* const kNames[] = {"info", "warning", "error"};
  const char* name = (level >= Info && level <= Error) ? kNames[level] : "log";
  std::fprintf(stderr, "[%s] %s\n", name, line.c_str());
}

}  // namespace engine
