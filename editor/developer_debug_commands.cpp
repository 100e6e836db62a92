// The developer menu's data commands: the outlines of the document's
// shapes and the current page's decoration as source lines on the
// clipboard, and the current layer's groups, its selected shape and the
// block editor's runtime written to the debug text.
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/main_window_model.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Parses the page's raw text before asking for its current layer, as the lens methods do. Null
// means no page or no layer, so callers test the result before using it.
TL* CurrentLayer(TForm1& form) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return nullptr;
  page->ParseRawText();
  return page->Current();
}

AnsiString Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

AnsiString TForm1::N171Click() {
  AnsiString out;
  // The kinds come out in this fixed order, not in page order. A kind without lines is skipped
  // whole, so it leaves no stray blank line in the output.
  for (const int kind : {0, 81, 2, 77, 2222, 2777}) {
    const AnsiString lines = Doc.AllKindSourceLines(kind);
    if (lines.empty()) continue;
    out += lines;
    out += "\r\n";
  }
  SetClipboardText(out);
  return out;
}

AnsiString TForm1::N172Click() {
  TL* layer = CurrentLayer(*this);
  // Without a layer the text is empty, and it still goes to the clipboard and back to the caller.
  const AnsiString text = layer != nullptr ? layer->DecorationText() : AnsiString{};
  SetClipboardText(text);
  return text;
}

void TForm1::N173Click() {
  TL* layer = CurrentLayer(*this);
  if (layer == nullptr) return;
  // Deleted and hidden groups are listed too, with their flags, so the log keeps the layer's real
  // indexes.
  for (int i = 0; i < layer->GroupCount; ++i) {
    const TG& g = *layer->Group(i);
    const TRectD b = g.GetBounds();
    // Bounds are floored, not truncated: a left of -0.5 is logged as -1.
    DebugLogLine("G----(" + IntToText(FloorToInt(b.left)) + "," + IntToText(FloorToInt(b.top)) + "," +
                 IntToText(FloorToInt(b.right)) + "," + IntToText(FloorToInt(b.bottom)) + ")");
    DebugLogLine("GName=" + g.GName);
    DebugLogLine("G_delete=" + Flag(g.Deleted));
    DebugLogLine("G_Hide=" + Flag(g.G_Hide));
    DebugLogLine("G_Select=" + IntToText(g.G_select));
    for (int k = 0; k < g.UnitCount; ++k) {
      const TU& u = *g.Unit(k);
      DebugLogLine("shape=" + IntToText(u.Shape) + ",U_delete=" + Flag(u.deleted));
    }
  }
}

void TForm1::N174Click() {
  TL* layer = CurrentLayer(*this);
  if (layer == nullptr) return;
  const int selected = layer->FirstSelectedGroup(false);
  if (selected < 0) return;
  TG& g = *layer->Group(selected);
  // A negative index means the group has no live unit left, and then nothing is logged.
  const int first = g.FirstLiveUnit();
  if (first >= 0) DebugLogLine(g.Unit(first)->BlockText({}));
}

void TForm1::N42Click() { DebugLogLine(BlockEditorServices().RuntimeStateText()); }

}  // namespace hlxk
