// The shape libraries of the dialog 常用形状/甲骨文: common shapes, oracle-bone
// characters and classical patterns, each a built-in block list whose blocks
// hold one group.  A library is read the first time it is asked for and kept
// until the program ends (BuiltInMaterialList).
#pragma once

#include <string_view>

#include "foundation/pinyin_initials.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

enum class TShapeLibrary { Common = 0, Oracle = 1, Classical = 2 };
inline constexpr int kShapeLibraries = 3;

// The captions of the library's entries (every block with a name), sorted.
TStringList ShapeLibraryCaptions(TShapeLibrary library);

// The entry's data reduced to its first group; empty for no such entry.
AnsiString ShapeEntryText(TShapeLibrary library, std::string_view caption);

// The search of the dialog's box: from the top, the first caption that
// contains the typed text, or whose pinyin initials contain it, compared
// as typed (the initials are upper-case letters); -1 when none does or
// nothing was typed.
int FindShapeCaption(const TStringList& captions, std::string_view typed, const TGetHZ_PY& pinyin);

}  // namespace hlxk
