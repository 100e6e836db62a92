#include "foundation/base_code.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <set>

namespace hlxk {
namespace {

// Standard Base64 of the bytes, with every symbol moved to ours: the codec has
// Base64's bit layout, only the alphabet differs.
AnsiString ReferenceEncoding(std::string_view bytes) {
  static constexpr std::string_view kStandard =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const QByteArray b64 =
      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64();
  AnsiString out;
  for (char c : b64) out.push_back(c == '=' ? '=' : TBaseCode::kAlphabet[kStandard.find(c)]);
  return out;
}

AnsiString Joined(const TStringList& list) {
  AnsiString s;
  for (const auto& line : list) s += line;
  return s;
}

TEST(BaseCodeTest, AlphabetIsSixtyFourDistinctPrintableSymbols) {
  const TBaseCode codec;
  std::set<char> seen;
  for (int v = 0; v < 64; ++v) {
    const char c = codec.ValueSymbol(v);
    EXPECT_GT(c, ' ');
    EXPECT_LT(c, 127);
    EXPECT_NE(c, '=');
    EXPECT_TRUE(seen.insert(c).second) << "symbol repeated: " << c;
    EXPECT_EQ(codec.SymbolValue(static_cast<unsigned char>(c)), v);
  }
  EXPECT_EQ(codec.ValueSymbol(64), '=');
  EXPECT_EQ(codec.ValueSymbol(-1), '=');
  EXPECT_EQ(codec.SymbolValue('='), 0);
  EXPECT_EQ(codec.SymbolValue('\r'), 0);
  EXPECT_EQ(codec.SymbolValue(0xB0), 0);
}

TEST(BaseCodeTest, GroupsFollowTheBase64BitLayout) {
  const TBaseCode codec;
  for (std::string_view g : {std::string_view("\xff"), std::string_view("\x01\x80"),
                             std::string_view("abc"), std::string_view("\xd6\xd0\xce")}) {
    EXPECT_EQ(codec.EncodeGroup(g), ReferenceEncoding(g));
    EXPECT_EQ(codec.DecodeGroup(codec.EncodeGroup(g)), AnsiString(g));
  }
  EXPECT_EQ(codec.EncodeGroup(""), "");
  EXPECT_EQ(codec.EncodeGroup("abcd"), "");
  // A short group is padded; decoding stops at the first zero byte.
  EXPECT_EQ(codec.DecodeGroup(codec.EncodeGroup("ab").substr(0, 3)), "ab");
  EXPECT_EQ(codec.DecodeGroup(codec.EncodeGroup("a\0c")), "a");
  EXPECT_EQ(codec.DecodeGroup("===="), "");
}

TEST(BaseCodeTest, EveryNonZeroByteTripleSurvivesAGroup) {
  const TBaseCode codec;
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(1, 255);
  for (int i = 0; i < 5000; ++i) {
    const AnsiString g = {static_cast<char>(byte(rng)), static_cast<char>(byte(rng)),
                          static_cast<char>(byte(rng))};
    for (std::size_t n = 1; n <= 3; ++n) ASSERT_EQ(codec.DecodeGroup(codec.EncodeGroup(g.substr(0, n))), g.substr(0, n));
  }
}

TEST(BaseCodeTest, EmptyListStaysEmpty) {
  const TBaseCode codec;
  TStringList encoded{"stale\r\n"}, plain{"stale\r\n"};
  codec.EncodeSettingsText(TStringList(), encoded);
  EXPECT_EQ(encoded.Count(), 0);
  codec.DecodeSettingsText(encoded, plain);
  EXPECT_EQ(plain.Count(), 0);
}

TEST(BaseCodeTest, OneShortLine) {
  const TBaseCode codec;
  TStringList plain, encoded, back;
  plain.Add("a=1");
  codec.EncodeSettingsText(plain, encoded);
  ASSERT_EQ(encoded.Count(), 1);
  EXPECT_EQ(encoded[0].size(), 8u);
  EXPECT_EQ(encoded[0].back(), '=');
  EXPECT_NE(encoded[0][6], '=');
  EXPECT_EQ(encoded[0], ReferenceEncoding("a=1\r\n"));
  codec.DecodeSettingsText(encoded, back);
  EXPECT_EQ(back, plain);
}

// Plain text length in bytes (line breaks included) -> lengths of the lines.
struct LineCase {
  int textBytes;
  std::vector<std::size_t> lineLengths;
};

TEST(BaseCodeTest, LinesHoldOneHundredSymbols) {
  const LineCase cases[] = {
      {72, {96}},       {73, {100}},      {74, {100}},          {75, {100}},
      {76, {100, 4}},   {150, {100, 100}}, {151, {100, 100, 4}}, {227, {100, 100, 100, 4}},
  };
  const TBaseCode codec;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.textBytes);
    TStringList plain;
    plain.Add(AnsiString(static_cast<std::size_t>(c.textBytes - 2), 'k'));
    TStringList encoded;
    codec.EncodeSettingsText(plain, encoded);
    std::vector<std::size_t> lengths;
    for (const auto& l : encoded) lengths.push_back(l.size());
    EXPECT_EQ(lengths, c.lineLengths);
    EXPECT_EQ(Joined(encoded), ReferenceEncoding(plain.Text()));
    TStringList back;
    codec.DecodeSettingsText(encoded, back);
    EXPECT_EQ(back, plain);
  }
  TStringList plain;
  plain.Add(AnsiString(74, 'k'));
  TStringList encoded;
  codec.EncodeSettingsText(plain, encoded);
  ASSERT_EQ(encoded.Count(), 2);
  EXPECT_EQ(encoded[1].substr(2), "==");
}

TEST(BaseCodeTest, RandomSettingsSurviveARoundTrip) {
  const TBaseCode codec;
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> byte(1, 255), lines(0, 40), len(0, 130);
  for (int round = 0; round < 200; ++round) {
    TStringList plain;
    const int n = lines(rng);
    for (int i = 0; i < n; ++i) {
      AnsiString s;
      const int l = len(rng);
      while (static_cast<int>(s.size()) < l) {
        const char c = static_cast<char>(byte(rng));
        if (c != '\r' && c != '\n') s.push_back(c);
      }
      plain.Add(s);
    }
    TStringList encoded, back;
    codec.EncodeSettingsText(plain, encoded);
    for (int i = 0; i + 1 < encoded.Count(); ++i) ASSERT_EQ(encoded[i].size(), 100u);
    codec.DecodeSettingsText(encoded, back);
    ASSERT_EQ(back, plain);
  }
}

TEST(BaseCodeTest, DecodingIgnoresLineBreaksAndKeepsGroupingOnForeignBytes) {
  const TBaseCode codec;
  TStringList plain;
  plain.Add("TempPath=D:\\hlxk\\temp");
  plain.Add("teach_voice=" + AnsiString("\xd6\xd0\xce\xc4"));
  TStringList encoded;
  codec.EncodeSettingsText(plain, encoded);
  const AnsiString flat = Joined(encoded);

  for (std::string_view brk : {"\r", "\n", "\r\n", "\n\r\r"}) {
    for (std::size_t at : {std::size_t{1}, std::size_t{5}, flat.size() / 2, flat.size() - 1}) {
      const AnsiString broken = flat.substr(0, at) + AnsiString(brk) + flat.substr(at);
      TStringList in, back;
      in.Add(broken);
      codec.DecodeSettingsText(in, back);
      EXPECT_EQ(back, plain) << "break after " << at;
    }
  }

  // A foreign byte in place of a symbol only spoils its own group.
  AnsiString damaged = flat;
  damaged[4] = '#';
  TStringList in, back;
  in.Add(damaged);
  codec.DecodeSettingsText(in, back);
  ASSERT_GE(back.Count(), 2);
  EXPECT_EQ(back[0].substr(0, 3), "Tem");
  const AnsiString rest = plain[0].substr(6);  // after the spoilt second group
  ASSERT_GE(back[0].size(), rest.size());
  EXPECT_EQ(back[0].substr(back[0].size() - rest.size()), rest);
  EXPECT_EQ(back[1], plain[1]);

  // Leftover symbols after the last full group are dropped.
  TStringList cut, cutBack;
  cut.Add(flat.substr(0, 6));
  codec.DecodeSettingsText(cut, cutBack);
  ASSERT_EQ(cutBack.Count(), 1);
  EXPECT_EQ(cutBack[0], "Tem");
}

TEST(BaseCodeTest, SettingsFileRoundTrip) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const AnsiString file = platform::QStringToGbk(QDir::toNativeSeparators(dir.path())) + "/hlxk.ini";
  TStringList plain;
  plain.Add("TempPath=" + AnsiString("\xce\xd2\xb5\xc4\xd7\xca\xd4\xb4"));
  plain.Add("start_idx=2");
  for (int i = 0; i < 20; ++i) plain.Add("key" + std::to_string(i) + "=value");
  ASSERT_TRUE(SaveEncodedSettings(file, plain));

  QFile raw(platform::GbkToQString(file));
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  const QByteArray bytes = raw.readAll();
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  const QList<QByteArray> lines = bytes.split('\n');
  for (qsizetype i = 0; i + 2 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 101);  // 100 + CR
  EXPECT_FALSE(bytes.contains("start_idx"));

  TStringList back;
  ASSERT_TRUE(LoadEncodedSettings(file, back));
  EXPECT_EQ(back, plain);
  EXPECT_FALSE(LoadEncodedSettings(file + ".missing", back));
  EXPECT_EQ(back.Count(), 0);
}

}  // namespace
}  // namespace hlxk
