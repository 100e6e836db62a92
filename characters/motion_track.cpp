/*
 * Builds one figure at a time in Group from a body text, a pose line and an expression, for
 * showing, measuring or exporting. LoadBodies and LoadTrack fill the lists; after that SelectBody
 * picks the body for a frame's facing and BuildFrame joins it with the pose. Frame 0 has to be
 * built before the others, because its fit yields FrameScale and its bounds yield the offsets that
 * later frames reuse. Showing, measuring and exporting all work on the same Group and the same
 * state.
 */
#include "characters/motion_track.h"

#include <algorithm>

#include "characters/motion_files.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {

TTrk::TTrk() : Group(std::make_unique<TG>()) {}

TTrk::~TTrk() = default;

bool TTrk::LoadBodies(int width, int height, std::string_view body_text,
                      std::string_view file_name) {
  // Forgets the facing and body chosen from the previous list; a kept facing would make SelectBody
  // skip its look-up.
  CurrentDirection = -1;
  CurrentBody.clear();
  NormalisedBodies.Clear();
  SetPaperSize(width, height);
  Bodies.Clear();
  DirectionIndex.Clear();
  if (!file_name.empty() && platform::FileExists(file_name)) {
    TStringList blocks;
    SplitMaterialGroups(ReadTextFile(file_name), blocks);
    for (int i = 0; i < blocks.Count() && i < kMaxTrackBodies; ++i) {
      Bodies.Add(blocks[i]);
      DirectionIndex.Add(IntToText(TextToInt(ValueOfKeyInText("body_ori", blocks[i]))) + "=" +
                         IntToText(i));
    }
    if (blocks.Count() > kMaxTrackBodies) Notes.Add("人体太多，只用前"_gbk + IntToText(kMaxTrackBodies) + "个"_gbk);
  } else {
    Bodies.Add(AnsiString(body_text));
    // A lone body text counts as normalised and is used as given. DirectionIndex stays empty, so
    // SelectBody finds no facing and falls back on Bodies[0].
    NormalisedBodies.Add("0");
  }
  if (Bodies.Count() > 0) {
    Group->AddFigureFromTrack(BodyText(0), true, 1, 1, 1, 1);
    Group->MoveCenterTo(width / 2.0, height / 2.0);
  }
  return true;
}

bool TTrk::LoadTrack(std::string_view text) {
  const TTrackFile file = ReadTrackFile(text, Notes);
  Frames = file.frames;
  TrackOrigin = TrackOriginOf(file);
  return true;
}

int TTrk::FrameCount() const { return Frames.Count() > 0 ? Frames.Count() : Expressions.Count(); }

int TTrk::FrameDirection(std::string_view line) {
  size_t start = 0;
  // After the last field start is one past the line's size, which ends the loop. "track=10,20", a
  // TAB and "body_ori=90" give 90.
  while (start <= line.size()) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) tab = line.size();
    const std::string_view field = line.substr(start, tab - start);
    start = tab + 1;
    const size_t eq = field.find('=');
    if (eq != std::string_view::npos && EqualsNoCase(field.substr(0, eq), "body_ori"))
      return TextToInt(field.substr(eq + 1));
  }
  return 0;
}

AnsiString TTrk::BodyText(int i) {
  if (i < 0 || i >= Bodies.Count()) return {};
  const AnsiString index = IntToText(i);
  const auto& done = NormalisedBodies.Lines();
  // A body is normalised on first use by a round trip through Group, which replaces what Group
  // held; SelectBody therefore has to run before BuildFrame.
  if (std::find(done.begin(), done.end(), index) == done.end()) {
    Group->ReplaceFromText(Bodies[i]);
    Bodies[i] = Group->FigureExportText({});
    NormalisedBodies.Add(index);
  }
  return Bodies[i];
}

AnsiString TTrk::BodyForDirection(int angle) {
  // With two bodies for one angle the first in the list wins.
  for (int k = 0; k < DirectionIndex.Count(); ++k) {
    const AnsiString& line = DirectionIndex[k];
    if (TextToInt(SplitBefore("=", line)) != angle) continue;
    const int i = TextToInt(SplitAfter("=", line));
    return i >= 0 && i < Bodies.Count() ? BodyText(i) : AnsiString{};
  }
  return {};
}

// Looks a body up only when the facing changes. If 90 is asked for and only -90 is listed, that
// body is taken and Mirrored is set; with neither, the body of the previous facing stays in use.
void TTrk::SelectBody(std::string_view line) {
  const int d = FrameDirection(line);
  if (d != CurrentDirection) {
    Mirrored = false;
    AnsiString body = BodyForDirection(d);
    if (!body.empty()) {
      CurrentBody = std::move(body);
    } else if (body = BodyForDirection(-d); !body.empty()) {
      CurrentBody = std::move(body);
      Mirrored = true;
    } else {
      // The note names the facing that was asked for and found in neither
      // direction.
      Notes.Add("缺人体"_gbk + IntToText(d) + "度方向"_gbk);
    }
    // Set after a miss too, so a run of frames with the same missing facing gives one note.
    CurrentDirection = d;
  }
  if (CurrentBody.empty() && Bodies.Count() > 0) CurrentBody = Bodies[0];
}

void TTrk::BuildFrame(int i, bool with_expression) {
  AnsiString text;
  // Expressions repeat: with 3 of them, frame 7 takes the one at index 1.
  if (with_expression && Expressions.Count() > 0)
    text += "smile=" + Expressions[i % Expressions.Count()] + "\r\n";
  if (!TrackOrigin.empty()) text += "Left_Top=" + TrackOrigin + "\r\n";
  text += Frames[i] + "\r\n" + CurrentBody;
  if (i > 0) {
    Group->AddFigureFromTrack(text, false, FrameScale, FrameScale, ShoulderFactor, HipFactor);
  } else {
    // Frame 0 is fitted starting from scale 1, and the ratio it returns scales the frames after
    // it.
    FrameScale = 1;
    FrameScale = Group->AddFigureFromTrack(text, true, 1, 1, ShoulderFactor, HipFactor);
  }
}

bool TTrk::ShowFrame(int i) {
  if (Frames.Count() == 0) return ShowExpressionFrame(i);
  if (i < 0 || i >= Frames.Count()) return false;
  SelectBody(Frames[i]);
  if (i == 0) {
    BuiltTracks.Clear();
    Notes.Clear();
  }
  BuildFrame(i, true);
  if (Mirrored) Group->FlipHorizontal();
  if (PartScale != 1) Group->ScaleFigureParts(PartScale);
  // Measured after mirroring and part scaling, so that the box is that of the finished figure, and
  // before the move that depends on it.
  if (i == 0) ComputeCentring();
  Group->MoveBy(OffsetX, OffsetY);
  // Read after the move, so the kept track line describes the pose as placed on the paper.
  const AnsiString pose = Group->FirstPoseLine();
  if (!Trim(pose).empty()) BuiltTracks.Add("track=" + pose);
  return true;
}

bool TTrk::ShowExpressionFrame(int i) {
  if (i < 0 || i >= Expressions.Count()) return false;
  SelectBody({});
  AnsiString text = "smile=" + Expressions[i] + "\r\n";
  if (!TrackOrigin.empty()) text += "Left_Top=" + TrackOrigin + "\r\n";
  text += "\r\n" + CurrentBody;
  BuiltTracks.Clear();
  Notes.Clear();
  FrameScale = 1;
  FrameScale = Group->AddFigureFromTrack(text, true, 1, 1, ShoulderFactor, HipFactor);
  if (Mirrored) Group->FlipHorizontal();
  if (PartScale != 1) Group->ScaleFigureParts(PartScale);
  Group->MoveBy(OffsetX, OffsetY);
  return true;
}

void TTrk::ComputeCentring() {
  const TRectD box = Group->GetBounds();
  // On paper 800 wide, a box from 100 to 300 gives (800 - 200) / 2 - 100 = 200, which moves it to
  // 300..500, around the middle.
  OffsetX = (PaperWidth - (box.right - box.left)) / 2 - box.left;
  OffsetY = (PaperHeight - (box.bottom - box.top)) / 2 - box.top;
}

void TTrk::DrawFrameTo(TBitmap& bitmap) { Group->PaintInLayer(bitmap, nullptr); }

TRectD TTrk::FrameBounds(int i) {
  if (i < 0 || i >= Frames.Count()) return {};
  SelectBody(Frames[i]);
  BuildFrame(i, false);
  if (Mirrored) Group->FlipHorizontal();
  return Group->GetBounds();
}

AnsiString TTrk::FrameBlock(int i, const TRectD& box) {
  if (i < 0 || i >= Frames.Count()) return {};
  SelectBody(Frames[i]);
  BuildFrame(i, true);
  if (PartScale != 1) Group->ScaleFigureParts(PartScale);
  if (Mirrored) Group->FlipHorizontal();
  if (i == 0) ComputeCentring();
  Group->MoveBy(OffsetX, OffsetY);
  Group->AddFrameUnit(box, false);
  return "G\r\n" + Group->WriteUnitsGrouped({}) + "\r\nGEnd\r\n";
}

void TTrk::WriteMaterialBlock(std::string_view name, TStringList& list) {
  list.Clear();
  list.Add("____HL_Block=" + AnsiString(name));
  if (Frames.Count() > 0) {
    // The first pass joins the bounds of all frames and the second hands that one box to each
    // block, so the frames share a common extent. Both passes begin with frame 0, which sets the
    // scale.
    TRectD all = FrameBounds(0);
    for (int i = 1; i < Frames.Count(); ++i) {
      const TRectD b = FrameBounds(i);
      all = {std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
             std::max(all.bottom, b.bottom)};
    }
    for (int i = 0; i < Frames.Count(); ++i) list.Add(FrameBlock(i, all));
  }
  list.Add("____HL_BlockEnd");
}

}  // namespace hlxk
