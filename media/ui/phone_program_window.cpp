/*
 * Exchanges the text in Memo1 with a phone, files, the web service and the block-program editor.
 * Whatever changes the memo fires its textChanged handler, which rebuilds the served routes, so no
 * source of text has to do that itself. showEvent starts the server when it is not running and, at
 * the first showing, schedules the program list. UserId goes into the web service calls and must
 * therefore be set before the list loads, as ShowProgramTextWindow does.
 */
#include "media/ui/phone_program_window.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "media/phone_program.h"
#include "media/web_service_client.h"
#include "media/ui/named_button.h"
#include "platform/paths.h"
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
  // The cast relies on TPhoneWindow using a box layout. Memo and list take position 0, the
  // progress bar 1 and the buttons 2, ahead of what the layout already holds.
  auto* column = static_cast<QBoxLayout*>(layout());
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  auto* top = new QHBoxLayout;
  top->addWidget(Memo1, 3);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  // Needed for customContextMenuRequested to be emitted.
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  top->addWidget(ListBox1, 1);
  column->insertLayout(0, top, 1);
  PBar = new QProgressBar(this);
  PBar->setObjectName(QStringLiteral("PBar"));
  PBar->hide();
  column->insertWidget(1, PBar);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { OpenListedProgram(ListBox1->row(item)); });
  connect(ListBox1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    connect(menu.addAction(Q("刷新"_gbk)), &QAction::triggered, this, [this] { RefreshProgramList(); });
    connect(menu.addAction(Q("全部下载"_gbk)), &QAction::triggered, this, [this] {
      const AnsiString folder = platform::Ui().AskFolderName({});
      if (!folder.empty()) DownloadAll(folder);
    });
    menu.exec(ListBox1->mapToGlobal(at));
  });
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
    // A cancelled dialog gives an empty name, which ends the test before anything is written or
    // reported.
    if (!file.empty() && !SaveTextFile(file, platform::QStringToGbk(Memo1->toPlainText())))
      platform::Ui().ShowMessage("文件无法写入"_gbk, "提示"_gbk, platform::kMsgOk);
  });
  connect(AddNamedButton(this, row, "复制到剪贴板"_gbk, "BtnCopy"), &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(Memo1->toPlainText().trimmed()); });
  connect(AddNamedButton(this, row, "复制到编程窗口"_gbk, "BtnToEditor"), &QPushButton::clicked, this, [this] {
    // The message needs both conditions: a text that was not taken while the editor is open gives
    // no message here.
    if (!TakePhoneProgram(platform::QStringToGbk(Memo1->toPlainText())) && !ProgramEditorTarget().EditorOpen())
      platform::Ui().ShowMessage("图形编程窗口没有打开"_gbk, "提示"_gbk, platform::kMsgOk);
  });
  connect(AddNamedButton(this, row, "生成语音教程"_gbk, "BtnTutorial"), &QPushButton::clicked, this,
          [this] { MakeVoiceTutorial(); });
  column->insertLayout(2, row);
  // The page always fetches the text as it stands.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    UpdateRoutes(ProgramExchangeRoutes(platform::QStringToGbk(Memo1->toPlainText())));
  });
  resize(480, 560);
}

void Tdlg_sj_program::StartSharing() {
  TPhoneServer& server = Server();
  // Handlers of an earlier start are dropped, and the new one is registered before Share, so it is
  // in place when the first request comes.
  server.ClearHandlers();
  server.AcceptQuery("uptxt", this, [this](const std::map<std::string, std::string>& values) {
    const auto it = values.find("uptxt");
    if (it == values.end()) return;
    const TStringList lines = UploadedProgramLines(platform::Utf8ToGbk(it->second));
    // This also fires textChanged, so the phone can fetch the program back as it now stands in the
    // memo.
    Memo1->setPlainText(Q(lines.Text()));
    // The result is ignored: with no editor open the text simply stays in the memo.
    TakePhoneProgram(lines.Text());
  });
  Share(ProgramExchangeRoutes(platform::QStringToGbk(Memo1->toPlainText())), "downtxt");
}

void Tdlg_sj_program::showEvent(QShowEvent* event) {
  TPhoneWindow::showEvent(event);
  // Showing a window whose server still runs keeps the address the phone already has.
  if (!Server().Running()) StartSharing();
  if (!shownBefore_) {
    shownBefore_ = true;
    // With this as the context, the call is dropped if the window is destroyed within the second.
    // The delay lets the window appear before the list is fetched.
    QTimer::singleShot(1000, this, [this] { RefreshProgramList(); });
  }
}

void Tdlg_sj_program::RefreshProgramList() {
  ListBox1->clear();
  for (const AnsiString& name : FetchProgramNames(Data_Http(), UserId)) ListBox1->addItem(Q(name));
}

void Tdlg_sj_program::OpenListedProgram(int row) {
  // Also covers -1, which row() gives for an item that is not in the list.
  if (row < 0 || row >= ListBox1->count()) return;
  // Remembered for MakeVoiceTutorial, which passes the name on with the memo's text.
  openedName_ = platform::QStringToGbk(ListBox1->item(row)->text());
  Memo1->setPlainText(Q(FetchProgramLines(Data_Http(), UserId, openedName_).Text()));
}

void Tdlg_sj_program::DownloadAll(const AnsiString& folder) {
  TStringList names;
  for (int i = 0; i < ListBox1->count(); ++i) names.Add(platform::QStringToGbk(ListBox1->item(i)->text()));
  // A range of 0 to 0 would turn the bar into a busy indicator, so an empty list gets 0 to 1; five
  // names give 0 to 5.
  PBar->setRange(0, std::max(names.Count(), 1));
  PBar->setValue(0);
  PBar->show();
  SaveProgramsToFolder(Data_Http(), UserId, names, folder, [this] { PBar->setValue(PBar->value() + 1); });
  PBar->hide();
}

void Tdlg_sj_program::MakeVoiceTutorial() {
  // The returned text is the reason for a failure; empty means there is nothing to report.
  const AnsiString why = MakePhoneTutorial(platform::QStringToGbk(Memo1->toPlainText()), openedName_);
  if (!why.empty()) platform::Ui().ShowMessage(why, "提示"_gbk, platform::kMsgOk);
}

Tdlg_sj_program& ShowProgramTextWindow(QWidget* parent, const AnsiString& userId) {
  static QPointer<Tdlg_sj_program> window;
  if (!window) window = new Tdlg_sj_program(parent);
  // Replaced at each call, also for a window that exists already; the next fetch uses it.
  window->UserId = userId;
  window->show();
  window->raise();
  return *window;
}

}  // namespace hlxk
