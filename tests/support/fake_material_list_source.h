// A material list source of given texts (blockeditor/material_name_lists.h):
// the built-in index's text and the list of each picker kind (a kind not
// given lists nothing).
#pragma once

#include <map>

#include "blockeditor/material_name_lists.h"

namespace hlxk::fakes {

class FakeMaterialListSource : public TMaterialListSource {
 public:
  AnsiString BuiltInIndex() const override { return index; }
  void KindList(int kind, TStringList& out) const override {
    const auto it = kinds.find(kind);
    out = it == kinds.end() ? TStringList() : it->second;
  }

  AnsiString index;
  std::map<int, TStringList> kinds;
};

}  // namespace hlxk::fakes
