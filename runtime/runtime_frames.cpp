// The frame loop of the runtime: segments of frames played live against the
// clock or recorded as fast as possible, the per-frame step of layers and
// groups with the copy animation of families, rendering and frame capture.
#include <algorithm>
#include <cmath>
#include <set>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/caches.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/saturating.h"
#include "platform/ui_services.h"
#include "runtime/frame_overlay.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_state.h"
#include "shapes/figure/bone.h"
#include "shapes/figure/held_group_source.h"
#include "shapes/gif_frames.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Every how many frames of its motion index copy 0's mode shows the next
// copy: 0 never, 1 every frame; -1 every frame within one pass of the copies.
int CopyStepPeriod(const TG& copy0) {
  const AnsiString& m = copy0.mode_style;
  if (m == "站立"_gbk || m == "绘画特效1"_gbk || m == "绘画特效2"_gbk || m == "动态绘画1"_gbk ||
      m == "动态绘画2"_gbk || m == "静止"_gbk || m == "清除模式"_gbk)
    return 0;
  if (m == "动图动作-极高速"_gbk || m == "动图动作-不动"_gbk) return 1;
  if (m == "动图动作-高速"_gbk) return 3;
  if (m == "动图动作-中速"_gbk) return 5;
  if (m == "动图动作-低速"_gbk) return 10;
  if (m == "动图动作-极低速"_gbk) return 25;
  if (m == "动图动作"_gbk) {
    const AnsiString& s = copy0.mode_speed;
    if (s == "高速"_gbk) return 3;
    if (s == "中速"_gbk) return 5;
    if (s == "低速"_gbk) return 10;
    if (s == "极低速"_gbk) return 25;
    return 1;
  }
  if (m == "动作一次"_gbk) return -1;
  return copy0.act_name == "停止"_gbk ? 0 : 1;
}

bool IsLive(const TG* g) { return g != nullptr && !g->Deleted; }

// The bound group g is held by the bone of the target's figure that carries
// its place: the bone paints it (before or after its parts) and the layer
// no longer paints it on its own.
void HangProp(TG& g, TG& target, const TG::TBodyPartPoint& at, int layer, int group) {
  if (&g == &target || at.figure >= target.UnitCount) return;
  TU& figure = *target.Unit(at.figure);
  if (at.bone >= static_cast<int>(figure.bones.size())) return;
  TKG& bone = *figure.bones[static_cast<size_t>(at.bone)];
  bone.held_layer = layer;
  bone.held_group = group;
  g.AttachedToBone = true;
}

}  // namespace

void TXKHeldGroups::PaintHeldGroup(int layer, int group, platform::TBitmap& bitmap) {
  TP* page = xk_.Page;
  if (page == nullptr) return;
  TL* held_layer = page->Layer(layer);
  if (held_layer == nullptr) return;
  TG* held = held_layer->Group(group);
  if (held == nullptr) return;
  held->Paint(bitmap, xk_.ResourceStream);
}

// --- Segments ------------------------------------------------------------------------------

int WaitMsOfSeconds(double seconds) {
  if (!(seconds > 0)) return 0;  // also NaN
  const double ms = seconds * 1000 + 0.5;
  return ms >= static_cast<double>(kLongestWaitMs) ? kLongestWaitMs : static_cast<int>(ms);
}

int SegmentFrames(double frames) {
  if (!(frames > 0)) return 0;  // also NaN
  return frames >= kLongestSegmentFrames ? kLongestSegmentFrames : static_cast<int>(frames);
}

void TXK::RunSegment(int frames, bool with_sound, bool keep_caption) {
  if (frames <= 0 || Page == nullptr) return;
  if (run_depth_ >= kMaxRunDepth) {
    NoteRunTooDeep();
    return;
  }
  ++run_depth_;
  PrepareSegment();
  PlayFrames(frames, with_sound, keep_caption);
  FinishSegment();
  --run_depth_;
}

namespace {

// A group holding a patterned frame scrolls it from its box's place: a
// frame already known starts again from where the box is now; one met for
// the first time takes its kind and a step of a quarter of its box.  False
// for any other group.
bool PrepareFrameScroll(TG& g) {
  const int kind = g.PatternFrameType();
  if (kind < 1) return false;
  if (g.frame_kind != kind) {
    g.frame_kind = kind;
    g.UpdateBox();
    g.scroll_step_x = static_cast<int>(std::floor(g.BoxW / 4));
    g.scroll_step_y = static_cast<int>(std::floor(g.BoxH / 4));
  }
  g.scroll_origin_x = g.BoxX;
  g.scroll_origin_y = g.BoxY;
  return true;
}

}  // namespace

void TXK::PrepareSegment() {
  Prepared = true;
  LayerMotionTexts.Clear();
  if (Page == nullptr) return;
  Page->ParseRawText();
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (PrepareFrameScroll(g)) continue;
      if (g.mode_continue != "连续"_gbk || g.mode_idx < 0) {
        g.mode_idx = 0;
        g.trk_dx = 0;
      }
    }
    LayerMotionTexts.Add({});
    if (layer.MotionExtra != "连续"_gbk || layer.MotionSteps < 0) {
      layer.MotionSteps = 0;
      layer.PrepareCyclicMove(PaperWidth, PaperHeight);
    }
  }
}

void TXK::PlayFrames(int frames, bool with_sound, bool keep_caption) {
  frames = std::min(frames, kLongestSegmentFrames);
  if (!Prepared) PrepareSegment();
  if (!keep_caption) {
    CaptionFrames = SaturatingAdd(CaptionFrames, frames);
    CaptionRevealPos = -1;
    CaptionFrameCount = 0;
  }
  if (run_.Recording) {
    if (!with_sound) {
      if (frames / 10 > 0 && !SoundAccounted) SoundTrack.Add("1=" + IntToText(frames / 10));
      SoundAccounted = false;
    }
    PlayFramesRecorded(frames, with_sound);
  } else {
    PlayFramesLive(frames, with_sound);
  }
}

void TXK::AfterLoop(bool with_sound) {
  if (with_sound) {
    const int c = run_.SoundClockMs / kFrameMs;
    FrameDebt = c - run_.FramesPlayed;
    run_.SoundClockFrames = c;
  } else {
    FrameDebt = 0;
  }
}

void TXK::PlayFramesRecorded(int frames, bool with_sound) {
  frames = std::min(SaturatingAdd(frames, FrameDebt), kLongestSegmentFrames);
  if (!with_sound) run_.SoundClockMs = SaturatingAdd(run_.SoundClockMs, frames * kFrameMs);
  for (int i = 0; i < frames; ++i) {
    if (run_.RuntimeFrameCounter > kMaxRecordedFrame) {
      NoteRecordingCap();
      break;
    }
    PlayOneFrame(i);
    // A turn of the event loop for every frame, so the window stays alive
    // and Stop is seen within one frame.
    platform::Ui().PumpEvents();
    if (run_.StopRequested) break;
  }
  AfterLoop(with_sound);
}

void TXK::PlayFramesLive(int frames, bool with_sound) {
  if (!with_sound) run_.SoundClockMs = SaturatingAdd(run_.SoundClockMs, frames * kFrameMs);
  for (int i = 0; i < frames; ++i) {
    PlayOneFrame(i);
    WaitMs(MsToNextFrame());
    if (run_.StopRequested) break;
  }
  AfterLoop(with_sound);
}

void TXK::PlayOneFrame(int i) {
  if (run_.RuntimeFrameCounter % 10 == 0) ShowRecordProgress();
  ++run_.FramesPlayed;
  ++run_.RuntimeFrameCounter;
  if (run_.Recording) Host().StepProgressBar();
  const bool reused = ReuseCachedFrame();
  AdvanceTimedSubtitle();
  // The page takes its step also when the frame's picture comes from the
  // cache, so the frames rendered after the cached ones show every element
  // where its motion has taken it.
  StepLayers(i);
  StepFrame(i, false);
  if (reused) return;
  RenderFrame();
  if (run_.Recording)
    CaptureFrame();
  else if (FrameCacheMode)
    SaveCachedFrame();
  ++run_.FramesDrawn;
}

bool TXK::ReuseCachedFrame() {
  if (FrameCacheDir.empty() || run_.RuntimeFrameCounter > CachedFrames) return false;
  // Only pictures are cached: a pages recording keeps page texts, and a
  // frame-sequence recording its own transparent frames.
  if (run_.RecordPagesMode || run_.TransparentFrames) return false;
  if (!run_.Recording && !FrameCacheMode) return false;
  const AnsiString cached = CachedFramePath(run_.RuntimeFrameCounter, ".bmp");
  if (!platform::FileExists(cached)) return false;
  if (run_.Recording && FrameFolder.empty()) return false;
  // The back buffer holds the cached picture either way: the captures after
  // the statement and during waits save what the frame shows.
  // A picture of another size (the paper was resized since) is not one of
  // this run's frames.
  platform::TBitmap picture;
  platform::TBitmap& frame = Frame();
  if (!picture.LoadFromFile(cached) || picture.Width() != frame.Width() ||
      picture.Height() != frame.Height())
    return false;
  frame.Canvas->Draw(0, 0, picture);
  if (run_.Recording) {
    run_.FrameRendered = true;
    return static_cast<bool>(platform::CopyWholeFile(cached, FrameFilePath(run_.RuntimeFrameCounter)));
  }
  ShowFrame();
  return true;
}

AnsiString TXK::CachedFramePath(int number, std::string_view extension) const {
  return platform::JoinPath(FrameCacheDir, "T" + IntToText(number) + AnsiString(extension));
}

int TXK::MsToNextFrame() {
  // Pacing against the run's schedule: frame n is due n frames after
  // StartTick.  A slow frame makes the next wait shorter; a run behind its
  // schedule waits 1 ms a frame until it has caught up; no wait is longer
  // than one frame.
  const long long due =
      static_cast<long long>(StartTick) + static_cast<long long>(run_.RuntimeFrameCounter) * kFrameMs;
  const long long wait = due - static_cast<long long>(clock_->TickCount());
  return wait > 0 ? static_cast<int>(std::min<long long>(wait, kFrameMs)) : 1;
}

void TXK::BeginLiveFrames(int frames, bool with_sound) {
  frames = std::min(frames, kLongestSegmentFrames);
  PrepareSegment();
  CaptionFrames = SaturatingAdd(CaptionFrames, frames);
  CaptionRevealPos = -1;
  CaptionFrameCount = 0;
  if (!with_sound) run_.SoundClockMs = SaturatingAdd(run_.SoundClockMs, frames * kFrameMs);
}

void TXK::EndLiveFrames(bool with_sound) {
  AfterLoop(with_sound);
  FinishSegment();
}

void TXK::FinishSegment() {
  std::set<AnsiString> continuing;
  if (Page != nullptr) {
    for (int li = 0; li < Page->LayerCount; ++li) {
      TL& layer = *Page->Layer(li);
      layer.FinishCyclicMove();
      for (int gi = 0; gi < layer.GroupCount; ++gi) {
        TG& g = *layer.Group(gi);
        if (g.act_name == "爆炸"_gbk) g.G_Hide = true;
        if (g.mode_continue != "连续"_gbk) {
          g.act_name.clear();
          if (g.mode_style.substr(0, g.mode_style.find('-')) != "动图动作"_gbk) g.mode_style.clear();
          g.Runtime.action_lines.Clear();
          g.Runtime.expression_queue.Clear();
        } else if (HasDollarMark(g.GName)) {
          continuing.insert(UpperAscii(FamilyOf(g.GName)));
        }
      }
    }
  }
  for (AnsiString& line : CopyCounters) {
    const TStringList parts = [&] {
      TStringList p;
      size_t start = 0;
      for (;;) {
        const size_t eq = line.find('=', start);
        p.Add(line.substr(start, eq - start));
        if (eq == AnsiString::npos) break;
        start = eq + 1;
      }
      return p;
    }();
    if (parts.Count() < 3) continue;
    const int current = TextToInt(parts[2]);
    if (continuing.count(UpperAscii(parts[0])) == 0 && current != -1 && current != 0)
      line = parts[0] + "=" + parts[1] + "=0";
  }
  if (TimedSubtitles.Empty()) TimedSubtitle.clear();
  run_.VideoStatementCount = 0;
  if (run_.SpeechSegmentKind == 1 || run_.SpeechSegmentKind == 2)
    run_.SpeechEnded = true;
}

// --- Frame steps -------------------------------------------------------------------------

void TXK::StepLayers(int frame) {
  if (Page == nullptr) return;
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    layer.StepMotion(frame, PaperWidth, PaperHeight, ResourceStream);
  }
}

void TXK::StepFrame(int frame, bool single_step) {
  if (Page == nullptr) return;
  RandomFractionList().Clear();  // families draw their random values anew each frame
  StepScoreEffect();
  std::vector<AnsiString> mirror_h, mirror_v, families;
  const auto note = [](std::vector<AnsiString>& list, const AnsiString& name) {
    for (const AnsiString& n : list)
      if (EqualsNoCase(n, name)) return;
    list.push_back(name);
  };
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    if (layer.MotionMode == "静止"_gbk || layer.MotionMode == "清除模式"_gbk) continue;
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (g.Deleted) continue;
      run_.StepMoved = run_.StepFlipH = run_.StepFlipV = false;
      StepGroupMotion(g, run_, frame, PaperWidth, PaperHeight, single_step, ResourceStream);
      if (g.bl_touch) ApplyTouchReaction(li, gi);
      // A person plays its action track and expression after its move.
      if (!g.frozen && (g.Runtime.action_lines.Count() > 0 || g.Runtime.expression_queue.Count() > 0))
        g.StepActionFrame(frame);
      if (!run_.StepMoved) continue;
      const bool family = HasDollarMark(g.GName);
      const AnsiString mirror_name = family ? FamilyOf(g.GName) + "$all" : g.GName;
      bool flip_h = run_.StepFlipH;
      if (g.mode_style == "来回移动"_gbk) {
        const TRectD b = g.GetBounds();
        const bool heading_left = g.MovesLeft();
        if ((heading_left && b.left < 0) || (!heading_left && b.right > PaperWidth)) flip_h = true;
      }
      if (flip_h)
        note(mirror_h, mirror_name);
      else if (run_.StepFlipV)
        note(mirror_v, mirror_name);
      if (family) note(families, FamilyOf(g.GName));
    }
  }
  for (const AnsiString& family : families) AnimateFamilyCopies(family);
  for (const AnsiString& name : mirror_h) ApplyToFamily(name, "rotate_hor", true);
  for (const AnsiString& name : mirror_v) ApplyToFamily(name, "rotate_ver", true);
  RotateSilentVideos();
}

// --- Silent videos take turns --------------------------------------------------------------

namespace {

// The live groups of the page showing a video without sound, in page order.
std::vector<TG*> SilentVideos(TP& page) {
  std::vector<TG*> out;
  for (int li = 0; li < page.LayerCount; ++li) {
    TL& layer = *page.Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG* g = layer.Group(gi);
      if (!g->Deleted && !g->MP4_file.empty() && !g->VideoHasSound) out.push_back(g);
    }
  }
  return out;
}

void StartVideoTurn(TG& g) {
  g.VideoWaiting = false;
  g.VideoPaused = false;
  g.VideoFrame = g.MP4_play_bg * 10 + 1;
}

}  // namespace

void TXK::QueueSilentVideos() {
  if (Page == nullptr) return;
  const std::vector<TG*> videos = SilentVideos(*Page);
  for (size_t i = 0; i < videos.size(); ++i) {
    videos[i]->VideoWaiting = i > 0;
    videos[i]->VideoPaused = i > 0;
  }
}

void TXK::RotateSilentVideos() {
  if (Page == nullptr) return;
  const std::vector<TG*> videos = SilentVideos(*Page);
  if (videos.size() < 2) return;
  int finished = -1;
  for (size_t i = 0; i < videos.size(); ++i)
    if (!videos[i]->VideoWaiting && videos[i]->VideoFrame > videos[i]->VideoLastFrame)
      finished = static_cast<int>(i);
  if (finished < 0) return;
  videos[static_cast<size_t>(finished)]->VideoWaiting = true;
  videos[static_cast<size_t>(finished)]->VideoPaused = true;
  StartVideoTurn(*videos[(static_cast<size_t>(finished) + 1) % videos.size()]);
}

void TXK::DeleteSoundVideos() {
  if (Page == nullptr) return;
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG* g = layer.Group(gi);
      if (!g->MP4_file.empty() && g->VideoHasSound) g->Deleted = true;
    }
  }
}

void TXK::AnimateFamilyCopies(std::string_view family) {
  const auto [li, gi] = Page->FindGroupByName(AnsiString(family) + "$0");
  TL* layer = Page->Layer(li);
  TG* copy0 = layer != nullptr ? layer->Group(gi) : nullptr;
  if (!IsLive(copy0)) return;
  const int period = CopyStepPeriod(*copy0);
  bool next = false;
  if (period == 1) {
    next = true;
  } else if (period > 1) {
    next = (copy0->mode_idx + 1) % period == 0;
  } else if (period == -1) {
    int count = 0, current = 0;
    next = FamilyCounter(family, count, current) && copy0->mode_idx < count;
  }
  if (next) ShowNextCopy(family, "1", copy0->mode_style == "动图动作-不动"_gbk, false);
}

// --- Rendering ------------------------------------------------------------------------------

void TXK::PaintFrame(platform::TBitmap& bitmap, bool with_background, bool with_bevel) {
  TCanvas& c = *bitmap.Canvas;
  if (run_.TransparentFrames) {
    c.Brush->Color = clWhite;
    c.FillRect({0, 0, bitmap.Width(), bitmap.Height()});
    if (Page != nullptr) {
      Page->ReplacePureWhite();
      Page->Paint(bitmap, ResourceStream, false);
    }
    return;
  }
  if (with_background) {
    c.Brush->Style = bsSolid;
    c.Brush->Color = static_cast<TColor>(BkColor);
    c.FillRect({0, 0, bitmap.Width(), bitmap.Height()});
    PaintSceneEffects(bitmap);
  }
  if (with_bevel) {
    c.Pen->Color = clWhite;
    c.MoveTo(0, bitmap.Height() - 1);
    c.LineTo(0, 0);
    c.LineTo(bitmap.Width() - 1, 0);
    c.Pen->Color = clGray;
    c.LineTo(bitmap.Width() - 1, bitmap.Height() - 1);
    c.LineTo(0, bitmap.Height() - 1);
  }
  if (Page != nullptr) Page->Paint(bitmap, ResourceStream, false);
  if (KeepBackground) {
    const AnsiString info = Host().InfoText();
    if (!info.empty()) {
      c.Brush->Style = bsClear;
      c.TextOut(3, 3, info);
    }
  }
}

void TXK::RenderFrame() {
  platform::TBitmap& frame = Frame();
  FollowBindings();
  PaintFrame(frame, true, false);
  TCanvas& c = *frame.Canvas;
  if (PrintLines != nullptr) {
    c.Brush->Style = bsClear;
    c.Font->Color = clBlack;
    c.Font->SetSize(10);
    int x = 20, y = 20;
    for (const AnsiString& line : *PrintLines) {
      c.TextOut(x, y, line);
      const int h = c.TextHeight(line.empty() ? AnsiString("A") : line);
      y += h + h / 2;
      if (y > PaperHeight) {
        y = 20;
        x += 200;
      }
    }
  }
  PaintCaption(frame);
  PaintNarration(frame);
  PaintPicSay(frame);
  PaintFrameOverlay(frame);
  if (TraceMode || DebugInfo) {
    c.Pen->Color = clRed;
    c.Pen->Width = 3;
    c.MoveTo(TargetX - 20, TargetY);
    c.LineTo(TargetX + 21, TargetY);
    c.MoveTo(TargetX, TargetY - 20);
    c.LineTo(TargetX, TargetY + 21);
    c.Pen->Width = 1;
  }
  PaintPointerOverlay(frame);
  DrawTurtleMarker(c);
  ShowFrame();
}

void TXK::PaintPointerOverlay(platform::TBitmap& frame) {
  if (!run_.DrawingHandShown) return;
  // The pointer character follows the drawing to the last drawn point (it
  // is seen there from the next frame on); without one the drawing hand is
  // drawn on this frame.
  if (!PointerCharacter.empty()) {
    if (Page != nullptr) Page->PlacePointerCharacter(PointerCharacter, DrawnPoints.last_x, DrawnPoints.last_y);
    return;
  }
  DrawDrawingHand(frame, run_);
}

void TXK::DrawTurtleMarker(TCanvas& c) {
  if (!run_.TurtleVisible) return;
  constexpr double kReach = 15;
  auto at = [this](double degrees, double reach) {
    const double a = degrees * M_PI / 180.0;
    return TPoint{static_cast<int>(std::lround(run_.TurtleX + std::cos(a) * reach)),
                  static_cast<int>(std::lround(run_.TurtleY - std::sin(a) * reach))};
  };
  c.Pen->Style = psSolid;
  c.Pen->Color = clRed;
  c.Pen->Width = 1;
  c.Brush->Style = bsSolid;
  c.Brush->Color = clRed;
  const double heading = run_.TurtleHeading;
  c.Polygon({at(heading, kReach), at(heading + 120, kReach), at(0, 0), at(heading + 240, kReach)});
}

void TXK::ShowFrame() {
  if (DrawToPaper) Host().ShowFrame(Frame());
  run_.FrameRendered = true;
  run_.NeedsRedraw = false;
}

void TXK::FollowBindings() {
  if (!BindActive || Page == nullptr) return;
  // The props hung on bones are hung again below: first every link of the
  // last frame goes, so that a prop let go or bound elsewhere is painted on
  // its own again (also when its figure comes later in the page).
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) layer.Group(gi)->ClearPropLinks();
  }
  // Only a page whose held elements the figures can find (the installed
  // source is this runtime's) hangs props on bones; elsewhere they follow
  // their place painted on their own.
  const auto* held = dynamic_cast<const TXKHeldGroups*>(&HeldGroups());
  const bool hang_props = held != nullptr && held->HeldPage() == Page;
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (g.Deleted || g.Binding.target.empty()) continue;
      const auto [tl, tg] = Page->FindGroupByName(ShownCopyName(g.Binding.target));
      TL* tlayer = Page->Layer(tl);
      TG* t = tlayer != nullptr ? tlayer->Group(tg) : nullptr;
      if (!IsLive(t)) {
        // A target that is not there (misspelt, or gone): the element stays
        // where it is, unbound, and the run's trace says why.
        AddDebugLine("绑定的目标"_gbk + g.Binding.target + "不存在"_gbk);
        platform::Ui().ShowStatusHint("绑定的目标"_gbk + g.Binding.target + "不存在"_gbk);
        g.Binding.target.clear();
        g.Binding.place.clear();
        g.Binding.bound = false;
        continue;
      }
      if (!UpdateBinding(g)) continue;
      if (&g == t) continue;
      const TRectD tb = t->GetBounds();
      const TRectD gb = g.GetBounds();
      const double cx = std::floor((gb.left + gb.right) / 2);
      const double cy = std::floor((gb.top + gb.bottom) / 2);
      const int th = static_cast<int>(std::floor((tb.bottom - tb.top) / 2));
      const int tw = static_cast<int>(std::floor((tb.right - tb.left) / 2));
      const int gh = static_cast<int>(std::floor((gb.bottom - gb.top) / 2));
      const double tcx = std::floor((tb.left + tb.right) / 2);
      const AnsiString& p = g.Binding.place;
      double x = cx, y = cy;
      if (p == "上边"_gbk) {
        x = tcx, y = std::floor(tb.top - gh) + th / 10;
      } else if (p == "上边靠下"_gbk) {
        x = tcx, y = std::floor(tb.top - gh) + th / 3;
      } else if (p == "下边"_gbk) {
        x = tcx, y = std::floor(tb.bottom + gh) - th / 10;
      } else if (p == "下边靠上"_gbk) {
        x = tcx, y = std::floor(tb.bottom + gh) - th / 3;
      } else if (p == "左边"_gbk) {
        x = std::floor(tb.left - tw) + tw / 10;
      } else if (p == "左边靠右"_gbk) {
        x = std::floor(tb.left - tw) + tw / 3;
      } else if (p == "右边"_gbk) {
        x = std::floor(tb.right + tw) - tw / 10;
      } else if (p == "右边靠左"_gbk) {
        x = std::floor(tb.right + tw) - tw / 3;
      } else {
        const TG::TBodyPartPoint at = t->BodyPartPoint(p);
        x = std::floor(at.x + g.Binding.dx);
        y = std::floor(at.y + g.Binding.dy);
        if (hang_props && at.figure >= 0 && at.bone >= 0) HangProp(g, *t, at, li, gi);
      }
      g.UpdateBox();  // the centre is taken from the group's box
      g.CenterAt(x, y);
      TurnWithTarget(g, *t);
    }
  }
}

// --- Waiting and capture ----------------------------------------------------------------

void TXK::WaitMs(int ms) {
  if (run_depth_ >= kMaxRunDepth) {
    NoteRunTooDeep();
    return;
  }
  ++run_depth_;
  const unsigned start = clock_->TickCount();
  unsigned last = start;
  for (;;) {
    const unsigned now = clock_->TickCount();
    if (now - last >= static_cast<unsigned>(kFrameMs)) {
      CaptureFrame();
      last = now;
    }
    if (run_.StopRequested) break;
    platform::Ui().PumpEvents();
    if (now - start >= static_cast<unsigned>(std::max(ms, 0))) break;
  }
  --run_depth_;
}

void TXK::WaitCapped(int limit, int ms) { WaitMs(ms <= 1 ? 1 : std::min(ms, limit)); }

AnsiString TXK::FrameFilePath(int number) const {
  return NumberedFramePath(FrameFolder, number, run_.TransparentFrames ? ".png" : kFrameExtension);
}

void TXK::CaptureFrame(int) {
  if (!run_.Recording || !run_.FrameRendered) return;
  if (run_.RecordPagesMode) {
    if (Page == nullptr) return;
    if (RecordedPages.Count() < kMaxRecordedPages) {
      RecordedPages.Add(Page->GetTextWithVoice());
    } else {
      NoteRecordingCap();
    }
    return;
  }
  if (FrameFolder.empty()) return;
  const AnsiString path = FrameFilePath(run_.RuntimeFrameCounter);
  if (run_.TransparentFrames) {
    TPngImage png;
    png.Assign(Frame());
    png.Transparent = true;
    png.TransparentColor = clWhite;
    png.SaveToFile(path);  // an unwritable frame is skipped
  } else {
    Frame().SaveToFile(path);
  }
}

void TXK::StartRecording() {
  // The frame folder starts empty (plain files only), so that no frame of
  // an earlier recording joins this one.
  if (!FrameFolder.empty()) {
    if (platform::DirectoryExists(FrameFolder))
      DeleteFolderFiles(FrameFolder);
    else
      platform::ForceDirectories(FrameFolder);
  }
  ClipStartFrames.clear();
  run_.RuntimeFrameCounter = 0;
  run_.FramesDrawn = 0;
  run_.FrameRendered = false;
  run_.RecordStartTick = clock_->TickCount();
  cap_noted_ = false;
}

void TXK::NoteRecordingCap() {
  if (cap_noted_) return;
  cap_noted_ = true;
  const AnsiString text = run_.RecordPagesMode
                              ? "录制的页面已达"_gbk + IntToText(kMaxRecordedPages) +
                                    "页，后面的页面不再保存。"_gbk
                              : "录制的画面已达"_gbk + IntToText(kMaxRecordedFrame + 1) +
                                    "帧，后面的画面不再录制。"_gbk;
  platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk);
}

void TXK::ShowRecordProgress() {
  AnsiString text = "生成:"_gbk + IntToText(run_.RuntimeFrameCounter / 10) + "秒,耗时:"_gbk +
                    IntToText(static_cast<int>((clock_->TickCount() - run_.RecordStartTick) / 1000)) +
                    "秒"_gbk;
  if (run_.FramesDrawn > 0) text += "(" + IntToText(run_.FramesDrawn) + ")";
  Host().ShowRecordProgress(text);
}

// --- Script operations ---------------------------------------------------------------------

TmyFun TXK::xk_run_one(std::string_view) {
  StepFrame(StepCounter, true);
  ++StepCounter;
  return {};
}

TmyFun TXK::xk_draw(std::string_view) {
  RenderFrame();
  return {};
}

TmyFun TXK::delay(std::string_view args) {
  const TXKArgs a(args);
  const int ms = a.Int(0);
  WaitMs(ms);
  return {IntToText(ms), {}};
}

}  // namespace hlxk
