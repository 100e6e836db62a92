/*
 * Turns a cover's look into settings text and back, and works out where picture and text go on the
 * screen. ConfigText and ApplyConfig spell the same five keys separately, so a key changed in one
 * must change in the other. CoverPlaces stands apart: it reads no settings and works from the
 * plain numbers it is given.
 */
#include "tutorials/cover_config.h"

#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/string_list.h"

namespace hlxk {

AnsiString TCoverConfig::ConfigText() const {
  TStringList lines;
  lines.Add("fontcolor=" + IntToText(textColour));
  lines.Add("fontcolorB=" + IntToText(shadowColour));
  lines.Add("fontsize=" + IntToText(fontSize));
  lines.Add("Image_Xi=" + RealToText(imageFactor));
  lines.Add("Layout=" + IntToText(layout));
  return lines.Text();
}

void TCoverConfig::ApplyConfig(std::string_view text) {
  const TStringList lines{text};
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    const std::string_view key = std::string_view(line).substr(0, eq);
    const std::string_view value = std::string_view(line).substr(eq + 1);
    // Whole keys are compared, so "fontcolor" does not also catch "fontcolorB". A key given twice
    // ends with its later value.
    if (EqualsNoCase(key, "fontcolor"))
      textColour = TextToInt(value);
    else if (EqualsNoCase(key, "fontcolorB"))
      shadowColour = TextToInt(value);
    else if (EqualsNoCase(key, "fontsize"))
      fontSize = TextToInt(value);
    else if (EqualsNoCase(key, "Image_Xi"))
      imageFactor = TextToReal(value);
    else if (EqualsNoCase(key, "Layout"))
      layout = TextToInt(value);
  }
}

void TCoverConfig::SetTextColour(int colour) {
  textColour = colour;
  shadowColour = colour == 16777215 ? 0 : 16777215;
}

TCoverPlaces CoverPlaces(int layout, int width, int height, int pictureWidth, int pictureHeight,
                         int lines, int lineHeight) {
  TCoverPlaces p;
  const int h = lineHeight;
  // The gap of h / 3 goes between lines, not after the last: 3 lines of height 30 take 90 + 2 × 10
  // = 110. Without the test, zero lines would count one negative gap.
  const int block = lines * h + (h / 3) * (lines > 0 ? lines - 1 : 0);
  switch (layout) {
    case 1:
      p.pictureLeft = (width - pictureWidth) / 2;
      p.textLeft = 0;
      p.textRight = width;
      p.textTop = pictureHeight;
      break;
    case 2:
      p.textLeft = 0;
      p.textRight = width;
      p.textTop = 40;
      p.pictureLeft = (width - pictureWidth) / 2;
      p.pictureTop = 40 + block;
      break;
    default:
      p.textLeft = pictureWidth;
      p.textRight = width;
      // A third of the spare height goes above the text: height 600 and block 110 give 490 / 3 =
      // 163. The picture keeps its default place at 0, 0.
      p.textTop = (height - block) / 3;
      break;
  }
  return p;
}

}  // namespace hlxk
