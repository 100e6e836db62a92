/*
 * Builds and runs the floating window in which a tutorial's steps are listed, edited, tried out
 * and saved. The tutorial lives in edit_; handlers that change its steps call Refresh, which
 * copies steps, selection, file name and counts back into the widgets. A step being edited stays
 * in fields_ and the panel's text boxes until ConfirmStep hands it to edit_. The host supplies
 * folders, the selected element and target capture, the player runs steps, and the voices, folder
 * pane and commands objects add their own controls during BuildWindow. Timers save a working copy,
 * watch a pending capture, update buttons and auto-hide the window.
 */
#include "tutorials/ui/teach_edit_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "editor/block_editor_services.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/folder_archive.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "pages/ui/material_browser_dialog.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"
#include "tutorials/folder_packages.h"
#include "tutorials/tutorial_player_api.h"
#include "tutorials/ui/lesson_memo_edit.h"
#include "tutorials/ui/teach_edit_commands.h"
#include "tutorials/ui/teach_folder_pane.h"
#include "tutorials/ui/teach_edit_voices.h"  // step voices
#include "tutorials/ui/win_select_dialog.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The normal size in pixels. kHeight is also the height the window goes back to after auto-hide
// has shrunk it or when a capture finds it lower.
constexpr int kWidth = 691;
constexpr int kHeight = 278;
// The strike-through line in StepRowDelegate::paint sits at r.top() + 10, the middle of this
// height, so the two change together.
constexpr int kRowHeight = 20;
// Milliseconds between two working copies, one minute; the timer with this interval runs from
// showEvent to closeEvent.
constexpr int kWorkingCopyMs = 60 * 1000;

// Input panel purposes.
constexpr int kInputHint = 0;
constexpr int kInputFind = 1;
// These values go into inputPurpose_ together with kInputSearchFiles and kInputSearchFolders, and
// ConfirmInput tells the purposes apart by number, so no two may be equal. Find moves through the
// steps with edit_.Find, while mark sets the text whose rows are painted blue.
constexpr int kInputMark = 4;

// Text typed into Qt widgets passes through here before it reaches edit_, fields_ or a comparison;
// Q() is used for the way back to the widgets.
AnsiString Gbk(const QString& text) { return platform::QStringToGbk(text); }

// The steps drawn as the editor shows them.
class StepRowDelegate : public QStyledItemDelegate {
 public:
  // The list is the Qt parent and so owns the delegate. edit_ is held by reference, so rows are
  // drawn from the steps as they stand and not from the item texts.
  StepRowDelegate(const TTeachEdit& edit, QListWidget* list) : QStyledItemDelegate(list), edit_(edit), list_(list) {}

  // The same height for every row, which the list relies on because BuildWindow turns on
  // setUniformItemSizes.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kRowHeight};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int row = index.row();
    // Until Refresh has run, the list can hold more items than edit_ has steps; such a row is left
    // unpainted instead of reading past the end of Steps().
    if (row < 0 || row >= edit_.Count()) return;
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const TStepRowLook look = StepRowLook(edit_.Steps()[row], row);
    // The view shares one painter among the rows, so each return below this line must restore it,
    // or pen changes would leak into the next row.
    p->save();
    // A video split is a plain red bar: it has no number or text, and it looks the same when
    // selected.
    if (look.videoSplit) {
      p->fillRect(r, QColor(220, 0, 0));
      p->restore();
      return;
    }
    p->fillRect(r, selected ? QColor(0, 0, 255) : list_->palette().base().color());
    if (look.blank) {
      p->restore();
      return;
    }
    if (!look.note.empty()) {
      p->setPen(selected ? Qt::white : QColor(120, 120, 120));
      p->drawText(r.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, Q(look.note));
    }
    // The first matching case wins: disabled list, selected, located, marked, then black. During a
    // target capture the list is disabled, so the texts turn grey whatever their state.
    QColor colour = Qt::black;
    if (!list_->isEnabled())
      colour = QColor(128, 128, 128);
    else if (selected)
      colour = Qt::white;
    else if (edit_.RowLocated(row))
      colour = QColor(0, 128, 0);
    else if (edit_.RowMarked(row))
      colour = QColor(0, 0, 255);
    p->setPen(colour);
    p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(look.number + look.text));
    // The line where the try zone begins, at four fifths of the row: for a row from 0 to 499 it is
    // 499 * 4 / 5 = 399. RowPressed, RowDoubleClicked and the cursor shape in eventFilter use the
    // same fraction of the viewport width and must change with it.
    const int tryZone = (r.left() + r.right()) * 4 / 5;
    p->setPen(QColor(220, 220, 220));
    p->drawLine(tryZone, r.top(), tryZone, r.bottom());
    if (look.struck) {
      p->setPen(QColor(220, 0, 0));
      p->drawLine(r.left(), r.top() + 10, r.right(), r.top() + 10);
    }
    p->restore();
  }

 private:
  const TTeachEdit& edit_;
  QListWidget* list_;
};

// The first tutorial of an unpacked tutorial folder package: the one its
// "index.txt" names, else its first ".tzp"; empty when there is none.
AnsiString TutorialOfFolder(const AnsiString& folder) {
  std::string index;
  if (platform::ReadWholeFile(platform::JoinPath(folder, "index.txt"), index).ok) {
    // The name is the first line of the index, trimmed; an empty index gives an empty name and so
    // falls through to the file list.
    const AnsiString name = Trim(TStringList(index).Count() > 0 ? TStringList(index)[0] : AnsiString());
    // The index may name a bare file only: "a.tzp" is taken, while "sub/a.tzp", "c:a.tzp", ".."
    // and an empty line are not. A refused or absent name leads to the first tutorial file of the
    // folder.
    const bool inside = name.find_first_of("\\/:") == AnsiString::npos && name != ".." && !name.empty();
    if (inside && platform::FileExists(platform::JoinPath(folder, name))) return platform::JoinPath(folder, name);
  }
  const TStringList tutorials = TutorialFilesOf(folder);
  return tutorials.Empty() ? AnsiString() : platform::JoinPath(folder, tutorials[0]);
}

}  // namespace

// The order matters: BuildWindow makes the widgets that the timers' handlers touch, the working
// copy is read next, and Refresh then shows what was read.
Tdlg_teach_edit::Tdlg_teach_edit(TTeachEditHost& host, TTutorialPlayerApi& player, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      host_(host),
      player_(player),
      edit_(player),
      voices_(std::make_unique<TTeachEditVoices>(*this, host, player)) {  // step voices
  setObjectName(QStringLiteral("Tdlg_teach_edit"));
  setFont(QFont(Q("宋体"_gbk)));
  resize(kWidth, kHeight);
  BuildWindow();
  // This and the next three timers are only set up here. showEvent starts the save and button
  // timers, ArmCapture the capture timer and CycleWindowMode the hide timer.
  saveTimer_ = new QTimer(this);
  saveTimer_->setInterval(kWorkingCopyMs);
  connect(saveTimer_, &QTimer::timeout, this, [this] { WriteWorkingCopy(); });
  captureTimer_ = new QTimer(this);
  captureTimer_->setInterval(100);
  connect(captureTimer_, &QTimer::timeout, this, [this] { WatchCapture(); });
  buttonTimer_ = new QTimer(this);
  buttonTimer_->setInterval(200);
  connect(buttonTimer_, &QTimer::timeout, this, [this] { UpdateBottomButtons(); });
  // eventFilter takes a non-null hideTimer_ as the sign that the window is complete, so this timer
  // must be created after BuildWindow has made every widget the filter looks at.
  hideTimer_ = new QTimer(this);
  hideTimer_->setInterval(100);
  connect(hideTimer_, &QTimer::timeout, this, [this] { AutoHideTick(); });
  // Placed centred, its bottom 30 pixels above the screen's.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // With a free area of 1920 by 1040 at the origin, x becomes (1920 - 691) / 2 = 614 and y
    // becomes 1039 - 30 - 278 = 731, as QRect::bottom() is the last row inside the area.
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - kWidth) / 2, area.bottom() - 30 - kHeight);
  }
  platform::FileResult read;
  // A false result without a reason is passed over in silence; the user is told only when the read
  // gives a reason.
  if (!edit_.ReadWorkingCopy(host_.ProgramFolder(), &read) && !read.reason.empty()) {
    // A damaged working copy is kept aside, so that the next working copy
    // does not replace it.
    const AnsiString path = platform::JoinPath(host_.ProgramFolder(), kTeachEditWorkingCopy);
    const AnsiString aside = path + ".bad";
    // QFile::rename does not replace an existing file, so an older ".bad" file is removed first.
    // At most one such file is kept, the latest.
    QFile::remove(platform::ModelToQPath(aside));
    const bool kept = QFile::rename(platform::ModelToQPath(path), platform::ModelToQPath(aside));
    Tell(read.reason + (kept ? "\r\n"_gbk + "原来的文件改名为: "_gbk + platform::DisplayPath(aside) : AnsiString()));
  }
  Refresh();
  folderPane_->ShowFileFolder(edit_.TutorialFile());  // tutorial folder pane
}

// The timer's last copy can be up to a minute old and closeEvent stops the timer, so the final
// state is written here while edit_ and host_ can still be used.
Tdlg_teach_edit::~Tdlg_teach_edit() { WriteWorkingCopy(); }

// --- step voices, phone tutorials and generated tutorials
bool Tdlg_teach_edit::GeneratePhoneSteps(const AnsiString& programName) {
  return voices_->GeneratePhoneSteps(programName);
}
// The hlxk:: is needed: inside the class the plain name means this method, which would then call
// itself without end.
void Tdlg_teach_edit::PutProgramText(const AnsiString& text) { hlxk::PutProgramText(text); }
void Tdlg_teach_edit::SetSingleStepVideo(TSingleStepVideo* video) { voices_->SetSingleStepVideo(video); }
// --- end of step voices

QToolButton* Tdlg_teach_edit::Button(QWidget* parent, const char* name, const AnsiString& hint,
                                     const AnsiString& text) {
  // The parent owns the new button. An empty text means that the hint also serves as the caption.
  auto* b = new QToolButton(parent);
  // Names are more than labels: UpdateBottomButtons looks up "SB_Copy", "SB_Copy_Line" and
  // "SB_Paste" by name, so renaming one there or here stops its enabling without a compile error.
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(Q(hint));
  b->setText(Q(text.empty() ? hint : text));
  b->setAutoRaise(true);
  // The button is placed only if the parent already has a layout, so callers install the layout
  // before they add buttons.
  if (parent->layout() != nullptr) parent->layout()->addWidget(b);
  return b;
}

void Tdlg_teach_edit::BuildWindow() {
  // Made before anything else, because the caption bar, the splitter and the bottom bar below all
  // ask it for controls.
  folderPane_ = new TTeachFolderPane(*this, host_, player_);  // tutorial folder pane
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);

  // Caption bar: the file name, then its buttons at the right.
  auto* caption = new QWidget(this);
  caption->setObjectName(QStringLiteral("PnCaptionBar"));
  caption->setAutoFillBackground(true);
  caption->setFixedHeight(17 + 4);
  auto* captionLayout = new QHBoxLayout(caption);
  captionLayout->setContentsMargins(2, 0, 0, 0);
  PnCaption = new QLabel(caption);
  PnCaption->setObjectName(QStringLiteral("PnCaption"));
  captionLayout->addWidget(PnCaption, 1);
  folderPane_->AddCaptionButtons(caption);  // tutorial folder pane
  windowModeButton_ = Button(caption, "SB_Hide", "窗口自动隐藏"_gbk, "_");
  connect(windowModeButton_, &QToolButton::clicked, this, [this] { CycleWindowMode(); });
  connect(Button(caption, "SB_Close", "关闭"_gbk, "X"), &QToolButton::clicked, this, [this] { CloseClicked(); });
  layout->addWidget(caption);
  QPalette blue = caption->palette();
  blue.setColor(QPalette::Window, Qt::blue);
  blue.setColor(QPalette::WindowText, Qt::white);
  caption->setPalette(blue);
  PnCaption->setPalette(blue);

  // Toolbar.
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("Panel1"));
  // The buttons wrap into a second row where a wide font needs it, so that
  // every caption shows whole within the editor's width.
  auto* barLayout = new TFlowLayout(bar, 1);
  barLayout->setContentsMargins(2, 1, 2, 1);
  QToolButton* fresh = Button(bar, "SB_New", "新建文件(右键不清空)"_gbk, "新建"_gbk);
  // Without this policy a right click would not send customContextMenuRequested, which here starts
  // a new tutorial that keeps the steps.
  fresh->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(fresh, &QToolButton::clicked, this, [this] { NewTutorial(false); });
  connect(fresh, &QToolButton::customContextMenuRequested, this, [this] { NewTutorial(true); });
  connect(Button(bar, "SB_Open", "打开文件"_gbk, "打开"_gbk), &QToolButton::clicked, this, [this] { OpenTutorial(); });
  connect(Button(bar, "SB_AddFile", "加入文件"_gbk, "加入"_gbk), &QToolButton::clicked, this,
          [this] { AddTutorialFile(); });
  connect(Button(bar, "SB_Save", "保存文件"_gbk, "保存"_gbk), &QToolButton::clicked, this, [this] { SaveTutorial(); });
  connect(Button(bar, "SB_SaveAs", "另存为"_gbk, "另存"_gbk), &QToolButton::clicked, this, [this] { SaveTutorialAs(); });
  // "附加素材": one of the two shows, SB_SC while materials are attached.
  SB_SC = Button(bar, "SB_SC", "附加素材"_gbk, "有素材"_gbk);
  SB_SCB = Button(bar, "SB_SCB", "附加素材"_gbk, "素材"_gbk);
  for (QToolButton* b : {SB_SC, SB_SCB}) connect(b, &QToolButton::clicked, this, [this] { AttachMaterials(); });
  QToolButton* speak = Button(bar, "SpeedButton15", "语音(右键静音)"_gbk, "语音"_gbk);
  speak->setContextMenuPolicy(Qt::CustomContextMenu);
  // The left click passes false and the right click true, which the button's hint describes as
  // speaking and as staying mute.
  connect(speak, &QToolButton::clicked, this, [this] { player_.RequestNextStep(false); });
  connect(speak, &QToolButton::customContextMenuRequested, this, [this] { player_.RequestNextStep(true); });
  SB_Arrow = Button(bar, "SB_Arrow", "从图标获取箭头，点一下，然后点图标"_gbk, "取箭"_gbk);
  SB_ArrowB = Button(bar, "SB_ArrowB", "从图标获取箭头，点一下，然后点图标"_gbk, "改箭"_gbk);
  // The two capture buttons take turns in one place; UpdateArrowButtons decides later which of
  // them shows.
  SB_ArrowB->hide();
  connect(SB_Arrow, &QToolButton::clicked, this, [this] { ArmCapture(false); });
  connect(SB_ArrowB, &QToolButton::clicked, this, [this] { ArmCapture(true); });
  connect(Button(bar, "SpeedButton32", "换颜色"_gbk, "换色"_gbk), &QToolButton::clicked, this, [this] { ColourStepClicked(); });
  connect(Button(bar, "SB_ADD", "添加"_gbk), &QToolButton::clicked, this, [this] { StartStepEditor(kStepAppend); });
  connect(Button(bar, "SB_Del", "删除"_gbk), &QToolButton::clicked, this, [this] {
    edit_.DeleteSelected();
    Refresh();
  });
  connect(Button(bar, "SB_Mod", "修改"_gbk), &QToolButton::clicked, this, [this] { EditStep(); });
  connect(Button(bar, "SpeedButton4", "插入"_gbk), &QToolButton::clicked, this,
          [this] { StartStepEditor(kStepInsert); });
  connect(Button(bar, "SpeedButton5", "下移"_gbk), &QToolButton::clicked, this, [this] {
    edit_.MoveSelected(+1);
    Refresh();
  });
  connect(Button(bar, "SpeedButton6", "上移"_gbk), &QToolButton::clicked, this, [this] {
    edit_.MoveSelected(-1);
    Refresh();
  });
  voices_->AddToolButtons(bar);  // step voices and phone tutorials
  layout->addWidget(bar);

  // One-line input panel.
  PnHint = new QWidget(this);
  PnHint->setObjectName(QStringLiteral("PnHint"));
  auto* hintLayout = new QHBoxLayout(PnHint);
  hintLayout->setContentsMargins(2, 1, 2, 1);
  LabHint = new QLabel(PnHint);
  hintLayout->addWidget(LabHint);
  EdHint = new QLineEdit(PnHint);
  EdHint->setObjectName(QStringLiteral("EdHint"));
  hintLayout->addWidget(EdHint, 1);
  connect(EdHint, &QLineEdit::returnPressed, this, [this] { ConfirmInput(); });
  connect(Button(PnHint, "SB_HintOk", "确定"_gbk), &QToolButton::clicked, this, [this] { ConfirmInput(); });
  connect(Button(PnHint, "SB_HintCancel", "取消"_gbk), &QToolButton::clicked, this, [this] { CancelInput(); });
  PnHint->hide();
  layout->addWidget(PnHint);

  // Work area: the step list, or the step editing panel over it.
  work_ = new QStackedWidget(this);
  ListBox1 = new QListWidget(work_);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setItemDelegate(new StepRowDelegate(edit_, ListBox1));
  // Lets the list measure one row and use that size for the others, which holds because the
  // delegate gives them all one height.
  ListBox1->setUniformItemSizes(true);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  // Mouse events of a list arrive at its viewport and key events at the list itself, so both get
  // the filter. Tracking is needed for the cursor to change over the try zone with no button held.
  ListBox1->viewport()->installEventFilter(this);
  ListBox1->viewport()->setMouseTracking(true);
  ListBox1->installEventFilter(this);
  // Tutorial folder pane: the folder list and the file list left of the steps.
  auto* steps = new QSplitter(Qt::Horizontal, work_);
  steps->setObjectName(QStringLiteral("StepSplitter"));
  steps->setChildrenCollapsible(false);
  steps->addWidget(folderPane_->FolderPanel());
  steps->addWidget(folderPane_->FilePanel());
  steps->addWidget(ListBox1);
  // Index 2 is the step list, which takes the extra width when the window grows; the starting
  // widths are 60, 130 and 691 - 190 = 501.
  steps->setStretchFactor(2, 1);
  steps->setSizes({60, 130, kWidth - 190});
  // This must stay the first page of work_: ShowStepEditor returns to the step list through
  // widget(0).
  work_->addWidget(steps);

  PnEdit = new QWidget(work_);
  PnEdit->setObjectName(QStringLiteral("PnEdit"));
  auto* editLayout = new QVBoxLayout(PnEdit);
  editLayout->setContentsMargins(4, 2, 4, 2);
  editLayout->setSpacing(2);
  // Adds a labelled line and stores the new field in the member passed by reference. The line's
  // layout is returned so that the arrow line can take two more buttons after its field.
  const auto row = [this, editLayout](const AnsiString& label, QLineEdit*& edit, const char* name) {
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(Q(label), PnEdit));
    edit = new QLineEdit(PnEdit);
    edit->setObjectName(QString::fromLatin1(name));
    line->addWidget(edit, 1);
    editLayout->addLayout(line);
    return line;
  };
  row("语音"_gbk, EdVoice, "EdVoice");
  QHBoxLayout* arrowLine = row("箭头"_gbk, EdArrow, "EdArrow");
  auto* arrowMenu = new QToolButton(PnEdit);
  arrowMenu->setObjectName(QStringLiteral("SB_ArrowMenu"));
  arrowMenu->setText(Q("箭头"_gbk));
  arrowLine->addWidget(arrowMenu);
  connect(arrowMenu, &QToolButton::clicked, this,
          [this] { TargetMenu()->popup(QCursor::pos() + QPoint(2, 2)); });
  auto* offset = new QToolButton(PnEdit);
  offset->setObjectName(QStringLiteral("SB_Offset"));
  offset->setText(Q("加偏移量"_gbk));
  arrowLine->addWidget(offset);
  connect(offset, &QToolButton::clicked, this, [this] {
    const AnsiString target = Trim(Gbk(EdArrow->text()));
    // A target without a colon gets a sample offset to edit: "画布-所选素材" becomes "画布-所选素材:10,10".
    // One that has a colon, such as "画布-鼠标框选:0,0,100,100", is left alone.
    if (target.find(':') == AnsiString::npos) EdArrow->setText(Q(target + ":10,10"));
    EdArrow->setFocus();
  });
  connect(EdVoice, &QLineEdit::returnPressed, this, [this] { EdArrow->setFocus(); });
  connect(EdArrow, &QLineEdit::returnPressed, this, [this] { EdTxt->setFocus(); });
  EdArrow->installEventFilter(this);
  EdTxt = new QPlainTextEdit(PnEdit);
  EdTxt->setObjectName(QStringLiteral("EdTxt"));
  EdTxt->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The double click on the text arrives at the viewport, not at the text box, and eventFilter
  // compares with this object.
  EdTxt->viewport()->installEventFilter(this);
  editLayout->addWidget(EdTxt, 1);

  // The field buttons, the canvas targets, OK and cancel.
  auto* fieldsRow = new QWidget(PnEdit);
  auto* fieldsLayout = new TFlowLayout(fieldsRow, 1);
  fieldsLayout->setContentsMargins(0, 0, 0, 0);
  LabTxt = new QLabel(QStringLiteral("---"), fieldsRow);
  LabTxt->setObjectName(QStringLiteral("LabTxt"));
  LabTxt->setMaximumWidth(120);
  fieldsLayout->addWidget(LabTxt);
  SBHint_ = Button(fieldsRow, "SBHint", "校正文字"_gbk, "校正"_gbk);
  SBHintB_ = Button(fieldsRow, "SBHintB", "修改校正文字"_gbk, "改校正"_gbk);
  // A first correction starts from the spoken text, so that only the differing words need
  // changing; the second button starts from the correction already stored.
  connect(SBHint_, &QToolButton::clicked, this, [this] { ShowInput(kInputHint, Gbk(EdVoice->text())); });
  connect(SBHintB_, &QToolButton::clicked, this, [this] { ShowInput(kInputHint, fields_.hint); });
  SBChain_ = Button(fieldsRow, "SBChain", "自动链接下一句"_gbk, "链接"_gbk);
  SBChainB_ = Button(fieldsRow, "SBChainB", "清除链接"_gbk, "去链接"_gbk);
  connect(SBChain_, &QToolButton::clicked, this, [this] {
    fields_.chain = true;
    UpdateFieldButtons();
  });
  connect(SBChainB_, &QToolButton::clicked, this, [this] {
    fields_.chain = false;
    UpdateFieldButtons();
  });
  SBImg_ = Button(fieldsRow, "SBImg", "抓取当前页作为图片"_gbk, "图片"_gbk);
  SBImgB_ = Button(fieldsRow, "SBImgB", "清除图片"_gbk, "去图片"_gbk);
  SBFile_ = Button(fieldsRow, "SBFile", "抓取当前文件作为示例"_gbk, "示例"_gbk);
  SBFileB_ = Button(fieldsRow, "SBFileB", "清除文件"_gbk, "去示例"_gbk);
  connect(SBImg_, &QToolButton::clicked, this, [this] {
    AnsiString text;
    // When the host has no page to give, the field and its buttons stay as they were.
    if (!host_.PageText(text)) return;
    // The text's line breaks are escaped before it goes into the step field; the sample and the
    // attached materials are treated in the same way.
    fields_.image = EscapeBreaks78(text);
    UpdateFieldButtons();
  });
  connect(SBFile_, &QToolButton::clicked, this, [this] {
    AnsiString text;
    if (!host_.DocumentText(text)) return;
    fields_.sample = EscapeBreaks78(text);
    UpdateFieldButtons();
  });
  connect(SBImgB_, &QToolButton::clicked, this, [this] {
    fields_.image.clear();
    UpdateFieldButtons();
  });
  connect(SBFileB_, &QToolButton::clicked, this, [this] {
    fields_.sample.clear();
    UpdateFieldButtons();
  });
  // Makes a button that writes a fixed target. The lambda keeps its own copies of target and
  // sentence, since the arguments are gone when the click comes.
  const auto canvas = [this, fieldsRow](const char* name, const AnsiString& hint, const AnsiString& text,
                                         const AnsiString& target, const AnsiString& sentence) {
    QToolButton* b = Button(fieldsRow, name, hint, text);
    connect(b, &QToolButton::clicked, this, [this, target, sentence] { SetArrowFromButton(target, sentence); });
    return b;
  };
  canvas("SB_T_Sel", "画布-所选素材"_gbk, "所选"_gbk, "画布-所选素材"_gbk, {});
  canvas("SB_T_Bend", "画布-素材弯曲"_gbk, "弯曲"_gbk, "画布-素材弯曲"_gbk, {});
  canvas("SB_T_Paste", "画布-素材粘贴"_gbk, "粘贴"_gbk, "画布-素材粘贴"_gbk, "粘贴"_gbk);
  canvas("SB_T_Small", "小窗口教学"_gbk, "小窗"_gbk, "老师-小窗口图标"_gbk, "小窗口教学"_gbk);
  rectButton_ = canvas("SB_T_Rect", "画布-鼠标框选:0,0,100,100"_gbk, "框选"_gbk, "画布-鼠标框选:0,0,100,100"_gbk,
                       "将它们选中后，合并"_gbk);
  // A second handler on the same button: the first has put the sample rectangle into the arrow
  // field, and this one lets CaptureRect replace it. It stays armed for repeated drags until
  // ConfirmStep or CancelStep.
  connect(rectButton_, &QToolButton::clicked, this, [this] { rectCaptureArmed_ = true; });
  // The canvas targets that read the selected element.
  auto* canvasRow = new QWidget(PnEdit);
  auto* canvasLayout = new TFlowLayout(canvasRow, 1);
  canvasLayout->setContentsMargins(0, 0, 0, 0);
  // The number is the case in SelectionTargetClicked: 0 move, 1 scale, 2 pull, 3 change colour,
  // and 4, sent by the right click on the colour button, pick colour.
  const auto selection = [this, canvasRow](const char* name, const AnsiString& hint, const AnsiString& text, int which) {
    QToolButton* b = Button(canvasRow, name, hint, text);
    connect(b, &QToolButton::clicked, this, [this, which] { SelectionTargetClicked(which); });
    return b;
  };
  selection("SB_T_Move", "移动到所选素材位置"_gbk, "移到"_gbk, 0);
  selection("SB_T_Scale", "画布-缩放素材"_gbk, "缩放"_gbk, 1);
  selection("SB_T_Pull", "画布-素材拉面、拉线、拉形"_gbk, "拉面线形"_gbk, 2);
  QToolButton* colour = selection("SB_T_Colour", "换颜色"_gbk, "颜色"_gbk, 3);
  colour->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(colour, &QToolButton::customContextMenuRequested, this, [this] { SelectionTargetClicked(4); });
  // --- command-insert menus and drawing tools: EditMenu over the panel, its
  // command buttons, and ToolMenu from the bottom bar below.
  commands_ = new TTeachEditCommands(*this, {EdVoice, EdArrow, EdTxt}, host_, *this, keepOpen_);
  commands_->AddPanelButtons(*canvasRow);
  // --- end of command-insert menus and drawing tools
  editLayout->addWidget(canvasRow);
  connect(Button(fieldsRow, "sbOk", "确定"_gbk), &QToolButton::clicked, this, [this] { ConfirmStep(); });
  connect(Button(fieldsRow, "sbCancel", "取消"_gbk), &QToolButton::clicked, this, [this] { CancelStep(); });
  editLayout->addWidget(fieldsRow);
  work_->addWidget(PnEdit);
  layout->addWidget(work_, 1);

  // Status bar with the editor's own copy, paste and find.
  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("PnBottomBar"));
  auto* bottomLayout = new TFlowLayout(bottom, 1);
  bottomLayout->setContentsMargins(2, 0, 2, 0);
  PnBottom = new QLabel(bottom);
  PnBottom->setObjectName(QStringLiteral("PnBottom"));
  PnBottom->setMinimumWidth(80);
  bottomLayout->addWidget(PnBottom);
  folderPane_->AddBottomButtons(bottom);  // tutorial folder pane
  connect(Button(bottom, "SB_Copy", "复制"_gbk), &QToolButton::clicked, this, [this] { edit_.CopySelected(); });
  connect(Button(bottom, "SB_Paste", "粘贴"_gbk), &QToolButton::clicked, this, [this] {
    edit_.Paste(Gbk(QGuiApplication::clipboard()->text()));
    Refresh();
  });
  connect(Button(bottom, "SB_Copy_Line", "复制一行"_gbk), &QToolButton::clicked, this, [this] {
    edit_.DuplicateSelected();
    Refresh();
  });
  connect(Button(bottom, "SB_Find", "查找"_gbk), &QToolButton::clicked, this,
          [this] { ShowInput(kInputFind, edit_.FindText()); });
  connect(Button(bottom, "SB_FindNext", "继续查找"_gbk), &QToolButton::clicked, this, [this] {
    // With nothing searched for yet, the button opens the input panel as the find button does.
    // Otherwise the list is redrawn only when another match was found.
    if (edit_.FindText().empty())
      ShowInput(kInputFind, {});
    else if (edit_.FindNext())
      Refresh();
  });
  commands_->AddToolButton(*bottom);  // "动画绘图工具": command-insert menus and drawing tools
  voices_->AddBottomButtons(bottom);  // step voices: the program texts
  layout->addWidget(bottom);

  BuildListMenu();
  connect(ListBox1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // Set before a menu or dialog opens so that auto-hide does not shrink the window while the
    // pointer is away; AutoHideTick clears it.
    keepOpen_ = true;
    ListMenu->popup(ListBox1->viewport()->mapToGlobal(at));
  });
  // Dragging the window by its bars.
  dragBars_ = {caption, PnCaption, bar, bottom, PnBottom};
  // The labels are listed beside their bars so that a press on the text drags too. The buttons are
  // left out and keep their clicks.
  for (QObject* o : dragBars_) {
    o->installEventFilter(this);
    // The cast holds because every entry of dragBars_ is a widget. Tracking brings moves without a
    // pressed button, which eventFilter uses to unfold a shrunken window.
    static_cast<QWidget*>(o)->setMouseTracking(true);
  }
}

void Tdlg_teach_edit::BuildListMenu() {
  ListMenu = new QMenu(this);
  ListMenu->setObjectName(QStringLiteral("ListMenu"));
  // Adds an entry and returns its action, so that the caller can attach an enabling rule or make
  // it checkable.
  const auto item = [this](const AnsiString& text, auto run) {
    QAction* a = ListMenu->addAction(Q(text));
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  // Wraps a TTeachEdit command without arguments into a handler that also refreshes the window.
  // The returned lambda holds the member pointer by value, as it outlives this function.
  const auto changed = [this](void (TTeachEdit::*command)()) {
    return [this, command] {
      (edit_.*command)();
      Refresh();
    };
  };
  // The row commands are greyed while no row is selected (or, for the
  // rows below and above, while there are none).
  const auto rowSelected = [this] { return edit_.Selected() >= 0; };
  // Captures the locals by reference, which works because it is called only while BuildListMenu
  // runs; the rule it passes on holds nothing but this.
  const auto rowItem = [&](QAction* a) { EnableWhileOpen(ListMenu, a, rowSelected); };
  item("添加(&A)"_gbk, [this] { StartStepEditor(kStepAppend); });
  item("插入(&I)"_gbk, [this] { StartStepEditor(kStepInsert); });
  rowItem(item("修改(&M)"_gbk, [this] { EditStep(); }));
  rowItem(item("删除(&D)"_gbk, changed(&TTeachEdit::DeleteSelected)));
  rowItem(item("复制一行(&L)"_gbk, changed(&TTeachEdit::DuplicateSelected)));
  rowItem(item("复制(&C)"_gbk, [this] { edit_.CopySelected(); }));
  QAction* paste = item("粘贴(&P)"_gbk, [this] {
    edit_.Paste(Gbk(QGuiApplication::clipboard()->text()));
    Refresh();
  });
  ListMenu->addSeparator();
  // In a list of five rows the last is row 4, so the entry is offered for rows 0 to 3; the entry
  // for the rows above is offered from row 1 on.
  EnableWhileOpen(ListMenu, item("删除下面的所有行(&B)"_gbk, changed(&TTeachEdit::DeleteBelow)),
                  [this] { return edit_.Selected() >= 0 && edit_.Selected() < edit_.Count() - 1; });
  EnableWhileOpen(ListMenu, item("删除上面的所有行(&T)"_gbk, changed(&TTeachEdit::DeleteAbove)),
                  [this] { return edit_.Selected() > 0; });
  EnableWhileOpen(ListMenu, item("定位行"_gbk, changed(&TTeachEdit::Locate)),
                  [this] { return edit_.Selected() >= 0 && edit_.Selected() != edit_.LocatedRow(); });
  // Not greyed like its neighbours: without a located row the user is told so.
  item("删除到定位行"_gbk, [this] {
    if (!edit_.DeleteToLocated()) Tell("没有定位行?"_gbk);
    Refresh();
  });
  rowItem(item("临时删除/恢复"_gbk, changed(&TTeachEdit::ToggleDeleted)));
  item("视频分段"_gbk, changed(&TTeachEdit::InsertVideoSplit));
  item("插入运行语"_gbk, changed(&TTeachEdit::InsertRunSteps));
  // Offered only when the search upward ends on a row other than the selected one, so that
  // choosing it has a visible effect.
  EnableWhileOpen(ListMenu, item("向上找有程序的行"_gbk, changed(&TTeachEdit::FindProgramRowUp)), [this] {
    const int row = edit_.ProgramRowUp();
    return row >= 0 && row != edit_.Selected();
  });
  EnableWhileOpen(ListMenu,
                  item("复制所有语音文本"_gbk, [this] { QGuiApplication::clipboard()->setText(Q(edit_.AllVoiceText())); }),
                  [this] { return edit_.Count() > 0; });
  item("查找(&F)"_gbk, [this] { ShowInput(kInputMark, edit_.MarkText()); });
  EnableWhileOpen(ListMenu, item("打开文件所在的文件夹(&O)"_gbk, [this] {
                    if (edit_.TutorialFile().empty()) return;
                    const AnsiString folder = platform::ExtractFileDir(edit_.TutorialFile());
                    if (!OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(folder))))
                      Tell("没有可以打开文件夹的程序，文件夹在："_gbk + "\r\n" + platform::DisplayPath(folder));
                  }),
                  [this] { return !edit_.TutorialFile().empty(); });
  item("页面设置"_gbk, [this] { host_.OpenPaperSetup(); });
  ListMenu->addSeparator();
  voices_->AddMenuItems(ListMenu);  // generated tutorials
  QAction* fullScreen = item("主窗口全屏"_gbk, [this] {
    const bool on = !host_.MainFullScreen();
    // The notice is handed over before the switch, so that the host already has its text and size
    // when full screen begins.
    if (on) host_.SetSideNotice(edit_.Settings().sideNoticeText, edit_.Settings().sideNoticeFontSize);
    host_.SetMainFullScreen(on);
  });
  fullScreen->setCheckable(true);
  item("全屏左边广告"_gbk, [this] { EditSideNotice(); });
  ListMenu->addSeparator();
  EnableWhileOpen(ListMenu, item("快速走一遍流程"_gbk, [this] { RunThrough(edit_.Count() - 1); }),
                  [this] { return edit_.Count() > 0; });
  rowItem(item("快速走流程到选择位置"_gbk, [this] { RunThrough(edit_.Selected()); }));
  QAction* voiceOff = item("关闭语音"_gbk, [this] { player_.SetTutorVoiceOff(!player_.TutorVoiceOff()); });
  voiceOff->setCheckable(true);
  QAction* address = item("最后自动出现网址(&U)"_gbk, [this] {
    // The setting belongs to the tutorial and the player has its own flag, so both are changed
    // together; opening a file passes the setting on in the same way.
    edit_.Settings().showUrlAtEnd = !edit_.Settings().showUrlAtEnd;
    player_.SetShowAddressAtEnd(edit_.Settings().showUrlAtEnd);
  });
  address->setCheckable(true);
  QMenu* languages = ListMenu->addMenu(Q("编程语言"_gbk));
  struct Language {
    const AnsiString& text;
    const char* code;
  };
  std::vector<QAction*> languageItems;
  // One language is the tutorial's: the items are a choice.
  auto* languageGroup = new QActionGroup(languages);
  for (const Language& l : {Language{"图形(&G)"_gbk, "g"}, Language{"C语言(&C)"_gbk, "c"},
                            Language{"Python(&P)"_gbk, "p"}, Language{"JavaScript(&J)"_gbk, "j"}}) {
    QAction* a = languages->addAction(Q(l.text));
    a->setCheckable(true);
    languageGroup->addAction(a);
    a->setData(QString::fromLatin1(l.code));
    // A copy for the lambda, because the loop's element no longer exists when the entry is
    // clicked.
    const AnsiString code = l.code;
    connect(a, &QAction::triggered, this, [this, code] { edit_.Settings().language = code; });
    languageItems.push_back(a);
  }
  // Check marks are read afresh at each opening, since the player, the host or an opened file may
  // have changed these states without this menu.
  connect(ListMenu, &QMenu::aboutToShow, this, [this, paste, voiceOff, address, fullScreen, languageItems] {
    voiceOff->setChecked(player_.TutorVoiceOff());
    fullScreen->setChecked(host_.MainFullScreen());
    address->setChecked(edit_.Settings().showUrlAtEnd);
    const AnsiString& language = edit_.Settings().language;
    // Whatever is not "g", "p" or "j" is shown as C, an empty setting included; the setting itself
    // is not changed by this.
    const AnsiString shown = language == "g" || language == "p" || language == "j" ? language : AnsiString("c");
    for (QAction* a : languageItems) a->setChecked(Gbk(a->data().toString()) == shown);
    paste->setEnabled(PasteOffered());
  });
}

void Tdlg_teach_edit::EditSideNotice() {
  keepOpen_ = true;
  // The dialog works on a copy, so leaving it without confirming changes nothing.
  TStringList lines(edit_.Settings().sideNoticeText);
  if (!TextEditorWindow().EditLines(lines)) return;
  // Breaks at the end are cut before the comparison, so "A" followed by a line break equals a
  // stored "A" and does not mark the tutorial as modified.
  AnsiString text = lines.Text();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text == edit_.Settings().sideNoticeText) return;
  edit_.Settings().sideNoticeText = text;
  edit_.SetModified(true);
  host_.SetSideNotice(text, edit_.Settings().sideNoticeFontSize);
  Refresh();
}

void Tdlg_teach_edit::Refresh() {
  // Rows are added or dropped at the end until the numbers agree, and then all texts are set.
  // Reusing the items avoids rebuilding the list at every change.
  const int count = edit_.Count();
  while (ListBox1->count() > count) delete ListBox1->takeItem(ListBox1->count() - 1);
  while (ListBox1->count() < count) ListBox1->addItem(QString());
  for (int i = 0; i < count; ++i) ListBox1->item(i)->setText(Q(edit_.Steps()[i]));
  {
    // The selection is owned by edit_ and flows one way here; blocking the signals keeps this
    // update from looking like a choice made by the user.
    const QSignalBlocker block(ListBox1);
    ListBox1->setCurrentRow(edit_.Selected());
    if (edit_.Selected() < 0) ListBox1->clearSelection();
  }
  ListBox1->viewport()->update();
  const AnsiString file = edit_.TutorialFile();
  // The star after the name stands for unsaved changes; a tutorial without a file shows the
  // window's own title.
  PnCaption->setText(Q(file.empty() ? "教程编写"_gbk : platform::DisplayPath(file)) +
                     (edit_.Modified() ? QStringLiteral(" *") : QString()));
  PnBottom->setText(Q(edit_.LineCountText()));
  UpdateArrowButtons();
  // Exactly one of the two material buttons is visible, depending on whether materials are
  // attached.
  SB_SC->setVisible(!edit_.Settings().materials.empty());
  SB_SCB->setVisible(edit_.Settings().materials.empty());
  folderPane_->StepsChanged();  // tutorial folder pane: the used files
}

// --- Files ------------------------------------------------------------------

void Tdlg_teach_edit::Tell(const AnsiString& text) {
  platform::Ui().ShowMessage(text, "教程编写提示"_gbk, platform::kMsgOk);
}

void Tdlg_teach_edit::TellFailure(const platform::FileResult& result, const AnsiString& path) {
  // The reason given by the file operation is preferred; the general message with the path is for
  // a failure that gave none.
  Tell(result.reason.empty() ? "不能读写文件: "_gbk + platform::DisplayPath(path) : result.reason);
}

// True means the caller may replace the tutorial. Yes returns the result of the saving, so a
// cancelled or failed save stops the caller too; Cancel stops it as well.
bool Tdlg_teach_edit::AskSaveTutorial() {
  if (!edit_.Modified()) return true;
  keepOpen_ = true;
  const int answer = platform::Ui().ShowMessage("保存文件吗?"_gbk, "教程编写提示"_gbk, platform::kMsgYesNoCancel);
  if (answer == platform::kIdYes) return SaveTutorial();
  if (answer == platform::kIdNo) {
    // Answering No still leaves a copy of the discarded text in the work folder. If that copy
    // fails the user is told, but the caller goes on.
    const platform::FileResult copy = edit_.WriteUnsavedCopy(host_.WorkFolder(), host_.WriteContext());
    if (!copy.ok) TellFailure(copy, platform::JoinPath(host_.WorkFolder(), kTeachEditUnsavedCopy));
    return true;
  }
  return false;
}

void Tdlg_teach_edit::NewTutorial(bool keepSteps) {
  // While a panel is open the button acts as a cancel for it and does nothing more; a second click
  // starts the new tutorial. OpenTutorial behaves in the same way.
  if (!PnHint->isHidden() || StepEditorShown()) {
    CancelInput();
    CancelStep();
    return;
  }
  if (!AskSaveTutorial()) return;
  edit_.New(keepSteps);
  player_.SetShowAddressAtEnd(true);
  Refresh();
}

void Tdlg_teach_edit::OpenTutorial() {
  if (!PnHint->isHidden() || StepEditorShown()) {
    CancelInput();
    CancelStep();
    return;
  }
  if (!AskSaveTutorial()) return;
  platform::FileDialogRequest request;
  request.filter =
      "所有教程文件( *.tch;*.tzp;*.tzf)|*.tch;*.tzp;*.tzf|教程压缩文件( *.tzp )|*.tzp|教程文件( *.tch )|*.tch"_gbk;
  request.defaultExt = "tzp";
  request.defaultPath = edit_.TutorialFile().empty() ? host_.WorkFolder() : platform::ExtractFileDir(edit_.TutorialFile());
  keepOpen_ = true;
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (path.empty()) return;
  OpenTutorialPath(path);
}

// Returns whether a tutorial was opened. The extension decides: a ".tzf" is unpacked first and its
// tutorial opened from the folder, anything else goes straight to OpenTutorialFile.
bool Tdlg_teach_edit::OpenTutorialPath(const AnsiString& path) {
  if (!EqualsNoCase(platform::ExtractFileExt(path), ".tzf")) return OpenTutorialFile(path);
  // A tutorial folder package: unpacked into the folder of its name.
  const AnsiString folder = platform::ChangeFileExt(path, "");
  if (platform::DirectoryExists(folder))
    DeleteFolderFiles(folder);
  else if (!platform::ForceDirectories(folder)) {
    Tell("不能建立文件夹: "_gbk + platform::DisplayPath(folder));
    return false;
  }
  if (UnpackFolder(folder, path) < 0) return false;  // the unpacking told the user
  const AnsiString tutorial = TutorialOfFolder(folder);
  if (tutorial.empty()) {
    Tell("教程包里没有教程文件: "_gbk + platform::DisplayPath(path));
    return false;
  }
  return OpenTutorialFile(tutorial);
}

bool Tdlg_teach_edit::OpenTutorialFile(const AnsiString& path) {
  const platform::FileResult read = edit_.Open(path);
  if (!read.ok) {
    TellFailure(read, path);
    return false;
  }
  // The player does not read the tutorial's settings by itself here, so the flag is passed on
  // after every successful opening.
  player_.SetShowAddressAtEnd(edit_.Settings().showUrlAtEnd);
  Refresh();
  folderPane_->ShowFileFolder(path);  // tutorial folder pane
  return true;
}

bool Tdlg_teach_edit::SaveTutorial() {
  if (edit_.TutorialFile().empty()) return SaveTutorialAs();
  // Asked before saving, because afterwards the file exists in either case and a new one could not
  // be told from an old one.
  const bool existed = platform::FileExists(edit_.TutorialFile());
  const platform::FileResult written = edit_.Save(edit_.TutorialFile(), host_.WriteContext());
  if (!written.ok) TellFailure(written, edit_.TutorialFile());
  Refresh();
  // Tutorial folder pane: a new file is listed.
  if (written.ok && !existed) folderPane_->FillFiles(platform::ExtractFileName(edit_.TutorialFile()));
  return written.ok;
}

bool Tdlg_teach_edit::SaveTutorialAs() {
  platform::FileDialogRequest request;
  request.filter = "教程压缩文件( *.tzp )|*.tzp|教程文件( *.tch )|*.tch"_gbk;
  request.defaultExt = "tzp";
  // The dialog starts at the present file, or in the work folder for a tutorial that has none yet.
  request.defaultPath = edit_.TutorialFile().empty() ? host_.WorkFolder() : edit_.TutorialFile();
  keepOpen_ = true;
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  if (path.empty()) return false;
  const platform::FileResult written = edit_.Save(path, host_.WriteContext());
  if (!written.ok) TellFailure(written, path);
  Refresh();
  if (written.ok) folderPane_->ShowFileFolder(path);  // tutorial folder pane
  return written.ok;
}

void Tdlg_teach_edit::AttachMaterials() {
  keepOpen_ = true;
  // The button works as a switch: with materials attached it offers to clear them, and choosing
  // others takes a second click.
  if (!edit_.Settings().materials.empty()) {
    if (platform::Ui().ShowMessage("有附加素材，清除吗？"_gbk, "教程编写提示"_gbk, platform::kMsgYesNo) == platform::kIdYes)
      SetMaterials({});
    return;
  }
  Tdlg_sc& browser = MaterialBrowser();
  browser.InitBrowser(0);
  browser.Editing = false;
  if (browser.exec() != 1) return;
  // The built-in library travels with the program, not with a tutorial.
  if (browser.View() == Tdlg_sc::TView::Library) {
    Tell("系统素材，不能打包"_gbk);
    return;
  }
  const AnsiString materials = browser.GetSelectedRawData();
  if (Trim(materials).empty()) {
    Tell("没有发现素材"_gbk);
    return;
  }
  SetMaterials(materials);
  browser.FillMaterialList();  // its tutorial category shows them
}

// The settings receive the escaped text, which is saved with the tutorial, while the shared
// tutorial materials receive the plain text. Empty text clears both.
void Tdlg_teach_edit::SetMaterials(const AnsiString& materials) {
  edit_.Settings().materials = EscapeBreaks78(materials);
  TutorialMaterials().SetText(materials);
  BlockEditorServices().ClearPickCaches();
  edit_.SetModified(true);
  Refresh();
}

void Tdlg_teach_edit::AddTutorialFile() {
  platform::FileDialogRequest request;
  request.filter = "所有教程文件( *.tch;*.tzp)|*.tch;*.tzp|教程压缩文件( *.tzp )|*.tzp|教程文件( *.tch )|*.tch"_gbk;
  request.defaultExt = "tzp";
  request.defaultPath = host_.WorkFolder();
  keepOpen_ = true;
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (path.empty()) return;
  const platform::FileResult read = edit_.AddFile(path);
  if (!read.ok) TellFailure(read, path);
  Refresh();
}

// Called by the timer and the destructor, so a failure goes to the status line; a message box
// would interrupt the user every minute.
void Tdlg_teach_edit::WriteWorkingCopy() {
  const platform::FileResult written = edit_.WriteWorkingCopy(host_.ProgramFolder(), host_.WriteContext());
  if (!written.ok) platform::Ui().ShowStatusHint(written.reason);
}

// --- Rows -------------------------------------------------------------------

void Tdlg_teach_edit::RowPressed(int row, int x) {
  listClickX_ = x;
  // Compared before Select, which makes the pressed row the selected one and would turn every
  // press into a repeat.
  const bool sameRow = row == edit_.Selected() && row >= 0;
  edit_.Select(row);
  // The same row twice swaps the two capture buttons; another row shows SB_Arrow.
  if (sameRow && !SB_Arrow->isHidden())
    activeArrowButton_ = SB_ArrowB;
  else
    activeArrowButton_ = SB_Arrow;
  Refresh();
  folderPane_->StepRowSelected(sameRow);  // tutorial folder pane: the attached-file label
  // Row and buttons are up to date before the step runs. With a viewport 500 wide, a press at x =
  // 401 or more tries the step.
  if (row >= 0 && x > ListBox1->viewport()->width() * 4 / 5) TryStep(row);
}

void Tdlg_teach_edit::RowDoubleClicked(int row, int x) {
  // Inside the try zone a double click must not open the editor, as its first click has already
  // run the step.
  if (row < 0 || x >= ListBox1->viewport()->width() * 4 / 5) return;
  EditStep();
}

// Runs one step silently. The voice setting is put back afterwards, so a tutor the user had muted
// stays muted.
void Tdlg_teach_edit::TryStep(int row) {
  if (row < 0 || row >= edit_.Count()) return;
  const bool voiceOff = player_.TutorVoiceOff();
  player_.SetTutorVoiceOff(true);
  player_.SetTeachStep(row);
  player_.ExecuteTeachStep();
  player_.SetTutorVoiceOff(voiceOff);
}

void Tdlg_teach_edit::RunThrough(int last) {
  const bool voiceOff = player_.TutorVoiceOff();
  player_.SetTutorVoiceOff(true);
  // The bound comes from the player's own steps: with three steps and last = 5, rows 0 to 2 run.
  // An empty list or last = -1 gives -1 and the loop does not start.
  const int end = std::min(last, player_.TeachSteps().Count() - 1);
  for (int i = 0; i <= end; ++i) {
    player_.SetTeachStep(i);
    player_.ExecuteTeachStep();
  }
  player_.SetTutorVoiceOff(voiceOff);
}

void Tdlg_teach_edit::UpdateArrowButtons() {
  // SB_ArrowB acts on the selected row, so without a selection SB_Arrow shows even if the other
  // was the active one.
  QToolButton* shown = activeArrowButton_ == SB_ArrowB && edit_.Selected() >= 0 ? SB_ArrowB : SB_Arrow;
  SB_Arrow->setVisible(shown == SB_Arrow);
  SB_ArrowB->setVisible(shown == SB_ArrowB);
}

// --- Step panel ---------------------------------------------------------------

bool Tdlg_teach_edit::StepEditorShown() const { return work_->currentWidget() == PnEdit; }

void Tdlg_teach_edit::ShowStepEditor(bool shown) {
  // Page 0 is the splitter with the folder pane and the step list. The focus follows the page, so
  // keys go to the voice field or to the list's shortcuts.
  work_->setCurrentWidget(shown ? PnEdit : work_->widget(0));
  if (shown)
    EdVoice->setFocus();
  else
    ListBox1->setFocus();
}

// Each pair of buttons shows the one that fits: set while the field is empty, change or clear once
// it is filled. Call it after any change of the hint, chain, image or sample in fields_.
void Tdlg_teach_edit::UpdateFieldButtons() {
  SBHint_->setVisible(fields_.hint.empty());
  SBHintB_->setVisible(!fields_.hint.empty());
  SBChain_->setVisible(!fields_.chain);
  SBChainB_->setVisible(fields_.chain);
  SBImg_->setVisible(fields_.image.empty());
  SBImgB_->setVisible(!fields_.image.empty());
  SBFile_->setVisible(fields_.sample.empty());
  SBFileB_->setVisible(!fields_.sample.empty());
  LabTxt->setText(fields_.hint.empty() ? QStringLiteral("---") : Q(fields_.hint));
}

void Tdlg_teach_edit::StartStepEditor(int mode) {
  // The fields of the step edited last must go, or their hint, link, image and sample would slip
  // into the new step, since the panel shows them only through its buttons.
  fields_ = {};
  EdVoice->clear();
  EdArrow->clear();
  EdTxt->clear();
  edit_.StartStepEditor(mode);
  UpdateFieldButtons();
  ShowStepEditor(true);
}

void Tdlg_teach_edit::EditStep() {
  // edit_ fills fields_ with the selected step and remembers that it is being changed; on false
  // the panel stays closed.
  if (!edit_.EditStep(fields_)) return;
  EdVoice->setText(Q(fields_.voice));
  EdArrow->setText(Q(fields_.arrow));
  EdTxt->setPlainText(Q(fields_.txt));
  UpdateFieldButtons();
  ShowStepEditor(true);
}

void Tdlg_teach_edit::ConfirmStep() {
  // The text boxes are read only now, whereas hint, chain, image and sample were stored in fields_
  // as their buttons were used. edit_ knows whether to append, insert or replace from the earlier
  // StartStepEditor or EditStep.
  fields_.voice = Gbk(EdVoice->text());
  fields_.arrow = Gbk(EdArrow->text());
  // The memo's breaks are CR LF in the step.
  fields_.txt = ReplaceLineBreaks("\r\n", Gbk(EdTxt->toPlainText()));
  edit_.ConfirmStep(fields_);
  rectCaptureArmed_ = false;
  ShowStepEditor(false);
  Refresh();
}

void Tdlg_teach_edit::CancelStep() {
  // Ends the rectangle capture too, or a later drag on the canvas would still write into the
  // hidden arrow field.
  rectCaptureArmed_ = false;
  ShowStepEditor(false);
}

void Tdlg_teach_edit::SetArrowFromButton(const AnsiString& target, const AnsiString& sentence) {
  EdArrow->setText(Q(target));
  // The ready sentence fills a blank voice field only, so words already typed survive a change of
  // target.
  if (!sentence.empty() && Trim(Gbk(EdVoice->text())).empty()) EdVoice->setText(Q(sentence));
}

void Tdlg_teach_edit::SelectionTargetClicked(int which) {
  TSelectedElement element;
  // Null stands for no selected element; the target functions are still called and decide what
  // that gives.
  const TSelectedElement* selected = host_.SelectedElement(element) ? &element : nullptr;
  switch (which) {
    case 0: SetArrowFromButton(MoveToTarget(selected), "移动到合适位置"_gbk); break;
    case 1: SetArrowFromButton(ScaleTarget(selected), "素材缩放到合适大小"_gbk); break;
    case 2:
      // An empty result means there is no target for this element, and the arrow field keeps its
      // text.
      if (const AnsiString target = PullTarget(selected); !target.empty()) SetArrowFromButton(target, {});
      break;
    case 3: SetArrowFromButton(ColourTarget(selected, false), "换颜色"_gbk); break;
    default: SetArrowFromButton(ColourTarget(selected, true), "选颜色"_gbk); break;
  }
}

void Tdlg_teach_edit::ColourStepClicked() {
  TSelectedElement element;
  // The element is needed here, so without one nothing is inserted; the list is redrawn only when
  // a step was added.
  if (host_.SelectedElement(element) && edit_.InsertColourStep(&element)) Refresh();
}

QMenu* Tdlg_teach_edit::TargetMenu() {
  // The menu is built at first use and then reused, so it shows the groups the host offered at
  // that moment.
  if (targetMenu_ != nullptr) return targetMenu_;
  keepOpen_ = true;
  targetMenu_ = new QMenu(this);
  targetMenu_->setObjectName(QStringLiteral("TargetMenu"));
  for (const TTargetMenuGroup& group : TargetMenuGroups(host_.TargetMenuSource())) {
    // Window item picker: the group "窗口" is an item of its own that opens
    // Tdlg_win_select (its window list refreshed) and, on OK, sets the
    // target to "窗口-" + the picked path.
    if (group.items.Empty()) {
      QAction* pick = targetMenu_->addAction(Q(group.title + "& "));
      pick->setObjectName(QStringLiteral("WindowItemPicker"));
      connect(pick, &QAction::triggered, this, [this] {
        const AnsiString path = AskWindowTargetPath(this);
        if (!path.empty()) EdArrow->setText(Q("窗口-"_gbk + path));
      });
      continue;
    }
    QMenu* sub = targetMenu_->addMenu(Q(group.title + "& "));
    for (const AnsiString& text : group.items) {
      QAction* a = sub->addAction(Q(text + "& "));
      // The lambda keeps the plain group and item names, without the "& " added for the menu,
      // because the sentence and the target are worked out from them.
      const AnsiString title = group.title;
      connect(a, &QAction::triggered, this, [this, title, text] { TargetMenuItemClick(title, text); });
    }
  }
  return targetMenu_;
}

void Tdlg_teach_edit::TargetMenuItemClick(const AnsiString& group, const AnsiString& item) {
  const AnsiString sentence = TargetMenuItemSentence(item);
  // An item that has a sentence replaces the voice text even if something is typed there, unlike
  // SetArrowFromButton.
  if (!sentence.empty()) EdVoice->setText(Q(sentence));
  EdArrow->setText(Q(TargetMenuItemTarget(group, item)));
}

void Tdlg_teach_edit::TextDoubleClicked() {
  // A blank text box offers the ready commands (command-insert menus).
  if (Trim(Gbk(EdTxt->toPlainText())).empty()) {
    commands_->PopupEditMenu(QCursor::pos());
    return;
  }
  // Lines count from 0, so a double click on the third line passes 2. The present arrow text is
  // passed along, as the new target is worked out from it.
  const int line = EdTxt->textCursor().blockNumber();
  EdArrow->setText(Q(TextLineTarget(Trim(Gbk(EdArrow->text())), line)));
}

// --- Capture ------------------------------------------------------------------

void Tdlg_teach_edit::ArmCapture(bool forSelected) {
  // The capture changes the selected step only if asked to and if there is one; otherwise
  // captureForSelected_ is false. The choice is fixed now and used when CaptureTarget is called.
  captureForSelected_ = forSelected && edit_.Selected() >= 0;
  QToolButton* used = forSelected ? SB_ArrowB : SB_Arrow;
  activeArrowButton_ = used;
  used->setEnabled(false);
  // With the list disabled the selection cannot move by click or key while the target is awaited.
  ListBox1->setEnabled(false);
  host_.ArmTargetCapture();
  captureTimer_->start();
}

void Tdlg_teach_edit::WatchCapture() {
  // Polled every 100 milliseconds, so the buttons and the list also come back when the host stops
  // waiting without delivering a target.
  if (host_.WaitingForTarget()) return;
  captureTimer_->stop();
  SB_Arrow->setEnabled(true);
  SB_ArrowB->setEnabled(true);
  ListBox1->setEnabled(true);
}

void Tdlg_teach_edit::CaptureTarget(const TCapturedControl& control) {
  // Releases the list at once if the host is already done waiting; otherwise the timer does it at
  // a later tick.
  WatchCapture();
  if (edit_.CaptureTarget(control, captureForSelected_)) Refresh();
  keepOpen_ = true;
  // The click was made outside the editor, so auto-hide may have shrunk it; it is unfolded to show
  // the result, and keepOpen_ holds it open until the pointer has come back.
  if (height() < kHeight) resize(width(), kHeight);
}

void Tdlg_teach_edit::CaptureRect(int x1, int y1, int x2, int y2) {
  if (!rectCaptureArmed_) return;
  keepOpen_ = true;
  if (height() < kHeight) resize(width(), kHeight);
  // A drag from 10,20 to 110,80 gives "画布-鼠标框选:10,20,110,80", replacing the sample or the
  // rectangle before it.
  EdArrow->setText(Q("画布-鼠标框选:"_gbk + std::to_string(x1) + "," + std::to_string(y1) + "," +
                     std::to_string(x2) + "," + std::to_string(y2)));
}

// --- Input panel --------------------------------------------------------------

void Tdlg_teach_edit::ShowInput(int purpose, const AnsiString& preset) {
  // Remembered because all the searches and the correction share one panel, and ConfirmInput has
  // only this number to tell them apart.
  inputPurpose_ = purpose;
  const bool search = purpose == kInputSearchFiles || purpose == kInputSearchFolders;  // tutorial folder pane
  LabHint->setText(Q(purpose == kInputHint ? "校正文字"_gbk : search ? "检索文字"_gbk : "查找文字"_gbk));
  EdHint->setText(Q(preset));
  PnHint->show();
  EdHint->setFocus();
  EdHint->selectAll();
}

void Tdlg_teach_edit::ConfirmInput() {
  const AnsiString text = Trim(Gbk(EdHint->text()));
  PnHint->hide();
  if (inputPurpose_ == kInputHint) {
    // The correction belongs to the open step and reaches the tutorial only when ConfirmStep runs,
    // so the list needs no refresh here.
    fields_.hint = text;
    UpdateFieldButtons();
    return;
  }
  // Tutorial folder pane: searching the files or the folders.
  if (inputPurpose_ == kInputSearchFiles || inputPurpose_ == kInputSearchFolders) {
    folderPane_->Search(inputPurpose_ == kInputSearchFiles, text);
    return;
  }
  if (inputPurpose_ == kInputFind) edit_.Find(text);
  if (inputPurpose_ == kInputMark) edit_.SetMarkText(text);
  Refresh();
}

void Tdlg_teach_edit::CancelInput() { PnHint->hide(); }

// --- Window -------------------------------------------------------------------

void Tdlg_teach_edit::CloseClicked() {
  // Closes the innermost thing first: the input panel, then the step panel, and the window only
  // when neither is open.
  if (!PnHint->isHidden())
    CancelInput();
  else if (StepEditorShown())
    CancelStep();
  else
    close();
}

// Goes round three states: normal, auto-hide at the top of the screen with a green bar, and tall.
// The tooltip names the state that the next click brings, not the present one.
void Tdlg_teach_edit::CycleWindowMode() {
  QWidget* bar = PnCaption->parentWidget();
  QPalette palette = bar->palette();
  const auto colour = [&](const QColor& c) {
    // Starting from the bar's own palette changes the background alone, so the white caption text
    // set in BuildWindow remains.
    palette.setColor(QPalette::Window, c);
    bar->setPalette(palette);
  };
  if (windowMode_ == 0) {
    move(x(), 0);
    resize(width(), kHeight);
    hideTimer_->start();
    windowModeButton_->setToolTip(Q("大窗口"_gbk));
    colour(QColor(0, 128, 0));
    windowMode_ = 1;
  } else if (windowMode_ == 1) {
    hideTimer_->stop();
    // As tall as the parent but never lower than normal: a parent 900 high gives 900, one 200 high
    // gives 278.
    const int tall = parentWidget() != nullptr ? parentWidget()->height() : kHeight;
    resize(width(), std::max(kHeight, tall));
    windowModeButton_->setToolTip(Q("小窗口"_gbk));
    colour(Qt::blue);
    windowMode_ = 2;
  } else {
    hideTimer_->stop();
    resize(width(), kHeight);
    windowModeButton_->setToolTip(Q("窗口自动隐藏"_gbk));
    colour(Qt::blue);
    windowMode_ = 0;
  }
}

// Runs every 100 milliseconds in the auto-hide state. With the pointer outside, the window shrinks
// to a strip unless keepOpen_ or an open popup forbids it; with the pointer inside, it unfolds.
void Tdlg_teach_edit::AutoHideTick() {
  // Dragged above the top edge, the shrunken strip would lie off the screen and could not be
  // reached again.
  if (y() < 0) move(x(), 0);
  const bool inside = frameGeometry().contains(QCursor::pos());
  if (!inside) {
    pointerLeft_ = true;
    if (!keepOpen_ && QApplication::activePopupWidget() == nullptr) resize(width(), 5);
    return;
  }
  // keepOpen_ ends when the pointer comes back after having left. Set by a dialog opened from
  // inside the window, it thus lasts through the trip to the dialog and back, and the next leaving
  // shrinks the window again.
  if (pointerLeft_ && keepOpen_) keepOpen_ = false;
  pointerLeft_ = false;
  // 30 lies between the strip's 5 pixels and the normal 278, so a window already unfolded is not
  // resized at every tick.
  if (height() < 30) resize(width(), kHeight);
}

bool Tdlg_teach_edit::PasteOffered() const {
  // Both the menu entry and the bottom button use this rule: a row must be selected, and either
  // copied steps or some clipboard text that is not blank must be there.
  if (edit_.Selected() < 0) return false;
  if (!edit_.StepClipboard().empty()) return true;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard != nullptr && !clipboard->text().trimmed().isEmpty();
}

// Called every 200 milliseconds while the window is open, because the clipboard, the selection and
// the open panel change without any notice to these buttons.
void Tdlg_teach_edit::UpdateBottomButtons() {
  const bool free = !StepEditorShown();
  const bool row = edit_.Selected() >= 0;
  for (const char* name : {"SB_Copy", "SB_Copy_Line"})
    if (auto* b = findChild<QToolButton*>(QString::fromLatin1(name))) b->setEnabled(free && row);
  if (auto* b = findChild<QToolButton*>(QStringLiteral("SB_Paste"))) b->setEnabled(free && PasteOffered());
  folderPane_->UpdateButtons();  // tutorial folder pane
}

// --- Tutorial folder pane -----------------------------------------------------

bool Tdlg_teach_edit::OpenNextAutoTutorial() { return folderPane_->OpenNextAutoTutorial(); }

AnsiString Tdlg_teach_edit::SaveDocumentNumbered() { return folderPane_->SaveDocumentNumbered(); }

void Tdlg_teach_edit::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Saving and polling go on only while the window is in use; closeEvent stops both timers and the
  // next showing starts them again.
  saveTimer_->start();
  buttonTimer_->start();
  UpdateBottomButtons();
}

void Tdlg_teach_edit::closeEvent(QCloseEvent* event) {
  saveTimer_->stop();
  buttonTimer_->stop();
  QWidget::closeEvent(event);
}

// Handles the mouse and keys of the step list, double clicks in the step panel and dragging by the
// bars. Returning true keeps an event from its widget, and false lets the widget handle it as
// well.
bool Tdlg_teach_edit::eventFilter(QObject* watched, QEvent* event) {
  if (hideTimer_ == nullptr) return false;  // still being built
  const QEvent::Type type = event->type();
  if (watched == ListBox1->viewport()) {
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // The viewport also receives paint, resize and other events; they pass through untouched.
    if (mouse == nullptr) return false;
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      listClickX_ = mouse->position().toPoint().x();
      // Kept so that the release can be compared with it: pressing on one row and letting go on
      // another does nothing.
      lastPressedRow_ = ListBox1->indexAt(mouse->position().toPoint()).row();
      return false;
    }
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
      // A double click arrives as press, release, double click, release. The last release is
      // dropped, or RowPressed would run again and swap the capture buttons or try the step a
      // second time.
      if (swallowRelease_) {
        swallowRelease_ = false;
        return true;
      }
      const int row = ListBox1->indexAt(mouse->position().toPoint()).row();
      // Below the last row both values are -1, so a click there reaches RowPressed with no row.
      // The x of the press is passed, so a small slide does not change whether the try zone was
      // hit.
      if (row == lastPressedRow_) RowPressed(row, listClickX_);
      return false;
    }
    if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
      // Set even when the double click opens nothing, as its release still follows.
      swallowRelease_ = true;
      RowDoubleClicked(ListBox1->indexAt(mouse->position().toPoint()).row(), mouse->position().toPoint().x());
      return true;
    }
    if (type == QEvent::MouseMove) {
      const bool tryZone = mouse->position().toPoint().x() > ListBox1->viewport()->width() * 4 / 5;
      ListBox1->viewport()->setCursor(tryZone ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return false;
  }
  if (watched == ListBox1 && type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Space) {
      StartStepEditor(kStepAppend);
      return true;
    }
    if (key == Qt::Key_Delete) {
      edit_.DeleteSelected();
      Refresh();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      EditStep();
      return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      const int row = std::clamp(edit_.Selected() + (key == Qt::Key_Up ? -1 : 1), 0, edit_.Count() - 1);
      edit_.Select(row);
      Refresh();
      return true;
    }
    return false;
  }
  if (watched == EdArrow && type == QEvent::MouseButtonDblClick) {
    TargetMenu()->popup(QCursor::pos() + QPoint(2, 2));
    return true;
  }
  if (watched == EdTxt->viewport() && type == QEvent::MouseButtonDblClick) {
    // Delayed until the text box has handled the double click itself; by then its cursor stands on
    // the clicked line, which TextDoubleClicked reads.
    QTimer::singleShot(0, this, [this] { TextDoubleClicked(); });
    return false;
  }
  // The bars drag the window.
  const bool bar = std::find(dragBars_.begin(), dragBars_.end(), watched) != dragBars_.end();
  if (!bar) return QWidget::eventFilter(watched, event);
  if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The window has no system frame, so the bars stand in for a title bar and the window system
    // carries out the move. The handle is null until a native window exists.
    if (QWindow* w = windowHandle()) w->startSystemMove();
    return false;
  }
  // Unfolds a shrunken window as soon as the pointer moves over a bar, without waiting for the
  // next AutoHideTick.
  if (type == QEvent::MouseMove && hideTimer_->isActive() && height() < 30) resize(width(), kHeight);
  return QWidget::eventFilter(watched, event);
}

}  // namespace hlxk
