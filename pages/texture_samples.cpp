/*
 * Lists the texture captions by cutting each catalogue line at its equals sign, and draws a sample
 * by texturing a rectangle shape as large as the bitmap.
 */
#include "pages/texture_samples.h"

#include "foundation/text_helpers.h"
#include "shapes/fill_textures.h"
#include "shapes/shape.h"

namespace hlxk {

TStringList TextureCaptions() {
  TStringList catalogue, captions;
  TextureCatalogue(catalogue);
  for (const AnsiString& line : catalogue.Lines()) captions.Add(SplitBefore("=", line));
  return captions;
}

void DrawTextureSample(std::string_view caption, int arrangement, platform::TBitmap& sample) {
  const int w = sample.Width(), h = sample.Height();
  TU shape;
  // The corners follow the bitmap's size, so a sample of another size shows more or less of the
  // texture.
  shape.Po = {{0, 0}, {double(w), 0}, {double(w), double(h)}, {0, double(h)}};
  shape.BrushColor = platform::RGB(0, 128, 0);
  shape.light_texture_type = arrangement;
  SetTextureByName(shape, caption);
  sample.Canvas->Brush->Color = shape.BrushColor;
  sample.Canvas->FillRect({0, 0, w, h});
  DrawTexture(shape, sample);
}

}  // namespace hlxk
