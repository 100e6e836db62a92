// The ordered list of texts that key-and-value data, settings and program
// texts are kept in.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

class TStringList {
 public:
  TStringList() = default;
  explicit TStringList(std::string_view text) { SetText(text); }

  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }
  const AnsiString& operator[](int i) const { return lines_[static_cast<size_t>(i)]; }
  AnsiString& operator[](int i) { return lines_[static_cast<size_t>(i)]; }

  void Add(AnsiString s) { lines_.push_back(std::move(s)); }
  void Insert(int i, AnsiString s) { lines_.insert(lines_.begin() + i, std::move(s)); }
  void Delete(int i) { lines_.erase(lines_.begin() + i); }
  void Clear() { lines_.clear(); }

  // Text form: every line followed by CR LF.
  AnsiString Text() const;
  // Splits at CR LF, CR or LF; a break at the very end adds no empty line and
  // a zero byte ends the text.
  void SetText(std::string_view text);

  auto begin() { return lines_.begin(); }
  auto end() { return lines_.end(); }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }
  std::vector<AnsiString>& Lines() { return lines_; }
  const std::vector<AnsiString>& Lines() const { return lines_; }

  bool operator==(const TStringList&) const = default;

 private:
  std::vector<AnsiString> lines_;
};

}  // namespace hlxk
