#include "foundation/ui/qt_ui_services.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QProgressBar>
#include <QProgressDialog>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/paths.h"
#include "support/scoped_home.h"

using namespace hlxk;
using namespace hlxk::platform;

TEST(QtFileDialog, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(QtUiServices::ToQtNameFilters(
                "动画文件( *.hl )|*.hl|语音文件|*.wav;*.mp3|所有文件( *.* )|*.*"_gbk),
            (QStringList{QString::fromUtf8("动画文件 (*.hl)"),
                         QString::fromUtf8("语音文件 (*.wav *.mp3)"),
                         QString::fromUtf8("所有文件 (*)")}));
  EXPECT_TRUE(QtUiServices::ToQtNameFilters("").isEmpty());
  // Patterns in the description are shown once, by Qt; a description that
  // is only patterns leaves the patterns alone.
  EXPECT_EQ(QtUiServices::ToQtNameFilters("|*.png|图片|*.*|*.hl|*.hl|图片(*.bmp,*.jpg)|*.bmp;*.jpg"_gbk),
            (QStringList{QStringLiteral("*.png"), QString::fromUtf8("图片 (*)"), QStringLiteral("*.hl"),
                         QString::fromUtf8("图片 (*.bmp *.jpg)")}));
}

// Answers the file dialog that shows next: what it shows is noted, then the
// file (a file-system path) is chosen, or the dialog is cancelled for none.
struct FileDialogAnswer {
  explicit FileDialogAnswer(QString file) {
    QTimer::singleShot(0, [this, file] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      folder = dialog->directory().absolutePath();
      filters = dialog->nameFilters();
      selected = dialog->selectedFiles();
      if (file.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->selectFile(file);
      QMetaObject::invokeMethod(dialog, "accept");
    });
  }
  QString folder;
  QStringList filters, selected;
};

TEST(QtFileDialog, StartsInTheDataFolderThenWhereTheLastFileWasChosen) {
  testing_support::ScopedHome home;
  QTemporaryDir elsewhere;
  QFile program(elsewhere.filePath(QStringLiteral("a.c")));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  QtUiServices ui;
  FileDialogRequest request;
  request.filter = "程序文件( *.c )|*.c|所有文件( *.* )|*.*"_gbk;

  FileDialogAnswer first(program.fileName());
  EXPECT_EQ(ui.AskOpenFileName(request), QPathToModel(program.fileName()));
  EXPECT_EQ(first.folder, home.Path()) << "not the folder the program started in";
  EXPECT_EQ(first.filters, (QStringList{QString::fromUtf8("程序文件 (*.c)"), QString::fromUtf8("所有文件 (*)")}));

  FileDialogAnswer second{QString()};
  EXPECT_TRUE(ui.AskOpenFileName(request).empty());
  EXPECT_EQ(second.folder, elsewhere.path());

  // A bare name is proposed in that folder, not in the working folder.
  request.defaultPath = "prog1.c";
  FileDialogAnswer third{QString()};
  EXPECT_TRUE(ui.AskSaveFileName(request).empty());
  EXPECT_EQ(third.folder, elsewhere.path());
  ASSERT_EQ(third.selected.size(), 1);
  EXPECT_EQ(third.selected[0], elsewhere.filePath(QStringLiteral("prog1.c")));
}

TEST(QtUi, StatusHintsGoToTheHandler) {
  QtUiServices ui;
  ui.ShowStatusHint("没有人听"_gbk);  // no handler yet: nothing happens
  QString seen;
  ui.SetStatusHintHandler([&](const QString& s) { seen = s; });
  ui.ShowStatusHint("就绪"_gbk);
  EXPECT_EQ(seen, QString::fromUtf8("就绪"));
}

TEST(QtUi, ProgressCanStartStepAndFinishInAnyOrder) {
  // Without a progress bar of the main window the progress shows in a
  // dialog of its own.
  auto shown = [] {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* d = qobject_cast<QProgressDialog*>(w); d != nullptr && d->isVisible()) return d;
    return static_cast<QProgressDialog*>(nullptr);
  };
  QtUiServices ui;
  ui.ProgressStep(1);
  ui.ProgressFinish();
  EXPECT_EQ(shown(), nullptr) << "stepping and finishing before a start show nothing";
  ui.ProgressStart("复制"_gbk, 3);
  QProgressDialog* dialog = shown();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->labelText(), QString::fromUtf8("复制"));
  EXPECT_EQ(dialog->maximum(), 3);
  ui.ProgressStep(1);
  EXPECT_EQ(dialog->value(), 1);
  for (int i = 0; i < 4; ++i) ui.ProgressStep(1);  // beyond the end is held at the end
  EXPECT_EQ(dialog->value(), 3);
  ui.ProgressFinish();
  EXPECT_EQ(shown(), nullptr);
  ui.ProgressStart("等待"_gbk, 0);
  ASSERT_EQ(shown(), dialog) << "the one dialog is used again";
  EXPECT_EQ(dialog->labelText(), QString::fromUtf8("等待"));
  EXPECT_EQ(dialog->value(), 0);
  ui.ProgressStep(1);
  EXPECT_EQ(dialog->value(), 0) << "a progress without steps does not move";
  ui.ProgressFinish();
  ui.PumpEvents();
  EXPECT_EQ(shown(), nullptr);
}// The window's own bar: shown while a task runs; in a window shown but not
// yet on the screen (a document given at start opens before the window's
// first paint) it waits, its value kept, until a step finds the window
// seen; a window never shown gets it at once, as before.
TEST(QtUi, WindowsBarWaitsUntilItsWindowIsOnTheScreen) {
  QWidget window;
  auto* bar = new QProgressBar(&window);
  (new QVBoxLayout(&window))->addWidget(bar);
  bar->hide();
  QtUiServices ui;
  ui.SetProgressBar(bar);

  ui.ProgressStart("复制"_gbk, 4);
  EXPECT_FALSE(bar->isHidden()) << "a window not shown at all";
  ui.ProgressFinish();
  EXPECT_TRUE(bar->isHidden());

  window.show();
  ASSERT_FALSE(window.windowHandle()->isExposed()) << "the first expose comes with the event loop";
  ui.ProgressStart("打开"_gbk, 4);
  ui.ProgressStep(1);
  EXPECT_TRUE(bar->isHidden()) << "nobody could see it yet";
  EXPECT_EQ(bar->value(), 1);
  ui.ProgressFinish();
  EXPECT_TRUE(bar->isHidden());

  ui.ProgressStart("打开"_gbk, 4);
  ui.ProgressStep(1);
  for (int i = 0; i < 20 && !window.windowHandle()->isExposed(); ++i) QApplication::processEvents();
  ASSERT_TRUE(window.windowHandle()->isExposed());
  ui.ProgressStep(1);
  EXPECT_TRUE(bar->isVisible()) << "the window is on the screen now";
  EXPECT_EQ(bar->value(), 2);
  EXPECT_EQ(bar->format(), QString::fromUtf8("打开 %p%"));
  ui.ProgressFinish();
  EXPECT_TRUE(bar->isHidden());
  ui.ProgressStart("保存"_gbk, 2);
  EXPECT_TRUE(bar->isVisible()) << "a window on the screen shows it at the start";
  ui.ProgressFinish();
}


