// Small text operations of block statements, the text languages, the
// runtime, the tutorial tools and the shapes: labelled statement arguments,
// TAB field lists, number texts in the Python-like language's bases and
// formats, fitting and wrapping text on a canvas, point and table-size
// texts, rectangle conversions, easing weights and a few tests.
//
// Texts are GBK bytes handled byte by byte; only the operations that say so
// take a byte above 0x80 together with the next one as one character.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"

class QObject;

namespace hlxk {

namespace platform {
class TBitmap;
class TCanvas;
}  // namespace platform

// --- Statement arguments and script texts ------------------------------------

// Labelled argument lists: items "<label>:<value>" separated by ","; a
// double-quoted stretch is copied whole (its "," and ":" are plain).
// Value of item n (from 0): what follows the last ":" of the item, plus any
// quoted stretch; empty when there is no item n.
AnsiString GetLabelledArg(int n, std::string_view list);
// The values of all items of a labelled list, joined by "," (quoted
// stretches kept whole); an item without a label gives an empty value, a
// last item without one no value.  last_labelled (when given) tells whether
// the last item has a label.
AnsiString StripArgLabels(std::string_view list, bool* last_labelled = nullptr);
// Item n gets the value (its label kept); missing items are added as
// "para:".  Items are cut at every "," outside a double-quoted stretch, as
// GetLabelledArg reads them, and trimmed.
// n < 0 leaves the text unchanged.
AnsiString SetLabelledArg(int n, std::string_view list, std::string_view value);
// A text made fit for a labelled list: "," becomes "，", ":" becomes "：",
// the bytes 03, TAB, LF, CR and "|" are dropped; double-byte characters are
// kept whole.
AnsiString MakeArgTextSafe(std::string_view text);
// ":" bytes outside '...' and "..." parts (an unmatched quote runs to the end).
int CountColonsOutsideQuotes(std::string_view text);
// The name of the function a statement calls: the trimmed text before the
// first "(", or after its "=" when the statement holds "=" ("x = draw(1)"
// gives "draw", "draw(a=1)" gives ""); empty without "(".
AnsiString CalledFunctionName(std::string_view statement);
bool StartsWithQuote(std::string_view text);
// Every space, "-" and "_" removed.
AnsiString StripSpaceDash(std::string_view text);

// TAB field lists "<key>=<value>\t<key>=<value>..."; keys compare ASCII
// case-insensitively.
AnsiString TabFieldValue(std::string_view text, std::string_view key);
// Every field with the key becomes "<key>=<value>", or is dropped when the
// value is empty; a missing key with a value is appended.
AnsiString SetTabFieldValue(std::string_view text, std::string_view key, std::string_view value);

// Every "&", "," and "=" replaced by "-".
AnsiString DashQuerySeparators(std::string_view text);
// False when the text holds a space or one of ! " # % & ' ( ) * + , : ; < = > ? [ ] { }.
bool IsUrlSafeText(std::string_view text);
// %XX escapes and "+" decoded, then the UTF-8 result converted to GBK.
AnsiString DecodeUrlPathUtf8(std::string_view text);
// Every byte is 0-9 (true for the empty text).
bool IsDigitsOnly(std::string_view text);
// The integers before and after the first byte equal to either separator
// ("640x480"); 0 and 0 when neither occurs.
std::pair<int, int> SplitSizeText(std::string_view text, char sep1, char sep2);
// False, after telling the user which line is too long, when a line has more
// than `limit` bytes.
bool CheckLineLengths(const TStringList& lines, int limit);
// Frees the child widgets of a panel one by one; nothing for nullptr.
void FreePanelChildren(QObject* panel);

// --- Number texts -------------------------------------------------------------

bool IsBinaryDigits(std::string_view text);  // true for the empty text
bool IsOctalDigits(std::string_view text);
bool IsHexDigits(std::string_view text);
// Each "1" adds its weight 1, 2, 4 ... counted from the last byte; every
// other byte adds nothing.
int BinaryTextToInt(std::string_view text);
// "1"-"9" give 1-9, "A"-"F" and "a"-"f" 10-15, every other byte 0.
int HexDigitValue(char c);
// Sum of HexDigitValue times 8^k (16^k) from the last byte; -1 when the
// value does not fit a 32-bit integer.
int OctalTextToInt(std::string_view text);
int HexTextToInt(std::string_view text);
// The integer of the text in base 2 (8); "0" for values of 0 or less.
AnsiString IntToBinaryText(std::string_view text);
AnsiString IntToOctalText(std::string_view text);
// Centred in spaces, the odd space before; unchanged when not shorter.
AnsiString PadCentre(std::string_view text, int width);
AnsiString PadRight(std::string_view text, int width);
AnsiString PadLeft(std::string_view text, int width);
// "," between groups of three digits before the last "." ("1234567.5" gives
// "1,234,567.5"); a leading sign stays in front.
AnsiString GroupThousands(std::string_view number);
// x in the exponent form of the Python-like language's "e" format:
// mantissa with `decimals` places, "e+" or "e-" and two or more exponent
// digits (1234.5 with 2 decimals gives "1.23e+03").
AnsiString FormatExponent(int decimals, double x);

// --- Text on a canvas ---------------------------------------------------------

// Widest text width of the trimmed, non-empty lines at the font size (the
// canvas keeps that size); 0 when there are none.
int WidestLineWidth(platform::TCanvas& canvas, int fontSize, const TStringList& lines);
// Sum over the trimmed, non-empty lines of text height + spacing.
int LinesHeight(platform::TCanvas& canvas, int fontSize, int spacing, const TStringList& lines);
// The first of 120, 115, ... 20 at which the widest line fits the width.
int FitFontSize(platform::TCanvas& canvas, int width, const TStringList& lines);
// Fills the cleared list with the lines of the trimmed text: a new line at
// each CR and before a character (double-byte characters whole) that would
// make the line wider than the width.  Nothing happens for a blank text.
void WrapTextToWidth(platform::TCanvas& canvas, int width, std::string_view text, TStringList& lines);
// Every character (double-byte ones whole) on its own line, joined by CR LF.
AnsiString OneCharPerLine(std::string_view text);

// --- Point and table-size texts ---------------------------------------------

struct ListedPoint {
  int x = 0;
  int y = 0;
  bool found = false;
};
// Point n of "x,y;x,y;..." (items trimmed); all zero when it is blank or
// missing.
ListedPoint PointFromList(std::string_view text, int n);
// Every number between "," and ";" separators multiplied by the factor.
AnsiString ScalePointText(std::string_view text, double factor);
// Every "x,y" item moved by (dx, dy), each followed by ";".
AnsiString OffsetPointText(std::string_view text, int dx, int dy);
// The array gets one point per ";" of the text, each (x + dx, y + dy)
// rounded down.
void PointTextToArray(std::string_view text, TmyPo& points, double dx, double dy);
// Index of the first border (start + the sizes so far) within 3 of the
// coordinate; -1 when none.
int TableBorderAt(std::string_view sizes, double coordinate, double start);
// In "<column widths>;<row heights>": size n becomes coordinate - (start +
// the sizes before it) when that is positive and size n exists; otherwise
// the text is unchanged.
AnsiString SetTableColumnEdge(std::string_view text, int n, double start, double coordinate);
AnsiString SetTableRowEdge(std::string_view text, int n, double start, double coordinate);

// --- Rectangles and small geometry ---------------------------------------------

TRect FloorRectD(const TRectD& r);
TRect FloorRectDMirrorH(const TRectD& r);   // left and right swapped
TRect FloorRectDMirrorV(const TRectD& r);   // top and bottom swapped
TRect FloorRectDMirrorHV(const TRectD& r);  // both swapped
TRectD RectToRectD(const TRect& r);
// Scaled about its whole-pixel centre, half sizes rounded down.
TRectD ScaleRectDAboutCentre(const TRectD& r, double factor);
// The rectangle's size, half of it rounded down on each side of (x, y).
TRectD CentreRectAt(const TRectD& r, double x, double y);
bool RectDInside(const TRectD& inner, const TRectD& outer);

// An ellipse as centre x, centre y, radius x, radius y.
using EllipseRadii = std::array<int, 4>;
bool PointInAnyEllipse(int x, int y, std::span<const EllipseRadii> ellipses);
// Makes the bitmap 24-bit and lightens every pixel inside any of the
// ellipses by the percentage: c := min(255, floor(percent/100 * (255-c) + c)).
void LightenInsideEllipses(platform::TBitmap& bitmap, std::span<const EllipseRadii> ellipses,
                           double percent);
// Re-seeds the random source and puts the lines in random order.
void ShuffleList(TStringList& list);

// --- Easing weights -----------------------------------------------------------
// Step k of n weighs 1, 2, 4 or 8 by k / (n / 4) (accelerating), or 8, 4, 2,
// 1 (decelerating); every step weighs 1 when n < 4.

double EaseInUnit(int n, double distance);
double EaseOutUnit(int n, double distance);
// unit * the weights of steps 0 ... k.
double EaseInOffset(int k, int n, double unit);
double EaseOutOffset(int k, int n, double unit);

}  // namespace hlxk
