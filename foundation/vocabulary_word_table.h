// A small table of vocabulary words (written in UTF-8 in the source) and
// their numbers, converted to GBK once when the table is built.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gbk.h"

namespace hlxk::vocabulary_detail {

class WordTable {
 public:
  WordTable(std::initializer_list<std::pair<std::string_view, int>> utf8_words) {
    words_.reserve(utf8_words.size());
    for (const auto& [word, value] : utf8_words) words_.emplace_back(platform::Utf8ToGbk(word), value);
  }
  // The number of a word compared byte for byte; nullptr when it is absent.
  const int* Find(std::string_view gbk) const {
    for (const auto& [word, value] : words_)
      if (word == gbk) return &value;
    return nullptr;
  }
  int ValueOr(std::string_view gbk, int fallback) const {
    const int* v = Find(gbk);
    return v ? *v : fallback;
  }
  // The first word with that number; nullptr when none.
  const AnsiString* WordOf(int value) const {
    for (const auto& [word, v] : words_)
      if (v == value) return &word;
    return nullptr;
  }

 private:
  std::vector<std::pair<AnsiString, int>> words_;
};

}  // namespace hlxk::vocabulary_detail
