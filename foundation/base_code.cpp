#include "foundation/base_code.h"

#include <algorithm>

#include <QFile>
#include <QString>

#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

// Value of every byte: 0..63 for a symbol of the alphabet, -1 otherwise.
struct SymbolTable {
  signed char value[256];
  constexpr SymbolTable() : value{} {
    for (auto& v : value) v = -1;
    for (std::size_t i = 0; i < TBaseCode::kAlphabet.size(); ++i)
      value[static_cast<unsigned char>(TBaseCode::kAlphabet[i])] = static_cast<signed char>(i);
  }
};
constexpr SymbolTable kSymbols;

static_assert(TBaseCode::kAlphabet.size() == 64);

}  // namespace

char TBaseCode::ValueSymbol(int value) const {
  if (value < 0 || value > 63) return kPad;
  return kAlphabet[static_cast<std::size_t>(value)];
}

int TBaseCode::SymbolValue(unsigned char symbol) const {
  const int v = kSymbols.value[symbol];
  return v < 0 ? 0 : v;
}

AnsiString TBaseCode::EncodeGroup(std::string_view bytes) const {
  if (bytes.empty() || bytes.size() > 3) return {};
  const unsigned b0 = static_cast<unsigned char>(bytes[0]);
  const unsigned b1 = bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : 0;
  const unsigned b2 = bytes.size() > 2 ? static_cast<unsigned char>(bytes[2]) : 0;
  AnsiString out(4, kPad);
  out[0] = ValueSymbol(static_cast<int>(b0 >> 2));
  out[1] = ValueSymbol(static_cast<int>(((b0 & 0x03) << 4) | (b1 >> 4)));
  if (bytes.size() > 1) out[2] = ValueSymbol(static_cast<int>(((b1 & 0x0F) << 2) | (b2 >> 6)));
  if (bytes.size() > 2) out[3] = ValueSymbol(static_cast<int>(b2 & 0x3F));
  return out;
}

AnsiString TBaseCode::DecodeGroup(std::string_view symbols) const {
  unsigned s[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < 4 && i < symbols.size(); ++i)
    s[i] = static_cast<unsigned>(SymbolValue(static_cast<unsigned char>(symbols[i])));
  const unsigned char c[3] = {
      static_cast<unsigned char>(((s[0] << 2) | (s[1] >> 4)) & 0xFF),
      static_cast<unsigned char>(((s[1] << 4) | (s[2] >> 2)) & 0xFF),
      static_cast<unsigned char>(((s[2] << 6) | s[3]) & 0xFF),
  };
  AnsiString out;
  for (unsigned char b : c) {
    if (b == 0) break;
    out.push_back(static_cast<char>(b));
  }
  return out;
}

void TBaseCode::EncodeSettingsText(const TStringList& plain, TStringList& encoded) const {
  encoded.Clear();
  const AnsiString text = plain.Text();
  AnsiString line;
  int count = 0;
  std::size_t pos = 0;
  for (;;) {
    const std::string_view group =
        std::string_view(text).substr(pos, std::min<std::size_t>(3, text.size() - pos));
    pos += group.size();
    line += EncodeGroup(group);
    // The empty last group counts as well, so a text of a multiple of 75
    // bytes closes its last full line here.
    count += 4;
    if (count > kLineSymbols - 1) {
      encoded.Add(line);
      line.clear();
      count = 0;
    }
    if (group.size() < 3) break;
  }
  if (!line.empty()) encoded.Add(line);
}

void TBaseCode::DecodeSettingsText(const TStringList& encoded, TStringList& plain) const {
  const AnsiString text = encoded.Text();
  AnsiString out;
  out.reserve(text.size() / 4 * 3);
  char group[4];
  int n = 0;
  for (char ch : text) {
    if (ch == '\r' || ch == '\n') continue;
    group[n++] = ch;
    if (n == 4) {
      out += DecodeGroup(std::string_view(group, 4));
      n = 0;
    }
  }
  plain.Clear();
  plain.SetText(out);
}

bool LoadEncodedSettings(const AnsiString& fileName, TStringList& plain) {
  plain.Clear();
  QFile f(platform::ModelToQPath(fileName));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return false;
  const TStringList encoded(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  TBaseCode().DecodeSettingsText(encoded, plain);
  return true;
}

platform::FileResult SaveEncodedSettings(const AnsiString& fileName, const TStringList& plain) {
  TStringList encoded;
  TBaseCode().EncodeSettingsText(plain, encoded);
  return platform::WriteWholeFile(fileName, encoded.Text());
}

}  // namespace hlxk
