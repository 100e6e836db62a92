// The settings files of the two text-language editors in the program
// folder: _tmp_pro.c (C-like) and _tmp_pro.py (Python-like).  One key, "="
// and a value a line, split at the first "=", keys ASCII case-insensitive:
//   FontSize   the memo's font size, clamped to 5..100 when read (12)
//   FileName   the open program file (empty: untitled)
//   Key_Color  "1"/"0" keyword colouring (C-like only; on when absent)
//   V          one source line, repeated in order
// A line without a known key is a source line as a whole.  Writing order:
// FontSize, FileName, (Key_Color,) one V line per source line with its
// trailing blanks removed; nothing is written while there is no line.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

inline constexpr int kEditorDefaultFontSize = 12;
inline constexpr int kEditorMinFontSize = 5;
inline constexpr int kEditorMaxFontSize = 100;

struct TEditorSettings {
  int FontSize = kEditorDefaultFontSize;
  AnsiString FileName;
  bool KeyColour = true;
  TStringList Source;
};

// withKeyColour: the C-like file (writes and reads Key_Color).
TEditorSettings ReadEditorSettings(std::string_view text, bool withKeyColour);
AnsiString EditorSettingsText(const TEditorSettings& settings, bool withKeyColour);

// The files by name; Load gives false when the file is missing.  Save
// writes through the atomic writer and does nothing without source lines.
bool LoadEditorSettings(std::string_view path, bool withKeyColour, TEditorSettings& out);
bool SaveEditorSettings(std::string_view path, bool withKeyColour, const TEditorSettings& settings);

}  // namespace hlxk
