/*
 * Turns a video into a folder of JPEG frames, lays timed items over them and renders both into a
 * new video. OpenVideo has ffmpeg split the video unless the folder already has frames;
 * OpenFrameFolder then builds the frame and thumbnail lists and loads the saved items. Edits
 * change Items, whose coordinates are frame pixels, and set flags by which SelectSecond finds
 * stale thumbnails. RenderVideo builds a sound track and feeds ffmpeg through TEditedFrames. A
 * frame's second is its index div FramesPerSecond.
 */
#include "media/video_edit.h"

#include <QFile>
#include <QImage>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/small_text_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/jpeg_image.h"

namespace hlxk {

using namespace hlxk::literals;
using platform::TBitmap;

namespace {

bool Exists(std::string_view path) { return platform::FileExists(path); }
bool RemoveFile(std::string_view path) { return QFile::remove(platform::ModelToQPath(path)); }

AnsiString WithExt(std::string_view name, std::string_view ext) { return platform::ChangeFileExt(name, ext); }

// The frames of a render as ffmpeg takes them: each frame of the project
// drawn with its items, at the frame size.
class TEditedFrames final : public TRawFrameSource {
 public:
  TEditedFrames(TVideoEdit& edit, TVideoEditRenderHost* host) : edit_(edit), host_(host) {}
  int FrameWidth() const override { return edit_.FrameWidth; }
  int FrameHeight() const override { return edit_.FrameHeight; }
  int FrameCount() const override { return edit_.Frames.Count(); }
  QByteArray Frame(int index) override {
    // Asked before each frame is drawn, so a stop costs no further decoding. The flag lets
    // RenderVideo tell a stop from a failure, since both give an empty array.
    if (host_ != nullptr && !host_->GoOn(index, FrameCount())) {
      stopped = true;
      return {};
    }
    if (!edit_.RenderOutputFrame(bitmap_, index)) return {};
    // Four bytes a pixel leave no padding at the row ends: 1920 by 1080 gives exactly 8294400
    // bytes. QByteArray copies them, which it must, as image dies on return.
    const QImage image = bitmap_.Image().convertToFormat(QImage::Format_RGB32);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  }
  bool stopped = false;

 private:
  TVideoEdit& edit_;
  TVideoEditRenderHost* host_;
  TBitmap bitmap_;
};

// The built-in outline templates, one "key=points" line each; every
// template has its smallest x and y at 0.
constexpr std::string_view kOutlines =
    "poly_5=0,103;40,206;173,206;213,103;106,0;\r\n"
    "poly_6=96,0;0,148;104,296;270,296;371,150;265,0;\r\n"
    "poly_talk1=96,52;52,67;25,86;15,109;5,140;0,200;12,269;28,310;52,329;104,348;152,352;200,353;232,352;270,348;"
    "333,333;359,306;366,276;369,256;371,235;371,202;367,174;363,151;359,139;345,111;411,0;299,66;265,52;190,46;"
    "136,50;\r\n"
    "poly_talk2=153,49;109,64;0,0;72,106;62,137;57,197;69,266;85,307;109,326;161,345;209,349;257,350;289,349;327,345;"
    "390,330;416,303;423,273;426,253;428,232;428,199;426,153;422,128;416,109;403,74;365,50;322,43;247,43;193,47;\r\n"
    "poly_talk3=155,6;107,9;78,24;65,55;60,97;59,154;71,223;0,325;111,283;163,302;211,306;259,307;291,306;329,302;"
    "392,287;418,260;425,230;428,210;430,189;430,156;428,110;424,85;418,66;405,31;367,7;324,0;249,0;195,4;\r\n"
    "poly_talk4=96,6;48,9;19,24;6,55;1,97;0,154;12,223;24,256;52,283;104,302;152,306;200,307;232,306;270,302;333,287;"
    "473,320;366,230;369,210;371,189;371,156;369,110;365,85;359,66;346,31;308,7;265,0;190,0;136,4;\r\n"
    "poly_bomb1=149,14;173,139;9,123;151,223;0,269;152,321;1,453;203,369;195,503;281,366;392,511;380,351;558,429;"
    "408,273;587,268;405,209;573,153;391,146;456,32;350,109;296,0;258,122;\r\n"
    "poly_star1=82,144;41,248;131,172;232,249;178,142;268,97;155,95;130,0;101,95;0,95;\r\n"
    "poly_heart1=22,172;55,215;93,255;143,297;190,335;238,292;284,246;307,217;336,188;358,156;371,127;372,93;373,71;"
    "362,50;355,34;338,15;314,5;300,2;263,3;232,13;204,22;179,36;138,21;113,11;87,5;65,0;44,1;25,9;16,22;5,42;1,65;"
    "0,85;3,113;10,143;\r\n"
    "poly_hand1=0,205;2,220;7,240;12,278;33,318;40,333;93,398;113,419;144,454;301,454;341,377;354,306;375,178;381,108;"
    "374,79;365,66;353,72;345,110;335,146;329,177;317,220;304,209;304,168;304,126;307,84;306,26;287,19;273,16;264,23;"
    "260,74;258,134;251,209;242,206;242,120;243,71;243,20;228,0;208,1;194,18;192,71;193,108;193,147;190,207;179,204;"
    "176,154;175,117;174,88;170,61;166,18;146,17;128,27;125,65;127,114;124,162;125,207;114,244;118,312;79,279;57,242;"
    "46,224;32,211;\r\n";

}  // namespace

// The keys must match the names in kOutlines, since OutlineTemplateText looks the points up there
// by key.
const std::vector<TOutlineTemplate>& OutlineTemplates() {
  static const std::vector<TOutlineTemplate> list = {
      {"poly_5", "五边形(&A)"},      {"poly_6", "六边形(&B)"},      {"poly_talk1", "对话框1(&C)"},
      {"poly_talk2", "对话框2(&D)"}, {"poly_talk3", "对话框3(&E)"}, {"poly_talk4", "对话框4(&F)"},
      {"poly_bomb1", "爆炸框(&G)"},  {"poly_star1", "五角星(&H)"},  {"poly_heart1", "心形(&I)"},
      {"poly_hand1", "手形(&J)"},
  };
  return list;
}

AnsiString OutlineTemplateText(std::string_view key) { return ValueOfKeyInText(key, kOutlines); }

AnsiString VideoEditFilter() {
  return "视频文件|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|所有文件|*.*"_gbk;
}

TVideoEdit::TVideoEdit() : decoded_(std::make_unique<TBitmap>()) {}
TVideoEdit::~TVideoEdit() = default;

AnsiString TVideoEdit::FolderFor(std::string_view video) { return PathWithoutExtension(video) + "_vedit"; }

AnsiString TVideoEdit::FramePath(int frame) const {
  return frame >= 0 && frame < Frames.Count() ? platform::JoinPath(FrameFolder, Frames[frame]) : AnsiString();
}

AnsiString TVideoEdit::ThumbPath(int second) const {
  return second >= 0 && second < Thumbs.Count() ? platform::JoinPath(FrameFolder, Thumbs[second]) : AnsiString();
}

// Replaces the current project with a folder of ready frames. False means no frames were found; by
// then the paths have changed and both lists are empty, but the items have not been cleared.
bool TVideoEdit::OpenFrameFolder(const AnsiString& video, const AnsiString& sound, int fps,
                                 const AnsiString& folder) {
  VideoFile = video;
  SoundFile = sound;
  // Must stay above zero: the thumbnail loop below steps by it and the renderers divide by it.
  FramesPerSecond = fps > 0 ? fps : kFramesPerSecond;
  FrameFolder = folder;
  Frames.Clear();
  Thumbs.Clear();
  const AnsiString list = platform::JoinPath(folder, "file.lst");
  // A saved list wins over the folder's contents, so frames added to the folder later go unnoticed
  // until file.lst is removed.
  if (Exists(list)) {
    Frames.SetText(ReadTextFile(list));
  } else {
    // ffmpeg may still be closing its last frame: look three times.
    for (int tries = 0; tries < 3 && Frames.Empty(); ++tries) {
      ListFilesByMask(folder, "*.jpg", Frames);
      if (Frames.Empty() && tries < 2) QThread::msleep(300);
    }
    std::sort(Frames.begin(), Frames.end());
    // An empty list must not be saved: OpenVideo calls this method before extracting, and its
    // second call would read that list instead of finding the new frames.
    if (!Frames.Empty()) SaveTextFile(list, Frames.Text());
  }
  if (Frames.Empty()) return false;
  const AnsiString thumbs = platform::JoinPath(folder, "fileb.lst");
  if (Exists(thumbs)) {
    Thumbs.SetText(ReadTextFile(thumbs));
  } else {
    // Each thumbnail takes the name of the first frame of its second. At 29 frames a second,
    // frames 00001.jpg, 00030.jpg and 00059.jpg give 00001.bmp, 00030.bmp and 00059.bmp.
    for (int i = 0; i < Frames.Count(); i += FramesPerSecond) Thumbs.Add(WithExt(Frames[i], ".bmp"));
    if (!Thumbs.Empty()) SaveTextFile(thumbs, Thumbs.Text());
  }
  CurSecond = 0;
  decodedFrame_ = -1;
  ReadPictureSize();
  ClearItems();
  UndoList.Clear();
  UndoPos = -1;
  Modified = false;
  ItemsChanged = false;
  LoadItemFile(platform::JoinPath(folder, "vedit.dat"));
  return true;
}

void TVideoEdit::ReadPictureSize() {
  TJpegImage first;
  if (!Frames.Empty() && first.LoadFromFile(FramePath(0))) {
    FrameWidth = first.Width();
    FrameHeight = first.Height();
  }
}

bool TVideoEdit::ExtractFrames(std::string_view exeDir, std::string_view video, std::string_view folder,
                               CommandLog* log, CommandProgress* progress) {
  platform::ForceDirectories(folder);
  CommandLine sound;
  // The -f mp4 option decides the container, so audio.mp3 holds AAC in an MP4 container despite
  // its name.
  sound.Arg("-i").Path(video).Args({"-f", "mp4", "-vn", "-c:a", "aac", "-y"});
  sound.Path(platform::JoinPath(folder, "audio.mp3"));
  // A video without sound makes no sound file; its frames still come.
  RunFfmpegCommand(exeDir, sound, nullptr, progress);
  CommandLine frames;
  frames.Arg("-i").Path(video).Args({"-f", "image2", "-r", "29", "-q:v", "2"});
  frames.Path(platform::JoinPath(folder, "%05d.jpg"));
  return RunFfmpegCommand(exeDir, frames, log, progress) && Exists(platform::JoinPath(folder, "00001.jpg"));
}

bool TVideoEdit::OpenVideo(std::string_view exeDir, const AnsiString& video, const AnsiString& folder,
                           CommandLog* log, CommandProgress* progress) {
  const AnsiString sound = platform::JoinPath(folder, "audio.mp3");
  platform::ForceDirectories(folder);
  if (OpenFrameFolder(video, sound, kFramesPerSecond, folder)) return true;
  if (!ExtractFrames(exeDir, video, folder, log, progress)) {
    // Nothing half-made stays behind for the next opening to take.
    DeleteFolderFilesByMask(folder, "*.jpg");
    RemoveFile(sound);
    return false;
  }
  return OpenFrameFolder(video, sound, kFramesPerSecond, folder);
}

// Keeps at least one row inside the strip. With 10 rows of 50 in a strip of 300, an offset of -600
// becomes -450, leaving the last row at the top, and 280 becomes 250, putting the first row at the
// bottom.
int TVideoEdit::ClampStripOffset(int offset, int count, int row, int stripHeight) {
  if (count * row + offset < row) return row - count * row;
  if (stripHeight < row + offset) return stripHeight - row;
  return offset;
}

platform::FileResult TVideoEdit::SaveItemFile() {
  if (FrameFolder.empty()) return platform::FileResult::Failed("没有打开视频"_gbk);
  return platform::WriteWholeFile(ItemFilePath(), ItemsText());
}

AnsiString TVideoEdit::ItemFilePath() const { return platform::JoinPath(FrameFolder, "vedit.dat"); }

void TVideoEdit::LoadItemFile(const AnsiString& path) {
  if (!Exists(path)) return;
  ClearItems();
  ReadItems(ReadTextFile(path), Items, VoiceGlyph);
  UndoList.Clear();
  UndoPos = -1;
  Modified = false;
}

// --- Items ---------------------------------------------------------------------------

AnsiString TVideoEdit::ItemsText() const {
  AnsiString out;
  for (const auto& v : Items) out += v->WriteText();
  return out;
}

AnsiString TVideoEdit::SelectedItemsText() const {
  AnsiString out;
  for (const auto& v : Items)
    if (v->Selected > 0) out += v->WriteText();
  return out;
}

// Appends to Items. Undo and Redo therefore call ClearItems first, while PasteItems counts on the
// old items staying in front.
int TVideoEdit::AddItemsFromText(std::string_view text) { return ReadItems(text, Items, VoiceGlyph); }

void TVideoEdit::ClearItems() {
  Items.clear();
  CurItem = -1;
}

// Turns window pixels into frame pixels: 150 at a scale of 0.5 is 300. Rounding goes down for
// negative values too, and a scale of zero or less leaves the value alone.
int TVideoEdit::ToFrame(int v) const {
  return DisplayScale > 0 ? static_cast<int>(std::floor(v / DisplayScale)) : v;
}

// Takes window pixels, with the height before the width; a size of zero or less keeps the item's
// default. The new item starts at CurSecond and becomes the only one selected. The reference is
// good until ClearItems, which Undo, Redo and loading call.
TV& TVideoEdit::AddItem(int x, int y, int shape, int h, int w, std::string_view poly, const TJpegImage* picture) {
  PushUndo();
  ItemsChanged = Modified = true;
  auto item = std::make_unique<TV>();
  TV& v = *item;
  v.VoiceGlyph = VoiceGlyph;
  v.Left = ToFrame(x);
  v.Top = ToFrame(y);
  if (w > 0) v.Width = ToFrame(w);
  if (h > 0) v.Height = ToFrame(h);
  v.Changed = true;
  v.Shape = shape;
  v.bg_time = CurSecond;
  v.Scale = DisplayScale;
  if (shape == kVItemPicture && picture != nullptr) v.SetPicture(*picture);
  if (shape == kVItemRoundRect || shape == kVItemFilledRoundRect) v.JpgRound = true;
  if (shape == kVItemPolygon) {
    v.Po_str.assign(poly);
    v.ParsePoints(poly);
    v.NormalisePoints();
  }
  DeselectAll();
  v.Selected = 1;
  Items.push_back(std::move(item));
  CurItem = static_cast<int>(Items.size()) - 1;
  return v;
}

// The newest state sits at index 0, and UndoPos marks the one Undo restores next. One state over
// kUndoMax drops the six oldest together, so a full list is trimmed on every sixth push.
void TVideoEdit::PushUndo() {
  UndoList.Insert(0, ItemsText());
  UndoPos = 0;
  if (UndoList.Count() > kUndoMax)
    for (int i = 0; i < 6; ++i) UndoList.Delete(UndoList.Count() - 1);
}

// Rebuilds the items from a stored text, so references to the former ones die. All thumbnails go,
// because the text does not tell which seconds differ.
void TVideoEdit::Undo() {
  if (UndoPos < 0 || UndoPos >= UndoList.Count()) return;
  ClearItems();
  AddItemsFromText(UndoList[UndoPos]);
  ++UndoPos;
  ItemsChanged = Modified = true;
  DeleteAllThumbnails();
}

void TVideoEdit::Redo() {
  if (UndoPos < 0 || UndoPos >= UndoList.Count()) return;
  ClearItems();
  AddItemsFromText(UndoList[UndoPos]);
  --UndoPos;
  ItemsChanged = Modified = true;
  DeleteAllThumbnails();
}

void TVideoEdit::ApplyToSelection(std::string_view name, std::string_view value) {
  PushUndo();
  ItemsChanged = Modified = true;
  for (auto& v : Items)
    if (!v->Deleted) v->ApplySettingIfSelected(name, value, DisplayScale);
}

void TVideoEdit::DeselectAll() {
  for (auto& v : Items) v->Selected = 0;
}

int TVideoEdit::SelectedCount() const {
  return static_cast<int>(std::count_if(Items.begin(), Items.end(),
                                        [](const auto& v) { return v->Selected > 0 && !v->Deleted; }));
}

// True only when the click met nothing and cleared the selection. A click on a handle leaves the
// selection alone. A click on an already selected item keeps the whole group selected but sets
// CurItem to -1.
bool TVideoEdit::SelectAt(int x, int y) {
  if (HandleAt(x, y) > 0) return false;
  int hit = -1;
  // Later items are painted over earlier ones, so the last hit wins, except that a text item ends
  // the search. With a picture at 0, text at 1 and a picture at 2 under the point, the text is
  // taken.
  for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
    if (!Items[i]->HitTest(CurSecond, x, y, DisplayScale)) continue;
    hit = i;
    if (Items[i]->Shape == kVItemText) break;
  }
  CurItem = -1;
  if (hit < 0) {
    DeselectAll();
    return true;
  }
  if (Items[hit]->Selected <= 0) {
    DeselectAll();
    Items[hit]->Selected = 1;
    CurItem = hit;
  }
  return false;
}

void TVideoEdit::ToggleAt(int x, int y) {
  int picked = -1;
  for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
    TV& v = *Items[i];
    if (!v.HitTest(CurSecond, x, y, DisplayScale)) continue;
    v.Selected = v.Selected > 0 ? 0 : 1;
    if (v.Selected > 0) picked = i;
  }
  const int count = SelectedCount();
  if (count == 1 && picked >= 0)
    CurItem = picked;
  else if (count != 1)
    CurItem = -1;
}

void TVideoEdit::BandSelect(int x1, int y1, int x2, int y2) {
  const int l = ToFrame(std::min(x1, x2)), t = ToFrame(std::min(y1, y2));
  const int r = ToFrame(std::max(x1, x2)), b = ToFrame(std::max(y1, y2));
  for (auto& v : Items)
    if (v->IntersectsRect(l, t, r, b)) v->Selected = 1;
}

int TVideoEdit::HandleAt(int x, int y) const {
  for (const auto& v : Items)
    if (const int h = v->HandleAt(CurSecond, x, y); h > 0) return h;
  return -1;
}

// Compares positions before and after to learn whether anything moved. A short drag can round to
// nothing: 1 at a scale of 2 gives 0, and the project stays unmodified.
bool TVideoEdit::MoveSelection(int dx, int dy) {
  bool moved = false;
  for (auto& v : Items) {
    const int l = v->Left, t = v->Top;
    v->MoveSelectedBy(CurSecond, ToFrame(dx), ToFrame(dy));
    moved = moved || l != v->Left || t != v->Top;
  }
  if (moved) ItemsChanged = Modified = true;
  return moved;
}

bool TVideoEdit::DragHandles(int x, int y, int handle) {
  bool changed = false;
  // DragHandle stands left of the || so that it runs for every item; the other way round, the
  // first change would end the calls.
  for (auto& v : Items) changed = v->DragHandle(CurSecond, ToFrame(x), ToFrame(y), handle) || changed;
  if (changed) {
    PushUndo();
    ItemsChanged = Modified = true;
  }
  return changed;
}

// Items are marked, not erased, so indexes stay valid and InvalidateChangedThumbnails can still
// find the seconds they covered.
void TVideoEdit::DeleteSelected() {
  for (auto& v : Items)
    if (v->Selected > 0 && !v->Deleted) {
      v->Deleted = true;
      v->Changed = true;
      ItemsChanged = Modified = true;
    }
  CurItem = -1;
}

bool TVideoEdit::SelectAll() {
  bool any = false;
  for (auto& v : Items)
    if (v->Selected <= 0 && !v->Deleted) v->Selected = 1, any = true;
  return any;
}

int TVideoEdit::PasteItems(std::string_view text) {
  const size_t before = Items.size();
  const int added = AddItemsFromText(text);
  // The pasted items begin at index before. They all start at the second now shown, whatever times
  // their text carried.
  for (size_t i = before; i < Items.size(); ++i) {
    Items[i]->Selected = 1;
    Items[i]->bg_time = CurSecond;
    Items[i]->Changed = true;
  }
  if (added > 0) ItemsChanged = Modified = true;
  return added;
}

// --- Frames and thumbnails ---------------------------------------------------------------

bool TVideoEdit::RenderOutputFrame(TBitmap& out, int frame) {
  if (frame < 0 || frame >= Frames.Count() || FrameWidth <= 0 || FrameHeight <= 0) return false;
  TJpegImage jpeg;
  if (!jpeg.LoadFromFile(FramePath(frame))) return false;
  out.SetSize(FrameWidth, FrameHeight);
  // Raw frames carry no size of their own, so a picture of another size is stretched to the
  // project's.
  if (jpeg.Width() == FrameWidth && jpeg.Height() == FrameHeight) {
    jpeg.AssignTo(out);
  } else {
    TBitmap decoded;
    jpeg.AssignTo(decoded);
    out.Canvas->StretchDraw({0, 0, FrameWidth, FrameHeight}, decoded);
  }
  const int second = frame / FramesPerSecond;
  for (auto& v : Items) v->PaintAtFrame(out, second, DisplayScale);
  return true;
}

void TVideoEdit::RenderFrame(TBitmap& out, int frame, bool bevel, bool selections) {
  if (frame < 0 || frame >= Frames.Count()) return;
  const int second = frame / FramesPerSecond;
  // Repainting the same frame skips the JPEG decoding. Code that rewrites frame files must set
  // decodedFrame_ to -1, as TurnFrames does, or the old picture is shown.
  if (frame != decodedFrame_) {
    TJpegImage jpeg;
    if (!jpeg.LoadFromFile(FramePath(frame))) return;
    jpeg.AssignTo(*decoded_);
    decodedFrame_ = frame;
  }
  TBitmap full;
  // Items are painted on a copy, which keeps the cached picture bare for the next call.
  full.Assign(*decoded_);
  for (auto& v : Items) v->PaintAtFrame(full, second, DisplayScale);
  out.Canvas->StretchDraw({0, 0, out.Width(), out.Height()}, full);
  if (selections)
    for (const auto& v : Items) v->DrawSelection(*out.Canvas, second, DisplayScale);
  if (bevel) DrawBevelFrame(out);
}

// Makes the picture on first demand; later calls return the stored file whatever size they ask
// for. After items change it is stale until one of the deleting methods removes it.
AnsiString TVideoEdit::Thumbnail(int second, int width, int height) {
  const AnsiString path = ThumbPath(second);
  if (path.empty() || Exists(path)) return path;
  TBitmap full;
  if (width <= 0 || height <= 0 || !RenderOutputFrame(full, second * FramesPerSecond)) return {};
  TBitmap thumb(width, height);
  thumb.Canvas->StretchDraw({0, 0, width, height}, full);
  platform::TCanvas& c = *thumb.Canvas;
  // VoiceAtSecond marks surplus voices of the same second as deleted, so making a thumbnail can
  // change Items.
  if (VoiceGlyph != nullptr && VoiceAtSecond(second) >= 0) c.Draw(2, 2, *VoiceGlyph);
  c.Font->Name = "宋体"_gbk;
  c.Font->SetSize(8);
  c.Font->Color = clBlack;
  c.Font->Style = 0;
  c.Brush->Style = bsSolid;
  c.Brush->Color = clWhite;
  const AnsiString clock = SecondsToClock(second);
  c.TextOut(width - c.TextWidth(clock) - 2, height - 14, clock);
  thumb.SaveToFile(path);
  return path;
}

bool TVideoEdit::DeleteThumbnail(int second) {
  const AnsiString path = ThumbPath(second);
  return !path.empty() && Exists(path) && RemoveFile(path);
}

void TVideoEdit::DeleteAllThumbnails() {
  if (!FrameFolder.empty()) DeleteFolderFilesByMask(FrameFolder, "*.bmp");
}

// A changed item with t_time 0 drops all thumbnails. Otherwise only its own seconds go: bg_time 4
// with t_time 3 drops 4, 5 and 6. Clearing Changed keeps the next call from dropping fresh ones.
void TVideoEdit::InvalidateChangedThumbnails() {
  bool all = false;
  std::set<int> seconds;
  for (auto& v : Items) {
    if (!v->Changed) continue;
    v->Changed = false;
    if (v->t_time == 0) all = true;
    for (int s = v->bg_time; s < v->bg_time + v->t_time && s < Thumbs.Count(); ++s) seconds.insert(s);
  }
  if (all) DeleteAllThumbnails();
  for (int s : seconds) DeleteThumbnail(s);
}

// Stale thumbnails are dropped on leaving a second, not at each edit. Modified stays set, as the
// edits are still unsaved.
void TVideoEdit::SelectSecond(int second) {
  if (second < 0 || second == CurSecond || second >= Thumbs.Count()) return;
  if (ItemsChanged) InvalidateChangedThumbnails();
  CurSecond = second;
  ItemsChanged = false;
}

// Rewrites the frame files themselves, so the turn is still there at the next opening, and each
// turn compresses the JPEGs again. Items keep their coordinates.
void TVideoEdit::TurnFrames(bool left, CommandProgress* progress) {
  for (int i = 0; i < Frames.Count(); ++i) {
    TJpegImage jpeg;
    if (jpeg.LoadFromFile(FramePath(i))) {
      TBitmap b;
      jpeg.AssignTo(b);
      auto turned = left ? RotateBitmap90Left(b) : RotateBitmap90Right(b);
      TJpegImage out;
      out.Assign(*turned);
      out.SaveToFile(FramePath(i));
    }
    if (progress) progress->Step();
  }
  if (progress) progress->Finish();
  // Every index now stands for a changed file, so the cached frame and the thumbnails go. The size
  // is read anew: 1920 by 1080 becomes 1080 by 1920.
  decodedFrame_ = -1;
  DeleteAllThumbnails();
  ReadPictureSize();
}

// --- Voices and rendering ------------------------------------------------------------------

int TVideoEdit::VoiceAtSecond(int second) {
  int found = -1;
  for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
    TV& v = *Items[i];
    if (v.Deleted || v.Shape != kVItemVoice || v.bg_time != second) continue;
    if (found < 0)
      found = i;
    else
      v.Deleted = true;  // one voice a second
  }
  return found;
}

TV& TVideoEdit::AddVoiceItem(std::string_view name, std::string_view text, int rate, int type) {
  TV& v = AddItem(0, 0, kVItemVoice);
  v.SetVoice(name, text, rate, type);
  return v;
}

bool TVideoEdit::HasVoices() const {
  return std::any_of(Items.begin(), Items.end(), [](const auto& v) { return !v->Deleted && v->HasVoice; });
}

// OpenVideo names audio.mp3 even for a video without sound, so the file itself must be looked for.
bool TVideoEdit::HasOriginalSound() const { return !SoundFile.empty() && Exists(SoundFile); }

// Builds one sound file from the original sound and the voices, each delayed to its second. A
// sound that cannot be prepared is left out and the others go on. An empty path means there was
// nothing to mix or a mix failed.
AnsiString TVideoEdit::MakeSoundTrack(std::string_view exeDir, TVideoEditRenderHost* host, CommandLog* log,
                                      CommandProgress* progress) {
  AnsiString result;
  const bool voices = HasVoices();
  if (!voices && !HasOriginalSound()) return result;
  const AnsiString folder = platform::JoinPath(exeDir, "voice");
  platform::ForceDirectories(folder);
  TStringList parts;
  if (HasOriginalSound()) {
    const AnsiString bk = platform::JoinPath(folder, "voice_bk.m4a");
    if (MixWithSilence(exeDir, SoundFile, bk, log, progress)) parts.Add(bk);
  }
  if (voices) {
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
      const TV& v = *Items[i];
      if (v.Deleted || !v.HasVoice) continue;
      AnsiString source = v.voice_txt;
      if (v.voice_type == 0) {
        source = platform::JoinPath(folder, "voice_b_" + IntToText(i) + ".wav");
        // Keeps a wav left by an earlier render from being taken for the new speech.
        RemoveFile(source);
        if (host == nullptr || !host->SpeakToWav(v, source)) continue;
      }
      const AnsiString delayed = platform::JoinPath(folder, "voice_" + IntToText(i) + ".m4a");
      if (DelaySoundBySilence(exeDir, source, delayed, v.bg_time, log, progress)) parts.Add(delayed);
    }
  }
  if (parts.Empty()) return result;
  // Folds the parts one by one: with three, voice_m_0 holds the first two and voice_m_1 adds the
  // third. Both inputs are deleted after each step; parts holds only files made above, never
  // SoundFile or a voice_txt file.
  AnsiString acc = parts[0];
  for (int b = 1; b < parts.Count(); ++b) {
    const AnsiString mix = platform::JoinPath(folder, "voice_m_" + IntToText(b - 1) + ".m4a");
    const bool mixed = MixTwoSounds(exeDir, acc, parts[b], mix, log, progress);
    RemoveFile(parts[b]);
    RemoveFile(acc);
    if (!mixed) return {};
    acc = mix;
  }
  return Exists(acc) ? acc : AnsiString();
}

AnsiString TVideoEdit::OutputPath() const { return PathWithoutExtension(VideoFile) + "_vedit.mp4"; }

// Looks for missing files before the long work starts, and sets message on every way out. Until
// the final rename an existing target is untouched, so a stopped or failed encoding does not cost
// the earlier video.
TVideoEdit::TRenderOutcome TVideoEdit::RenderVideo(std::string_view exeDir, int w, int h, TVideoEditRenderHost* host,
                                                   CommandLog* log, CommandProgress* progress) {
  TRenderOutcome out;
  if (Frames.Empty() || FrameWidth <= 0) {
    out.message = "没有可以制作的视频帧"_gbk;
    return out;
  }
  // A project that names files no longer there says which one.
  for (int i = 0; i < Frames.Count(); ++i)
    if (!Exists(FramePath(i))) {
      out.message = "视频帧文件 ("_gbk + FramePath(i) + ") 不存在"_gbk;
      return out;
    }
  for (const auto& v : Items)
    if (!v->Deleted && v->HasVoice && v->voice_type != 0 && !Exists(v->voice_txt)) {
      out.message = "声音文件 ("_gbk + v->voice_txt + ") 不存在"_gbk;
      return out;
    }
  // The project's own size is passed on as 0 by 0. The call below does the same for a size with a
  // side under 1.
  if (w == FrameWidth && h == FrameHeight) w = h = 0;
  AnsiString track = MakeSoundTrack(exeDir, host, log, progress);
  if (!track.empty() && !Exists(track)) track.clear();
  AnsiString target = OutputPath();
  // An existing video is replaced only if the host agrees; with no host or a refusal, the result
  // takes a free numbered name.
  if (Exists(target) && !(host != nullptr && host->MayReplace(target))) target = FreeNumberedName(target);
  // Made under a work name beside the target, which it takes only whole.
  AnsiString work = PathWithoutExtension(target) + "_work.mp4";
  if (Exists(work)) work = FreeNumberedName(work);  // never a file of the user's
  TEditedFrames frames(*this, host);
  // Draws each frame from the live project while encoding, so Items and Frames must not change
  // until it returns.
  const bool made = RawFramesToVideo(exeDir, frames, work, track, FramesPerSecond, w >= 1 && h >= 1 ? w : 0,
                                     w >= 1 && h >= 1 ? h : 0, 0, log, progress);
  // Tested before made, since a stopped render would otherwise be reported as a failed one.
  if (frames.stopped) {
    RemoveFile(work);
    out.message = "已停止制作"_gbk;
    return out;
  }
  if (!made || !Exists(work)) {
    RemoveFile(work);
    out.message = "制作不成功"_gbk;
    return out;
  }
  if (!RenameFileReplacing(work, target)) {
    RemoveFile(work);
    out.message = "制作不成功"_gbk;
    return out;
  }
  out.ok = true;
  out.result = target;
  out.message = "制作完毕"_gbk;
  return out;
}

}  // namespace hlxk
