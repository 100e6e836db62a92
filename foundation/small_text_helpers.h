// Small shared routines of the runtime, the program editors and the media
// tools: counting and cutting GBK text by characters, numbers in string
// lists, the names of screen positions and speeds of the children's
// languages, file times, a difference of dates, fitting a font size to a
// width, and whether a picture must be rescaled.
//
// Characters are counted by one rule here: a byte above 140 starts a
// two-byte character (it and the next byte); any other byte is one
// character. Position and speed names compare byte for byte.
#pragma once

#include <string_view>
#include <utility>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The first count characters of the text (all of it when shorter).
AnsiString LeadingChars(std::string_view text, int count);
int CharCount(std::string_view text);
// The sum of CharCount over the lines.
int CharCountOfLines(const TStringList& list);

// "顶部" h div 20, "上部" h div 6, "中上部" h div 3, "中部" h div 2,
// "中下部" h - h div 3, "下部" h - h div 6, "底部" h - h div 20, a number
// above 0 itself, anything else h - h div 20.
int VerticalPositionOf(int height, std::string_view name);
// "左边缘" w div 50, "左边" w div 8, "左中" w div 4, "中左" 3w div 8,
// "中" and "竖向中部" w div 2, "中右" 5w div 8, "右中" 3w div 4,
// "右边" 7w div 8, "右边缘" 49w div 50, a number of 1 or more itself,
// anything else w div 2.
int HorizontalPositionOf(int width, std::string_view name);
// "极低速" 1, "低速" 1.5, "中低速" 2, "中速" 2.5, "中高速" 3, "高速" 3.5,
// "极高速" 4, anything else 1.
double SpeedFactorOf(std::string_view name);


// The path's folder without trailing backslash ("C:\a\b.txt" -> "C:\a").
AnsiString FileFolder(std::string_view path);
// FileFolder + "\" + the file name without its extension.
AnsiString PathWithoutExtension(std::string_view path);
// The last-write time (local date-time value) of the first file matching
// the path (which may hold "*" and "?" in its file name), in the 2-second
// steps of the file system's packed form; 0 when nothing matches.
double FileWriteTime(std::string_view path);
// FileWriteTime as RealToText with every "." removed, trimmed; empty when
// the time is 0.
AnsiString FileTimeKey(std::string_view path);

// False when the text holds an ASCII punctuation character other than the
// underscore (0x21-0x2F, 0x3A-0x40, 0x5B-0x5E, 0x60, 0x7B-0x7E); the second
// byte of a GBK character is not one.
bool IsPlainName(std::string_view text);


// The font size at which the text fits the width, searched from the start
// size on the bitmap's canvas font (see the source); 10 without a bitmap.
// The canvas font is left at the last size tried.
int FitFontSizeToWidth(TBitmap* bitmap, const AnsiString& text, int width, int startSize);

}  // namespace hlxk
