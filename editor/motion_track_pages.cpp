#include <cmath>

#include "characters/motion_files.h"
#include "characters/motion_track.h"
#include "document/group_motion_services.h"
#include "document/group.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString TrackFilter() { return "动作文件( *.trk )|*.trk"_gbk; }
AnsiString ExpressionFilter() { return "表情文件( *.hap )|*.hap"_gbk; }

}  // namespace

AnsiString TForm1::ReadMotionFile(const AnsiString& file, bool is_motion) {
  std::string bytes;
  AnsiString why = ReadMotionFileBytes(file, bytes);
  if (why.empty()) why = MotionTextProblem(bytes, is_motion, file);
  if (!why.empty()) {
    platform::Ui().ShowMessage(why, "提示"_gbk, platform::kMsgOk);
    return {};
  }
  return AnsiString(std::move(bytes));
}

bool TForm1::OpenMotionAsPages(const AnsiString& file, const AnsiString& figure, bool is_motion) {
  AnsiString text;
  if (!file.empty()) {
    text = ReadMotionFile(file, is_motion);
    if (text.empty()) return false;
  }
  return LayMotionTextAsPages(text, figure, is_motion);
}

namespace {

// The track without its track_bg lines, the scale of the first one in
// `scale` (empty without one).  A running figure takes the line after the
// scale as its positioning head and does not play it; laid out as pages
// every frame is a page, the first one too, and the scale is kept for the
// next save.
AnsiString WithoutTrackScale(const AnsiString& motion, AnsiString& scale) {
  scale.clear();
  bool seen = false;
  AnsiString frames;
  for (const AnsiString& line : TStringList(motion)) {
    const size_t eq = line.find('=');
    if (eq != AnsiString::npos && EqualsNoCase(Trim(line.substr(0, eq)), "track_bg")) {
      if (!seen) scale = Trim(line.substr(eq + 1));
      seen = true;
      continue;
    }
    frames += line + "\r\n";
  }
  return frames;
}

// Every frame of the person's track finds a body for its facing (or the
// opposite facing's, mirrored).
bool EveryFrameHasABody(const TG& person) {
  for (const AnsiString& line : person.Runtime.action_lines) {
    const int facing = TTrk::FrameDirection(line);
    if (action_frames::BodyIndex(person, facing) < 0 && action_frames::BodyIndex(person, -facing) < 0) return false;
  }
  return true;
}

}  // namespace

int TForm1::LayMotionFrames(const AnsiString& motion, const AnsiString& figure, bool is_motion) {
  TG person;
  person.LoadActionFrames(figure, PaperHeight, PaperWidth);
  person.action_repeats = 0;  // 连续: the whole track, frame after frame
  person.ApplyActionTrack({}, "替换"_gbk);
  if (is_motion) {
    AnsiString scale;
    person.ApplyActionTrack(WithoutTrackScale(motion, scale), "替换"_gbk);
    TrackScale = TextToReal(scale) != 0 ? RealToText(TextToReal(scale)) : AnsiString{};
  } else {
    person.ApplyExpressionTrack(motion, "替换"_gbk);
    TrackScale.clear();
  }
  const int frames = person.ActionFrameCount();
  // Each posed frame's shapes go to its page as they are; the person takes
  // the next frame's body from its bodies.  A track with a facing the person
  // has no body for keeps the figure posed before, so its frames go to the
  // pages as their text.
  const bool hand_on = is_motion && EveryFrameHasABody(person);
  for (int i = 0; i < frames; ++i) {
    const int index = i == 0 ? 0 : AppendNewPage();
    TP* page = Doc.Page(index);
    if (page == nullptr) return i;
    if (is_motion) person.StepActionFrame(i);
    else person.StepExpressionFrame(i);
    person.RecalcBounds();
    page->ParseRawText();
    if (hand_on) page->InsertGroupShapes(person);
    else page->InsertText(person.WriteText(true, {}), 0, 0, false);
    page->DeleteFrameRects();
    page->PlaybackCached = page->ThumbCached = false;
  }
  return frames;
}

AnsiString TForm1::MotionPersonText(const AnsiString& figure) const {
  if (!Trim(figure).empty()) return figure;
  AnsiString person = GetMaterialText(MotionPersonName.empty() ? StandardPersonName() : MotionPersonName);
  if (Trim(person).empty()) person = GetMaterialText(StandardPersonName());
  // Without a material of that name: the built-in standard bodies.
  if (Trim(person).empty()) person = StandardPersonBodies();
  return person;
}

bool TForm1::LayMotionTextAsPages(const AnsiString& motion, const AnsiString& figure, bool is_motion) {
  if (Doc.PageCount == 0) return false;
  const AnsiString person = MotionPersonText(figure);
  Doc.CurPage = 0;
  if (!Trim(motion).empty()) {
    LayMotionFrames(motion, person, is_motion);
  } else {
    PlaceMaterialOnPages(StandardPersonName(), {}, true, false, FirstMaterialGroup(person));
  }
  Doc.DocModified = true;
  Doc.CurPage = 0;
  CurPageRow = 0;
  ScrollPageListToCurrent();
  InvalidatePageCache();
  RenderPage();
  RefreshLists();
  return true;
}

void TForm1::SaveMotionAs() {
  platform::FileDialogRequest request;
  request.filter = TrackFilter();
  request.defaultExt = "trk";
  if (!Doc.DocFileName.empty())
    request.defaultPath = platform::ChangeFileExt(platform::ExtractFileName(Doc.DocFileName), "");
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  if (!file.empty()) SaveMotionTrack(file, true);
}

bool TForm1::OpenMotionFileAsNewDocument(bool is_motion) {
  platform::FileDialogRequest request;
  request.filter = is_motion ? TrackFilter() : ExpressionFilter();
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (file.empty()) return false;
  // The file is read and checked before the open document is given up: a
  // damaged one leaves it as it was.
  const AnsiString text = ReadMotionFile(file, is_motion);
  if (text.empty()) return false;
  StopPlayback();
  if (!AskSaveChanges()) return false;
  NewDocument();
  Doc.DocKind = is_motion ? 2 : 3;
  if (is_motion) N_CmpLast = true;  // the previous frame under each page
  LayMotionTextAsPages(text, {}, is_motion);
  Doc.DocModified = false;
  return true;
}

bool TForm1::OpenMotionDocument(const AnsiString& path, bool is_motion) {
  const AnsiString text = ReadMotionFile(path, is_motion);
  if (text.empty()) return false;
  StopPlayback();
  NewDocument();
  Doc.DocFileName = path;
  // Pictures added from now on go to the side file of the document saved
  // beside the motion file, not to the untitled one.
  Doc.OpenSideFile();
  UpdateCaption(path);
  Doc.DocKind = is_motion ? 2 : 3;
  if (is_motion) N_CmpLast = true;  // the previous frame under each page
  LayMotionTextAsPages(text, {}, is_motion);
  Doc.DocModified = false;
  return true;
}

void TForm1::MakePersonMotion(const AnsiString& figure) {
  TrackScale.clear();
  if (MotionPersonName.empty()) MotionPersonName = StandardPersonName();
  StopPlayback();
  NewDocument();
  Doc.DocKind = 2;
  N_CmpLast = true;
  OpenMotionAsPages({}, figure, true);
  PresetSaveDialog(1, {});
  Doc.DocModified = false;
}

void TForm1::R11Click() {
  if (TutorialTakesClick()) return;
  StopPlayback();
  if (!AskSaveChanges()) return;
  MakePersonMotion({});
}

}  // namespace hlxk
