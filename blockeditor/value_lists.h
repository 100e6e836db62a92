// The value lists of the statement panel: the items a list box offers for
// one parameter, named by the parameter's style ("ls").  Most are fixed
// vocabulary the interpreter understands exactly; a few are built from the
// program (its elements, speakers and modules) or from the system (voices,
// fonts).  The child may still type any text into the list box.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The number of value lists.
inline constexpr int kValueListCount = 100;

// The lists the system gives: the voices and the fonts installed.  The
// statement panel's view gives the program's.
class TSystemValueSource {
 public:
  virtual ~TSystemValueSource() = default;
  // The voice display list into `out` (given empty).
  virtual void ListVoices(TStringList& out) const = 0;
  // The installed font names into `out` (given empty).
  virtual void ListFonts(TStringList& out) const = 0;
};

// What the lists that are not fixed are built from; a source not given
// gives no items of its kind.
struct TValueListSources {
  const TStringList* program = nullptr;        // the editor's statement lines
  const TSystemValueSource* system = nullptr;  // voices and fonts
};

struct TValueList {
  bool found = false;      // a list has this name
  TStringList items;       // in the order the list box shows them
  // The list box keeps its items sorted (typed items sort in among them).
  bool sorted = false;
  // A component name the list box is given ("sc_num" for "画幅").
  AnsiString componentName;
};

// The list of that name (exact comparison); a name no list has gives
// nothing.  The program's element names come sorted first in "选择素材"
// and "绑定素材", the fixed items after them; "删除素材" sorts its fixed
// items in among the names; the speaker lists put the program's sorted
// material names before their fixed items.
TValueList FillValueList(std::string_view name, const TValueListSources& sources);

// The names of every value list, in the order they are tried.
TStringList ValueListNames();

}  // namespace hlxk
