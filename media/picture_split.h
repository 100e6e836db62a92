// Cutting a picture file into a grid of JPEG tiles for a phone: the tile
// grid's counts as typed, and the split itself into `<temp>\split`.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"

namespace hlxk {

// A count box as a whole number; 1 when it is below 1 or not a number.
int GridCountOfText(std::string_view text);

// The picture cut into columns × rows tiles of (width div columns) ×
// (height div rows) pixels (the pixels beyond are dropped), saved as
// `split_<k>.jpg` in `<tempDir>\split` (made when missing), k counting down
// each column, column by column.  The tiles' paths; none when the picture
// cannot be read or a tile would be empty.
std::vector<AnsiString> SplitPictureFile(const AnsiString& picture, int columns, int rows,
                                         const AnsiString& tempDir);

}  // namespace hlxk
