// Commands on a selected picture element: tracing it into coloured vector
// outlines, copying it to the clipboard and switching it into its cutting
// mode.
#include <algorithm>
#include <string>
#include <vector>

#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/string_list.h"
#include "shapes/colour_math.h"
#include "shapes/picture_loading.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// At most this many traced outlines (those with the most points) become shapes.
constexpr int kMaxTracedShapes = 100;

}  // namespace

// False as soon as a page, layer, group or picture is lacking. The side stream goes along because
// the stored pictures are kept there.
bool TForm1::SelectionPicture(TBitmap& bitmap) {
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TL* layer = page->Current();
  TG* group = layer != nullptr ? layer->Current() : nullptr;
  return group != nullptr && group->SelectedPictureToBitmap(Doc.SideStream(), bitmap);
}

// Without a selected picture it returns before the clipboard is touched.
bool TForm1::CopySelectionPicture() {
  TBitmap picture;
  if (!SelectionPicture(picture)) return false;
  return SetClipboardPicture(picture);
}

void TForm1::Png_CutClick() {
  Text.SetTextProperty("BmpCut", "0");
  RefreshPage();
}

int TForm1::TracePictureToShapes() {
  TP* page = CurrentPage();
  if (page == nullptr) return 0;
  TBitmap picture;
  if (!SelectionPicture(picture)) return 0;
  TStringList lines;
  lines.SetText(Trim(BitmapToColourRegions(picture)));
  if (lines.Count() == 0) return 0;
  // Outlines of three points or more, ordered by their point count.
  std::vector<std::string> keys;
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    // A traced line is a palette index, "=", and the outline's points; a line without "=" is
    // passed over.
    const std::size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    // This shape exists only to parse the points so that they can be counted.
    TU scratch;
    scratch.SetPoText(std::string_view(line).substr(eq + 1));
    const int points = static_cast<int>(scratch.Po.size());
    // The keys are sorted as text, so the count is padded to a fixed width: unpadded, "95" would
    // come after "120". The line's index follows the "=" and leads back to the outline.
    if (points > 2) keys.push_back(IntToTextPadded(points, 10) + "=" + IntToText(i));
  }
  std::sort(keys.begin(), keys.end());
  int target = page->FirstEmptyLayer();
  if (target < 0) target = page->AddLayer();
  page->CurrentLayer = target;
  // The sort is ascending, so the surplus is cut from the front: of 130 outlines the first 30,
  // those with the fewest points, are left out.
  const std::size_t from = keys.size() > kMaxTracedShapes ? keys.size() - kMaxTracedShapes : 0;
  int added = 0;
  for (std::size_t k = from; k < keys.size(); ++k) {
    // `lines` has not been changed since the keys were made, so the index still fits.
    const int i = TextToInt(keys[k].substr(keys[k].find('=') + 1));
    const AnsiString line = Trim(lines[i]);
    const std::size_t eq = line.find('=');
    const int colour = Palette16Color(TextToInt(line.substr(0, eq)));
    // Every outline gets the same dx and dy, which keeps the pieces in place relative to one
    // another.
    const AnsiString text = "dx=" + SelectionState.PositionFields[0] + "\r\ndy=" + SelectionState.PositionFields[1] +
                            "\r\nColor=" + IntToText(colour) + "\r\nPo=" + line.substr(eq + 1) +
                            "\r\n";
    page->AddShape(0, 0, 0, 0, 0, colour, text, {}, 0, 0, false, false);
    ++added;
  }
  page->PlaybackCached = page->ThumbCached = false;
  Doc.DocModified = true;
  RefreshPage();
  RefreshLayerList();
  return added;
}

}  // namespace hlxk
