/*
 * Carries changes both ways between the program's text statements and the elements on the current
 * page. From the paper, SyncFromCanvas finds the statement whose id equals the selected group's
 * id, has LineFromElementBounds rewrite its parameters and saves the line through Store. From the
 * panel, SyncToCanvas finds the group by id and lets ApplyParamsToElement change it in place. Both
 * directions number the parameter items of a keyword alike, so the two functions have to be
 * changed together. The other methods show the selected statement's geometry or shape on the
 * paper, or relabel its line from the catalogue.
 */
#include "blockeditor/canvas_sync.h"

#include <algorithm>
#include <cmath>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/track_lines.h"
#include "blocklang/graph_interpreter.h"
#include "blocklang/statement_line_text.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "blockeditor/design_edit_window.h"
#include "editor/block_editor_paper.h"
#include "foundation/argument_text.h"
#include "foundation/material_lookup.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "runtime/runtime_object.h"
#include "shapes/picture_loading.h"
#include "shapes/shape.h"
#include "shapes/shape_text_draw.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString LineFromElementBounds(std::string_view line, const TRectD& b) {
  // A box from (10, 20) to (111, 70) gives w = 101, h = 50, cx = 60, cy = 45 and big = 101. The
  // drawing statements rebuild their corners from these: 60 - 50 = 10 and 60 + 101 - 50 = 111, so
  // the unit lost in halving an odd width is put back on the far side.
  const int w = FloorToInt(b.right - b.left), h = FloorToInt(b.bottom - b.top);
  const int cx = FloorToInt((b.right + b.left) / 2), cy = FloorToInt((b.bottom + b.top) / 2);
  const int big = std::max(w, h);
  const std::string_view keyword = StatementKeyword(line);
  AnsiString out(line);
  // Replaces out as a whole, so successive calls build on each other; n counts parameter items
  // from 0.
  const auto set = [&out](int n, const AnsiString& v) { out = SetParamValue(out, n, v); };
  const auto num = [](int v) { return IntToText(v); };
  if (keyword == "调出素材"_gbk) {
    // A dashed name takes its size as width-height, such as 101-50; other materials take one
    // number, the larger side.
    const bool colour = IsDashedName(Trim(StatementParamValue(line, 0)));
    set(1, colour ? num(w) + "-" + num(h) : num(big));
    set(2, num(cx));
    set(3, num(cy));
  } else if (keyword == "标签"_gbk) {
    set(4, num(cx));
    set(5, num(cy));
  } else if (keyword == "箭头"_gbk) {
    set(1, MarkerSizeName(big));
    set(3, num(cx));
    set(4, num(cy));
  } else if (keyword == "按钮"_gbk) {
    set(1, num(w));
    set(2, num(h));
    set(5, num(cx));
    set(6, num(cy));
  } else if (keyword == "视频"_gbk) {
    set(4, num(big));
    set(5, num(cx));
    set(6, num(cy));
  } else if (keyword == "画线"_gbk || keyword == "画圆"_gbk || keyword == "画长方形"_gbk ||
             keyword == "画三角形"_gbk || keyword == "画棱形"_gbk || keyword == "画饼"_gbk) {
    set(0, num(cx - w / 2));
    set(1, num(cy - h / 2));
    set(2, num(cx + w - w / 2));
    set(3, num(cy + h - h / 2));
  } else if (keyword == "复制一个"_gbk) {
    set(0, num(cx));
    set(1, num(cy));
  }
  return out;
}

namespace {

// Item n of a parameter text (the value after the label).
AnsiString Param(std::string_view params, int n) {
  // StatementParamValue reads a whole statement line, so a dummy label is put in front of the bare
  // parameters.
  return Trim(StatementParamValue(AnsiString("x=") + AnsiString(params), n));
}

// The larger side scaled to s, the centre put at (x, y); nothing for a
// degenerate box.  A size that is no positive number is not applied.
void ScaleAndPlace(TG& g, const AnsiString& size, int x, int y) {
  const TRectD b = g.GetBounds();
  // Both sides are divisors in the zoom below, so a box flat in either direction is left unmoved
  // as well as unscaled.
  if (b.right == b.left || b.bottom == b.top) return;
  const int s = TextToInt(size);
  // Converting back to text lets only a plain number through: "050" or "101-50" leaves the scale
  // alone. The smaller ratio makes the larger side equal s: a 200 by 100 box with s = 100 zooms by
  // min(0.5, 1) = 0.5.
  if (s > 0 && IntToText(s) == Trim(size))
    g.ZoomAtCenter(std::min(s / (b.right - b.left), s / (b.bottom - b.top)));
  // Runs even when the size was not applied, so an element with an empty size still follows its
  // position.
  g.CenterAt(x, y);
}

}  // namespace

// Labels, rectangles and circles are changed through the fields of the group's first live unit;
// materials, videos and arrows are scaled and placed as a whole group. False tells SyncToCanvas to
// skip the redraw: no live unit, an unhandled keyword or unusable corners.
bool ApplyParamsToElement(TG& g, std::string_view keyword, std::string_view params, int paperW, int paperH) {
  // Emptiness is tested on the text, so a written 0 stays 0 and is not taken for a missing
  // position.
  const auto coord = [&](int n, int centre) {
    const AnsiString v = Param(params, n);
    return v.empty() ? centre : TextToInt(v);
  };
  const int first = g.FirstLiveUnit();
  if (first < 0) return false;
  TU& u = *g.Unit(first);
  if (keyword == "标签"_gbk) {
    u.Text = Param(params, 0);
    u.FontSize = FontSizeOfName(Param(params, 1));
    u.FontV = Param(params, 2) == "纵向"_gbk;
    // The text is measured only after Text, FontSize and FontV are set, because the label's box
    // comes from its text and not from the statement.
    TSize size;
    if (u.FontV) MeasureVerticalText(3, static_cast<int>(u.FontSize), u.Text, size);
    else MeasureText(u.Text, "宋体"_gbk, static_cast<int>(u.FontSize), size, true);
    u.light = SubtitleStyleCode(Param(params, 3));
    const int x = coord(4, paperW / 2), y = coord(5, paperH / 2);
    // The box grows outward from the centre: text of 80 by 20 at (100, 50) fills (60, 40) to (140,
    // 60).
    u.SetRect(x - size.cx / 2, y - size.cy / 2, x + size.cx / 2, y + size.cy / 2);
    u.Left = x - size.cx / 2;
    u.Top = y - size.cy / 2;
    u.Width = size.cx;
    u.Height = size.cy;
    u.BrushColor = ColorOfChineseName(Param(params, 6));
    u.PenColor = ColorOfChineseName(Param(params, 7));
    g.UpdateBox();
    return true;
  }
  if (keyword == "调出素材"_gbk) {
    ScaleAndPlace(g, Param(params, 1), coord(2, paperW / 2), coord(3, paperH / 2));
    return true;
  }
  if (keyword == "视频"_gbk) {
    g.VideoLoop = Param(params, 2);
    g.MP4_play_mode = Param(params, 3);
    g.SetVideoStart(Param(params, 7));
    ScaleAndPlace(g, Param(params, 4), coord(5, paperW / 2), coord(6, paperH / 2));
    return true;
  }
  if (keyword == "箭头"_gbk) {
    u.light = MoveDirectionCode(Param(params, 0));
    // Any value but 是 empties both mode fields, so switching the flashing off also removes what an
    // earlier call set.
    const bool flashing = Param(params, 2) == "是"_gbk;
    g.mode_style = flashing ? "闪动"_gbk : AnsiString();
    g.mode_speed = flashing ? "极低速"_gbk : AnsiString();
    // The arrow's size is a name in the statement; it is turned into a number and back into text
    // because ScaleAndPlace takes text.
    ScaleAndPlace(g, IntToText(MarkerSizeOfName(Param(params, 1))), coord(3, paperW / 2), coord(4, paperH / 2));
    return true;
  }
  const bool rectangle = keyword == "画长方形"_gbk;
  if (rectangle || keyword == "画圆"_gbk) {
    // A rectangle writes four points and a circle two, so a unit with fewer is refused before
    // anything is written.
    if (u.Po.size() <= (rectangle ? 3u : 1u)) return false;
    // Points are stored relative to the unit's Left and Top: with Left = 30, an x of 100 in the
    // statement becomes 70.
    const double x1 = TextToInt(Param(params, 0)) - u.Left, y1 = TextToInt(Param(params, 1)) - u.Top;
    const double x2 = TextToInt(Param(params, 2)) - u.Left, y2 = TextToInt(Param(params, 3)) - u.Top;
    // Reversed or coinciding corners are refused, and the element keeps its last shape.
    if (!(x2 > x1 && y2 > y1)) return false;
    if (rectangle) {
      u.Po[0] = {x1, y1};
      u.Po[1] = {x1, y2};
      u.Po[2] = {x2, y2};
      u.Po[3] = {x2, y1};
    } else {
      u.Po[0] = {x1, y1};
      u.Po[1] = {x2, y2};
    }
    g.UpdateBox();
    return true;
  }
  return false;
}

AnsiString LineFromCatalogue(std::string_view line, const TStringList& catalogue) {
  StatementLineParts parts = SplitStatementLine(line);
  static const char* const kRenamed[][2] = {
      {"运动", "运动次数"}, {"尺寸缩放", "大小"}, {"绝对移动", "位置"}, {"主体颜色", "颜色"}, {"图层伸展", "图层拉伸"}};
  // Renaming comes before the lookup because the row is sought under the new keyword. The early
  // returns below still give back the line as it came, old keyword included.
  for (const auto& r : kRenamed)
    if (parts.keyword == platform::Utf8ToGbk(r[0])) parts.keyword = platform::Utf8ToGbk(r[1]);
  const int row = IndexOfKey(parts.keyword, catalogue);
  if (row < 0) return AnsiString(line);
  const AnsiString& rowText = catalogue[row];
  // A row reads keyword=label:default,... then a tab and a tail. With defaults "a:1,b:2" and the
  // line's parameters "x:7" the result is "a:7,b:", so a missing value stays empty and does not
  // take the row's default.
  const AnsiString defaults = Trim(SplitBefore("\t", SplitAfter("=", rowText)));
  if (defaults.empty()) return AnsiString(line);
  TStringList labels, values;
  SplitCommaQuoted(defaults, labels);
  SplitCommaQuoted(parts.params, values);
  AnsiString params;
  for (int i = 0; i < labels.Count(); ++i) {
    if (i) params += ",";
    params += SplitBefore(":", labels[i]) + ":" + (i < values.Count() ? SplitAfter(":", values[i]) : AnsiString());
  }
  // The row's tail, tab included, goes after the statement id and replaces whatever tail the old
  // line had.
  const size_t tab = rowText.find('\t');
  AnsiString out = parts.keyword + "=" + params + kStatementIdMark + parts.id;
  if (tab != AnsiString::npos) out += rowText.substr(tab);
  return out;
}

// --- The window's side -------------------------------------------------------------------------

TCanvasSync::TCanvasSync(TProgramGraphModel& model, TBlockEditorPaper* paper) : model_(model), paper_(paper) {}

// The index must already be valid; both calls in SyncFromCanvas make sure of it. The line is
// replaced before the frame cache is invalidated and the views are refreshed, so they work from
// the new text.
void TCanvasSync::Store(int index, const AnsiString& line) {
  model_.ProgramLines[index] = line;
  if (paper_) paper_->KeepDocumentUnchanged();
  model_.Modified = true;
  model_.SelStart = model_.SelEnd = index;
  if (Window) Window->InvalidateFrameCache(index);
  // Cleared first, so Refresh and StatementPanelChanged both run with no line recorded as the
  // panel's.
  model_.PanelLine = -1;
  model_.Refresh();
  if (Window) Window->StatementPanelChanged();
}

bool TCanvasSync::SyncFromCanvas(bool fromWheel, int x, int y) {
  const int sel = model_.SelStart;
  // A selected 目标 statement takes the release point itself as items 0 and 1 and needs no element.
  // A wheel zoom skips this case and goes on to the selected group.
  if (!fromWheel && sel >= 0 && sel < model_.ProgramLines.Count() &&
      StatementKeyword(model_.ProgramLines[sel]) == "目标"_gbk) {
    AnsiString line = SetParamValue(model_.ProgramLines[sel], 0, IntToText(x));
    Store(sel, SetParamValue(line, 1, IntToText(y)));
    if (Window) Window->StartLayoutTimer();
    return true;
  }
  TP* page = paper_ ? paper_->CurrentPage() : nullptr;
  if (page == nullptr) return false;
  const auto [li, gi] = page->FirstSelectedGroup();
  TL* layer = page->Layer(li);
  TG* g = layer ? layer->Group(gi) : nullptr;
  // Without the test for an empty id, a group with no id could match a statement that has none
  // either.
  if (g == nullptr || g->id.empty()) return false;
  int index = -1;
  for (int i = 0; i < model_.ProgramLines.Count() && index < 0; ++i)
    if (StatementLineId(model_.ProgramLines[i]) == g->id) index = i;
  if (index < 0) return false;
  const TRectD b = g->GetBounds();
  const AnsiString line = LineFromElementBounds(model_.ProgramLines[index], b);
  // A click that moved nothing, or a keyword LineFromElementBounds does not handle, ends here
  // without marking the program modified or changing the selection.
  if (line == model_.ProgramLines[index]) return false;
  Store(index, line);
  if (StatementKeyword(line) == "调出素材"_gbk && Window)
    Window->UpdateBoundMoveOffsets(Trim(StatementParamValue(line, 0)), FloorToInt((b.left + b.right) / 2),
                           FloorToInt((b.top + b.bottom) / 2));
  return true;
}

bool TCanvasSync::SyncToCanvas(std::string_view id, std::string_view keyword, std::string_view params) {
  // The two settings without an element of their own go to the runtime.
  const bool subtitleStyle = keyword == "字幕设置"_gbk, narration = keyword == "文字解说"_gbk;
  // These go by keyword alone and ignore the id. The call fails when the needed Graph or Runtime
  // is null, but a missing paper only skips the redraw.
  if (subtitleStyle || narration) {
    if (subtitleStyle && Graph) Graph->ApplySubtitleStyle(params);
    else if (narration && Runtime) Runtime->SetNarrationText(StripArgLabels(params));
    else return false;
    if (paper_) {
      paper_->RenderPage();
      paper_->KeepDocumentUnchanged();
    }
    return true;
  }
  TP* page = paper_ ? paper_->CurrentPage() : nullptr;
  if (page == nullptr || id.empty()) return false;
  const auto [li, gi] = page->FindGroupById(id);
  TL* layer = page->Layer(li);
  TG* g = layer ? layer->Group(gi) : nullptr;
  // The paper needs no further null test, since a page can only have come from it.
  if (g == nullptr || !ApplyParamsToElement(*g, keyword, params, paper_->PaperSize().x, paper_->PaperSize().y))
    return false;
  paper_->RenderPage();
  paper_->KeepDocumentUnchanged();
  return true;
}

void TCanvasSync::ShowStatementGeometry(TTrackLineEditor& tracks) {
  const int sel = model_.SelStart;
  if (sel < 0 || sel >= model_.ProgramLines.Count() || !paper_) return;
  const AnsiString& line = model_.ProgramLines[sel];
  const std::string_view keyword = StatementKeyword(line);
  const AnsiString params(StatementParamText(line));
  if (keyword == "轨迹线"_gbk) {
    // A track statement without parameters starts from the tutorial's track line.
    tracks.PlaceEditShape(params.empty() ? AnsiString(tracks.TutorialTrackLine) : params, kTrackLineShape);
    model_.PanelCaption = "在画布上画轨迹线,按住鼠标左建拖动点,点击右键加点,推动鼠标滚轮放大缩小"_gbk;
  } else if (keyword == "形状修剪"_gbk) {
    const AnsiString shape = Trim(StatementParamValue(line, 0));
    // An empty item or one of these four names goes on to the outline editor; other shapes leave
    // both the paper and the caption as they were.
    if (!shape.empty() && shape != "无"_gbk && shape != "半透明"_gbk && shape != "圈选"_gbk && shape != "聚焦"_gbk)
      return;
    // Everything after the label is taken, not just one item, so commas inside the outline
    // survive.
    const size_t at = params.find("自绘:"_gbk);
    tracks.PlaceEditShape(at == AnsiString::npos ? AnsiString() : params.substr(at + AnsiString("自绘:"_gbk).size()), 0);
    model_.PanelCaption = "在画布上画形状,按住鼠标左建拖动点,点击右键加点,推动鼠标滚轮放大缩小"_gbk;
  } else if (keyword == "位置"_gbk && paper_->PaperBitmap()) {
    // Painted straight onto the bitmap, so the page gains no element. For (100, 50) the disc
    // covers 90 to 110 across and the cross runs from 80 to 120, showing beyond it.
    const int x = TextToInt(Trim(StatementParamValue(line, 0))), y = TextToInt(Trim(StatementParamValue(line, 1)));
    TCanvas& c = *paper_->PaperBitmap()->Canvas;
    c.Pen->Color = c.Brush->Color = platform::RGB(255, 0, 0);
    c.Brush->Style = platform::bsSolid;
    c.Ellipse(x - 10, y - 10, x + 10, y + 10);
    c.Pen->Color = platform::RGB(128, 128, 128);
    c.MoveTo(x - 20, y);
    c.LineTo(x + 20, y);
    c.MoveTo(x, y - 20);
    c.LineTo(x, y + 20);
    paper_->RepaintPaper();
  } else if (keyword == "图片解说"_gbk) {
    ShowPictureNarration(line);
  }
}

void TCanvasSync::ShowPictureNarration(const AnsiString& line) {
  // Shown only while the run queued scrolling pictures.
  if (!Runtime || Runtime->PicSayQueue.Empty() || !paper_->PaperBitmap()) return;
  TPngImage png;
  if (!LoadImageAsPng(png, ExpandBareFileName(Trim(TrimUnquote(StatementParamValue(line, 0))))) || png.Empty())
    return;
  const QImage picture = png.DrawingImage();
  const int shown = TextToInt(Trim(StatementParamValue(line, 2)));
  // Item 2 limits the rows shown: a picture 900 high with 300 there is cut to its top 300 rows,
  // while 0 or a number not below the height shows it whole.
  const int rows = shown > 0 && picture.height() > shown ? shown : picture.height();
  // Here x is item 5 and y is item 1, unlike 位置, which has them in items 0 and 1.
  const int x = TextToInt(Trim(StatementParamValue(line, 5))), y = TextToInt(Trim(StatementParamValue(line, 1)));
  paper_->PaperBitmap()->Canvas->DrawImage(x, y, picture.copy(0, 0, picture.width(), rows));
  paper_->RepaintPaper();
}

void TCanvasSync::PreviewDrawStatement(bool inTeacherProgram) {
  const TStringList& lines = inTeacherProgram ? model_.TeacherLines : model_.ProgramLines;
  const int sel = inTeacherProgram ? model_.TeacherSel : model_.SelStart;
  if (!Runtime || sel < 0 || sel >= lines.Count()) return;
  const std::string_view keyword = StatementKeyword(lines[sel]);
  // The drawing calls take bare values, so the labels are stripped first.
  const AnsiString args = StripArgLabels(StatementParamText(lines[sel]));
  TXK& xk = *Runtime;
  xk.xk_new({});
  if (keyword == "画线"_gbk) xk.xk_draw_line(args);
  else if (keyword == "画圆"_gbk) xk.xk_draw_circle(args);
  else if (keyword == "画长方形"_gbk) xk.DrawPolygonShape(args, 0);
  else if (keyword == "画三角形"_gbk) xk.DrawPolygonShape(args, 1);
  else if (keyword == "画棱形"_gbk) xk.DrawPolygonShape(args, 2);
  else if (keyword == "画饼"_gbk) xk.xk_draw_pie(args);
  else return;
  // The main window keeps one list of picked points for both programs.
  if (paper_) paper_->ClearToolPoints();
  // Reached only when one of the six drawing keywords matched; the frame is rendered after the
  // shape is drawn.
  xk.RenderFrame();
}

bool TCanvasSync::RefreshStatementFromCatalogue() {
  const int sel = model_.SelStart;
  if (sel < 0 || sel >= model_.ProgramLines.Count()) return false;
  const AnsiString line = LineFromCatalogue(model_.ProgramLines[sel], model_.CatalogueLines);
  const int row = IndexOfKey(StatementKeyword(line), model_.CatalogueLines);
  // LineFromCatalogue returns the line unchanged both for a missing row and for one without
  // parameters, so the row is looked up again to tell these from a line that is already up to
  // date.
  if (row < 0 || Trim(SplitBefore("\t", SplitAfter("=", model_.CatalogueLines[row]))).empty()) return false;
  // An up-to-date line leaves the panel alone but still counts as success.
  if (line != model_.ProgramLines[sel]) {
    model_.ProgramLines[sel] = line;
    model_.PanelLine = -1;
    if (Window) Window->StatementPanelChanged();
  }
  model_.Refresh();
  return true;
}

}  // namespace hlxk
