// The reference picture window Tdlg_look_jpg ("图片") in its picture mode: a
// small window that stays over the drawing canvas and shows a picture for
// the child to copy.  The picture comes from a file ("打开文件"), from the
// clipboard ("粘贴") or from the main window; the window zooms it ("缩小",
// "原始尺寸", "放大", the wheel), changes its own size ("窗口大小改变"),
// picks colours from it for the main window ("吸色管") and puts it onto the
// canvas ("放到画布上").  Without the eyedropper a press on the picture
// drags the window.  The scaling rules are tutorials/reference_picture.h.
//
// In its page mode the window shows a private demonstration page instead:
// the first page of a document a tutorial loads, scaled from the main
// window's paper into the window.  Opening, pasting and every zoom leave
// page mode (a zoom keeps the page's image as the picture).
#pragma once

#include <QDialog>
#include <QImage>
#include <memory>
#include <string_view>

#include "platform/gbk.h"
#include "shapes/png_image.h"
#include "tutorials/reference_picture.h"

class QLabel;
class QTimer;
class QToolButton;

namespace hlxk {

class TG;
class TP;
namespace platform {
class TBitmap;
}

struct TTutorialHosts;

class Tdlg_look_jpg : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_look_jpg(QWidget* parent = nullptr);
  ~Tdlg_look_jpg() override;

  // The main window whose program folder, colours and canvas it serves
  // (kept by the caller; null: none).
  void Attach(const TTutorialHosts* hosts) { hosts_ = hosts; }

  // Scale for the window's size, lay out, repaint.
  void FitPicture();
  // The picture file (model path) through the bounded picture loader; on
  // success fitted and repainted, else nothing changes.
  bool LoadPicture(const AnsiString& file);
  // The picture becomes this one (fitted).
  void SetPicture(const QImage& picture);
  // Records the picture for the next start (RememberReferencePicture).
  bool RememberPicture(const AnsiString& name);
  // The clipboard's bitmap becomes the picture (not remembered); false when
  // the clipboard holds none.
  bool PasteFromClipboard();

  const TPngImage& Picture() const { return picture_; }
  double Scale() const { return scale_.scale; }
  // The picture's rectangle in the window.
  QRect PictureRect() const;
  // The colour picked at a window point (eyedropper on): shown in PnColor
  // and handed to the main window (border with the right button).
  void PickColour(const QPoint& at, bool border);
  void Zoom(TReferenceZoom zoom);
  // "窗口大小改变": the next of the three sizes.
  void NextSize();

  // --- Page mode -------------------------------------------------------------
  bool PageMode() const { return pageMode_; }
  // The first page of a whole-document file, scaled from the main window's
  // paper into the window; page mode on.  False (nothing changes) when the
  // file is missing or cannot be read.
  bool LoadDocumentPage(const AnsiString& file);
  // The page emptied on a white ground; page mode on.  False before a page
  // exists.
  bool ClearDemoPage();
  // The screen point of a document point on the page: X "," Y; "no" before
  // a page exists.
  AnsiString PageToScreen(double x, double y) const;
  TP* Page() const { return page_.get(); }
  const platform::TBitmap* PagePicture() const { return pagePicture_.get(); }
  double PageScale() const { return pageScale_; }
  int PageBackColour() const { return pageBackColour_; }
  const AnsiString& PageText() const { return pageText_; }
  // Fills the page picture, paints the page and its selection marks into
  // it and shows it.
  void RenderPage();

  // Demonstrations on the page's selection, in document pixels joined by
  // "," (scaled by PageScale), each frame drawn with the pointer mark and
  // shown while the window waits; each answers "no", which callers ignore.
  // "移动到": the selected groups' centres glide to x,y in five steps.
  AnsiString DemoMoveTo(std::string_view xy);
  // "素材缩放": the first selected group is scaled into x1,y1,x2,y2 in five
  // steps.
  AnsiString DemoScaleTo(std::string_view rect);
  // "换颜色": the first selected group's first shape takes the fill colour
  // (and the line colour for kinds 81 and 281).
  AnsiString SetSelectionColour(int colour);

  // The main document's current page becomes the picture, saved as
  // "__look_jpg.png" in the program folder, cropped to its content with
  // white transparent; false (nothing changes) when the document is empty
  // or the picture could not be made.
  bool ShowCurrentPage();

  // Slides the window in five ticks of Timer1 to the right screen edge.
  void SlideToRightEdge();

  QToolButton* SB_Open = nullptr;
  QToolButton* BN_Paste = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* Bn_Zoom_out = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* Bn_Zoom_in = nullptr;
  QToolButton* SB_Suck = nullptr;
  QToolButton* SB_Max = nullptr;
  QLabel* PnColor = nullptr;
  QWidget* PaintBox1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void LayOut();
  void OpenFileClick();
  void PasteClick();
  void PutOnCanvasClick();
  // Page mode off, the page's image becoming the picture.
  void LeavePageMode();
  // The page painted afresh, with the pointer mark at a window-scale point
  // when `pointer` is set, and shown.
  void Redraw(bool marks, const QPoint* pointer);
  void DrawPointer(int x, int y);
  void Wait(int ms);
  // The page's first selected group (layers in order); null without one.
  TG* FirstSelectedPageGroup() const;

  const TTutorialHosts* hosts_ = nullptr;
  TPngImage picture_;
  TReferencePictureScale scale_;
  int sizeStep_ = 0;  // SB_Max's tag
  bool pageMode_ = false;
  std::unique_ptr<TP> page_;
  std::unique_ptr<platform::TBitmap> pagePicture_;
  double pageScale_ = 1;
  int pageBackColour_ = 16777215;
  AnsiString pageText_;
  int slideDx_ = 0, slideDy_ = 0, slideTicks_ = 0;
};

}  // namespace hlxk
