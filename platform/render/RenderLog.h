// Where the drawing layer's one-line diagnostics go. It sits below the engine, so it keeps its own
// sink (stderr by default) that the engine can point at its log.
#pragma once

#include <functional>
#include <string>

namespace engine {

class RenderLog {
 public:
  // Same numbering as the engine log levels.
  enum Level { kInfo = 0, kWarning = 1, kError = 2 };
  using Sink = std::function<void(int level, const std::string& line)>;

  // Replaces the sink and returns the previous one; an empty sink restores stderr.
  static Sink SetSink(Sink sink);
  static void Write(int level, const std::string& line);
  static void Warning(const std::string& line) { Write(kWarning, line); }
  static void Error(const std::string& line) { Write(kError, line); }
};

}  // namespace engine
