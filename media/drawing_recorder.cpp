/*
 * Records a drawing as a series of page texts and turns them into a document. Start arms the
 * recorder, the first press starts the timer, and each tick stores the current page with the
 * unfinished stroke added. Stop joins the stored texts and parses them as the new document.
 */
#include "media/drawing_recorder.h"

#include "document/page.h"
#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "editor/paper_drawing.h"
#include "foundation/text_helpers.h"
#include "shapes/geometry.h"

namespace hlxk {

using namespace hlxk::literals;

// A single point makes no line, so a tick between strokes adds an empty text and stores the page
// alone.
AnsiString StrokeAsGroupText(const TPaperDrawing& drawing) {
  const std::vector<TPoint> line = drawing.StrokeLine();
  if (line.size() < 2) return {};
  const AnsiString colour = IntToText(drawing.PenColour());
  const char* const kCrLf = "\r\n";
  AnsiString text;
  for (const AnsiString& l :
       {AnsiString(), AnsiString("G"), AnsiString("U=1"), AnsiString("Left=0"), AnsiString("Top=0"),
        AnsiString("Shape=0"), AnsiString("UStyle=1"), "PenColor=" + colour, "BrushColor=" + colour,
        "Po=" + PointsToText(line), AnsiString("UEnd")})
    text += l + kCrLf;
  return text + "GEnd";
}

TDrawingRecorder::TDrawingRecorder(TOpenDocument& document, TMainDisplay& display, const TPaperDrawing& drawing)
    : document_(document), display_(display), drawing_(drawing) {
  // The timer is a member, so the connection that captures `this` ends together with the recorder.
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

// A rate of 10 gives 2 * 100 = 200 ms; a rate of 0 or less gives 2 * 80 = 160 ms.
int TDrawingRecorder::IntervalFor(int frameRate) { return 2 * (frameRate > 0 ? 1000 / frameRate : 80); }

bool TDrawingRecorder::Start() {
  if (!document_.AskSaveChanges()) return false;
  snapshots_.clear();
  timer_.stop();
  timer_.setInterval(IntervalFor(document_.Document().FrameRate));
  recording_ = true;
  return true;
}

void TDrawingRecorder::Pressed() {
  // Starting an active QTimer restarts its interval, so further presses must leave it alone or
  // they would put off the next snapshot.
  if (recording_ && !timer_.isActive()) timer_.start();
}

void TDrawingRecorder::Tick() {
  TP* page = document_.Document().Current();
  if (page != nullptr && Snapshots() < kMaxDrawingSnapshots) {
    page->ParseRawText();
    snapshots_.push_back(page->GetTextWithLayerExtra(StrokeAsGroupText(drawing_)));
    return;
  }
  // Reached at the snapshot limit or without a current page; the snapshots taken so far stay for
  // Stop.
  display_.ShowFloatMessage("记录超时"_gbk);
  timer_.stop();
}

bool TDrawingRecorder::Stop() {
  timer_.stop();
  recording_ = false;
  if (snapshots_.empty()) return false;
  AnsiString text;
  for (const AnsiString& s : snapshots_) text += s;
  snapshots_.clear();
  // ParseDocument never takes the last line as a header line: the pages
  // end with a line of their own.
  text += "\r\n";
  TDocument& doc = document_.Document();
  doc.ParseDocument(text, false);
  doc.DocModified = true;
  display_.ShowPage(0);
  display_.RefreshLists();
  display_.RenderPage();
  return true;
}

}  // namespace hlxk
