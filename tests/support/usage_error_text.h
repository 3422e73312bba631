#pragma once

#include <string>
#include <string_view>

// What a program writes to standard error when it ends after a mistake on its command line:
// "PROGRAM: PROBLEM", then the line that points to --help.
inline std::string UsageErrorText(std::string_view program, std::string_view problem) {
  const std::string name(program);
  return name + ": " + std::string(problem) + "\nTry '" + name + " --help' for more information.\n";
}
