/*
 * Sends diagnostics to a replaceable sink, or to stderr while none is set. One mutex guards the
 * sink, and Write calls a copy of it, so a sink being replaced on another thread may still receive
 * a line.
 */
#include "platform/render/RenderLog.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& SinkMutex() {
  // Built on first use, so logging works during static initialisation too.
  static std::mutex m;
  return m;
}
RenderLog::Sink& CurrentSink() {
  static RenderLog::Sink sink;
  return sink;
}
const char* LevelName(int level) {
  switch (level) {
    case RenderLog::kInfo: return "info";
    case RenderLog::kWarning: return "warning";
    default: return "error";
  }
}
}  // namespace

RenderLog::Sink RenderLog::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void RenderLog::Write(int level, const std::string& line) {
  Sink sink;
  {
    std::lock_guard<std::mutex> lock(SinkMutex());
    sink = CurrentSink();
  }
  // Called outside the lock so a sink may log again or swap itself.
  if (sink) {
    sink(level, line);
  } else {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
  }
}

}  // namespace engine
