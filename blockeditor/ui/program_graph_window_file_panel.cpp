// The block editor window's workspace file panel: the list ListFile over the
// panel model (blockeditor/file_panel_model.h), its path line, the up,
// refresh, filter, flag, favourite and recent-folder buttons, type-ahead,
// Ctrl/Shift selection and the automatic refresh of Timer_Edit_Bn.
#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <map>

#include "blockeditor/file_menu_rules.h"
#include "blockeditor/file_row_opening.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/menu_item_enable.h"
#include "editor/block_editor_folders.h"
#include "editor/ui/start_pads.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/message_box.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/flat_button.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The picture of a row's icon number (TFilePanelModel::RowIcon), from the
// style's own pictures.
QIcon FileRowIcon(int number) {
  // The plain file picture is the fallback, so a number without a case below still gets an icon.
  QStyle::StandardPixmap picture = QStyle::SP_FileIcon;
  switch (number) {
    case 138: picture = QStyle::SP_FileDialogToParent; break;
    case 117: picture = QStyle::SP_DirIcon; break;
    case 139: picture = QStyle::SP_FileDialogNewFolder; break;
    case 154: picture = QStyle::SP_DriveNetIcon; break;
    case 118: picture = QStyle::SP_FileDialogContentsView; break;
    case 16: picture = QStyle::SP_MediaPlay; break;
    case 14: picture = QStyle::SP_MediaVolume; break;
    case 6: picture = QStyle::SP_DesktopIcon; break;
    case 13: case 127: case 130: case 132: case 133: picture = QStyle::SP_FileDialogDetailedView; break;
    case 136: picture = QStyle::SP_DriveHDIcon; break;
    case 23: case 24: case 131: picture = QStyle::SP_FileDialogInfoView; break;
    default: break;
  }
  // The cache is keyed by the picture, not by the row's number, so 13, 127, 130, 132 and 133 share
  // one entry. An entry is made the first time its picture is asked for and kept while the program
  // runs, since ShowFileRows asks again for each row at every redraw.
  static std::map<int, QIcon> icons;
  auto it = icons.find(picture);
  if (it == icons.end()) it = icons.emplace(picture, QApplication::style()->standardIcon(picture)).first;
  return it->second;
}

// The roles of a row's flag number and of its video mark.
constexpr int kFlagRole = Qt::UserRole;
// ShowFileRows stores both roles on the item and paint reads them back; a role that was never set
// reads as 0 or false and draws nothing.
constexpr int kVideoRole = Qt::UserRole + 1;

// Rows as the style draws them, with a flag picture at the right end of a
// flagged row and the play mark on the selected video row.
class TFileRowDelegate : public QStyledItemDelegate {
 public:
  // inert: while it answers true (a demonstration is shown) no row is drawn.
  TFileRowDelegate(QObject* parent, std::function<bool()> inert)
      : QStyledItemDelegate(parent), inert_(std::move(inert)) {}
  // The base class draws the row first and the marks go on top of it; the other way round its
  // background would cover them.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The items stay in the list while this answers true; they are only left unpainted, so the
    // rows come back with the next repaint once it answers false.
    if (inert_ && inert_()) return;
    QStyledItemDelegate::paint(painter, option, index);
    const QRect r = option.rect;
    // The view hands the same painter to row after row, so the pen, brush and antialiasing changed
    // below are put back by restore().
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Flag 0 means unmarked, and numbers outside 1 to 4 are skipped because flag - 1 indexes the
    // four colours: flag 3 takes kFlags[2], blue.
    if (const int flag = index.data(kFlagRole).toInt(); flag >= 1 && flag <= 4) {
      static const QColor kFlags[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(230, 200, 0)};
      // The mark lives in the last 18 pixels of the row. With r.right() at 199, x is 181, the pole
      // stands at 184 and the cloth runs from 185 to 195.
      const int x = r.right() - 18, y = r.top() + 2;
      painter->setPen(QPen(Qt::black, 1));
      painter->drawLine(x + 3, y + 1, x + 3, y + 15);
      painter->setPen(Qt::NoPen);
      painter->setBrush(kFlags[flag - 1]);
      painter->drawPolygon(QPolygon({QPoint(x + 4, y + 1), QPoint(x + 14, y + 5), QPoint(x + 4, y + 9)}));
    }
    // The play mark uses the same right end and is drawn after the flag, so it lies on top where a
    // selected video row has both. It is white, to show against the selection's colour.
    if ((option.state & QStyle::State_Selected) && index.data(kVideoRole).toBool()) {
      const int x = r.right() - 18, y = r.top() + 5;
      painter->setPen(Qt::NoPen);
      painter->setBrush(Qt::white);
      painter->drawPolygon(QPolygon({QPoint(x + 2, y), QPoint(x + 12, y + 5), QPoint(x + 2, y + 10)}));
    }
    painter->restore();
  }

 private:
  std::function<bool()> inert_;
};

}  // namespace

// Builds the whole panel around listFile_ and pnLeft_. Tools appear in the order they are added
// here, and the later Build calls append theirs behind them. Object names matter: ShowFileRows
// finds the two labels by name, and UpdateFileTools looks up each button's rule by it.
void Tdlg_program_graph::BuildFilePanelCommands() {
  listFile_->setItemDelegate(new TFileRowDelegate(listFile_, [this] { return Model.DemoMode; }));
  // The cast gives null when the panel's layout is not a box layout; the labels then still exist
  // as children of pnLeft_, but are not placed in it.
  auto* column = qobject_cast<QBoxLayout*>(pnLeft_->layout());
  auto* path = new QLabel(pnLeft_);
  path->setObjectName("PnPath");
  auto* count = new QLabel(pnLeft_);
  count->setObjectName("PnFiles_Num");
  count->setToolTip(Q("文件及文件夹数"_gbk));
  if (column) {
    column->insertWidget(0, path);
    column->addWidget(count);
  }
  const auto tool = [this](const char* name, const char* text, const AnsiString& hint, auto&& slot) {
    return AddFilePanelTool(name, text, hint, slot);
  };
  tool("SB_Last", "^", "上一层"_gbk, [this] {
    if (Model.DemoMode) return;
    // While a visit is open the button leads back from it.
    if (projects_.Visiting()) ProjectBack();
    else if (filePanel_.GoUp()) ShowFileRows();
  });
  QToolButton* refreshButton = tool("SpeedButton8", "R", "文件夹刷新(右键按修改日期排序)"_gbk, [this] {
    if (Model.DemoMode) return;
    filePanel_.MultiSel.Clear();
    FillFileList();
  });
  // A right press refills too, then sorts by time.
  InstallEventHook(refreshButton, [this](QEvent* event) {
    // Only the right press is taken here; answering false for the rest leaves the left press to
    // the button and its own clicked slot.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
      return false;
    if (Model.DemoMode) return true;
    filePanel_.MultiSel.Clear();
    FillFileList();
    // FillFileList has already drawn the rows in their usual order; sorting changes only the
    // model, so the list has to be drawn a second time.
    filePanel_.SortRowsByTime();
    ShowFileRows();
    return true;
  });
  tool("SpeedButton26", "H", "历史文件夹"_gbk, [this] { SpeedButton26Click(); });
  tool("SpeedButton30", "W", "回到工作文件夹"_gbk, [this] {
    const AnsiString work = filePanel_.WorkPathOrDrive();
    // Nothing is reloaded when the panel is already in the work folder; the comparison ignores
    // case, so D:\Art and d:\art count as the same folder.
    if (!Model.DemoMode && !work.empty() && DiffersNoCase(work, filePanel_.CurrentFolder)) SetCurrentFolder(work);
  });
  tool("SpeedButton43", "W+", "将当前文件夹作为工作文件夹"_gbk, [this] {
    if (Model.DemoMode || filePanel_.CurrentFolder.empty()) return;
    if (EqualsNoCase(filePanel_.CurrentFolder, filePanel_.WorkPath)) {
      platform::Ui().ShowMessage("已是工作文件夹"_gbk, "提示"_gbk, platform::kMsgOk);
      return;
    }
    if (platform::Ui().ShowMessage("把文件夹("_gbk + platform::DisplayPath(filePanel_.CurrentFolder) + ")作为工作文件夹吗？"_gbk, "提示"_gbk,
                                   platform::kMsgYesNo) != platform::kIdYes)
      return;
    // WriteWorkPath takes no argument, so WorkPath must hold the new folder before it is called.
    // The refill then redraws the path line, whose colour depends on whether the current folder is
    // the work folder.
    filePanel_.WorkPath = filePanel_.CurrentFolder;
    filePanel_.WriteWorkPath();
    FillFileList();
  });

  auto* filters = new QMenu(this);
  filters->setObjectName("Class_Menu");
  using K = TFilePanelModel::TKindFilter;
  // These captions lack the _gbk suffix used elsewhere, so they are UTF-8 from the source and the
  // loop converts them before Q() turns them into Qt text.
  const std::pair<const char*, K> kinds[] = {{"视频(&V)", K::Video},    {"图片(&P)", K::Picture},
                                             {"声音(&W)", K::Sound},    {"素材(&S)", K::Material},
                                             {"文本(&T)", K::Text},     {"与所选同类(&O)", K::SameAsSelected},
                                             {"全部(&A)", K::All}};
  for (const auto& [caption, kind] : kinds) {
    // Copied to a plain variable because a C++17 lambda cannot capture a structured binding; the
    // flag loop below does the same.
    const K k = kind;
    QAction* filter = filters->addAction(Q(platform::Utf8ToGbk(caption)), this, [this, k] {
      filePanel_.FilterRowsByKind(k);
      ShowFileRows();
    });
    // A folder that lists nothing has nothing to filter; "与所选同类"
    // needs a selected row with an extension, "全部" rows left out.
    EnableWhileOpen(filters, filter, [this, k] {
      // AllRows is what the folder lists and Rows what the filter left. Testing AllRows keeps the
      // filters usable when the present one matches nothing.
      if (filePanel_.AllRows.Empty()) return false;
      // The extension includes its dot, so "a.g" gives ".g" with size 2 and passes, while a name
      // ending in a bare dot gives size 1 and does not.
      if (k == K::SameAsSelected) return platform::ExtractFileExt(filePanel_.SelectedFileName()).size() > 1;
      if (k == K::All) return filePanel_.Rows.Text() != filePanel_.AllRows.Text();
      return true;
    });
  }
  QAction* byTime = filters->addAction(Q("按修改时间排序(&R)"_gbk), this, [this] {
    filePanel_.SortRowsByTime();
    ShowFileRows();
  });
  EnableWhileOpen(filters, byTime, [this] { return !filePanel_.AllRows.Empty(); });
  tool("LL_filter", "F", "筛选与排序"_gbk, [this, filters] {
    if (!Model.DemoMode) filters->popup(QCursor::pos() + QPoint(2, 2));
  });

  auto* flags = new QMenu(this);
  flags->setObjectName("Flag_Menu");
  const std::pair<const char*, int> flagItems[] = {
      {"小红旗(&R)", 1}, {"小绿旗(&G)", 2}, {"小蓝旗(&B)", 3}, {"小黄旗(&Y)", 4}, {"取消标注(&C)", 0}};
  for (const auto& [caption, n] : flagItems) {
    const int flag = n;
    QAction* item = flags->addAction(Q(platform::Utf8ToGbk(caption)), this, [this, flag] {
      // The list is filled again only when FlagSelected reports success, so a refused flag leaves
      // the view untouched.
      if (filePanel_.FlagSelected(flag)) FillFileList();
    });
    // Greyed without a file or folder row and for the flag the row has already.
    EnableWhileOpen(flags, item, [this, flag] {
      const AnsiString name = filePanel_.SelectedEntryName();
      return !name.empty() && filePanel_.FlagOf(name) != flag;
    });
  }
  tool("SpeedButton28", "!", "标注"_gbk, [this, flags] {
    if (!Model.DemoMode) flags->popup(QCursor::pos() + QPoint(2, 2));
  });

  auto* folderMenu = new QMenu(this);
  folderMenu->setObjectName("Folder_Menu");
  QAction* openOutside =
      folderMenu->addAction(Q("外部打开当前文件夹(&O)"_gbk), this, [this] { OpenCurrentFolderExternally(); });
  QMenu* favourites = new QMenu(Q("打开已收藏的文件夹(&F)"_gbk), folderMenu);
  favourites->setObjectName("Folder_Fav_Menu");
  QMenu* outside = new QMenu(Q("外部打开已收藏的文件夹(&L)"_gbk), folderMenu);
  outside->setObjectName("Folder_Fav_Out_Menu");
  // Both sub-menus follow the favourites file whenever the menu opens and
  // at once after a change; without the file they stay as they are.
  const auto listFavourites = [this, favourites, outside] {
    TStringList folders;
    const bool developer = hosts_.folders && hosts_.folders->DeveloperOutputOn();
    if (!filePanel_.FavouriteMenuFolders(developer, Run->Runtime().FrameCacheDir, hosts_.folders ? hosts_.folders->TempFolder() : "",
                                         folders))
      return;
    // Clearing deletes the actions these menus own, so opening the menu repeatedly does not pile
    // up entries. It comes after the early return, which is what keeps the old entries when there
    // is no new list.
    favourites->clear();
    outside->clear();
    for (const AnsiString& folder : folders) {
      // The folder is captured by value because the folders list is gone by the time an entry is
      // chosen.
      favourites->addAction(MenuItemText(platform::DisplayPath(folder)), this, [this, folder] {
        if (DiffersNoCase(folder, filePanel_.CurrentFolder)) SetCurrentFolder(folder);
      });
      outside->addAction(MenuItemText(platform::DisplayPath(folder)), this, [folder] { OpenFolderExternally(folder); });
    }
  };
  QAction* keep = folderMenu->addAction(Q("收藏当前文件夹(&A)"_gbk), this, [this, listFavourites] {
    if (filePanel_.StoreFavourite(true)) listFavourites();
  });
  QAction* forget = folderMenu->addAction(Q("删除收藏的当前文件夹(&D)"_gbk), this, [this, listFavourites] {
    if (filePanel_.StoreFavourite(false)) listFavourites();
  });
  folderMenu->addMenu(favourites);
  folderMenu->addMenu(outside);
  connect(folderMenu, &QMenu::aboutToShow, this, listFavourites);
  // Without a folder there is nothing to show or keep; a folder is kept
  // once (again when others were kept since) and forgotten only when kept.
  EnableWhileOpen(folderMenu, openOutside, [this] { return FolderListed(); });
  EnableWhileOpen(folderMenu, keep, [this] {
    const TStringList kept = filePanel_.Favourites();
    // Only the last kept folder is compared. With A and then B kept, being in B greys the item
    // while being in A leaves it enabled, so A can be stored again as the latest.
    return FolderListed() && (kept.Empty() || DiffersNoCase(kept[kept.Count() - 1], filePanel_.CurrentFolder));
  });
  EnableWhileOpen(folderMenu, forget, [this] {
    const TStringList kept = filePanel_.Favourites();
    return std::any_of(kept.begin(), kept.end(),
                       [this](const AnsiString& folder) { return EqualsNoCase(folder, filePanel_.CurrentFolder); });
  });
  tool("SB_Folder", "D", "文件夹"_gbk, [this, folderMenu] {
    if (!Model.DemoMode) folderMenu->popup(QCursor::pos() + QPoint(2, 2));
  });

  // The typed text, right-aligned in PnL_T until Timer_L_Key clears it
  // (the filter stays).
  auto* typed = new QLabel(pnLeft_);
  typed->setObjectName("PnL_T");
  typed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Index 1 puts the typed text directly under the path line, which was inserted at 0.
  if (column) column->insertWidget(1, typed);
  auto* typedTimer = new QTimer(this);
  typedTimer->setObjectName("Timer_L_Key");
  typedTimer->setSingleShot(true);
  typedTimer->setInterval(2000);
  // The timer empties the label alone; filePanel_.TypedText is not changed by it.
  connect(typedTimer, &QTimer::timeout, typed, &QLabel::clear);

  // A double click on the path line shows the folder in the file manager.
  InstallEventHook(path, [this](QEvent* event) {
    // QLabel has no double-click signal, so the event itself is watched. During a demonstration
    // the double click is still consumed, but opens nothing.
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    if (!Model.DemoMode) OpenCurrentFolderExternally();
    return true;
  });

  // Presses pick rows (Ctrl and Shift build the multi-selection); keys go
  // to the type-ahead; Timer_Edit_Bn notices changes of the folder.
  connect(listFile_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
    const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
    // PressRow runs while Selected still names the row chosen before this press. Setting Selected
    // first would show it the new row in both places, so keep this order.
    filePanel_.PressRow(listFile_->row(item), m & Qt::ControlModifier, m & Qt::ShiftModifier);
    // The pressed row is the one a double click or a menu item opens.
    filePanel_.Selected = listFile_->row(item);
  });
  // Keys typed into the list: Esc, Space, Backspace and characters go to
  // the panel's type-ahead, Enter opens the row.
  InstallEventHook(listFile_, [this, typed, typedTimer](QEvent* event) {
    // Coming back to the list picks up changes made to the folder meanwhile. The code then falls
    // through to return false, so the list still handles its focus event.
    if (event->type() == QEvent::FocusIn && !Model.DemoMode && filePanel_.RefreshIfFolderChanged()) ShowFileRows();
    if (event->type() != QEvent::KeyPress) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    // Keys are consumed during a demonstration, so neither the type-ahead nor the list's own key
    // navigation reacts.
    if (Model.DemoMode) return true;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      // Arrow keys move the list's current row without a press, so Selected may be behind and is
      // brought up to date before the row is opened.
      filePanel_.Selected = listFile_->currentRow();
      OpenSelectedRow();
      return true;
    }
    char c = 0;
    // Escape and Backspace are passed as their control codes 27 and 8. Other keys count only if
    // they give one printable ASCII character: "a" passes as 97, while Ctrl+C gives code 3 and a
    // Chinese character lies above 126, so both stay 0.
    if (e->key() == Qt::Key_Escape) c = 27;
    else if (e->key() == Qt::Key_Backspace) c = 8;
    else if (e->text().size() == 1 && e->text()[0].unicode() >= 32 && e->text()[0].unicode() < 127)
      c = static_cast<char>(e->text()[0].unicode());
    // Unclaimed keys, such as the arrows and Page Up or Down, go on to the list, which moves its
    // current row itself.
    if (c == 0) return false;
    filePanel_.TypeKey(c);
    ShowFileRows();
    typed->setText(Q(filePanel_.TypedText));
    // Starting a running timer restarts it, so the two seconds count from the last key. When the
    // text has become empty the label is already blank and no timer is needed.
    if (!filePanel_.TypedText.empty()) typedTimer->start();
    return true;
  });
  auto* refresh = new QTimer(this);
  refresh->setObjectName("Timer_Edit_Bn");
  refresh->setInterval(250);
  // Runs four times a second while the panel is visible. It passes false so that these ticks never
  // redraw the preview on the paper.
  connect(refresh, &QTimer::timeout, this, [this] {
    if (pnLeft_->isVisible()) UpdateFileTools(false);
  });
  refresh->start();
  // Without a host the global ProgramFolderPath stands in. SetCurrentFolder and SpeedButton26Click
  // repeat this choice in case the model's folder is still empty when they run.
  filePanel_.ProgramFolder = hosts_.folders ? hosts_.folders->ProgramFolder() : ProgramFolderPath;
  filePanel_.ReadWorkPath();
  BuildFileOperationCommands();
  BuildNameEditors();
  BuildFolderCommands();
  // The work folder follows the panel; the pick lists read from it start
  // afresh.
  filePanel_.SetFolderObserver(this);
}

QToolButton* Tdlg_program_graph::AddFilePanelTool(const char* name, const char* text, const AnsiString& hint,
                                                 std::function<void()> clicked) {
  // The captions are written in the source (UTF-8).
  QToolButton* b = FlatButton(pnLeft_, name, platform::Utf8ToGbk(text), hint);
  // Inserting before the last item keeps that item at the end while the tools line up in call
  // order. Without this layout the button is still created as a child of the panel and connected,
  // just not placed in it.
  if (filePanelTools_) filePanelTools_->insertWidget(filePanelTools_->count() - 1, b);
  connect(b, &QToolButton::clicked, this, std::move(clicked));
  return b;
}

// Showing is refused during a demonstration but hiding is always allowed. The two side buttons
// swap with the panel, so exactly one of them offers the opposite action.
void Tdlg_program_graph::ShowFilePanel(bool on) {
  if (on && Model.DemoMode) return;
  pnLeft_->setVisible(on);
  if (!on) StopPhoneRow();
  sbLeft_->setVisible(!on);
  sbRight_->setVisible(on);
  if (on) {
    // Without a work folder one is chosen first.
    if (ProgramWorkFolder.empty()) {
      // A cancelled choice leaves the work folder empty and the panel stays open. A chosen one
      // clears the rows, which makes the test below take the SetCurrentFolder branch even if the
      // panel already names that folder.
      const AnsiString chosen = platform::Ui().AskFolderName({});
      if (!chosen.empty()) {
        ProgramWorkFolder = chosen;
        filePanel_.Rows.Clear();
      }
    }
    // The folder is entered only when nothing is listed or the panel is elsewhere; otherwise a
    // refill is enough and passes on the selected row.
    if (filePanel_.Rows.Empty() || DiffersNoCase(filePanel_.CurrentFolder, ProgramWorkFolder))
      SetCurrentFolder(ProgramWorkFolder);
    else
      FillFileList();
  }
  ReapplyWindowSize();
}

// Keeps the tools in step with the folder and the selected row. When the folder changed on disk,
// this call only redraws the rows and leaves the buttons to the next one, which the timer makes
// 250 ms later while the panel is visible.
void Tdlg_program_graph::UpdateFileTools(bool preview) {
  if (Model.DemoMode) return;
  if (filePanel_.RefreshIfFolderChanged()) {
    ShowFileRows();
    return;
  }
  const AnsiString row = filePanel_.SelectedRow();
  // FileToolEnabled gives no value for a button it has no rule for, and such a button keeps its
  // present state.
  for (QToolButton* b : pnLeft_->findChildren<QToolButton*>())
    if (const auto enabled = FileToolEnabled(b->objectName().toStdString(), row)) b->setEnabled(*enabled);
  UpdatePasteTools();
  // Kind 1 is a file row, stored as "1=name"; other kinds have no file to preview.
  if (preview && RowKind(row) == 1) PreviewFileOnPaper(filePanel_.PathOf(RowName(row)));
}

// Returns true only when the work folder really changed. A cancelled dialog, or the same folder in
// different letter case, returns false before anything is written.
bool Tdlg_program_graph::ChooseWorkPath() {
  const AnsiString chosen = platform::Ui().AskFolderName(filePanel_.WorkPath);
  if (chosen.empty() || !DiffersNoCase(chosen, filePanel_.WorkPath)) return false;
  filePanel_.WorkPath = chosen;
  filePanel_.WriteWorkPath();
  SetCurrentFolder(chosen);
  return true;
}

// A static member, as the favourites menu calls it from a lambda that does not hold the window. An
// empty folder is ignored, so callers need not test for it.
void Tdlg_program_graph::OpenFolderExternally(const AnsiString& folder) {
  if (!folder.empty()) OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(folder)));
}

void Tdlg_program_graph::OpenCurrentFolderExternally() {
  // The file manager shows the folder with the selected file or folder
  // selected, where it can be told to.
  const AnsiString entry = filePanel_.SelectedEntryName();
  // Both the entry and the folder are needed to build a full path. With either one missing, the
  // folder itself is opened, and an empty folder then does nothing.
  if (entry.empty() || filePanel_.CurrentFolder.empty()) OpenFolderExternally(filePanel_.CurrentFolder);
  else ShowInFileManager(QUrl::fromLocalFile(platform::ModelToQPath(filePanel_.PathOf(entry))));
}

// The selected row is split so the model can look for it again after reading the folder: "1=cat.g"
// passes "1" and "cat.g". With no selection the kind defaults to "1", a file.
void Tdlg_program_graph::FillFileList() {
  const AnsiString row = filePanel_.SelectedRow();
  filePanel_.FillFileList(row.empty() ? "1" : AnsiString(row.substr(0, row.find('='))), RowName(row));
  ShowFileRows();
}

void Tdlg_program_graph::SetCurrentFolder(const AnsiString& folder) {
  if (filePanel_.ProgramFolder.empty())
    filePanel_.ProgramFolder = hosts_.folders ? hosts_.folders->ProgramFolder() : ProgramFolderPath;
  // The model has its own demonstration flag, so it is brought in line with the program's before
  // the folder is entered.
  filePanel_.DemoMode = Model.DemoMode;
  filePanel_.SetCurrentFolder(folder);
  ShowFileRows();
}

// Rebuilds the visible list from filePanel_, which holds the real state. Code that changes the
// rows, the selection or the flags must call this afterwards, since the list widget does not
// follow the model by itself.
void Tdlg_program_graph::ShowFileRows() {
  // clear() sends the scroll bar back to 0, so the position is read first and restored once the
  // rows are in; a shorter list limits it to its new end.
  const int top = listFile_->verticalScrollBar()->value();
  listFile_->clear();
  const QFontMetrics metrics(listFile_->font());
  // 18 pixels are left for the flag or play mark that the delegate paints. In a viewport 200 wide,
  // a name of 182 pixels or more gets the hint.
  const int wide = listFile_->viewport()->width() - 18;
  for (int i = 0; i < filePanel_.Rows.Count(); ++i) {
    auto* item = new QListWidgetItem(Q(RowName(filePanel_.Rows[i])), listFile_);
    // A name that does not fit its row shows whole as the row's hint.
    if (metrics.horizontalAdvance(item->text()) >= wide) item->setToolTip(item->text());
    item->setIcon(FileRowIcon(TFilePanelModel::RowIcon(filePanel_.Rows[i])));
    item->setData(kFlagRole, filePanel_.FlagOf(RowName(filePanel_.Rows[i])));
    item->setData(kVideoRole, RowOpening(filePanel_.Rows[i]) == TRowOpening::kVideo);
    // The selected row is left out because the list's own highlight already marks it; the other
    // rows of a multi-selection have to be coloured by hand.
    if (filePanel_.IsMultiSelected(i) && i != filePanel_.Selected) {
      item->setBackground(QColor(0, 0, 255));
      item->setForeground(Qt::white);
    }
  }
  listFile_->verticalScrollBar()->setValue(top);
  // Done after the scroll position is restored, because making a row current may scroll the list
  // to bring it into view.
  if (filePanel_.Selected >= 0) listFile_->setCurrentRow(filePanel_.Selected);
  if (auto* path = pnLeft_->findChild<QLabel*>("PnPath")) {
    const bool work = EqualsNoCase(filePanel_.CurrentFolder, filePanel_.WorkPathOrDrive());
    path->setText(Model.DemoMode ? QString() : Q(platform::DisplayPath(filePanel_.CurrentFolder)));
    path->setToolTip(Q(platform::DisplayPath(filePanel_.CurrentFolder)));
    path->setStyleSheet(work ? "color: red;" : "color: black;");
  }
  // This counts Rows, so with a filter on it shows how many rows are left and not how many the
  // folder holds.
  if (auto* count = pnLeft_->findChild<QLabel*>("PnFiles_Num")) count->setNum(filePanel_.Rows.Count());
  UpdatePhoneRow();
}

void Tdlg_program_graph::RefreshForOutput(const AnsiString& path) {
  // A file written to another folder does not concern the list. A hidden panel can be skipped too,
  // since ShowFilePanel lists the folder again when it opens.
  if (!pnLeft_->isVisible() || DiffersNoCase(platform::ExtractFileDir(path), filePanel_.CurrentFolder)) return;
  filePanel_.FillFileList("1", platform::ExtractFileName(path));
  ShowFileRows();
}

void Tdlg_program_graph::ShowProgramFolder() {
  if (Model.ProgramFileName.empty()) return;
  const AnsiString folder = platform::ExtractFileDir(Model.ProgramFileName);
  if (DiffersNoCase(folder, filePanel_.CurrentFolder)) SetCurrentFolder(folder);
}

// The order matters: opening the panel may move it to the work folder, then it goes to the
// program's own folder, and only then is the program's row there to be found.
void Tdlg_program_graph::ShowProgramInPanel() {
  ShowFilePanel(true);
  ShowProgramFolder();
  SelectFileInPanel(platform::ExtractFileName(Model.ProgramFileName));
}

void Tdlg_program_graph::SelectFileInPanel(const AnsiString& name) {
  // A negative result means the name is not listed, for instance because a filter hides it.
  // Selected then names no row, and the list's current row is left as it is.
  filePanel_.Selected = filePanel_.FindRow("1=" + name);
  if (filePanel_.Selected >= 0) listFile_->setCurrentRow(filePanel_.Selected);
}

// Replaces the program without asking, so unsaved work must be dealt with first, as
// ChooseRecentFolder does. The folder is entered before the file is selected, because the row is
// searched among the listed ones.
void Tdlg_program_graph::OpenRecentFolder(const AnsiString& folder) {
  SetCurrentFolder(folder);
  const AnsiString program = FirstFileMatch(folder, "*.g");
  if (program.empty()) {
    Model.NewProgram();
  } else {
    SelectFileInPanel(program);
    Model.OpenProgramFile(platform::JoinPath(folder, program));
  }
  ProgramReplaced();
}

void Tdlg_program_graph::SpeedButton26Click() {
  if (Model.DemoMode) return;
  if (filePanel_.ProgramFolder.empty())
    filePanel_.ProgramFolder = hosts_.folders ? hosts_.folders->ProgramFolder() : ProgramFolderPath;
  // The menu can live on the stack because exec() returns only after it has closed. It is rebuilt
  // at each click, so it shows the recent folders as they are now.
  QMenu menu(this);
  for (const AnsiString& folder : filePanel_.RecentFoldersForMenu())
    menu.addAction(MenuItemText(platform::DisplayPath(folder)), this, [this, folder] { ChooseRecentFolder(folder); });
  menu.exec(QCursor::pos() + QPoint(2, 2));
}

void Tdlg_program_graph::ChooseRecentFolder(const AnsiString& folder) {
  // The save question comes before anything is replaced, and Cancel ends the command with program
  // and folder unchanged. The folder is tested afterwards because a remembered one may have been
  // removed since.
  if (Model.AskSaveProgram() == platform::kIdCancel) return;
  if (platform::DirectoryExists(folder))
    OpenRecentFolder(folder);
  else
    platform::Ui().ShowMessage("不存在！"_gbk, "告知"_gbk, platform::kMsgOk);
}

void Tdlg_program_graph::CurrentFolderChanged(const AnsiString& folder) {
  // Entering the same folder again, in whatever letter case, keeps the lists already read; only a
  // real change discards them.
  if (!DiffersNoCase(folder, ProgramWorkFolder)) return;
  ProgramWorkFolder = folder;
  Model.MaterialLists.Forget();
}

void Tdlg_program_graph::ReleasePlayersForFiles() {
  Run->Runtime().ReleaseBackgroundPlayer();
  Run->Runtime().ReleaseSoundPlayer();
}

AnsiString Tdlg_program_graph::OpenProgramPath() { return Model.ProgramFileName; }

void Tdlg_program_graph::OpenProgramRenamed(const AnsiString& newPath) {
  // Only the path and the caption follow the rename; the open program itself is not reloaded.
  Model.ProgramFileName = newPath;
  UpdateCaption();
}

bool Tdlg_program_graph::PutFilesOnClipboard(const TStringList& files) {
  // An empty list puts empty text on the clipboard, replacing what was there, and also keeps
  // files[0] from being read when there is none.
  return files.Empty() ? SetClipboardText({}) : SetClipboardFile(files[0]);
}

TStringList Tdlg_program_graph::ClipboardFilesToPaste() { return TStringList(ClipboardFiles(true)); }

AnsiString Tdlg_program_graph::ClipboardTextToPaste() { return ClipboardText(); }

AnsiString Tdlg_program_graph::SaveClipboardPictureIn(const AnsiString& folder) {
  return Model.SaveClipboardPicture(folder);
}

int Tdlg_program_graph::AskCopyOrMove(const AnsiString& text) {
  const int answer = ShowMsgBoxChoice(text, "提示"_gbk, "复制,移动,取消"_gbk);
  // The answers count from 1000 in caption order: 1000 is copy and gives 1, 1001 is move and gives
  // 2. Cancel and any other answer give 0.
  return answer == 1000 ? 1 : answer == 1001 ? 2 : 0;
}

void Tdlg_program_graph::BuildFileOperationCommands() {
  // The operations get their owner before the first menu item or tool that could start them
  // exists.
  fileOps_.SetOwner(*this);
  // The file menu's operations and the panel's tools for them; each lists
  // the folder again afterwards.
  const auto item = [this](const AnsiString& caption, const char* name, std::function<void()> slot) {
    return AddFileMenuItem(caption, name, std::move(slot));
  };
  const auto both = [this](const AnsiString& caption, const char* name, const char* tool, const char* text,
                           const AnsiString& hint, const std::function<void()>& slot) {
    // The tool wraps the slot in RunFileCommand itself, while the menu item gets the bare slot
    // because AddFileMenuItem adds the same wrapping; wrapping it here as well would run the
    // checks and the redraw twice.
    AddFilePanelTool(tool, text, hint, [this, slot] { RunFileCommand(slot); });
    return AddFileMenuItem(caption, name, slot);
  };
  item("打开(&O)"_gbk, "L_Open", [this] { OpenSelectedRow(); });
  both("删除(&D)"_gbk, "L_Del", "LL_del", "X", "删除"_gbk, [this] { fileOps_.DeleteSelection(); });
  item("重命名(&R)"_gbk, "L_Rename", [this] { L_RenameClick(); });
  both("复制(&C)"_gbk, "L_Copy", "LL_Copy", "C", "复制"_gbk, [this] { fileOps_.CopySelection(); });
  both("粘贴(&P)"_gbk, "L_Paste", "LL_Paste", "V", "粘贴"_gbk, [this] { fileOps_.Paste(); });
  QAction* newFolder =
      both("新建文件夹(&L)"_gbk, "L_newfolder", "LL_newfolder", "+D", "新建文件夹"_gbk, [this] { L_newfolderClick(); });
  QAction* openFolder = item("外部打开文件夹(&F)"_gbk, "L_Open_Folder", [this] { OpenCurrentFolderExternally(); });
  // Without a folder listed there is none to add to or to show.
  for (QAction* a : {newFolder, openFolder}) EnableWhileOpen(fileMenu_, a, [this] { return FolderListed(); });
  both("移到外面"_gbk, "L_Out", "LL_Out", "O", "移到外面"_gbk, [this] { fileOps_.MoveOut(); });
  BuildMediaCommands();
  auto* import = FlatButton(pnLeft_, "SpeedButton18", "+", "从其他文件夹导入素材文件(右键打开暂存文件夹/回到原文件夹)"_gbk);
  if (filePanelTools_) filePanelTools_->insertWidget(filePanelTools_->count() - 1, import);
  // Connected directly and not through RunFileCommand, so Selected is not synchronised and the
  // rows are not redrawn around this click.
  connect(import, &QToolButton::clicked, this, [this] { SpeedButton18Click(); });
}

QAction* Tdlg_program_graph::AddFileMenuItem(const AnsiString& caption, const char* name, std::function<void()> slot) {
  QAction* a = fileMenu_->addAction(Q(caption));
  a->setObjectName(name);
  connect(a, &QAction::triggered, this, [this, slot = std::move(slot)] { RunFileCommand(slot); });
  return a;
}

void Tdlg_program_graph::RunFileCommand(const std::function<void()>& slot) {
  if (Model.DemoMode) return;
  // The command acts on the list's current row, which the keyboard may have moved since the last
  // press; it is -1 when there is none. The redraw after the slot shows whatever the command
  // changed, so slots need not call ShowFileRows themselves.
  filePanel_.Selected = listFile_->currentRow();
  slot();
  ShowFileRows();
}

}  // namespace hlxk
