#include "media/ui/phone_program_window.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "media/phone_program.h"
#include "media/ui/named_button.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString TextFilter() { return "文本文件( *.txt )|*.txt|所有文件( *.* )|*.*"_gbk; }

}  // namespace

Tdlg_sj_program::Tdlg_sj_program(QWidget* parent)
    : TPhoneWindow("手机编程文件"_gbk, "dlg_sj_program", parent) {
  setModal(false);
  // Nothing of the window lies in one folder.
  if (auto* folder = findChild<QPushButton*>(QStringLiteral("BtnFolder"))) folder->hide();
  auto* column = static_cast<QBoxLayout*>(layout());
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  column->insertWidget(0, Memo1, 1);
  auto* row = new QHBoxLayout;
  connect(AddNamedButton(this, row, "读取文件"_gbk, "BtnRead"), &QPushButton::clicked, this, [this] {
    const AnsiString file = platform::Ui().AskOpenFileName(TextFilter(), {});
    if (!file.empty()) Memo1->setPlainText(Q(ReadTextFile(file)));
  });
  connect(AddNamedButton(this, row, "保存文件"_gbk, "BtnSave"), &QPushButton::clicked, this, [this] {
    platform::FileDialogRequest request;
    request.filter = TextFilter();
    request.defaultExt = "txt";
    const AnsiString file = platform::Ui().AskSaveFileName(request);
    if (!file.empty() && !SaveTextFile(file, platform::QStringToGbk(Memo1->toPlainText())))
      platform::Ui().ShowMessage("文件无法写入"_gbk, "提示"_gbk, platform::kMsgOk);
  });
  connect(AddNamedButton(this, row, "复制到剪贴板"_gbk, "BtnCopy"), &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(Memo1->toPlainText().trimmed()); });
  connect(AddNamedButton(this, row, "复制到编程窗口"_gbk, "BtnToEditor"), &QPushButton::clicked, this, [this] {
    if (!TakePhoneProgram(platform::QStringToGbk(Memo1->toPlainText())) && !ProgramEditorTarget().EditorOpen())
      platform::Ui().ShowMessage("图形编程窗口没有打开"_gbk, "提示"_gbk, platform::kMsgOk);
  });
  column->insertLayout(1, row);
  // The page always fetches the text as it stands.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    UpdateRoutes(ProgramExchangeRoutes(platform::QStringToGbk(Memo1->toPlainText())));
  });
  resize(480, 560);
}

void Tdlg_sj_program::StartSharing() {
  TPhoneServer& server = Server();
  server.ClearHandlers();
  server.AcceptQuery("uptxt", this, [this](const std::map<std::string, std::string>& values) {
    const auto it = values.find("uptxt");
    if (it == values.end()) return;
    const TStringList lines = UploadedProgramLines(platform::Utf8ToGbk(it->second));
    Memo1->setPlainText(Q(lines.Text()));
    TakePhoneProgram(lines.Text());
  });
  Share(ProgramExchangeRoutes(platform::QStringToGbk(Memo1->toPlainText())), "downtxt");
}

void Tdlg_sj_program::showEvent(QShowEvent* event) {
  TPhoneWindow::showEvent(event);
  if (!Server().Running()) StartSharing();
}

Tdlg_sj_program& ShowProgramTextWindow(QWidget* parent) {
  static QPointer<Tdlg_sj_program> window;
  if (!window) window = new Tdlg_sj_program(parent);
  window->show();
  window->raise();
  return *window;
}

}  // namespace hlxk
