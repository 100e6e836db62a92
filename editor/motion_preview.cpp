/*
 * Plays a built-in motion with the selected figure, painted over the paper picture. Play ends a
 * running preview, lets Start check the selection and load the player, then turns the timer on;
 * each Tick has ShowNextFrame pose, shift and paint one frame. The frame number, the shift and the
 * head-step count carry over from tick to tick. End draws the real page again, whether the motion
 * ran out or Stop was called.
 */
#include "editor/motion_preview.h"

#include <QFile>

#include "characters/motion_track.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/main_window_model.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "editor/work_folders.h"
#include "foundation/folder_archive.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/packed_file.h"
#include "foundation/sound_files_speech.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/work_files.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"
#include "shapes/bitmap_transforms.h"

namespace hlxk {

TMotionPreview::TMotionPreview(TOpenDocument& document, TMainDisplay& display,
                               const TWorkFolders& folders, const int& paper_width,
                               const int& paper_height)
    : document_(document),
      display_(display),
      folders_(folders),
      paperWidth_(paper_width),
      paperHeight_(paper_height) {}
// Defined here because the unique_ptr needs the complete TTrk to delete it, and the header only
// declares that class.
TMotionPreview::~TMotionPreview() = default;

std::vector<AnsiString> TMotionPreview::MotionNames() {
  return MaterialIndexNames(BuiltInMaterialList(BuiltInMaterials::Tracks));
}

AnsiString TMotionPreview::RandomMotionName() {
  const std::vector<AnsiString> names = MotionNames();
  if (names.empty()) return {};
  return names[static_cast<size_t>(platform::Random().Random(static_cast<int>(names.size())))];
}

int TMotionPreview::FrameCount() const { return player_ ? player_->FrameCount() : 0; }

bool TMotionPreview::Start(std::string_view motion_name, bool head_turn) {
  // The counters are reset before the checks, so a refused start leaves nothing playing and
  // Frame() at -1.
  playing_ = false;
  frame_ = -1;
  headTurn_ = head_turn;
  headSteps_ = 0;
  TP* page = document_.Document().Current();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  const int selected = layer != nullptr ? layer->FirstSelectedGroup(false) : -1;
  if (selected < 0) {
    display_.ShowFloatMessage("请先选择一个人物"_gbk);
    return false;
  }
  // The figure's export text: its pose line and its bones.
  const AnsiString figure = layer->ExecCommand("skeleton_get_kg_toText", "1").value_or(AnsiString{});
  const AnsiString motion = MaterialIndexEntry(BuiltInMaterialList(BuiltInMaterials::Tracks), motion_name);
  if (Trim(figure).empty() || Trim(motion).empty()) {
    display_.ShowFloatMessage(Trim(figure).empty() ? "请先选择一个人物"_gbk : "未选动作"_gbk);
    return false;
  }
  TG* group = layer->Group(selected);
  // The box is brought up to date before its corner is kept; ShowNextFrame later puts frame 0 on
  // this corner.
  group->UpdateBox();
  left_ = group->BoxX;
  top_ = group->BoxY;
  // The player is kept from one preview to the next, so its old notes are cleared before the new
  // bodies and track are loaded.
  if (!player_) player_ = std::make_unique<TTrk>();
  player_->Notes.Clear();
  player_->LoadBodies(paperWidth_, paperHeight_, figure, group->SC_File);
  player_->LoadTrack(motion);
  if (player_->FrameCount() == 0) {
    display_.ShowFloatMessage("未选动作"_gbk);
    return false;
  }
  playing_ = true;
  return true;
}

bool TMotionPreview::ShowNextFrame() {
  if (!playing_ || !player_ || display_.PaperBitmap() == nullptr) return false;
  const int next = frame_ + 1;
  TG& group = *player_->Group;
  // frame_ stays at the last track frame during the head turn, so each tick comes back here and
  // headSteps_ alone counts on: with 20 frames, next stays 20 for six ticks and the seventh ends
  // the preview.
  if (next >= player_->FrameCount()) {
    // The head turns in six steps after the last frame.
    static constexpr int kHeadSteps[6][2] = {{-30, 0}, {-30, 0}, {30, 0}, {70, 0}, {0, 10}, {0, 10}};
    if (!headTurn_ || headSteps_ >= 6) {
      End();
      return false;
    }
    group.AnimateFigureFace(kHeadSteps[headSteps_][0], kHeadSteps[headSteps_][1]);
    ++headSteps_;
    ShowGroup(group);
    return true;
  }
  if (!player_->ShowFrame(next)) {
    End();
    return false;
  }
  frame_ = next;
  // The motion stands where the selected figure stood, from frame 0 on.
  if (frame_ == 0) {
    // With left_ at 300 and frame 0's bounds beginning at 120, dx_ becomes 180. Later frames reuse
    // that shift instead of measuring again, so the motion's own travel across the paper is kept.
    group.UpdateBox();
    const TRectD b = group.GetBounds();
    dx_ = left_ - b.left;
    dy_ = top_ - b.top;
  }
  group.MoveBy(dx_, dy_);
  ShowGroup(group);
  return true;
}

void TMotionPreview::ShowGroup(TG& group) {
  TBitmap& paper = *display_.PaperBitmap();
  paper.Canvas->Brush->Style = platform::bsSolid;
  paper.Canvas->Brush->Color = platform::clWhite;
  paper.Canvas->FillRect({0, 0, paper.Width(), paper.Height()});
  group.PaintInLayer(paper, nullptr);
  DrawBevelFrame(paper);
  display_.View().PaperPaint();
}

void TMotionPreview::End() {
  // Only a preview that was running can have painted over the page, so stopping an idle one draws
  // nothing.
  const bool was_playing = playing_;
  playing_ = false;
  if (was_playing) display_.RenderPage();
}

}  // namespace hlxk

namespace hlxk {

using namespace hlxk::literals;

// --- The preview and its timer -------------------------------------------------------------

bool TMotionPreview::PlayRandom(bool greet) {
  const AnsiString name = RandomMotionName();
  if (name.empty()) return false;
  return Play(name, greet, true);
}

bool TMotionPreview::Play(const AnsiString& motion_name, bool greet, bool head_turn) {
  Stop();
  if (!Start(motion_name, head_turn)) return false;
  if (greet) {
    const AnsiString exe_dir = folders_.ProgramFolder();
    const AnsiString speak = exe_dir + "\\speak";
    const AnsiString file = speak + "\\nihao.wav";
    // The sound is made only when it is missing, then looked for again: if the helper made none,
    // the motion plays silently.
    if (!platform::FileExists(file))
      SpeakWithTtsHelper(exe_dir, speak, "aisBABYXu", "你好,我来了"_gbk, "nihao.wav", 50, 50, 50, 2);
    if (platform::FileExists(file)) platform::SoundOutput(platform::kVoiceChannel).Play(file, 0, false);
  }
  Timer.Interval = 80;
  Timer.SetEnabled(true);
  return true;
}

void TMotionPreview::Stop() {
  if (Timer.Enabled) Timer.SetEnabled(false);
  End();
}

void TMotionPreview::Tick() {
  // Off while the frame is drawn, so the next interval starts after the drawing and an ended
  // motion leaves the timer off.
  Timer.SetEnabled(false);
  if (ShowNextFrame()) Timer.SetEnabled(true);
}

// --- The test menu's motion index -----------------------------------------------------------

void TForm1::N4Click() {
  if (!BuildTrackIndex(ExeDir)) {
    platform::Ui().ShowMessage("保存失败"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  platform::Ui().ShowMessage("OK", "提示"_gbk, platform::kMsgOk);
}

}  // namespace hlxk
