// The block scan shared by the material look-ups.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk::material_detail {

// The data lines (each followed by CR LF) of the first block whose name is
// `name` (ASCII case ignored), or with any_block of the first block at all.
// ____log lines are skipped; a header met inside the block neither ends it
// nor is data; the scan stops at the block's end line.
AnsiString ScanBlock(const TStringList& lines, std::string_view name, bool any_block);

// The value after the first "=" of a line; empty when it has none.
AnsiString LineValue(std::string_view line);

}  // namespace hlxk::material_detail
