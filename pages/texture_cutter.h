// The texture cutter's work without its window: a picture, the rectangle
// cut out of it (the piece, black its transparent colour), the piece tiled
// as a preview, edge blending, and the detail editor's pixel painting.
//
// The cut rectangle is in picture pixels and is never clamped to the
// picture; the piece is the part of it that lies on the picture.  Colour 0
// (pure black) paints transparent; RGB(1, 1, 1) is the opaque black.
#pragma once

#include <QImage>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TTextureCutter {
 public:
  // A new picture: the rectangle becomes min(60, width) x min(60, height)
  // in its middle (integer halves) and the piece is cut.  A null picture
  // changes nothing (false).
  bool TakePicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  bool HasPicture() const { return !picture_.isNull(); }

  TRect Cut() const { return cut_; }
  void SetCut(const TRect& r);
  // 全选: the whole picture.
  void SelectAll();
  // An arrow key: the rectangle moves one pixel; with Ctrl or Shift only
  // the right edge (Left, Right) or the bottom edge (Up, Down) moves, so the
  // size changes.  dx, dy are -1, 0 or 1.
  void Arrow(int dx, int dy, bool resize);
  // The pointer on the picture: a press starts a drag in the selection zone
  // under it; a move drags (true when the rectangle changed); the release
  // cuts the piece again.
  int ZoneAt(int x, int y) const;
  void Press(int x, int y);
  bool Move(int x, int y);
  void Release();

  // The piece: the rectangle's pixels (edits and edge blending kept until
  // the next cut).
  const platform::TBitmap& Piece() const { return piece_; }
  bool HasPiece() const { return piece_.Width() > 0 && piece_.Height() > 0 && !pieceEmpty_; }
  // Cuts the piece again from the picture; earlier edits are replaced.
  void CutPiece();
  // 边界融解: discs every 10 pixels along the piece's four edges softened.
  void BlendEdges();

  // The preview: the button face colour, then the piece from the top-left
  // corner, (width / piece width + 1) x (height / piece height + 1) times;
  // nothing but the colour without a piece.  The number of copies drawn.
  int DrawTiles(platform::TBitmap& preview, platform::TColor face) const;
  // The picture with the rectangle's outline and a black 10 x 10 square on
  // each corner.
  QImage PictureWithCut() const;

  // The detail editor: the piece shown enlarged into an area of that
  // size; the factor by which it is shrunk (piece pixels per shown pixel).
  static double EnlargedFactor(int pieceWidth, int pieceHeight, int areaWidth, int areaHeight);
  // The piece pixel under a point of the shown piece (shown at that size);
  // false outside the piece.
  bool PiecePixelAt(int x, int y, int shownWidth, int shownHeight, TPoint& pixel) const;
  // Paints one piece pixel; false outside the piece.
  bool PaintPixel(TPoint pixel, platform::TColor colour);
  platform::TColor PixelColour(TPoint pixel) const;

  // 保存: the piece as PNG (black transparent) or, for ".jpg", as JPEG.
  bool SavePiece(const AnsiString& path) const;

 private:
  QImage picture_;
  TRect cut_;
  platform::TBitmap piece_{1, 1};
  bool pieceEmpty_ = true;
  bool dragging_ = false;
  int zone_ = 0;
  TPoint last_;
};

}  // namespace hlxk
