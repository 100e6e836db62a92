// What a playing tutorial does to the block editor's two programs: the
// tutor's program in the strip beside the canvas (TeacherLines) grows step
// by step from palette rows, its parameters are filled through the
// statement panel, its track lines get points, the pupil's statement takes
// the tutor's parameters, both programs are emptied, and a pupil who does
// not follow gets a copy of the tutor's program.
//
// The main window's tutorial player reaches these through
// TBlockEditorServices::TutorialProgramStep (editor/block_editor_services.h).
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class TProgramGraphModel;
class TTrackLineEditor;

// The statement panel as the tutor's steps fill it.
class TTutorPanel {
 public:
  virtual ~TTutorPanel() = default;
  // The panel's n-th combo box or single-line edit takes the text; false
  // when the panel has no such control.
  virtual bool SetTutorPanelEditor(int n, const AnsiString& text) = 0;
  // The panel built for the tutor's selected line (with the line above it).
  virtual void BuildTutorPanel() = 0;
};

// Without a window: no panel, so no editor takes a text.
class THeadlessTutorPanel : public TTutorPanel {
 public:
  bool SetTutorPanelEditor(int, const AnsiString&) override { return false; }
  void BuildTutorPanel() override {}
};

class TTutorialProgramOps {
 public:
  TTutorialProgramOps(TProgramGraphModel& model, TTrackLineEditor& tracks);

  TTutorialProgramOps(const TTutorialProgramOps&) = delete;
  TTutorialProgramOps& operator=(const TTutorialProgramOps&) = delete;

  // The window whose statement panel the steps fill (kept, not owned;
  // until then the headless one).
  void SetPanel(TTutorPanel& panel) { panel_ = &panel; }
  // The tutor added a statement the pupil has not copied yet.
  bool InsertPending = false;

  // A tutorial step ("g_add", "g_badd", "g_badd_if", "g_insert", "g_paras",
  // "g_para", "g_trk_line", a simulated click ending "_ed", "g_new",
  // "g_opennew", "g_open_chk") or the instruction "插入一段代码"; false for
  // any other step.
  bool Step(std::string_view step, std::string_view argument);

  // The palette row of the keyword (ASCII case ignored); with retry a
  // palette search is dropped first when it hides the row.  -1.
  int FindPaletteRow(std::string_view keyword, bool retry);
  // Scrolls the palette to the row and the programs to the target line
  // (-1: after the last line); the palette row becomes its selection.
  void ShowDragPath(int target, int row);
  bool TeacherAppendStatement(std::string_view keyword);
  bool TeacherInsertBeforeCloser(std::string_view keyword);
  bool TeacherInsertBeforeElse(std::string_view keyword);
  bool TeacherInsertStatement(std::string_view keyword);
  bool SetParamEditor(int n, std::string_view value);
  void SetParamEditors(std::string_view values);
  bool SetTrackLinePoints(std::string_view points);
  bool CopyTeacherParams();
  void ClearBothPrograms();
  // "/teach_do": the pupil's program becomes the tutor's, after an undo
  // snapshot of the pupil's own; false when no tutor line is selected.
  bool TakeTeacherProgram();

 private:
  bool InsertAt(std::string_view keyword, int target, bool retry, bool moveSelection);
  TProgramGraphModel& model_;
  TTrackLineEditor& tracks_;
  THeadlessTutorPanel headless_;
  TTutorPanel* panel_ = &headless_;
};

}  // namespace hlxk
