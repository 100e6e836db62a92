// Keeping statements and the elements of the design picture in step: an
// element moved, resized or zoomed on the main paper rewrites the position
// and size of the statement that made it (the statement's id is the
// element's group id); a parameter changed in the statement panel is
// applied to the element at once; the selected statement's own geometry
// (position marker, editable track line or trimming outline) is shown on
// the paper; a statement is brought up to date with its catalogue row.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"

namespace hlxk {

class TBlockEditorPaper;
class TDesignEditWindow;
class TG;
class TPro_Graph;
class TXK;
class TProgramGraphModel;
class TTrackLineEditor;

// The statement line with the parameters its keyword takes from an
// element's bounds (调出素材, 标签, 箭头, 按钮, 视频, the drawing statements,
// 复制一个); the line unchanged for other keywords.
AnsiString LineFromElementBounds(std::string_view line, const TRectD& bounds);
// The parameters applied to the element (标签, 调出素材, 视频 with its loop,
// 箭头, 画长方形, 画圆); empty positions stand for the paper's centre.  True when the
// element changed.
bool ApplyParamsToElement(TG& g, std::string_view keyword, std::string_view params, int paperW, int paperH);
// The line with its old keyword renamed and its items relabelled by the
// catalogue row of its keyword (values kept by position, items beyond the
// row dropped); the line itself when the row has no parameters.
AnsiString LineFromCatalogue(std::string_view line, const TStringList& catalogue);

class TCanvasSync {
 public:
  // The paper is the main window's (null: nothing is shown there).
  TCanvasSync(TProgramGraphModel& model, TBlockEditorPaper* paper);

  // The block editor's window (design_edit_window.h); none: the sync only
  // rewrites the statements and the page.
  TDesignEditWindow* Window = nullptr;
  // The window's interpreter and runtime (subtitle style, narration, the
  // picture narration's queue and the shape preview); null: those do
  // nothing.
  TPro_Graph* Graph = nullptr;
  TXK* Runtime = nullptr;

  // A release (x, y) on the paper, or a wheel zoom, while it shows the
  // design picture.  True when a statement was rewritten.
  bool SyncFromCanvas(bool fromWheel, int x, int y);
  // The statement panel wrote a parameter text for the statement id.
  bool SyncToCanvas(std::string_view id, std::string_view keyword, std::string_view params);
  // The selected statement's own geometry on the paper.
  void ShowStatementGeometry(TTrackLineEditor& tracks);
  // The drawing statement selected (in the tutorial's program when
  // inTeacherProgram) drawn alone on the runtime's cleared page, after its
  // second corner was picked; the picked points are forgotten.
  void PreviewDrawStatement(bool inTeacherProgram);
  // A double click brings the selected statement up to date first; false
  // with nothing selected or a row without parameters.
  bool RefreshStatementFromCatalogue();

 private:
  void Store(int index, const AnsiString& line);
  void ShowPictureNarration(const AnsiString& line);
  TProgramGraphModel& model_;
  TBlockEditorPaper* paper_;
};

}  // namespace hlxk
