// Aids around the frame loop: the recorded pages of a pages recording, the
// block editor's frame cache index, the recent actors, the text dump of the
// runtime page, and a document painted as the background.
#include <algorithm>
#include <cmath>
#include <utility>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Applies to RecentActors only; ActorList grows without a limit.
constexpr int kMaxRecentActors = 30;

AnsiString RecentActorsFile() { return platform::ProgramFolderModelPath() + "\\_actor_.ini"; }

AnsiString IndexFile(const AnsiString& dir) { return platform::JoinPath(dir, "bmp_list.txt"); }

// Lines have the form key=value and the key must match in full, so "1" does not find "12=40". The
// second test rules out a line without an equals sign, even if its text equals the key.
int IndexOfKey(const TStringList& list, std::string_view key) {
  for (int i = 0; i < list.Count(); ++i) {
    const AnsiString& line = list[i];
    if (line.compare(0, line.find('='), key) == 0 && line.find('=') == key.size()) return i;
  }
  return -1;
}

int IndexOfName(const TStringList& list, std::string_view name) {
  for (int i = 0; i < list.Count(); ++i)
    if (EqualsNoCase(list[i], name)) return i;
  return -1;
}

}  // namespace

// --- Recorded pages ----------------------------------------------------------------------------

bool TXK::SaveRecordedPages(std::string_view first_line, std::string_view header,
                            std::string_view path) {
  // Writes the two head lines, the pages and a closing HLEnd. With no pages, no file is written.
  if (RecordedPages.Empty()) return false;
  AnsiString text = AnsiString(first_line) + "\r\n" + AnsiString(header) + "\r\n";
  for (const AnsiString& page : RecordedPages) {
    text += page;
    // Only a page that does not already end its last line gets a line end, which avoids blank
    // lines between pages and keeps HLEnd on a line of its own.
    if (!page.empty() && page.back() != '\n') text += "\r\n";
  }
  text += "HLEnd\r\n";
  // The list is emptied whether or not the write succeeds; the result reports the write alone.
  RecordedPages.Clear();
  return static_cast<bool>(platform::WriteWholeFile(path, text));
}

// --- Frame cache -------------------------------------------------------------------------------

bool TXK::NoteCacheMark(int statement, int frame) {
  if (!FrameCacheMode) return false;
  const AnsiString key = IntToText(statement);
  // A statement reached again, as in a loop, keeps its first frame. MatchFrameCache depends on
  // this, since it takes a mark as the point before which the statement had no part in the
  // picture.
  if (IndexOfKey(FrameCacheIndex, key) >= 0) return false;
  FrameCacheIndex.Add(key + "=" + IntToText(frame));
  return true;
}

void TXK::MatchFrameCache(const TStringList& statements) {
  // Example with marks 0=0, 1=30, 2=75, 3=120: if the lists first differ at statement 2, same is
  // 2, the mark 2=75 is kept and 3=120 goes. CachedFrameCount then gives 75.
  const int common = std::min(statements.Count(), FrameCacheStatements.Count());
  int same = 0;
  while (same < common && statements[same] == FrameCacheStatements[same]) ++same;
  // The same statements keep every mark, the end mark after the last
  // statement among them.
  if (same == statements.Count() && same == FrameCacheStatements.Count()) return;
  // Marks are in the order the statements were first reached, so every
  // frame up to the first mark of a statement from the first difference on
  // was made by the same statements before it: that mark is the last kept.
  for (int i = 0; i < FrameCacheIndex.Count(); ++i) {
    const AnsiString& line = FrameCacheIndex[i];
    // Numbers need not rise along the index, because statements can be reached out of order. The
    // search therefore takes the first mark recorded for a changed statement, not the lowest
    // number.
    if (TextToInt(line.substr(0, line.find('='))) < same) continue;
    while (FrameCacheIndex.Count() > i + 1) FrameCacheIndex.Delete(FrameCacheIndex.Count() - 1);
    break;
  }
  // The new list becomes the basis of the next comparison. The early return above can skip this
  // because both lists are equal there.
  FrameCacheStatements = statements;
}

// Reads the frame from the last mark, so it relies on marks being appended in order and trimmed
// only from the end. An empty index gives 0.
int TXK::CachedFrameCount() const {
  if (FrameCacheIndex.Empty()) return 0;
  const AnsiString& last = FrameCacheIndex[FrameCacheIndex.Count() - 1];
  const size_t eq = last.find('=');
  return eq == AnsiString::npos ? 0 : TextToInt(last.substr(eq + 1));
}

void TXK::SaveFrameCacheIndex() {
  if (FrameCacheDir.empty()) return;
  // The folder has to exist before the index can be written into it.
  platform::ForceDirectories(FrameCacheDir);
  platform::WriteWholeFile(IndexFile(FrameCacheDir), FrameCacheIndex.Text());  // may fail: skipped
}

void TXK::SaveCachedFrame() {
  // A frame is kept only if there is a cache folder, the counter is within the limit and the frame
  // was really rendered.
  if (FrameCacheDir.empty() || run_.RuntimeFrameCounter > kMaxRecordedFrame ||
      !run_.FrameRendered)
    return;
  if (run_.RuntimeFrameCounter % 10 == 0) ShowRecordProgress();
  // A pages recording stores the page's text in memory in place of a picture file. Once the list
  // is full, further pages are passed over.
  if (run_.RecordPagesMode) {
    if (Page != nullptr && RecordedPages.Count() < kMaxRecordedPages)
      RecordedPages.Add(Page->GetTextWithVoice());
    return;
  }
  if (run_.TransparentFrames) {
    TPngImage png;
    png.Assign(Frame());
    png.Transparent = true;
    // White is the see-through colour, so white parts of the drawing itself become transparent
    // along with the paper.
    png.TransparentColor = clWhite;
    png.SaveToFile(CachedFramePath(run_.RuntimeFrameCounter, ".png"));
  } else {
    Frame().SaveToFile(CachedFramePath(run_.RuntimeFrameCounter, ".bmp"));
  }
}

// --- Recent actors -----------------------------------------------------------------------------

void TXK::LoadRecentActors() {
  // Cleared before reading, so a missing file leaves an empty list and not the previous one.
  RecentActors.Clear();
  std::string bytes;
  if (platform::ReadWholeFile(RecentActorsFile(), bytes)) RecentActors.SetText(bytes);
}

void TXK::SaveRecentActors() {
  // An empty list is not written, which leaves an existing file as it was.
  if (!RecentActors.Empty()) platform::WriteWholeFile(RecentActorsFile(), RecentActors.Text());
}

void TXK::NoteActor(std::string_view name) {
  if (name.empty()) return;
  // ActorList keeps each name once, ignoring case, in the order of first use, whether or not a
  // file exists for it.
  if (IndexOfName(ActorList, name) < 0) ActorList.Add(AnsiString(name));
  const int at = IndexOfName(RecentActors, name);
  // Removing the name before adding it again moves it to the newest place at the end. As this
  // precedes the file test, an actor whose .sc file is gone also leaves the recent list.
  if (at >= 0) RecentActors.Delete(at);
  if (!platform::FileExists(platform::JoinPath(UserResourceFolder, AnsiString(name) + ".sc")))
    return;
  // The oldest entry stands at the front, so a 31st actor pushes out index 0.
  RecentActors.Add(AnsiString(name));
  while (RecentActors.Count() > kMaxRecentActors) RecentActors.Delete(0);
}

// --- State dump --------------------------------------------------------------------------------

AnsiString TXK::DumpRuntimeState() {
  AnsiString out;
  if (Page == nullptr) return out;
  for (int li = 0; li < Page->LayerCount; ++li) {
    // The layer heading is written even if no group follows.
    out += "图层:"_gbk + IntToText(li) + "\r\n";
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (g.Deleted) continue;
      AnsiString line = "  " + (g.GName.empty() ? "未命名"_gbk : g.GName);
      if (g.G_select != 0) line += "[选中]"_gbk;
      if (g.G_Hide) line += "[隐藏]"_gbk;
      const TRectD b = g.CalcBounds(false);
      // Shows the centre of the bounds rounded down: a group from 10 to 21 across and 40 to 60
      // down appears as (15,50).
      line += "(" + IntToText(FloorToInt((b.left + b.right) / 2)) + "," +
              IntToText(FloorToInt((b.top + b.bottom) / 2)) + ")";
      // Zero and empty fields are left out of the line, and the text in brackets after a motion
      // mode appears only together with that mode.
      if (g.G_Value != 0) line += "身份号:"_gbk + IntToText(g.G_Value);
      if (!g.mode_style.empty()) {
        line += " 运动模式:"_gbk + g.mode_style;
        if (!g.mode_continue.empty()) line += "(" + g.mode_continue + ")";
      }
      if (!g.act_name.empty()) line += " 素材动作:"_gbk + g.act_name;
      out += line + "\r\n";
    }
  }
  return out;
}

// --- A document as the background -------------------------------------------------------------

bool TXK::LoadDocumentAsBackground(std::string_view file) {
  // The document lives only for this call. Its first page is painted into the background picture,
  // and the pixels are what remains.
  TDocument document;
  // All failure returns come before the background is touched, so the earlier one survives a file
  // that cannot be read.
  if (!platform::FileExists(file) || !document.ReadDocumentFile(AnsiString(file))) return false;
  TP* first = document.Page(0);
  if (first == nullptr) return false;
  first->ParseRawText();
  // The size is held to at least 1 by 1 in case the paper has no size yet.
  BackgroundPicture().SetSize(std::max(1, PaperWidth), std::max(1, PaperHeight));
  TCanvas& c = *BkPicture->Canvas;
  c.Brush->Style = bsSolid;
  c.Brush->Color = static_cast<TColor>(first->BackColor);
  // The page colour fills the whole picture first, because the page's elements need not cover it.
  c.FillRect({0, 0, BkPicture->Width(), BkPicture->Height()});
  first->Paint(*BkPicture, ResourceStream, false);
  run_.NeedsRedraw = true;
  return true;
}

}  // namespace hlxk
