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

// The number of bytes of the text equal to the one-character text ch; a ch
// of any other length counts nothing.
int CountChar(std::string_view ch, std::string_view text);

// Some byte of the text is a GBK lead byte (0x81 .. 0xFE): the text holds
// Chinese or other double-byte characters.
bool HasDoubleByteChar(std::string_view text);

// The text's width in pixels in the font's name, size and style.
int TextWidthInFont(const AnsiString& text, const platform::TFont& font);

// Screen height minus the bottom of the work area of the primary screen:
// the height of a panel docked at the bottom (0 when it is elsewhere, hidden
// or there is no screen).
int WorkAreaTaskbarHeight();

// "2222" when a line of the text, split at its first "=", has the key
// "shape" (ASCII case ignored) and the value exactly "2222" (a skeleton
// figure); otherwise empty.
AnsiString MaterialHasSkeleton(std::string_view text);

// The text has a line whose key (before the first "=", the whole line
// without one) is "U" and a line "UEnd", letter case ignored, in any order:
// it holds a shape block.
bool TextHasUBlock(std::string_view text);

// Clears the list, reseeds the random source, adds "0" … "n-1", then deletes
// floor(n * (100 - p) / 100) entries, each at a random index below the
// current count: about p % of the indices remain, ascending.
void RandomSubsetList(TStringList& list, int n, int p);

// Writes the footer hint of the main window (through the interface
// services; before the main window has set its hint panel it does nothing).
void ShowStatusHint(const AnsiString& text);

}  // namespace hlxk
