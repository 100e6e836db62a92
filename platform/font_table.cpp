// The one table of font names (see font_table.h).
#include "platform/font_table.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>
#include <map>

namespace hlxk::platform {
namespace {

// Families in order of preference, by the look of the name.
const char* const kSerifCjk[] = {"Noto Serif CJK SC", "Source Han Serif SC", "Source Han Serif CN",
                                 "AR PL UMing CN", "AR PL SungtiL GB", nullptr};
const char* const kKaiCjk[] = {"AR PL UKai CN", "AR PL KaitiM GB", "Noto Serif CJK SC",
                               "Source Han Serif SC", "AR PL UMing CN", nullptr};
const char* const kSansCjk[] = {"Noto Sans CJK SC", "Source Han Sans SC", "Source Han Sans CN",
                                "WenQuanYi Zen Hei", "WenQuanYi Micro Hei", "Droid Sans Fallback",
                                nullptr};
const char* const kSansLatin[] = {"Liberation Sans", "Arimo", "DejaVu Sans", "Noto Sans CJK SC",
                                  nullptr};
const char* const kSerifLatin[] = {"Liberation Serif", "Tinos", "DejaVu Serif", "Noto Serif CJK SC",
                                   nullptr};
const char* const kMonoLatin[] = {"Liberation Mono", "Cousine", "DejaVu Sans Mono",
                                  "Noto Sans Mono CJK SC", nullptr};

// One row of the table: a name and the preference list it draws with. Several names share one
// list, so the row holds a pointer to the list, not a copy.
struct Entry {
  const char* name;  // UTF-8, as the program writes it
  const char* const* families;
};

// The program's font names. Written in UTF-8 here, compared as GBK.
const Entry kTable[] = {
    {"宋体", kSerifCjk},       {"新宋体", kSerifCjk},     {"宋体-18030", kSerifCjk},
    {"新宋体-18030", kSerifCjk}, {"华文宋体", kSerifCjk},   {"华文中宋", kSerifCjk},
    {"方正书宋", kSerifCjk},    {"SimSun", kSerifCjk},     {"NSimSun", kSerifCjk},
    {"仿宋", kSerifCjk},       {"仿宋_GB2312", kSerifCjk}, {"华文仿宋", kSerifCjk},
    {"FangSong", kSerifCjk},   {"楷体", kKaiCjk},         {"楷体_GB2312", kKaiCjk},
    {"华文楷体", kKaiCjk},      {"KaiTi", kKaiCjk},        {"隶书", kKaiCjk},
    {"华文隶书", kKaiCjk},      {"华文行楷", kKaiCjk},      {"华文新魏", kKaiCjk},
    {"方正舒体", kKaiCjk},      {"方正姚体", kSansCjk},     {"黑体", kSansCjk},
    {"SimHei", kSansCjk},      {"微软雅黑", kSansCjk},     {"Microsoft YaHei", kSansCjk},
    {"幼圆", kSansCjk},        {"华文细黑", kSansCjk},     {"华文黑体", kSansCjk},
    {"华文琥珀", kSansCjk},     {"华文彩云", kSansCjk},     {"等线", kSansCjk},
    {"System", kSansCjk},      {"Arial", kSansLatin},     {"Arial Black", kSansLatin},
    {"Tahoma", kSansLatin},    {"Verdana", kSansLatin},   {"MS Sans Serif", kSansLatin},
    {"Microsoft Sans Serif", kSansLatin}, {"Segoe UI", kSansLatin}, {"Calibri", kSansLatin},
    {"Times New Roman", kSerifLatin}, {"Georgia", kSerifLatin}, {"MS Serif", kSerifLatin},
    {"Cambria", kSerifLatin},  {"Courier New", kMonoLatin}, {"Courier", kMonoLatin},
    {"Consolas", kMonoLatin},  {"Lucida Console", kMonoLatin}, {"Fixedsys", kMonoLatin},
};

// Makes a key for comparing: "arial" and "Arial" both give "ARIAL". It works byte by byte, so
// second bytes of GBK characters in the a to z range change too; the result is not text to show,
// and both sides of a comparison must be folded.
std::string FoldAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Asks Qt for the families once, on the first call, and keeps their case-folded names; a font
// installed later in the run is not seen. QFontDatabase needs the QGuiApplication to exist by
// then.
const QSet<QString>& InstalledFamilies() {
  static const QSet<QString> families = [] {
    QSet<QString> set;
    for (const QString& f : QFontDatabase::families()) set.insert(f.toCaseFolded());
    return set;
  }();
  return families;
}

bool Installed(const QString& family) { return InstalledFamilies().contains(family.toCaseFolded()); }

// Gives the family as the list spells it, or an empty string when none is installed, which callers
// take as a sign to try their next choice.
QString FirstInstalled(const char* const* families) {
  for (const char* const* f = families; *f != nullptr; ++f)
    if (Installed(QString::fromUtf8(*f))) return QString::fromUtf8(*f);
  return {};
}

}  // namespace

// Where no family of the sans-serif list is installed, the system's general font steps in. The
// choice is made once and kept.
QString FallbackFontFamily() {
  static const QString family = [] {
    QString f = FirstInstalled(kSansCjk);
    if (f.isEmpty()) f = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return f;
  }();
  return family;
}

// Tries the table, then the name itself, then the fallback. The table goes first: "arial" gives
// "Liberation Sans" where that is installed, even if a family called Arial is installed too.
QString FontFamilyFor(const AnsiString& name) {
  // Resolved names, kept for the program's run (the installed fonts do not
  // change under it).
  static std::map<std::string, QString> resolved;
  std::string key = FoldAscii(name);
  auto it = resolved.find(key);
  if (it != resolved.end()) return it->second;

  QString family;
  for (const Entry& e : kTable) {
    // The row's name becomes GBK before folding because the key was folded from GBK bytes. The
    // first matching row decides; if none of its families is installed, family stays empty and the
    // steps below go on.
    if (FoldAscii(Utf8ToGbk(e.name)) == key) {
      family = FirstInstalled(e.families);
      break;
    }
  }
  if (family.isEmpty() && !name.empty()) {
    QString asGiven = GbkToQString(name);
    if (Installed(asGiven)) family = asGiven;
  }
  if (family.isEmpty()) family = FallbackFontFamily();
  // Fallback answers are kept as well, so an unknown name walks the table only once. The key is
  // moved from here and must not be used afterwards.
  resolved.emplace(std::move(key), family);
  return family;
}

std::vector<AnsiString> KnownFontNames() {
  std::vector<AnsiString> names;
  for (const Entry& e : kTable) names.push_back(Utf8ToGbk(e.name));
  return names;
}

}  // namespace hlxk::platform
