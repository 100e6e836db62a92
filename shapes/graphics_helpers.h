// Small one-purpose helpers of the graphics code: character counting, the
// double-byte test, text width in a font, the taskbar's height, two tests on
// element texts, a random subset of indices and the footer hint.
#pragma once

#include <string_view>

#include "foundation/file_helpers.h"  // IsFileLocked lives there
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Some byte of the text is a GBK lead byte (0x81 .. 0xFE): the text holds
// Chinese or other double-byte characters.
bool HasDoubleByteChar(std::string_view text);

// The text's width in pixels in the font's name, size and style.
int TextWidthInFont(const AnsiString& text, const platform::TFont& font);

// "2222" when a line of the text, split at its first "=", has the key
// "shape" (ASCII case ignored) and the value exactly "2222" (a skeleton
// figure); otherwise empty.
AnsiString MaterialHasSkeleton(std::string_view text);

// Writes the footer hint of the main window (through the interface
// services; before the main window has set its hint panel it does nothing).
void ShowStatusHint(const AnsiString& text);

}  // namespace hlxk
