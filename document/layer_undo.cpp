// The layer's undo history: text snapshots of the layer taken before each
// edit, newest first, and the steps back and forth through them.
//
// A snapshot is the layer's L ... LEnd text followed by the page lines the
// caller adds (the page's background keys).  Restoring a snapshot splits
// those page lines off into PageLinesAside for the page to apply, frees the
// groups and reads the layer text back as material.
//
// Snapshots are taken before an edit, so the state after the last edit is
// in no snapshot.  The first Undo from the newest state therefore keeps
// that state in front of the history first; Redo can then return to it.
#include <string_view>

#include "document/layer.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

void InsertNewest(TStringList& history, AnsiString snapshot) {
  while (history.Count() > TL::kUndoLimit - 1) history.Delete(history.Count() - 1);
  history.Insert(0, std::move(snapshot));
}

bool IsPageLineKey(std::string_view key) {
  return EqualsNoCase(key, "BackColor") || EqualsNoCase(key, "Bk_File") ||
         EqualsNoCase(key, "Bk_str") || EqualsNoCase(key, "Bk_Data");
}

}  // namespace

void TL::PushUndo(std::string_view extra) {
  AnsiString snapshot = GetText();
  snapshot.append(extra);
  InsertNewest(UndoHistory, std::move(snapshot));
  UndoPosition = -1;
  UndoTipIsCurrent = false;
}

bool TL::Undo(std::string_view current_extra) {
  if (UndoPosition < 0 && UndoHistory.Count() > 0 && !UndoTipIsCurrent) {
    AnsiString current = GetText();
    current.append(current_extra);
    // The kept newest state comes on top of the limit: every one of the
    // kUndoLimit snapshots stays reachable.
    UndoHistory.Insert(0, std::move(current));
    UndoTipIsCurrent = true;
    UndoPosition = 0;
  } else if (UndoPosition < 0 && UndoTipIsCurrent) {
    UndoPosition = 0;  // back at the kept newest state after a redo
  }
  if (UndoPosition < UndoHistory.Count()) ++UndoPosition;
  return RestoreUndo(UndoPosition);
}

bool TL::Redo() {
  if (UndoPosition >= 0) --UndoPosition;
  if (UndoPosition < 0) return false;
  if (UndoPosition >= UndoHistory.Count()) return false;
  return RestoreUndo(UndoPosition);
}

bool TL::CanUndo() const {
  return UndoHistory.Count() > 0 && UndoPosition < UndoHistory.Count();
}

bool TL::CanRedo() const { return UndoPosition > 0 && UndoHistory.Count() > 0; }

bool TL::RestoreUndo(int index) {
  if (index < 0 || index >= UndoHistory.Count()) return false;
  const AnsiString snapshot = UndoHistory[index];
  const AnsiString layer_text = SplitUndoSnapshot(snapshot);
  FreeGroups();
  AddMaterial({}, {}, layer_text, 0, 0, false, false);
  return true;
}

AnsiString TL::SplitUndoSnapshot(std::string_view snapshot) {
  PageLinesAside.clear();
  AnsiString layer_text;
  layer_text.reserve(snapshot.size());
  block_lines::ForEachLine(snapshot, [&](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    AnsiString& out = IsPageLineKey(key) ? PageLinesAside : layer_text;
    out.append(line);
    out += "\r\n";
  });
  return layer_text;
}

}  // namespace hlxk
