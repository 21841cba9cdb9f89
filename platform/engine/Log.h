// The engine log: three levels, a global on/off switch (the game switches it off at launch)
// and a replaceable sink so tests can read what was logged.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(const std::string& line) { Write(LogLevel::Info, line); }
  static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
  static void Error(const std::string& line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, const std::string& line);

  // Switching the log off drops Info and Warning lines; errors still reach the sink so that a
  // broken content file is never silent.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Replaces the sink (default: stderr); returns the previous one. An empty sink restores stderr.
  static Sink SetSink(Sink sink);
};

// Collects log lines while alive; used by tests to assert on diagnostics.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::string& Text() const { return text_; }
  bool Contains(const std::string& part) const { return text_.find(part) != std::string::npos; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
  Log::Sink previous_;
  bool wasEnabled_;
};

}  // namespace engine
