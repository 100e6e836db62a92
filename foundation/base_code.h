// The settings text codec: the main settings file hlxk.ini and the lesson
// settings study\config.ini are stored as lines of printable symbols, four
// symbols for every three bytes, in the bit layout of Base64 but with the
// program's own alphabet.
#pragma once

#include <string_view>

#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TBaseCode {
 public:
  // The 64 symbols in value order; none of them is '=', CR or LF.
  static constexpr std::string_view kAlphabet =
      "Kd7Qx2LmZ9pA+Rf0WcT4ugYj/H1nBs6VeoX3Ik8GrMy5NaEhPqSlbCvOwUJiDtFz";
  static constexpr char kPad = '=';
  // Symbols per encoded line (25 groups of four).
  static constexpr int kLineSymbols = 100;

  // One to three bytes as four symbols ('=' pads a short group); any other
  // length gives an empty text.
  AnsiString EncodeGroup(std::string_view bytes) const;
  // Four symbols (a shorter group is padded with '=') as 0 to 3 bytes; the
  // result stops before its first zero byte.
  AnsiString DecodeGroup(std::string_view symbols) const;
  // The symbol of a 6-bit value; values outside 0..63 give '='.
  char ValueSymbol(int value) const;
  // The value of a symbol; a byte outside the alphabet ('=' included) gives 0.
  int SymbolValue(unsigned char symbol) const;

  // Clears `encoded` and fills it with the encoded form of plain.Text() in
  // lines of 100 symbols, the last one shorter.
  void EncodeSettingsText(const TStringList& plain, TStringList& encoded) const;
  // Clears `plain` and fills it with the lines decoded from encoded.Text();
  // CR and LF are skipped, symbols left over after the last full group are
  // dropped.  Damaged text decodes to whatever it holds, never an error.
  void DecodeSettingsText(const TStringList& encoded, TStringList& plain) const;
};

// The same operations for callers that hold the main window's codec object.
inline void EncodeSettingsText(const TBaseCode& codec, const TStringList& plain,
                               TStringList& encoded) {
  codec.EncodeSettingsText(plain, encoded);
}
inline void DecodeSettingsText(const TBaseCode& codec, const TStringList& encoded,
                               TStringList& plain) {
  codec.DecodeSettingsText(encoded, plain);
}

// Reads an encoded settings file (model path) and decodes it into `plain`.
// False, with `plain` cleared, when the file is missing or unreadable.
bool LoadEncodedSettings(const AnsiString& fileName, TStringList& plain);
// Encodes `plain` and writes the file (model path) as its lines with CR LF,
// replacing it through the atomic writer so a failed write keeps the old one
// (the result says why).
platform::FileResult SaveEncodedSettings(const AnsiString& fileName, const TStringList& plain);

}  // namespace hlxk
