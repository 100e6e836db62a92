/*
 * A frameless dialog edits an ordered list of video and sound files and has the model merge them
 * into one result. The entries live in model_ and the list widget mirrors them, so a command
 * changes the model first and then calls ShowEntries, which rebuilds the rows and selects one by
 * number. Loop settings go the other way: the fields' signals write each edit into the model.
 * Mouse work on the rows (delete mark, play zone, dragging) runs through eventFilter on the list's
 * viewport. The constructor loads the default project and the destructor saves it, while the
 * history of project files is read when first needed.
 */
#include "media/ui/video_merge_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

#include "editor/main_display.h"
#include "editor/main_window_view.h"
#include "editor/work_folders.h"
#include "foundation/command_runner.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/layered_window.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "media/ui/share_windows.h"
#include "media/ui/sound_clipper_window.h"
#include "media/ui/speech_synthesis_dialog.h"
#include "media/video_tool.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "platform/ui/window_drag.h"
#include "textlang/ui/bar_progress.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Fits two text lines: the time line is drawn from 15 pixels below the top and is 13 high, so it
// ends exactly at 28.
constexpr int kRowHeight = 28;
constexpr int kDeleteMark = 16;  // the delete mark's square at the row's right
// Tested in eventFilter against the row's left edge, so it covers the kind's mark, which spans
// pixels 3 to 20.
constexpr int kPlayZone = 24;    // the row's left end plays the file

// QPointer turns null by itself when the window is deleted, for instance together with its parent,
// so no stale pointer is left for the accessors at the end.
QPointer<Tdlg_video_merge>& Made() {
  static QPointer<Tdlg_video_merge> window;
  return window;
}

const AnsiString& ProjectFilter() {
  static const AnsiString filter = "项目文件( *.mpj )|*.mpj"_gbk;
  return filter;
}

// One entry's row: its kind's mark, its name, its time line, the delete
// mark and the warning of a name that is not plain.
class EntryDelegate : public QStyledItemDelegate {
 public:
  // Holds a reference to the dialog's own model, so painting sees the current entries without any
  // copying.
  EntryDelegate(TVideoMerge& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  // The width is the base class's, which measures the item text; the height is fixed because the
  // painting places its parts at fixed offsets.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }
  // Everything drawn comes from the model by row number, not from the item's text.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int row = index.row();
    // The model changes before ShowEntries rebuilds the rows, so a repaint in between can ask for
    // a row the model no longer has.
    if (row < 0 || row >= model_.Entries.Count()) return;
    // The time lines are built by the first row painted while there are none, and the later rows
    // of that pass reuse them.
    if (model_.TimeInfo.Empty()) model_.BuildTimeInfo();
    const bool selected = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    const bool sound = model_.IsSoundEntry(row);
    // The kind's mark: a note for sounds, a film frame for videos.
    const QRect mark(r.left() + 3, r.top() + 5, 18, 18);
    p->setPen(Qt::NoPen);
    p->setBrush(sound ? QColor(40, 150, 80) : QColor(50, 90, 200));
    p->drawRoundedRect(mark, 3, 3);
    p->setPen(Qt::white);
    p->drawText(mark, Qt::AlignCenter, sound ? QStringLiteral("\u266a") : QStringLiteral("\u25b6"));
    // An entry is more than a path, since its duration is read from the same string, so the path
    // has to be taken out before use.
    const AnsiString path = TVideoMerge::EntryPath(model_.Entries[row]);
    p->setPen(selected ? Qt::white : Qt::black);
    // The name leaves 26 pixels for the kind's mark and 20 for the delete mark: a row 400 wide
    // gives it 354. The folder stays in the text and the extension is dropped.
    p->drawText(QRect(r.left() + 26, r.top(), r.width() - 26 - kDeleteMark - 4, r.height()),
                Qt::AlignVCenter | Qt::AlignLeft, Q(platform::DisplayPath(platform::ChangeFileExt(path, ""))));
    // The delete mark at the right edge, 2 pixels from the top.
    const QRect del(r.right() - kDeleteMark, r.top() + 2, kDeleteMark - 2, kDeleteMark - 2);
    p->setPen(QPen(QColor(200, 40, 40), 2));
    p->drawLine(del.topLeft(), del.bottomRight());
    p->drawLine(del.topRight(), del.bottomLeft());
    QFont small = p->font();
    small.setPointSize(8);
    p->setFont(small);
    // There may be fewer time lines than entries; such a row is drawn without one.
    if (row < model_.TimeInfo.Count()) {
      p->setPen(selected ? Qt::black : Qt::blue);
      p->drawText(QRect(r.left(), r.top() + 15, r.width() - 2, 13), Qt::AlignRight | Qt::AlignTop,
                  Q(model_.TimeInfo[row]));
    }
    // The warning takes the upper right, from 2 to 15 pixels below the top, so it ends where the
    // time line begins and can stand above it.
    if (!TVideoMerge::IsPlainFileName(platform::ExtractFileName(path))) {
      p->setPen(selected ? Qt::white : QColor(255, 0, 255));
      p->drawText(QRect(r.left(), r.top() + 2, r.width() - 14 - kDeleteMark, 13), Qt::AlignRight | Qt::AlignTop,
                  Q("文件名不规范"_gbk));
    }
    // Undoes the small font, the pen and the brush; the painter is shared, and without this the
    // next row would write its name at 8 points.
    p->restore();
  }

 private:
  TVideoMerge& model_;
};

}  // namespace

// The model is built from the hosts parameter rather than from hosts_, so it does not depend on
// the order of the members. Widgets and connections come first and the project is loaded last,
// because showing it writes into the fields and labels.
Tdlg_video_merge::Tdlg_video_merge(const TVideoMergeHosts& hosts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), hosts_(hosts), model_(hosts.folders.ProgramFolder()) {
  setObjectName("Tdlg_video_merge");
  setWindowTitle(Q("视频音频合并"_gbk));
  setStyleSheet(QStringLiteral("#Tdlg_video_merge{border:2px solid #3070c0;}"));
  auto* column = new QVBoxLayout(this);
  QToolButton* close = nullptr;
  column->addLayout(TitleStrip(this, "项目-视频音频合并"_gbk, PnT, &close));
  connect(close, &QToolButton::clicked, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  // Makes a button, gives it a tip when there is a hint, and connects it. The button is returned
  // for those that are hidden, shown or disabled later.
  const auto button = [this](QBoxLayout* row, const AnsiString& caption, const char* name, const AnsiString& hint,
                             auto&& slot) {
    QPushButton* b = AddNamedButton(this, row, caption, name, false);
    if (!hint.empty()) b->setToolTip(Q(hint));
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  button(top, "添加视频"_gbk, "BnAddVideo", "添加视频文件"_gbk, [this] { AddVideoAsked(); });
  BnDelete = button(top, "删除"_gbk, "BnDelete", "删除所选文件"_gbk, [this] { DeleteSelected(); });
  BnClear = button(top, "清空"_gbk, "BnClear", "删除所有文件"_gbk, [this] { ClearAll(); });
  // The slot is empty because this button opens a menu, which is made just below and connected
  // separately.
  QPushButton* addSound = button(top, "添加音频"_gbk, "BnAddSound", "添加音频文件"_gbk, [] {});
  auto* soundMenu = new QMenu(this);
  soundMenu->addAction(Q("选择音频文件(&S)"_gbk), this, [this] { AddSoundAsked(); });
  soundMenu->addAction(Q("语音合成(&T)"_gbk), this, [this] { AddSpokenSound(); });
  connect(addSound, &QPushButton::clicked, this,
          [soundMenu] { soundMenu->popup(QCursor::pos() + QPoint(2, 2)); });
  LabA = new QLabel(this);
  LabA->setObjectName("LabA");
  LabV = new QLabel(this);
  LabV->setObjectName("LabV");
  top->addWidget(LabA);
  top->addWidget(LabV);
  top->addStretch();
  column->addLayout(top);

  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  button(left, "上移"_gbk, "BnUp", {}, [this] { MoveSelected(-1); });
  button(left, "下移"_gbk, "BnDown", {}, [this] { MoveSelected(1); });
  button(left, "播放"_gbk, "BnPlay", {}, [this] { PlaySelected(); });
  button(left, "循环设置"_gbk, "BnLoops", {}, [this] { ToggleLoops(); });
  left->addStretch();
  middle->addLayout(left);

  auto* centre = new QVBoxLayout;
  list_ = new QListWidget(this);
  list_->setObjectName("ListBox1");
  list_->setItemDelegate(new EntryDelegate(model_, list_));
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  // An item view gets its mouse events on the viewport, so a filter on the list itself would miss
  // the presses on rows.
  list_->viewport()->installEventFilter(this);
  // Without tracking, moves would arrive only while a button is held and the hand cursor over the
  // delete mark would not appear.
  list_->viewport()->setMouseTracking(true);
  centre->addWidget(list_, 1);
  Pn = new QWidget(this);
  Pn->setObjectName("Pn");
  auto* loops = new QHBoxLayout(Pn);
  loops->addWidget(new QLabel(Q("音频循环"_gbk), Pn));
  EdA = new QLineEdit(Pn);
  EdA->setObjectName("EdA");
  loops->addWidget(EdA);
  loops->addWidget(new QLabel(Q("次"_gbk), Pn));
  loops->addWidget(new QLabel(Q("视频循环"_gbk), Pn));
  EdV = new QLineEdit(Pn);
  EdV->setObjectName("EdV");
  EdV->setToolTip(Q("双击自动计算次数"_gbk));
  // Catches the double click that works out the number of video loops.
  EdV->installEventFilter(this);
  loops->addWidget(EdV);
  loops->addWidget(new QLabel(Q("次"_gbk), Pn));
  CB = new QCheckBox(Q("首尾不循环"_gbk), Pn);
  CB->setObjectName("CB");
  CB->setToolTip(Q("视频第一个和最后一个不参与循环(封面和封底)"_gbk));
  CB->setChecked(true);
  loops->addWidget(CB);
  Pn->hide();
  centre->addWidget(Pn);
  middle->addLayout(centre, 1);
  // These three connections keep the model in step with every edit, so saving and merging need not
  // read the widgets. The loop counts are kept as typed, as GBK text. They also fire when
  // ShowProjectSettings fills the fields, which just writes the model's own values back.
  connect(EdA, &QLineEdit::textChanged, this, [this](const QString& t) { model_.SoundLoops = platform::QStringToGbk(t); });
  connect(EdV, &QLineEdit::textChanged, this, [this](const QString& t) { model_.VideoLoops = platform::QStringToGbk(t); });
  connect(CB, &QCheckBox::toggled, this, [this](bool on) { model_.KeepEndsOut = on; });

  auto* right = new QVBoxLayout;
  button(right, "打开"_gbk, "BnOpen", "打开合并项目文件"_gbk, [this] { OpenProjectAsked(); });
  button(right, "保存"_gbk, "BnSave", "保存合并项目"_gbk, [this] { SaveProject(); });
  button(right, "另存为"_gbk, "BnSaveAs", "另存合并项目 "_gbk, [this] { SaveProjectAs(); });
  button(right, "关闭"_gbk, "BnClose", {}, [this] { reject(); });
  BnMerge = button(right, "合并"_gbk, "BnMerge", "开始合并"_gbk, [this] { MergeAll(); });
  button(right, "转换"_gbk, "BnConvert", "格式转换"_gbk, [this] { ConvertSelected(); });
  PnTime = new QLabel(this);
  PnTime->setObjectName("PnTime");
  right->addWidget(PnTime);
  BnClip = button(right, "剪辑与剧本"_gbk, "BnClip", "音频剪辑与剧本编写，用以对应视频时间段"_gbk,
                  [this] { ClipSelected(); });
  BnClip->hide();
  right->addStretch();
  historyMenu_ = new QMenu(Q("历史项目文件(&H)"_gbk), this);
  auto* rightMenu = new QMenu(this);
  rightMenu->addMenu(historyMenu_);
  auto* rightBar = new QWidget(this);
  rightBar->setObjectName("PnRight");
  rightBar->setLayout(right);
  rightBar->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu is filled at each request, and nothing pops up when FillHistoryMenu found no other
  // project and hid its entry.
  connect(rightBar, &QWidget::customContextMenuRequested, this, [this, rightMenu, rightBar](const QPoint& at) {
    FillHistoryMenu();
    if (!historyMenu_->menuAction()->isVisible()) return;
    rightMenu->popup(rightBar->mapToGlobal(at));
  });
  middle->addWidget(rightBar);
  column->addLayout(middle, 1);

  auto* bottom = new QHBoxLayout;
  Lab_File = new QLabel(this);
  Lab_File->setObjectName("Lab_File");
  Lab_File->setToolTip(Q("左键打开所在文件夹，右键播放。"_gbk));
  Lab_File->installEventFilter(this);
  Lab_File->hide();
  bottom->addWidget(Lab_File, 1);
  BnShare = button(bottom, "分享"_gbk, "BnShare", "分享到朋友圈等"_gbk, [this] { Share(); });
  Lab_Info = new QLabel(this);
  Lab_Info->setObjectName("Lab_Info");
  Lab_Info->setWordWrap(true);
  Lab_Info->hide();
  bottom->addWidget(Lab_Info, 1);
  BnDownload = button(bottom, "下载"_gbk, "BnDownload", "下载到手机"_gbk, [this] { Download(); });
  BnShare->hide();
  BnDownload->hide();
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  progress_->setMaximum(100);
  progress_->hide();
  bottom->addWidget(progress_);
  column->addLayout(bottom);

  // A child of the list, so Notice can place it in the list's own coordinates and it lies over the
  // rows.
  notice_ = new QLabel(list_);
  notice_->setObjectName("PnNotice");
  notice_->setAlignment(Qt::AlignCenter);
  notice_->setStyleSheet(QStringLiteral("background:#ffffe0;border:1px solid #808080;"));
  notice_->hide();
  noticeTimer_ = new QTimer(this);
  noticeTimer_->setSingleShot(true);
  noticeTimer_->setInterval(3000);
  connect(noticeTimer_, &QTimer::timeout, notice_, &QWidget::hide);

  // The list's popup menu.
  listMenu_ = new QMenu(this);
  QAction* rename = listMenu_->addAction(Q("重命名(&B)"_gbk), this, [this] { RenameSelected(); });
  // CopyOne returns the row to select afterwards, as MoveUp, MoveDown, DeleteEntry and MoveEntry
  // do.
  QAction* copyOne = listMenu_->addAction(Q("复制一个(&C)"_gbk), this, [this] { ShowEntries(model_.CopyOne(Selected())); });
  QAction* take = listMenu_->addAction(Q("提取(&F)"_gbk), this, [this] { TakeAsked(); });
  QAction* drop = listMenu_->addAction(Q("放下(&G)"_gbk), this, [this] {
    // Taken before the model changes, so that the insertion point and the later selection are the
    // same row.
    const int at = Selected();
    model_.DropEntries(at);
    ShowEntries(at);
  });
  QAction* copyVideos = listMenu_->addAction(Q("视频文件全部复制一遍(&V)"_gbk), this, [this] {
    model_.CopyAll(false);
    ShowEntries(Selected());
  });
  QAction* copySounds = listMenu_->addAction(Q("音频文件全部复制一遍(&A)"_gbk), this, [this] {
    model_.CopyAll(true);
    ShowEntries(Selected());
  });
  listMenu_->addSeparator();
  // No row is selected after sorting, since the old number may now belong to another entry.
  QAction* sort = listMenu_->addAction(Q("文件排序(&S)"_gbk), this, [this] {
    model_.SortEntries();
    ShowEntries(-1);
  });
  QAction* refresh = listMenu_->addAction(Q("刷新(&R)"_gbk), this, [this] { Refresh(); });
  QAction* clip = listMenu_->addAction(Q("音频剪辑与剧本编写(&M)"_gbk), this, [this] { ClipSelected(); });
  QAction* totals = listMenu_->addAction(Q("时间合计(&T)"_gbk), this, [this] { ShowTotals(); });
  QAction* del = listMenu_->addAction(Q("删除(&D)"_gbk), this, [this] { DeleteSelected(); });
  QAction* duplicates = listMenu_->addAction(Q("删除重复文件(&E)"_gbk), this, [this] {
    model_.RemoveDuplicates();
    ShowEntries(-1);
  });
  QAction* clear = listMenu_->addAction(Q("清空(&N)"_gbk), this, [this] { ClearAll(); });
  listMenu_->addAction(Q("关闭(&X)"_gbk), this, [this] { reject(); });
  connect(list_, &QWidget::customContextMenuRequested, this,
          [this, rename, copyOne, take, drop, copyVideos, copySounds, sort, refresh, totals, clip, del, duplicates,
           clear](const QPoint& at) {
            const bool any = !model_.Entries.Empty();
            const int row = Selected();
            // What works on the entries is offered only while there are some.
            for (QAction* a : {copyOne, copyVideos, copySounds, sort, refresh, totals, del, duplicates, clear})
              a->setVisible(any);
            // The totals show as the list changes: summing again can change
            // them only while an entry has not been measured yet.
            bool unmeasured = false;
            for (const AnsiString& entry : model_.Entries)
              unmeasured = unmeasured || TVideoMerge::EntryDuration(entry).empty();
            totals->setEnabled(unmeasured);
            rename->setEnabled(row >= 0);
            take->setEnabled(row >= 0);
            // The clipper takes sounds, so the command is hidden for a video and when no row is
            // selected.
            clip->setVisible(row >= 0 && model_.IsSoundEntry(row));
            drop->setVisible(!model_.TakenEntries.Empty());
            listMenu_->popup(list_->viewport()->mapToGlobal(at));
          });
  // Runs also when ShowEntries clears and refills the list. Row -1 hides the clip button and
  // leaves the information label as it was; the upper check covers a model that has already shrunk
  // while the list still has its old rows.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    BnClip->setVisible(row >= 0 && row < model_.Entries.Count() && model_.IsSoundEntry(row));
    if (row < 0 || row >= model_.Entries.Count()) return;
    if (!TVideoMerge::IsPlainFileName(platform::ExtractFileName(TVideoMerge::EntryPath(model_.Entries[row])))) {
      Lab_Info->setText(Q("文件名不规范：指文件名中含有空格、?+,;{}[]<>!%*等符号，按鼠标右键重命名"_gbk));
      Lab_Info->show();
    } else {
      Lab_Info->hide();
    }
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenSourceOf(list_->row(item)); });

  // The dragging of title and side bars moves the borderless window.
  MoveWindowByDragging(rightBar);
  resize(760, 520);
  // Must follow the resize, because the size is passed as plain numbers taken at this moment.
  RoundLayeredWindow(this, width(), height(), 245);

  model_.LoadDefaultProject();
  ShowProjectSettings();
  ShowEntries(-1);
  ShowTotals();
  UpdateTitle();
}

// The history is written only if it was read in this run; otherwise the list in memory lacks the
// stored paths and writing it would lose them.
Tdlg_video_merge::~Tdlg_video_merge() {
  if (historyRead_) model_.WriteHistory();
  model_.SaveDefaultProject();
}

// The tip is tied to the mode because OpenSourceOf answers a double click in "main" only; both
// compare without regard to case.
void Tdlg_video_merge::SetMode(const AnsiString& mode) {
  model_.Mode = mode;
  list_->setToolTip(EqualsNoCase(mode, "main") ? Q("双击打开原始文件"_gbk) : QString());
}

// Returns the word "上次" itself, not a path, while the label still stands for an earlier run's
// video. Callers must tell that word from a real file name.
AnsiString Tdlg_video_merge::ResultFile() const {
  return Lab_File->text() == Q("上次"_gbk) ? "上次"_gbk : shownResult_;
}

void Tdlg_video_merge::ClearTime() { PnTime->clear(); }

// Replacing a file keeps the entry's place, so the same row number is selected again.
void Tdlg_video_merge::ReplaceItemFile(const AnsiString& oldPath, const AnsiString& newPath) {
  model_.ReplaceItemFile(oldPath, newPath);
  ShowEntries(Selected());
}

// Checked against the model's count, not the widget's: if row 2 is current and the model has just
// gone from three entries to two, the answer is -1 although the list still shows three rows.
int Tdlg_video_merge::Selected() const {
  const int row = list_->currentRow();
  return row >= 0 && row < model_.Entries.Count() ? row : -1;
}

// Rebuilds all rows from the model. A number outside the list, -1 above all, leaves nothing
// selected. The item text is not what gets painted, but it gives the rows their width.
void Tdlg_video_merge::ShowEntries(int selected) {
  list_->clear();
  for (const AnsiString& e : model_.Entries) list_->addItem(Q(platform::DisplayPath(TVideoMerge::EntryPath(e))));
  if (selected >= 0 && selected < list_->count()) list_->setCurrentRow(selected);
  UpdateCommands();
  list_->viewport()->update();
}

void Tdlg_video_merge::UpdateCommands() {
  const bool any = !model_.Entries.Empty();
  BnDelete->setVisible(any);
  BnClear->setVisible(any);
}

void Tdlg_video_merge::UpdateTitle() {
  PnT->setText(model_.ProjectFile.empty() ? Q("项目-视频音频合并"_gbk) : Q(platform::DisplayPath(model_.ProjectFile)));
}

// Centres the text over the list with 16 pixels on each side: a text 200 wide makes a label of
// 232, placed at x = 134 in a list 500 wide.
void Tdlg_video_merge::Notice(const AnsiString& text) {
  notice_->setText(Q(text));
  const int width = notice_->fontMetrics().horizontalAdvance(notice_->text()) + 32;
  notice_->resize(width, 28);
  notice_->move((list_->width() - width) / 2, (list_->height() - 28) / 2);
  notice_->show();
  notice_->raise();
  // Starting a running timer restarts it, so a second notice also stays for its full three
  // seconds.
  noticeTimer_->start();
}

// Each file is checked after the ones before it were added, so a file given twice in one call is
// asked about as well. A "no" skips that file alone. The last row is selected at the end, even
// when nothing was added.
void Tdlg_video_merge::AddFiles(const std::vector<AnsiString>& files) {
  for (const AnsiString& f : files) {
    if (model_.ListHasFile(f) &&
        platform::Ui().ShowMessage("文件("_gbk + f + ")已存在，继续加入吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
            platform::kIdYes)
      continue;
    model_.AddFile(f);
  }
  ShowEntries(model_.Entries.Count() - 1);
  ShowTotals();
}

// Uses the same filter text as AddSoundAsked and differs only in the filter chosen at first;
// AddFiles takes whatever kind of file was picked.
void Tdlg_video_merge::AddVideoAsked() {
  platform::FileDialogRequest request;
  request.filter = MediaFilesFilter();
  request.filterIndex = 1;
  AddFiles(platform::Ui().AskOpenFileNames(request));
}

void Tdlg_video_merge::AddSoundAsked() {
  platform::FileDialogRequest request;
  request.filter = MediaFilesFilter();
  request.filterIndex = 2;
  AddFiles(platform::Ui().AskOpenFileNames(request));
}

// An empty path means there is no spoken sound to add.
void Tdlg_video_merge::AddSpokenSound() {
  const AnsiString spoken = AskSynthesizedSound(hosts_.folders);
  if (!spoken.empty()) AddFiles({spoken});
}

void Tdlg_video_merge::DeleteSelected() {
  ShowEntries(model_.DeleteEntry(Selected()));
  ShowTotals();
}

void Tdlg_video_merge::ClearAll() {
  model_.Clear();
  ShowEntries(-1);
  ShowTotals();
  UpdateTitle();
}

// Only the order changes, so the totals are not summed again.
void Tdlg_video_merge::MoveSelected(int by) {
  ShowEntries(by < 0 ? model_.MoveUp(Selected()) : model_.MoveDown(Selected()));
}

// File actions go through actions_ when it is set and through the desktop otherwise. The play zone
// of a row ends here too, after making that row current.
void Tdlg_video_merge::PlaySelected() {
  const int row = Selected();
  if (row < 0) return;
  (actions_ != nullptr ? *actions_ : TMadeFileActions::Desktop()).OpenFile(TVideoMerge::EntryPath(model_.Entries[row]));
}

void Tdlg_video_merge::ToggleLoops() { Pn->setVisible(!Pn->isVisible()); }

// Setting the field is enough, because its textChanged handler stores the number in the model.
// When the model cannot work out a count, the field keeps its text.
void Tdlg_video_merge::AutoVideoLoops() {
  int loops = 0;
  if (model_.AutoVideoLoops(loops)) EdV->setText(QString::number(loops));
  ShowEntries(Selected());
}

// Must run before a path is noted. The flag also lets the destructor write the history, so a path
// noted without it would not be stored.
void Tdlg_video_merge::ReadHistoryOnce() {
  if (historyRead_) return;
  model_.ReadHistory();
  historyRead_ = true;
}

void Tdlg_video_merge::ShowProjectSettings() {
  EdA->setText(Q(model_.SoundLoops));
  EdV->setText(Q(model_.VideoLoops));
  CB->setChecked(model_.KeepEndsOut);
  // The word "上次" is a marker, not just a caption: ResultFile and ResultPressed compare the
  // label's text with it to know that the path has not been shown yet.
  if (!model_.LastVideo.empty()) {
    Lab_File->setText(Q("上次"_gbk));
    Lab_File->show();
  }
}

// The settings fields are filled after reading, since they would otherwise keep the previous
// project's loop counts.
void Tdlg_video_merge::OpenProject(const AnsiString& path) {
  model_.ProjectFile = path;
  model_.ReadProject(path);
  ShowProjectSettings();
  ReadHistoryOnce();
  model_.NoteInHistory(path);
  ShowEntries(-1);
  ShowTotals();
  UpdateTitle();
}

void Tdlg_video_merge::OpenProjectAsked() {
  platform::FileDialogRequest request;
  request.filter = ProjectFilter();
  request.defaultExt = "mpj";
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (!path.empty()) OpenProject(path);
}

void Tdlg_video_merge::WriteProjectTo(const AnsiString& path) {
  model_.ProjectFile = path;
  // A failed write is reported with its path and ends here, so the file gets neither into the
  // history nor into the title.
  if (!model_.WriteProject(path)) {
    platform::Ui().ShowMessage("文件保存失败："_gbk + path, "提示"_gbk, platform::kMsgOk);
    return;
  }
  ReadHistoryOnce();
  model_.NoteInHistory(path);
  UpdateTitle();
}

// An empty list is not saved. Without a project file the suggested name is the first entry's path
// without its extension: "D:\a\intro.mp4" suggests "D:\a\intro", with mpj as the default
// extension.
void Tdlg_video_merge::SaveProject() {
  if (model_.Entries.Empty()) return;
  if (!model_.ProjectFile.empty()) {
    WriteProjectTo(model_.ProjectFile);
    return;
  }
  const AnsiString first = TVideoMerge::EntryPath(model_.Entries[0]);
  platform::FileDialogRequest request;
  request.filter = ProjectFilter();
  request.defaultExt = "mpj";
  request.defaultPath = platform::ChangeFileExt(first, "");
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  if (!path.empty()) WriteProjectTo(path);
}

// Falls back to SaveProject while there is no project file. Otherwise "D:\a\intro.mpj" suggests
// "D:\a\intro_B", and the file written becomes the current project.
void Tdlg_video_merge::SaveProjectAs() {
  if (model_.ProjectFile.empty()) {
    SaveProject();
    return;
  }
  platform::FileDialogRequest request;
  request.filter = ProjectFilter();
  request.defaultExt = "mpj";
  request.defaultPath = platform::ChangeFileExt(model_.ProjectFile, "") + "_B";
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  if (!path.empty()) WriteProjectTo(path);
}

void Tdlg_video_merge::FillHistoryMenu() {
  ReadHistoryOnce();
  historyMenu_->clear();
  for (const AnsiString& path : model_.History) {
    // The open project is left out, as choosing it would merely open it again.
    if (EqualsNoCase(path, model_.ProjectFile)) continue;
    // Shown as the file system writes the path; the history keeps it as stored.
    QString caption = Q(platform::DisplayPath(path));
    // A single & in a menu caption marks a shortcut letter and vanishes; doubled, "A&B" is shown
    // as written.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path is captured by value, because OpenProject notes it in the history and so may change
    // the list it came from.
    historyMenu_->addAction(caption, this, [this, path] { OpenProject(path); });
  }
  // The submenu's visibility doubles as the sign for the right bar's handler that there is
  // something to show.
  historyMenu_->menuAction()->setVisible(!historyMenu_->actions().isEmpty());
}

// Keeps the path itself in shownResult_, since the label carries the display form. Share and
// download are offered only when the caller says so; after a merge that means the result has
// video.
void Tdlg_video_merge::ShowResult(const AnsiString& path, bool share) {
  shownResult_ = path;
  Lab_File->setText(Q(platform::DisplayPath(path)));
  Lab_File->show();
  BnShare->setVisible(share);
  BnDownload->setVisible(share);
}

// Clears away the last result and disables the button before the model starts, and restores
// cursor, bar and button on success and failure alike before any failure message. The model writes
// the result aside first; PlaceResult then gives it its final place.
void Tdlg_video_merge::MergeAll() {
  QElapsedTimer clock;
  clock.start();
  Lab_File->hide();
  BnShare->hide();
  BnDownload->hide();
  BnMerge->setEnabled(false);
  progress_->setValue(0);
  progress_->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TBarProgress bar(progress_);
  CommandLog log;
  // The log lives on the stack, so the pointer has to be taken back before this method returns.
  model_.Log = &log;
  TVideoMerge::TMergeOutcome out = model_.MergeAll(&bar);
  // The question comes up only when the target name is taken. PlaceResult gets true only for a
  // "yes"; a free target and a "no" both pass false, and the model tells them apart by the
  // outcome.
  if (out.ok)
    model_.PlaceResult(out, out.targetTaken &&
                                platform::Ui().ShowMessage("文件已存在，覆盖吗？"_gbk + "\r\n" +
                                                               platform::DisplayPath(out.target),
                                                           "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes);
  model_.Log = nullptr;
  QApplication::restoreOverrideCursor();
  progress_->hide();
  BnMerge->setEnabled(true);
  QApplication::processEvents();
  if (!out.ok) {
    // When the commands left output, it is added as details; otherwise the message stands alone.
    if (log.Text().empty())
      platform::Ui().ShowMessage(out.message, "提示"_gbk, platform::kMsgOk);
    else
      platform::Ui().ShowMessageWithDetails(out.message, log.Text(), "提示"_gbk, platform::kMsgOk);
    return;
  }
  ShowResult(out.result, out.hadVideo);
  ShowEntries(Selected());
  // Whole seconds, cut off: 999 ms shows as less than one second and 2900 ms as 2. The clock
  // started at the top, so the time spent on the overwrite question counts too.
  const qint64 ms = clock.elapsed();
  PnTime->setText(ms < 1000 ? Q("小于1秒"_gbk) : Q("耗时"_gbk + IntToText(static_cast<int>(ms / 1000)) + "秒"_gbk));
}

void Tdlg_video_merge::ConvertSelected() {
  const int row = Selected();
  if (row < 0) {
    platform::Ui().ShowMessage("未选文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool made = model_.ConvertEntry(row);
  // Restored before either outcome, so the failure message does not appear under the wait cursor.
  QApplication::restoreOverrideCursor();
  if (!made) {
    platform::Ui().ShowMessage("很遗憾，没有转换成功！"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  ShowEntries(row);
}

// The whole path is offered for editing, not just the name. An answer that is unchanged after
// trimming, or that the model refuses, leaves the list as it was.
void Tdlg_video_merge::RenameSelected() {
  const int row = Selected();
  if (row < 0) return;
  const AnsiString path = TVideoMerge::EntryPath(model_.Entries[row]);
  AnsiString answer = path;
  if (!hosts_.display.View().SmallInputBox("输入新名称"_gbk, answer, 450)) return;
  answer = Trim(answer);
  if (answer == path || !model_.RenameEntry(row, answer)) return;
  ShowEntries(row);
  Lab_Info->hide();
}

// Asks for a count, starting at 1, and takes entries from the selected row on. Once the model
// holds taken entries, the popup menu offers to put them down.
void Tdlg_video_merge::TakeAsked() {
  const int row = Selected();
  if (row < 0) return;
  int count = 1;
  if (!hosts_.display.View().AskNumber("提取几项"_gbk, count)) return;
  model_.TakeEntries(row, count);
}

void Tdlg_video_merge::ClipSelected() {
  const int row = Selected();
  if (row < 0 || !model_.IsSoundEntry(row)) return;
  Tdlg_play_music& clipper = PrepareSoundClipper(hosts_.folders, hosts_.workspaces);
  clipper.SetContext("video_merge");
  clipper.OpenMedia(TVideoMerge::EntryPath(model_.Entries[row]));
  clipper.show();
  clipper.raise();
}

void Tdlg_video_merge::ShowTotals() {
  AnsiString sounds, videos;
  model_.Totals(sounds, videos);
  LabA->setText(Q(sounds));
  LabV->setText(Q(videos));
  // The rows show time lines of their own, so they are repainted together with the sums.
  list_->viewport()->update();
}

void Tdlg_video_merge::Refresh() {
  // At least 1, because a progress bar whose range is 0 to 0 turns into a busy indicator.
  progress_->setMaximum(std::max(model_.Entries.Count(), 1));
  progress_->setValue(0);
  progress_->show();
  TBarProgress bar(progress_);
  model_.ProbeEntries(true, &bar);
  progress_->hide();
  // Back to the range set by the constructor, as the bar is shared with MergeAll, which does not
  // set a maximum.
  progress_->setMaximum(100);
  ShowEntries(Selected());
  ShowTotals();
}

// Looks for a document beside the video with the same name: "D:\a\lesson.mp4" leads to
// "D:\a\lesson.hl". When it exists, its path is left in the model and the dialog closes as
// accepted; the path must be set before accept so that the caller finds it.
void Tdlg_video_merge::OpenSourceOf(int row) {
  if (!EqualsNoCase(model_.Mode, "main") || row < 0 || row >= model_.Entries.Count()) return;
  if (model_.IsSoundEntry(row)) {
    Notice("音频文件，不可编辑"_gbk);
    return;
  }
  const AnsiString document = platform::ChangeFileExt(TVideoMerge::EntryPath(model_.Entries[row]), ".hl");
  if (!platform::FileExists(document)) {
    Notice("未发现对应的原始文件。"_gbk);
    return;
  }
  model_.SourceDocument = document;
  accept();
}

void Tdlg_video_merge::ResultPressed(bool right) {
  TMadeFileActions& act = actions_ != nullptr ? *actions_ : TMadeFileActions::Desktop();
  // While the marker is shown, the first press just turns it into the real path, or hides the
  // label if the file has gone. A further press opens the folder, or the file with the right
  // button.
  if (Lab_File->text() == Q("上次"_gbk)) {
    if (platform::FileExists(model_.LastVideo)) {
      ShowResult(model_.LastVideo, true);
    } else {
      platform::Ui().ShowMessage("文件已不存在"_gbk, "提示"_gbk, platform::kMsgOk);
      Lab_File->hide();
    }
    return;
  }
  if (model_.LastVideo.empty()) return;
  if (right)
    act.OpenFile(model_.LastVideo);
  else
    act.ShowInFolder(model_.LastVideo);
}

void Tdlg_video_merge::Share() {
  if (model_.LastVideo.empty()) return;
  ShowShareDialog(this, model_.ExeDir, model_.ShareTitle, {}, model_.LastVideo);
}

void Tdlg_video_merge::Download() {
  if (model_.LastVideo.empty()) return;
  (actions_ != nullptr ? *actions_ : TMadeFileActions::Desktop()).OfferToPhone(this, model_.LastVideo);
}

// Returning true keeps an event from its widget, returning false lets the widget handle it as
// well. The loop field and the result label are settled first; the rest is mouse work on the list.
bool Tdlg_video_merge::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EdV && event->type() == QEvent::MouseButtonDblClick) {
    AutoVideoLoops();
    return true;
  }
  if (watched == Lab_File && event->type() == QEvent::MouseButtonPress) {
    ResultPressed(static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
    return true;
  }
  if (watched != list_->viewport()) return QDialog::eventFilter(watched, event);
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  // Paint, resize and other events of the viewport are not mouse events and pass on untouched.
  if (mouse == nullptr) return false;
  const QPoint at = mouse->position().toPoint();
  // Outside the rows there is no item and the row becomes -1, which the cases below rely on.
  const int row = list_->row(list_->itemAt(at));
  const QRect rect = row >= 0 ? list_->visualItemRect(list_->item(row)) : QRect();
  // A little larger than the drawn cross. With the row's right edge at 399 and its top at 28, it
  // takes x from 383 and y up to 44, while the cross ends at 396 and 43.
  const bool onDelete = row >= 0 && at.x() >= rect.right() - kDeleteMark && at.y() <= rect.top() + kDeleteMark;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // The right button is left to the list, which needs it for the popup menu.
      if (mouse->button() == Qt::RightButton || row < 0) return false;
      if (onDelete) {
        // Deletes the row under the pointer, whichever row is selected.
        ShowEntries(model_.DeleteEntry(row));
        ShowTotals();
        return true;
      }
      // Comes before the play zone test, because PlaySelected plays the current row.
      list_->setCurrentRow(row);
      if (at.x() < rect.left() + kPlayZone) {
        PlaySelected();
        return true;
      }
      // Remembers where a drag would begin; the list still gets the press.
      dragIndex_ = row;
      return false;
    case QEvent::MouseMove:
      list_->viewport()->setCursor(onDelete ? Qt::PointingHandCursor : Qt::ArrowCursor);
      // The highlight follows the pointer while dragIndex_ stays at the starting row; the entry
      // itself moves on release.
      if (dragIndex_ >= 0 && (mouse->buttons() & Qt::LeftButton) && row >= 0) list_->setCurrentRow(row);
      return dragIndex_ >= 0 && (mouse->buttons() & Qt::LeftButton);
    case QEvent::MouseButtonRelease:
      // Pressing on row 0 and releasing on row 2 calls MoveEntry(0, 2). A release on the same row
      // or outside the rows moves nothing and just ends the drag.
      if (dragIndex_ >= 0 && row >= 0 && row != dragIndex_) {
        const int moved = model_.MoveEntry(dragIndex_, row);
        dragIndex_ = -1;
        ShowEntries(moved);
        return true;
      }
      dragIndex_ = -1;
      return false;
    default:
      return false;
  }
}

// The hosts and the parent count only when the window is made; later calls return the existing
// window and ignore both. After the window has been deleted, the next call makes a new one.
Tdlg_video_merge& VideoMergeWindow(const TVideoMergeHosts& hosts, QWidget* parent) {
  if (!Made()) Made() = new Tdlg_video_merge(hosts, parent);
  return *Made();
}

// Gives null while there is no window, for callers that must not create one.
Tdlg_video_merge* MadeVideoMergeWindow() { return Made().data(); }

}  // namespace hlxk
