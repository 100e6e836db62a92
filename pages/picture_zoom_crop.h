// The picture zoom, rotate and crop dialog "图片缩放与裁剪" (Tdlg_jpg) without
// its window: one raster picture shown fitted in a view, a rectangle or a
// free polygon chosen with the mouse, cropping inside or outside it, quarter
// and free turns, resizing, eight art effects undone by "恢复原图", and the
// results the callers take (the whole picture, a fitted or cropped copy, a
// numbered copy beside the source).
//
// Coordinates of the selection, the polygon and the mouse are view pixels;
// the picture lies in PicRect at Scale view pixels per picture pixel.
#pragma once

#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TPngImage;

class TPictureZoomCrop {
 public:
  TPictureZoomCrop();
  ~TPictureZoomCrop();

  // The drawing area's size; a change refits the view, each selection edge
  // and polygon point keeping its distance from the picture's edge in
  // proportion.
  void SetViewSize(int width, int height);
  int ViewWidth() const { return viewWidth_; }
  int ViewHeight() const { return viewHeight_; }

  // Clears the result flags and the polygon, then LoadPictureFile with a
  // free aspect.
  bool OpenPictureFile(const AnsiString& path);
  // The file (PNG, GIF, BMP, anything else as JPEG) as the working picture;
  // with an aspect (width / height) the selection is the largest centred
  // rectangle of it, else the whole picture.  A file that cannot be read
  // leaves an empty picture and gives false.
  bool LoadPictureFile(const AnsiString& path, double aspect);
  void LoadBitmap(const TBitmap& bitmap);
  // The proportion 框选 gives a new selection (0, 0: the whole picture);
  // forgotten when the dialog closes.
  void SetSelectionAspect(int width, int height);

  // 框选: the polygon dropped, or the selection switched (on: the whole
  // picture, or the start aspect's largest centred rectangle).
  void ToggleSelection();
  // 不规则图形裁剪: the polygon's bounding box back as a rectangle, or an
  // eight-point polygon started inside the rectangle.
  void TogglePolygon();
  // The selection zone under a point: 1-4 corners (top-left clockwise),
  // 5 left, 6 top, 7 right, 8 bottom edge, 9 inside, 0 none.
  int ZoneAt(int x, int y) const;
  void MouseMove(int x, int y, bool buttonDown);
  void MouseDown(int x, int y);
  // A handle dragged past the opposite edge leaves the rectangle the right
  // way round again.
  void MouseUp(int x, int y, bool rightButton);
  // The wheel zooms the selection about its centre (down larger).
  void Wheel(bool down);

  // 裁掉选择以外的 / 裁掉选择以内的.
  void CropOutside();
  // Whether 裁掉选择以外的 would cut anything away: a polygon, or a
  // rectangle short of the whole picture.
  bool SelectionLeavesSomethingOut() const;
  void CropInside();
  // 左旋90度 / 右旋90度, and a free turn by degrees (0 does nothing).
  // A turn or a size whose picture would be too large for memory changes
  // nothing and gives the reason in the user's words.
  void TurnQuarter(bool left);
  AnsiString TurnAngle(double degrees);
  // A new size (bilinear); 0 or the same size does nothing.
  AnsiString ResizeTo(int width, int height);
  // The art effects in menu order: 去色, 提取轮廓, 油画效果1 … 3, 水彩效果1 … 3;
  // each computed from the picture as it was before the first effect.
  void ApplyEffect(int index);
  // 恢复原图.
  void RestoreOriginal();
  // Whether an effect kept the picture 恢复原图 goes back to.
  bool HasOriginal() const { return backup_ != nullptr; }

  // The view: the picture on white, the outside of the selection darkened,
  // the handles, the rubber band.
  void Render(TBitmap& view) const;
  // LabSize: the selection's size in picture pixels "[wXh]" while it is on,
  // else the picture's "wXh".
  AnsiString SizeText() const;

  // The selection in picture pixels.
  TRect SelectionInPicture() const;
  // The results (an empty picture for an empty working picture).
  void GetPicturePng(TPngImage& png) const;
  void GetFittedPng(TPngImage& png, int maxWidth, int maxHeight);
  void GetCroppedJpeg(TBitmap& jpeg, int maxWidth, int maxHeight) const;
  void GetCroppedPng(TPngImage& png, int width, int height) const;
  // The picture saved as the first free <base>_<n>.<ext> (n = 1 … 10000)
  // beside the source; Changed cleared.  Empty without a source or a free
  // name.
  AnsiString SaveAsNumberedCopy();
  // The picture written by the file's extension (JPEG for .jpg, else PNG).
  bool SaveAs(const AnsiString& path) const;
  // The dialog closed: the start aspect is forgotten.
  void Closed();

  const TBitmap& Picture() const { return picture_; }

  AnsiString SourcePath;
  AnsiString Caption;
  double Scale = 1.0;
  TRect PicRect;
  double FixedAspect = 0;
  bool SelectionOn = false;
  TRect Sel;
  std::vector<TPoint> Poly;
  int SelectedPoint = -1;
  bool Rubber = false;
  TPoint RubberA, RubberB;
  int Zone = 0;
  int StartAspectWidth = 0, StartAspectHeight = 0;
  bool Changed = false;
  bool Reshaped = false;

 private:
  // The picture fitted and centred in the view (Scale, PicRect); FitView
  // also forgets the last refit's distances.
  void FitView();
  void PlaceInView();
  void SelectWhole();
  void AfterReshape();
  // The polygon in picture pixels.
  std::vector<TPoint> PolyInPicture() const;
  // The rectangle's part of the picture, right and bottom taken inclusively.
  TRect SelectionCropRect() const;
  // Part of the picture as a new bitmap.
  std::unique_ptr<TBitmap> Part(const TRect& r) const;
  TBitmap picture_;
  std::unique_ptr<TBitmap> backup_;
  int viewWidth_ = 0, viewHeight_ = 0;
  TPoint origin_, press_;
  // The selection as the last refit of the view left it, and its distances
  // from the picture's edges in picture pixels (left, top, right, bottom,
  // then x and y of each polygon point).
  struct TRefit {
    bool valid = false;
    TRect sel;
    std::vector<TPoint> poly;
    std::vector<double> offsets;
  } refit_;
};

}  // namespace hlxk
