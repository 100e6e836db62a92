// The character panel PnMan over the drawing area: its body-part buttons
// choose a bone of the selected skeleton figure, its tools take and put a
// part, replace parts and suits, add light and dark dots and reorder the
// parts.  Every edit reaches the figure through the named commands and the
// page's figure operations; the panel keeps only the part taken.
#include "editor/character_panel.h"

#include <algorithm>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "foundation/material_lookup.h"
#include "platform/canvas.h"
#include "platform/ui_services.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The hints name the sides as the character tools do: joint 4 is the
// right hand.
const TBodyPartButton kBodyPartButtons[] = {
    {"BB_Man0", 20, "脸"},           {"SpeedButton55", 19, "脖子"},   {"SpeedButton56", 0, "上衣"},
    {"SpeedButton57", 10, "下衣"},   {"SpeedButton58", 6, "左上臂"},  {"SpeedButton59", 2, "右上臂"},
    {"SpeedButton60", 3, "右下臂"},  {"SpeedButton61", 7, "左下臂"},  {"SpeedButton62", 4, "右手"},
    {"SpeedButton63", 8, "左手"},    {"SpeedButton64", 12, "右大腿"}, {"SpeedButton65", 16, "左大腿"},
    {"SpeedButton66", 13, "右小腿"}, {"SpeedButton67", 17, "左小腿"}, {"SpeedButton68", 14, "右脚"},
    {"SpeedButton69", 18, "左脚"},
};

// The box of what is not white in the picture; empty when all is white.
TRect InkedBox(platform::TBitmap& picture) {
  const platform::TColor white = platform::RGB(255, 255, 255);
  // The box starts inside out, so the first inked pixel sets all four sides. Right and bottom lie
  // one past the ink: a single pixel at (5, 7) gives 5, 7, 6, 8.
  TRect box{picture.Width(), picture.Height(), 0, 0};
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.Canvas->Pixels(x, y) == white) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  // Without ink the right side is still 0 and not beyond the left, which gives the empty box.
  return box.right > box.left ? box : TRect{};
}

// The message is written as UTF-8 in the source and converted here, while the caption is a GBK
// literal already.
void SayNoPart(const char* message) {
  platform::Ui().ShowMessage(platform::Utf8ToGbk(message), "提示"_gbk, platform::kMsgOk);
}

}  // namespace

// The span views a constant table, so it stays valid for the whole run; its order is that of the
// boxes from PaintCharacterPanelPerson.
std::span<const TBodyPartButton> BodyPartButtons() { return kBodyPartButtons; }

std::vector<TRect> PaintCharacterPanelPerson(platform::TBitmap& picture) {
  const int w = picture.Width(), h = picture.Height();
  TG person;
  person.ReplaceFromText(StandardBodyForAngle(0));
  // The figure is fitted once, before any painting, so the boxes match the picture painted at the
  // end.
  person.FitBoxScaled(0.95, w, h);
  std::vector<TRect> boxes;
  platform::TBitmap part(w, h);
  for (const TBodyPartButton& button : kBodyPartButtons) {
    // Wiped before each part; otherwise the box would also take in the parts painted earlier.
    FillBitmap(part, platform::RGB(255, 255, 255));
    person.PaintBonePart(part, nullptr, button.joint);
    // A part without ink still adds its empty box, so box i belongs to button i.
    boxes.push_back(InkedBox(part));
  }
  FillBitmap(picture, platform::RGB(255, 255, 255));
  person.PaintInLayer(picture, nullptr);
  return boxes;
}

TL* TForm1::CharacterPanelLayer() {
  TP* page = CurrentPage();
  if (page == nullptr) return nullptr;
  // The page's raw text is parsed before its current layer is asked for. The result may be null,
  // which the callers test.
  page->ParseRawText();
  return page->Current();
}

int TForm1::CharacterPanelJoint() {
  TL* layer = CharacterPanelLayer();
  // Joint 0 is a real part (the upper garment), so "none" is a negative number and callers test
  // for < 0.
  return layer != nullptr ? layer->SelectedFigureJoint() : -1;
}

void TForm1::ShowCharacterPanel() {
  // Showing an open panel again changes nothing; in particular it does not set the first click
  // anew.
  if (CharacterPanelVisible) return;
  CharacterPanelVisible = true;
  CharacterPanelFirstClick = true;
  CharacterPagesBoxVisible = true;
  View().SidePanelsChanged();
  // Expression editing works in the head panel.
  if (Doc.EditMode == 3 && !HeadPanelVisible) SB_SmileClick();
}

void TForm1::CloseCharacterPanel() {
  // The part taken is not cleared, so it can still be put after the panel is opened again.
  CharacterPanelVisible = false;
  HandTrialMode = 0;
  View().SidePanelsChanged();
}

void TForm1::BodyPartMouseDown(int joint) {
  if (CurrentPage() == nullptr) return;
  // The first press on a part chooses it and a second press edits it. Right after opening, even
  // the part already chosen is chosen again first: with joint 4 selected, press one selects and
  // press two edits.
  if (CharacterPanelJoint() != joint || CharacterPanelFirstClick) {
    CharacterPanelFirstClick = false;
    if (CharacterPanelAllPages)
      CommandAllPages("skeleton_select_one", IntToText(joint), "0");
    else
      RouteNamedCommand("skeleton_select_one", IntToText(joint), 0);
  } else {
    CharacterToolServices().EditFigurePart();
  }
  View().FocusEdit1();
}

void TForm1::TakeFigurePart() {
  TL* layer = CharacterPanelLayer();
  if (layer == nullptr) return;
  const int joint = layer->SelectedFigureJoint();
  // Returning here leaves a part taken earlier as it was.
  if (joint < 0) {
    SayNoPart("未选部位");
    return;
  }
  HeldPartJoint = joint;
  // The part is held as text together with its joint, so it does not depend on the figure it came
  // from.
  HeldPartText = layer->GetBoneText(joint);
}

void TForm1::PutFigurePart() {
  if (CurrentPage() == nullptr) return;
  // Blank text counts as nothing taken, even when a joint is set.
  if (HeldPartJoint < 0 || Trim(HeldPartText).empty()) {
    SayNoPart("未提取部位");
    return;
  }
  PushLayerUndo();
  TL* layer = CharacterPanelLayer();
  // The part goes to the joint it was taken from, not to the one chosen now: a right hand taken at
  // joint 4 is put at joint 4 of the target figure.
  if (layer == nullptr || !layer->PutBonePart(HeldPartJoint, HeldPartText)) return;
  InvalidatePageCache();
  RenderPage();
}

void TForm1::SB_Replace_unitClick() {
  if (CurrentPage() == nullptr) return;
  const int joint = CharacterPanelJoint();
  if (joint < 0) {
    SayNoPart("未选部位");
    return;
  }
  // The head consists of several face parts, so a menu asks which one; ReplaceUnitMenuClick then
  // does the replacing.
  if (joint == kHeadJoint) {
    View().PanelMenu("replace_unit_Menu", 0);
    return;
  }
  CharacterToolServices().ReplaceFigurePart(joint, {}, {});
}

void TForm1::ReplaceUnitMenuClick(int tag) {
  if (CurrentPage() == nullptr) return;
  // The menu tag is turned into the part's key, which also yields the caption.
  const AnsiString key = FacePartKeyByCode(tag);
  CharacterToolServices().ReplaceFigurePart(kHeadJoint, key, FacePartCaption(key));
}

void TForm1::WearSuitMenuClick() {
  if (CurrentPage() == nullptr) return;
  // A special joint number stands for the whole suit, so no part need be chosen first.
  CharacterToolServices().ReplaceFigurePart(kWearSuitJoint, {}, {});
}

void TForm1::SkeletonDotMenuClick(bool light, bool texture) {
  if (CurrentPage() == nullptr) return;
  // The dot or texture goes on the chosen part's bone.
  if (SelectedFigureJoint() < 0) {
    SayNoPart("未选部位");
    return;
  }
  PushLayerUndo();
  // Builds the command name: light without texture gives "skeleton_add_light", dark with texture
  // "skeleton_add_dark_texture". Dots carry the current and border colours as "a,b"; textures
  // carry an empty value.
  const AnsiString word = AnsiString("skeleton_add_") + (light ? "light" : "dark") + (texture ? "_texture" : "");
  RouteNamedCommand(word, texture ? AnsiString{} : IntToText(CurColour) + "," + IntToText(BorderColour), 0);
}

void TForm1::I_PaintOrder_ClearClick() {
  TL* layer = CharacterPanelLayer();
  if (layer == nullptr) return;
  // With the list empty, the layer keeps no paint order of its own choosing.
  layer->PaintOrder.clear();
  RenderPage();
}

void TForm1::CharacterPanelOrderDown(bool front, TMouseButton button) {
  if (CurrentPage() == nullptr) return;
  // The right button resets the order for either button of the panel; front has no effect then.
  if (button == TMouseButton::kRight) {
    I_PaintOrder_ClearClick();
    return;
  }
  if (button != TMouseButton::kLeft) return;
  // The undo step is taken before the order changes, for the single page and the all-pages case
  // alike.
  PushLayerUndo();
  if (CharacterPanelAllPages) {
    // Every page takes the same step: its figure part within the figure,
    // else its selected elements within the layer.
    if (front) BringToFrontOnAllPages();
    else SendToBackOnAllPages();
  } else if (front) {
    BringSelectionFront();
  } else {
    SendSelectionBack();
  }
  platform::Ui().ShowStatusHint("右键重排"_gbk);
}

void TForm1::CharacterPanelStepDown(bool element, TMouseButton button) {
  if (CurrentPage() == nullptr || button == TMouseButton::kMiddle) return;
  // The middle button has already been turned away, so what is not left is right and steps back. A
  // right press with element set sends "skeleton_select_last_b".
  const bool next = button == TMouseButton::kLeft;
  const char* word = element ? (next ? "skeleton_select_next_b" : "skeleton_select_last_b")
                             : (next ? "skeleton_select_next" : "skeleton_select_last");
  RouteNamedCommand(word, "1", 0);
}

void TForm1::CharacterPanelMouseDown(TMouseButton button) {
  if (CurrentPage() == nullptr) return;
  // Left and right send different cancel commands; the middle button does nothing.
  if (button == TMouseButton::kLeft) RouteNamedCommand("skeleton_select_cancel", "1", 0);
  if (button == TMouseButton::kRight) RouteNamedCommand("skeleton_select_cancel_point", "1", 0);
}

}  // namespace hlxk
