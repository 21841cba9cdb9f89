/*
 * Every call works on one function-local static string, so text set anywhere stays until the next
 * Set or Clear, and GetString hands out a copy of it.
 */
#include "services/StringBuilderSpecialist.h"

std::string& StringBuilderSpecialist::stringbuilder() {
  static std::string builder;
  return builder;
}

void StringBuilderSpecialist::Clear() { stringbuilder().clear(); }

void StringBuilderSpecialist::Set(const std::string& text) { stringbuilder().assign(text); }

void StringBuilderSpecialist::Set(int number) { stringbuilder().assign(std::to_string(number)); }

std::string StringBuilderSpecialist::GetString() { return stringbuilder(); }

std::string StringBuilderSpecialist::SetAndGet(const std::string& text) {
  Set(text);
  return GetString();
}
