#include "shapes/graphics_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace hlxk {

int CountChar(std::string_view ch, std::string_view text) {
  if (ch.size() != 1) return 0;
  return static_cast<int>(std::count(text.begin(), text.end(), ch[0]));
}

bool HasDoubleByteChar(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return IsGbkLeadByte(b);
  });
}

int TextWidthInFont(const AnsiString& text, const platform::TFont& font) {
  platform::TBitmap bmp;
  bmp.SetSize(10, 10);
  platform::TFont* f = bmp.Canvas->Font;
  f->Name = font.Name;
  f->Height = font.Height;
  f->Style = font.Style;
  return bmp.Canvas->TextWidth(text);
}

int WorkAreaTaskbarHeight() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  const QRect all = screen->geometry();
  const QRect work = screen->availableGeometry();
  return std::max(0, (all.y() + all.height()) - (work.y() + work.height()));
}

AnsiString MaterialHasSkeleton(std::string_view text) {
  const TStringList lines(text);
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    if (EqualsNoCase(std::string_view(line).substr(0, eq), "shape") &&
        std::string_view(line).substr(eq + 1) == "2222")
      return "2222";
  }
  return {};
}

bool TextHasUBlock(std::string_view text) {
  const TStringList lines(text);
  bool start = false;
  bool end = false;
  for (const AnsiString& line : lines) {
    if (EqualsNoCase(SplitBefore("=", line), "U")) start = true;
    if (EqualsNoCase(line, "UEnd")) end = true;
  }
  return start && end;
}

void RandomSubsetList(TStringList& list, int n, int p) {
  list.Clear();
  platform::RandomSource& random = platform::Random();
  random.Randomize();
  for (int i = 0; i < n; ++i) list.Add(IntToText(i));
  if (n <= 0) return;
  const int64_t toDelete = static_cast<int64_t>(n) * (100 - static_cast<int64_t>(p)) / 100;
  for (int64_t k = 0; k < toDelete && list.Count() > 0; ++k) {
    const int at = random.Random(list.Count());
    list.Delete(std::clamp(at, 0, list.Count() - 1));
  }
}

void ShowStatusHint(const AnsiString& text) { platform::Ui().ShowStatusHint(text); }

}  // namespace hlxk
