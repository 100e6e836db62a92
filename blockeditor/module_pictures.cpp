/*
 * Paints the program onto the model's canvas bitmap to save it as PNG, and cuts a run of
 * statements out of it. The multi-picture path uses the live model as its scratch pad: it shortens
 * ProgramLines step by step, then puts back the lines, selection and scrolling.
 * WriteProgramPicture leaves the bitmap painted without guides, so its callers end with a
 * Refresh().
 */
#include "blockeditor/module_pictures.h"

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The program part of the canvas, painted without the row guides.
bool WriteProgramPicture(TProgramGraphModel& model, const AnsiString& path) {
  // The flag alone changes nothing on the bitmap; Refresh() has to repaint before the PNG takes
  // its copy.
  model.ShowGuides = false;
  model.Refresh();
  TPngImage png;
  png.Assign(model.ProgramBmp);
  const bool written = png.SaveToFile(path);
  model.ShowGuides = true;
  return written;
}

AnsiString NumberedPicture(const AnsiString& folder, int k) {
  return platform::JoinPath(folder, "模块图_"_gbk + IntToTextPadded(k, 3) + ".png");
}

}  // namespace

AnsiString SaveModulePicture(TProgramGraphModel& model, const AnsiString& folder) {
  AnsiString path;
  for (int i = 1; i <= 10000 && path.empty(); ++i) {
    const AnsiString candidate = platform::JoinPath(folder, "模块图"_gbk + IntToText(i) + ".png");
    if (PathKind(candidate) == -1) path = candidate;
  }
  const bool written = !path.empty() && WriteProgramPicture(model, path);
  model.Refresh();
  return written ? path : AnsiString();
}

AnsiString SaveModulePictures(TProgramGraphModel& model, const AnsiString& folder) {
  const int n = model.ProgramLines.Count();
  if (n < 1) return {};
  for (int k = 1; k <= n; ++k)
    if (PathKind(NumberedPicture(folder, k)) != -1) {
      if (platform::Ui().ShowMessage("有同名文件存在，覆盖吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
          platform::kIdYes)
        return {};
      break;
    }
  const TStringList kept = model.ProgramLines;
  const int selStart = model.SelStart, selEnd = model.SelEnd, topRow = model.TopRow;
  model.SelStart = model.SelEnd = -1;
  bool all = true;
  // Counting down lets one deletion of the last line per round leave exactly the first k lines for
  // picture k.
  for (int k = n; k >= 1; --k) {
    // The top row: the smallest that lets the k rows fit the canvas.
    int top = 0;
    while (top < k && kRowStep * (k - top) >= model.PaperHeight() - 2 * kRowStep) ++top;
    model.TopRow = top;
    // The write stands before "&& all" so that one failed picture does not stop the later ones
    // from being written.
    all = WriteProgramPicture(model, NumberedPicture(folder, k)) && all;
    model.ProgramLines.Delete(k - 1);
  }
  model.ProgramLines = kept;
  model.SelStart = selStart;
  model.SelEnd = selEnd;
  model.TopRow = topRow;
  model.Refresh();
  if (!all) return {};
  return "保存为:模块图_001.png-模块图_"_gbk + IntToTextPadded(n, 3) + ".png";
}

bool DeleteToNextSegment(TProgramGraphModel& model) {
  const int from = model.SelStart;
  if (from < 0 || from >= model.ProgramLines.Count()) return false;
  model.PushUndo();
  int end = from + 1;
  while (end < model.ProgramLines.Count() && StatementKeyword(model.ProgramLines[end]) != "分段"_gbk) ++end;
  for (int i = end - 1; i >= from; --i) model.ProgramLines.Delete(i);
  model.SelStart = model.SelEnd = -1;
  model.Modified = true;
  model.Refresh();
  return true;
}

}  // namespace hlxk
