// What the statement panel stores of a typed value, and which items the
// panel leaves out in children's programming mode.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// A value typed into the panel as it goes into the statement line: made
// safe (MakeArgTextSafe: "," and ":" become their full-width forms; bytes
// 03, TAB, LF, CR and "|" are dropped); a text value is stored between
// double quotes, with any double quote of its own dropped, because a quoted
// run of a statement line holds none.
AnsiString StoredPanelValue(std::string_view typed, bool textValue);

// Whether the panel of a statement shows no label or editor for the item
// of that label in children's programming mode (video creation shows every
// item): "位置与移动", "动画" and "速度" of "背景", and the lifetime item
// "存活" of "标签", "箭头" and "调出素材".
bool HiddenInChildrenMode(std::string_view keyword, std::string_view label);

}  // namespace hlxk
