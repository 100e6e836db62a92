// Splitting and scanning of program and argument texts without breaking
// quoted parts or bracketed groups, unquoting, colour names, the speech voice
// list and a few small text and rectangle tools of the same callers.
//
// All helpers are free functions without state; every list they fill is
// cleared first; positions count from 1, items from 0.  The scanners work on
// bytes: quotes, brackets and separators are single ASCII bytes and
// double-byte characters are not recognised (only DbcsCharCount knows lead
// bytes).  A quoted part runs from a quote byte to
// the next equal quote byte; there is no escape character.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"

namespace hlxk {

// --- Argument splitting -----------------------------------------------------

// Cuts at every comma outside double quotes.  Quotes stay in the items, items
// are not trimmed, empty items are kept and the last item is always added
// (an empty text gives one empty item).
void SplitCommaQuoted(std::string_view text, TStringList& list);
// Cuts at commas outside '...' and "..." parts and outside (), [] and {}
// groups; a group ends at the matching closer of its own kind.  Items are not
// trimmed; the rest after the last comma is added only when it is not empty;
// an unclosed group or quote ends the splitting and the rest becomes one item.
void SplitArgsNested(std::string_view text, TStringList& list);
// Cuts at every TAB; items not trimmed, empty items kept, last always added.
void SplitTabs(std::string_view text, TStringList& list);

// Item n (from 0) of the text cut at commas outside '...' and "..." parts (an
// unmatched quote runs to the end); empty when there is no item n.
AnsiString CommaItemAt(int n, std::string_view text);
// Commas outside double-quoted parts + 1; a text without such commas counts
// 1 when it is not blank and 0 when it is.
int CommaItemCount(std::string_view text);
int CountCharOutsideDQuotes(char ch, std::string_view text);
// Cuts the arguments at every comma (quotes not considered), unquotes each
// item (TrimUnquote) and puts double quotes around item j when item j of the
// mask (CommaItemAt) is "1"; joins with ",".  An empty piece after a final
// comma is not kept.
AnsiString QuoteMarkedArgs(std::string_view args, std::string_view mask);

// --- Unquoting and tests ----------------------------------------------------

// Trims (bytes up to 0x20 at both ends) and removes one pair of double quotes
// when the text both begins and ends with one.
AnsiString TrimUnquote(std::string_view text);
// Trims and removes one pair of double or of single quotes (the same kind at
// both ends).
AnsiString TrimUnquoteArg(std::string_view text);
inline AnsiString TrimUnquoteEither(std::string_view text) { return TrimUnquoteArg(text); }
// True when the text follows the real grammar of TextToReal (a lone "." and a
// sign with a "." count too) and its value is finite.
bool IsFloatText(std::string_view text);
// True when something follows the first "$" (a group name's tag).
bool HasDollarMark(std::string_view text);
// x + 1E-11 rounded to 9 decimals, halves of the scaled value to even.
double RoundTo9(double x);

// --- Scanning (positions from 1) ------------------------------------------

// First occurrence outside double-quoted parts; -1 when none.
int PosOutsideDQuotes(char ch, std::string_view text);
// First occurrence outside '...' and "..." parts; an unmatched quote ends the
// search with -1.
int PosOutsideQuotes(char ch, std::string_view text);
// The closer matching an opener "(", "[" or "{" that stands before `from`:
// scans from..to skipping quoted parts (an unmatched quote ends the scan),
// counting further openers of the same kind.  -1 when there is none, also for
// a byte that is no opener.
int FindCloser(char opener, std::string_view text, int from, int to);
// text.find_first_of(set) (an index from 0, npos for none) in one pass over
// the text: the library's looks through the set again for every byte, which
// the interpreters' tests of every expression feel.
size_t FindFirstOf(std::string_view text, std::string_view set);

// --- Speech voices ------------------------------------------------------------

// Clears the list and adds one line per voice of the speech engine:
// name + "[" + kind + "]" + dialect + "=" + voice id.
void ListTtsVoices(TStringList& list);

// --- Colours, characters and small helpers ------------------------------------

// "r,g,b" (a missing second comma gives green and blue 0; each part reduced
// to its low byte) or a colour name (ASCII case-insensitive); unknown names
// give 0.  Colours are 0x00BBGGRR; "btnface" gives the system button face.
int ParseColorText(std::string_view text);
// Characters of a GBK text: a byte above 0x80 begins a two-byte character.
int DbcsCharCount(std::string_view text);
// The trimmed text with every occurrence of the byte removed.
AnsiString RemoveCharTrimmed(std::string_view text, char ch);

// TAB-separated "key=value" items (tutorial step lines).  Keys compare with
// EqualsNoCase; the first item with the key counts.
AnsiString ValueOfTabItemKey(std::string_view text, std::string_view key);

// --- Rectangles -------------------------------------------------------------

// The rectangle scaled about its centre: half sizes times the factor.
TRectD ScaleRectD(const TRectD& r, double factor);
// Strict overlap: rectangles that only share an edge do not overlap.
bool RectsDOverlap(const TRectD& a, const TRectD& b);

}  // namespace hlxk
