// The main window's part of the pinned strip ("挂起"): the selection pinned
// with its place, and a pinned element taken back into the hand for one
// placement (editor/pinned_strip.h keeps the folder).
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/pinned_strip.h"
#include "editor/tool_modes.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/clock.h"

namespace hlxk {

bool TForm1::SB_HangClick() {
  if (TutorialTakesButton("SB_Hang")) return false;
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  TL* layer = page->Current();
  const AnsiString text = SelectionText();
  if (layer == nullptr || Trim(text).empty()) return false;
  const TRectD b = layer->GetSelectionBounds();
  const int x = static_cast<int>(b.left), y = static_cast<int>(b.top);
  const int w = static_cast<int>(b.right - b.left), h = static_cast<int>(b.bottom - b.top);
  // Its centre and size, and the paper's centre, before the element text.
  const AnsiString place = IntToText(x + w / 2) + "," + IntToText(y + h / 2) + "," + IntToText(w) + "," +
                           IntToText(h) + "," + IntToText(PaperWidth / 2) + "," + IntToText(PaperHeight / 2);
  if (!PinElement(TempDir, place + "\t" + text, UiColour, Doc.SideStream(), platform::Clock().Now()))
    return false;
  DeleteSelection();
  UpdateSelectionPanels();
  View().HidePinnedStrip();
  return true;
}

bool TForm1::PickFromHangShelf(int index) {
  const TStringList names = PinnedNames(TempDir);
  if (index < 0 || index >= names.Count()) return false;
  // The strip closes on a click on any of its pictures, even one whose
  // element text has gone.
  View().HidePinnedStrip();
  const AnsiString entry = ReadTextFile(PinnedFolder(TempDir) + "\\" + names[index] + ".hl");
  const size_t tab = entry.find('\t');
  if (tab == AnsiString::npos) return false;
  TStringList values;
  SplitToList(",", entry.substr(0, tab), values);
  const auto value = [&values](int i) { return i < values.Count() ? TextToInt(Trim(values[i])) : 0; };
  HeldMaterial = entry.substr(tab + 1);
  HeldMaterialList.Clear();
  ForgetTakenMaterialName();
  HeldCentreX = value(0);
  HeldCentreY = value(1);
  HeldWidth = value(2);
  HeldHeight = value(3);
  PlaceX = value(4);
  PlaceY = value(5);
  DropCount = 0;
  // One placement, then the tool is put down.
  OneTimePlacement = true;
  ToolMode = kToolDropHeld;
  DrawArmed = false;
  SetPaperCursor(kCursorMultiDrag);
  return true;
}

}  // namespace hlxk
