/*
 * Answers the editor's requests for pictures, materials, shapes and textures by running the
 * matching dialog and turning its result into the seam's values. The material entries share one
 * browser and act on document_ and display_, which SetDocument supplies. The list panel is made on
 * demand and then kept, and the entries that only ask about it never create it.
 * InstallPageWindowServices registers the object by raw pointer, so UninstallPageWindowServices
 * must run before the caller lets go of it.
 */
#include "pages/ui/page_window_services.h"

#include <QCheckBox>
#include <QImage>
#include <QScrollArea>

#include "editor/main_display.h"
#include "editor/open_document.h"
#include "editor/page_pictures.h"
#include "editor/program_window_operations.h"
#include "pages/material_browser.h"
#include "pages/ui/material_browser_dialog.h"
#include "pages/ui/material_list_panel_widget.h"
#include "pages/ui/material_small_dialogs.h"
#include "pages/ui/material_zoom_dialog.h"
#include "foundation/material_lookup.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "pages/ui/shape_library_dialog.h"
#include "pages/ui/texture_chooser_dialog.h"
#include "pages/ui/texture_cutter_window.h"
#include "platform/qt_text.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

TPageServices::TPictureAnswer TPageWindowServices::PictureDialog(const AnsiString& file, TPictureChoice& choice,
                                                                 QImage& fitted) {
  // Read on each call, because the paper may have changed size since the last picture.
  const platform::TSize paper{paper_.PaperPixelWidth(), paper_.PaperPixelHeight()};
  Tdlg_jpg& d = PictureZoomCropDialog(parent_);
  d.SetPaperSize(paper.cx, paper.cy);
  // The dialog is set up afresh before each use, so the ticks of an earlier picture do not carry
  // over to this one.
  d.CB_Look->setChecked(false);
  d.CB_Look->show();
  d.CB_Win->setText(Q("小窗"_gbk));
  d.CB_Win->setChecked(false);
  // A file that does not open ends here without the dialog being shown, and counts as cancelled.
  if (!d.OpenPictureFile(file) || d.exec() != 1) return kPictureCancelled;
  choice.trace = d.CB_Look->isChecked();
  choice.smallWindow = d.CB_Win->isChecked();
  TPngImage png;
  // The fallback works on each side alone: a paper 800 wide without a height gives a box of 800 by
  // 1200.
  d.Model().GetFittedPng(png, paper.cx > 0 ? paper.cx : 1200, paper.cy > 0 ? paper.cy : 1200);
  fitted = png.DrawingImage().convertToFormat(QImage::Format_ARGB32);
  return kPictureFitted;
}

TPageServices::TPictureAnswer TPageWindowServices::CropToPaper(const AnsiString& file, int width, int height,
                                                               QImage& cropped) {
  // Tested first because height is the divisor of the ratio below.
  if (width <= 0 || height <= 0) return kNoPictureDialog;
  Tdlg_jpg& d = PictureZoomCropDialog(parent_);
  d.SetPaperSize(width, height);
  // The cast keeps the fraction: 800 by 600 gives about 1.33, where whole numbers would give 1 and
  // a square selection.
  if (!d.LoadPictureFile(file, static_cast<double>(width) / height) || d.exec() != 1) return kPictureCancelled;
  TPngImage png;
  d.Model().GetCroppedPng(png, width, height);
  // The crop has the paper's shape: a larger one is brought down to it.
  if (!png.Empty() && (png.Width() != width || png.Height() != height)) ResizePngSmooth(png, width, height);
  cropped = png.Image();
  return kPictureFitted;
}

int TPageWindowServices::ChooseMaterialToPlace(AnsiString& folderEntry, bool offerEditing) {
  // Guards the dereferences of document_ and display_ further down.
  if (!MaterialChoiceAvailable()) return 0;
  Tdlg_sc& browser = MaterialBrowser();
  browser.InitBrowser(0);
  // Set for this one run and cleared right after exec, as the other entries here use the browser
  // without setting it.
  browser.Editing = offerEditing;
  const int result = browser.exec();
  browser.Editing = false;
  if (result == 6) {
    // 编辑: the chosen material file becomes the document.
    const AnsiString file = browser.GetSelectedFile();
    // With no file selected nothing is opened, yet 6 is still returned, so the caller learns which
    // button was pressed and not whether a document was opened.
    if (!file.empty()) document_->OpenDocumentAsked(file);
    return 6;
  }
  if (result != 1) return 0;
  // Several entries: the first group of each on a page of its own from the
  // current page on.
  if (const int checked = browser.CountCheckedItems(); checked >= 2) {
    // Names, files and texts are all collected before the document is touched. This branch leaves
    // folderEntry as the caller passed it.
    std::vector<TMaterialEntryGroup> entries;
    for (int n = 0; n < checked; ++n) {
      const AnsiString name = browser.GetCheckedItemName(n);
      entries.push_back({name, browser.FilePathOf(name), browser.GetFirstGroupOf(name)});
    }
    return ReadMaterialsOnSuccessivePages(*document_, *display_, entries) > 0 ? 1 : 0;
  }
  // Filled before the group is chosen, so the caller may get an entry even when 0 is returned.
  folderEntry = browser.GetSelectedFile();
  AnsiString name, file, text;
  if (!ChooseGroupOfSelection(browser, true, name, file, text)) return 0;
  // Zero or less means nothing was placed, and then no load line is offered either.
  if (ReadMaterialIntoDocument(*document_, *display_, name, file, text) <= 0) return 0;
  // The C-like editor, when it shows, may take the line that loads this
  // material: a library material by name, a folder's by its file.
  if (file.empty())
    GenerateLoadCode(true, name, 0);
  else
    GenerateLoadCode(false, file, 0);
  return 1;
}

AnsiString TPageWindowServices::ChooseMaterialText() {
  AnsiString name, file, text;
  // An abandoned choice gives an empty text.
  if (!ChooseLibraryMaterial(false, name, file, text)) return {};
  return text;
}

bool TPageWindowServices::ChooseMaterialToTake(TMaterialTake& take) {
  AnsiString text;
  if (!ChooseLibraryMaterial(true, take.name, take.file, text)) return false;
  TStringList groups;
  SplitMaterialGroups(text, groups);
  // Of several groups only 全选 hands them all back.
  take.allGroups = groups.Count() > 1;
  Tdlg_sc_zoom& zoom = MaterialZoomDialog(parent_);
  zoom.SetUp(take.name, take.file, take.allGroups, text);
  // Leaving the zoom dialog any other way returns false, though take already holds the name, file
  // and allGroups by then.
  if (zoom.exec() != 1) return false;
  // Has to come before the measurements are copied, because preparing the texts is also what sets
  // the size and centre in the model.
  take.texts = zoom.GetGroupTexts();
  const TMaterialZoom& measured = zoom.Model();
  take.width = measured.Width;
  take.height = measured.Height;
  take.centreX = measured.CentreX;
  take.centreY = measured.CentreY;
  // A confirmed dialog still counts as no choice when it yields no text.
  return !take.texts.Empty();
}

int TPageWindowServices::AskAddOrOverwriteMaterial() { return AskAddOrOverwriteMaterialDialog(parent_); }

void TPageWindowServices::ShowMaterialNames(TMaterialNaming& naming) {
  // Made anew for each call, so it lists the names as they stand now; its result is not needed
  // because renames take effect inside the dialog.
  Tdlg_sc_list dialog(naming, parent_);
  dialog.exec();
}

AnsiString TPageWindowServices::ChooseShapeText() { return ChooseShapeFromLibrary(); }

void TPageWindowServices::ShowTextureCutting() { ShowTextureCutter(); }

int TPageWindowServices::ChooseTexture(AnsiString& arrangement, AnsiString& name) {
  const int result = ChooseTextureFromList(arrangement, name);
  // 确定 without a texture chosen applies nothing.
  return result == 1 && name.empty() ? 0 : result;
}

TMaterialListPanelWidget* TPageWindowServices::MaterialListPanel() {
  // Made once, when parent, document and display are all there. Both pointers are QPointers: if
  // the window deletes the panel, listPanel_ reads as null, and once the parent is gone too no new
  // panel is made.
  if (!listPanel_ && listParent_ && document_ != nullptr && display_ != nullptr)
    listPanel_ = new TMaterialListPanelWidget(*document_, *display_, listParent_);
  return listPanel_;
}

void TPageWindowServices::FillMaterialLists(const TStringList& materials, const TStringList& documents) {
  TMaterialListPanelWidget* panel = MaterialListPanel();
  if (panel == nullptr) return;
  // The model is filled first, since ShowLists takes its items and the panel's height from it.
  panel->Model().Fill(materials, documents);
  panel->ShowLists();
}

// A panel not yet made lists nothing: no folder, nothing to relist.
AnsiString TPageWindowServices::ListedDocumentFolder() {
  return listPanel_ ? listPanel_->Model().DocumentFolder() : AnsiString();
}

void TPageWindowServices::DocumentSavedAs(const AnsiString& path) {
  // Only the drawings are shown again, and only when the model reports true. Going through
  // listPanel_ directly means that saving never creates a panel.
  if (listPanel_ && listPanel_->Model().DocumentSavedAs(path)) listPanel_->ShowDocuments();
}

std::unique_ptr<TPageWindowServices> InstallPageWindowServices(TOpenDocument& document, TMainDisplay& display,
                                                               const TPagePictures& pictures, QWidget* window) {
  auto services = std::make_unique<TPageWindowServices>(pictures, window);
  // Document, display and list parent are set before SetPageServices, so the editor never reaches
  // half-prepared services.
  services->SetDocument(&document, &display);
  // Without a window or a ScrollBox1 in it the list parent stays null, and the list entries then
  // do nothing.
  if (auto* box = window ? window->findChild<QScrollArea*>(QStringLiteral("ScrollBox1")) : nullptr)
    services->SetMaterialListParent(box->viewport());
  SetPageServices(services.get());
  InstallMaterialBrowserOpener(true);
  InstallFaceBuilderWindow(true);
  return services;
}

void UninstallPageWindowServices() {
  // Takes the raw pointer out of the seam while the services still exist; the two openers are
  // switched off to mirror the install.
  SetPageServices(nullptr);
  InstallMaterialBrowserOpener(false);
  InstallFaceBuilderWindow(false);
}

}  // namespace hlxk
