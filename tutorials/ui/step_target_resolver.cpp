/*
 * Turns a tutorial path, which names a control or a spot on the paper, into the result text with a
 * screen point. ResolveStepTarget parses the path and picks a locator by its kind; the locator
 * finds the live widget, passes over hidden ones and maps a local point to the screen. Resolving
 * is not a pure query: some paths also arm a tool, switch a mode or run a demonstration on the
 * canvas. An empty answer means the target was not found, while kResultNone means the step has
 * nothing to point at.
 */
#include "tutorials/ui/step_target_resolver.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include "editor/step_target_host.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "platform/canvas.h"
#include "tutorials/step_target_demos.h"
#include "tutorials/step_target_paths.h"
#include "tutorials/ui/reference_picture_window.h"

namespace hlxk {

namespace {

AnsiString Gbk(const QString& s) { return platform::QStringToGbk(s); }

// The flag belongs to the top-level window, so it is looked up there even when the widget is a
// control deep inside it.
bool StaysOnTop(const QWidget* w) { return w->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The first shown speed button below the container whose hint answers to
// the name.
QToolButton* SpeedButtonByHint(QWidget* container, const AnsiString& name) {
  // Lets callers pass the result of Child() without checking it.
  if (container == nullptr) return nullptr;
  // The search covers the whole subtree. isVisible() is also false when a parent is hidden, so
  // buttons on a hidden panel do not count.
  for (QToolButton* b : container->findChildren<QToolButton*>())
    if (b->isVisible() && HintAnswersTo(Gbk(b->toolTip()), name)) return b;
  return nullptr;
}

// The first shown button of any kind below the window whose hint answers to
// the name.
QAbstractButton* ButtonByHint(QWidget* container, const AnsiString& name) {
  // Unlike SpeedButtonByHint, this needs a container that is not null.
  for (QAbstractButton* b : container->findChildren<QAbstractButton*>())
    if (b->isVisible() && HintAnswersTo(Gbk(b->toolTip()), name)) return b;
  return nullptr;
}

// Offsets count from the widget's centre: a 40 by 30 button with dx 5 and dy -3 gives the local
// point 25, 12.
AnsiString CentreResult(const QWidget* w, int dx, int dy) {
  return WidgetPointResult(w, w->width() / 2 + dx, w->height() / 2 + dy, false);
}

// A shown form of the class (the tutor window, the text window).
QWidget* ShownForm(std::string_view className) {
  for (QObject* f : ApplicationForms())
    if (auto* w = qobject_cast<QWidget*>(f); w != nullptr && w->isVisible() && HasClassName(w, className)) return w;
  return nullptr;
}

}  // namespace

AnsiString WidgetPointResult(const QWidget* widget, int x, int y, bool stayOnTop) {
  const QPoint at = widget->mapToGlobal(QPoint(x, y));
  return PointResult(at.x(), at.y(), stayOnTop);
}

TWidgetStepTargets::TWidgetStepTargets(QWidget* mainWindow, TStepTargetHost& host, TStepDemonstrations& demos)
    : main_(mainWindow), host_(host), demos_(demos) {}

QWidget* TWidgetStepTargets::Child(const char* objectName) const {
  // main_ is a QPointer and turns null when the main window is destroyed; lookups then find
  // nothing instead of using a dead pointer.
  if (main_.isNull()) return nullptr;
  return main_->findChild<QWidget*>(QString::fromLatin1(objectName));
}

AnsiString TWidgetStepTargets::ResolveStepTarget(const AnsiString& path) {
  // Answered before parsing, since a program word names no place on the screen.
  if (IsProgramWord(Trim(path))) return kResultNone;
  const TTargetPath p = ParseTargetPath(path);
  const AnsiString& k = p.kind;
  if (k == "图标"_gbk) return LocateMainToolIcon(p.name, p.dx, p.dy);
  if (k == "颜色区图标"_gbk) return LocateColourAreaIcon(p.name, p.dx, p.dy);
  if (k == "下部图标"_gbk) return LocateHintPanelIcon(p.name, p.dx, p.dy);
  if (k == "页面区"_gbk) return LocatePageAreaItem(p.name, p.dx, p.dy);
  if (k == "图层区"_gbk) return LocateLayerAreaItem(p.name, p.dx, p.dy);
  if (k == "窗口"_gbk) return LocateWindowItem(p.name, p.dx, p.dy);
  if (k == "菜单"_gbk) return LocateMenuTitle(p.name, p.dx, p.dy);
  if (k == "老师"_gbk) return LocateTutorWindowIcon();
  if (k == "画布"_gbk) return CanvasTarget(p);
  // An unknown kind answers like a target that is not there.
  return {};
}

// --- Buttons of the main window ----------------------------------------------

AnsiString TWidgetStepTargets::LocateMainToolIcon(const AnsiString& name, int dx, int dy) {
  // The tool bar's second row first, then its first row with the file and
  // background buttons beside it.
  for (const char* bar : {"Pn2", "Pn1", "FileToolBar", "BackgroundToolBar"}) {
    QToolButton* b = SpeedButtonByHint(Child(bar), name);
    // A bar that does not exist and a bar without the button are treated alike: the next one is
    // tried, and the first hit decides.
    if (b == nullptr) continue;
    // Worked out before the host is called, so the answer holds the button's place as it was
    // found, whatever arming the tool changes.
    const AnsiString answer = CentreResult(b, dx, dy);
    // Only a hit in Pn2 arms a tool; a button found in another bar is just pointed at.
    if (std::string_view(bar) == "Pn2") {
      const AnsiString wanted = NameBeforeParenthesis(name);
      if (wanted == "画笔"_gbk) host_.ArmPenTool();
      else if (wanted == "提取与放下"_gbk) host_.ArmPlaceMaterialTool();
    }
    return answer;
  }
  return {};
}

AnsiString TWidgetStepTargets::LocateColourAreaIcon(const AnsiString& name, int dx, int dy) {
  // The colour box is meant as a whole, and here dx and dy count from its top left corner, not
  // from its centre.
  if (name == "颜色"_gbk) {
    QWidget* box = Child("ColorBox");
    return box != nullptr && box->isVisible() ? WidgetPointResult(box, dx, dy, false) : AnsiString();
  }
  for (const char* panel : {"Panel4", "Panel1"})
    if (QToolButton* b = SpeedButtonByHint(Child(panel), name)) return CentreResult(b, dx, dy);
  return {};
}

AnsiString TWidgetStepTargets::LocateHintPanelIcon(const AnsiString& name, int dx, int dy) {
  // The hint panel, then the footer beside it (its voice and play buttons).
  QToolButton* b = SpeedButtonByHint(Child("PnHint"), name);
  // Only asked when the panel had no match. A QMainWindow without a status bar makes one on
  // request, so the container is never null here.
  if (auto* window = qobject_cast<QMainWindow*>(main_.data()); b == nullptr && window != nullptr)
    b = SpeedButtonByHint(window->statusBar(), name);
  if (b == nullptr) return {};
  const AnsiString answer = CentreResult(b, dx, dy);
  // Pointing at these buttons also opens the panel or switches on the mode, so the steps that
  // follow can rely on it.
  const AnsiString wanted = NameBeforeParenthesis(name);
  if (wanted == "颜色渐变"_gbk) host_.ShowLightingPanel();
  else if (wanted == "自由弯曲"_gbk) host_.SwitchFreeBendOn();
  return answer;
}

// --- The page and layer lists ------------------------------------------------

AnsiString TWidgetStepTargets::LocatePageAreaItem(const AnsiString& name, int dx, int dy) {
  return LocateListItem(true, name, dx, dy);
}

AnsiString TWidgetStepTargets::LocateLayerAreaItem(const AnsiString& name, int dx, int dy) {
  return LocateListItem(false, name, dx, dy);
}

// Serves both lists, which differ in widget names, row data and button captions. The name is tried
// as the bar below the list, then as a spot in the list, then as a button of the footer row. A
// hidden list gives no answer for any of them, not even for its bar.
AnsiString TWidgetStepTargets::LocateListItem(bool pages, const AnsiString& name, int dx, int dy) {
  QWidget* list = Child(pages ? "PaperList" : "LayerList");
  if (list == nullptr || !list->isVisible()) return {};
  if (name == "底部"_gbk) {
    QWidget* bar = Child(pages ? "Panel5" : "Panel8");
    return bar != nullptr && bar->isVisible() ? CentreResult(bar, dx, dy) : AnsiString();
  }
  const TStepListRows rows = pages ? host_.PageListRows() : host_.LayerListRows();
  // Measured anew at each call, so the spots follow the list's present size and rows.
  const TListMeasures m{list->width(), list->height(), rows.rowHeight, rows.top, rows.buttonsWidth};
  TPoint at;
  if (ListAreaSpot(name, m, at)) return WidgetPointResult(list, at.x + dx, at.y + dy, false);
  // A caption's place in the array is the button index given to ListRowButtonSpot, so the order
  // here must follow the buttons in the row.
  const std::array<AnsiString, 3> buttons = pages ? std::array<AnsiString, 3>{"加1页"_gbk, "加1秒"_gbk, "生成N秒"_gbk}
                                                  : std::array<AnsiString, 3>{"加一层"_gbk, "减一层"_gbk, "层命名"_gbk};
  // The second page button has two names: "加首页" gives index 1 and so the same spot as "加1秒". In
  // the layer list that name matches nothing.
  for (int i = 0; i < 3; ++i)
    if (name == buttons[static_cast<size_t>(i)] || (pages && i == 1 && name == "加首页"_gbk))  // as its button reads
      return ListRowButtonSpot(m, rows.footerRow, i, at) ? WidgetPointResult(list, at.x + dx, at.y + dy, false)
                                                          : AnsiString();
  return {};
}

// --- Dialogs, menus, the tutor window ----------------------------------------

AnsiString TWidgetStepTargets::LocateWindowItem(const AnsiString& rest, int dx, int dy) {
  // <window>-<kind>-<item>
  const size_t first = rest.find('-');
  if (first == AnsiString::npos) return {};
  // "提示窗-位置-中心" splits into window "提示窗", kind "位置" and item "中心". Without a second dash the item
  // is empty, and dashes after the second stay part of the item.
  const size_t second = rest.find('-', first + 1);
  const AnsiString window = rest.substr(0, first);
  const AnsiString kind = rest.substr(first + 1, second == AnsiString::npos ? AnsiString::npos : second - first - 1);
  const AnsiString item = second == AnsiString::npos ? AnsiString() : rest.substr(second + 1);
  // The text window is found by class because its caption is "提示", not the name used in paths.
  // Other windows go by caption.
  QWidget* form = window == "提示窗"_gbk ? ShownForm("Tdlg_show_txt") : FindDialogByCaption(window);
  if (form == nullptr) return {};
  // Comes after the window check, so with the text window closed the answer is empty and not
  // "none".
  if (kind == "行数"_gbk) return kResultNone;  // the lines are coloured when the step runs
  const bool onTop = StaysOnTop(form);
  QWidget* found = nullptr;
  if (kind == "标签"_gbk)
    found = window == "图形编程"_gbk ? static_cast<QWidget*>(FindPanelLabel(form, "PnB", item))
                                     : FindControlByCaption(form, item);
  else if (kind == "按钮"_gbk)
    found = FindButtonByCaption(form, item);
  else if (kind == "图标"_gbk)
    found = ButtonByHint(form, item);
  else if (kind == "位置"_gbk) {
    const QRect outer = form->frameGeometry();
    const int w = outer.width(), h = outer.height();
    int x = 0, y = 0;
    if (item == "中心"_gbk) x = w / 2, y = h / 2;
    else if (item == "左上顶点"_gbk) x = 0, y = 0;
    else if (item == "左下顶点"_gbk) x = 0, y = h;
    else if (item == "右上顶点"_gbk) x = w, y = 0;
    else if (item == "右下顶点"_gbk) x = w, y = h;
    else return {};
    return WidgetPointResult(form, x + dx, y + dy, onTop);
  }
  if (found == nullptr) return {};
  return WidgetPointResult(found, found->width() / 2 + dx, found->height() / 2 + dy, onTop);
}

AnsiString TWidgetStepTargets::LocateMenuTitle(const AnsiString& name, int dx, int dy) {
  auto* window = qobject_cast<QMainWindow*>(main_.data());
  if (window == nullptr) return {};
  QMenuBar* bar = window->menuBar();
  // <caption>_<n>: the n-th title (from 0); the caption names it when the
  // number is no title.
  const size_t under = name.rfind('_');
  // Without an underscore rfind gives npos, so the whole name is the caption and n is -1, which
  // leads straight to the search by caption.
  const AnsiString caption = name.substr(0, under);
  const int n = under == AnsiString::npos ? -1 : TextToInt(std::string_view(name).substr(under + 1));
  // Only shown titles are counted, so a hidden menu does not use up a number.
  QList<QAction*> titles;
  for (QAction* a : bar->actions())
    if (a->isVisible()) titles.append(a);
  QAction* title = n >= 0 && n < titles.size() ? titles[n] : nullptr;
  // Reached when the number is missing or out of range. The loop does not stop at a match, so the
  // last title with the caption wins.
  if (title == nullptr)
    for (QAction* a : titles)
      if (NameBeforeParenthesis(Gbk(a->text())) == NameBeforeParenthesis(caption)) title = a;
  if (title == nullptr) return {};
  const QRect r = bar->actionGeometry(title);
  // Across, the point is the title's centre plus dx; down, dy alone counts from the top of the
  // bar. A title centred at x 60 with dx 0 and dy 12 gives 60, 12.
  return WidgetPointResult(bar, r.center().x() + dx, dy, false);
}

AnsiString TWidgetStepTargets::LocateTutorWindowIcon() {
  QWidget* tutor = ShownForm("Tdlg_teacher");
  // A fixed spot 8 pixels inside the top left corner of the tutor window; the path's own offsets
  // are not used.
  return tutor != nullptr ? WidgetPointResult(tutor, 8, 8, StaysOnTop(tutor)) : AnsiString();
}

// --- The paper -----------------------------------------------------------------

bool TWidgetStepTargets::PaperToScreen(int x, int y, int& sx, int& sy) const {
  QWidget* paper = Child("Paper");
  if (paper == nullptr || !paper->isVisible()) return false;
  const QPoint at = paper->mapToGlobal(QPoint(x, y));
  sx = at.x();
  sy = at.y();
  return true;
}

// Words that name a place answer with a point; words that name a demonstration carry it out and
// answer kResultNone. Demonstrations that work on a step's materials call loadMaterials first, as
// there may be nothing to act on otherwise.
AnsiString TWidgetStepTargets::CanvasTarget(const TTargetPath& p) {
  const AnsiString& a = p.name;
  const std::vector<int>& n = p.numbers;
  // Numbers left out of the path read as 0, so "坐标" with a single number points at y 0.
  const auto num = [&n](size_t i) { return i < n.size() ? n[i] : 0; };
  QWidget* paper = Child("Paper");
  // The zeros without a paper never reach an answer, because at() fails then.
  const int w = paper != nullptr ? paper->width() : 0, h = paper != nullptr ? paper->height() : 0;
  int sx = 0, sy = 0;
  const auto at = [&](int x, int y) { return PaperToScreen(x, y, sx, sy) ? PointResult(sx, sy, false) : AnsiString(); };
  // Small-window teaching: the reference-picture window's page stands in
  // for the main page.
  Tdlg_look_jpg* small = stage_ != nullptr ? stage_->SmallWindowPage() : nullptr;
  const auto loadMaterials = [this] {
    if (stage_ != nullptr) stage_->LoadStepMaterials();
  };
  if (a == "坐标"_gbk) return small != nullptr ? small->PageToScreen(num(0), num(1)) : at(num(0), num(1));
  if (a == "中心"_gbk) return at(w / 2 + p.dx, h / 2 + p.dy);
  if (a == "左上顶点"_gbk) return at(p.dx, p.dy);
  if (a == "左下顶点"_gbk) return at(p.dx, h + p.dy);
  if (a == "右上顶点"_gbk) return at(w + p.dx, p.dy);
  if (a == "右下顶点"_gbk) return at(w + p.dx, h + p.dy);
  if (a == "所选素材"_gbk) {
    TPoint c;
    // Without a selected material there is no centre, and the target counts as not found.
    return demos_.SelectedMaterialCentre(c) ? at(c.x, c.y) : AnsiString();
  }
  if (a == "移动"_gbk) {
    int x1 = 0, y1 = 0;
    // Both ends must map to the screen, or there is no glide; sx and sy hold the end point.
    if (!PaperToScreen(num(0), num(1), x1, y1) || !PaperToScreen(num(2), num(3), sx, sy)) return {};
    return GlideResult(x1, y1, sx, sy);
  }
  if (a == "鼠标框选"_gbk) {
    loadMaterials();
    return RubberBandResult(num(0), num(1), num(2), num(3));
  }
  if (a == "选颜色"_gbk || a == "换颜色"_gbk) {
    loadMaterials();
    // "选颜色" only points at the colour, while "换颜色" also applies it. In small-window teaching the
    // selection is coloured there, and the false passed on keeps the main page's material as it
    // is.
    const bool recolour = a == "换颜色"_gbk;
    if (recolour && small != nullptr) small->SetSelectionColour(platform::RGB(num(0), num(1), num(2)));
    return LocateColourPick(num(0), num(1), num(2), recolour && small == nullptr);
  }
  if (a == "移动到"_gbk) {
    loadMaterials();
    // The small window takes its numbers as text: 30 and 40 become "30,40".
    if (small != nullptr) small->DemoMoveTo(IntToText(num(0)) + "," + IntToText(num(1)));
    else demos_.MoveTo(num(0), num(1));
    return kResultNone;
  }
  if (a == "素材缩放"_gbk) {
    loadMaterials();
    if (small != nullptr)
      small->DemoScaleTo(IntToText(num(0)) + "," + IntToText(num(1)) + "," + IntToText(num(2)) + "," + IntToText(num(3)));
    else demos_.ScaleTo(num(0), num(1), num(2), num(3));
    return kResultNone;
  }
  using D = TStepDemonstrations::TDrawing;
  // These words share one demonstration and differ only in the manner of drawing, so the pair
  // decides everything.
  for (const auto& [word, how] : {std::pair{"素材粘贴"_gbk, D::kReveal}, std::pair{"素材拉线"_gbk, D::kOutline},
                                  std::pair{"素材拉面"_gbk, D::kFill}, std::pair{"素材拉形"_gbk, D::kGrow}})
    if (a == word) {
      loadMaterials();
      demos_.DrawSelected(how);
      return kResultNone;
    }
  if (a == "素材弯曲"_gbk) {
    host_.SwitchFreeBendOn();
    return kResultNone;
  }
  return {};
}

// Recolours first if asked, then looks for the colour in the box. A colour that has no cell there,
// or a hidden box, leads to the button for mixing one's own colour.
AnsiString TWidgetStepTargets::LocateColourPick(int r, int g, int b, bool recolour) {
  if (recolour) demos_.RecolourSelectedMaterial(platform::RGB(r, g, b));
  QWidget* box = Child("ColorBox");
  if (box != nullptr && box->isVisible()) {
    // The box is searched 4 px at a time from the top at x = 10: the first
    // run of rows with the colour is its cell, pointed at in its middle
    // (the cells are higher than one step).
    const QImage cells = box->grab().toImage();
    // The mask drops the alpha byte on both sides, so only red, green and blue are compared.
    const QRgb wanted = qRgb(r, g, b) & 0xFFFFFF;
    // Column 10 exists only in an image at least 11 pixels wide; a narrower one has no match.
    const auto matches = [&](int y) { return cells.width() > 10 && (cells.pixel(10, y) & 0xFFFFFF) == wanted; };
    for (int d = 0; 4 * d < cells.height(); ++d)
      if (matches(4 * d)) {
        // d and last count steps of 4 pixels, so their middle is 4 * (d + last) / 2. Matches at y
        // 8, 12 and 16 give d 2 and last 4, and the point lies at y 12.
        int last = d;
        while (4 * (last + 1) < cells.height() && matches(4 * (last + 1))) ++last;
        return WidgetPointResult(box, 10, 2 * (d + last), false);
      }
  }
  QToolButton* mix = SpeedButtonByHint(Child("Panel4"), "自己调配颜色"_gbk);
  return mix != nullptr ? CentreResult(mix, 0, 0) : AnsiString();
}

}  // namespace hlxk
