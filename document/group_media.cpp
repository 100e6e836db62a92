// The group's picture, frame-sequence and video sources: opening each one,
// working out a video's frame range, extracting its frames and sound into
// the caches, the display-mode outline, and painting the picture in its
// display mode (veil, spotlight, lasso, clip outline or named mask).
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>

#include "document/frame_sequence.h"
#include "document/group.h"
#include "document/video_extraction.h"
#include "document/video_transitions.h"
#include "foundation/argument_text.h"
#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

namespace {

// Used both for extracting frames and for turning seconds into frame numbers. The extent record
// holds seconds and no rate, so folders filled at another rate would not be recognised as such
// after a change here.
constexpr int kFramesPerSecond = 10;
// Kind of the placeholder shape of a picture, frame-sequence or video group.
constexpr int kSourcePlaceholderKind = 5555;
// Name of the file in a frame folder that records how many seconds of the
// video were extracted into it.
constexpr const char* kExtentFile = "\\extent.txt";

AnsiString FrameFile(const AnsiString& folder, int frame) {
  return folder + "\\" + IntToTextPadded(frame, 5) + ".jpg";
}

// The lowest byte is red and the third is blue, so 0x0000FF is pure red.
QColor ToQColor(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int Floor(double v) { return static_cast<int>(std::floor(v)); }

AnsiString ToolFolder() {
  return ProgramFolderPath.empty() ? platform::ProgramFolderModelPath() : ProgramFolderPath;
}

// Start seconds and play times are kept within the length ffmpeg is given
// for a whole video, so frame numbers never overflow.
int ClampSeconds(long long v) {
  // Negative values survive the clamp because OpenVideo reads a minus sign as backwards play.
  return static_cast<int>(std::clamp<long long>(v, -kWholeVideoSeconds, kWholeVideoSeconds));
}

void RemoveFile(const AnsiString& path) {
  QFile::remove(platform::ModelToQPath(path));
}

bool HasText(const AnsiString& s) { return !Trim(s).empty(); }

// The frame number one past the play range (start + play time).
int RangeEnd(int start, int play_time) {
  // Frame numbers start at 1, so a start of 2 seconds and a play time of 3 cover frames 21 to 50,
  // and the result is 20 + 30 + 1 = 51.
  return start * kFramesPerSecond + play_time * kFramesPerSecond + 1;
}

// The frame range of the play mode: fast plays 0.3 of it, slow three times.
int ModeAdjustedLastFrame(const AnsiString& play_mode, int last) {
  // A last frame of 100 becomes 30 for fast play and 300 for slow play; any other mode keeps 100.
  if (play_mode == "快进"_gbk) return static_cast<int>(std::floor(last * 0.3));
  if (play_mode == "慢放"_gbk) return last * 3;
  return last;
}

// Seconds recorded as extracted into the folder; -1 when nothing recorded
// (a cache made before the record existed).
int ExtractedSeconds(const AnsiString& folder) {
  const AnsiString record = folder + kExtentFile;
  if (!platform::FileExists(record)) return -1;
  return TextToInt(Trim(ReadTextFile(record)));
}

// The cache holds the frames the play range needs: its start frame, and
// every frame up to the range's end unless fewer seconds were extracted
// only because the video ends there.
bool CacheCovers(const AnsiString& folder, int start, int play_time) {
  if (folder.empty()) return false;
  // A start of 4 seconds needs frame 41 to exist. With a play time of 6 the record must then say
  // at least 10 seconds. The record holds the seconds asked for, not those found, so a video
  // shorter than that is not extracted again on each opening.
  if (!platform::FileExists(FrameFile(folder, start * kFramesPerSecond + 1))) return false;
  const int extracted = ExtractedSeconds(folder);
  if (extracted < 0) return true;
  return extracted >= VideoExtractSeconds(start, play_time);
}

void FillWith(TCanvas& c, const TRect& r, TColor colour) {
  c.Brush->Style = bsSolid;
  c.Brush->Color = colour;
  c.FillRect(r);
}

void FillOutline(TCanvas& c, const TmyPo& outline, TColor colour) {
  c.Brush->Style = bsSolid;
  c.Brush->Color = colour;
  // The border is drawn in the fill colour, so the outline's edge pixels belong to the filled
  // area.
  c.Pen->Style = psSolid;
  c.Pen->Color = colour;
  c.Pen->Width = 1;
  c.Polygon(outline);
}

// The veil (inside of the outline lightened) or spotlight (outside
// lightened) over r: the outline filled grey on black (or black on grey) in
// the work bitmap, ORed onto the page.
void LayVeil(TG& g, TCanvas& page, const TRect& r, bool veil) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0 || !VideoWorkSizeFits(w, h)) return;
  if (!g.WorkBitmap) g.WorkBitmap = std::make_unique<TBitmap>();
  TBitmap& work = *g.WorkBitmap;
  work.Transparent = false;
  work.SetSize(w, h);
  TCanvas& wc = *work.Canvas;
  wc.CopyMode = cmSrcCopy;
  g.PlaceModeOutline(r.left, r.top);
  // ORing with black leaves a page pixel as it is, while 0x78 in a channel lifts it: 0x40 becomes
  // 0x78 and 0x80 becomes 0xF8. The work bitmap has its origin at r's corner, so it takes the
  // relative ModeOutline and not the page one.
  FillWith(wc, {0, 0, w, h}, veil ? clBlack : TColor(0x787878));
  FillOutline(wc, g.ModeOutline, veil ? TColor(0x787878) : clBlack);
  page.CopyMode = cmSrcPaint;
  page.StretchDraw(r, work);
  // The page canvas is shared with later drawing, so the plain copy mode is put back.
  page.CopyMode = cmSrcCopy;
}

// The lasso: the outline placed at r's top-left as a closed red line.
void DrawLasso(TG& g, TCanvas& page, const TRect& r) {
  g.PlaceModeOutline(r.left, r.top);
  page.Pen->Color = clRed;
  page.Pen->Width = 2;
  page.Pen->Style = psSolid;
  DrawClosedPolyline(page, g.ModeOutlineAbs);
  page.Pen->Width = 1;
}

}  // namespace

// Counts from the beginning of the video, not from startSecond, because extraction starts there:
// start 5 and play time 10 give 15. A play time of zero or less asks for the whole video. The sum
// is made in long long so that it cannot overflow before it is capped.
int VideoExtractSeconds(int startSecond, int playTime) {
  if (playTime <= 0) return kWholeVideoSeconds;
  const long long end = static_cast<long long>(startSecond < 0 ? 0 : startSecond) + playTime;
  return end > kWholeVideoSeconds ? kWholeVideoSeconds : static_cast<int>(end);
}

bool ExtractVideoFramesInto(const AnsiString& tools, const AnsiString& file,
                            const AnsiString& folder, int seconds, CommandLog* log,
                            CommandProgress* progress) {
  if (file.empty() || folder.empty()) return false;
  platform::ForceDirectories(folder);
  // The kept frame count and extent belong to the frames that are replaced.
  RemoveFile(folder + "\\files.txt");
  RemoveFile(folder + kExtentFile);
  const bool ok = VideoToJpgFrames(tools, file, folder, kFramesPerSecond, seconds, log, progress);
  // Written only after a successful run, so the record does not promise seconds that a failed run
  // never delivered.
  if (ok) SaveTextFile(folder + kExtentFile, IntToText(seconds));
  return ok;
}

// --- Opening a source ---------------------------------------------------------------

bool TG::SetPictureOrColour(const AnsiString& name) {
  // A dashed name makes a flat image in the box's size, any other name is loaded as a file. Only
  // the colour branch sets graph_rect; for a file the caller places the picture.
  if (!Picture) Picture = std::make_unique<TPngImage>();
  if (!IsDashedName(name)) {
    if (name.empty()) return false;
    return LoadImageAsPng(*Picture, name);
  }
  UpdateBox();
  int w = Floor(BoxW);
  int h = Floor(BoxH);
  // A side without extent gets 150 pixels, so a box of 0 by 80 gives an image of 150 by 80. The
  // size is checked before the image is allocated, and a refusal leaves the old picture in place.
  if (w <= 0) w = 150;
  if (h <= 0) h = 150;
  if (!VideoWorkSizeFits(w, h)) return false;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ToQColor(ColorOfDashedName(name)));
  Picture->SetImage(image);
  graph_rect = {BoxX, BoxY, BoxX + w, BoxY + h};
  return true;
}

void TG::OpenPicture(const AnsiString& name) {
  const bool colour = IsDashedName(name);
  if (!colour && (name.empty() || !platform::FileExists(name))) return;
  if (UnitCount == 0) AddUnit(0, 0, 0, 0, colour ? 0 : kSourcePlaceholderKind, 0, {}, {}, 0, 0, false);
  RecalcBounds();
  graph_file = name;
  if (!Picture) Picture = std::make_unique<TPngImage>();
  // This bitmap is a copy of the picture that the mask and clip modes reuse between paints; kept,
  // it would show the previous picture.
  PictureBitmap.reset();
  if (SetPictureOrColour(name) && !Picture->Empty()) {
    graph_rect = {BoxX, BoxY, BoxX + Picture->Width(), BoxY + Picture->Height()};
    SetUnitsRect(graph_rect.left, graph_rect.top, graph_rect.right, graph_rect.bottom);
  }
}

void TG::OpenFrameSequence(const AnsiString& file) {
  if (file.empty() || !platform::FileExists(file)) return;
  if (UnitCount == 0) AddUnit(0, 0, 0, 0, kSourcePlaceholderKind, 0, {}, {}, 0, 0, false);
  gsc_file = file;
  if (!FrameSequence) FrameSequence = std::make_unique<Tgsc>();
  if (FrameSequence->Open(file)) {
    // The sequence is placed at the page origin in its own frame size, unlike OpenPicture, which
    // keeps the group's top-left corner.
    graph_rect = {0, 0, static_cast<double>(FrameSequence->FrameWidth()),
                  static_cast<double>(FrameSequence->FrameHeight())};
    SetUnitsRect(graph_rect.left, graph_rect.top, graph_rect.right, graph_rect.bottom);
  }
}

void TG::ExtractVideoFrames(CommandProgress* bar) {
  if (FramesFolder.empty()) FramesFolder = WorkFolderForFile(MP4_file, false);
  if (FramesFolder.empty()) return;
  platform::ForceDirectories(FramesFolder);
  // The success flag is not passed on; OpenVideo and ReopenVideo judge the outcome by the frames
  // they then find in the folder.
  ExtractVideoFramesInto(ToolFolder(), MP4_file, FramesFolder,
                         VideoExtractSeconds(MP4_play_bg, MP4_play_Time), nullptr, bar);
}

void TG::SetVideoStart(const AnsiString& start_second, CommandProgress* bar) {
  // Here a negative start simply becomes 0 and does not turn the direction. A start of 3 seconds
  // makes frame 31 the current one.
  MP4_play_bg = std::max(0, ClampSeconds(TextToInt(start_second)));
  VideoFrame = MP4_play_bg * kFramesPerSecond + 1;
  if (FramesFolder.empty() && !MP4_file.empty()) FramesFolder = WorkFolderForFile(MP4_file, false);
  if (!MP4_file.empty() && !CacheCovers(FramesFolder, MP4_play_bg, MP4_play_Time))
    ExtractVideoFrames(bar);
}

// Returns the path of the video's sound file, or empty text when the file is missing, no sound is
// wanted or the conversion left no file. The frame cache is filled before the last frame is worked
// out, because that number is read from the folder.
AnsiString TG::OpenVideo(const AnsiString& file, const AnsiString& take_sound,
                         const AnsiString& loop, const AnsiString& play_mode,
                         const AnsiString& start_second, const AnsiString& play_time,
                         CommandProgress* bar) {
  AnsiString result;
  if (file.empty() || !platform::FileExists(file)) return result;
  if (UnitCount == 0) AddUnit(0, 0, 0, 0, kSourcePlaceholderKind, 0, {}, {}, 0, 0, false);
  MP4_file = file;
  MP4_play_mode = play_mode;

  bool backwards = false;
  // A blank play time becomes -1, which is not the same as a written 0: -1 holds the start frame,
  // 0 plays on to the last cached frame. A written -8 means 8 seconds backwards, and its sign is
  // removed so that it cannot be mistaken for the blank case.
  if (HasText(play_time)) {
    MP4_play_Time = ClampSeconds(TextToInt(play_time));
    if (MP4_play_Time < 0) {
      backwards = true;
      MP4_play_Time = -MP4_play_Time;
    }
  } else {
    MP4_play_Time = -1;
  }
  MP4_play_bg = ClampSeconds(TextToInt(start_second));
  if (MP4_play_bg < 0) {
    backwards = true;
    MP4_play_bg = 0;
  }
  VideoReverse = backwards;

  mode_old_ang = 0;
  VideoFrame = MP4_play_bg * kFramesPerSecond + 1;
  VideoFinished = false;
  FramesFolder = WorkFolderForFile(file, false);
  if (!CacheCovers(FramesFolder, MP4_play_bg, MP4_play_Time)) ExtractVideoFrames(bar);
  VideoLastFrame = FramesFolder.empty() ? 0 : NextFrameNumber(FramesFolder, ".jpg");
  if (!bl_MP4_box) {
    // Too few frames suggest that the cache is not usable, so extraction is tried once more. The
    // sound seconds use whole division: 57 frames count as 5 seconds.
    if (VideoLastFrame < 3) {
      ExtractVideoFrames(bar);
      VideoLastFrame = FramesFolder.empty() ? 0 : NextFrameNumber(FramesFolder, ".jpg");
    }
    CacheSoundSeconds(file, IntToText(VideoLastFrame / kFramesPerSecond));
  }

  if (MP4_play_Time > 0) {
    // The range can only shorten what the folder holds: an end of 51 with a last frame of 40
    // leaves 40.
    const int end = RangeEnd(MP4_play_bg, MP4_play_Time);
    if (end < VideoLastFrame) VideoLastFrame = end;
  } else if (MP4_play_Time == -1) {
    VideoLastFrame = MP4_play_bg * kFramesPerSecond + 1;
  }
  // The mode factor comes after the limit, so it scales the play range and not the whole cache.
  VideoLastFrame = ModeAdjustedLastFrame(play_mode, VideoLastFrame);
  if (!WorkBitmap) WorkBitmap = std::make_unique<TBitmap>();

  // The sound of the whole video, once per video file.
  VideoHasSound = take_sound == "要"_gbk && !bl_MP4_box;
  VideoWaiting = false;
  if (VideoHasSound) {
    const AnsiString speak = ToolFolder() + "\\speak";
    // The name is made from the video file, so a later opening of the same video finds the
    // finished sound and skips the conversion.
    const AnsiString wav =
        speak + "\\" + SpeechCacheName("文件"_gbk, file, "无"_gbk) + ".wav";
    if (!platform::FileExists(wav)) {
      platform::ForceDirectories(speak);
      ToPcm8kMonoWav(ToolFolder(), file, wav, "2.5", nullptr, bar);
    }
    if (platform::FileExists(wav)) result = wav;
  }

  VideoLoop = bl_MP4_box ? "否"_gbk : loop;
  if (!FrameImage) FrameImage = std::make_unique<QImage>();
  // The first frame gives the group its size. If it cannot be loaded, the rectangle and the shapes
  // stay as they were.
  if (!FramesFolder.empty() && platform::FileExists(FrameFile(FramesFolder, VideoFrame)) &&
      LoadVideoFrame(VideoFrame)) {
    MP4_rect = {0, 0, static_cast<double>(FrameImage->width()),
                static_cast<double>(FrameImage->height())};
    SetUnitsRect(MP4_rect.left, MP4_rect.top, MP4_rect.right, MP4_rect.bottom);
  }
  return result;
}

// Changes the source of a group without adding a shape, resizing the shapes or preparing sound;
// looping is switched off. The result is empty on both paths.
AnsiString TG::ReopenVideo(const AnsiString& file, const AnsiString& play_mode,
                           const AnsiString& start_second, const AnsiString& play_time) {
  if (file.empty() || !platform::FileExists(file)) return {};
  MP4_file = file;
  FramesFolder = WorkFolderForFile(file, false);
  MP4_play_bg = ClampSeconds(TextToInt(start_second));
  VideoFrame = MP4_play_bg * kFramesPerSecond + 1;
  MP4_play_Time = ClampSeconds(TextToInt(play_time));
  if (!CacheCovers(FramesFolder, MP4_play_bg, MP4_play_Time)) ExtractVideoFrames(nullptr);
  VideoLastFrame = FramesFolder.empty() ? 0 : NextFrameNumber(FramesFolder, ".jpg");
  if (MP4_play_Time > 0) {
    const int end = RangeEnd(MP4_play_bg, MP4_play_Time);
    if (end < VideoLastFrame) VideoLastFrame = end;
  }
  VideoLastFrame = ModeAdjustedLastFrame(play_mode, VideoLastFrame);
  if (!WorkBitmap) WorkBitmap = std::make_unique<TBitmap>();
  if (!FrameImage) FrameImage = std::make_unique<QImage>();
  VideoLoop = "否"_gbk;
  if (!FramesFolder.empty() && platform::FileExists(FrameFile(FramesFolder, VideoFrame)))
    LoadVideoFrame(VideoFrame);
  return {};
}

void TG::SetShapeMode(std::string_view text) {
  shape_mode = SplitBefore("=", text);
  ModeOutlineAbs.clear();
  ModeOutline.clear();
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return;
  std::string_view rest = text.substr(eq + 1);
  // As many points as ';' characters: each "x,y" before one.
  while (true) {
    // A point counts only when a semicolon follows it, so "1,2;3,4" gives one point and "1,2;3,4;"
    // gives two.
    const size_t semi = rest.find(';');
    if (semi == std::string_view::npos) break;
    const std::string_view pair = rest.substr(0, semi);
    const AnsiString x = SplitBefore(",", pair), y = SplitAfter(",", pair);
    ModeOutlineAbs.push_back({Floor(TextToReal(x)), Floor(TextToReal(y))});
    rest = rest.substr(semi + 1);
  }
  // Stored relative to the group's corner so that the outline can be placed again wherever the
  // picture is painted: the point 130,90 in a group at 100,50 becomes 30,40.
  const TRectD b = GetBounds();
  const int left = Floor(b.left), top = Floor(b.top);
  for (const TPoint& p : ModeOutlineAbs) ModeOutline.push_back({p.x - left, p.y - top});
}

// --- Painting the picture -------------------------------------------------------------

void TG::PaintPicture(TBitmap& bitmap) {
  // Flat colours follow the group's size.
  if (IsDashedName(graph_file)) {
    RecalcBounds();
    if (!Picture || Picture->Empty() || Picture->Width() != Floor(BoxW) ||
        Picture->Height() != Floor(BoxH))
      SetPictureOrColour(graph_file);
  }
  // Slideshow: graph_file, entry 0, entry 1 ... the last entry, graph_file.
  if (PictureList.Count() > 0) {
    // Time is counted in paints: with SlideInterval 5 the sixth paint changes the picture.
    // PictureListIndex names what comes next, 0 for graph_file and n for entry n - 1. With two
    // entries it runs 0, 1, 2 and back to 0.
    ++SlideTick;
    if (SlideTick > SlideInterval) {
      SlideTick = 0;
      // These are dropped before the next picture is loaded, so that the mask and clip modes build
      // them afresh.
      MaskPng0.reset();
      MaskPng1.reset();
      PictureBitmap.reset();
      if (PictureListIndex > 0) {
        const AnsiString& entry = PictureList[PictureListIndex - 1];
        // An entry whose file is missing still uses up its turn, and the previous picture stays on
        // view.
        if (IsDashedName(entry) || platform::FileExists(entry)) SetPictureOrColour(entry);
        ++PictureListIndex;
        if (PictureListIndex > PictureList.Count()) PictureListIndex = 0;
      } else {
        SetPictureOrColour(graph_file);
        PictureListIndex = 1;
      }
    }
  }
  if (!Picture || Picture->Empty()) return;
  const TRect r = FloorRectD(graph_rect);
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0 || !VideoWorkSizeFits(w, h)) return;
  TCanvas& page = *bitmap.Canvas;
  const QImage& picture = Picture->Image();
  auto plain = [&] {
    page.CopyMode = cmSrcCopy;
    page.StretchDrawImage(r, picture);
  };
  auto picture_bitmap = [&]() -> TBitmap& {
    if (!PictureBitmap) {
      PictureBitmap = std::make_unique<TBitmap>();
      Picture->AssignTo(*PictureBitmap);
      PictureBitmap->Transparent = false;
    }
    return *PictureBitmap;
  };
  if (!WorkBitmap) WorkBitmap = std::make_unique<TBitmap>();
  TBitmap& work = *WorkBitmap;
  work.Transparent = false;
  TCanvas& wc = *work.Canvas;
  const bool outline = ModeOutline.size() > 2;

  if (shape_mode == "半透明"_gbk || shape_mode == "聚焦"_gbk) {
    plain();
    if (outline) LayVeil(*this, page, r, shape_mode == "半透明"_gbk);
    return;
  }
  if (shape_mode == "圈选"_gbk) {
    plain();
    DrawLasso(*this, page, r);
    return;
  }
  if (!shape_mode.empty() && shape_mode != "无"_gbk) {
    // A named mask: the picture inside the mask, the page outside it.
    work.SetSize(w, h);
    wc.CopyMode = cmSrcCopy;
    FillWith(wc, {0, 0, w, h}, clBlack);
    TBitmap& pb = picture_bitmap();
    if (!MaskPng0) {
      // The object is kept even when loading fails, so a missing mask is not looked up again at
      // each paint.
      MaskPng0 = std::make_unique<TPngImage>();
      LoadMaskPicture(*MaskPng0, "0", shape_mode);
    }
    const bool drawable = IsMaskShapeName(shape_mode);
    if (drawable)
      DrawMaskShape(work, {0, 0, w, h}, shape_mode, "0");
    else if (!MaskPng0->Empty())
      StretchFrameInto(wc, {0, 0, w, h}, MaskPng0->Image());
    wc.CopyMode = cmSrcAnd;
    wc.StretchDraw({0, 0, w, h}, pb);
    wc.CopyMode = cmSrcCopy;
    if (!MaskPng1) {
      MaskPng1 = std::make_unique<TPngImage>();
      LoadMaskPicture(*MaskPng1, "1", shape_mode);
    }
    if (drawable) {
      DrawMaskShape(bitmap, r, shape_mode, "1");
    } else if (!MaskPng1->Empty()) {
      page.CopyMode = cmSrcAnd;
      if (MaskPng1->HasAlpha())
        MaskPng1->StretchDraw(page, r);
      else
        StretchFrameInto(page, r, MaskPng1->Image());
    }
    page.CopyMode = cmSrcPaint;
    page.Draw(r.left, r.top, work);
    page.CopyMode = cmSrcCopy;
    return;
  }
  // An outline needs at least three points to enclose an area; with fewer the whole picture is
  // shown.
  if (!outline) {
    plain();
    return;
  }
  // Clip: the picture shows only inside the outline.
  TBitmap& pb = picture_bitmap();
  // The size is floored from the difference, while r floors each edge, so they can differ by a
  // pixel: edges 0.6 and 10.4 give cw = 9 but a width of 10 in r. The final StretchDraw evens this
  // out.
  const int cw = Floor(graph_rect.right - graph_rect.left);
  const int ch = Floor(graph_rect.bottom - graph_rect.top);
  if (cw <= 0 || ch <= 0 || !VideoWorkSizeFits(cw, ch)) return;
  work.SetSize(cw, ch);
  wc.CopyMode = cmSrcCopy;
  FillWith(wc, {0, 0, cw, ch}, clBlack);
  // White ANDed with the picture keeps it, black around it removes it. The same outline is then
  // blackened on the page, so the OR brings the picture in unchanged.
  FillOutline(wc, ModeOutline, clWhite);
  wc.CopyMode = cmSrcAnd;
  wc.StretchDraw({0, 0, cw, ch}, pb);
  wc.CopyMode = cmSrcCopy;
  PlaceModeOutline(r.left, r.top);
  FillOutline(page, ModeOutlineAbs, clBlack);
  page.CopyMode = cmSrcPaint;
  page.StretchDraw(r, work);
  page.CopyMode = cmSrcCopy;
}

// --- Painting the video --------------------------------------------------------------

void TG::PaintVideoFrameScaled(TBitmap& bitmap, double divisor) {
  CheckVideoEnd();
  // Written as a negated test so that a divisor that is not a number is refused as well as zero
  // and negative ones. With a divisor of 3, counts 30, 31 and 32 all show frame 10.
  if (!(divisor > 0)) return;
  if (!LoadVideoFrame(Floor(VideoFrame / divisor))) return;
  StretchFrameInto(*bitmap.Canvas, FloorRectD(MP4_rect), *FrameImage);
}

void TG::PaintVideo(TBitmap& bitmap) {
  // A video whose file was missing when it was opened has no frame image.
  if (VideoOff || !FrameImage) return;
  if (FramesFolder.empty()) FramesFolder = WorkFolderForFile(MP4_file, false);
  // Without a play mode the shape mode gets the first try at painting the frame; if it declines,
  // the outline and play mode steps below follow.
  if (MP4_play_mode.empty() || MP4_play_mode == "无"_gbk) {
    if (PaintVideoFrameShaped(bitmap, shape_mode)) return;
  }
  // These three modes draw over a finished frame, so their outline must not lead into the clipping
  // branch, which returns early.
  const bool overlay_mode =
      shape_mode == "半透明"_gbk || shape_mode == "圈选"_gbk || shape_mode == "聚焦"_gbk;
  if (ModeOutline.size() > 2 && !overlay_mode) {
    PaintVideoFrameInOutline(bitmap);
    return;
  }
  if (!PaintVideoFrameShaped(bitmap, MP4_play_mode)) {
    if (VideoReverse)
      PaintVideoFrameReverse(bitmap);
    else
      PaintVideoByMode(bitmap);
  }
  if (overlay_mode) {
    if (ModeOutline.size() < 3) return;
    TCanvas& page = *bitmap.Canvas;
    const TRect r = FloorRectD(MP4_rect);
    if (shape_mode == "圈选"_gbk) {
      if (Picture && !Picture->Empty()) page.StretchDrawImage(r, Picture->Image());
      DrawLasso(*this, page, r);
    } else {
      LayVeil(*this, page, r, shape_mode == "半透明"_gbk);
    }
  }
  // The back-and-forth modes turn direction at each end of a looping video.
  if (VideoFrame >= VideoLastFrame && VideoLoop == "是"_gbk &&
      (MP4_play_mode == "顺放倒放"_gbk || MP4_play_mode == "倒放顺放"_gbk))
    mode_old_ang = mode_old_ang != 1 ? 1 : 0;
}

}  // namespace hlxk
