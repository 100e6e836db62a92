// Bitmaps and their drawing canvas: pens, brushes, fonts, lines, filled
// figures, text, block copies, paths, flood fill and row access to pixels.
//
// The classes keep the shape and the pixel rules of the desktop canvas the
// drawing code was written for, so drawing code reads naturally:
//
//   TBitmap bmp;                      // or std::make_unique<TBitmap>()
//   bmp.SetSize(200, 100);            // new area in the brush colour (white)
//   TCanvas* c = bmp.Canvas;
//   c->Pen->Color = clRed;   c->Pen->Width = 1;
//   c->Brush->Color = RGB(0, 128, 255);  c->Brush->Style = bsSolid;
//   c->Rectangle(10, 10, 50, 40);     // right and bottom edges excluded
//   c->Font->Name = "黑体"_gbk;  c->Font->SetSize(12);  c->Font->Style = fsBold;
//   c->Brush->Style = bsClear;  c->TextOut(5, 60, text);
//
// Pixel rules (no antialiasing anywhere, text included):
// - Rectangle, Ellipse, RoundRect, Pie, Chord, FillRect: the box's right and
//   bottom edges are outside the figure. With a clear pen (psClear) the
//   filled area of Rectangle/Ellipse/RoundRect/Pie/Chord is one pixel
//   narrower and lower, as on the platform.
// - LineTo, Polyline: the last point is not drawn. Polygon closes itself, so
//   every vertex is drawn.
// - A pen of Width 0 or 1 is the one-pixel pen; wider pens are round-capped,
//   round-joined and centred on the line; dashed styles apply to the
//   one-pixel pen only (wider dashed pens draw solid).
// - Polygon fills with the alternate (even-odd) rule unless PolyFillMode is
//   fmWinding. A pixel is filled when its centre lies inside the figure.
// - The pen mode (pmXor …) applies to outlines and to the brush fill of
//   figures; FillRect, FrameRect and text ignore it.
// - Hatched brushes draw their lines in the brush colour and leave the gaps
//   alone; gaps of dashed pens take the brush colour when the brush is solid.
//
// Storage is always 32 bits per pixel (QImage::Format_RGB32): a row holds
// 4 bytes per pixel in the order blue, green, red, pad. PixelFormat is kept
// as a label (and reduces the colours for the 1-, 4-, 15- and 16-bit
// formats) but never changes the row layout: code that walked 3-byte pixels
// of 24-bit rows walks 4-byte pixels here (pixel x is bytes 4x .. 4x+3).
// Write 0xFF into the pad byte, or leave it as it was.
#pragma once

#include <QImage>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"

class QColor;
class QPainter;
class QPainterPath;
class QFont;

namespace hlxk::platform {

// ---------------------------------------------------------------------------
// Colours: 0x00BBGGRR, red in the low byte. System colours carry the high
// byte 0xFF and an index in the low byte; ColorToRGB resolves them.

using TColor = int;

inline constexpr TColor RGB(int r, int g, int b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
inline constexpr int GetRValue(TColor c) { return c & 0xFF; }
inline constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
inline constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;
// What Pixels() answers for a point outside the bitmap.
inline constexpr TColor clInvalid = -1;

// System colours (high byte 0xFF, index in the low byte).
inline constexpr TColor SystemColor(int index) {
  return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(index & 0xFF));
}
inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clActiveBorder = SystemColor(10);
inline constexpr TColor clInactiveBorder = SystemColor(11);
inline constexpr TColor clAppWorkSpace = SystemColor(12);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);

// The plain 0x00BBGGRR colour: system colours become their fixed values
// (button face 236, 233, 216 …); any other value keeps its three low bytes.
TColor ColorToRGB(TColor c);

QColor ColorToQColor(TColor c);
TColor QColorToColor(const QColor& c);
// QRgb is 0xAARRGGBB; the alpha of the result is 0xFF.
QRgb ColorToQRgb(TColor c);
TColor QRgbToColor(QRgb rgb);

// The platform's 16-colour palette (black, maroon, green, olive, navy,
// purple, teal, silver, grey 128, red, lime, yellow, blue, fuchsia, aqua,
// white) and the index of the entry nearest to a colour (first on ties).
TColor SystemPalette16(int index);
int NearestSystemPalette16(TColor c);

// A pixel of a 32-bit row, as it lies in memory.
struct TRGBQuad {
  std::uint8_t rgbBlue;
  std::uint8_t rgbGreen;
  std::uint8_t rgbRed;
  std::uint8_t rgbReserved;
};
static_assert(sizeof(TRGBQuad) == 4);

struct TSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const TSize&) const = default;
};

// ---------------------------------------------------------------------------
// Pen, brush and font: plain state, read by the canvas at every call.

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// Binary raster operations of the pen (and of figure fills).
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

enum TBrushStyle {
  bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// A set of TFontStyle bits: Font->Style = fsBold | fsItalic; 0 = none.
using TFontStyles = unsigned;

enum TFillMode { fmAlternate, fmWinding };  // PolyFillMode

class TBitmap;

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // 0 and 1 are both the one-pixel pen
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  // When set (and not empty) the brush paints this bitmap tiled from the
  // canvas origin, whatever Style says. Not owned: keep it alive while set.
  const TBitmap* Bitmap = nullptr;
};

// Screen resolution the point sizes are converted with.
inline constexpr int kPixelsPerInch = 96;

struct TFont {
  // Face name as the program writes it (GBK, e.g. "宋体"); the font table
  // maps it to an installed family.
  AnsiString Name = DefaultName();
  // Negative: character (em) height in pixels; positive: cell height
  // (ascent + descent); 0: the default 12-pixel character height.
  int Height = -12;
  TColor Color = clBlack;
  TFontStyles Style = 0;
  // Escapement of the text in tenths of a degree, counter-clockwise; the
  // text turns about its top-left reference point.
  int Orientation = 0;
  // Average character width in pixels (0: natural). The font is stretched
  // so that a lower-case x is this wide.
  int Width = 0;
  // Weight 1 … 1000 (400 normal, 700 bold); 0: by fsBold in Style.
  int Weight = 0;
  int Charset = 1;  // kept for callers; ignored

  // Size in points at kPixelsPerInch; SetSize sets Height = -size*96/72.
  int Size() const;
  void SetSize(int points);

  static AnsiString DefaultName();
};

// The Qt font that draws text in the font as the canvas does (the family of
// the font table, the pixel height, weight, style and stretch), for a
// window that shows text as it will stand on the paper.
QFont QtFontOf(const TFont& font);

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

// Raster operations of block copies (Draw, StretchDraw, CopyRect, BitBlt):
// the platform's ternary raster-operation codes. P is the brush colour,
// S the source pixel, D the destination pixel.
using TCopyMode = std::uint32_t;
inline constexpr TCopyMode cmBlackness = 0x00000042;
inline constexpr TCopyMode cmDstInvert = 0x00550009;   // ~D
inline constexpr TCopyMode cmMergeCopy = 0x00C000CA;   // P & S
inline constexpr TCopyMode cmMergePaint = 0x00BB0226;  // ~S | D
inline constexpr TCopyMode cmNotSrcCopy = 0x00330008;  // ~S
inline constexpr TCopyMode cmNotSrcErase = 0x001100A6; // ~(S | D)
inline constexpr TCopyMode cmPatCopy = 0x00F00021;     // P
inline constexpr TCopyMode cmPatInvert = 0x005A0049;   // P ^ D
inline constexpr TCopyMode cmPatPaint = 0x00FB0A09;    // P | ~S | D
inline constexpr TCopyMode cmSrcAnd = 0x008800C6;      // S & D
inline constexpr TCopyMode cmSrcCopy = 0x00CC0020;     // S
inline constexpr TCopyMode cmSrcErase = 0x00440328;    // S & ~D
inline constexpr TCopyMode cmSrcInvert = 0x00660046;   // S ^ D
inline constexpr TCopyMode cmSrcPaint = 0x00EE0086;    // S | D
inline constexpr TCopyMode cmWhiteness = 0x00FF0062;

// ---------------------------------------------------------------------------
// TCanvas: the drawing surface of one TBitmap (bmp.Canvas). Not copyable.

class TCanvas {
 public:
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  ~TCanvas();

  TPen* const Pen;
  TBrush* const Brush;
  TFont* const Font;

  // Current position: MoveTo sets it, LineTo and PolyBezierTo move it,
  // TextOut leaves it at the end of the text.
  TPoint PenPos;
  TCopyMode CopyMode = cmSrcCopy;
  TFillMode PolyFillMode = fmAlternate;

  TBitmap& Bitmap() const { return owner_; }

  // Lines.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  void Polyline(std::initializer_list<TPoint> points);

  // Filled figures: outlined with the pen, filled with the brush.
  void Polygon(std::span<const TPoint> points);
  void Polygon(std::initializer_list<TPoint> points);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  void Ellipse(int left, int top, int right, int bottom);
  void Ellipse(const TRect& r) { Ellipse(r.left, r.top, r.right, r.bottom); }
  // Corner ellipse cornerW x cornerH.
  void RoundRect(int left, int top, int right, int bottom, int cornerW, int cornerH);
  // Elliptic arcs of the box (x1, y1)-(x2, y2), counter-clockwise from the
  // ray through (x3, y3) to the ray through (x4, y4) (equal rays: the whole
  // ellipse). Pie joins the ends to the centre, Chord joins them together;
  // both are filled. Arc draws the curve only.
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // Cubic Bézier curves (outline only): 1 + 3n points; PolyBezierTo starts
  // at PenPos, takes 3n points and moves PenPos to the last one.
  void PolyBezier(std::span<const TPoint> points);
  void PolyBezier(std::initializer_list<TPoint> points);
  void PolyBezierTo(std::span<const TPoint> points);
  void PolyBezierTo(std::initializer_list<TPoint> points);

  // Brush only, no pen, no pen mode.
  void FillRect(const TRect& r);
  // FillRect of each run's pixels, in order.
  void FillRuns(std::span<const TPixelRun> runs);
  // One-pixel frame just inside the box, in the brush.
  void FrameRect(const TRect& r);

  // Pixels: clInvalid outside the bitmap or the clip box; writes there are
  // ignored.
  TColor Pixels(int x, int y) const;
  void SetPixel(int x, int y, TColor c);

  // Text (GBK). (x, y) is the top-left of the text cell; the cell is
  // filled with the brush colour when the brush is solid. The font's
  // Orientation turns the text about (x, y).
  void TextOut(int x, int y, const AnsiString& text);
  // Extent along the baseline, as if the font were not turned (the
  // platform's rule).
  TSize TextExtent(const AnsiString& text);
  int TextWidth(const AnsiString& text) { return TextExtent(text).cx; }
  int TextHeight(const AnsiString& text) { return TextExtent(text).cy; }

  // Block copies honour CopyMode; Draw and StretchDraw of a bitmap whose
  // Transparent flag is set skip its TransparentColor pixels and copy the
  // others (CopyMode is then not used). StretchDraw and CopyRect stretch by
  // nearest pixel; a box given right-to-left or bottom-to-top mirrors.
  void Draw(int x, int y, const TBitmap& source);
  void StretchDraw(const TRect& dest, const TBitmap& source);
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
  // Pictures with alpha (for the picture classes): blended over the canvas.
  void DrawImage(int x, int y, const QImage& image);
  void StretchDrawImage(const TRect& dest, const QImage& image);

  // Paths. Between BeginPath and EndPath the figure calls (MoveTo, LineTo,
  // Polyline, Polygon, PolyBezier(To), Rectangle, Ellipse, RoundRect, Arc,
  // Pie, Chord, TextOut) add to the path instead of drawing. StrokePath
  // draws it with the pen and then discards it.
  void BeginPath();
  void EndPath();
  void AbortPath();
  bool PathOpen() const { return pathOpen_; }
  void StrokePath();
  // The path as polygons, one per figure, curves flattened, points rounded.
  std::vector<TmyPo> PathPolygons() const;
  const QPainterPath& Path() const;

  // The box every drawing call keeps to: the whole bitmap.
  TRect ClipRect() const;

 private:
  friend class TBitmap;
  friend void StretchBlt(TCanvas&, int, int, int, int, const TCanvas&, int, int, int, int,
                         TCopyMode);
  explicit TCanvas(TBitmap& owner);

  // Painter of the bitmap's image, opened on first use and closed before
  // anything outside the canvas touches the image.
  QPainter* Painter();
  void EndPainter();
  void ApplyPenMode(QPainter& p) const;
  void FixPad(const QRectF& bounds);

  // Effective clip (the clip box within the bitmap).
  TRect Clip() const;
  std::uint32_t* Row(int y);

  // One-pixel pen lines; `phase` carries the dash pattern across segments.
  void PenLine(int x0, int y0, int x1, int y1, int& phase);
  void PenClosedOutline(std::span<const TPoint> pts);
  // What every one-pixel pen line of a call needs (colours, dash pattern,
  // clip, rows), prepared once for all the call's segments.
  struct TPenRaster;
  bool PreparePenRaster(TPenRaster& raster);
  static void RasterPenLine(const TPenRaster& raster, int x0, int y0, int x1, int y1, int& phase);
  bool WidePen() const;
  void StrokeQt(const QPainterPath& path);
  void FillQt(const QPainterPath& path);
  void FigureBoxes(int& l, int& t, int& r, int& b) const;
  void DrawFigure(const QPainterPath& outline, bool closed);
  // Brush colour (memory form) at a pixel; false where the brush leaves the
  // pixel alone (hatch gaps, clear brush).
  bool BrushPixel(int x, int y, std::uint32_t& out) const;
  void FillSpanWithBrush(int x0, int x1, int y, bool usePenMode);
  void FillBoxWithBrush(int l, int t, int r, int b, bool usePenMode);
  // Block copy of src's box (sx, sy, sw, sh) into this canvas's box
  // (dx, dy, dw, dh), stretched by nearest pixel, negative sizes mirroring.
  void Blit(int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw, int sh,
            TCopyMode rop, bool transparent, TColor key);
  // Ellipse and rounded rectangle from their pixel rows (corner radii in
  // pixels; an ellipse is a rounded box whose corners meet).
  void RoundedFigure(int l, int t, int r, int b, double radiusX, double radiusY, bool ellipse);
  void PenSpan(int x0, int x1, int y);
  QPainterPath ArcPath(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                       int kind) const;

  // Text helpers.
  const QFont& CurrentQFont();
  void AddTextToPath(int x, int y, const QString& s);

  TBitmap& owner_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QPainterPath> path_;
  bool pathOpen_ = false;
  // The next line or curve added to the path starts a figure at PenPos.
  bool pathNeedsMove_ = true;
  // Font cache: the QFont built for fontKey_.
  std::unique_ptr<QFont> qfont_;
  std::string fontKey_;
};

// ---------------------------------------------------------------------------
// TBitmap: a picture in memory with its canvas. Not copyable (use Assign).

class TBitmap {
  std::unique_ptr<TCanvas> canvasStore_;

 public:
  TBitmap();
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;
  ~TBitmap();

  TCanvas* const Canvas;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool Empty() const { return image_.isNull(); }
  // Resizing keeps the old pixels at the top-left; the new area takes the
  // canvas's brush colour (white unless changed; black with a clear brush),
  // as the platform's bitmaps do.
  void SetSize(int width, int height);

  // A label of the pixel format. Setting pf1bit, pf4bit, pf15bit or pf16bit
  // reduces the colours to what that format holds (pf1bit: black and white,
  // pf4bit: SystemPalette16); the rows stay 32-bit.
  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat format);

  // Row y: Width() pixels of 4 bytes (blue, green, red, pad); nullptr when
  // y is outside the bitmap. Rows are BytesPerLine() apart.
  std::uint8_t* ScanLine(int y);
  const std::uint8_t* ScanLine(int y) const;
  int BytesPerLine() const { return static_cast<int>(image_.bytesPerLine()); }
  static constexpr int kBytesPerPixel = 4;

  // Drawn with its TransparentColor pixels left out (Draw, StretchDraw).
  bool Transparent = false;
  TTransparentMode TransparentMode = tmAuto;
  // tmAuto: the colour of the bottom-left pixel; tmFixed: the colour set.
  TColor TransparentColor() const;
  // Sets the colour and tmFixed (clDefault: back to tmAuto).
  void SetTransparentColor(TColor c);

  // Copies pixels, pixel format and transparency (not the canvas state).
  void Assign(const TBitmap& source);

  // Windows bitmap files. The path is GBK; false when the file cannot be
  // read or written or is no bitmap; a failed load leaves the bitmap as it
  // was. Saving writes a 24-bit file through a temporary file.
  // The path is a model path (GBK, `\` or `/`), mapped to the file system.
  bool LoadFromFile(const AnsiString& path);
  bool SaveToFile(const AnsiString& path) const;
  bool LoadFromMemory(std::string_view bytes);
  std::string SaveToMemory() const;

  // The pixels as a QImage (Format_RGB32) for the platform's picture code.
  const QImage& Image() const;
  // Takes over a picture of any format; alpha is dropped (the colours are
  // those composed over black).
  void SetImage(const QImage& image);

 private:
  friend class TCanvas;
  friend void StretchBlt(TCanvas&, int, int, int, int, const TCanvas&, int, int, int, int,
                         TCopyMode);
  void EndPaint() const;

  QImage image_;
  TPixelFormat pixelFormat_ = pfDevice;
  TColor transparentColor_ = clBlack;
};

// Block copies between canvases with an explicit raster operation: the box
// (x, y, w, h) of dest receives the box (sx, sy, w, h) of source, or
// (sx, sy, sw, sh) stretched. Parts outside the source are left alone.
void BitBlt(TCanvas& dest, int x, int y, int w, int h, const TCanvas& source, int sx, int sy,
            TCopyMode rop = cmSrcCopy);
void StretchBlt(TCanvas& dest, int x, int y, int w, int h, const TCanvas& source, int sx, int sy,
                int sw, int sh, TCopyMode rop = cmSrcCopy);

}  // namespace hlxk::platform

namespace hlxk {
using platform::TBitmap;
using platform::TBrush;
using platform::TCanvas;
using platform::TColor;
using platform::TCopyMode;
using platform::TFont;
using platform::TFontStyles;
using platform::TPen;
using platform::TRGBQuad;
using platform::TSize;
using platform::TBrushStyle;
using platform::TFillMode;
using platform::TFontStyle;
using platform::TPenMode;
using platform::TPenStyle;
using platform::TPixelFormat;
using platform::TTransparentMode;

using platform::BitBlt;
using platform::ColorToQColor;
using platform::ColorToQRgb;
using platform::ColorToRGB;
using platform::GetBValue;
using platform::GetGValue;
using platform::GetRValue;
using platform::NearestSystemPalette16;
using platform::QColorToColor;
using platform::QRgbToColor;
using platform::RGB;
using platform::StretchBlt;
using platform::SystemPalette16;

using platform::clAqua;
using platform::clBlack;
using platform::clBlue;
using platform::clDefault;
using platform::clFuchsia;
using platform::clGray;
using platform::clGreen;
using platform::clInvalid;
using platform::clLime;
using platform::clMaroon;
using platform::clNavy;
using platform::clNone;
using platform::clOlive;
using platform::clPurple;
using platform::clRed;
using platform::clSilver;
using platform::clTeal;
using platform::clWhite;
using platform::clYellow;
using platform::cl3DDkShadow;
using platform::cl3DLight;
using platform::clActiveBorder;
using platform::clActiveCaption;
using platform::clAppWorkSpace;
using platform::clBackground;
using platform::clBtnFace;
using platform::clBtnHighlight;
using platform::clBtnShadow;
using platform::clBtnText;
using platform::clCaptionText;
using platform::clGrayText;
using platform::clHighlight;
using platform::clHighlightText;
using platform::clInactiveBorder;
using platform::clInactiveCaption;
using platform::clInactiveCaptionText;
using platform::clInfoBk;
using platform::clInfoText;
using platform::clMenu;
using platform::clMenuText;
using platform::clScrollBar;
using platform::clWindow;
using platform::clWindowFrame;
using platform::clWindowText;

using platform::psClear;
using platform::psDash;
using platform::psDashDot;
using platform::psDashDotDot;
using platform::psDot;
using platform::psInsideFrame;
using platform::psSolid;

using platform::pmBlack;
using platform::pmCopy;
using platform::pmMask;
using platform::pmMaskNotPen;
using platform::pmMaskPenNot;
using platform::pmMerge;
using platform::pmMergeNotPen;
using platform::pmMergePenNot;
using platform::pmNop;
using platform::pmNot;
using platform::pmNotCopy;
using platform::pmNotMask;
using platform::pmNotMerge;
using platform::pmNotXor;
using platform::pmWhite;
using platform::pmXor;

using platform::bsBDiagonal;
using platform::bsClear;
using platform::bsCross;
using platform::bsDiagCross;
using platform::bsFDiagonal;
using platform::bsHorizontal;
using platform::bsSolid;
using platform::bsVertical;

using platform::fsBold;
using platform::fsItalic;
using platform::fsStrikeOut;
using platform::fsUnderline;
using platform::fmAlternate;
using platform::fmWinding;

using platform::pf15bit;
using platform::pf16bit;
using platform::pf1bit;
using platform::pf24bit;
using platform::pf32bit;
using platform::pf4bit;
using platform::pf8bit;
using platform::pfCustom;
using platform::pfDevice;
using platform::tmAuto;
using platform::tmFixed;

using platform::cmBlackness;
using platform::cmDstInvert;
using platform::cmMergeCopy;
using platform::cmMergePaint;
using platform::cmNotSrcCopy;
using platform::cmNotSrcErase;
using platform::cmPatCopy;
using platform::cmPatInvert;
using platform::cmPatPaint;
using platform::cmSrcAnd;
using platform::cmSrcCopy;
using platform::cmSrcErase;
using platform::cmSrcInvert;
using platform::cmSrcPaint;
using platform::cmWhiteness;
}  // namespace hlxk
