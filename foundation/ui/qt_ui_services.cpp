#include "foundation/ui/qt_ui_services.h"

#include "foundation/ui/folder_picker.h"

#include <QDir>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QWindow>
#include <QProgressDialog>
#include <algorithm>

#include "foundation/ui/message_box.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/window_keeper.h"

namespace hlxk::platform {
namespace {

using namespace hlxk::literals;

// Patterns of the program's filters as Qt writes them: "*.a;*.b" ->
// "*.a *.b", and the Windows "*.*" (every name) as "*".
QString QtPatterns(const QString& patterns) {
  QStringList out;
  for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString t = p.trimmed();
    if (t.isEmpty()) continue;
    out << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
  }
  if (out.isEmpty()) out << QStringLiteral("*");
  return out.join(QLatin1Char(' '));
}

// A filter's description without the patterns the program's dialogs write
// into it ("程序文件( *.c )" -> "程序文件"): Qt shows the patterns itself.
// A description that is nothing but patterns ("*.hl") stays empty.
QString WithoutPatterns(const QString& description) {
  QString d = description.trimmed();
  if (!d.contains(QLatin1Char('*')) && !d.contains(QLatin1Char('?'))) return d;
  if (d.endsWith(QLatin1Char(')')) || d.endsWith(QChar(0xFF09))) {
    const qsizetype open = std::max(d.lastIndexOf(QLatin1Char('(')), d.lastIndexOf(QChar(0xFF08)));
    if (open >= 0) d = d.left(open).trimmed();
  }
  return d.contains(QLatin1Char('*')) ? QString() : d;
}

// The folder of a chosen file, as a later dialog starts in it.
QString FolderOf(const QString& fsFile) { return QFileInfo(fsFile).absolutePath(); }

}  // namespace

QtUiServices::QtUiServices() = default;

QtUiServices::~QtUiServices() {
  if (progress_) delete progress_.data();
}

int QtUiServices::ShowMessage(const AnsiString& text, const AnsiString& caption, int type) {
  // The program's own message box, with the same button sets and results.
  return ShowMsgBox(text, caption, type);
}

int QtUiServices::ShowMessageWithDetails(const AnsiString& text, const AnsiString& details,
                                         const AnsiString& caption, int type) {
  return ShowMsgBoxDetails(text, details, caption, type);
}

void QtUiServices::PumpEvents() { QCoreApplication::processEvents(); }

void QtUiServices::SetStatusHintHandler(std::function<void(const QString&)> handler) {
  hintHandler_ = std::move(handler);
}

void QtUiServices::ShowStatusHint(const AnsiString& text) {
  if (hintHandler_) hintHandler_(Q(text));
}

QStringList QtUiServices::ToQtNameFilters(const AnsiString& filter) {
  // Split after conversion: a GBK trail byte can be 0x7C, the "|" itself.
  const QStringList parts = Q(filter).split(QLatin1Char('|'));
  QStringList out;
  if (filter.empty()) return out;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString desc = WithoutPatterns(parts[i]);
    const QString patterns = i + 1 < parts.size() ? QtPatterns(parts[i + 1]) : QStringLiteral("*");
    out << (desc.isEmpty() ? patterns : desc + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return out;
}

AnsiString QtUiServices::AskFileName(FileDialogRequest& request, bool save) {
  const std::vector<AnsiString> chosen = AskFileNames(request, save, false);
  return chosen.empty() ? AnsiString() : chosen.front();
}

std::vector<AnsiString> QtUiServices::AskOpenFileNames(FileDialogRequest& request) {
  return AskFileNames(request, false, true);
}

QString QtUiServices::StartFolder() const {
  if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
  return QString::fromStdString(DataFolderFsPath());
}

std::vector<AnsiString> QtUiServices::AskFileNames(FileDialogRequest& request, bool save, bool several) {
  // Owned by the window that asked, so that it opens over that window.
  QFileDialog dialog(DialogOwner(), Q(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (save && !request.defaultExt.empty()) dialog.setDefaultSuffix(Q(request.defaultExt));
  if (save && !request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);

  const QStringList filters = ToQtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const qsizetype index = std::clamp<qsizetype>(request.filterIndex, 1, filters.size()) - 1;
    dialog.selectNameFilter(filters[index]);
  }

  // The asked folder, else the last one used, else the data folder: never
  // the folder the process happened to start in.
  dialog.setDirectory(StartFolder());
  if (!request.defaultPath.empty()) {
    const QString fs = ModelToQPath(request.defaultPath);
    const QFileInfo info(fs);
    if (info.isDir()) {
      dialog.setDirectory(fs);
    } else {
      if (!info.isRelative() && info.dir().exists()) dialog.setDirectory(info.absolutePath());
      if (!info.fileName().isEmpty()) dialog.selectFile(info.fileName());
    }
  }

  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return {};
  lastFolder_ = FolderOf(chosen.front());
  if (!filters.isEmpty()) {
    const qsizetype at = filters.indexOf(dialog.selectedNameFilter());
    if (at >= 0) request.filterIndex = static_cast<int>(at) + 1;
  }
  // A name GBK cannot hold is refused (with its message) and left out.
  std::vector<AnsiString> paths;
  for (const QString& file : chosen)
    if (AnsiString path = IncomingModelPath(file); !path.empty()) paths.push_back(path);
  return paths;
}

AnsiString QtUiServices::AskOpenFileName(FileDialogRequest& request) {
  return AskFileName(request, false);
}

AnsiString QtUiServices::AskFolderName(const AnsiString& start, const AnsiString& caption) {
  Tdlg_sel_path* picker = FolderPickerInstance();
  if (picker == nullptr) return {};
  picker->SetDriveAndPath(start);
  const QString title = picker->windowTitle();
  if (!caption.empty()) picker->setWindowTitle(Q(caption));
  const int answer = picker->exec();
  picker->setWindowTitle(title);
  if (answer != 1) return {};
  const AnsiString chosen = picker->GetPath();
  if (!chosen.empty()) lastFolder_ = ModelToQPath(chosen);
  return chosen;
}

void QtUiServices::RememberFolder(const AnsiString& folder) {
  if (Tdlg_sel_path* picker = FolderPickerInstance()) picker->AddToHistory(folder);
}

AnsiString QtUiServices::AskSaveFileName(FileDialogRequest& request) {
  return AskFileName(request, true);
}

void QtUiServices::SetProgressBar(QProgressBar* bar, QWidget* panel) {
  bar_ = bar;
  barPanel_ = panel;
  barWaits_ = false;
}

QProgressBar* QtUiServices::ProgressBar() const { return bar_; }

QWidget* QtUiServices::ProgressPanel() const { return barPanel_; }

namespace {

// A window shown but not on the screen yet (before its first paint: a
// document given at start opens then) or no longer (minimised): a bar in
// it would be seen by nobody.
bool ShownUnseen(const QWidget& bar) {
  const QWidget* window = bar.window();
  const QWindow* handle = window->windowHandle();
  return window->isVisible() && (handle == nullptr || !handle->isExposed());
}

}  // namespace

void QtUiServices::ShowProgressBar() {
  barWaits_ = false;
  bar_->show();
  if (barPanel_) barPanel_->show();
  bar_->repaint();
}

void QtUiServices::ProgressStart(const AnsiString& caption, int steps) {
  if (bar_) {
    bar_->setFormat(Q(caption) + QStringLiteral(" %p%"));
    bar_->setRange(0, std::max(steps, 0));
    bar_->setValue(0);
    // Showing the bar lays the window's footer out again, and hiding it
    // once more: in a window not on the screen it waits until a step finds
    // the window seen.
    if (ShownUnseen(*bar_))
      barWaits_ = true;
    else
      ShowProgressBar();
    return;
  }
  if (!progress_) {
    progress_ = new QProgressDialog(DialogOwner());
    progress_->setCancelButton(nullptr);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    progress_->setWindowModality(Qt::NonModal);
  }
  progress_->setLabelText(Q(caption));
  progress_->setRange(0, std::max(steps, 0));
  progress_->setValue(0);
  progress_->show();
}

void QtUiServices::ProgressStep(int by) {
  if (bar_) {
    if (barWaits_) {
      if (bar_->maximum() > 0) bar_->setValue(std::clamp(bar_->value() + by, 0, bar_->maximum()));
      if (!ShownUnseen(*bar_)) ShowProgressBar();
      return;
    }
    if (bar_->isVisible() && bar_->maximum() > 0) {
      bar_->setValue(std::clamp(bar_->value() + by, 0, bar_->maximum()));
      bar_->repaint();
    }
    return;
  }
  if (!progress_ || progress_->maximum() == 0) return;
  progress_->setValue(std::clamp(progress_->value() + by, 0, progress_->maximum()));
}

void QtUiServices::ProgressFinish() {
  barWaits_ = false;
  if (bar_) {
    bar_->hide();
    if (barPanel_) barPanel_->hide();
    return;
  }
  if (progress_) progress_->hide();
}

}  // namespace hlxk::platform
