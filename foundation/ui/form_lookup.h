// Looking up the application's live windows and their controls.
//
// Forms.  Every dialog is created on first use and kept until the program
// ends; before creating one its caller asks IsFormCreated with the class name
// in lower case ("tdlg_sc").  A form's class name is its objectName (set to
// the program's class name, "Tdlg_sc", as Qt Designer names a form) or its
// C++ class name without namespace; both are compared with EqualsNoCase.
// The application's forms are the ones made through FindOrCreateForm or
// RegisterForm, in creation order, followed by every other top-level
// window of the application.
//
// Controls.  A form's controls are all widgets below it, whatever panel they
// sit in, in the order of the object tree (depth first, parents before
// children): so a label inside a panel is found from the form.  Kinds:
//   label          QLabel (text); a QLabel whose buddy is a QLineEdit is the
//                  caption of a labelled edit and finds the edit
//   panel          any widget carrying the property kCaptionProperty
//   radio / check  QRadioButton, QCheckBox (text)
//   buttons        QPushButton (buttons, bitmap buttons), QToolButton (speed
//                  buttons): text, hint = toolTip
// Captions are GBK model text and compare with EqualsNoCase.
//
// Rich-text editors are QTextEdit; a line is a paragraph (text block).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/gbk.h"

class QAbstractButton;
class QLabel;
class QTextEdit;
class QWidget;

namespace hlxk {

// The dynamic property that holds the caption of a panel (a widget that has
// no text of its own in Qt).
inline constexpr const char* kCaptionProperty = "caption";

// --- Forms -------------------------------------------------------------------

// True when the object answers to the class name (objectName or C++ class
// name, letter case ignored).
bool HasClassName(const QObject* object, std::string_view className);

// Records a form as owned by the application (creation order).  The form
// stays listed while it lives.
void RegisterForm(QObject* form);
// The application's forms: registered ones in creation order, then the other
// top-level windows.
std::vector<QObject*> ApplicationForms();
// Deletes the registered forms, the last made first.  The program calls it
// as it ends, while the application object still lives: Qt deletes no
// window of its own accord, and the forms are kept until then.
void DeleteRegisteredForms();

// True when one of the application's forms has that class name.
bool IsFormCreated(std::string_view className);

// The form of that class, created (T(), objectName = className) and
// registered on first use.
template <class T>
T* FindOrCreateForm(std::string_view className) {
  for (QObject* f : ApplicationForms())
    if (HasClassName(f, className))
      if (T* t = qobject_cast<T*>(f)) return t;
  T* form = new T();
  if (form->objectName().isEmpty())
    form->setObjectName(QString::fromLatin1(className.data(), static_cast<qsizetype>(className.size())));
  RegisterForm(form);
  return form;
}

// The 34 dialog classes a tutorial may point at.
bool IsPointableDialogClass(std::string_view className);
// The first form, in creation order, of a pointable class whose caption
// (window title) equals the text; nullptr when none.
QWidget* FindDialogByCaption(const AnsiString& caption);

// --- Controls ----------------------------------------------------------------

// The caption of a control as the look-ups read it (GBK): a label's or
// button's text, a group box's title, a panel's kCaptionProperty, a window's
// title; empty for anything else.
AnsiString ControlCaption(const QWidget* control);

// The first label, panel, radio button, check box or labelled edit below the
// container whose caption equals the text.
QWidget* FindControlByCaption(QWidget* container, const AnsiString& caption);
// The first button below the container whose caption equals the text.
QAbstractButton* FindButtonByCaption(QWidget* container, const AnsiString& caption);
// The last widget below the form whose objectName equals panelName, then the
// last label below it whose caption equals the text.
QLabel* FindPanelLabel(QWidget* form, std::string_view panelName, const AnsiString& caption);

// --- Rich-text editors -------------------------------------------------------

// The height of the editor's text area divided (integer division) by the
// line height of its font.
int RichEditVisibleLines(const QTextEdit* edit);
// The index of the first (partly) visible line.
int RichEditFirstVisibleLine(const QTextEdit* edit);
// Nothing when the line is not in 0 … count − 1 or lies between the first
// visible line f and f + visible lines (both included); otherwise scrolls so
// that the line max(0, line − visible lines / 2) stands at the top.
void RichEditShowLine(QTextEdit* edit, int line);
// When the line exists, selects its text and gives it the text colour.
void RichEditColorLine(QTextEdit* edit, int line, platform::TColor colour);

}  // namespace hlxk
