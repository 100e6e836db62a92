#include "foundation/ui/qt_ui_services.h"

#include "foundation/ui/folder_picker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QVariant>
#include <algorithm>

#include "foundation/ui/message_box.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk::platform {
namespace {

using namespace hlxk::literals;

constexpr const char* kResultProperty = "hlxkResult";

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

}  // namespace

QtUiServices::QtUiServices() = default;

QtUiServices::~QtUiServices() {
  if (progress_) delete progress_.data();
}

std::unique_ptr<QMessageBox> QtUiServices::MakeMessageBox(const AnsiString& text,
                                                          const AnsiString& caption, int type,
                                                          QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(Q(caption));
  box->setText(Q(text));
  box->setIcon(QMessageBox::NoIcon);
  QAbstractButton* escape = nullptr;
  bool first = true;
  for (const MessageButton& b : MessageButtonsFor(type)) {
    const auto role = b.result == kIdCancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
    QPushButton* button = box->addButton(Q(b.caption), role);
    button->setProperty(kResultProperty, b.result);
    if (first) box->setDefaultButton(button);
    first = false;
    if (b.result == kIdCancel) escape = button;
  }
  if (!escape) {
    // Esc and the window's close button must answer 2 even when no button
    // does; an invisible button takes that part.
    QPushButton* hidden = box->addButton(QString(), QMessageBox::RejectRole);
    hidden->setProperty(kResultProperty, kIdCancel);
    hidden->hide();
    escape = hidden;
  }
  box->setEscapeButton(escape);
  return box;
}

int QtUiServices::MessageBoxResult(const QMessageBox& box) {
  const QAbstractButton* clicked = box.clickedButton();
  if (!clicked) return kIdCancel;
  bool ok = false;
  const int result = clicked->property(kResultProperty).toInt(&ok);
  return ok ? result : kIdCancel;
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
    const QString desc = parts[i].trimmed();
    const QString patterns = i + 1 < parts.size() ? QtPatterns(parts[i + 1]) : QStringLiteral("*");
    out << (desc.isEmpty() ? patterns : desc) + QStringLiteral(" (") + patterns + QLatin1Char(')');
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

std::vector<AnsiString> QtUiServices::AskFileNames(FileDialogRequest& request, bool save, bool several) {
  QFileDialog dialog(QApplication::activeWindow(), Q(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (save && !request.defaultExt.empty()) dialog.setDefaultSuffix(Q(request.defaultExt));

  const QStringList filters = ToQtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const qsizetype index = std::clamp<qsizetype>(request.filterIndex, 1, filters.size()) - 1;
    dialog.selectNameFilter(filters[index]);
  }

  if (!request.defaultPath.empty()) {
    const QString fs = ModelToQPath(request.defaultPath);
    const QFileInfo info(fs);
    if (info.isDir()) {
      dialog.setDirectory(fs);
    } else {
      dialog.setDirectory(info.absolutePath());
      dialog.selectFile(info.fileName());
    }
  }

  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return {};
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

AnsiString QtUiServices::AskFolderName(const AnsiString& start) {
  Tdlg_sel_path* picker = FolderPickerInstance();
  if (picker == nullptr) return {};
  picker->SetDriveAndPath(start);
  return picker->exec() == 1 ? picker->GetPath() : AnsiString();
}

AnsiString QtUiServices::AskSaveFileName(FileDialogRequest& request) {
  return AskFileName(request, true);
}

void QtUiServices::SetProgressBar(QProgressBar* bar, QWidget* panel) {
  bar_ = bar;
  barPanel_ = panel;
}

QProgressBar* QtUiServices::ProgressBar() const { return bar_; }

QWidget* QtUiServices::ProgressPanel() const { return barPanel_; }

void QtUiServices::ProgressStart(const AnsiString& caption, int steps) {
  if (bar_) {
    bar_->setFormat(Q(caption) + QStringLiteral(" %p%"));
    bar_->setRange(0, std::max(steps, 0));
    bar_->setValue(0);
    bar_->show();
    if (barPanel_) barPanel_->show();
    bar_->repaint();
    return;
  }
  if (!progress_) {
    progress_ = new QProgressDialog(QApplication::activeWindow());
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
  if (bar_) {
    bar_->hide();
    if (barPanel_) barPanel_->hide();
    return;
  }
  if (progress_) progress_->hide();
}

}  // namespace hlxk::platform
