// The guide lines' selection and measuring beyond their drawing, dragging and
// keys: their text form in the document's lines, the selected lines, the
// lines of one direction measured against each other, dropping lines that
// left the paper.  The lines themselves are the document's
// (TDocument::LocateLinesX / LocateLinesY); the coordinate fields that show
// a line are the window's.
#pragma once

#include <vector>

#include "document/document_file.h"
#include "editor/main_window_view.h"
#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

class TGuideLines {
 public:
  // The paper's size is read at each use (the paper is resized later).
  TGuideLines(TDocument& doc, const TMainWindowViewSource& views, const int& paper_width,
              const int& paper_height)
      : doc_(doc), views_(views), paperWidth_(paper_width), paperHeight_(paper_height) {}
  TGuideLines(const TGuideLines&) = delete;
  TGuideLines& operator=(const TGuideLines&) = delete;

  // The locateline= text of the document's lines (Doc.LocateLinesText) and
  // its reading; reading clears the selection marks.
  AnsiString GuideLinesText() const;
  void ParseGuideLines(const AnsiString& text);
  void ClearGuideLines();
  // Clears every selection mark; true when one was set.
  bool DeselectGuides();
  // A new selected line; its index.
  int AddVGuide(double x);
  int AddHGuide(double y);
  // The coordinate fields show the line.
  void ShowVGuideFields(int i);
  void ShowHGuideFields(int j);
  // After a line was dragged (its hit code): the lines that left the paper go.
  void DropGuidesOffPaper(int code);
  // A click on a line (its hit code) puts it into its direction's measuring
  // pair (the first free slot, else the second moves up unless it is the
  // line); true for a line code.
  bool PickGuideForMeasure(int code, int x, int y);
  void ClearGuideMeasure();
  // The distances the measuring pairs show (0 without a pair).
  int MeasuredWidth() const;
  int MeasuredHeight() const;
  // The distances of the measuring pairs (with arrows above 9 pixels).
  void DrawGuideMeasures(TBitmap& picture);

  // Positions (in Doc.LocateLinesX / LocateLinesY) of the selected locate lines.
  std::vector<int> SelectedLocateLinesX, SelectedLocateLinesY;
  int SelVGuide = -1, SelHGuide = -1;
  int MeasureV1 = -1, MeasureV2 = -1, MeasureVY = 0, MeasureH1 = -1, MeasureH2 = -1, MeasureHX = 0;
  // A line pulled out of the margin around the paper (TForm1::ScrollBox1MouseMove).
  bool GuideDragMoved = false;
  int GuidePulledV = -1, GuidePulledH = -1;

 private:
  TDocument& doc_;
  const TMainWindowViewSource& views_;
  const int& paperWidth_;
  const int& paperHeight_;
};

}  // namespace hlxk
