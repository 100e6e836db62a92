// What the block editor's model (TProgramGraphModel,
// blockeditor/program_graph_model.h) asks of its window: showing the
// pictures it painted and the panels beside them, its messages and trace
// lines, what only the window knows of the main paper and the run (the
// paper's size, a place's offset on the run's page, a sound's length, a
// default action), the design preview after an edit, and the file and
// playing work its commands hand on.  The window (blockeditor/ui/
// program_graph_window.h) implements it and attaches itself with
// TProgramGraphModel::SetView; until then, and in tests that need no
// window, the model talks to the headless view below, which shows nothing
// and answers as if there were no window.  Tests replace it with a scripted
// fake (tests/support/fake_program_graph_view.h).
//
// All texts are GBK model text; file names are model paths.
#pragma once

#include <optional>
#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

namespace platform {
class TBitmap;
}

class TProgramGraphView {
 public:
  virtual ~TProgramGraphView() = default;

  // --- Pictures and panels -------------------------------------------------------------------
  // CanvasBmp onto the canvas Paper, TeacherBmp onto the teacher strip.
  virtual void ShowCanvas(const platform::TBitmap& canvas) = 0;
  virtual void ShowTeacher(const platform::TBitmap& teacher) = 0;
  // After every repaint of the canvas: the floating panels follow.
  virtual void RefreshFloatingPanels() = 0;
  // The statement panel shows a caption (the palette's help text).
  virtual void ShowPanelCaption(const AnsiString& caption) = 0;
  // The palette's search text changed (a letter typed or the search
  // emptied); the picker's search narrows PaletteLines from it.
  virtual void SearchChanged(const AnsiString& search) = 0;
  // The block column moved (true: at the left).
  virtual void BlockColumnMoved(bool left) = 0;
  // The window's caption follows the program (a pack debugged shows so).
  virtual void CaptionChanged() = 0;

  // --- Messages -----------------------------------------------------------------------------
  // A short message in the window's hint panel, and one in the main
  // window's floating message panel.
  virtual void ShowHint(const AnsiString& text) = 0;
  virtual void ShowFloatMessage(const AnsiString& text) = 0;
  // A line for the interpreter's trace (shown while tracing is on).
  virtual void Trace(std::string_view keyword, std::string_view text) = 0;

  // --- The main paper and the run -----------------------------------------------------------
  // Width and height of the main window's paper (a statement dropped from
  // the palette is placed at its centre).
  virtual TPoint MainPaperSize() = 0;
  // The offset of an element bound to a place of a target on the run's
  // page (the runtime's PlaceOffset); nothing without a runtime.
  virtual std::optional<TPoint> PlaceOffset(const AnsiString& element, const AnsiString& target,
                                            const AnsiString& place) = 0;
  // The length of a sound file in seconds (the background sound's
  // subtitles); nothing: none are made.
  virtual std::optional<int> SoundSeconds(const AnsiString& path) = 0;
  // A random entry of the runtime's default actions ("挥手,一次,,,");
  // nothing: no action is drawn.
  virtual std::optional<AnsiString> RandomDefaultAction() = 0;

  // --- Edits --------------------------------------------------------------------------------
  // A statement's values were edited (the panel's editors, the in-place
  // editor) or a program was loaded: the design preview follows.
  virtual void DesignChanged() = 0;
  // The statement panel wrote a parameter of the selected program line
  // (the new line, before it is stored): its element follows at once.
  virtual void ParamWritten(const AnsiString& line) = 0;

  // --- Files and playing --------------------------------------------------------------------
  // Save As chose a frame-sequence file (.gsc): the program is recorded
  // into it.
  virtual void RecordToFrameSequence(const AnsiString& gscFile) = 0;
  // An opened package asked to be played: the window presses play soon.
  virtual void PlayAfterOpen() = 0;
  // The runtime's media players let go of their files (before a folder is
  // packed).
  virtual void ReleaseMediaFiles() = 0;
  // The file panel shows the folder with the file selected.
  virtual void ShowFileInPanel(const AnsiString& folder, const AnsiString& file) = 0;
};

// No window: nothing is shown, nothing is recorded or played, the paper is
// 800 x 600, and what only a runtime or a sound could tell is not known.
class THeadlessProgramGraphView : public TProgramGraphView {
 public:
  void ShowCanvas(const platform::TBitmap&) override {}
  void ShowTeacher(const platform::TBitmap&) override {}
  void RefreshFloatingPanels() override {}
  void ShowPanelCaption(const AnsiString&) override {}
  void SearchChanged(const AnsiString&) override {}
  void BlockColumnMoved(bool) override {}
  void CaptionChanged() override {}
  void ShowHint(const AnsiString&) override {}
  void ShowFloatMessage(const AnsiString&) override {}
  void Trace(std::string_view, std::string_view) override {}
  TPoint MainPaperSize() override { return TPoint{800, 600}; }
  std::optional<TPoint> PlaceOffset(const AnsiString&, const AnsiString&, const AnsiString&) override {
    return std::nullopt;
  }
  std::optional<int> SoundSeconds(const AnsiString&) override { return std::nullopt; }
  std::optional<AnsiString> RandomDefaultAction() override { return std::nullopt; }
  void DesignChanged() override {}
  void ParamWritten(const AnsiString&) override {}
  void RecordToFrameSequence(const AnsiString&) override {}
  void PlayAfterOpen() override {}
  void ReleaseMediaFiles() override {}
  void ShowFileInPanel(const AnsiString&, const AnsiString&) override {}
};

}  // namespace hlxk
