/*
 * Edits one plain text in a memo, either as a file or as a caller's list of lines. Commands that
 * would replace the text go through AskSave first, and all writing ends in WriteTo. FileName and
 * the document's modified flag are the shared state: they decide the caption, the save question
 * and whether a save needs a name. EditLines runs the same window modally with the OK panel, and
 * done() puts the window back into its plain form.
 */
#include "tutorials/ui/lesson_memo_edit.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "foundation/ui/form_lookup.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
// Held as UTF-8 and turned into GBK at each use; each pair is a label and its pattern, parted by
// bars.
const char* const kTextFilter = "文本文件( *.txt )|*.txt|所有文件( *.* )|*.*";
}

Tdlg_memo_edit::Tdlg_memo_edit(QWidget* parent) : QDialog(parent) {
  setObjectName("Tdlg_memo_edit");
  setWindowTitle(Q("文本编辑"_gbk));
  resize(640, 480);
  auto* column = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout;
  const auto button = [this, tools](const AnsiString& text, const char* name, auto&& action) {
    auto* b = new QPushButton(Q(text), this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    tools->addWidget(b);
    connect(b, &QPushButton::clicked, this, action);
  };
  button("打开文件"_gbk, "BnOpen", [this] { OpenFile(); });
  button("保存文件"_gbk, "BnSave", [this] { SaveFile(); });
  button("另存为"_gbk, "BnSaveAs", [this] { SaveFileAs(); });
  button("新建文件"_gbk, "BnNew", [this] { NewFile(); });
  tools->addStretch(1);
  column->addLayout(tools);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo1");
  column->addWidget(Memo, 1);
  PnOk = new QWidget(this);
  PnOk->setObjectName("PnOk");
  auto* okRow = new QHBoxLayout(PnOk);
  okRow->addStretch(1);
  auto* ok = new QPushButton(Q("确定"_gbk), PnOk);
  auto* cancel = new QPushButton(Q("取消"_gbk), PnOk);
  okRow->addWidget(ok);
  okRow->addWidget(cancel);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  column->addWidget(PnOk);
  // Hidden by default; EditLines alone shows it.
  PnOk->hide();
  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  // The caption is polled every 100 ms while the window shows, so neither typing nor a save has to
  // update it.
  connect(Timer1, &QTimer::timeout, this, [this] { setWindowTitle(Q(CaptionText())); });
}

// A text without a file name has the fixed caption even when changed; the star appears only
// together with a path.
AnsiString Tdlg_memo_edit::CaptionText() const {
  if (FileName.empty()) return "文本编辑"_gbk;
  return (Memo->document()->isModified() ? "*编辑-"_gbk : "编辑-"_gbk) + platform::DisplayPath(FileName);
}

bool Tdlg_memo_edit::LoadFile(const AnsiString& path) {
  std::string bytes;
  // A missing file fails without a hint, an unreadable one with a hint; both leave memo and
  // FileName as they were.
  if (path.empty() || !platform::FileExists(path)) return false;
  if (const platform::FileResult read = platform::ReadWholeFile(path, bytes); !read.ok) {
    platform::Ui().ShowStatusHint("文件读不出来："_gbk + platform::DisplayPath(path));
    return false;
  }
  QString text = Q(AnsiString(bytes));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Memo->setPlainText(text);
  Memo->document()->setModified(false);
  FileName = path;
  return true;
}

// Yes returns what SaveFile returns, so a cancelled name dialog or a failed write also stops the
// calling command and the text stays.
bool Tdlg_memo_edit::AskSave() {
  if (!Memo->document()->isModified()) return true;
  const int answer = platform::Ui().ShowMessage("保存文件吗?"_gbk, "文本编辑"_gbk, platform::kMsgYesNoCancel);
  if (answer == platform::kIdCancel) return false;
  if (answer == platform::kIdYes) return SaveFile();
  return true;
}

bool Tdlg_memo_edit::OpenFile() {
  if (!AskSave()) return false;
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kTextFilter);
  // Read after AskSave, which may just have given the text a name.
  request.defaultPath = FileName.empty() ? StartFolder : FileName;
  const AnsiString chosen = platform::Ui().AskOpenFileName(request);
  return !chosen.empty() && LoadFile(chosen);
}

bool Tdlg_memo_edit::WriteTo(const AnsiString& path) {
  const platform::FileResult written = platform::WriteWholeFile(path, Lines().Text());
  if (!written.ok) {
    platform::Ui().ShowStatusHint("文件写不进去："_gbk + platform::DisplayPath(path));
    return false;
  }
  // Name and flag change only after a good write, so a failed save under a new name keeps the old
  // name and the change mark.
  FileName = path;
  Memo->document()->setModified(false);
  return true;
}

bool Tdlg_memo_edit::SaveFile() { return FileName.empty() ? SaveFileAs() : WriteTo(FileName); }

bool Tdlg_memo_edit::SaveFileAs() {
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kTextFilter);
  request.defaultPath = FileName.empty() ? StartFolder : FileName;
  request.defaultExt = "txt";
  const AnsiString chosen = platform::Ui().AskSaveFileName(request);
  return !chosen.empty() && WriteTo(chosen);
}

bool Tdlg_memo_edit::NewFile() {
  if (!AskSave()) return false;
  Memo->clear();
  Memo->document()->setModified(false);
  FileName.clear();
  return true;
}

TStringList Tdlg_memo_edit::Lines() const { return TStringList(platform::QStringToGbk(Memo->toPlainText())); }

bool Tdlg_memo_edit::EditLines(TStringList& lines) {
  QString text = Q(lines.Text());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Memo->setPlainText(text);
  // Shown before exec(), which blocks until done(); the caller's list is replaced only on OK.
  PnOk->show();
  if (exec() != QDialog::Accepted) return false;
  lines = Lines();
  return true;
}

void Tdlg_memo_edit::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setWindowTitle(Q(CaptionText()));
  Timer1->start();
}

// Accept and reject both end here, so the timer stops and the panel is gone before the window is
// next shown for a file.
void Tdlg_memo_edit::done(int result) {
  Timer1->stop();
  PnOk->hide();
  QDialog::done(result);
}

Tdlg_memo_edit& TextEditorWindow() { return *FindOrCreateForm<Tdlg_memo_edit>("Tdlg_memo_edit"); }

}  // namespace hlxk
