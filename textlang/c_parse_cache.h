// The parsed forms of the C-like interpreter's texts, kept by text.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/gbk.h"

namespace hlxk {

// The parsed forms of the texts met last, by text: a form depends on its
// text alone, so a loop's expressions are parsed once.  The cache is
// emptied when it grows large; a shared pointer keeps a form in use alive.
template <typename Form>
class ParseCache {
 public:
  // The kept form of the text, else the one make() gives, kept unless it
  // is null (a text that is refused is parsed again, with its message).
  template <typename Make>
  std::shared_ptr<const Form> Get(const AnsiString& text, Make&& make) {
    if (const auto it = seen_.find(text); it != seen_.end()) return it->second;
    std::shared_ptr<const Form> form = make();
    if (form) {
      if (seen_.size() >= 4096) seen_.clear();
      seen_.emplace(text, form);
    }
    return form;
  }

 private:
  std::unordered_map<AnsiString, std::shared_ptr<const Form>> seen_;
};

}  // namespace hlxk
