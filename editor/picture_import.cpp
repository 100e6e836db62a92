// Pictures from files (TPictureImport): several pictures onto successive
// pages, one picture cropped to the paper as the background, the picture
// element's transparency and saving.
#include "editor/picture_import.h"

#include <QImage>
#include <algorithm>

#include "document/document_file.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "editor/page_backgrounds.h"
#include "editor/page_services.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_loading.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr const char* kPictureFilter =
    "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*";

// The largest centred rectangle of the paper's shape, scaled to the paper.
QImage CoverCrop(const QImage& picture, int w, int h) {
  // A height of 0 must not reach the division below; the null image returned is what the caller
  // tests for.
  if (picture.isNull() || w <= 0 || h <= 0) return {};
  const double ratio = static_cast<double>(w) / h;
  int cw = picture.width(), ch = picture.height();
  // The side that is too long for the paper's shape is shortened. A 400 x 300 picture for a 100 x
  // 200 paper has 1.33 against 0.5, so its width becomes 150, cut from x = 125. The lower limit of
  // 1 keeps very narrow results from vanishing.
  if (static_cast<double>(cw) / ch > ratio)
    cw = std::max(1, static_cast<int>(ch * ratio));
  else
    ch = std::max(1, static_cast<int>(cw / ratio));
  const QImage cut = picture.copy((picture.width() - cw) / 2, (picture.height() - ch) / 2, cw, ch);
  // The cut already has the paper's shape apart from rounding, so ignoring the aspect ratio only
  // makes the result exactly w x h.
  return cut.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

AnsiString TPictureImport::NewPictureStoreName() {
  TDocument& doc = document_.Document();
  const AnsiString stamp = DateTimeStamp(platform::Clock().Now());
  // Pictures stored within one second take a counter after the time.
  AnsiString name = stamp;
  // Both tests are needed: the store knows the names already used, `lastStoreName_` the one just
  // given out but perhaps not stored yet. Three pictures stored within one second get the bare
  // stamp, then "_1", then "_2".
  for (int n = 1; (name == lastStoreName_ || PictureStoreFind(doc.SideStream(), name) >= 0) && n < 100000; ++n)
    name = stamp + "_" + std::to_string(n);
  lastStoreName_ = name;
  return name;
}

// True means that files were chosen, not that each of them could be read and placed.
bool TPictureImport::W1Click() {
  TDocument& doc = document_.Document();
  if (doc.Current() == nullptr) return false;
  std::vector<AnsiString> files = display_.View().AskPictureFiles(platform::Utf8ToGbk(kPictureFilter));
  if (files.empty()) return false;
  ImportPictures(std::move(files));
  return true;
}

void TPictureImport::ImportPictures(std::vector<AnsiString> files) {
  TDocument& doc = document_.Document();
  if (doc.Current() == nullptr) return;
  // Case is ignored but digits are compared as characters, so "10.png" comes before "2.png".
  std::sort(files.begin(), files.end(), [](const AnsiString& a, const AnsiString& b) {
    return LowerAscii(a) < LowerAscii(b);
  });
  // Adding a page shows it and so may move the current page; the index is kept here to be put back
  // at the end, and `i` does the walking.
  const int remembered = doc.CurPage;
  int i = remembered;
  for (const AnsiString& file : files) {
    // With 3 pages, the current index 1 and four files, the pictures go to indexes 1 to 4, and two
    // pages are added on the way.
    if (i >= doc.PageCount) host_.AddPageAndShow();
    TP* page = doc.Page(i);
    // Advanced before the checks below, so a file that cannot be read still uses up its page.
    ++i;
    if (page == nullptr) continue;
    page->ParseRawText();
    int layer_index = page->FirstEmptyLayer();
    if (layer_index < 0) layer_index = page->AddLayer();
    TL* layer = page->Layer(layer_index);
    TPngImage png;
    if (layer == nullptr || !LoadImageAsPng(png, file)) continue;  // skipped silently
    const AnsiString name = NewPictureStoreName();
    // The picture is stored before the element is made, so no element is left naming a picture
    // that the store refused.
    if (PictureStoreAddPng(doc.SideStream(), name, png) < 0) continue;
    layer->AddShape(0, 0, png.Width(), png.Height(), 33, 0, name, {}, 0, 0, false, true);
    page->PlaybackCached = page->ThumbCached = false;
    doc.DocModified = true;
  }
  // Restored before the refreshes, which then show the page the user started from.
  doc.CurPage = remembered;
  display_.RenderPage();
  display_.RefreshPageList();
  display_.UpdateSelectionPanels();
}

AnsiString TPictureImport::AskPictureFile() {
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kPictureFilter);
  return platform::Ui().AskOpenFileName(request);
}

bool TPictureImport::ChooseBackgroundPicture() {
  const AnsiString file = AskPictureFile();
  if (file.empty()) return false;
  return SetBackgroundFromPicture(file, {}, true);
}

// The page services get the first chance to crop. A cancelled crop ends the command; when they
// have no dialog, the file is loaded here and cropped around its centre. The result goes either to
// `output` or into the store as the background, never to both.
bool TPictureImport::SetBackgroundFromPicture(const AnsiString& file, const AnsiString& output, bool redraw) {
  TDocument& doc = document_.Document();
  // The window's paper size is preferred; the document's own stands in while the window's is not
  // above 0, each side for itself.
  const int w = paperWidth_ > 0 ? paperWidth_ : doc.PaperWidth;
  const int h = paperHeight_ > 0 ? paperHeight_ : doc.PaperHeight;
  QImage cropped;
  const int answer = PageServices().CropToPaper(file, w, h, cropped);
  if (answer == TPageServices::kPictureCancelled) return false;
  if (answer == TPageServices::kNoPictureDialog) {
    TPngImage loaded;
    if (!LoadImageAsPng(loaded, file)) return false;
    cropped = CoverCrop(loaded.Image(), w, h);
  }
  if (cropped.isNull()) return false;
  TPngImage png;
  png.SetImage(cropped);
  // Returns before the current page is asked for, so saving to a file needs no open page and
  // changes nothing in the document.
  if (!output.empty()) return SaveImageByExtension(png, output);

  TP* current = doc.Current();
  if (current == nullptr) return false;
  const AnsiString name = NewPictureStoreName();
  if (PictureStoreAddPng(doc.SideStream(), name, png) < 0) {
    display_.ShowFloatMessage("图片保存失败"_gbk);
    return false;
  }
  backgrounds_.SetPictureBackground(name);
  // With `redraw` false the display is left as it is, and showing the new background is up to the
  // caller.
  if (redraw) {
    display_.RenderPage();
    display_.RefreshPageList();
  }
  return true;
}

bool TPictureImport::Png_trClick() {
  TDocument& doc = document_.Document();
  TP* page = doc.Current();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  // Imported pictures are kind 33, pictures made otherwise kind 3.
  const int kind = layer != nullptr ? layer->SelectedShapeKind() : -1;
  // A missing layer gave kind -1 and is turned away here too, so `layer` is not null below.
  if (kind != 3 && kind != 33) {
    platform::Ui().ShowMessage("未选图片(非导入图片)"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  // Taken after the check and before the change: a refused press leaves no undo step, and the step
  // holds the picture as it was.
  host_.PushLayerUndo();
  if (!layer->SetTextProperty(doc.SideStream(), "Transparent", "1")) return false;
  // The cached page still shows the picture without transparency, so it is dropped before the page
  // is drawn.
  display_.InvalidatePageCache();
  display_.RenderPage();
  return true;
}

bool TPictureImport::Png_saveClick() {
  TDocument& doc = document_.Document();
  TP* page = doc.Current();
  if (page == nullptr) return false;
  platform::FileDialogRequest request;
  request.filter = "JPEG图片文件(*.jpg)|*.jpg|PNG图片文件(*.png)|*.png"_gbk;
  request.filterIndex = 1;
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  if (file.empty()) return false;
  TL* layer = page->Current();
  // "BmpSave" works as a command here: the property's value is the target path, and the layer
  // carries out the saving.
  return layer != nullptr && layer->SetTextProperty(doc.SideStream(), "BmpSave", file);
}

}  // namespace hlxk
