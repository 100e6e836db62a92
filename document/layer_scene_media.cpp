// Scene operations of the layer that make picture, frame-sequence and
// video groups for a program run.
#include "document/layer.h"
#include "foundation/program_switches.h"
#include "platform/gbk.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The group becomes current and live again; false for an index outside
// the list.
TG* Revive(TL& layer, int index) {
  TG* g = layer.Group(index);
  if (g == nullptr) return nullptr;
  layer.CurrentGroup = index;
  g->Deleted = false;
  return g;
}

}  // namespace

void TL::AddPictureGroup(std::string_view file, bool select, int segment) {
  AppendGroup(select);
  SetPictureGroup(GroupCount - 1, file, select, segment);
}

void TL::SetPictureGroup(int index, std::string_view file, bool /*select*/, int segment) {
  TG* g = Revive(*this, index);
  if (g == nullptr) return;
  g->OpenPicture(AnsiString(file));
  g->run_run_idx = segment;
  g->GName = platform::ExtractFileName(file);
  // Selected whatever the caller asked.
  g->G_select = 1;
}

void TL::AddFrameSequenceGroup(std::string_view file, bool select, int segment) {
  AppendGroup(select);
  TG& g = *Group(CurrentGroup);
  g.OpenFrameSequence(AnsiString(file));
  g.run_run_idx = segment;
  g.GName = platform::ExtractFileName(file);
  g.G_select = 1;
}

AnsiString TL::AddVideoGroup(const TVideoArgs& args) {
  AppendGroup(args.select);
  return SetVideoGroup(GroupCount - 1, args);
}

AnsiString TL::SetVideoGroup(int index, const TVideoArgs& args) {
  TG* g = Revive(*this, index);
  if (g == nullptr) return {};
  if (args.select) g->G_select = 1;
  g->bl_MP4_box = args.boxed;
  g->run_run_idx = args.segment;
  if (args.loop_word != "是"_gbk) g->VideoStatementMark = args.video_statement;
  const AnsiString sound = g->OpenVideo(args.file, args.sound_word, args.loop_word,
                                        args.play_mode, args.start_second, args.play_time,
                                        args.bar);
  g->GName = "视频-"_gbk + platform::ExtractFileName(args.file);
  g->VideoYesNo = args.yes_no;
  return sound;
}

}  // namespace hlxk
