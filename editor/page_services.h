// What the main window hands to the page, layer and material commands: the
// material choice and the picture dialogs,
// and the material and document list panel.  The
// pages subsystem installs its own services with SetPageServices; until then
// the defaults choose no material and take a picture file as it is.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"

class QImage;

namespace hlxk {

// The document's group names as the material name list shows them, and the
// renaming of every group of one name on every page.
class TMaterialNaming {
 public:
  virtual ~TMaterialNaming() = default;
  virtual TStringList GroupNames() = 0;
  virtual bool RenameEverywhere(const AnsiString& old_name, const AnsiString& new_name) = 0;
};

// What the picture scaling and cropping dialog chose.
struct TPictureChoice {
  bool trace = false, smallWindow = false;
};

// A material prepared for the place tool: its name and file (empty for
// the built-in library), whether every group was chosen (全选), the texts
// to place one per page from the clicked one, and the size and centre of
// the first.
struct TMaterialTake {
  AnsiString name, file;
  bool allGroups = false;
  TStringList texts;
  int width = 0, height = 0, centreX = 0, centreY = 0;
};

class TPageServices {
 public:
  virtual ~TPageServices() = default;
  // The material choice for placing a character (1 when placed), and
  // whether it is there at all.
  // folderEntry: the entry chosen in the browser's folder page (its .sc
  // file), empty for a library material.  With offerEditing the browser
  // offers 编辑 too: the chosen file is then opened as the document (after
  // the save question) and nothing is placed (6).
  virtual int ChooseMaterialToPlace(AnsiString& /*folderEntry*/, bool /*offerEditing*/) { return 0; }
  virtual bool MaterialChoiceAvailable() { return false; }
  // One material chosen in the material browser (of a file holding several,
  // the one picked from their list): its block text, empty when cancelled.
  virtual AnsiString ChooseMaterialText() { return {}; }
  // --- material commands of the main window ---
  // A material taken in the browser for the place tool and prepared in the
  // material zoom (Tdlg_sc_zoom): false when cancelled.
  virtual bool ChooseMaterialToTake(TMaterialTake& /*take*/) { return false; }
  // Saving into an existing material file: 6 add the new groups to the
  // old ones, 7 overwrite, 2 cancel ("特别提示").  Without the window: the
  // message box, 是 adding and 否 overwriting.
  virtual int AskAddOrOverwriteMaterial() {
    using namespace hlxk::literals;
    return platform::Ui().ShowMessage("素材已存在，覆盖还是添加？"_gbk, "特别提示"_gbk, platform::kMsgYesNoCancel);
  }
  // The material name list (Tdlg_sc_list) over the document's group names;
  // its 改名 renames through `naming`.
  virtual void ShowMaterialNames(TMaterialNaming& /*naming*/) {}
  // --- end of material commands ---
  // The shapes dialog Tdlg_shapes ("常用形状/甲骨文"): the chosen shape's
  // element text, empty when cancelled.
  virtual AnsiString ChooseShapeText() { return {}; }
  // The texture dialog Tdlg_texture ("纹理"): its modal result (1 OK with
  // the arrangement "0" aligned or "1" staggered and the texture's name,
  // 6 a picture as texture, 7 clear the texture; 0 nothing chosen).
  virtual int ChooseTexture(AnsiString& /*arrangement*/, AnsiString& /*name*/) { return 0; }
  // The picture texture cutting window Tdlg_texture_make, shown without
  // waiting for it.
  virtual void ShowTextureCutting() {}
  // The picture scaling and cropping dialog on a chosen file.
  enum TPictureAnswer : int {
    kNoPictureDialog = 0,  // no dialog: the file itself is taken
    kPictureCancelled = 1,
    kPictureFitted = 2,  // the fitted picture is in `fitted`
  };
  virtual TPictureAnswer PictureDialog(const AnsiString& /*file*/, TPictureChoice& /*choice*/,
                                       QImage& /*fitted*/) {
    return kNoPictureDialog;
  }
  // The zoom-and-crop dialog Tdlg_jpg ("图片缩放与裁剪") for a background:
  // the file with its selection starting as the largest centred rectangle
  // of the paper's shape; the crop fitted into width x height in `cropped`
  // (kPictureFitted), cancelled, or no dialog (the caller takes that
  // largest rectangle itself).
  virtual TPictureAnswer CropToPaper(const AnsiString& /*file*/, int /*width*/, int /*height*/,
                                     QImage& /*cropped*/) {
    return kNoPictureDialog;
  }
  // The material and document list panel beside the paper (Pn_SC): filled
  // with material files and document files (full paths) and shown or
  // hidden by what it holds; the folder of its first document (empty
  // without one); a document saved under a new name, after which the
  // documents of that folder are listed again when it lies there.
  virtual void FillMaterialLists(const TStringList& /*materials*/, const TStringList& /*documents*/) {}
  virtual AnsiString ListedDocumentFolder() { return {}; }
  virtual void DocumentSavedAs(const AnsiString& /*path*/) {}
};

// --- The face builder of the material browser ---------------------------------
// What the face builder chose, read after it closed with 1: the part texts
// by face-part key (Face, Brow_L, Eye_R, Ear_L, Nose, Mouth, Hair …) for a
// facing angle, whether the last look-up was frontal, the face and hair
// boxes of its preview, the suit, the options and the browser's selected
// file.
class TFaceBuilderChoice {
 public:
  virtual ~TFaceBuilderChoice() = default;
  // The category of the key (Brow_L and Brow_R are the brows) was chosen.
  virtual bool HasPart(std::string_view key) = 0;
  virtual AnsiString PartForAngle(std::string_view key, int angle) = 0;
  virtual bool LastFrontal() = 0;
  virtual TRectD FaceBounds() = 0;
  virtual TRectD HairBounds() = 0;
  virtual AnsiString SuitText() = 0;
  // 大头, 卡通 and 小孩 of the make-person options.
  virtual bool BigHead() = 0;
  virtual bool Cartoon() = 0;
  virtual bool Kid() = 0;
  virtual AnsiString SelectedFile() = 0;
};
// The builder shown modally (make-person: its options and a random face;
// keepParts: the parts of the last use stay): 1 confirmed, 6 编辑, 2
// otherwise; nullptr (and 2) when no browser is there.
class TFaceBuilderWindow {
 public:
  virtual ~TFaceBuilderWindow() = default;
  virtual int Run(bool makePerson, bool keepParts) = 0;
  virtual TFaceBuilderChoice& Choice() = 0;
};
// Installed by the pages subsystem at start-up (nullptr: none).
TFaceBuilderWindow* FaceBuilderWindow();
void SetFaceBuilderWindow(TFaceBuilderWindow* window);

// The installed services (the defaults until SetPageServices); nullptr puts
// the defaults back.  The caller keeps them alive.
TPageServices& PageServices();
void SetPageServices(TPageServices* services);

}  // namespace hlxk
