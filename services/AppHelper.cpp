/*
 * Builds the store and mail links from the current ApplicationInfo and opens the policy and mail
 * links through UrlOpener.
 */
#include "services/AppHelper.h"

#include "services/APP_CONFIG.h"
#include "services/ApplicationInfo.h"
#include "services/UrlOpener.h"

std::string AppHelper::GetAppUrl() {
  std::string url = APP_CONFIG::ANDROID_STORE;
  const std::string& id = ApplicationInfo::Current().identifier;
  // Searching resumes after the inserted identifier, so its own text is never scanned and the loop
  // ends even if it contained "{0}".
  for (size_t at = url.find("{0}"); at != std::string::npos; at = url.find("{0}", at + id.size()))
    url.replace(at, 3, id);
  return url;
}

void AppHelper::GoToPolicyLink() { UrlOpener::Open(APP_CONFIG::PolycyLink); }

std::string AppHelper::SupportMailLink() {
  const ApplicationInfo& app = ApplicationInfo::Current();
  // Only the subject and body are escaped; the separators "?", "&" and "=" must stay raw to keep
  // their meaning.
  return std::string("mailto:") + APP_CONFIG::SupportEmail + "?subject=" + MyEscapeURL("Review " + app.productName) +
         "&body=" + MyEscapeURL("\n\n\n" + app.deviceModel + "-V" + app.version);
}

void AppHelper::SendEmail() { UrlOpener::Open(SupportMailLink()); }

std::string AppHelper::MyEscapeURL(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Works on bytes, unsigned so that the shift below gives an index of 0 to 15. A line break (10)
  // becomes "%0A", and a two-byte UTF-8 letter becomes two escapes.
  for (unsigned char c : text) {
    bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
                c == '.' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += "%20";
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
