/*
 * Holds the arithmetic for fitting, zooming and centring a reference picture, the cycle of window
 * sizes, the record of the last picture and the reading of a document's first page. Fit sets the
 * scale, Zoom multiplies it and PictureRect divides by it, so a larger scale means a smaller
 * picture.
 */
#include "tutorials/reference_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/block_lines.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"

namespace hlxk {

void TReferencePictureScale::Fit(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
  // Stays 0 for a window without area, which becomes scale 1 below. A 1600 × 900 picture in 800 ×
  // 600 gives 2 and 1.5, so the scale is 2 and both sides fit.
  double s = 0;
  if (windowWidth > 0 && windowHeight > 0)
    s = std::max(static_cast<double>(pictureWidth) / windowWidth,
                 static_cast<double>(pictureHeight) / windowHeight);
  scale = s < 1 ? 1 : s;
}

void TReferencePictureScale::Zoom(TReferenceZoom zoom) {
  if (scale <= 0) scale = 1;
  // The factors are not inverses: one kOut and one kIn leave 1.15 × 0.95 = 1.0925 times the old
  // scale.
  switch (zoom) {
    case TReferenceZoom::kOut: scale *= 1.15; break;
    case TReferenceZoom::kIn: scale *= 0.95; break;
    case TReferenceZoom::kWheelDown: scale *= 1.1; break;
    case TReferenceZoom::kWheelUp: scale *= 0.9; break;
    case TReferenceZoom::kOriginal: scale = 1; break;
  }
}

TRect TReferencePictureScale::PictureRect(int pictureWidth, int pictureHeight, int windowWidth,
                                          int windowHeight) {
  if (scale <= 0) scale = 1;
  const int w = static_cast<int>(std::floor(pictureWidth / scale));
  const int h = static_cast<int>(std::floor(pictureHeight / scale));
  // A picture larger than the window gets a negative left or top, so it overhangs both sides about
  // equally.
  const int left = (windowWidth - w) / 2, top = (windowHeight - h) / 2;
  return {left, top, left + w, top + h};
}

TPoint ReferenceWindowSize(int step) {
  switch (step) {
    case 1: return {728, 667};
    case 2: return {528, 467};
    default: return {288, 227};
  }
}

// Steps run 0, 1, 2 and back to 0; a step outside that range also restarts at 0.
int NextReferenceWindowStep(int step) { return step >= 0 && step < 2 ? step + 1 : 0; }

bool RememberReferencePicture(const AnsiString& programFolder, std::string_view name,
                              const TPngImage& picture) {
  if (name == "_default_") return true;
  AnsiString path(name);
  if (path.empty()) {
    path = programFolder + "\\__look_jpg.png";
    // The picture is saved before the record is written, so a failed save leaves the record naming
    // the earlier picture.
    if (!SaveImageByExtension(picture, path)) return false;
  }
  return platform::WriteWholeFile(programFolder + "\\__look_jpg.ini", path).ok;
}

TDemoPageText ReadDemoPageText(std::string_view documentText) {
  TDemoPageText out;
  std::vector<std::string_view> lines;
  block_lines::ForEachLine(documentText, [&lines](std::string_view line) { lines.push_back(line); });
  // Written as i + 1 < size() because size() - 1 would wrap round on an empty text.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const size_t eq = line.find('=');
    const std::string_view key = line.substr(0, eq);
    if (key == "Main_BackColor") {
      out.backColour = eq == std::string_view::npos ? 0 : TextToInt(line.substr(eq + 1));
    } else if (EqualsNoCase(key, "P")) {
      out.found = true;
      // "PEnd" must match exactly, unlike the key "P". Lines "P", "a", "b", "PEnd", "x" give "a"
      // and "b", each with a line end; without "PEnd" the page runs to the end of the text.
      for (size_t j = i + 1; j < lines.size() && lines[j] != "PEnd"; ++j) {
        out.pageText += lines[j];
        out.pageText += "\r\n";
      }
      // Reading stops after the first page, so a back colour given further down has no effect.
      break;
    }
  }
  return out;
}

}  // namespace hlxk
