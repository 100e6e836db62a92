// The hand palette of the head panel and the person generator of the
// toolbar's 头像 menu: hand shapes tried on the selected figure's hands and
// turned by the tool strip, named parts hidden, and a cartoon or normal
// person made from a drawn head document and its material file.
#include "document/layer.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/figure_page_checks.h"
#include "editor/main_window_model.h"
#include "foundation/material_lookup.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/figure/bone.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The bone of the hand that a hand button's press (left: 4, right: 8)
// or the tool strip works on.
constexpr int kRightHand = 4, kLeftHand = 8;

}  // namespace

// A button that ends exactly on the panel's edge still fits. With step 40, rowHeight 50 and
// panelWidth 100, a last button at 0, 0 gives 40, 0; one at 40, 0 would end at 120, so the place
// is 0, 50 and panelHeight becomes 100. Without a wrap panelHeight stays as the caller set it.
TPoint HandButtonPlace(const TRect* last, int step, int rowHeight, int panelWidth, int& panelHeight) {
  if (last == nullptr) return {0, 0};
  const int x = last->left + step;
  if (panelWidth < x + step) {
    const int top = last->top + rowHeight;
    panelHeight = top + rowHeight;
    return {0, top};
  }
  return {x, last->top};
}

AnsiString SuggestedPersonName(const AnsiString& documentFile) {
  const AnsiString stem = platform::ChangeFileExt(platform::ExtractFileName(documentFile), "");
  // The longer mark must come first because 大头 contains 头: 小明大头 would otherwise be cut to 小明大
  // instead of 小明.
  for (const AnsiString& mark : {"大头"_gbk, "头"_gbk, "脸"_gbk})
    if (const size_t at = stem.find(mark); at != AnsiString::npos) return stem.substr(0, at);
  return stem + "动漫"_gbk;
}

TStringList& TForm1::HandNames() {
  // Filled at the first use and kept; a listing that found nothing is tried again at the next
  // call.
  if (HandMaterialNames.Count() == 0) ListHandMaterials(HandMaterialNames);
  return HandMaterialNames;
}

// Looks for a figure before touching any state, so a failed try leaves the chosen hand and the
// kept texts as they were. HandTrialMode then tells RestoreTriedHand which text to use: 1 for
// joint 4, 2 for joint 8.
bool TForm1::TryHandShape(const AnsiString& name, int hand) {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr || layer->SelectedFigure(true) == nullptr) return false;
  HandFunTag = hand;
  // The hand as it was comes back with the next undo.
  (hand == kRightHand ? HandTrialText4 : HandTrialText8) = layer->GetBoneText(hand);
  HandTrialMode = hand == kRightHand ? 1 : 2;
  // The panel names the hands as the viewer sees them: its right hand is
  // the figure's own left one (joint 4).
  layer->SetFigureHandMaterial(name, hand == kLeftHandJoint, 0);
  page->PlaybackCached = page->ThumbCached = false;
  Doc.DocModified = true;
  RenderPage();
  return true;
}

// Puts back the text kept by the last TryHandShape, on the figure selected now. The kept text is
// not cleared and nothing is drawn here, so the caller has to render the page.
bool TForm1::RestoreTriedHand() {
  const AnsiString& before = HandTrialMode == 1 ? HandTrialText4 : HandTrialText8;
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  TU* figure = layer != nullptr ? layer->SelectedFigure(false) : nullptr;
  if (before.empty() || figure == nullptr) return false;
  const int i = figure->FindBoneByEndJoint(HandTrialMode == 1 ? kRightHand : kLeftHand);
  if (i < 0) return false;
  // The parts exactly as they were (not fitted to the tried shape's box).
  figure->bones[static_cast<size_t>(i)]->ReplaceParts(before);
  page->PlaybackCached = page->ThumbCached = false;
  return true;
}

bool TForm1::HandButtonDown(const AnsiString& name, TMouseButton button) {
  if (button == TMouseButton::kLeft) {
    if (!TryHandShape(name, kRightHand)) return false;
    platform::Ui().ShowStatusHint("右键左手"_gbk);
    return true;
  }
  return button == TMouseButton::kRight && TryHandShape(name, kLeftHand);
}

void TForm1::SelectHand(int hand) {
  HandFunTag = hand;
  RouteNamedCommand("skeleton_select_one", IntToText(hand), 0);
}

// Goes round the list in both directions: with three names, next leads from 2 to 0 and back leads
// from 0 to 2. An empty or unlisted HandStepName starts at 0 whichever way is asked.
bool TForm1::StepHandShape(bool next) {
  if (HandFunTag == 0) return false;
  const TStringList& names = HandNames();
  if (names.Count() == 0) return false;
  int p = -1;
  for (int i = 0; i < names.Count() && p < 0; ++i)
    if (EqualsNoCase(names[i], HandStepName)) p = i;
  if (HandStepName.empty() || p < 0)
    p = 0;
  else if (next)
    p = p + 1 < names.Count() ? p + 1 : 0;
  else
    p = p > 0 ? p - 1 : names.Count() - 1;
  // Kept before the try, so a try that fails for want of a figure still moves the next step on by
  // one.
  HandStepName = names[p];
  return TryHandShape(HandStepName, HandFunTag);
}

void TForm1::HandToolDown(THandTool tool, TMouseButton button) {
  // The command of each tool for the left and the right button (none: the
  // tool takes the left button only) and the hint of its left press.
  struct TToolCommands {
    THandTool tool;
    const char* left;
    const char* right;
    const char* hint;
  };
  static constexpr TToolCommands kTools[] = {
      {THandTool::kZoomOut, "skeleton_zoom_out", "skeleton_zoom_out_small", "右键小比例"},
      {THandTool::kZoomIn, "skeleton_zoom_in", "skeleton_zoom_in_small", "右键小比例"},
      {THandTool::kTurnLeft, "skeleton_rotate_l", "skeleton_rotate_l_small", "右键小角度"},
      {THandTool::kTurnRight, "skeleton_rotate_r", "skeleton_rotate_r_small", "右键小角度"},
      {THandTool::kFlipH, "skeleton_rotate_h", nullptr, nullptr},
      {THandTool::kFlipV, "skeleton_rotate_v", nullptr, nullptr},
      {THandTool::kClear, "skeleton_rotate_clear", nullptr, nullptr},
  };
  if (CurrentPage() == nullptr) return;
  const bool left = button == TMouseButton::kLeft;
  for (const TToolCommands& t : kTools) {
    if (t.tool != tool) continue;
    const char* command = left ? t.left : t.right;
    // A flip or clear pressed with the right button stops here, before a null command name is
    // sent.
    if (command == nullptr) return;
    RouteNamedCommand(command, "1", 0);
    if (left && t.hint != nullptr) platform::Ui().ShowStatusHint(platform::Utf8ToGbk(t.hint));
    return;
  }
}

// Answers true once for a run of calls with the same name: with the zoom on, A, A, B, A gives
// true, false, true, true. A name with blank material is not remembered, so its text is looked up
// at each call.
bool TForm1::WantsHandZoom(const AnsiString& name) {
  if (!HandZoomOn || name == ZoomedHandName) return false;
  if (Trim(HandMaterialText(name)).empty()) return false;
  ZoomedHandName = name;
  return true;
}

bool TForm1::HasNamedPartsShown() const {
  const TP* page = CurrentPage();
  const TL* layer = page != nullptr ? page->Current() : nullptr;
  for (int i = 0; layer != nullptr && i < layer->GroupCount; ++i) {
    const TG* g = layer->Group(i);
    if (g->Deleted || g->G_Hide) continue;
    for (int k = 0; k < g->UnitCount; ++k)
      if (!g->Unit(k)->KUName.empty()) return true;
  }
  return false;
}

void TForm1::HideNamedParts() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  RouteNamedCommand("act_light", "place_hide_uname", 0);
  DropSelection();
  UpdateSelectionPanels();
}

// The proposed name, the face's colour and the head text are all read before NewDocument replaces
// the head document. The questions and file checks also come before that point, so a refusal there
// leaves the head document open.
bool TForm1::GeneratePerson(bool normal) {
  StopPlayback();
  TP* page = CurrentPage();
  if (page == nullptr) return false;
  page->ParseRawText();
  const AnsiString check = CheckFacePartNames(page);
  if (!check.empty()) {
    // The check answers either a number or a message. Digits alone, such as 3, become a question
    // the user may wave through; other text is shown and ends the work.
    const bool count = !Trim(check).empty() && Trim(check).find_first_not_of("0123456789") == AnsiString::npos;
    if (!count) {
      platform::Ui().ShowMessage(check, "提示"_gbk, platform::kMsgOk);
      return false;
    }
    const AnsiString ask = "有"_gbk + Trim(check) + "处没有定义名称，不顾吗？"_gbk;
    if (platform::Ui().ShowMessage(ask, "提示"_gbk, platform::kMsgYesNo) != platform::kIdYes) {
      CountUnnamedShapes(page, true);
      RenderPage();
      return false;
    }
  }
  if (!Doc.DocFileName.empty()) LastMaterialName = SuggestedPersonName(Doc.DocFileName);
  const int skin = PartFillColour(page, "脸"_gbk);
  // The file name is tested after the question, since saving may be what gives the document its
  // name; the material's path is built from it.
  if (!AskSaveChanges() || Doc.DocFileName.empty()) return false;
  const AnsiString material = platform::ChangeFileExt(Doc.DocFileName, ".sc");
  if (!platform::FileExists(material)) {
    platform::Ui().ShowMessage("不存在素材文件:"_gbk + material, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  AnsiString head;
  if (!CharacterToolServices().FaceFileFigureText(material, head)) return false;
  const AnsiString suggested = LastMaterialName;
  NewDocument();
  BuildHistoryMenus();
  LastMaterialName = suggested;
  // The built-in person: the standard body, with the cartoon head for 卡通人.
  const AnsiString name = "人_"_gbk + ShortTimeStamp(platform::Clock().Now());
  PlaceMaterialOnPages(name, {}, true, true, StandardBodyForAngle(0));
  // Fetched anew: page belonged to the document that NewDocument replaced and must not be used
  // from here on.
  TP* person = CurrentPage();
  TL* layer = person != nullptr ? person->Current() : nullptr;
  if (layer == nullptr) return false;
  if (!normal)
    if (TG* body = layer->Group(layer->FirstSelectedGroup(true))) body->MakeCartoonHead(name);
  // Comes after MakeCartoonHead, so the drawn head goes onto either kind of person.
  layer->ReplaceFigureBoneParts(kHeadJoint, head, true, false);
  platform::RandomSource& random = platform::Random();
  random.Randomize();
  // Each call draws fresh numbers, so clothes and collar get colours of their own, while the skin
  // takes the face's colour read earlier.
  const auto randomColour = [&random] { return platform::RGB(random.Random(256), random.Random(256), random.Random(256)); };
  layer->ColourFigureParts("衣服"_gbk, randomColour());
  layer->ColourFigureParts("皮肤"_gbk, skin);
  layer->ColourFigureParts("衣领腰带"_gbk, randomColour());
  person->PlaybackCached = person->ThumbCached = false;
  Doc.DocModified = true;
  RenderPage();
  RefreshLists();
  UpdateSelectionPanels();
  return true;
}

}  // namespace hlxk
