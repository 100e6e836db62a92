// Undo snapshots: the page's share of the layer history and the page and
// document snapshot files.
#include "document/undo_snapshots.h"

#include <QFile>
#include <algorithm>

#include "document/document_file.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

bool ReadWholeFile(const AnsiString& path, AnsiString& text) {
  QFile file(platform::ModelToQPath(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  text.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  return true;
}

}  // namespace

// --- Page level -------------------------------------------------------------------------------

int TP::PushUndo() {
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

AnsiString TDocument::DocumentSnapshotPath() const {
  return platform::JoinPath(ExeDir, kDocumentSnapshotName);
}

AnsiString TDocument::PageSnapshotPath() const { return platform::JoinPath(ExeDir, kPageSnapshotName); }

void TDocument::SaveUndoSnapshot() {
  AnsiString text;
  for (int i = 0; i < PageCount; ++i) text += Page(i)->GetTextWithVoice();
  platform::WriteWholeFile(DocumentSnapshotPath(), text);
  SnapshotIsDocument = true;
  PageSnapshotIndex = -1;
}

void TDocument::SavePageUndoSnapshot() {
  PageSnapshotIndex = CurPage;
  TP* page = Current();
  if (!page) return;
  platform::WriteWholeFile(PageSnapshotPath(), page->GetTextWithVoice());
  SnapshotIsDocument = false;
}

void TDocument::RestoreDocumentSnapshot() {
  AnsiString text;
  if (!ReadWholeFile(DocumentSnapshotPath(), text)) return;
  const int current = CurPage;
  ParseDocument(text, false);
  CurPage = PageCount > 0 ? std::clamp(current, 0, PageCount - 1) : -1;
  if (TP* page = Current()) {
    page->ParseRawText();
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
  const int current = page->CurrentLayer;
  page->ParseRawText();
  page->FreeLayers();
  page->InsertText(text, 0, 0, false);
  page->CurrentLayer = page->LayerCount > 0 ? std::clamp(current, 0, page->LayerCount - 1) : -1;
  Host().RenderPage();
  Host().RefreshLists();
}

void TDocument::UndoCommand() {
  TP* page = Current();
  if (!page) return;
  if (SnapshotIsDocument) {
    RestoreDocumentSnapshot();
  } else if (PageSnapshotIndex == -1) {
    if (page->Undo()) Host().RenderPage();
    return;
  } else {
    RestorePageSnapshot();
  }
  SnapshotIsDocument = false;
  PageSnapshotIndex = -1;
}

bool TDocument::RedoCommand() {
  TP* page = Current();
  if (!page || !page->Redo()) return false;
  Host().RenderPage();
  return true;
}

}  // namespace hlxk
