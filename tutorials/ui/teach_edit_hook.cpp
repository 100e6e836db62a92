/*
 * Links the tutorial editor to the main window in both directions. Clicks offered by the main
 * window become captured targets for the editor, and the editor's requests go out to the document,
 * display, folders and player host attached beforehand. A capture is armed by a waiting flag; the
 * first offered click uses it up and reaches the editor only if that is visible. Most
 * collaborators are optional pointers, so the methods test them and fall back to false, an empty
 * value or no action. The editor itself is built on demand, which needs a player.
 */
#include "tutorials/ui/teach_edit_hook.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "document/document_file.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "editor/settings_file.h"
#include "editor/tutorial_player_host.h"
#include "editor/tutorial_services.h"
#include "editor/work_folders.h"
#include "foundation/build_number.h"
#include "foundation/text_helpers.h"
#include "media/picture_exports.h"
#include "platform/paths.h"
#include "platform/canvas.h"
#include "shapes/shape.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_items_maker.h"
#include "tutorials/tutorial_player_api.h"

namespace hlxk {

namespace {

// A null object gives an empty name, so callers can pass a parent pointer without testing it.
AnsiString NameOf(const QObject* o) { return o != nullptr ? platform::QStringToGbk(o->objectName()) : AnsiString(); }

// The colour panel is the widget that holds the colour box.
bool IsColourPanel(const QWidget* w) {
  // Only direct children count. A recursive search would also accept every ancestor of the real
  // panel, up to the main window.
  return w != nullptr && w->findChild<QWidget*>(QStringLiteral("ColorBox"), Qt::FindDirectChildrenOnly) != nullptr;
}

// The speed buttons below a widget, in control order.
TStringList ButtonHints(const QWidget* holder) {
  // The search goes through all nested levels, and buttons without a tooltip are left out. A null
  // holder gives an empty list, so the result of a failed findChild can be passed straight in.
  TStringList hints;
  if (holder == nullptr) return hints;
  for (const QToolButton* b : holder->findChildren<QToolButton*>())
    if (!b->toolTip().isEmpty()) hints.Add(platform::QStringToGbk(b->toolTip()));
  return hints;
}

}  // namespace

TTeachEditRecorder::TTeachEditRecorder(const TWorkFolders& folders, TMainDisplay& display, QWidget* mainWindow)
    : folders_(folders), display_(display), mainWindow_(mainWindow) {}

TTeachEditRecorder::~TTeachEditRecorder() {
  // The global opener is cleared only while it still points here, so another opener registered
  // later stays in place.
  if (TutorialWriterOpener() == this) SetTutorialWriterOpener(nullptr);
  // The guarded pointer turns null if the editor was already destroyed elsewhere, and deleting
  // null does nothing; a plain pointer could be deleted twice.
  delete editor_.data();
}

Tdlg_teach_edit* TTeachEditRecorder::Editor() {
  // The guarded pointer is also null after the editor has been destroyed, so the next call builds
  // a new one. The step video object is handed over only at this point, so it has to be attached
  // before the call that creates the editor.
  if (editor_ == nullptr && player_ != nullptr) {
    editor_ = new Tdlg_teach_edit(*this, *player_, mainWindow_);
    if (singleStepVideo_ != nullptr) editor_->SetSingleStepVideo(singleStepVideo_);
  }
  return editor_;
}

void TTeachEditRecorder::OpenEditor() {
  Tdlg_teach_edit* editor = Editor();
  if (editor == nullptr) return;
  // The step's picture and text windows make way; the tutor shows without playing.
  TutorialServices().CloseShowWindows();
  player_->ShowTutorWindow(false);
  editor->show();
  editor->raise();
}

bool TTeachEditRecorder::WriteTutorial() {
  // Without a player no editor can be made, so the answer is taken from what is really on screen
  // afterwards.
  OpenEditor();
  return EditorShowing();
}

bool TTeachEditRecorder::EditorShowing() const { return editor_ != nullptr && editor_->isVisible(); }

bool TTeachEditRecorder::Capture(const TCapturedControl& control) {
  // One arming serves one click. The flag is cleared before the visibility test, so a click made
  // while the editor is hidden still disarms the capture, but false is returned and the main
  // window handles that click as usual. True means the click was consumed.
  if (!waiting_) return false;
  waiting_ = false;
  if (!EditorShowing()) return false;
  editor_->CaptureTarget(control);
  return true;
}

TCapturedControl TTeachEditRecorder::DescribeControl(const AnsiString& control) const {
  TCapturedControl c;
  if (mainWindow_ == nullptr) return c;
  // The first dot separates panel from hint, so a hint may contain dots itself: "PanelA.Fill.All"
  // gives parent "PanelA" and hint "Fill.All". If no such panel is found, the grandparent name
  // stays empty but the description is still returned as a speed button.
  const size_t dot = control.find('.');
  if (dot != AnsiString::npos) {
    // An element panel's button: "<panel>.<hint>".
    c.kind = TCapturedControl::kSpeedButton;
    c.hint = control.substr(dot + 1);
    c.parentName = control.substr(0, dot);
    const QWidget* panel = mainWindow_->findChild<QWidget*>(Q(c.parentName));
    c.grandParentName = panel != nullptr ? NameOf(panel->parentWidget()) : AnsiString();
    return c;
  }
  // A speed button of the main window itself (not of a window above it),
  // a shown one before a hidden one of the same name.
  const QAbstractButton* found = nullptr;
  for (const QAbstractButton* b : mainWindow_->findChildren<QAbstractButton*>(Q(control))) {
    // Dialogs parented to the main window are found by findChildren too; comparing window() drops
    // their buttons.
    if (b->window() != mainWindow_) continue;
    // The first match is kept unless it is hidden and a later one is visible. With hidden, shown,
    // shown in that order, the second wins and the third no longer replaces it.
    if (found == nullptr || (!found->isVisible() && b->isVisible())) found = b;
  }
  if (found == nullptr) return c;  // a menu command or another control
  c.kind = TCapturedControl::kSpeedButton;
  c.hint = platform::QStringToGbk(found->toolTip());
  const QWidget* parent = found->parentWidget();
  c.parentName = NameOf(parent);
  c.grandParentName = parent != nullptr ? NameOf(parent->parentWidget()) : AnsiString();
  c.colourPanel = IsColourPanel(parent);
  return c;
}

bool TTeachEditRecorder::OfferButton(const AnsiString& control) {
  // Tested here as well as in Capture, so that ordinary clicks don't pay for the widget search in
  // DescribeControl.
  if (!waiting_) return false;
  return Capture(DescribeControl(control));
}

bool TTeachEditRecorder::OfferPaper(int x, int y) {
  TCapturedControl c;
  c.kind = TCapturedControl::kPaper;
  c.x = x;
  c.y = y;
  return Capture(c);
}

bool TTeachEditRecorder::OfferColourBox(int x, int y) {
  TCapturedControl c;
  c.kind = TCapturedControl::kColourBox;
  c.x = x;
  c.y = y;
  return Capture(c);
}

void TTeachEditRecorder::OfferRect(int x1, int y1, int x2, int y2) {
  // Rectangles don't depend on the waiting flag and leave it as it is; they go to any editor that
  // exists, shown or not, and never create one.
  if (editor_ != nullptr) editor_->CaptureRect(x1, y1, x2, y2);
}

// --- step voices
AnsiString TTeachEditRecorder::TutorVoice() const {
  // Without a player host, the voice is the one a default-constructed settings object carries.
  return playerHost_ != nullptr ? playerHost_->TutorVoice() : TMainSettings{}.TeachVoice;
}

AnsiString TTeachEditRecorder::ProgramLanguage() const {
  return playerHost_ != nullptr ? playerHost_->TutorialLanguage() : AnsiString();
}

void TTeachEditRecorder::SetProgramLanguage(const AnsiString& letter) {
  if (playerHost_ != nullptr) playerHost_->SetTutorialLanguage(letter, true);
}
// --- end of step voices

// --- page and full screen
void TTeachEditRecorder::OpenPaperSetup() {
  if (playerHost_ != nullptr) playerHost_->OpenPaperSetup();
}

bool TTeachEditRecorder::MainFullScreen() const { return playerHost_ != nullptr && playerHost_->TutorialFullScreen(); }

void TTeachEditRecorder::SetMainFullScreen(bool on) {
  if (playerHost_ != nullptr) playerHost_->SetTutorialFullScreen(on);
}

void TTeachEditRecorder::SetSideNotice(const AnsiString& text, int fontSize) {
  if (playerHost_ != nullptr) playerHost_->SetTutorialSideNotice(text, fontSize);
}
// --- end of page and full screen

AnsiString TTeachEditRecorder::ProgramFolder() const { return folders_.ProgramFolder(); }
AnsiString TTeachEditRecorder::WorkFolder() const { return folders_.WorkFolder(); }

TTutorialWriteContext TTeachEditRecorder::WriteContext() const {
  TTutorialWriteContext context;
  context.buildNo = kProgramBuildNumber;
  // Without a paper bitmap, the sizes keep the defaults of the context type.
  if (const platform::TBitmap* paper = display_.PaperBitmap()) {
    context.paperWidth = paper->Width();
    context.paperHeight = paper->Height();
  }
  return context;
}

TTargetMenuSource TTeachEditRecorder::TargetMenuSource() const {
  TTargetMenuSource source;
  if (mainWindow_ == nullptr) return source;
  // The hints of Pn1 come before those of Pn2, and a missing bar adds nothing.
  for (const char* bar : {"Pn1", "Pn2"})
    for (const AnsiString& hint : ButtonHints(mainWindow_->findChild<QToolBar*>(QString::fromLatin1(bar))))
      source.toolHints.Add(hint);
  // The main window is held as a plain QWidget; if it is no QMainWindow the cast gives null and
  // the menu titles stay empty.
  if (const auto* window = qobject_cast<const QMainWindow*>(mainWindow_.data()))
    for (const QAction* menu : window->menuBar()->actions())
      if (!menu->text().isEmpty()) source.menuTitles.Add(platform::QStringToGbk(menu->text()));
  const QWidget* colourBox = mainWindow_->findChild<QWidget*>(QStringLiteral("ColorBox"));
  if (colourBox != nullptr) source.colourHints = ButtonHints(colourBox->parentWidget());
  return source;
}

bool TTeachEditRecorder::SelectedElement(TSelectedElement& element) {
  TP* page = document_ != nullptr ? document_->Document().Current() : nullptr;
  if (page == nullptr) return false;
  // Either index may be negative when nothing is selected, so both are tested before they are used
  // for a lookup.
  const auto [layer, group] = page->FirstSelectedGroup();
  TL* l = layer >= 0 ? page->Layer(layer) : nullptr;
  TG* g = l != nullptr && group >= 0 ? l->Group(group) : nullptr;
  if (g == nullptr) return false;
  const TPoint centre = g->CenterPoint();
  const TRectD bounds = g->GetBounds();
  // Reset only once a group is found, so a false return leaves the caller's element untouched.
  element = {};
  element.centreX = centre.x;
  element.centreY = centre.y;
  element.left = bounds.left;
  element.top = bounds.top;
  element.right = bounds.right;
  element.bottom = bounds.bottom;
  // Shape kind and brush come from the group's first unit alone. A group with no units still
  // succeeds, with its centre and bounds but without shape data.
  if (g->UnitCount > 0) {
    const TU* shape = g->Unit(0);
    element.hasShape = true;
    element.shapeKind = shape->Shape;
    element.hasBrush = !shape->BrushClear;
    element.brushColour = shape->BrushColor;
  }
  return true;
}

bool TTeachEditRecorder::PageText(AnsiString& text) {
  TP* page = document_ != nullptr ? document_->Document().Current() : nullptr;
  if (page == nullptr) return false;
  text = page->GetTextWithVoice();
  return true;
}

AnsiString TTeachEditRecorder::AskPictureFile() { return display_.View().OpenPictureFile(); }

bool TTeachEditRecorder::DocumentText(AnsiString& text) {
  if (document_ == nullptr || document_->Document().Current() == nullptr) return false;
  text = document_->Document().WriteAllPages();
  return true;
}

// --- Tutorial folder pane ---------------------------------------------------------

using namespace hlxk::literals;

bool TTeachEditRecorder::OpenNextAutoTutorial() { return editor_ != nullptr && editor_->OpenNextAutoTutorial(); }

AnsiString TTeachEditRecorder::TempFolder() const { return folders_.TempFolder(); }

bool TTeachEditRecorder::OpenInMainWindow(const AnsiString& path) {
  // The panels are refreshed only after the document was really opened; a refused or failed
  // opening returns false and leaves them alone.
  if (document_ == nullptr || !document_->OpenDocumentAsked(path)) return false;
  display_.UpdateSelectionPanels();
  return true;
}

bool TTeachEditRecorder::SaveDocumentInto(const AnsiString& path) {
  if (document_ == nullptr) return false;
  TDocument& doc = document_->Document();
  // The extension is compared without regard to case, so ".HL" takes this branch too. Recent list
  // and caption change only after a successful save; other extensions touch neither here.
  if (EqualsNoCase(platform::ExtractFileExt(path), ".hl")) {
    // Under the new name, its side file along, as Save As does.
    if (!doc.SaveUnderNewName(path)) return false;
    doc.Host().AddRecentFile(path);
    doc.Host().UpdateCaption(path);
    return true;
  }
  return doc.SaveByExtension(path);
}

void TTeachEditRecorder::ReleaseSideFileOf(const AnsiString& path) {
  // Only the side file of the document now open is closed, and only when the path names that
  // document, ignoring case.
  if (document_ != nullptr && EqualsNoCase(document_->Document().DocFileName, path))
    document_->Document().CloseSideFile();
}

namespace {

// A command of the main window's own buttons or menus, by its name or text.
bool RunMainCommand(QWidget* mainWindow, const QString& button, const QString& menuText) {
  if (mainWindow == nullptr) return false;
  // The button is tried first and the menu only if no button matched. A disabled button still
  // counts as a match: click() then does nothing, yet true is returned.
  if (!button.isEmpty())
    for (QAbstractButton* b : mainWindow->findChildren<QAbstractButton*>(button))
      if (b->window() == mainWindow) {
        b->click();
        return true;
      }
  // The text must match exactly, including the mnemonic such as "(&S)", so renaming a menu item
  // breaks the callers that search for it. The first match is triggered and ends the search.
  if (!menuText.isEmpty())
    for (QAction* a : platform::FindMenuActions(*mainWindow))
      if (a->text() == menuText) {
        a->trigger();
        return true;
      }
  return false;
}

}  // namespace

void TTeachEditRecorder::NewMainDocument() {
  RunMainCommand(mainWindow_, QStringLiteral("SB_New"), Q("新建文件"_gbk));
}

void TTeachEditRecorder::RunStartupAnimation() { RunMainCommand(mainWindow_, {}, Q("启动开机动画(&S)"_gbk)); }

bool TTeachEditRecorder::PaperPicture(QImage& picture) {
  const platform::TBitmap* paper = display_.PaperBitmap();
  // A missing or empty bitmap is refused before the caller's picture is assigned.
  if (paper == nullptr || paper->Empty()) return false;
  picture = paper->Image();
  return true;
}

bool TTeachEditRecorder::SavePagePicture(const AnsiString& path) {
  if (document_ == nullptr || pictures_ == nullptr) return false;
  return SavePageAsPicture(document_->Document(), *pictures_, path, false);
}

void TTeachEditRecorder::ShowFloatMessage(const AnsiString& text) { display_.ShowFloatMessage(text); }

}  // namespace hlxk
