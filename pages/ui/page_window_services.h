// The page subsystem's windows behind the main window's seam
// (editor/page_services.h): the material browser with its group list, the
// picture zoom and crop dialog for a picture placed on the paper and for a
// background cut to the paper's shape, and the material and document list
// panel beside the paper.  The other entries keep the seam's defaults.
#pragma once

#include <QPointer>
#include <memory>

#include "editor/page_services.h"
#include "pages/ui/material_list_panel_widget.h"
#include "platform/canvas.h"

class QWidget;

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TPagePictures;

class TPageWindowServices : public TPageServices {
 public:
  // paper answers the main paper's width and height as they are when a
  // dialog opens; it outlives the services.
  explicit TPageWindowServices(const TPagePictures& paper, QWidget* parent = nullptr)
      : paper_(paper), parent_(parent) {}
  // The dialog on the file with "临摹" and "小窗" offered; the picture fitted
  // to the paper.
  TPictureAnswer PictureDialog(const AnsiString& file, TPictureChoice& choice, QImage& fitted) override;
  // The file with its selection of the paper's shape; the crop at the
  // paper's size.
  TPictureAnswer CropToPaper(const AnsiString& file, int width, int height, QImage& cropped) override;

  // The browser on the built-in library: the chosen material (a chosen
  // group of one of several) read into the open document and shown, 1 when
  // placed; without a document nothing is offered.
  void SetDocument(TOpenDocument* document, TMainDisplay* display) {
    document_ = document;
    display_ = display;
  }
  bool MaterialChoiceAvailable() override { return document_ != nullptr && display_ != nullptr; }
  int ChooseMaterialToPlace(AnsiString& folderEntry, bool offerEditing) override;
  AnsiString ChooseMaterialText() override;
  // The place tool's material: the browser's choice, one group or, with
  // 全选, all of them, prepared in the material zoom.
  bool ChooseMaterialToTake(TMaterialTake& take) override;
  int AskAddOrOverwriteMaterial() override;
  void ShowMaterialNames(TMaterialNaming& naming) override;
  // The shape library Tdlg_shapes and the texture chooser Tdlg_texture.
  AnsiString ChooseShapeText() override;
  int ChooseTexture(AnsiString& arrangement, AnsiString& name) override;
  // The texture cutter Tdlg_texture_make.
  void ShowTextureCutting() override;

  // The list panel these entries fill and ask, made over `parent` (the
  // window's paper scroll box's viewport) when first filled: hidden until
  // then, the window's start does not build it.  Without a parent the
  // entries do nothing.
  void SetMaterialListParent(QWidget* parent) { listParent_ = parent; }
  // The panel, made at the first call; nullptr without a parent.
  TMaterialListPanelWidget* MaterialListPanel();
  void FillMaterialLists(const TStringList& materials, const TStringList& documents) override;
  AnsiString ListedDocumentFolder() override;
  void DocumentSavedAs(const AnsiString& path) override;

 private:
  const TPagePictures& paper_;
  QWidget* parent_;
  QPointer<QWidget> listParent_;
  QPointer<TMaterialListPanelWidget> listPanel_;
  TOpenDocument* document_ = nullptr;
  TMainDisplay* display_ = nullptr;
};

// The services for the main window's open document, its display and its
// paper's size, installed, with the list panel to be made over the window's paper
// scroll box (ScrollBox1); the caller keeps them.  Uninstall puts the
// defaults back.
std::unique_ptr<TPageWindowServices> InstallPageWindowServices(TOpenDocument& document, TMainDisplay& display,
                                                               const TPagePictures& pictures, QWidget* window);
void UninstallPageWindowServices();

}  // namespace hlxk
