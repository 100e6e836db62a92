// Layers painted over the selected element: a light layer, a dark layer,
// a border band and colour layers.  The current page outlines the new
// shape (or shapes) from the selection and answers the outline as shape
// text; each becomes a new selected shape of kind 0 on the current layer,
// which then takes the kind of the element it covers.  Also the light
// panel's texture dialog and the picture texture cutting window.
#include <algorithm>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/page_services.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/hex_picture_text.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The first shape of the page's first selected group takes the kind; false
// without a current page, selected group or shape.
bool GiveFirstSelectedKind(TForm1& form, int kind) {
  TP* page = form.CurrentPage();
  if (page == nullptr) return false;
  const auto [layer, group] = page->FirstSelectedGroup();
  if (layer < 0 || group < 0) return false;
  TG& g = *page->Layer(layer)->Group(group);
  if (g.UnitCount < 1) return false;
  g.Unit(0)->Shape = kind;
  return true;
}

// One layer from the page's outline answer of the command.
void AddOutlineLayer(TForm1& form, const AnsiString& command) {
  form.PageCommand(command);
  const AnsiString outline = form.LastCommandAnswer;
  if (outline.empty()) return;
  const int kind = form.SelectedShapeKind();
  form.AddElement(0, 0, 0, 0, 0, outline, {}, true, true);
  // Several selected shapes have no single kind: the new shape stays kind 0.
  if (kind > 0 && GiveFirstSelectedKind(form, kind)) {
    form.RenderPage();
    form.UpdateSelectionPanels();
  }
}

}  // namespace

void TForm1::N_add_lightClick() { AddOutlineLayer(*this, "get_add_light_txt"); }

void TForm1::N_add_darkClick() { AddOutlineLayer(*this, "get_add_dark_txt"); }

void TForm1::AddBorder(int width) {
  AddOutlineLayer(*this, "get_add_border_txt_" + IntToText(width));
}

void TForm1::ChooseTexture() {
  AnsiString arrangement, name;
  switch (PageServices().ChooseTexture(arrangement, name)) {
    case 1:
      PushLayerUndo();
      RouteNamedCommand("act_light", "纹理\t1\t"_gbk + arrangement + "\t" + name, 0);
      break;
    case 6:
      PushLayerUndo();
      ChooseTexturePicture();
      break;
    case 7:
      PushLayerUndo();
      RouteNamedCommand("act_light", "纹理\t0\t"_gbk, 0);
      break;
    default: break;
  }
}

bool TForm1::ChooseTexturePicture() {
  platform::FileDialogRequest request;
  request.filter =
      "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*"_gbk;
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  return file.empty() ? false : SetTexturePicture(file);
}

bool TForm1::SetTexturePicture(const AnsiString& file) {
  TPngImage png;
  if (!LoadImageAsPng(png, file)) return false;
  // A texture tile is at most 40 x 40 pixels.
  if (png.Width() > 40 || png.Height() > 40) {
    const TSize fit = ShrinkToFit(png.Width(), png.Height(), 40, 40);
    ResizePngSmooth(png, std::max(1, fit.cx), std::max(1, fit.cy));
  }
  MakePngBackgroundTransparent(png);
  RouteNamedCommand("act_light", "纹理图片\t"_gbk + PngToHexText(&png), 0);
  return true;
}

void TForm1::W2Click() { PageServices().ShowTextureCutting(); }

}  // namespace hlxk
