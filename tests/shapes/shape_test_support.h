// Reading a shape block the way the element group does: every line split at
// its first '=' and handed to the newest shape.
#pragma once

#include <memory>
#include <string_view>

#include "support/program_switches_reset.h"
#include "platform/string_list.h"
#include "shapes/shape.h"

namespace hlxk::testing_support {

inline void FeedLines(TU& u, std::string_view text) {
  TStringList lines(text);
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) {
      u.ReadKey(line, "");
    } else {
      u.ReadKey(std::string_view(line).substr(0, eq), std::string_view(line).substr(eq + 1));
    }
  }
}

inline std::unique_ptr<TU> ReadShape(std::string_view text) {
  auto u = std::make_unique<TU>();
  FeedLines(*u, text);
  return u;
}

// Builds a block text from lines, each ended by CR LF.
inline AnsiString Block(std::initializer_list<std::string_view> lines) {
  AnsiString out;
  for (auto l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

// Every program-wide switch at its start value for the scope.
using ScopedSwitches = fakes::ScopedSwitchesReset;

}  // namespace hlxk::testing_support
