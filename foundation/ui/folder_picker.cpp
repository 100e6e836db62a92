#include "foundation/ui/folder_picker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "platform/data_folder.h"
#include "platform/font_table.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "platform/qt_text.h"
#include "platform/ui/path_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kFsPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndent = 14;
constexpr int kItemHeight = 16;

AnsiString G(const QString& s) { return platform::QStringToGbk(s); }

// The model path of a file-system folder, without a trailing "\" except for
// the root.
AnsiString ModelOf(const QString& fs) {
  const AnsiString model = platform::QPathToModel(fs);
  const AnsiString stripped = StripTrailingBackslash(model);
  return stripped.empty() ? model : stripped;
}

// Indents the items of the folder list by their level.
class LevelDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    o.rect.setLeft(o.rect.left() + kIndent * index.data(kLevelRole).toInt());
    QStyledItemDelegate::paint(painter, o, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setWidth(s.width() + kIndent * index.data(kLevelRole).toInt());
    s.setHeight(kItemHeight);
    return s;
  }
};

bool IsBelow(const QString& fs, const QString& top) {
  if (top == QLatin1String("/")) return true;
  return fs == top || fs.startsWith(top + QLatin1Char('/'));
}

QToolButton* FlatButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                        const AnsiString& hint, QRect geometry) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolTip(Q(hint));
  b->setGeometry(geometry);
  return b;
}

}  // namespace

// --- TDirectoryList -----------------------------------------------------------

TDirectoryList::TDirectoryList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new LevelDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  QFont f = font();
  f.setPixelSize(13);
  setFont(f);
}

AnsiString TDirectoryList::Directory() const {
  return fsDir_.isEmpty() ? AnsiString() : ModelOf(fsDir_);
}

bool TDirectoryList::SetDirectory(std::string_view folder) {
  if (Trim(folder).empty()) return false;
  const QString fs = QDir::cleanPath(platform::ModelToQPath(folder));
  const QFileInfo info(fs);
  if (!info.isDir() || !QDir(fs).isReadable()) return false;
  const QString absolute = QDir::cleanPath(info.absoluteFilePath());
  if (absolute == fsDir_) return true;
  fsDir_ = absolute;
  Fill();
  Q_EMIT DirectoryChanged();
  return true;
}

void TDirectoryList::Update() { Fill(); }

void TDirectoryList::Fill() {
  clear();
  if (fsDir_.isEmpty()) return;
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const auto add = [&](const QString& text, const QString& fs, int level, const QIcon& icon) {
    auto* item = new QListWidgetItem(icon, text, this);
    item->setData(kFsPathRole, fs);
    item->setData(kLevelRole, level);
    return item;
  };

  // The folders from the root down to the current one.
  const QStringList parts = fsDir_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  add(QStringLiteral("/"), QStringLiteral("/"), 0, openIcon);
  QString path;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    path += QLatin1Char('/') + parts[i];
    add(parts[i], path, static_cast<int>(i) + 1, openIcon);
  }
  QListWidgetItem* current = item(count() - 1);
  setCurrentItem(current);

  const int level = static_cast<int>(parts.size()) + 1;
  const QFileInfoList subs = QDir(fsDir_).entryInfoList(
      QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  // A folder whose name GBK cannot hold is not offered (platform::ListFolder's rule).
  for (const QFileInfo& sub : subs) {
    bool exact = true;
    platform::QPathToModel(sub.fileName(), &exact);
    if (exact) add(sub.fileName(), QDir::cleanPath(sub.absoluteFilePath()), level, closedIcon);
  }
}

QListWidgetItem* TDirectoryList::FindItem(std::string_view folder) const {
  const QString fs = QDir::cleanPath(platform::ModelToQPath(folder));
  for (int i = 0; i < count(); ++i)
    if (item(i)->data(kFsPathRole).toString() == fs) return item(i);
  return nullptr;
}

void TDirectoryList::OpenItem(QListWidgetItem* it) {
  if (!it) return;
  const QString fs = it->data(kFsPathRole).toString();
  SetDirectory(platform::QPathToModel(fs));
}

void TDirectoryList::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton) return;
  QListWidgetItem* it = itemAt(event->position().toPoint());
  const QString fs = it ? it->data(kFsPathRole).toString() : QString();
  Q_EMIT DoubleClicked();
  if (!fs.isEmpty()) SetDirectory(platform::QPathToModel(fs));
}

void TDirectoryList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    OpenItem(currentItem());
    return;
  }
  QListWidget::keyPressEvent(event);
}

// --- Tdlg_sel_path --------------------------------------------------------------

Tdlg_sel_path::Tdlg_sel_path(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Tdlg_sel_path"));
  setWindowTitle(Q("选择文件夹"_gbk));
  QFont font(platform::FontFamilyFor("宋体"_gbk));
  font.setPixelSize(16);
  setFont(font);
  setFixedSize(500, 449);

  Drv = new QComboBox(this);
  Drv->setObjectName(QStringLiteral("Drv"));
  Drv->setGeometry(24, 16, 249, 24);
  const auto addDrive = [&](const QString& fs) {
    const QString clean = QDir::cleanPath(fs);
    if (Drv->findData(clean) >= 0) return;
    Drv->addItem(QDir::toNativeSeparators(clean), clean);
  };
  addDrive(QString::fromStdString(platform::ProgramFolderFsPath()));
  addDrive(QDir::homePath());
  addDrive(QDir::rootPath());
  connect(Drv, &QComboBox::activated, this, [this](int) { DrvChange(); });

  SpeedButton2 = FlatButton(this, "SpeedButton2", QStyle::SP_FileDialogToParent, "回到上一层"_gbk,
                            QRect(272, 16, 23, 22));
  SpeedButton1 = FlatButton(this, "SpeedButton1", QStyle::SP_FileDialogNewFolder, "新建文件夹"_gbk,
                            QRect(296, 16, 23, 22));
  SpeedButton3 = FlatButton(this, "SpeedButton3", QStyle::SP_FileDialogDetailedView,
                            "历史文件夹"_gbk, QRect(320, 16, 23, 22));
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });

  Dir = new TDirectoryList(this);
  Dir->setObjectName(QStringLiteral("Dir"));
  Dir->setGeometry(24, 56, 457, 305);
  connect(Dir, &TDirectoryList::DoubleClicked, this, [this] { DirDblClick(); });
  connect(Dir, &TDirectoryList::DirectoryChanged, this, [this] { DirChange(); });

  LabPath = new QLabel(this);
  LabPath->setObjectName(QStringLiteral("LabPath"));
  LabPath->setTextFormat(Qt::PlainText);
  LabPath->setGeometry(24, 368, 457, 18);

  PY = new QCheckBox(Q("汉字名称改拼音首字母"_gbk), this);
  PY->setObjectName(QStringLiteral("PY"));
  PY->setGeometry(16, 392, 161, 17);
  PY->setChecked(true);
  PY->hide();

  Button1 = new QPushButton(Q("确定"_gbk), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(192, 384, 97, 41);
  Button2 = new QPushButton(Q("取消"_gbk), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(336, 384, 97, 41);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { done(2); });

  Pn = new QFrame(this);
  Pn->setObjectName(QStringLiteral("Pn"));
  Pn->setFrameShape(QFrame::Panel);
  Pn->setFrameShadow(QFrame::Raised);
  Pn->setAutoFillBackground(true);
  Pn->setGeometry(16, 8, 481, 121);
  auto* editLabel = new QLabel(Q("输入新文件夹名称"_gbk), Pn);
  editLabel->setObjectName(QStringLiteral("EditLabel"));
  editLabel->setGeometry(24, 12, 433, 20);
  Edit = new QLineEdit(Pn);
  Edit->setObjectName(QStringLiteral("Edit"));
  Edit->setGeometry(24, 34, 433, 26);
  editLabel->setBuddy(Edit);
  Button3 = new QPushButton(Q("确定"_gbk), Pn);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setGeometry(144, 76, 75, 25);
  Button4 = new QPushButton(Q("取消"_gbk), Pn);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button4->setGeometry(264, 76, 75, 25);
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Pn->hide(); });
  connect(Edit, &QLineEdit::returnPressed, this, [this] { Button3Click(); });
  Pn->hide();

  for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
  }

  history_.Load(FolderHistoryFileName());
  if (!Dir->SetDirectory(platform::ProgramFolderModelPath()))
    Dir->SetDirectory(platform::QPathToModel(QDir::homePath()));
  // The window lives until the program ends, where nothing deletes it.
  if (QCoreApplication* app = QCoreApplication::instance())
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { SaveHistory(); });
}

Tdlg_sel_path::~Tdlg_sel_path() { SaveHistory(); }

void Tdlg_sel_path::SaveHistory() const {
  if (!history_.Empty()) history_.Save(FolderHistoryFileName());
}

AnsiString Tdlg_sel_path::SetDriveAndPath(const AnsiString& folder) {
  if (!folder.empty()) {
    SelectDriveFor(Trim(folder));
    Dir->SetDirectory(Trim(folder));
  }
  return folder;
}

AnsiString Tdlg_sel_path::GetPath() const {
  const AnsiString label = platform::PathShownIn(LabPath);
  return label.empty() ? CurrentFolder() : label;
}

AnsiString Tdlg_sel_path::CurrentFolder() const { return Dir->Directory(); }

void Tdlg_sel_path::AddToHistory(const AnsiString& folder) { history_.Add(folder); }

int Tdlg_sel_path::CountSubfolders(const AnsiString& folder) { return hlxk::CountSubfolders(folder); }

void Tdlg_sel_path::SelectDriveFor(const AnsiString& folder) {
  const QString fs = QDir::cleanPath(platform::ModelToQPath(folder));
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < Drv->count(); ++i) {
    const QString top = Drv->itemData(i).toString();
    if (IsBelow(fs, top) && top.size() > bestLength) {
      best = i;
      bestLength = top.size();
    }
  }
  if (best >= 0 && best != Drv->currentIndex()) {
    const QSignalBlocker quiet(Drv);
    Drv->setCurrentIndex(best);
  }
}

void Tdlg_sel_path::DrvChange() {
  const QString top = Drv->currentData().toString();
  if (!top.isEmpty()) Dir->SetDirectory(platform::QPathToModel(top));
}

void Tdlg_sel_path::DirChange() {
  const AnsiString folder = CurrentFolder();
  platform::ShowPathIn(LabPath, folder);
  SelectDriveFor(folder);
  Timer1->stop();
  const bool picked = doubleClicked_ && CountSubfolders(folder) == 0;
  doubleClicked_ = false;
  if (picked) done(1);
}

void Tdlg_sel_path::DirDblClick() {
  doubleClicked_ = true;
  Timer1->start();
}

void Tdlg_sel_path::Timer1Timer() {
  Timer1->stop();
  if (!doubleClicked_) return;
  doubleClicked_ = false;
  if (CountSubfolders(CurrentFolder()) == 0) done(1);
}

void Tdlg_sel_path::SpeedButton2Click() {
  const AnsiString current = CurrentFolder();
  if (EqualsNoCase(current, platform::ProgramFolderModelPath())) {
    // The program folder stands for the data folder, which has a parent of
    // its own on this system.
    QDir data(QString::fromStdString(platform::ProgramFolderFsPath()));
    if (data.cdUp()) Dir->SetDirectory(platform::QPathToModel(data.absolutePath()));
    return;
  }
  const AnsiString up = FolderOneLevelUp(current);
  if (!up.empty()) Dir->SetDirectory(up);
}

void Tdlg_sel_path::SpeedButton1Click() {
  Pn->show();
  Pn->raise();
  Edit->setFocus();
}

void Tdlg_sel_path::Button3Click() {
  const AnsiString name = Trim(G(Edit->text()));
  if (name.empty()) return;
  const AnsiString folder = platform::JoinPath(GetPath(), name);
  if (platform::DirectoryExists(folder)) {
    platform::Ui().ShowMessage("文件夹存在！"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  platform::ForceDirectories(folder);
  Dir->Update();
  Dir->SetDirectory(folder);
  Pn->hide();
}

void Tdlg_sel_path::Button1Click() {
  if (Pn->isVisible()) {
    Button3Click();
    return;
  }
  AddToHistory(CurrentFolder());
  done(1);
}

void Tdlg_sel_path::BuildHistoryMenu() {
  if (!PopupMenu1->actions().isEmpty()) return;
  for (const AnsiString& caption : history_.MenuCaptions()) {
    QAction* action = PopupMenu1->addAction(MenuItemText(caption));
    connect(action, &QAction::triggered, this, [this, caption] { HistoryItemClick(caption); });
  }
}

void Tdlg_sel_path::SpeedButton3Click() {
  if (history_.Empty()) {
    platform::Ui().ShowMessage("没有历史数据"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  BuildHistoryMenu();
  PopupMenu1->popup(QCursor::pos() + QPoint(2, 2));
}

void Tdlg_sel_path::HistoryItemClick(const AnsiString& caption) {
  Dir->SetDirectory(FolderOfMenuCaption(caption));
}

void Tdlg_sel_path::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::ShowPathIn(LabPath, GetPath());
}

void Tdlg_sel_path::done(int result) {
  Timer1->stop();
  doubleClicked_ = false;
  PY->hide();
  QDialog::done(result);
}

void Tdlg_sel_path::reject() { done(2); }

Tdlg_sel_path* FolderPickerInstance() {
  static Tdlg_sel_path* kept = nullptr;  // the window lives until the program ends
  kept = FindOrCreateForm<Tdlg_sel_path>("tdlg_sel_path");
  return kept;
}

}  // namespace hlxk
