/*
 * Cuts a picture into equal JPEG tiles, with a helper that reads the typed column and row counts.
 * Tiles are copied one at a time from a single loaded bitmap, and the returned list names those
 * actually saved.
 */
#include "media/picture_split.h"

#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "shapes/jpeg_image.h"
#include "shapes/picture_loading.h"

namespace hlxk {

int GridCountOfText(std::string_view text) {
  const AnsiString t = Trim(text);
  // Digits only: "-2", "2.5" and "3x" all give 1, as does "0" further down.
  if (t.empty() || t.find_first_not_of("0123456789") != AnsiString::npos) return 1;
  const int n = TextToInt(t);
  return n < 1 ? 1 : n;
}

std::vector<AnsiString> SplitPictureFile(const AnsiString& picture, int columns, int rows,
                                         const AnsiString& tempDir) {
  std::vector<AnsiString> tiles;
  if (picture.empty() || columns < 1 || rows < 1) return tiles;
  TBitmap source;
  if (!LoadImageAsBitmap(source, picture)) return tiles;
  const int w = source.Width() / columns, h = source.Height() / rows;
  if (w < 1 || h < 1) return tiles;
  const AnsiString folder = platform::JoinPath(tempDir, "split");
  platform::ForceDirectories(folder);
  int k = 0;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r, ++k) {
      TBitmap tile(w, h);
      tile.Canvas->CopyRect(TRect{0, 0, w, h}, *source.Canvas, TRect{w * c, h * r, w * c + w, h * r + h});
      TJpegImage jpg;
      jpg.Assign(tile);
      const AnsiString path = platform::JoinPath(folder, "split_" + IntToText(k) + ".jpg");
      // A tile that fails to save is left out of the list but still uses up its number, so k keeps
      // telling the tile's place: with 3 rows, split_4 is column 1, row 1, counted from 0.
      if (jpg.SaveToFile(path)) tiles.push_back(path);
    }
  return tiles;
}

}  // namespace hlxk
