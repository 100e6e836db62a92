/*
 * Paints an element's text into a bitmap, shrinks it to a thumbnail and keeps both as files, with
 * a list file as their index. Nothing is held in memory between calls: each one finds the folder
 * from `tempDir`, and the names are read from the list again. A new entry's two files are written
 * before its name is listed, and the thumbnails are answered with their index in that list.
 */
#include "editor/pinned_strip.h"

#include "foundation/ffmpeg_commands.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

AnsiString ListFile(std::string_view tempDir) { return PinnedFolder(tempDir) + "\\list.txt"; }

void RemoveFile(const AnsiString& path) { QFile::remove(platform::ModelToQPath(path)); }

}  // namespace

AnsiString PinnedFolder(std::string_view tempDir) { return AnsiString(tempDir) + "\\hang"; }

TStringList PinnedNames(std::string_view tempDir) {
  TStringList names;
  const TStringList lines(ReadTextFile(ListFile(tempDir)));
  // Blank lines are dropped, so a line break at the end of the list does not count as a name.
  for (const AnsiString& l : lines)
    if (!Trim(l).empty()) names.Add(Trim(l));
  return names;
}

bool PinElement(std::string_view tempDir, std::string_view text, int panelColour,
                QIODevice* sideFile, double now) {
  if (Trim(text).empty()) return false;
  const AnsiString folder = PinnedFolder(tempDir);
  platform::ForceDirectories(folder);
  // Only the part after the first TAB is parsed for drawing; the file saved below gets the whole
  // text, placement line included.
  const size_t tab = text.find('\t');
  TG group;
  group.ReplaceFromText(tab == std::string_view::npos ? text : text.substr(tab + 1));
  const TRectD b = group.GetBounds();
  // Rounded up so that a fraction of a pixel at the edge is not cut off: 40.2 becomes 41.
  const int w = static_cast<int>(std::ceil(b.right - b.left));
  const int h = static_cast<int>(std::ceil(b.bottom - b.top));
  if (w <= 0 || h <= 0) return true;
  // The element still has its place on the page and is moved to the middle of a bitmap just its
  // own size.
  group.MoveCenterTo(w / 2.0, h / 2.0);
  platform::TBitmap picture(w, h);
  picture.Canvas->Brush->Color = panelColour;
  picture.Canvas->FillRect(TRect{0, 0, w, h});
  group.PaintInLayer(picture, sideFile);
  // One scale for both sides keeps the proportions: 400 x 50 gives 0.25 and a 100 x 12 thumbnail,
  // while 20 x 10 is enlarged to 100 x 50. A side that would round down to 0 becomes 1.
  const double s = std::min(100.0 / w, 100.0 / h);
  const int tw = std::max(1, static_cast<int>(std::floor(w * s)));
  const int th = std::max(1, static_cast<int>(std::floor(h * s)));
  platform::TBitmap thumb(tw, th);
  thumb.Canvas->StretchDraw(TRect{0, 0, tw, th}, picture);
  const AnsiString name = RealToText(now);
  // When either file cannot be saved the list is not touched, so it never gains a name for a
  // failed pin.
  if (!thumb.SaveToFile(folder + "\\" + name + ".bmp")) return false;
  if (!SaveTextFile(folder + "\\" + name + ".hl", text)) return false;
  TStringList names = PinnedNames(tempDir);
  // The new one makes 30 at most: a 31st drops the oldest.
  while (names.Count() >= kPinnedKept) {
    RemoveFile(folder + "\\" + names[0] + ".bmp");
    RemoveFile(folder + "\\" + names[0] + ".hl");
    names.Delete(0);
  }
  names.Add(name);
  return SaveTextFile(ListFile(tempDir), names.Text());
}

std::vector<TPinnedThumb> PinnedThumbs(std::string_view tempDir) {
  std::vector<TPinnedThumb> thumbs;
  const TStringList names = PinnedNames(tempDir);
  for (int i = 0; i < names.Count(); ++i) {
    const AnsiString path = PinnedFolder(tempDir) + "\\" + names[i] + ".bmp";
    // `i` counts the names, not the thumbnails: with the second of three pictures missing the
    // indexes are 0 and 2, which still fit the list when one is picked.
    if (platform::FileExists(path)) thumbs.push_back({path, i});
  }
  return thumbs;
}

void ClearPinnedElements(std::string_view tempDir) { DeleteFolderFiles(PinnedFolder(tempDir)); }

}  // namespace hlxk
