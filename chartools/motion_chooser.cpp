/*
 * Plays built-in or file motions and expressions on one person and writes the frames or the track
 * out as text. Prepare gives player_ the bodies; the click and read methods put lines into it and
 * rewind, and repeated Tick calls show the frames from next_ on. FileTrack decides whether
 * PlayStandardAction loads the selected action or merely replays what the player holds, which also
 * governs the replay after a change of figure.
 */
#include "chartools/motion_chooser.h"

#include <algorithm>
#include <cmath>

#include "characters/motion_files.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Keeps repeated steps on two decimals, so that binary rounding errors do not add up over many
// clicks.
double Round2(double v) { return std::round(v * 100) / 100; }

}  // namespace

TMotionChooser::TMotionChooser()
    : actions_(MaterialIndexNames(BuiltInMaterialList(BuiltInMaterials::Tracks))),
      expressions_(MaterialIndexNames(BuiltInMaterialList(BuiltInMaterials::Smiles))) {
  CaptionLine = "提示：以标准直立人为基础"_gbk;
}

void TMotionChooser::Prepare(std::string_view figure_text, std::string_view material_file, int width,
                             int height) {
  figure_ = AnsiString(figure_text);
  file_ = AnsiString(material_file);
  width_ = width;
  height_ = height;
  player_.LoadBodies(width, height, figure_text, material_file);
}

bool TMotionChooser::ClickAction(int index) {
  repeat_ = false;
  // Cleared before the call below, which would otherwise replay the file's track in place of the
  // clicked action.
  FileTrack = false;
  // An index outside the list keeps the earlier selection.
  if (index >= 0 && index < static_cast<int>(actions_.size())) SelectedAction = index;
  return PlayStandardAction();
}

bool TMotionChooser::PlayStandardAction() {
  // The frames already in the player stay, so a change of fatness replays the file's motion and
  // does not swap in a built-in one.
  if (FileTrack) {
    RestartPlayback();
    return true;
  }
  if (actions_.empty()) return false;
  if (SelectedAction < 0 || SelectedAction >= static_cast<int>(actions_.size())) SelectedAction = 0;
  CaptionLine = actions_[static_cast<size_t>(SelectedAction)];
  const AnsiString lines = MaterialIndexEntry(BuiltInMaterialList(BuiltInMaterials::Tracks), CaptionLine);
  if (Trim(lines).empty()) return false;
  player_.LoadTrack(lines);
  RestartPlayback();
  return true;
}

bool TMotionChooser::ClickExpression(int index) {
  if (expressions_.empty()) return false;
  if (index >= 0 && index < static_cast<int>(expressions_.size())) SelectedExpression = index;
  if (SelectedExpression < 0 || SelectedExpression >= static_cast<int>(expressions_.size())) SelectedExpression = 0;
  const AnsiString lines = MaterialIndexEntry(BuiltInMaterialList(BuiltInMaterials::Smiles),
                                              expressions_[static_cast<size_t>(SelectedExpression)]);
  if (Trim(lines).empty()) return false;
  // The player takes the descriptors after "face=".
  TStringList skipped;
  // The hlxk:: is needed, as the member ReadExpressionFile hides the free function here. Frames is
  // left alone, and so is repeat_, unlike in ClickAction.
  player_.Expressions = hlxk::ReadExpressionFile(lines, skipped).faces;
  RestartPlayback();
  return true;
}

AnsiString TMotionChooser::SelectedActionName() const {
  if (SelectedAction < 0 || SelectedAction >= static_cast<int>(actions_.size())) return {};
  return actions_[static_cast<size_t>(SelectedAction)];
}

void TMotionChooser::ChangeFatness(int sign) {
  player_.PartScale = Round2(player_.PartScale + 0.05 * sign);
  PlayStandardAction();
}

void TMotionChooser::ChangeHeight(int sign) {
  // The floor holds at the low end: 0.1 less one step would be 0, and 0.1 is kept.
  HeightFactor = std::max(0.1, Round2(HeightFactor + 0.1 * sign));
  PlayStandardAction();
}

void TMotionChooser::ChangeZoom(bool in) {
  // The steps are not inverse: one in and one out multiply the zoom by 1.15 × 0.85 = 0.9775. The
  // limits cut the last step short, so 1.9 goes to 2.0 and not 2.185.
  ZoomFactor = in ? std::min(2.0, ZoomFactor * 1.15) : std::max(0.02, ZoomFactor * 0.85);
}

AnsiString TMotionChooser::SetShoulderBar(int position) {
  // Position 50 gives 1, 0 about 0.17 and 100 about 1.83, so the factor stays above zero over the
  // whole bar.
  player_.ShoulderFactor = (position - 50) / 60.0 + 1;
  return "肩宽调节"_gbk + RealToTextDecimals(player_.ShoulderFactor, 2);
}

AnsiString TMotionChooser::SetHipBar(int position) {
  player_.HipFactor = (position - 50) / 60.0 + 1;
  return "臀宽调节"_gbk + RealToTextDecimals(player_.HipFactor, 2);
}

AnsiString TMotionChooser::ReadTrackText(std::string_view text, std::string_view path) {
  if (AnsiString damaged = MotionTextProblem(text, true, path); !damaged.empty()) return damaged;
  TStringList notes;
  const TStringList lines = CappedTrackLines(text, notes);
  // Gathered aside and moved into the player in one step once the text has passed the check; blank
  // lines and name lines are left out.
  TStringList frames;
  bool named = false;
  for (const AnsiString& line : lines) {
    if (Trim(line).empty()) continue;
    if (EqualsNoCase(MaterialLineKey(line), "name")) {
      named = true;
      continue;
    }
    frames.Add(line);
  }
  repeat_ = false;
  CaptionLine = AnsiString(path);
  if (named) FileTrack = true;
  player_.Frames = std::move(frames);
  RestartPlayback();
  return {};
}

AnsiString TMotionChooser::ReadExpressionText(std::string_view text) {
  if (AnsiString damaged = MotionTextProblem(text, false, {}); !damaged.empty()) return damaged;
  TStringList notes;
  repeat_ = false;
  player_.Expressions = hlxk::ReadExpressionFile(text, notes).faces;
  RestartPlayback();
  return {};
}

AnsiString TMotionChooser::ReadTrackFile(const AnsiString& path) {
  std::string bytes;
  if (AnsiString why = ReadMotionFileBytes(path, bytes); !why.empty()) return why;
  return ReadTrackText(bytes, path);
}

AnsiString TMotionChooser::ReadExpressionFile(const AnsiString& path) {
  std::string bytes;
  if (AnsiString why = ReadMotionFileBytes(path, bytes); !why.empty()) return why;
  return ReadExpressionText(bytes);
}

AnsiString TMotionChooser::SaveMaterial(const AnsiString& path) {
  if (player_.FrameCount() == 0) return "未选动作"_gbk;
  TStringList block;
  // The block is named after the file without folder or extension: walk.sc gives walk.
  FrameGroups(platform::ChangeFileExt(platform::ExtractFileName(path), ""), block);
  const platform::FileResult written = platform::WriteWholeFile(path, block.Text());
  return written ? AnsiString{} : platform::SaveFailedMessage(written, path);
}

AnsiString TMotionChooser::SaveTrack(const AnsiString& path) {
  // This holds what was played, not what was loaded, so saving halfway through writes just the
  // frames shown so far.
  if (player_.BuiltTracks.Count() == 0) return "未选动作"_gbk;
  const platform::FileResult written = platform::WriteWholeFile(path, player_.BuiltTracks.Text());
  return written ? AnsiString{} : platform::SaveFailedMessage(written, path);
}

void TMotionChooser::RestartPlayback() {
  Messages.Clear();
  // Nothing is drawn here; the next Tick shows frame 0.
  next_ = 0;
}

bool TMotionChooser::Tick() {
  const int count = player_.FrameCount();
  if (next_ < count) {
    // The result is not looked at: a frame that cannot be shown still uses up its tick and
    // playback goes on.
    player_.ShowFrame(next_);
    ++next_;
    return true;
  }
  // The rewind takes a tick of its own: with 5 frames the sixth call shows nothing new and the
  // seventh shows frame 0. Without the count test an empty player on repeat would answer true
  // forever.
  if (repeat_ && count > 0) {
    next_ = 0;
    return true;
  }
  return false;
}

void TMotionChooser::SetRepeat(bool on) {
  // Switching off does not stop the run, which goes on to its last frame.
  repeat_ = on;
  if (on) RestartPlayback();
}

void TMotionChooser::FrameGroups(std::string_view name, TStringList& out) {
  if (player_.Frames.Count() > 0) {
    player_.WriteMaterialBlock(name, out);
    return;
  }
  // An expression alone: each face built on the person, as shown.
  out.Clear();
  out.Add("____HL_Block=" + AnsiString(name));
  for (int i = 0; i < player_.Expressions.Count(); ++i) {
    // Showing a face rebuilds player_.Group, which the next line writes out, so the player is left
    // on the last face built. A face that fails is left out, and the block may hold fewer groups
    // than there are expressions.
    if (!player_.ShowFrame(i)) continue;
    out.Add("G\r\n" + player_.Group->WriteUnitsGrouped({}) + "\r\nGEnd\r\n");
  }
  out.Add("____HL_BlockEnd");
}

}  // namespace hlxk
