#include "services/UrlOpener.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "platform/engine/Log.h"

namespace {

bool StartsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// Hands the link to xdg-open as a single argument, without a shell. The intermediate child
// exits at once so that nothing is left to reap when the browser keeps running.
bool XdgOpen(const std::string& url) {
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (fork() == 0) {
      char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
      execvp("xdg-open", argv);
    }
    _exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child;
}

UrlOpener::Launcher& Slot() {
  static UrlOpener::Launcher launcher = XdgOpen;
  return launcher;
}

// The link as it may appear in a log line: bounded, and without control characters.
std::string Printable(const std::string& url) {
  std::string out = url.substr(0, 200);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  size_t rest;
  bool mail = false;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else if (StartsWithNoCase(url, "mailto:")) {
    rest = 7;
    mail = true;
  } else {
    return false;
  }
  if (url.size() <= rest || url.size() > 4096) return false;
  // Printable ASCII without spaces: anything else must arrive percent-encoded.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7F) return false;
  // A host must follow the scheme of a web link.
  if (!mail) {
    char first = url[rest];
    if (first == '/' || first == '?' || first == '#' || first == '@') return false;
  }
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    engine::Log::Warning("UrlOpener: refused to open \"" + Printable(url) + "\"");
    return false;
  }
  if (!Slot()(url)) {
    engine::Log::Warning("UrlOpener: could not open \"" + Printable(url) + "\"");
    return false;
  }
  return true;
}

UrlOpener::Launcher UrlOpener::SetLauncher(Launcher launcher) {
  Launcher old = Slot();
  Slot() = launcher ? std::move(launcher) : Launcher(XdgOpen);
  return old;
}
