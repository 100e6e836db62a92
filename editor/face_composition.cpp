// The face composition of the main window: the material browser's face
// builder opened, then its chosen parts put on the head of the selected
// figure, or in make-person mode a new person built from them on a
// standard body.
#include <algorithm>

#include "document/document_file.h"
#include "document/face_part_sides.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/material_placing.h"
#include "editor/page_services.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/figure/figure_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

TRect Whole(const TRectD& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
          static_cast<int>(r.bottom)};
}

// The face parts in the order they go on the head: the key the builder is
// asked with, then each key they are put on (paired parts left first,
// with the side flag).
struct TPlacedPart {
  const char* ask;
  const char* onto[2];
};
constexpr TPlacedPart kPlacedParts[] = {{"Face", {"Face", nullptr}},       {"Brow_L", {"Brow_L", "Brow_R"}},
                                        {"Eye_L", {"Eye_L", "Eye_R"}},     {"Ear_L", {"Ear_L", "Ear_R"}},
                                        {"Mouth", {"Mouth", nullptr}},     {"Nose", {"Nose", nullptr}}};

// The chosen face parts and the hair on the head of the layer's selected
// figure turned by `angle`; the key placed last, empty when none was.
AnsiString PutFaceOnFigure(TL& layer, TFaceBuilderChoice& choice, int angle) {
  AnsiString last;
  for (const TPlacedPart& p : kPlacedParts) {
    if (!choice.HasPart(p.ask)) continue;
    const AnsiString text = choice.PartForAngle(p.ask, angle);
    if (Trim(text).empty()) continue;
    for (int side = 0; side < 2 && p.onto[side] != nullptr; ++side) {
      TFacePartRequest request;
      request.joint = kHeadJoint;
      // A part drawn as both sides gives each side its own shapes; one
      // drawn once is mirrored for the left.
      const bool paired = p.onto[1] != nullptr;
      AnsiString own;
      const bool split = paired && FacePartSideText(text, side == 0 ? 'L' : 'R', own);
      request.mirror = paired && side == 0 && !split;
      request.text = split ? own : text;
      request.part_name = p.onto[side];
      layer.SetFigureFacePart(request);
      last = p.onto[side];
    }
  }
  if (choice.HasPart("Hair")) {
    const TRectD face = choice.FaceBounds(), hair = choice.HairBounds();
    const AnsiString text = choice.PartForAngle("Hair", angle);
    if (!Trim(text).empty()) {
      layer.PlaceFigurePart(kHeadJoint, false, choice.LastFrontal(), Whole(hair), Whole(face), text, "Hair");
      last = "Hair";
    }
  }
  return last;
}

// The facing angles a person is built for, in order; a chosen suit offers
// only the angles of its groups.
int FirstOfferedAngle(TFaceBuilderChoice& choice) {
  static constexpr int kAngles[] = {0, -30, -60, -90, -120, -150, 180};
  const AnsiString suit = choice.SuitText();
  if (Trim(suit).empty()) return 0;
  TStringList groups;
  SplitMaterialGroups(suit, groups);
  for (int angle : kAngles)
    for (const AnsiString& g : groups.Lines())
      if (TextToInt(ValueOfKeyInText("suit_ori", g)) == angle) return angle;
  return 0;
}

}  // namespace

int TForm1::RunFaceBuilder(bool makePerson, const AnsiString& file) {
  if (CurrentPage() == nullptr) return 0;
  TFaceBuilderWindow* window = FaceBuilderWindow();
  if (window == nullptr) return 0;
  const int result = window->Run(makePerson, makePerson);
  TFaceBuilderChoice& choice = window->Choice();
  if (result == 6) {
    const AnsiString chosen = choice.SelectedFile();
    if (!chosen.empty()) OpenDocumentAsked(chosen);
    return 0;
  }
  if (result != 1) return 0;
  if (makePerson) {
    if (!file.empty()) ResetDocument();
    GeneratePersonFromFaceBuilder(choice.BigHead());
    if (file.empty()) return 0;
    // A person material is the page as one material; other files are the
    // document saved by their kind.
    const bool material = EqualsNoCase(platform::ExtractFileExt(file), ".sc");
    return (material ? WritePagesMaterialFile(0, file, true, true, false) : Doc.SaveByExtension(file)) ? 1 : 0;
  }
  TP* page = CurrentPage();
  page->ParseRawText();
  TL* layer = page->Current();
  if (layer == nullptr) return 0;
  PushLayerUndo();
  const AnsiString last = PutFaceOnFigure(*layer, choice, layer->SelectedFigureBodyOri());
  if (const AnsiString suit = choice.SuitText(); !Trim(suit).empty()) WearSuit(suit, 1);
  InvalidatePageCache();
  RenderPage();
  RefreshLayerList();
  if (!last.empty() && layer->SelectHeadPartByName(last)) RenderPage();
  return 0;
}

void TForm1::GeneratePersonFromFaceBuilder(bool headOnly) {
  TFaceBuilderWindow* window = FaceBuilderWindow();
  if (window == nullptr) return;
  TFaceBuilderChoice& choice = window->Choice();
  const int angle = FirstOfferedAngle(choice);
  const AnsiString name = "人_"_gbk + ShortTimeStamp(platform::Clock().Now());
  if (CurrentPage() == nullptr) AppendNewPage();
  const int start = std::max(0, Doc.CurPage);
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  InvalidatePageCache();
  Doc.SavePageUndoSnapshot();
  if (PlaceMaterialOnCurrentPage(Doc, name, {}, {true, true}, StandardBodyForAngle(angle)) <= 0) return;
  TL* layer = page->Current();
  if (layer == nullptr) return;
  TG* body = layer->Group(layer->FirstSelectedGroup(true));
  if (body != nullptr && choice.Cartoon()) body->MakeCartoonHead(name);
  PutFaceOnFigure(*layer, choice, angle);
  if (const AnsiString suit = choice.SuitText(); !Trim(suit).empty()) WearSuit(suit, 1);
  if (body != nullptr && choice.Kid()) body->MakeCartoonFace(name);
  if (headOnly) {
    const AnsiString head = layer->GetBoneText(kHeadJoint);
    page->ResetToEmptyLayer();
    PlaceMaterialOnCurrentPage(Doc, name, {}, {true, true}, head);
  }
  Doc.CurPage = start;
  InvalidatePageCache();
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
  UpdateSelectionPanels();
}

void TForm1::AddHeadOutline() {
  const AnsiString outline = GetMaterialText("头像轮廓"_gbk);
  PushLayerUndo();
  DropSelection();
  InsertTextIntoPage(outline, 0, 0, true, false);
  // The outline is the current layer's last group (a picture under it on
  // another layer may still be selected).
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer != nullptr && layer->GroupCount > 0)
    layer->Group(layer->GroupCount - 1)->MoveCenterTo(PaperWidth / 2.0, PaperHeight / 2.0);
  RenderPage();
  UpdateSelectionPanels();
}

void TForm1::SpeedButton90Click() {
  if (CharacterPanelAllPages)
    TurnFiguresOnAllPages();
  else
    TurnSelectedFigure();
}

void TForm1::TurnFiguresOnAllPages() {
  if (Doc.PageCount <= 0) return;
  bool turned = false;
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    TL* layer = page->Current();
    if (layer == nullptr || layer->GroupCount <= 0) continue;
    if (layer->Group(0)->TurnFigureAround() > 0) {
      page->PlaybackCached = page->ThumbCached = false;
      turned = true;
    }
  }
  if (turned) Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
  RefreshPageList();
}

void TForm1::TurnSelectedFigure() {
  TL* layer = CharacterPanelLayer();
  TG* group = layer != nullptr ? layer->Group(layer->FirstSelectedGroup(false)) : nullptr;
  if (group == nullptr || group->TurnFigureAround() < 0) return;
  Doc.DocModified = true;
  InvalidatePageCache();
  RenderPage();
}

void TForm1::SpeedButton111Click() {
  if (CurrentPage() == nullptr) return;
  RouteNamedCommand("get_unames", "1", 0);
  if (!Trim(LastCommandAnswer).empty())
    platform::Ui().ShowMessage(LastCommandAnswer, "提示"_gbk, platform::kMsgOk);
}

}  // namespace hlxk
