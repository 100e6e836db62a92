/*
 * Gathers pictures or drawn document pages as frames of one GIF in memory and saves it once, after
 * the last frame. That is why a document that cannot be read ends the run before the output path
 * is touched. Both kinds of GIF add their frames through AddFrame, which sets the delay from the
 * frame rate. Pages for the GIF and for the list's thumbnail are drawn by the same function, so
 * they look alike apart from the palette.
 */
#include "media/gif_tools.h"

#include <QFile>
#include <cmath>
#include <cstdint>

#include "document/document_file.h"
#include "document/page.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "shapes/gif_image.h"
#include "shapes/picture_loading.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void AddFrame(TGifImage& gif, const TBitmap& picture, double fps, int loops) {
  const int index = AddGifFrame(gif, picture, false, loops, 0);
  gif.Frames[static_cast<size_t>(index)].Delay = GifDelayFor(fps);
}

// Page i of a document read apart, at the document's paper size with the
// page's back colour and background picture.
void RenderDocumentPage(TDocument& doc, int i, QIODevice* side, TBitmap& frame) {
  // The index must be below doc.PageCount, as the page is used without a check; both callers see
  // to that.
  TP* page = doc.Page(i);
  page->ParseRawText();
  frame.SetSize(doc.PaperWidth, doc.PaperHeight);
  frame.Canvas->Brush->Color = page->BackColor;
  frame.Canvas->FillRect(TRect{0, 0, doc.PaperWidth, doc.PaperHeight});
  page->PaintBackgroundPicture(frame);
  page->Paint(frame, side, false);
}

}  // namespace

// Rounding down makes the GIF run slightly fast: 30 fps gives 3 hundredths, which is about 33 fps.
// Rates above 100 give 0.
int GifDelayFor(double fps) { return fps > 0 ? static_cast<int>(std::floor(100 / fps)) : 12; }

double GifFrameRateOf(std::string_view text) { return TextToReal(Trim(text)); }

bool PicturesToGif(const std::vector<AnsiString>& files, double fps, const AnsiString& path,
                   const std::function<void()>& step) {
  TGifImage gif;
  for (const AnsiString& file : files) {
    TBitmap picture;
    if (LoadImageAsBitmap(picture, file)) AddFrame(gif, picture, fps, 0);
    // Runs for skipped pictures too, so a progress count reaches files.size().
    if (step) step();
  }
  return gif.SaveToFile(path);
}

bool DocumentsToGif(const std::vector<AnsiString>& documents, double fps, int loops,
                    const AnsiString& path, AnsiString& reason,
                    const std::function<void(int, int)>& step, bool webPalette) {
  TGifImage gif;
  for (const AnsiString& file : documents) {
    TDocument doc;
    if (!doc.ReadDocumentFile(file)) {
      reason = "文件读不出来："_gbk + platform::DisplayPath(file);
      return false;
    }
    // The pictures are read from the document's side file, never written.
    QFile side(platform::ModelToQPath(platform::ChangeFileExt(file, ".hlt")));
    // Without a readable side file the stream is null and the pages are still drawn.
    QIODevice* stream = side.open(QIODevice::ReadOnly) ? &side : nullptr;
    for (int i = 0; i < doc.PageCount; ++i) {
      TBitmap frame;
      RenderDocumentPage(doc, i, stream, frame);
      // The mapping has to come before AddFrame, which takes the frame's colours as they are then.
      if (webPalette) MapToWebPalette(frame);
      AddFrame(gif, frame, fps, loops);
      // The page number starts at 1 and begins again with each document.
      if (step) step(i + 1, doc.PageCount);
    }
  }
  if (!gif.SaveToFile(path)) {
    reason = "文件无法写入："_gbk + platform::DisplayPath(path);
    return false;
  }
  return true;
}

bool DocumentFirstPage(const AnsiString& file, TBitmap& picture) {
  TDocument doc;
  // On failure the caller's picture is left as it was.
  if (!doc.ReadDocumentFile(file) || doc.PageCount < 1) return false;
  QFile side(platform::ModelToQPath(platform::ChangeFileExt(file, ".hlt")));
  RenderDocumentPage(doc, 0, side.open(QIODevice::ReadOnly) ? &side : nullptr, picture);
  return true;
}

}  // namespace hlxk
