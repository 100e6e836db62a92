// Small text operations of block statements, the text languages, the
// runtime, the tutorial tools and the shapes: labelled statement arguments,
// TAB field lists, hexadecimal digits, fitting and wrapping text on a
// canvas, point texts, rectangle conversions, easing weights and a few
// tests.
//
// Texts are GBK bytes handled byte by byte; only the operations that say so
// take a byte above 0x80 together with the next one as one character.
#pragma once

#include <string_view>
#include <utility>

#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"

namespace hlxk {

namespace platform {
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
// The name of the function a statement calls: the trimmed text before the
// first "(", or after its "=" when the statement holds "=" ("x = draw(1)"
// gives "draw", "draw(a=1)" gives ""); empty without "(".
AnsiString CalledFunctionName(std::string_view statement);
// Every space, "-" and "_" removed.
AnsiString StripSpaceDash(std::string_view text);

// TAB field lists "<key>=<value>\t<key>=<value>..."; keys compare ASCII
// case-insensitively.
AnsiString TabFieldValue(std::string_view text, std::string_view key);
// Every field with the key becomes "<key>=<value>", or is dropped when the
// value is empty; a missing key with a value is appended.
AnsiString SetTabFieldValue(std::string_view text, std::string_view key, std::string_view value);

// Every byte is 0-9 (true for the empty text).
bool IsDigitsOnly(std::string_view text);
// False, after telling the user which line is too long, when a line has more
// than `limit` bytes.
bool CheckLineLengths(const TStringList& lines, int limit);

// --- Number texts -------------------------------------------------------------

// "1"-"9" give 1-9, "A"-"F" and "a"-"f" 10-15, every other byte 0.
int HexDigitValue(char c);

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

// --- Point texts ------------------------------------------------------------

// Every number between "," and ";" separators multiplied by the factor.
AnsiString ScalePointText(std::string_view text, double factor);

// --- Rectangles ----------------------------------------------------------------

TRect FloorRectD(const TRectD& r);
TRect FloorRectDMirrorH(const TRectD& r);   // left and right swapped
TRect FloorRectDMirrorV(const TRectD& r);   // top and bottom swapped
TRect FloorRectDMirrorHV(const TRectD& r);  // both swapped
// Scaled about its whole-pixel centre, half sizes rounded down.
TRectD ScaleRectDAboutCentre(const TRectD& r, double factor);


// --- Easing weights -----------------------------------------------------------
// Step k of n weighs 1, 2, 4 or 8 by k / (n / 4) (accelerating), or 8, 4, 2,
// 1 (decelerating); every step weighs 1 when n < 4.

double EaseInUnit(int n, double distance);
double EaseOutUnit(int n, double distance);
// unit * the weights of steps 0 ... k.
double EaseInOffset(int k, int n, double unit);
double EaseOutOffset(int k, int n, double unit);

}  // namespace hlxk
