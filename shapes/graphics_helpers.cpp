/*
 * Scans text for GBK lead bytes, measures strings on a throwaway canvas, searches key=value lines
 * for a skeleton figure and passes hints on to the interface services.
 */
#include "shapes/graphics_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace hlxk {

bool HasDoubleByteChar(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return IsGbkLeadByte(b);
  });
}

int TextWidthInFont(const AnsiString& text, const platform::TFont& font) {
  // The bitmap only lends a canvas to measure with; nothing is drawn, so its small size does not
  // limit the width returned.
  platform::TBitmap bmp;
  bmp.SetSize(10, 10);
  platform::TFont* f = bmp.Canvas->Font;
  f->Name = font.Name;
  f->Height = font.Height;
  f->Style = font.Style;
  return bmp.Canvas->TextWidth(text);
}

AnsiString MaterialHasSkeleton(std::string_view text) {
  const TStringList lines(text);
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    // Nothing is trimmed here: "Shape=2222" matches, "shape =2222" does not.
    if (EqualsNoCase(std::string_view(line).substr(0, eq), "shape") &&
        std::string_view(line).substr(eq + 1) == "2222")
      return "2222";
  }
  return {};
}

void ShowStatusHint(const AnsiString& text) { platform::Ui().ShowStatusHint(text); }

}  // namespace hlxk
