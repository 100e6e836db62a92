/*
 * Narrows a picker's list by testing a trimmed, upper-cased filter against each entry's text and
 * pinyin initials, and gathers the matches in a new list without changing the master.
 */
#include "pages/replacement_pickers.h"

#include "foundation/text_helpers.h"

namespace hlxk {

TStringList FilterByTextOrInitials(const TStringList& master, std::string_view filter, const TGetHZ_PY& pinyin) {
  const AnsiString wanted = UpperAscii(Trim(filter));
  if (wanted.empty()) return master;
  TStringList shown;
  for (const AnsiString& entry : master.Lines()) {
    const AnsiString upper = UpperAscii(entry);
    if (upper.find(wanted) != AnsiString::npos || pinyin.PinyinInitials(upper).find(wanted) != AnsiString::npos)
      shown.Add(entry);
  }
  return shown;
}

}  // namespace hlxk
