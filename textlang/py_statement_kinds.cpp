// The kinds of Python-like lines as the editors read them (completion
// types, lesson steps).
#include <algorithm>

#include "foundation/text_helpers.h"
#include "textlang/py_interpreter.h"

namespace hlxk {

namespace {

// The first word: up to a blank, "(" or ":".
std::string_view FirstWordOf(std::string_view line) {
  const size_t end = line.find_first_of(" \t(:");
  return line.substr(0, end);
}

// The first "=" outside quotes that is not part of ==, <=, >=, != and the
// sign before it ('\0' at the start).
size_t AssignSign(std::string_view line, char& before) {
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '=') {
      if (i + 1 < line.size() && line[i + 1] == '=') {
        ++i;
        continue;
      }
      before = i > 0 ? line[i - 1] : '\0';
      if (before == '<' || before == '>' || before == '!' || before == '=') continue;
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

int TPro_p::ClassifyPyStatement(std::string_view line) {
  const std::string_view t = TrimView(line);
  static const std::pair<const char*, int> kWords[] = {
      {"def", 1},       {"enddef", 2},  {"if", 3},         {"elif", 4},      {"else", 5},
      {"endif", 6},     {"for", 7},     {"else_for", 8},   {"endfor", 9},    {"while", 10},
      {"else_while", 11}, {"endwhile", 12}, {"return", 14}, {"exit", 15},    {"continue", 16},
      {"break", 17},    {"import", 21}, {"from", 22},      {"try", 23},      {"except", 24},
      {"finally", 25}};
  const std::string_view word = FirstWordOf(t);
  for (const auto& [w, kind] : kWords)
    if (word == w) return kind;
  char before = 0;
  if (AssignSign(t, before) == std::string_view::npos) return 0;
  return std::string_view("+-*/%&|^").find(before) != std::string_view::npos && before != '\0' ? 26 : 13;
}

}  // namespace hlxk
