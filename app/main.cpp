// Program entry: the application, the windowed user-interface services, the
// working folders and the main window.
#include <QApplication>
#include <cstdio>

#include "editor/ui/placeholder_window.h"
#include "platform/data_folder.h"
#include "platform/resources.h"
#include "foundation/ui/download_dialog.h"
#include "platform/ui/qt_ui_services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hlxk::platform::InitResources();
  QApplication::setApplicationName(QStringLiteral("hlxk"));
  QApplication::setApplicationDisplayName(QString::fromUtf8("智能趣画短片"));

  hlxk::platform::QtUiServices ui;
  hlxk::platform::SetUi(&ui);
  hlxk::InstallDownloadWindow();

  if (!hlxk::platform::EnsureWorkFolders())
    std::fprintf(stderr, "hlxk: cannot create the working folders in %s\n",
                 hlxk::platform::DataFolderFsPath().c_str());

  hlxk::PlaceholderWindow window;
  ui.SetStatusHintHandler([&window](const QString& text) { window.ShowHint(text); });
  window.show();

  const int rc = app.exec();
  ui.SetStatusHintHandler(nullptr);
  hlxk::platform::SetUi(nullptr);
  return rc;
}
