/*
 * Small parts shared by the media dialogs: a draggable title row, opening files through the
 * desktop, and a path field filled from a file dialog. TMadeFileActions::Desktop hands out one
 * shared object whose default actions end in these functions.
 */
#include "media/ui/dialog_parts.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>

#include "media/ui/phone_windows.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/path_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/window_drag.h"

namespace hlxk {

using namespace hlxk::literals;

QHBoxLayout* TitleStrip(QWidget* window, const AnsiString& caption, QLabel*& title, QToolButton** close) {
  auto* row = new QHBoxLayout;
  title = new QLabel(Q(caption), window);
  title->setObjectName(QStringLiteral("PnT"));
  title->setAlignment(Qt::AlignCenter);
  title->setMinimumHeight(24);
  MoveWindowByDragging(title);
  row->addWidget(title, 1);
  // Without `close` the row holds the title alone; `title` is set in both cases.
  if (close != nullptr) {
    *close = FlatButton(window, "SB_Close", "X", "关闭"_gbk);
    row->addWidget(*close);
  }
  return row;
}

void OpenInShell(const AnsiString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(platform::ModelToQPath(path)));
}

void ShowInItsFolder(const AnsiString& path) { OpenInShell(platform::ExtractFileDir(path)); }

void AskPathInto(QLineEdit* field, platform::FileDialogRequest request, bool save) {
  // The request is a copy, so the caller's own default path stays as it was. A cancelled dialog
  // returns an empty path and leaves the field alone.
  request.defaultPath = platform::PathShownIn(field);
  const AnsiString chosen = save ? platform::Ui().AskSaveFileName(request) : platform::Ui().AskOpenFileName(request);
  if (!chosen.empty()) platform::ShowPathIn(field, chosen);
}

void TMadeFileActions::OfferToPhone(QWidget* parent, const AnsiString& path) { ShowPhoneDownload(parent, path); }

TMadeFileActions& TMadeFileActions::Desktop() {
  static TMadeFileActions desktop;
  return desktop;
}

}  // namespace hlxk
