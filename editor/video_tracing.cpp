// Tracing actions from a video: its frames extracted once (10 a second,
// by ffmpeg) into the video's cache folder and listed in place of the
// layer list; a frame double-clicked becomes the current page's underlay,
// laid out by the folder's settings (copy_from.ini).  The list can be
// halved, cut, trimmed around the chosen frame and played in its slot.
#include "editor/video_tracing.h"

#include <QFile>

#include <algorithm>
#include <cmath>

#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/tracing_settings.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/jpeg_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Drawing, picking and playing all add this gap to the thumbnail height; with different pitches a
// click would choose another frame than the one drawn there.
constexpr int kSlotGap = 6;

AnsiString LastVideoFile(const AnsiString& programFolder) { return programFolder + "\\act_jpg_file.ini"; }

// The cached thumbnail lies beside its frame: a.jpg has a.bmp.
AnsiString CompanionOf(const AnsiString& folder, const AnsiString& frame) {
  return platform::JoinPath(folder, platform::ChangeFileExt(frame, ".bmp"));
}

}  // namespace

TRect TracingThumbBox(int paperWidth, int paperHeight, int thumbHeight, int listWidth) {
  if (paperWidth <= 0 || paperHeight <= 0 || thumbHeight <= 0) return {};
  // Paper of 800 by 600 and a height of 90 in a list 200 wide give a width of 120 and a box from
  // 40 to 160. A box wider than the list gets a negative left edge and is cut equally on both
  // sides.
  const int w = static_cast<int>(std::floor(static_cast<double>(thumbHeight) * paperWidth / paperHeight));
  const int x = (listWidth - w) / 2;
  return {x, 0, x + w, thumbHeight};
}

TRect TracingFramePlace(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight, int align) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return {};
  // The smaller scale wins, so the whole picture fits. In a box of 120 by 90, a picture of 300 by
  // 720 scales by 0.125 to a width of 37 and stands at 0, 41 or 83 by align. One of 960 by 540
  // fills the width, gets a height of 67 and starts at 11, whatever align says.
  const double sx = static_cast<double>(boxWidth) / pictureWidth, sy = static_cast<double>(boxHeight) / pictureHeight;
  if (sx > sy) {
    const int w = static_cast<int>(std::floor(sy * pictureWidth));
    const int x = align == 1 ? (boxWidth - w) / 2 : align == 2 ? boxWidth - w : 0;
    return {x, 0, x + w, boxHeight};
  }
  const int h = static_cast<int>(std::floor(sx * pictureHeight));
  const int y = (boxHeight - h) / 2;
  return {0, y, boxWidth, y + h};
}

bool TForm1::TracingFramesListed() const { return !TracingFolder.empty(); }

void TForm1::N_Open_act_JpgClick() {
  platform::FileDialogRequest request;
  request.filter = "视频文件|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|所有文件|*.*"_gbk;
  const AnsiString last = Trim(ReadTextFile(LastVideoFile(ExeDir)));
  // A blank record leaves the dialog's own starting place.
  if (!last.empty()) request.defaultPath = last;
  const AnsiString video = platform::Ui().AskOpenFileName(request);
  if (!video.empty()) OpenVideoTracing(video);
}

// Prepares the frames first and touches the document last. Each failure returns before the
// document and the frame list are replaced.
bool TForm1::OpenVideoTracing(const AnsiString& video) {
  if (!platform::FileExists(video)) {
    platform::Ui().ShowMessage("文件不存在:"_gbk + video, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  const AnsiString folder = OpenTracingFolder(video);
  if (folder.empty()) return false;
  if (!platform::DirectoryExists(folder) || !HasTracingFrames(folder)) {
    // Extracted once; a folder that holds frames is used again as it is.
    if (!platform::ForceDirectories(folder)) {
      platform::Ui().ShowMessage("文件夹无法建立："_gbk + platform::DisplayPath(folder), "提示"_gbk, platform::kMsgOk);
      return false;
    }
    CommandLog log;
    UiCommandProgress progress;
    platform::Ui().ProgressStart({}, 100);
    const bool made = VideoToFrames10Fps(ExeDir, video, folder, &log, &progress);
    // Ends the progress display before the result is looked at, so a failed extraction closes it
    // too.
    platform::Ui().ProgressFinish();
    if (!made) {
      platform::Ui().ShowMessage("视频没有分离出图片："_gbk + platform::DisplayPath(video) + "\r\n" + log.Text(),
                                 "提示"_gbk, platform::kMsgOk);
      return false;
    }
  }
  SaveTextFile(LastVideoFile(ExeDir), video);
  View().TracingTicksChanged();
  // Refusing here leaves the present list in place, while the extracted frames stay in their
  // folder and are used when the video is opened again.
  if (!AskSaveChanges()) return false;
  MakePersonMotion({});
  LoadTracingFrames(folder);
  // The motion drawn over the video before, saved beside it.
  const AnsiString drawn = platform::ChangeFileExt(video, ".hl");
  if (platform::FileExists(drawn)) Doc.OpenByExtension(drawn);
  Doc.DocKind = 2;
  ShowLoadedDocument();
  return true;
}

bool TForm1::HasTracingFrames(const AnsiString& folder) {
  TStringList frames;
  ListFilesByMask(folder, "*.jpg", frames);
  return frames.Count() > 0;
}

// Needs TracingFolder and TracingFrameList as they were when the thumbnails were made, so callers
// run it before they clear or shorten either. Removing a thumbnail that was never made does
// nothing.
void TForm1::DeleteTracingCompanions() {
  for (const AnsiString& frame : TracingFrameList.Lines())
    QFile::remove(platform::ModelToQPath(CompanionOf(TracingFolder, frame)));
}

void TForm1::LoadTracingFrames(const AnsiString& folder) {
  Timer_act_jpg.Stop();
  // Removes the old folder's thumbnails while the old list still names them.
  if (!TracingFolder.empty()) DeleteTracingCompanions();
  TracingFolder = folder;
  TracingFrameList.Clear();
  ListFilesByMask(folder, "*.jpg", TracingFrameList);
  // The frames are taken in the order of their names compared as text.
  std::sort(TracingFrameList.Lines().begin(), TracingFrameList.Lines().end());
  LayerListTop = 2;
  TraceFrameIndex = -1;
  // Thumbnails left from earlier may have been drawn with another alignment, which their size
  // would not reveal. This runs on the full list, before halving drops names from it.
  DeleteTracingCompanions();
  if (TracingHalve == 1) {
    TStringList kept;
    // Keeps indexes 0, 2, 4 and so on: seven frames become four. The files stay on disk, so
    // listing again without halving brings all of them back.
    for (int i = 0; i < TracingFrameList.Count(); i += 2) kept.Add(TracingFrameList[i]);
    TracingFrameList = kept;
  }
  // An extraction that gave nothing leaves the layers in the list.
  if (TracingFrameList.Count() == 0) TracingFolder.clear();
  RefreshLayerList();
}

bool TForm1::DrawTracingFrame(int i, int y) {
  if (i < 0 || i >= TracingFrameList.Count() || !LayerListBmp) return false;
  const TRect box = TracingThumbBox(PaperWidth, PaperHeight, LayerThumbHeight, LayerListBmp->Width());
  const int w = box.right - box.left, h = box.bottom - box.top;
  if (w <= 0 || h <= 0) return false;
  const AnsiString frame = TracingFrameList[i];
  const AnsiString companion = CompanionOf(TracingFolder, frame);
  TBitmap thumb;
  // A cached thumbnail is used if its size still fits, so a change of paper proportion or
  // thumbnail height makes it anew.
  if (!thumb.LoadFromFile(companion) || thumb.Width() != w || thumb.Height() != h) {
    TJpegImage jpeg;
    if (!jpeg.LoadFromFile(platform::JoinPath(TracingFolder, frame))) return false;
    TBitmap picture;
    jpeg.AssignTo(picture);
    thumb.SetSize(w, h);
    // White shows where the frame does not cover the box.
    thumb.Canvas->Brush->Color = platform::clWhite;
    thumb.Canvas->FillRect(TRect{0, 0, w, h});
    thumb.Canvas->StretchDraw(TracingFramePlace(picture.Width(), picture.Height(), w, h, TracingAlign), picture);
    // The result is not needed: if saving fails, the thumbnail is simply made again at the next
    // drawing.
    thumb.SaveToFile(companion);
  }
  TCanvas& c = *LayerListBmp->Canvas;
  c.Draw(box.left, y, thumb);
  // With a clear brush the rectangle is just an outline and leaves the picture visible; the solid
  // style is put back at the end for later fills.
  c.Brush->Style = platform::bsClear;
  c.Pen->Color = i == TraceFrameIndex ? platform::clRed : platform::clBlack;
  c.Pen->Width = 1;
  c.Rectangle(box.left, y, box.right, y + h);
  c.Font->SetSize(8);
  c.Font->Color = platform::clBlack;
  c.TextOut(box.left + 3, y + h - 16, IntToText(i + 1));
  c.Brush->Style = platform::bsSolid;
  return true;
}

void TForm1::PaintTracingFrames() {
  DrawTracingFrames();
  View().LayerListPaint();
}

void TForm1::DrawTracingFrames() {
  if (PaperWidth == 0 || !LayerListBmp) return;
  UpdateListGeometry();
  const TRect box = TracingThumbBox(PaperWidth, PaperHeight, LayerThumbHeight, LayerListBmp->Width());
  LayerThumbWidth = box.right - box.left;
  LayerThumbLeft = box.left;
  TCanvas& c = *LayerListBmp->Canvas;
  c.Brush->Color = UiColour;
  c.FillRect(TRect{0, 0, LayerListBmp->Width(), LayerListBmp->Height()});
  const int pitch = LayerThumbHeight + kSlotGap;
  for (int i = 0; i < TracingFrameList.Count(); ++i) {
    const int y = LayerListTop + i * pitch;
    // Slots wholly above the list are skipped, and the first one below it ends the loop, so a long
    // video costs only the thumbnails in view.
    if (y + LayerThumbHeight < 0) continue;
    if (y >= LayerListBmp->Height()) break;
    DrawTracingFrame(i, y);
  }
}

void TForm1::PickTracingFrame(int y) {
  // A running playback would go on drawing into the slot of the chosen frame.
  Timer_act_jpg.Stop();
  const int pitch = LayerThumbHeight + kSlotGap;
  // Integer division rounds towards zero, so a point just above the first thumbnail would
  // otherwise pick frame 0.
  if (pitch <= 0 || y < LayerListTop) return;
  // With a top of 2 and a pitch of 96, y = 200 gives index 2. The gap under a thumbnail counts as
  // part of it.
  const int k = (y - LayerListTop) / pitch;
  if (k < 0 || k >= TracingFrameList.Count() || CurrentPage() == nullptr) return;
  TraceFrameIndex = k;
  PaintTracingFrames();
}

bool TForm1::PutTracingFrameUnderPage() {
  TP* page = CurrentPage();
  if (TraceFrameIndex < 0 || TraceFrameIndex >= TracingFrameList.Count() || page == nullptr || !PaperBmp) return false;
  // The page gets the full frame file, not the small cached thumbnail.
  page->SetBackgroundPicture(*PaperBmp, platform::JoinPath(TracingFolder, TracingFrameList[TraceFrameIndex]),
                             TracingAlign);
  // Both cached images were drawn with the former underlay and must be made again.
  page->PlaybackCached = page->ThumbCached = false;
  RenderPage();
  return true;
}

void TForm1::SetTracingAlign(int align) {
  TracingAlign = align;
  // The alignment is drawn into the thumbnails but does not change their size, so DrawTracingFrame
  // would go on using the old ones.
  DeleteTracingCompanions();
  RefreshLayerList();
}

void TForm1::CutTracingFrames(int begin, int end) {
  if (TracingFolder.empty()) return;
  std::vector<AnsiString>& frames = TracingFrameList.Lines();
  DeleteTracingCompanions();
  // Ten frames are dropped for each step of begin above 1: a begin of 3 drops the first 20. The
  // limit keeps a begin beyond the list from erasing past its end.
  if (begin > 1) frames.erase(frames.begin(), frames.begin() + std::min<size_t>(frames.size(), (begin - 1) * 10));
  if (end > 0 && static_cast<size_t>(end) * 10 < frames.size()) frames.resize(static_cast<size_t>(end) * 10);
  // An emptied list gives -1 here, the value for no chosen frame.
  TraceFrameIndex = std::min(TraceFrameIndex, TracingFrameList.Count() - 1);
  LayerListTop = 2;
  RefreshLayerList();
}

bool TForm1::CanDeleteTracingFramesAround(bool before) const {
  if (TracingFolder.empty() || TraceFrameIndex < 0) return false;
  // Index 0 has nothing before it, and the last index has nothing after it.
  return before ? TraceFrameIndex > 0 : TraceFrameIndex + 1 < TracingFrameList.Count();
}

void TForm1::DeleteTracingFramesAround(bool before) {
  if (!CanDeleteTracingFramesAround(before)) return;
  std::vector<AnsiString>& frames = TracingFrameList.Lines();
  // Done while the list still names the frames about to be dropped; the frame files themselves are
  // kept.
  DeleteTracingCompanions();
  if (before) {
    frames.erase(frames.begin(), frames.begin() + std::min<size_t>(frames.size(), TraceFrameIndex));
    TraceFrameIndex = std::min(TraceFrameIndex, TracingFrameList.Count() - 1);
    LayerListTop = 2;
  } else if (static_cast<size_t>(TraceFrameIndex) + 1 < frames.size()) {
    // The chosen frame stays as the last one.
    frames.resize(static_cast<size_t>(TraceFrameIndex) + 1);
  }
  RefreshLayerList();
}

bool TForm1::HasTracingPicture() const {
  const TP* page = CurrentPage();
  return page != nullptr && (!page->UnderlayPath.empty() || page->UnderlayBitmap != nullptr);
}

void TForm1::ClearTracingPicture() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  // Both the path and the bitmap must go, as HasTracingPicture takes either for a picture.
  page->UnderlayPath.clear();
  page->UnderlayBitmap.reset();
  page->PlaybackCached = page->ThumbCached = false;
  RenderPage();
}

void TForm1::PlayTracingFrames() {
  if (TraceFrameIndex < 0) return;
  // Tag holds the index of the frame the next tick draws, so playing begins with the chosen one.
  Timer_act_jpg.Tag = TraceFrameIndex;
  Timer_act_jpg.Start();
}

void TForm1::Timer_act_jpgTimer() {
  if (TracingFolder.empty() || TraceFrameIndex < 0) {
    Timer_act_jpg.Stop();
    return;
  }
  int k = Timer_act_jpg.Tag;
  // Wraps round at the end: with five frames and index 3 chosen, the ticks draw 3, 4, 0, 1 and so
  // on.
  if (k < 0 || k >= TracingFrameList.Count()) k = 0;
  // The frames play in the chosen frame's slot; TraceFrameIndex itself does not move.
  DrawTracingFrame(k, LayerListTop + (LayerThumbHeight + kSlotGap) * TraceFrameIndex);
  View().LayerListPaint();
  Timer_act_jpg.Tag = k + 1;
}

void TForm1::CloseTracingFrames() {
  if (TracingFolder.empty()) return;
  Timer_act_jpg.Stop();
  DeleteTracingCompanions();
  // An empty folder is what tells TracingFramesListed that no frames are listed, so it is cleared
  // before the list is refreshed.
  TracingFolder.clear();
  TracingFrameList.Clear();
  TraceFrameIndex = -1;
  LayerListTop = 2;
  RenderPage();
  RefreshLayerList();
}

}  // namespace hlxk
