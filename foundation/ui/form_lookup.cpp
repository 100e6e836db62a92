/*
 * Finds the application's live forms and their controls by class name, caption or object name, and
 * measures, scrolls and colours lines in rich-text editors. The form searches go through
 * ApplicationForms, which joins a static registry of guarded pointers with Qt's top-level widgets.
 * The control searches walk the object tree through ControlsOf, with QString texts turned into GBK
 * before they are compared. RegisterForm fills the registry and DeleteRegisteredForms empties it
 * from the back.
 */
#include "foundation/ui/form_lookup.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

// The count is part of the type: too many names do not compile, while too few would leave empty
// entries at the end. Change the number together with the list.
constexpr std::array<std::string_view, 34> kPointableDialogs = {
    "Tdlg_merge_files", "Tdlg_face",          "Tdlg_video_cut",      "Tdlg_video_merge",
    "Tdlg_video_audio_merge", "Tdlg_video_edit", "Tdlg_sc",          "Tdlg_auto_Animate",
    "Tdlg_texture",     "Tdlg_motion",        "Tdlg_about",          "Tdlg_issue",
    "Tdlg_record",      "Tdlg_sc_select",     "Tdlg_tts",            "Tdlg_bmp_cut",
    "Tdlg_sc_loop_move", "Tdlg_page_zoom",    "Tdlg_split_scr",      "Tdlg_split_layer",
    "Tdlg_layer_pro",   "Tdlg_layer_relayout", "Tdlg_layer_Rotate",  "Tdlg_page_layout",
    "Tdlg_pages_select", "Tdlg_sc_zoom",      "Tdlg_layer_TX",       "Tdlg_layer_move",
    "Tdlg_file_merge",  "Tdlg_page_motion",   "Tdlg_page_TX",        "Tdlg_program",
    "Tdlg_program_graph", "Tdlg_program_python"};

// Forms in creation order; QPointer drops the ones that were deleted.
std::vector<QPointer<QObject>>& Registered() {
  // Built on the first call, so a form can be registered regardless of the order in which other
  // files initialise their statics.
  static std::vector<QPointer<QObject>> forms;
  return forms;
}

AnsiString Gbk(const QString& s) { return platform::QStringToGbk(s); }

bool CaptionIs(const QString& text, const AnsiString& caption) {
  return EqualsNoCase(Gbk(text), caption);
}

// Every widget below the container, parents before children.
QList<QWidget*> ControlsOf(QWidget* container) {
  if (!container) return {};
  return container->findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively);
}

// The C++ class name without namespace ("hlxk::Tdlg_sc" -> "Tdlg_sc").
std::string_view CppClassName(const QObject* object) {
  // The view points into the class's static meta-object data, so it stays valid after the return.
  std::string_view cls = object->metaObject()->className();
  if (const size_t p = cls.rfind("::"); p != std::string_view::npos) cls = cls.substr(p + 2);
  return cls;
}

bool IsButton(const QWidget* w) {
  return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

}  // namespace

// --- Forms -------------------------------------------------------------------

bool HasClassName(const QObject* object, std::string_view className) {
  // An empty name is refused because it would otherwise match every object that has no objectName.
  if (!object || className.empty()) return false;
  return EqualsNoCase(Gbk(object->objectName()), className) ||
         EqualsNoCase(CppClassName(object), className);
}

void RegisterForm(QObject* form) {
  if (!form) return;
  auto& forms = Registered();
  // Guards of deleted forms are dropped here, so the list does not grow with dead entries. A form
  // already listed keeps its first position.
  std::erase_if(forms, [](const QPointer<QObject>& p) { return p.isNull(); });
  if (std::none_of(forms.begin(), forms.end(), [&](const QPointer<QObject>& p) { return p == form; }))
    forms.emplace_back(form);
}

std::vector<QObject*> ApplicationForms() {
  std::vector<QObject*> out;
  for (const QPointer<QObject>& p : Registered())
    if (p) out.push_back(p.data());
  // Top-level widgets are asked for only under a QApplication; with a plain QCoreApplication, or
  // none, the registered forms are the whole answer.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
  }
  return out;
}

void DeleteRegisteredForms() {
  auto& forms = Registered();
  // A form's destructor may delete forms made after it (its children): those
  // are gone from the list's guards when their turn comes.
  while (!forms.empty()) {
    // The entry leaves the list before the delete, so code run by the destructor no longer finds
    // the form there. For a form already gone the guard is null and the delete does nothing.
    const QPointer<QObject> last = forms.back();
    forms.pop_back();
    delete last.data();
  }
}

bool IsFormCreated(std::string_view className) {
  const std::vector<QObject*> forms = ApplicationForms();
  return std::any_of(forms.begin(), forms.end(),
                     [&](const QObject* f) { return HasClassName(f, className); });
}

bool IsPointableDialogClass(std::string_view className) {
  return std::any_of(kPointableDialogs.begin(), kPointableDialogs.end(),
                     [&](std::string_view c) { return EqualsNoCase(c, className); });
}

// Either name of the window may be the pointable one, so a plain widget whose objectName is
// "Tdlg_sc" qualifies as well as an instance of that C++ class.
QWidget* FindDialogByCaption(const AnsiString& caption) {
  for (QObject* f : ApplicationForms()) {
    auto* w = qobject_cast<QWidget*>(f);
    if (!w) continue;
    if (!IsPointableDialogClass(Gbk(w->objectName())) && !IsPointableDialogClass(CppClassName(w)))
      continue;
    if (CaptionIs(w->windowTitle(), caption)) return w;
  }
  return nullptr;
}

// --- Controls ----------------------------------------------------------------

AnsiString ControlCaption(const QWidget* control) {
  if (!control) return {};
  // The property is read first and wins over the widget's own text, even when it holds an empty
  // string.
  const QVariant prop = control->property(kCaptionProperty);
  if (prop.isValid()) return Gbk(prop.toString());
  if (auto* l = qobject_cast<const QLabel*>(control)) return Gbk(l->text());
  if (auto* b = qobject_cast<const QAbstractButton*>(control)) return Gbk(b->text());
  if (auto* g = qobject_cast<const QGroupBox*>(control)) return Gbk(g->title());
  if (control->isWindow()) return Gbk(control->windowTitle());
  return {};
}

QWidget* FindControlByCaption(QWidget* container, const AnsiString& caption) {
  for (QWidget* w : ControlsOf(container)) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // A label is judged by its text alone; when that differs, its kCaptionProperty is not tried.
      if (!CaptionIs(label->text(), caption)) continue;
      // The caption of a labelled edit stands for the edit.
      if (auto* edit = qobject_cast<QLineEdit*>(label->buddy())) return edit;
      return label;
    }
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
      if (CaptionIs(static_cast<QAbstractButton*>(w)->text(), caption)) return w;
      continue;
    }
    // Buttons are left out even when they carry the property, since FindButtonByCaption finds them
    // by their text.
    const QVariant prop = w->property(kCaptionProperty);
    if (prop.isValid() && !IsButton(w) && CaptionIs(prop.toString(), caption)) return w;
  }
  return nullptr;
}

QAbstractButton* FindButtonByCaption(QWidget* container, const AnsiString& caption) {
  for (QWidget* w : ControlsOf(container))
    if (IsButton(w) && CaptionIs(static_cast<QAbstractButton*>(w)->text(), caption))
      return static_cast<QAbstractButton*>(w);
  return nullptr;
}

// Neither loop stops at a match, so a later widget replaces an earlier one. With parents listed
// before children, a panel nested in another of the same name wins.
QLabel* FindPanelLabel(QWidget* form, std::string_view panelName, const AnsiString& caption) {
  QWidget* panel = nullptr;
  for (QWidget* w : ControlsOf(form))
    if (EqualsNoCase(Gbk(w->objectName()), panelName)) panel = w;
  if (!panel) return nullptr;
  QLabel* found = nullptr;
  for (QWidget* w : ControlsOf(panel))
    if (auto* label = qobject_cast<QLabel*>(w); label && CaptionIs(label->text(), caption))
      found = label;
  return found;
}

// --- Rich-text editors -------------------------------------------------------

int RichEditVisibleLines(const QTextEdit* edit) {
  if (!edit) return 0;
  const int lineHeight = edit->fontMetrics().lineSpacing();  // height + leading
  if (lineHeight <= 0) return 0;
  const int margin = static_cast<int>(edit->document()->documentMargin());
  // The document margin is taken off at top and bottom. With a viewport of 310 pixels, a margin of
  // 4 and a line height of 15, the area is 302 and the result 20; the remaining 2 pixels do not
  // count.
  const int area = std::max(0, edit->viewport()->height() - 2 * margin);
  return area / lineHeight;
}

int RichEditFirstVisibleLine(const QTextEdit* edit) {
  if (!edit) return 0;
  const int top = edit->verticalScrollBar()->value();
  QAbstractTextDocumentLayout* layout = edit->document()->documentLayout();
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
    // Block rectangles are in document coordinates, as is the scroll value. A block that ends
    // exactly at the top edge is already out of view, hence the strict comparison; past the last
    // block the last index is returned, or 0.
    const QRectF r = layout->blockBoundingRect(b);
    if (r.bottom() > top) return b.blockNumber();
  }
  return std::max(0, edit->document()->blockCount() - 1);
}

void RichEditShowLine(QTextEdit* edit, int line) {
  if (!edit || line < 0 || line >= edit->document()->blockCount()) return;
  const int visible = RichEditVisibleLines(edit);
  const int first = RichEditFirstVisibleLine(edit);
  if (line >= first && line <= first + visible) return;
  QScrollBar* bar = edit->verticalScrollBar();
  bar->setValue(0);
  const int target = std::max(0, line - visible / 2);
  if (target == 0) return;
  const QTextBlock block = edit->document()->findBlockByNumber(target);
  const QRectF r = edit->document()->documentLayout()->blockBoundingRect(block);
  bar->setValue(static_cast<int>(r.top()));
}

void RichEditColorLine(QTextEdit* edit, int line, platform::TColor colour) {
  if (!edit || line < 0 || line >= edit->document()->blockCount()) return;
  const QTextBlock block = edit->document()->findBlockByNumber(line);
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  // The format holds only the foreground, and merging it leaves font, size and other attributes of
  // the text as they are.
  QTextCharFormat format;
  format.setForeground(platform::ColorToQColor(colour));
  cursor.mergeCharFormat(format);
  edit->setTextCursor(cursor);
}

}  // namespace hlxk
