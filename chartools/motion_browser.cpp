/*
 * Lists motions and expressions, built-in or from a folder, and plays the chosen one on the main
 * window's paper. Choose checks the entry's text, hands it to player_ and starts the Timer; each
 * Tick then has ShowFrame paint a kept picture or build the frame. Both halves share one player,
 * one frame counter and one set of pictures, so a choice in either restarts the whole preview.
 * Prepare gives the player its person before the text is loaded, and does so again after Close
 * clears prepared_.
 */
#include "chartools/motion_browser.h"

#include <QFile>

#include "characters/motion_files.h"
#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "editor/work_folders.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "shapes/bitmap_transforms.h"

namespace hlxk {

namespace {

// The three tables are indexed by Half, so their order must stay that of kMotions = 0 and
// kExpressions = 1.
constexpr std::string_view kHistoryNames[2] = {"trk1.ini", "trk2.ini"};
constexpr std::string_view kMasks[2] = {"*.trk", "*.hap"};
constexpr std::string_view kExtensions[2] = {".trk", ".hap"};

BuiltInMaterials IndexOf(TMotionBrowser::Half half) {
  return half == TMotionBrowser::kMotions ? BuiltInMaterials::Tracks : BuiltInMaterials::Smiles;
}

// Covers the whole paper, so that nothing of the frame before shows through the next one.
void FillWhite(platform::TBitmap& paper) {
  paper.Canvas->Brush->Style = platform::bsSolid;
  paper.Canvas->Brush->Color = platform::clWhite;
  paper.Canvas->FillRect({0, 0, paper.Width(), paper.Height()});
}

}  // namespace

TMotionBrowser::TMotionBrowser(TOpenDocument& document, TMainDisplay& display, const TWorkFolders& folders)
    : document_(document), display_(display), folders_(folders) {
  for (Half half : {kMotions, kExpressions}) {
    THalf& h = halves_[half];
    h.history.Load(HistoryFile(half));
    h.folder = h.history.Items().Empty() ? folders_.ProgramFolder() : h.history.Items()[0];
    // A new half has the source kSystem, so this fills in the built-in names; the folder just set
    // is merely kept until SetSource asks for files.
    FillList(half);
  }
}

AnsiString TMotionBrowser::HistoryFile(Half half) const {
  return platform::JoinPath(folders_.ProgramFolder(), kHistoryNames[half]);
}

// The name holds the frame number and nothing of the choice, so frame 3 of two motions shares
// __trk_3.bm and Choose has to remove old pictures. It removes as many as the new choice has
// frames: 5 frames after a motion of 10 clear 0 to 4, while 5 to 9 wait for a longer choice.
AnsiString TMotionBrowser::CacheFile(int frame) const {
  return platform::JoinPath(folders_.TempFolder(), "__trk_" + IntToText(frame) + ".bm");
}

// --- Lists -----------------------------------------------------------------------------------

void TMotionBrowser::FillList(Half half) {
  THalf& h = halves_[half];
  // filledSource starts at -1, equal to no Source, so the first call gets through. The folder
  // counts for a file list alone: a built-in list stays valid when the folder changes.
  if (h.filledSource == h.source && (h.source == kSystem || h.filledFolder == h.folder)) return;
  h.filledSource = h.source;
  h.filledFolder = h.folder;
  h.names.Clear();
  if (h.source == kSystem) {
    for (const AnsiString& name : MaterialIndexNames(BuiltInMaterialList(IndexOf(half)))) h.names.Add(name);
    return;
  }
  for (const platform::FolderEntry& e : platform::ListFolder(h.folder, kMasks[half])) {
    // Beyond the mask the extension must match in full, in either letter case, and a folder with
    // such a name is dropped.
    if (e.isFolder || !EqualsNoCase(platform::ExtractFileExt(e.name), kExtensions[half])) continue;
    h.names.Add(platform::ChangeFileExt(e.name, ""));
  }
}

bool TMotionBrowser::SetSource(Half half, Source source) {
  halves_[half].source = source;
  FillList(half);
  return source == kFile && halves_[half].names.Empty();
}

void TMotionBrowser::SetFolder(Half half, std::string_view folder) {
  const AnsiString f = StripTrailingBackslash(Trim(folder));
  // A blank text keeps the folder and the list as they were.
  if (f.empty()) return;
  halves_[half].folder = f;
  FillList(half);
}

std::vector<AnsiString> TMotionBrowser::HistoryCaptions(Half half) const {
  return halves_[half].history.MenuCaptions(halves_[half].folder);
}

void TMotionBrowser::ChooseHistoryCaption(Half half, std::string_view caption) {
  // Cutting at the last & keeps one inside a folder name: "D:\a&b& " gives "D:\a&b".
  const size_t amp = caption.rfind('&');
  SetFolder(half, amp == std::string_view::npos ? caption : caption.substr(0, amp));
}

void TMotionBrowser::RecordFolder(Half half) {
  THalf& h = halves_[half];
  if (h.history.Remember(h.folder)) h.history.Save(HistoryFile(half));
}

// --- Choosing --------------------------------------------------------------------------------

void TMotionBrowser::SetChecked(Half half, bool on) {
  halves_[half].checked = on;
  // Checking brings no lines back; they return with the next Choose. Unchecking leaves the other
  // half's lines in the player.
  if (on) return;
  if (half == kMotions) player_.Frames.Clear();
  else player_.Expressions.Clear();
}

// Everything that can refuse the entry runs before the first member is written, so a new check
// belongs above step 2.
AnsiString TMotionBrowser::Choose(Half half, int index, bool loop) {
  THalf& h = halves_[half];
  if (index < 0 || index >= h.names.Count()) return {};
  const AnsiString name = h.names[index];
  // 1. The entry's text: the whole file, or the built-in entry's lines.
  AnsiString text;
  if (h.source == kFile) {
    const AnsiString path = platform::JoinPath(h.folder, name + AnsiString(kExtensions[half]));
    // The list may be older than the folder's content, so the file can be gone by now.
    if (!platform::FileExists(path)) return {};
    std::string bytes;
    if (AnsiString why = ReadMotionFileBytes(path, bytes); !why.empty()) return why;
    if (AnsiString why = MotionTextProblem(bytes, half == kMotions, path); !why.empty()) return why;
    text = AnsiString(std::move(bytes));
  } else {
    text = MaterialIndexEntry(BuiltInMaterialList(IndexOf(half)), name);
  }
  if (Trim(text).empty()) return {};
  // 2. The half checked again; the choice remembered.
  h.checked = true;
  const bool changed = !(h.lastSource == h.source && h.lastName == name);
  h.lastSource = h.source;
  h.lastName = name;
  // 3. The player takes the person and the text.  A fresh preparation may
  // find another person (after a close): its frames are not the cached ones.
  const bool fresh = !prepared_;
  // Sets prepared_, which is why fresh had to be read before it.
  Prepare();
  if (half == kMotions) {
    player_.LoadTrack(text);
  } else {
    TStringList skipped;
    player_.Expressions = ReadExpressionFile(text, skipped).faces;
  }
  RecordFolder(half);
  loop_ = loop;
  // 4. From frame 0, the pictures of a changed choice or person dropped first.
  if (changed || fresh)
    for (int i = 0; i < player_.FrameCount(); ++i) QFile::remove(platform::ModelToQPath(CacheFile(i)));
  frame_ = 0;
  Timer.SetEnabled(true);
  return {};
}

void TMotionBrowser::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  TDocument& doc = document_.Document();
  // Whole milliseconds: a rate of 24 gives 41.
  Timer.Interval = doc.FrameRate > 0 ? 1000 / doc.FrameRate : 80;
  AnsiString figure, file;
  anchor_ = {};
  TP* page = doc.Current();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer != nullptr) {
    figure = layer->ExecCommand("skeleton_get_kg_toText", "1").value_or(AnsiString{});
    const int selected = layer->FirstSelectedGroup(false);
    // With nothing selected the file stays empty and the anchor stays at 0, 0.
    if (selected >= 0) {
      TG& group = *layer->Group(selected);
      file = group.SC_File;
      group.UpdateBox();
      anchor_ = {group.BoxX, group.BoxY};
      display_.View().ShowSelectionRect();
    }
  }
  player_.LoadBodies(doc.PaperWidth, doc.PaperHeight, figure, file);
  // A real offset comes when frame 0 is built. After a fresh Prepare, Choose has removed the
  // pictures, so frame 0 is built and not loaded.
  offset_ = {};
}

// --- Playback --------------------------------------------------------------------------------

void TMotionBrowser::Tick() {
  // Off while the frame is made, so that a slow frame is not overtaken by the next tick; the paths
  // that go on switch it on again at the end.
  Timer.SetEnabled(false);
  const int count = player_.FrameCount();
  if (frame_ >= count) {
    // The last frame stays; a loop starts again.
    if (!loop_ || count == 0) return;
    frame_ = 0;
  }
  if (ShowFrame(frame_)) ++frame_;
  else frame_ = count;
  Timer.SetEnabled(true);
}

bool TMotionBrowser::ShowFrame(int frame) {
  platform::TBitmap* paper = display_.PaperBitmap();
  if (paper == nullptr) return false;
  const AnsiString cache = CacheFile(frame);
  if (platform::FileExists(cache)) {
    FillWhite(*paper);
    // A picture that fails to load falls through to the building below, which writes it anew.
    if (paper->LoadFromFile(cache)) {
      DrawBevelFrame(*paper);
      display_.PaintPaper();
      return true;
    }
  }
  if (!player_.ShowFrame(frame)) return false;
  TG& group = *player_.Group;
  // The offset is measured on frame 0 and kept, so the motion's own movement survives. With the
  // anchor at 200 and frame 0's left at 150 it is 50, and a later frame at 160 lands at 210;
  // measuring each frame would pin the person in place.
  if (frame == 0) {
    group.UpdateBox();
    const TRectD box = group.GetBounds();
    offset_ = {anchor_.x - box.left, anchor_.y - box.top};
  }
  group.MoveBy(offset_.x, offset_.y);
  FillWhite(*paper);
  player_.DrawFrameTo(*paper);
  // Saved before the bevel is drawn, since the loading path above draws the bevel itself.
  paper->SaveToFile(cache);
  DrawBevelFrame(*paper);
  display_.PaintPaper();
  notes_.Clear();
  for (const AnsiString& note : player_.Notes)
    if (!Trim(note).empty()) notes_.Add(note);
  return true;
}

void TMotionBrowser::Close() {
  Timer.SetEnabled(false);
  // Read before it is cleared: without a prepared preview the page needs no redrawing.
  const bool shown = prepared_;
  prepared_ = false;
  if (shown) display_.RenderPage();
}

}  // namespace hlxk
