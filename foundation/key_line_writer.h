// Writing key-and-value lines ("key=value" CR LF), the text form of every
// document element.
#pragma once

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/text_helpers.h"
#include "platform/points.h"

namespace hlxk {

// Grows `out` by n bytes and gives where they start, for the caller to
// fill every one of them.
inline char* AppendRoom(AnsiString& out, size_t n) {
  const size_t at = out.size();
  out.resize(at + n);
  return out.data() + at;
}

inline void AppendKeyLine(AnsiString& out, std::string_view key, std::string_view value) {
  // One growth of the text per line, the parts copied into it.
  char* p = AppendRoom(out, key.size() + value.size() + 3);
  if (!key.empty()) std::memcpy(p, key.data(), key.size());
  p += key.size();
  *p++ = '=';
  if (!value.empty()) std::memcpy(p, value.data(), value.size());
  p += value.size();
  p[0] = '\r';
  p[1] = '\n';
}

// Appends the lines of a block to a text; integers in decimal, reals in the
// general format, flags as 1 and 0.
class KeyLineWriter {
 public:
  explicit KeyLineWriter(AnsiString& out) : out_(out) {}
  void Line(std::string_view key, std::string_view value) { AppendKeyLine(out_, key, value); }
  void Int(std::string_view key, int v) {
    char digits[16];
    const auto res = std::to_chars(digits, digits + sizeof digits, v);
    Line(key, std::string_view(digits, static_cast<size_t>(res.ptr - digits)));
  }
  void Real(std::string_view key, double v) { Real(key, {}, v); }
  void Flag(std::string_view key, bool v) { Line(key, v ? "1" : "0"); }
  // Lines whose key is stem + suffix, made in the text itself.
  void Real(std::string_view stem, std::string_view suffix, double v) {
    Key(stem, suffix);
    AppendRealText(out_, v);
    out_ += "\r\n";
  }
  void Flag(std::string_view stem, std::string_view suffix, bool v) {
    Key(stem, suffix);
    out_ += v ? "1\r\n" : "0\r\n";
  }
  void IntIfSet(std::string_view key, int v) {
    if (v != 0) Int(key, v);
  }
  void TextIfSet(std::string_view key, std::string_view v) {
    if (!v.empty()) Line(key, v);
  }
  // A line whose value `append(out)` appends in place.
  template <typename F>
  void LineWith(std::string_view key, F&& append) {
    Key(key);
    append(out_);
    out_ += "\r\n";
  }
  // A line without "=".
  void Raw(std::string_view line) {
    out_ += line;
    out_ += "\r\n";
  }
  // prefix + left/top/right/bottom, each a real.
  void Rect(std::string_view prefix, const TRectD& r) {
    Real(prefix, "left", r.left);
    Real(prefix, "top", r.top);
    Real(prefix, "right", r.right);
    Real(prefix, "bottom", r.bottom);
  }

 private:
  void Key(std::string_view key, std::string_view suffix = {}) {
    char* p = AppendRoom(out_, key.size() + suffix.size() + 1);
    if (!key.empty()) std::memcpy(p, key.data(), key.size());
    p += key.size();
    if (!suffix.empty()) std::memcpy(p, suffix.data(), suffix.size());
    p[suffix.size()] = '=';
  }
  AnsiString& out_;
};

}  // namespace hlxk
