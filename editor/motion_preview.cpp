#include "editor/motion_preview.h"

#include "characters/motion_track.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "shapes/bitmap_transforms.h"

namespace hlxk {

TMotionPreview::TMotionPreview() = default;
TMotionPreview::~TMotionPreview() = default;

std::vector<AnsiString> TMotionPreview::MotionNames() {
  std::vector<AnsiString> names;
  for (const AnsiString& line : BuiltInMaterialList(BuiltInMaterials::Tracks)) {
    if (!EqualsNoCase(MaterialLineKey(line), "name")) continue;
    const AnsiString name = Trim(SplitAfter("=", line));
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

int TMotionPreview::FrameCount() const { return player_ ? player_->FrameCount() : 0; }

bool TMotionPreview::Start(TForm1& form, std::string_view motion_name) {
  playing_ = false;
  frame_ = -1;
  TP* page = form.CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  const int selected = layer != nullptr ? layer->FirstSelectedGroup(false) : -1;
  if (selected < 0) {
    form.ShowFloatMessage("请先选择一个人物"_gbk);
    return false;
  }
  // The figure's export text: its pose line and its bones.
  CommandAnswer.clear();
  layer->ExecCommand("skeleton_get_kg_toText", "1");
  const AnsiString figure = CommandAnswer;
  CommandAnswer.clear();
  const AnsiString motion = MaterialIndexEntry(BuiltInMaterialList(BuiltInMaterials::Tracks), motion_name);
  if (Trim(figure).empty() || Trim(motion).empty()) {
    form.ShowFloatMessage(Trim(figure).empty() ? "请先选择一个人物"_gbk : "未选动作"_gbk);
    return false;
  }
  TG* group = layer->Group(selected);
  group->UpdateBox();
  left_ = group->BoxX;
  top_ = group->BoxY;
  if (!player_) player_ = std::make_unique<TTrk>();
  player_->Notes.Clear();
  player_->LoadBodies(form.PaperWidth, form.PaperHeight, figure, group->SC_File);
  player_->LoadTrack(motion);
  if (player_->FrameCount() == 0) {
    form.ShowFloatMessage("未选动作"_gbk);
    return false;
  }
  playing_ = true;
  return true;
}

bool TMotionPreview::ShowNextFrame(TForm1& form) {
  if (!playing_ || !player_ || !form.PaperBmp) return false;
  const int next = frame_ + 1;
  if (next >= player_->FrameCount() || !player_->ShowFrame(next)) {
    Stop(form);
    return false;
  }
  frame_ = next;
  TG& group = *player_->Group;
  // The motion stands where the selected figure stood, from frame 0 on.
  if (frame_ == 0) {
    group.UpdateBox();
    const TRectD b = group.GetBounds();
    dx_ = left_ - b.left;
    dy_ = top_ - b.top;
  }
  group.MoveBy(dx_, dy_);
  TBitmap& paper = *form.PaperBmp;
  paper.Canvas->Brush->Style = platform::bsSolid;
  paper.Canvas->Brush->Color = platform::clWhite;
  paper.Canvas->FillRect({0, 0, paper.Width(), paper.Height()});
  group.PaintInLayer(paper, nullptr);
  DrawBevelFrame(paper);
  form.View().PaperPaint();
  return true;
}

void TMotionPreview::Stop(TForm1& form) {
  const bool was_playing = playing_;
  playing_ = false;
  if (was_playing) form.RenderPage();
}

}  // namespace hlxk
