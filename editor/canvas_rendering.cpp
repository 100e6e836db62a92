// Rendering the current page into the off-screen paper picture (background
// cache, previous-page underlay, frame, selection marks, page effects), the
// paper's size and place, and the page-list thumbnails.
#include "editor/canvas_rendering.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "document/document_file.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/block_editor_services.h"
#include "editor/character_tool_services.h"
#include "editor/list_marks.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/input_events.h"
#include "platform/paths.h"
#include "runtime/canvas_captions.h"
#include "shapes/bitmap_transforms.h"
#include "shapes/gradient_fills.h"
#include "shapes/picture_store.h"
#include "shapes/pixel_effects.h"
#include "shapes/png_image.h"

namespace hlxk {

using platform::RGB;
using platform::TCanvas;

// --- Pure pieces ------------------------------------------------------------------------------

double FlashDarkenPercent(int page, int frame_rate, int flash_mode) {
  if (flash_mode < 1) return 0;
  // The period is counted in whole pages and is at least 2, so the modulo never divides by zero
  // and a fast flash still changes from page to page. With a frame rate of 24 and a mode of 3 the
  // period is 8: page 0 gives 0, page 4 gives 42.5, page 7 gives 74.375 and page 8 starts again at
  // 0. The result stays below 85.
  const int d = std::max(2, frame_rate / flash_mode);
  return static_cast<double>((page % d) * 85) / d;
}

// The fade grows evenly with the page index and stops one step short of the full amount, as the
// index starts at 0. With 10 pages and an amount of 50, page 0 gives 0 and page 9 gives 45. The
// cast to double comes first, so the division keeps its fraction.
double FadePercent(int page, int page_count, int fade_kind, int fade_amount) {
  if (page_count < 1 || fade_kind < 1 || fade_amount < 1) return 0;
  return static_cast<double>(page) * fade_amount / page_count;
}

int PageThumbHeightFor(int width, int height) {
  if (width <= 0 || height <= 0) return 120;
  // The height that a picture 160 wide would have in the paper's proportions, then held between 60
  // and 120. A paper of 1920 x 1080 gives 1080 / 12 = 90, 600 x 800 would give 213 and is cut to
  // 120, and 1600 x 200 would give 20 and is raised to 60.
  const double h = std::floor(height / (width / 160.0));
  return static_cast<int>(std::clamp(h, 60.0, 120.0));
}

// The '\x01' between the parts keeps them apart, so "ab" with "c" makes another key than "a" with
// "bc". The paper's size is not in the key, which is why ResizePaper forgets the cache itself.
AnsiString BackgroundCacheKey(const TP& page) {
  return page.Bk_str + '\x01' + page.Bk_data + '\x01' + page.Bk_File + '\x01' +
         IntToText(page.BackColor);
}

void DrawCurrentThumbFrame(TCanvas& c, const TRect& r, int colour) {
  // A clear brush makes the rectangles below outlines only; a solid one would paint over the
  // thumbnail already drawn in r.
  c.Brush->Style = platform::bsClear;
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Width = 1;
  c.Pen->Color = colour;
  // Three nested outlines make one thick line, from a pixel outside r to a pixel inside it. The
  // two grey ones below then border it on both sides, so the whole frame reaches 2 pixels beyond
  // r: a left edge of 10 is drawn from 8 to 12.
  for (int k = 0; k < 3; ++k) c.Rectangle(r.left - 1 + k, r.top - 1 + k, r.right + 1 - k, r.bottom + 1 - k);
  c.Pen->Color = RGB(60, 60, 60);
  c.Rectangle(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
  c.Rectangle(r.left - 2, r.top - 2, r.right + 2, r.bottom + 2);
  c.Brush->Style = platform::bsSolid;
}

void DrawThumbFrame(TCanvas& c, const TRect& r) {
  c.Brush->Style = platform::bsClear;
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Width = 1;
  c.Pen->Color = platform::clBlack;
  c.Rectangle(r.left, r.top, r.right, r.bottom);
  // A grey edge along the right and the bottom only, as one path: the second LineTo goes on from
  // the corner where the first one ended.
  c.Pen->Color = RGB(60, 60, 60);
  c.MoveTo(r.left + 1, r.bottom);
  c.LineTo(r.right, r.bottom);
  c.LineTo(r.right, r.top);
  c.Brush->Style = platform::bsSolid;
}

// The mark of a tracing layer in its thumbnail's top-left corner: "描摹" on
// a dark blue badge, so that a layer that takes no new elements shows why.
void DrawTracingLayerMark(TCanvas& c, const TRect& thumb) {
  using namespace hlxk::literals;
  const AnsiString mark = "描摹"_gbk;
  c.Font->Name = platform::TFont::DefaultName();
  c.Font->SetSize(9);
  c.Font->Style = platform::fsBold;
  c.Font->Color = platform::clWhite;
  // Measured only after the font is set, since the extent depends on it. The badge is 6 wider and
  // 4 higher than the text, so the text drawn at 3 and 2 inside it sits in the middle; a text of
  // 40 x 12 gets a badge of 46 x 16.
  const platform::TSize size = c.TextExtent(mark);
  const TRect badge{thumb.left + 4, thumb.top + 4, thumb.left + 4 + size.cx + 6, thumb.top + 4 + size.cy + 4};
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Width = 1;
  c.Pen->Color = RGB(20, 50, 140);
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = RGB(20, 50, 140);
  c.Rectangle(badge);
  // The text is drawn with a clear brush straight onto the badge. Afterwards the brush style and
  // the font style are put back, but the font's name, size and colour stay changed on this canvas.
  c.Brush->Style = platform::bsClear;
  c.TextOut(badge.left + 3, badge.top + 2, mark);
  c.Brush->Style = platform::bsSolid;
  c.Font->Style = 0;
}

namespace {

// Leaves the canvas with a solid brush of this colour, so later drawing that needs another brush
// has to set its own.
void Fill(TBitmap& b, int colour) {
  TCanvas& c = *b.Canvas;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = colour;
  c.FillRect(TRect{0, 0, b.Width(), b.Height()});
}

}  // namespace

// --- Background cache --------------------------------------------------------------------------

void TForm1::ForgetBackgroundCache() { BgCacheValid = false; }

// Only the pixels change. The cache's key and valid flag stay as they are, so PrepareBackground
// still takes the white picture as up to date for a parsed page with the same key.
void TForm1::WhitenBackgroundPicture() {
  if (!BackBmp) return;
  BackBmp->Canvas->Brush->Color = platform::RGB(255, 255, 255);
  BackBmp->Canvas->FillRect({0, 0, BackBmp->Width(), BackBmp->Height()});
}

platform::TBitmap* TForm1::BackgroundPicture() { return BackBmp.get(); }

void TForm1::KeepBackgroundPicture() {
  // The picture stays in the cache until a page with other keys is drawn.
  if (TP* page = CurrentPage()) {
    // The key has to be made from the parsed fields, as PrepareBackground does. Parsing here also
    // matters in itself: a page still raw when PrepareBackground meets it is drawn anew whatever
    // its key, and the kept picture would be lost.
    page->ParseRawText();
    BgCacheKey = BackgroundCacheKey(*page);
    BgCacheValid = true;
  }
  // Drawing the page now finds a matching key, so the picture just kept is used and not painted
  // over.
  RenderPage();
}

void TForm1::ShowNamedBackground(const AnsiString& name) { Backgrounds.SetNamedBackgroundAndShow(name); }

void TForm1::PrepareBackground(int index) {
  TP* page = Doc.Page(index);
  if (page == nullptr || !BackBmp) return;
  // Asked before parsing, because parsing changes the answer. A page that was still raw has its
  // background drawn again even when the keys agree.
  const bool raw = !page->IsParsed();
  page->ParseRawText();
  const AnsiString key = BackgroundCacheKey(*page);
  if (BgCacheValid && !raw && key == BgCacheKey) return;
  BgCacheKey = key;
  BgCacheValid = true;
  // The background takes the size of the paper picture, not of the picture being drawn into;
  // DrawPageTo centres it there.
  BackBmp->SetSize(PaperBmp ? PaperBmp->Width() : PaperWidth,
                   PaperBmp ? PaperBmp->Height() : PaperHeight);
  // The background is built from the bottom up: the plain colour, the named style over it, then
  // whatever Bk_File asks for. If a later step finds nothing to draw, the earlier ones stay
  // visible.
  Fill(*BackBmp, page->BackColor);
  // The named background style ("bk1" … gradients, "bkb1" … patterns) of the
  // back colour.
  if (!page->Bk_str.empty())
    PaintNamedBackground(*BackBmp->Canvas, page->Bk_str, page->BackColor, 20, BackBmp->Width(),
                         BackBmp->Height());
  // With no kind given, the colour and the named style are the whole background.
  if (page->Bk_File.empty()) return;
  if (EqualsNoCase(page->Bk_File, "Res")) {
    DrawResourceBackground(index, *BackBmp, page->Bk_data);
  } else if (EqualsNoCase(page->Bk_File, "File")) {
    // A page of another document, kept in the background list as
    // key TAB page text: drawn as a layer over the back colour, on a
    // built-in background when the text names one.
    const AnsiString text = ValueOfTabKey(page->Bk_data, Doc.BackgroundList);
    if (EqualsNoCase(ValueOfKeyInText("bk_file", text), "Res")) {
      // The resource brings its own colour and style. The page text is then drawn with apply off,
      // since filling with the text's colour would wipe out the resource just painted.
      DrawResourceBackground(index, *BackBmp, ValueOfKeyInText("Bk_Data", text));
      DrawBackgroundText(index, *BackBmp, false, text);
    } else {
      DrawBackgroundText(index, *BackBmp, true, text);
    }
  } else if (EqualsNoCase(page->Bk_File, "Bmp")) {
    TPngImage picture;
    // A picture that cannot be loaded leaves the colour and the named style showing; one that
    // loads is stretched over the whole background without keeping its proportions.
    if (PictureStoreLoadPng(Doc.SideStream(), page->Bk_data, picture))
      picture.StretchDraw(*BackBmp->Canvas, TRect{0, 0, BackBmp->Width(), BackBmp->Height()});
  }
}

// With apply on, the colour and the named style found in the text's lines are painted first, over
// the whole picture. With it off, the text is drawn on whatever the picture already holds. An
// empty text changes nothing in either case.
void TForm1::DrawBackgroundText(int index, TBitmap& picture, bool apply, const AnsiString& text) {
  if (text.empty()) return;
  if (apply) {
    bool have_name = false, have_colour = false;
    AnsiString name;
    int colour = 0;
    TStringList lines;
    lines.SetText(text);
    // The first line of each sort counts and the search ends once both are found: with
    // BackColor=255 followed by main_backcolor=0 the colour is 255.
    for (int i = 0; i < lines.Count() && !(have_name && have_colour); ++i) {
      const AnsiString& line = lines[i];
      const size_t eq = line.find('=');
      // The line is split at its first '=', so a value may hold further ones; a line without any
      // is passed over.
      if (eq == AnsiString::npos) continue;
      const std::string_view key = std::string_view(line).substr(0, eq);
      const std::string_view value = std::string_view(line).substr(eq + 1);
      if (!have_name && (EqualsNoCase(key, "Background_str") || EqualsNoCase(key, "Bk_str"))) {
        name = AnsiString(value);
        have_name = true;
      } else if (!have_colour && (EqualsNoCase(key, "BackColor") || EqualsNoCase(key, "main_backcolor"))) {
        colour = TextToInt(value);
        have_colour = true;
      }
    }
    // The colour has to go before the named style, because Fill covers the whole picture.
    if (have_colour) Fill(picture, colour);
    if (have_name) {
      TP* page = Doc.Page(index);
      // The style is based on the text's own colour, else on the page's, and on white if there is
      // no such page.
      const int back = have_colour ? colour : page != nullptr ? page->BackColor : platform::clWhite;
      PaintNamedBackground(*picture.Canvas, name, back, 20, picture.Width(), picture.Height());
    }
  }
  // A layer that lives only for this call lets the text be painted by the same code as a page's
  // layers.
  TL layer;
  layer.AddMaterial({}, {}, text, 0, 0, false, false);
  layer.Paint(picture, Doc.SideStream(), false);
}

void TForm1::DrawResourceBackground(int index, TBitmap& picture, const AnsiString& resource_name) {
  // A resource that yields an empty text draws nothing, as DrawBackgroundText returns at once.
  DrawBackgroundText(index, picture, true, LoadResourceText(resource_name));
}

void TForm1::DrawLocateLines(TBitmap& picture) {
  // The hide switch also holds back the guide measures drawn at the end.
  if (M_locateline_hide || picture.Empty()) return;
  TCanvas& c = *picture.Canvas;
  c.Pen->Width = 1;
  c.Pen->Style = platform::psSolid;
  // The selection lists hold indexes into the line lists, not positions.
  const auto selected = [](const std::vector<int>& list, int i) {
    return std::find(list.begin(), list.end(), i) != list.end();
  };
  const int w = picture.Width(), h = picture.Height();
  for (size_t i = 0; i < Doc.LocateLinesX.size(); ++i) {
    // Positions may have a fraction and are rounded down to a pixel column, so 12.7 is drawn at
    // 12.
    const int x = static_cast<int>(std::floor(Doc.LocateLinesX[i]));
    c.Pen->Color = selected(Guides.SelectedLocateLinesX, static_cast<int>(i)) ? RGB(255, 0, 0) : RGB(232, 142, 118);
    c.MoveTo(x, 0);
    c.LineTo(x, h);
  }
  for (size_t i = 0; i < Doc.LocateLinesY.size(); ++i) {
    const int y = static_cast<int>(std::floor(Doc.LocateLinesY[i]));
    c.Pen->Color = selected(Guides.SelectedLocateLinesY, static_cast<int>(i)) ? RGB(255, 0, 0) : RGB(232, 142, 118);
    c.MoveTo(0, y);
    c.LineTo(w, y);
  }
  Guides.DrawGuideMeasures(picture);
}

// --- Rendering ---------------------------------------------------------------------------------

void TForm1::InvalidatePageCache() {
  if (TP* page = CurrentPage()) {
    page->PlaybackCached = false;
    // Until DrawCurrentPageThumb sets this again, LoadPageThumb will not take the paper picture
    // for this page's thumbnail.
    page->ThumbCached = false;
  }
}

void TForm1::RefreshPage() {
  // The flags are cleared before drawing, since RenderPage marks the thumbnail as cached again;
  // the other way round it would be left marked as stale.
  InvalidatePageCache();
  RenderPage();
}

// The order decides what covers what: background, frame, page contents, then flash or fade over
// all of it, the frame included. With fill off, the picture keeps what it held and no background
// is drawn. The two paint flags have one effect between them, as only their "or" is passed on.
void TForm1::DrawPageTo(TBitmap& picture, int index, bool fill, bool paint_flag1,
                        bool paint_flag2, bool frame) {
  TP* page = Doc.Page(index);
  if (page == nullptr) return;
  ++PageDrawCount;
  page->ParseRawText();
  if (fill) {
    Fill(picture, page->BackColor);
    // With backgrounds hidden the page still gets its plain back colour, just not the style,
    // resource or picture over it.
    if (!Backgrounds.HideBackground) {
      // BackBmp holds one background at a time, so drawing a page with another key replaces the
      // one kept for the page before.
      PrepareBackground(index);
      // The background is centred and not stretched: in a picture 100 wider than it, it starts at
      // x = 50 and the back colour shows on both sides.
      if (BackBmp && !BackBmp->Empty())
        picture.Canvas->Draw((picture.Width() - BackBmp->Width()) / 2,
                             (picture.Height() - BackBmp->Height()) / 2, *BackBmp);
    }
  }
  if (frame) DrawBevelFrame(picture);
  page->Paint(picture, Doc.SideStream(), paint_flag1 || paint_flag2);
  // A flash mode takes the place of the fade altogether, even on pages where the flash itself
  // comes to 0.
  if (FlashMode >= 1) {
    const double p = FlashDarkenPercent(index, Doc.FrameRate, FlashMode);
    if (p > 0) DarkenBitmap(picture, p);
  } else {
    const double x = FadePercent(index, Doc.PageCount, Doc.FadeKind, Doc.FadeAmount);
    if (x > 0) {
      // Kind 1 fades towards light; every other kind above 0 fades towards dark.
      if (Doc.FadeKind == 1)
        LightenBitmap(picture, x);
      else
        DarkenBitmap(picture, x);
    }
  }
}

void TForm1::DrawSelectionMarks(TBitmap& picture) {
  if (TP* page = CurrentPage()) page->PaintSelectionMarks(picture, true);
}

// Draws on white, without the page's background, fade or flash. The layer index is passed on
// unchecked, and the picture is given the paper's size if it has another.
void TForm1::DrawLayerAlone(TBitmap& picture, int layer) {
  TP* page = CurrentPage();
  if (page == nullptr || !PaperBmp) return;
  if (picture.Width() != PaperBmp->Width() || picture.Height() != PaperBmp->Height())
    picture.SetSize(PaperBmp->Width(), PaperBmp->Height());
  Fill(picture, platform::clWhite);
  TCanvas& c = *picture.Canvas;
  const int w = picture.Width(), h = picture.Height();
  c.Pen->Width = 1;
  c.Pen->Style = platform::psSolid;
  c.Pen->Color = RGB(180, 180, 180);
  // One pen path around the edge: light up the left side and along the top, then dark down the
  // right side and back along the bottom. The colour change keeps the pen's place, so the order of
  // these lines matters. The layer is painted afterwards and may cover the frame.
  c.MoveTo(0, h - 1);
  c.LineTo(0, 0);
  c.LineTo(w - 1, 0);
  c.Pen->Color = RGB(20, 40, 40);
  c.LineTo(w - 1, h - 1);
  c.LineTo(0, h - 1);
  page->PaintLayer(picture, Doc.SideStream(), layer);
}

void TForm1::RenderPage() {
  QElapsedTimer timer;
  timer.start();
  TP* page = CurrentPage();
  // A render that stops here leaves the paper, the lists and RenderMs as they were.
  if (RenderSuspended || page == nullptr || !PaperBmp) return;
  // The page is about to overwrite any run result on the paper, so EndProgramPreview must no
  // longer find one to end.
  RunResultShown = false;
  bool underlay = false;
  if (PaperShowsUnderlay()) {
    // The previous page goes on the paper first, complete with its background but without the
    // frame.
    DrawPageTo(*PaperBmp, Doc.CurPage - 1, true, false, false, false);
    UnderlayBmp->SetSize(PaperBmp->Width(), PaperBmp->Height());
    // UnderlayBmp is only a helper here, a plain grey laid over the paper with a bitwise "or".
    // This makes the previous page paler: a black channel of 0 becomes 80, 160 becomes 240 and
    // white stays 255.
    Fill(*UnderlayBmp, RGB(80, 80, 80));
    PaperBmp->Canvas->CopyMode = platform::cmSrcPaint;
    PaperBmp->Canvas->Draw(0, 0, *UnderlayBmp);
    // The copy mode has to go back, or later pictures drawn on the paper would be mixed into it as
    // well.
    PaperBmp->Canvas->CopyMode = platform::cmSrcCopy;
    underlay = true;
  }
  // Over an underlay the page is drawn without fill, as its back colour would hide the previous
  // page. Its own background is therefore not seen then, and its flash or fade works on both pages
  // together.
  DrawPageTo(*PaperBmp, Doc.CurPage, !underlay, false, false, true);
  // Has to come before the marks: with N_Layer on, it draws the layer into UnderlayBmp, which
  // would wipe out marks put there earlier.
  RefreshLayerView(page->CurrentLayer);
  // The marks go on the picture the paper shows, which is the layer drawn alone when N_Layer is
  // on.
  TBitmap& marks = N_Layer ? *UnderlayBmp : *PaperBmp;
  DrawSelectionMarks(marks);
  DrawLocateLines(marks);
  DrawToolOverlay(*PaperBmp);
  if (PointTaking >= 1 && PointTaking <= 99) DrawPickedPoints(*PaperBmp);
  // When the thumbnail is drawn at once, it is copied from the paper at this moment: it has what
  // was drawn on the paper so far, but not the captions and the grid that follow.
  DrawCurrentPageThumb(CurPageRow, Doc.CurPage);
  DrawRuntimeCaptions(*PaperBmp);
  if (GridShown) DrawGrid(*PaperBmp);
  PaperPaint();
  UpdateCountLabels();
  RenderMs = static_cast<int>(timer.elapsed());
}

// --- Overlays over the rendered page -----------------------------------------------------------

void TForm1::DrawToolOverlay(TBitmap& picture) {
  CanvasTools.Armed(*this).DrawOverlay(*this, picture);
}

namespace {

// "x,y" as a point (a part that is no number counts 0); false without
// a comma.
bool ParsePointText(const AnsiString& text, TPoint& p) {
  const size_t comma = text.find(',');
  if (comma == AnsiString::npos) return false;
  p = TPoint{TextToInt(std::string_view(text).substr(0, comma)),
             TextToInt(std::string_view(text).substr(comma + 1))};
  return true;
}

// Each point is a disc of radius 10 with a cross over it whose arms reach 20, so the cross shows
// both on the disc and around it. The colours are set anew for each point because disc and cross
// use the same pen. An entry without a comma is skipped.
void DrawPickedPointList(TCanvas& c, const TStringList& points, int disc, int cross) {
  for (int i = 0; i < points.Count(); ++i) {
    TPoint p;
    if (!ParsePointText(points[i], p)) continue;
    c.Pen->Width = 1;
    c.Pen->Color = disc;
    c.Brush->Style = platform::bsSolid;
    c.Brush->Color = disc;
    c.Ellipse(p.x - 10, p.y - 10, p.x + 10, p.y + 10);
    c.Pen->Color = cross;
    c.MoveTo(p.x - 20, p.y);
    c.LineTo(p.x + 20, p.y);
    c.MoveTo(p.x, p.y - 20);
    c.LineTo(p.x, p.y + 20);
  }
}

}  // namespace

void TForm1::DrawPickedPoints(TBitmap& picture) {
  if (picture.Empty()) return;
  TCanvas& c = *picture.Canvas;
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  // The demonstration's points go first, so the others cover them where they meet. The two lists
  // use the same two colours the other way round.
  DrawPickedPointList(c, DemoPickedPoints, RGB(0, 0, 255), RGB(255, 0, 0));
  DrawPickedPointList(c, PickedPoints, RGB(255, 0, 0), RGB(0, 0, 255));
}

void TForm1::AddPickedPoint(int x, int y, bool demonstration) {
  TStringList& list = demonstration ? DemoPickedPoints : PickedPoints;
  // Stored in the "x,y" form that ParsePointText reads back.
  list.Add(IntToText(x) + "," + IntToText(y));
  // The oldest points drop out first. When PointTaking is 1 a new point replaces the last one;
  // otherwise two are kept, so picking A, B and C leaves B and C.
  const int keep = PointTaking == 1 ? 1 : 2;
  while (list.Count() > keep) list.Delete(0);
  RenderPage();
}

// The frame is copied at its own size from the top left corner and replaces the page on the paper
// picture itself. The flag records that the page must be rendered again, which EndProgramPreview
// or any other render does.
void TForm1::ShowRunResult(const TBitmap& frame) {
  if (!PaperBmp) return;
  PaperBmp->Canvas->Draw(0, 0, frame);
  PaperPaint();
  RunResultShown = true;
}

// Returns true when this call ended something: either a run result was replaced by the page, or in
// mode 100 StopVideoPreview reported success. If a block program is running, the run result is
// only forgotten and the page is not drawn over the program's output.
bool TForm1::EndProgramPreview() {
  if (RunResultShown) {
    RunResultShown = false;
    // A block program started since then draws on the paper itself.
    if (!BlockEditorServices().Running()) {
      RenderPage();
      return true;
    }
  }
  return CanvasMode == 100 && BlockEditorServices().StopVideoPreview();
}

void TForm1::DrawRuntimeCaptions(TBitmap& picture) {
  TRuntimeCanvas* runtime = AttachedRuntime();
  if (CanvasMode != 100 || runtime == nullptr) return;
  // The target cross comes last, so it lies over both kinds of text.
  runtime->DrawCaptionText(picture);
  runtime->DrawRollText(picture);
  runtime->DrawTargetCross(picture);
}

void TForm1::DrawGrid(TBitmap& picture) {
  if (!GridShown || picture.Empty()) return;
  TCanvas& c = *picture.Canvas;
  // A cell size of 2 or less counts as 10. This keeps the grid readable and also keeps the loops
  // below from running forever on a step of 0.
  const int gw = GridWidth <= 2 ? 10 : GridWidth, gh = GridHeight <= 2 ? 10 : GridHeight;
  c.Pen->Style = platform::psSolid;
  c.Pen->Mode = platform::pmCopy;
  c.Pen->Width = 1;
  // Line k (from 0, at k cells) is dark on every tenth line.
  const auto colour = [](int line) { return line % 10 == 0 ? RGB(100, 100, 100) : RGB(200, 200, 200); };
  int line = 0;
  // The first line is at 0 and is a dark one; with cells of 10 the dark lines stand at 0, 100, 200
  // and so on.
  for (int x = 0; x < picture.Width(); x += gw, ++line) {
    c.Pen->Color = colour(line);
    c.MoveTo(x, 0);
    c.LineTo(x, picture.Height());
  }
  line = 0;
  for (int y = 0; y < picture.Height(); y += gh, ++line) {
    c.Pen->Color = colour(line);
    c.MoveTo(0, y);
    c.LineTo(picture.Width(), y);
  }
}

void TForm1::DrawPlacePreview() {
  // Clears the old feedback first, so nothing of it is left when the tool no longer holds
  // anything.
  PaperPaint();
  if (ToolMode != kToolDropHeld || HeldWidth <= 0 || HeldHeight <= 0) return;
  PaperFeedback.kind = TPaperFeedback::kRect;
  // The far edges are counted from the near ones, so odd sizes keep their full width. A width of 5
  // at x = 10 goes from 8 to 13; adding half the width to 10 would end at 12.
  PaperFeedback.rect = TRect{PlaceX - HeldWidth / 2, PlaceY - HeldHeight / 2,
                             PlaceX - HeldWidth / 2 + HeldWidth, PlaceY - HeldHeight / 2 + HeldHeight};
  PaperFeedback.colour = RGB(255, 0, 0);
  PaperFeedback.width = 2;
  PlacePreviewShown = true;
  // Goes to the view directly, since this class's own PaperPaint would clear the feedback just
  // set.
  View().PaperPaint();
}

void TForm1::DrawStampAreaPreview() {
  PaperPaint();
  if (ToolMode != kToolFillAreaWithHeld) return;
  // The right button previews a rectangle, any other button an ellipse.
  PaperFeedback.kind = DownButton == TMouseButton::kRight ? TPaperFeedback::kRect
                                                          : TPaperFeedback::kEllipse;
  // A drag up or to the left gives a rectangle with its sides swapped. They are put in order for
  // the feedback only; StampRect stays as it was dragged.
  PaperFeedback.rect = TRect{std::min(StampRect.left, StampRect.right),
                             std::min(StampRect.top, StampRect.bottom),
                             std::max(StampRect.left, StampRect.right),
                             std::max(StampRect.top, StampRect.bottom)};
  PaperFeedback.colour = RGB(0, 0, 255);
  PaperFeedback.width = 1;
  View().PaperPaint();
}

// To show feedback, call this first, then fill in PaperFeedback and call View().PaperPaint().
// Calling it last would remove the feedback again.
void TForm1::PaperPaint() {
  // The paper shows PaperBmp again: short-lived tool feedback is gone.
  PaperFeedback.kind = TPaperFeedback::kNone;
  PlacePreviewShown = false;
  View().PaperPaint();
}

void TForm1::UpdateCountLabels() {
  using namespace hlxk::literals;
  Lab_Papers = IntToText(Doc.PageCount) + "页"_gbk;
  // Without a current page the layer label keeps its old text.
  if (TP* page = CurrentPage()) Lab_Layers = IntToText(page->LayerCount) + "层"_gbk;
}

void TForm1::RefreshLayerView(int layer) {
  if (!UnderlayBmp || !PaperBmp) return;
  if (CurrentPage() == nullptr) return;
  if (LayerListVisible && ListThumbsDeferred) {
    // The whole list is drawn at its first paint.
    LayerListDue = true;
    View().LayerListPaint();
    // With N_Layer on, the paper needs the layer's picture even while the list waits, so the work
    // goes on to the last branch.
    if (!N_Layer) return;
  }
  UnderlayBmp->SetSize(PaperBmp->Width(), PaperBmp->Height());
  if (LayerListVisible && !ListThumbsDeferred) {
    // For a listed layer this fills UnderlayBmp on the way to the row, so with N_Layer on the
    // paper's picture is made by the same call.
    DrawLayerRows(layer, 1);
    View().LayerListPaint();
  } else if (N_Layer) {
    DrawLayerAlone(*UnderlayBmp, layer);
  }
}

// --- Layer list --------------------------------------------------------------------------------

namespace {

// Everything a layer's list picture is drawn from: its text, its marks,
// the side file's size, the paper and the entry.
AnsiString LayerThumbKey(TForm1& f, TP& page, int index) {
  TL* layer = page.Layer(index);
  if (layer == nullptr) return {};
  const AnsiString text = layer->GetText();
  // The text enters as hash and length, which keeps the key short. Two texts with the same hash
  // and the same length would count as equal.
  AnsiString key = std::to_string(std::hash<std::string>{}(text)) + ',' + std::to_string(text.size());
  const QIODevice* side = f.Doc.SideStream();
  // The casts give all values one type, which the braced list in this loop needs.
  for (long long v : {static_cast<long long>(index), static_cast<long long>(layer->bl_hide),
                      static_cast<long long>(layer->bl_backbmp), static_cast<long long>(f.PaperWidth),
                      static_cast<long long>(f.PaperHeight), static_cast<long long>(f.LayerThumbWidth),
                      static_cast<long long>(f.LayerThumbHeight),
                      static_cast<long long>(side != nullptr ? side->size() : 0),
                      static_cast<long long>(EdgeSmoothing)})
    key += ',' + std::to_string(v);
  return key;
}

}  // namespace

// With with_alone at 1 only the row given by layer is drawn again; otherwise the whole list is,
// and layer is not used, so callers pass -1.
void TForm1::DrawLayerRows(int layer, int with_alone) {
  if (TracingFramesListed()) {
    // The traced video's frames stand in the list instead of the layers.
    DrawTracingFrames();
    return;
  }
  TP* page = CurrentPage();
  if (page == nullptr || !LayerListBmp || !PaperBmp) return;
  // The geometry is updated before the sizes are read below.
  UpdateListGeometry();
  if (LayerThumbHeight <= 0) return;
  const int h = LayerThumbHeight, w = LayerThumbWidth, x0 = LayerThumbLeft;
  using namespace hlxk::literals;
  // The current layer's name, centred over the list's top.
  const auto draw_title = [&] {
    const TL* current = page->Current();
    if (current == nullptr || current->LName.empty()) return;
    TCanvas& c = *LayerListBmp->Canvas;
    c.Font->Name = "宋体"_gbk;
    c.Font->SetSize(10);
    c.Font->Style = 0;
    c.Font->Color = platform::clBlack;
    c.Brush->Style = platform::bsClear;
    c.TextOut((LayerListBmp->Width() - c.TextExtent(current->LName).cx) / 2, 5, current->LName);
    c.Brush->Style = platform::bsSolid;
  };
  const auto draw_row = [&](int i, const TBitmap& picture) {
    // Rows are one thumbnail and a gap of 6 apart, shifted by the scroll position: with a height
    // of 120 and a top of -252, row 2 starts at 2 * 126 - 252 = 0.
    const int y = i * (h + 6) + LayerListTop;
    if (y + h < 0 || y >= LayerListBmp->Height()) return;
    const TRect r{x0, y, x0 + w, y + h};
    TCanvas& c = *LayerListBmp->Canvas;
    c.StretchDraw(r, picture);
    const TL* shown = page->Layer(i);
    // The tracing marks go over the picture but under the frame and the buttons.
    if (shown != nullptr && shown->bl_backbmp) {
      DrawTracingCrosses(c, r);
      DrawTracingLayerMark(c, r);
    }
    const bool locked = LayerMenu.IsLayerLocked(i);
    if (i == page->CurrentLayer) {
      DrawCurrentThumbFrame(c, r, RGB(23, 168, 236));
      // The current row shows its lock in either state, while other rows show one only when they
      // are locked.
      DrawLockMark(c, x0 + 2, y + 2, locked);
      DrawVisibilityMark(c, x0 + 4, y + h / 2 - 4, shown != nullptr && shown->bl_hide);
      DrawDeleteMark(c, x0 + w - 19, y + h / 2 - 8);
      // The arrows appear only where the layer has somewhere to go: none up on the first row, none
      // down on the last.
      if (i > 0) DrawArrowMark(c, x0 + w - 19, y + 3, true);
      if (i < page->LayerCount - 1) DrawArrowMark(c, x0 + w - 19, y + h - 19, false);
    } else {
      DrawThumbFrame(c, r);
      if (locked) DrawLockMark(c, x0 + 2, y + 2, true);
    }
    DrawEntryNumber(c, x0 + 5, y + h - 15, i + 1);
    // Drawn again after each row, because a row scrolled to the list's top would cover the name.
    draw_title();
  };
  if (with_alone == 1) {
    // Only the given row, from the layer drawn alone (the current layer's
    // picture that "只显示当前编辑图层" shows).
    if (layer < 0 || layer >= page->LayerCount || !UnderlayBmp) return;
    DrawLayerAlone(*UnderlayBmp, layer);
    // The kept thumbnail is not updated here. The next full drawing notices a change by its key
    // and makes it anew.
    draw_row(layer, *UnderlayBmp);
    return;
  }
  Fill(*LayerListBmp, UiColour);
  // A blank paper while deferred: no layer is drawn, so none of the paper's size.
  TBitmap scratch(ListThumbsDeferred ? std::max(1, w) : PaperBmp->Width(),
                  ListThumbsDeferred ? std::max(1, h) : PaperBmp->Height());
  // The kept pictures belong to one page at a time and are dropped when another page is listed.
  if (LayerThumbsPage != page) LayerThumbs.clear();
  LayerThumbsPage = page;
  LayerThumbs.resize(static_cast<std::size_t>(page->LayerCount));
  for (int i = 0; i < page->LayerCount; ++i) {
    // Only the rows in view are drawn (a blank paper while deferred).
    const int y = i * (h + 6) + LayerListTop;
    if (y + h < 0 || y >= LayerListBmp->Height()) continue;
    if (ListThumbsDeferred) {
      draw_row(i, scratch);
      continue;
    }
    TLayerThumb& thumb = LayerThumbs[static_cast<std::size_t>(i)];
    const AnsiString key = LayerThumbKey(*this, *page, i);
    // The costly part, painting a layer at full paper size and shrinking it, happens only for a
    // row in view whose key has changed or which has no picture yet.
    if (!thumb.picture || thumb.key != key) {
      DrawLayerAlone(scratch, i);
      // A new picture is made each time, as the thumbnail size may have changed; it is at least 1
      // x 1 even for a very narrow paper.
      thumb.picture = std::make_shared<TBitmap>(std::max(1, w), std::max(1, h));
      thumb.picture->Canvas->StretchDraw(TRect{0, 0, w, h}, scratch);
      thumb.key = key;
    }
    draw_row(i, *thumb.picture);
  }
  static const AnsiString labels[3] = {"加一层"_gbk, "减一层"_gbk, "层命名"_gbk};
  // The footer starts below the last row, drawn or not: 5 layers of height 120 with a top of 0 put
  // it at 630.
  DrawListFooter(*LayerListBmp->Canvas, page->LayerCount * (h + 6) + LayerListTop,
                 LayerListBmp->Width(), LayerListBmp->Height(), labels);
}

void TForm1::RefreshLayerList() {
  if (RenderSuspended) return;
  UpdateCountLabels();
  // Asked before the deferral, so the tracing frames are painted even while the layer thumbnails
  // wait.
  if (TracingFramesListed()) {
    PaintTracingFrames();
    return;
  }
  if (ListThumbsDeferred) {
    // Only notes the work and asks for a paint; DrawDueList does the drawing later.
    LayerListDue = true;
    View().LayerListPaint();
    return;
  }
  LayerListDue = false;
  DrawLayerRows(-1, 0);
  View().LayerListPaint();
}

// --- Full screen ---------------------------------------------------------------------------------

void TForm1::UpdateHoverMark(int x, int y) {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  TL* layer = page->Current();
  TRect mark{};
  bool shown = false;
  // Without a layer, mark and shown keep their empty values, so a mark shown earlier disappears.
  if (layer != nullptr) layer->FindHotSpot(x, y, mark, shown);
  // The layer and group are updated even when the rectangle stays the same and nothing is painted.
  HoverMarkLayer = page->CurrentLayer;
  HoverMarkGroup = layer != nullptr ? layer->HotSpotGroup : -1;
  // The rectangles are compared only while a mark is shown, so moving the mouse where there is no
  // hot spot causes no repaint.
  const bool changed = shown != HoverMarkShown ||
                       (shown && (mark.left != HoverMark.left || mark.top != HoverMark.top ||
                                  mark.right != HoverMark.right || mark.bottom != HoverMark.bottom));
  if (!changed) return;
  HoverMarkShown = shown;
  HoverMark = mark;
  PaperPaint();
}

// --- Paper size --------------------------------------------------------------------------------

void TForm1::SetPaperSize(int width, int height) {
  ResizePaper(width, height, false);
  PageThumbHeight = PageThumbHeightFor(width, height);
}

void TForm1::RestorePaperSize() {
  if (SavedPaperWidth <= 0 || SavedPaperHeight <= 0) return;
  SetPaperSize(SavedPaperWidth, SavedPaperHeight);
  // Given back once: a later opening of the editor from elsewhere keeps the
  // paper it finds.
  SavedPaperWidth = SavedPaperHeight = 0;
}

void TForm1::ResizePaper(int w, int h, bool left_aligned) {
  if (w <= 0 || h <= 0) return;
  BoundPaperSize(w, h);
  if (PaperWidth == w && PaperHeight == h) return;
  PaperWidth = EvenSize(w);
  PaperHeight = EvenSize(h);
  if (PaperBmp) PaperBmp->SetSize(PaperWidth, PaperHeight);
  if (BackBmp) BackBmp->SetSize(PaperWidth, PaperHeight);
  // Needed because the cache key does not hold the size: without it the old key would still match
  // and the resized picture would be taken as finished.
  ForgetBackgroundCache();
  // Centred in the scroll area but never closer than 4 to its left: an area of 1000 with a paper
  // of 800 gives 100, while a paper of 1200 would give -100 and gets 4.
  PaperLeft = left_aligned ? 4 : std::max(4, (ScrollClientWidth - PaperWidth) / 2);
  PaperTop = std::max(2, (ScrollClientHeight - PaperHeight) / 2);
  VScrollRange = PaperHeight + 16;
  HScrollRange = PaperWidth + 16;
  // The width follows the paper's proportions: a height of 90 for 1920 x 1080 gives 160. The
  // bitmap below is kept at least 1 wide, as a very narrow paper can round down to 0.
  PageThumbWidth = static_cast<int>(std::floor(static_cast<double>(PageThumbHeight) * w / h));
  PageRowHeight = PageThumbHeight;
  if (PageThumbBmp) PageThumbBmp->SetSize(std::max(1, PageThumbWidth), PageThumbHeight);
  LayerThumbWidth = static_cast<int>(std::floor(static_cast<double>(w) / h * 120));
  LayerThumbHeight = 120;
  if (LayerThumbBmp) LayerThumbBmp->SetSize(std::max(1, LayerThumbWidth), 120);
  View().PaperResized();
  // The page comes before the lists, since the current page's thumbnail is normally shrunk from
  // the paper picture.
  RenderPage();
  RefreshPageList();
  RefreshLayerList();
}

void TForm1::ScrollBox1Resize() {
  int dx = (ScrollClientWidth - PaperWidth - TutorMarginWidth) / 2;
  int dy = (ScrollClientHeight - PaperHeight) / 2;
  if (TutorMarginWidth == 0) {
    dx = std::max(dx, 4);
    dy = std::max(dy, 2);
    PaperLeft = PageListVisible ? dx : 4;
  } else {
    // The margin and the paper are centred as one block, and the paper starts after the margin: an
    // area of 1000, a paper of 600 and a margin of 200 give 100 + 200 = 300. There is no lower
    // limit here, so a large paper can start at a negative place.
    PaperLeft = dx + TutorMarginWidth;
  }
  PaperTop = dy;
  // The layer drawn alone, which the paper shows in place of the page; its
  // other uses size it as they draw into it.
  if (N_Layer && UnderlayBmp && PaperWidth > 0 && PaperHeight > 0) UnderlayBmp->SetSize(PaperWidth, PaperHeight);
  // The paper keeps its size; the window's scroll box places it.
}

// --- Page list ---------------------------------------------------------------------------------

void TForm1::ScrollPageListToCurrent() {
  const int row = PageRowHeight + 6;
  const int height = PageListBmp ? PageListBmp->Height() : PageListHeight;
  // Moves the list by whole rows, first down if the current row is above the box, then up if its
  // foot is below it. With rows of 96, a box of 300 and row 5 the top goes from 0 to -288, where
  // the row ends at 288. The guard ends the loop when the row height is 0 and a step changes
  // nothing.
  for (int guard = 0; guard < 100000 && CurPageRow * row + PageListTop < 0; ++guard)
    PageListTop += row;
  // Also stops once the row has reached the top, so a box lower than one row does not push it out
  // of sight.
  for (int guard = 0; guard < 100000 && CurPageRow * row + PageListTop + row > height &&
                      CurPageRow * row + PageListTop > 0;
       ++guard)
    PageListTop -= row;
}

void TForm1::ScrollLayerListToCurrent() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  const int row = LayerThumbHeight + 6;
  const int height = LayerListBmp ? LayerListBmp->Height() : LayerListHeight;
  // A negative current layer is treated as row 0.
  const int cur = std::max(0, page->CurrentLayer);
  for (int guard = 0; guard < 100000 && cur * row + LayerListTop < 0; ++guard) LayerListTop += row;
  for (int guard = 0;
       guard < 100000 && cur * row + LayerListTop + row > height && cur * row + LayerListTop > 0;
       ++guard)
    LayerListTop -= row;
}

namespace {

// Everything a page's list picture is drawn from: the page's text and
// background, its number and the page count (fades and flashes go by
// them), the paper and picture sizes and the settings the drawing reads.
AnsiString ListThumbKey(TForm1& f, TP& page, int index) {
  const TDocument& d = f.Doc;
  const AnsiString text = page.GetTextWithVoice();
  // The background list is part of the key because a "File" background takes its text from there.
  AnsiString key = std::to_string(std::hash<std::string>{}(text)) + ',' +
                   std::to_string(text.size()) + ',' +
                   std::to_string(std::hash<std::string>{}(d.BackgroundList.Text()));
  // Reads PageThumbBmp without a test; LoadPageThumb has made sure of it before asking for the
  // key.
  for (int v : {index, d.PageCount, d.FadeKind, d.FadeAmount, d.FrameRate, f.FlashMode,
                f.PaperWidth, f.PaperHeight, f.PageThumbBmp->Width(), f.PageThumbBmp->Height(),
                f.Backgrounds.HideBackground ? 1 : 0, EdgeSmoothing ? 1 : 0})
    key += ',' + std::to_string(v);
  return key + '\x01' + BackgroundCacheKey(page);
}

}  // namespace

// Leaves the thumbnail in PageThumbBmp, which is shared by all pages, so it has to be used before
// the next call. False means that nothing was put there.
bool TForm1::LoadPageThumb(int index) {
  TP* page = Doc.Page(index);
  if (page == nullptr || !PageThumbBmp || PaperWidth <= 0 || PaperHeight <= 0) return false;
  // The current page's cached thumbnail is the paper itself, unless the
  // previous page shows beneath it.
  if (page->ThumbCached && index == Doc.CurPage && PaperBmp && !PaperShowsUnderlay()) {
    PageThumbBmp->Canvas->StretchDraw(TRect{0, 0, PageThumbBmp->Width(), PageThumbBmp->Height()},
                                      *PaperBmp);
    return true;
  }
  // Another page: drawn once, then kept until anything it is drawn from
  // changes.
  page->ParseRawText();
  const AnsiString key = ListThumbKey(*this, *page, index);
  if (page->ListThumb && page->ListThumbKey == key) {
    PageThumbBmp->Assign(*page->ListThumb);
    return true;
  }
  TBitmap full(PaperWidth, PaperHeight);
  // Drawn at full paper size and then shrunk, without the frame. This goes through the shared
  // background cache, so the current page's background may have to be built again at its next
  // render.
  DrawPageTo(full, index, true, false, false, false);
  PageThumbBmp->Canvas->StretchDraw(TRect{0, 0, PageThumbBmp->Width(), PageThumbBmp->Height()},
                                    full);
  if (!page->ListThumb) page->ListThumb = std::make_shared<TBitmap>();
  // Copied, as PageThumbBmp will be overwritten by the next page's thumbnail.
  page->ListThumb->Assign(*PageThumbBmp);
  page->ListThumbKey = key;
  return true;
}

void TForm1::DrawPageThumb(int row, int index, const TBitmap* picture) {
  if (PaperWidth <= 0 || index < 0 || index >= Doc.PageCount || !PageListBmp) return;
  const int y = row * (PageRowHeight + 6) + PageListTop;
  // Rows outside the box are left before any page is drawn for them.
  if (y + PageRowHeight < 0 || y >= PageListBmp->Height()) return;
  const TRect r{PageThumbLeft, y, PageThumbLeft + PageThumbWidth, y + PageRowHeight};
  TCanvas& c = *PageListBmp->Canvas;
  // The thumbnail comes from the given picture, a white field while thumbnails are deferred, or
  // the page's own cached or fresh drawing. If that fails, the marks and the frame are still
  // drawn.
  if (picture != nullptr) {
    c.StretchDraw(r, *picture);
  } else if (ListThumbsDeferred) {
    c.Brush->Color = platform::clWhite;
    c.FillRect(r);
  } else if (LoadPageThumb(index)) {
    c.StretchDraw(r, *PageThumbBmp);
  }
  // The row is tested for being negative before the cast, which would turn it into a huge index.
  if (PageGroupMode && row >= 0 && row < static_cast<int>(PageRows.size())) {
    const TPageRow& shown = PageRows[static_cast<std::size_t>(row)];
    DrawFoldMark(c, r.left + 1, r.top + 1,
                 !shown.head ? TFoldMark::kMember
                             : (shown.expanded ? TFoldMark::kOpenHead : TFoldMark::kClosedHead));
  }
  // The page's number and play time along the thumbnail's foot, in a font
  // of their own: what the list draws next keeps the canvas's.
  if (N_Bmp_Sno || N_Bmp_Time) {
    const platform::TFont font = *c.Font;
    const platform::TBrush brush = *c.Brush;
    if (N_Bmp_Sno) DrawEntryNumber(c, r.left + 2, r.bottom - 14, index + 1);
    // Whole seconds, rounded down: page index 50 at 24 frames per second shows 2. A frame rate of
    // 0 shows 0 and avoids the division.
    if (N_Bmp_Time) DrawEntryTime(c, r.right - 2, r.bottom - 14, Doc.FrameRate > 0 ? index / Doc.FrameRate : 0);
    *c.Font = font;
    *c.Brush = brush;
  }
  // The frame comes last, so the marks cannot cover it.
  if (index == Doc.CurPage)
    DrawCurrentThumbFrame(c, r);
  else
    DrawThumbFrame(c, r);
}

// The first page has none before it to show.
bool TForm1::PaperShowsUnderlay() const { return N_CmpLast && Doc.CurPage > 0; }

const TBitmap* TForm1::CurrentPageThumbSource() const {
  // With an underlay the paper holds two pages mixed, so it cannot serve as a thumbnail; null
  // makes DrawPageThumb get the page's own picture.
  return PaperShowsUnderlay() ? nullptr : PaperBmp.get();
}

void TForm1::DrawCurrentPageThumb(int row, int index) {
  if (ListThumbsDeferred) {
    // The whole list is drawn at its first paint.
    PageListDue = true;
    View().PageListPaint();
    return;
  }
  // The frame around the old current row is drawn again with the list.
  DrawPageThumb(row, index, CurrentPageThumbSource());
  // Set only after the thumbnail is drawn; the deferred path above leaves the flag alone.
  if (TP* page = Doc.Page(index)) page->ThumbCached = true;
  View().PageListPaint();
}

void TForm1::DrawPageThumbRow(int row, int index) { DrawPageThumb(row, index, nullptr); }

void TForm1::FitListPictures() {
  if (PageListBmp && PageListHeight > 0 && PageListBmp->Height() != PageListHeight)
    PageListBmp->SetSize(PageListWidth, PageListHeight);
  if (LayerListBmp && LayerListHeight > 0 && LayerListBmp->Height() != LayerListHeight)
    LayerListBmp->SetSize(LayerListWidth, LayerListHeight);
}

void TForm1::EndListThumbsDeferral() {
  if (!ListThumbsDeferred) return;
  // Cleared before the refreshes, which would otherwise only mark the lists as due again.
  ListThumbsDeferred = false;
  FitListPictures();
  RefreshPageList();
  RefreshLayerList();
}

void TForm1::RefreshPageList() {
  if (RenderSuspended || !PageListBmp || PaperWidth <= 0) return;
  UpdateCountLabels();
  if (ListThumbsDeferred) {
    PageListDue = true;
    View().PageListPaint();
    return;
  }
  PageListDue = false;
  DrawPageList();
  View().PageListPaint();
}

// Draws one list if a refresh left it marked as due. It asks for no repaint itself, unlike
// RefreshPageList and RefreshLayerList. While thumbnails are still deferred the rows come out
// blank, and EndListThumbsDeferral draws them again.
void TForm1::DrawDueList(bool pages) {
  if (RenderSuspended) return;
  FitListPictures();
  if (pages && PageListDue && PageListBmp && PaperWidth > 0) {
    PageListDue = false;
    DrawPageList();
  } else if (!pages && LayerListDue) {
    LayerListDue = false;
    DrawLayerRows(-1, 0);
  }
}

// PageListBmp must exist; both callers test it first.
void TForm1::DrawPageList() {
  UpdateListGeometry();
  Fill(*PageListBmp, UiColour);
  // Only the rows in the box are drawn.
  const int rows = PageListRowCount(), pitch = PageRowHeight + 6;
  // Skips the rows scrolled out above, starting one early to be sure of a partly visible one. With
  // a top of -300 and a pitch of 96 it starts at 300 / 96 - 1 = 2; row 3, at -12, is the first in
  // view. A pitch of 0 would divide by zero and starts at row 0.
  const int first = pitch > 0 ? std::max(0, (-PageListTop) / pitch - 1) : 0;
  for (int i = first; i < rows; ++i) {
    // Rows only go further down from here, so the first one below the box ends the loop.
    if (i * pitch + PageListTop >= PageListBmp->Height()) break;
    const int index = PageOfRow(i);
    if (index == Doc.CurPage)
      DrawPageThumb(i, index, CurrentPageThumbSource());
    else
      DrawPageThumbRow(i, index);
  }
  using namespace hlxk::literals;
  static const AnsiString labels[3] = {"加1页"_gbk, "加首页"_gbk, "生成N秒"_gbk};
  // The footer's place is counted from all rows, not just those drawn, so it scrolls along with
  // the list.
  DrawListFooter(*PageListBmp->Canvas, rows * pitch + PageListTop, PageListBmp->Width(),
                 PageListBmp->Height(), labels);
}

}  // namespace hlxk
