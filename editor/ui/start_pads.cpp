/*
 * Shows small choice dialogs on a common frameless base, whose buttons close the dialog with their
 * own result number. The base constructor installs the vertical layout that AddButton and the
 * derived constructors fill from top to bottom, so it must exist before them. The video pad adds a
 * history menu, which answers 4 and leaves the path in ChosenFile. AskNewKind runs its chooser at
 * the mouse and returns the result directly.
 */
#include "editor/ui/start_pads.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "blocklang/block_program_file.h"
#include "foundation/ui/form_lookup.h"
#include "platform/qt_text.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

TBorderlessPad::TBorderlessPad(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setLayout(new QVBoxLayout);
}

void TBorderlessPad::SetPanelColour(int colour) {
  QPalette p = palette();
  // The low byte is red: 0x00C08040 gives red 64, green 128 and blue 192.
  p.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  setPalette(p);
  setAutoFillBackground(true);
}

// Buttons take their own presses, so they don't start a move. windowHandle is null until the
// native window exists, hence the test; after that the window system carries out the drag.
void TBorderlessPad::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    if (QWindow* handle = windowHandle()) handle->startSystemMove();
  QDialog::mousePressEvent(event);
}

QToolButton* TBorderlessPad::AddButton(const AnsiString& caption, const AnsiString& hint, int result) {
  auto* b = new QToolButton(this);
  b->setText(Q(caption));
  b->setToolTip(Q(hint));
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Result 0 marks a button that doesn't close the pad; its creator connects it, as the history
  // button does.
  if (result != 0) connect(b, &QToolButton::clicked, this, [this, result] { done(result); });
  layout()->addWidget(b);
  return b;
}

Tdlg_mp4_start::Tdlg_mp4_start(QWidget* parent) : TBorderlessPad(parent) {
  SpeedButton1 = AddButton("新建"_gbk, "新建视频项目(在工作文件夹下)"_gbk, 1);
  SpeedButton2 = AddButton("打开"_gbk, "打开视频创作文件"_gbk, 6);
  SpeedButton5 = AddButton("替换"_gbk, "角色替换"_gbk, 3);
  SpeedButton4 = AddButton("历史"_gbk, "历史打开文件"_gbk, 0);
  SpeedButton3 = AddButton("示例"_gbk, "查看教学示例或教学短视频"_gbk, 7);
  SB_No = AddButton("×"_gbk, "关闭"_gbk, 2);
  HisMenu = new QMenu(this);
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { ShowHistory(); });
}

// A filled menu is kept as it is, while an empty one is tried again at each show, so a greyed
// history button can come back. Each action holds its own copy of the path, since the menu text is
// only the display form.
void Tdlg_mp4_start::FillHistoryMenu() {
  if (!HisMenu->isEmpty()) return;
  for (const AnsiString& file : RecentProgramsNewestFirst({})) {
    QAction* a = HisMenu->addAction(MenuItemText(platform::DisplayPath(file)));
    connect(a, &QAction::triggered, this, [this, file] { HistoryItemClick(file); });
  }
  SpeedButton4->setEnabled(!HisMenu->isEmpty());
}

void Tdlg_mp4_start::showEvent(QShowEvent* event) {
  TBorderlessPad::showEvent(event);
  FillHistoryMenu();
}

void Tdlg_mp4_start::ShowHistory() {
  FillHistoryMenu();
  if (!HisMenu->isEmpty()) HisMenu->popup(QCursor::pos() + QPoint(2, 2));
}

void Tdlg_mp4_start::HistoryItemClick(const AnsiString& file) {
  // Stored before done, which lets the caller continue. The other buttons don't touch ChosenFile,
  // so it belongs to result 4 alone.
  ChosenFile = file;
  done(4);
}

Tdlg_new_all::Tdlg_new_all(QWidget* parent) : TBorderlessPad(parent) {
  SB_New_MP4 = AddButton("新建项目"_gbk, "新建视频项目(在工作文件夹下)"_gbk, 6);
  SB_New_Path = AddButton("新建文件夹"_gbk, "新建文件夹"_gbk, 1);
  SBNew = AddButton("新建文件"_gbk, "新建视频文件"_gbk, 7);
  SpeedButton13 = AddButton("关   闭"_gbk, "关闭"_gbk, 2);
}

int AskNewKind(QWidget* parent) {
  auto* pad = FindOrCreateForm<Tdlg_new_all>("Tdlg_new_all");
  // setParent without flags would turn the dialog into an embedded child widget, so its flags are
  // passed along. A parent once set is kept.
  if (parent != nullptr && pad->parentWidget() == nullptr) pad->setParent(parent, pad->windowFlags());
  pad->move(QCursor::pos() + QPoint(3, 3));
  return pad->exec();
}

Tdlg_drv::Tdlg_drv(QWidget* parent) : TBorderlessPad(parent) {
  setFixedSize(400, 300);
  auto* title = new QLabel(Q("智能趣画短片"_gbk), this);
  QFont f = title->font();
  f.setPixelSize(29);
  f.setBold(true);
  title->setFont(f);
  layout()->addWidget(title);
  layout()->addWidget(new QLabel(Q("人人都会做趣画短片"_gbk), this));
  auto* install = new QLabel(Q("安装"_gbk), this);
  install->setStyleSheet("color: red; font-weight: bold; font-size: 24px;");
  layout()->addWidget(install);
  layout()->addWidget(new QLabel(Q("选择安装盘"_gbk), this));
  Drv = new QComboBox(this);
  // A fixed list of twelve entries, C: to N:, with C: selected at first.
  for (char d = 'C'; d <= 'N'; ++d) Drv->addItem(QString(QChar(d)) + ":");
  layout()->addWidget(Drv);
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(Q("确定"_gbk), this);
  auto* cancel = new QPushButton(Q("取消"_gbk), this);
  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
  row->addWidget(ok);
  row->addWidget(cancel);
  // QLayout itself has no addLayout; the cast relies on the base constructor having installed a
  // QVBoxLayout.
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

AnsiString Tdlg_drv::Drive() const { return Drv->currentText().left(1).toStdString(); }

}  // namespace hlxk
