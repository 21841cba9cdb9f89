// Text fragments that labels and analytics names are put together from.
#pragma once

// Holds literals for joining into longer texts: richTextGreenColor, "+5", percentage and
// richTextCloseDivColor give a green "+5%". They are plain char pointers, so one side of each "+"
// must be a std::string.
struct CachedString {
  static constexpr const char* levelUpperCase = "LV";
  static constexpr const char* plusSign = "+";
  static constexpr const char* percentage = "%";
  static constexpr const char* richTextGreenColor = "<color=#00ff00ff>";
  static constexpr const char* richTextCloseDivColor = "</color>";
  static constexpr const char* whiteSpace = " ";
  static constexpr const char* comma = ",";
  static constexpr const char* slashed = "/";
  static constexpr const char* specialEvoUpgrade = "special_evo_upgrade";
  static constexpr const char* specialEvo = "special_evo";
  static constexpr const char* normalEvoUpgrade = "normal_evo_upgrade";
  static constexpr const char* challengePanel = "challenge_panel";
};
