// One-line diagnostics of the navigation layer. The engine routes them into its own log by
// replacing the sink; until then they go to stderr.
#pragma once

#include <functional>
#include <string>

namespace engine {

class NavLog {
 public:
  // Same numbering as the engine log: 0 info, 1 warning, 2 error.
  enum Level { kInfo = 0, kWarning = 1, kError = 2 };
  using Sink = std::function<void(int level, const std::string& line)>;

  // Replaces the sink and returns the previous one; an empty sink restores stderr.
  static Sink SetSink(Sink sink);
  static void Write(int level, const std::string& line);
  static void Warning(const std::string& line) { Write(kWarning, line); }
  static void Error(const std::string& line) { Write(kError, line); }
};

}  // namespace engine
