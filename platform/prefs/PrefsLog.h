// Where the preference, record and date helpers report trouble: one line per problem, sent to a
// replaceable sink (stderr until the engine routes it into its own log).
#pragma once

#include <functional>
#include <string>

namespace engine {

class PrefsLog {
 public:
  // Same numbering as the engine log levels so the engine can forward lines with a cast.
  enum Level { Info = 0, Warning = 1, Error = 2 };
  using Sink = std::function<void(int level, const std::string& line)>;

  // Replaces the sink and returns the previous one; an empty sink restores stderr.
  static Sink SetSink(Sink sink);
  static void Write(int level, const std::string& line);
};

}  // namespace engine
