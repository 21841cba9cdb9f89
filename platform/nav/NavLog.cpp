/*
 * Keeps one process-wide sink behind a mutex and hands it each line, or prints to stderr while it
 * is empty.
 */
#include "platform/nav/NavLog.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

NavLog::Sink& CurrentSink() {
  static NavLog::Sink sink;
  return sink;
}

}  // namespace

NavLog::Sink NavLog::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  return std::exchange(CurrentSink(), std::move(sink));
}

void NavLog::Write(int level, const std::string& line) {
  // Copied under the lock but called outside it, so a sink can itself call Write or SetSink
  // without deadlocking.
  Sink sink;
  {
    std::lock_guard lock(SinkMutex());
    sink = CurrentSink();
  }
  if (sink) {
    sink(level, line);
    return;
  }
  static const char* const kNames[] = {"info", "warning", "error"};
  const char* name = (level >= 0 && level <= 2) ? kNames[level] : "log";
  std::fprintf(stderr, "[nav %s] %s\n", name, line.c_str());
}

}  // namespace engine
