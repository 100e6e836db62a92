// The title strip of the media tools' borderless dialogs (it moves the
// window when dragged and may carry a close button at its right), and how
// a made file is shown.
#pragma once

#include "platform/gbk.h"
#include "platform/ui_services.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace hlxk {

// The title `PnT` (its label in `title`); with `close`, a close button
// `SB_Close` ("关闭") at its right.  The caller adds the row to its layout.
QHBoxLayout* TitleStrip(QWidget* window, const AnsiString& caption, QLabel*& title, QToolButton** close);

// A file or folder (model path) opened by the desktop, and the folder a
// file lies in.
void OpenInShell(const AnsiString& path);
void ShowInItsFolder(const AnsiString& path);

// What a media window does with a file it made: open it, show it in its
// folder, offer it to a phone (the phone download window over `parent`).
// The desktop's own actions; tests put a recorder of their own.
class TMadeFileActions {
 public:
  virtual ~TMadeFileActions() = default;
  virtual void OpenFile(const AnsiString& path) { OpenInShell(path); }
  virtual void ShowInFolder(const AnsiString& path) { ShowInItsFolder(path); }
  virtual void OfferToPhone(QWidget* parent, const AnsiString& path);
  // The desktop's actions, shared by the windows until one is given others.
  static TMadeFileActions& Desktop();
};

// The file dialog (an open or a save dialog) started at the path the field
// shows; a chosen path goes into the field.
void AskPathInto(QLineEdit* field, platform::FileDialogRequest request, bool save);

}  // namespace hlxk
