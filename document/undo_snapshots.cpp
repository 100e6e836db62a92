// Undo snapshots: the page's share of the layer history and the page and
// document snapshot files.
#include "document/undo_snapshots.h"

#include <algorithm>

#include "document/document_file.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

bool ReadWholeFile(const AnsiString& path, AnsiString& text) {
  return platform::FileExists(path) && platform::ReadWholeFile(path, text);
}

}  // namespace

// --- Page level -------------------------------------------------------------------------------

int TP::PushUndo() {
  // The history belongs to the layer, so without a current layer nothing is recorded and the
  // result is 0.
  TL* layer = Current();
  if (!layer) return 0;
  layer->PushUndo(WriteBackgroundKeys());
  return 1;
}

bool TP::Undo() {
  TL* layer = Current();
  if (!layer) return false;
  const bool restored = layer->Undo(WriteBackgroundKeys());
  if (restored) {
    // A copy is taken, so the loop walks its own text whatever ReadKey does to the page.
    const AnsiString lines = layer->PageLinesAside;
    block_lines::ForEachLine(lines, [this](std::string_view line) {
      std::string_view key, value;
      block_lines::SplitLine(line, key, value);
      ReadKey(key, value);
    });
  }
  return restored;
}

bool TP::Redo() {
  TL* layer = Current();
  return layer ? layer->Redo() : false;
}

bool TP::CanUndo() const {
  const TL* layer = Current();
  return layer ? layer->CanUndo() : false;
}

bool TP::CanRedo() const {
  const TL* layer = Current();
  return layer ? layer->CanRedo() : false;
}

// --- Document level ---------------------------------------------------------------------------

// The snapshots live in the data folder's temporary folder (never beside
// the program): TempDir, or the data folder's "temp" while none is set.
AnsiString TDocument::SnapshotFolder() const {
  return !TempDir.empty() ? TempDir : platform::JoinPath(ExeDir, "temp");
}

AnsiString TDocument::DocumentSnapshotPath() const {
  return platform::JoinPath(SnapshotFolder(), kDocumentSnapshotName);
}

AnsiString TDocument::PageSnapshotPath() const {
  return platform::JoinPath(SnapshotFolder(), kPageSnapshotName);
}

// Joins the text of the pages in page order and makes this snapshot the one UndoCommand takes
// next, in place of a page snapshot marked earlier.
void TDocument::SaveUndoSnapshot() {
  AnsiString text;
  for (int i = 0; i < PageCount; ++i) text += Page(i)->GetTextWithVoice();
  platform::ForceDirectories(SnapshotFolder());
  platform::WriteWholeFile(DocumentSnapshotPath(), text);
  SnapshotIsDocument = true;
  PageSnapshotIndex = -1;
}

void TDocument::SavePageUndoSnapshot() {
  PageSnapshotIndex = CurPage;
  TP* page = Current();
  if (!page) return;
  platform::ForceDirectories(SnapshotFolder());
  platform::WriteWholeFile(PageSnapshotPath(), page->GetTextWithVoice());
  // With this flag down, UndoCommand goes by PageSnapshotIndex instead.
  SnapshotIsDocument = false;
}

void TDocument::RestoreDocumentSnapshot() {
  AnsiString text;
  if (!ReadWholeFile(DocumentSnapshotPath(), text)) return;
  // Remembered before ParseDocument puts the saved pages in place, then clamped: index 7 in a
  // document restored to 5 pages becomes 4, and a document without pages gets -1.
  const int current = CurPage;
  ParseDocument(text, false);
  CurPage = PageCount > 0 ? std::clamp(current, 0, PageCount - 1) : -1;
  if (TP* page = Current()) {
    page->ParseRawText();
    // A page's undo and redo work on its current layer, so a page that has layers must not be left
    // without one selected.
    if (page->CurrentLayer < 0 && page->LayerCount > 0) page->CurrentLayer = 0;
  }
  Host().RenderPage();
  Host().RefreshLists();
}

void TDocument::RestorePageSnapshot() {
  TP* page = Page(PageSnapshotIndex);
  if (!page) return;
  AnsiString text;
  if (!ReadWholeFile(PageSnapshotPath(), text)) return;
  // The index is read before the layers are freed and clamped afterwards to the number that came
  // back.
  const int current = page->CurrentLayer;
  page->ParseRawText();
  page->FreeLayers();
  page->InsertText(text, 0, 0, false);
  page->CurrentLayer = page->LayerCount > 0 ? std::clamp(current, 0, page->LayerCount - 1) : -1;
  Host().RenderPage();
  Host().RefreshLists();
}

// Tries the levels in a fixed order: a document snapshot first, then the current layer's history
// if no page snapshot is marked, else the page snapshot.
bool TDocument::UndoCommand() {
  TP* page = Current();
  if (!page) return false;
  if (SnapshotIsDocument) {
    RestoreDocumentSnapshot();
  } else if (PageSnapshotIndex == -1) {
    const bool moved = page->Undo();
    if (moved) Host().RenderPage();
    return moved;
  } else {
    RestorePageSnapshot();
  }
  // A snapshot serves one undo. Clearing both marks sends the next call to the layer history.
  SnapshotIsDocument = false;
  PageSnapshotIndex = -1;
  return false;
}

// Redo knows the layer history alone; a restored snapshot cannot be redone from here.
bool TDocument::RedoCommand() {
  TP* page = Current();
  if (!page || !page->Redo()) return false;
  Host().RenderPage();
  return true;
}

}  // namespace hlxk
