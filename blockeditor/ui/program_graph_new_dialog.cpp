/*
 * Builds the new-file dialog: the common fields for name, size, folder, background and cover on
 * top, eight tab pages below. FillPageList fills a page's lists when the page is first shown and
 * notes it in filled_; SetFolder resets that for five pages. The widgets hold the user's input,
 * and Choices() reads the common fields and those of the current page. The dialog closes through
 * done() with kFinish, kImport, kMakePerson or kCancel, and only kFinish has to pass the check in
 * BitBtn1Click. A timer shows the caret's place while the dialog is visible.
 */
#include "blockeditor/ui/program_graph_new_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>

#include "blockeditor/new_program_wizard.h"
#include "blocklang/program_packages.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/path_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kCaretMs = 200;
const char* const kTextFilter = "*.txt|*.txt|*.*|*.*";

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

// Gives the widget back in its own type, so a member can be created, named and assigned in one
// expression.
template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QPushButton* Button(QWidget* parent, const char* caption, const char* hint = nullptr) {
  auto* b = new QPushButton(Q(platform::Utf8ToGbk(caption)), parent);
  if (hint) b->setToolTip(Q(platform::Utf8ToGbk(hint)));
  return b;
}

QLabel* Text(QWidget* parent, const char* utf8) { return new QLabel(Q(platform::Utf8ToGbk(utf8)), parent); }

// The memo's text as GBK lines joined by CR LF.
AnsiString MemoText(const QPlainTextEdit* memo) {
  AnsiString out;
  // Lines "a" and "b" give a, CR LF, b: the break stands between lines, with none added after the
  // last, and an empty memo gives an empty text.
  const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    if (i) out += "\r\n";
    out += platform::QStringToGbk(lines[i]);
  }
  return out;
}

TStringList Items(const QListWidget* list, bool tickedOnly) {
  // Rows come out in list order, so on the picture and video pages the order set with MoveListItem
  // is the order Choices returns.
  TStringList out;
  for (int i = 0; i < list->count(); ++i)
    if (!tickedOnly || list->item(i)->checkState() == Qt::Checked) out.Add(platform::QStringToGbk(list->item(i)->text()));
  return out;
}

AnsiString SelectedItem(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // A row may stay current with its selection cleared, so the selection is asked too.
  return item && item->isSelected() ? platform::QStringToGbk(item->text()) : AnsiString();
}

void FillList(QListWidget* list, const TStringList& names, bool checkable) {
  // The rows are built anew, so ticks, order and selection of the former ones are lost.
  list->clear();
  for (const AnsiString& name : names) {
    auto* item = new QListWidgetItem(Q(name), list);
    if (checkable) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // The state must be set even when unticked, since Qt draws no box for an item that has none.
      item->setCheckState(Qt::Unchecked);
    }
  }
}

// How a page's words are given, in the row: 语音 (chosen), 字幕 and 文字,
// named <prefix>_RB0 … <prefix>_RB2.
void AddWordsChoice(QWidget* page, QBoxLayout* row, const char* prefix, QRadioButton*& speech,
                    QRadioButton*& subtitles, QRadioButton*& text) {
  const char* const captions[] = {"语音", "字幕", "文字"};
  // The array points at the caller's members, so captions, buttons and names must keep one order:
  // Choices reads RB1 as 1, RB2 as 2 and otherwise gives 0.
  QRadioButton** buttons[] = {&speech, &subtitles, &text};
  for (int i = 0; i < 3; ++i) {
    const std::string name = std::string(prefix) + "_RB" + std::to_string(i);
    *buttons[i] = Named(new QRadioButton(Q(platform::Utf8ToGbk(captions[i])), page), name.c_str());
    row->addWidget(*buttons[i]);
  }
  speech->setChecked(true);
}

// Any key in a singer or dance list, like "不选", clears its choice.
void ClearOnKey(QListWidget* list) {
  InstallEventHook(list, [list](QEvent* e) {
    // The hook answers true for every key press, arrow keys included, so a row here is chosen with
    // the mouse. Both the selection and the current row are dropped.
    if (e->type() != QEvent::KeyPress) return false;
    list->clearSelection();
    list->setCurrentItem(nullptr);
    return true;
  });
}

}  // namespace

// Builds all the pages at once but reads no folder yet: Folder is set later, by SetFolder.
Tdlg_program_graph_new::Tdlg_program_graph_new(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg_program_graph_new"));
  setWindowTitle(Q("新建文件"_gbk));
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  outer->addLayout(grid);

  grid->addWidget(Text(this, "文件名"), 0, 0);
  EdFile = Named(new QLineEdit(this), "EdFile");
  grid->addWidget(EdFile, 0, 1, 1, 3);

  grid->addWidget(Text(this, "画面大小"), 1, 0);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(Text(this, "宽度"));
  EdWidth = Named(new QLineEdit(QStringLiteral("800"), this), "EdWidth");
  sizeRow->addWidget(EdWidth);
  sizeRow->addWidget(Text(this, "高度"));
  EdHeight = Named(new QLineEdit(QStringLiteral("600"), this), "EdHeight");
  sizeRow->addWidget(EdHeight);
  sizeRow->addWidget(Text(this, "像素"));
  sizeRow->addStretch();
  grid->addLayout(sizeRow, 1, 1, 1, 3);
  // The size buttons under the size, each showing its whole hint, in as
  // many rows as the dialog's width needs.
  auto* sizes = new TFlowLayout(nullptr, 4);
  for (const AnsiString& hint : SizeButtonHints()) {
    auto* b = new QToolButton(this);
    b->setToolTip(Q(hint));
    b->setText(Q(hint));
    // Each button keeps its own copy of its hint, which tells SizeButtonClick the size that is
    // wanted.
    connect(b, &QToolButton::clicked, this, [this, hint] { SizeButtonClick(hint); });
    sizes->addWidget(b);
  }
  grid->addLayout(sizes, 2, 1, 1, 3);

  // Makes one row of a button and a label, stores the label in the member passed in and returns
  // the button for connecting. The label itself keeps the chosen path, which PathShownIn reads
  // back.
  const auto pathRow = [&](int row, const char* name, const char* caption, QLabel*& label) {
    label = Named(new QLabel(this), name);
    auto* b = Button(this, caption);
    grid->addWidget(b, row, 0);
    grid->addWidget(label, row, 1, 1, 3);
    return b;
  };
  connect(pathRow(3, "Lab_Path", "更改文件夹", Lab_Path), &QPushButton::clicked, this, [this] {
    const AnsiString folder = platform::Ui().AskFolderName(platform::PathShownIn(Lab_Path));
    // Changes only the label, which TargetFileName reads. Folder, and with it the lists and the
    // starting folder of the file dialogs, stays as SetFolder left it.
    if (!folder.empty()) platform::ShowPathIn(Lab_Path, folder);
  });
  connect(pathRow(4, "Lab_Bk", "添加背景图片", Lab_Bk), &QPushButton::clicked, this, [this] {
    const AnsiString file = platform::Ui().AskOpenFileName(
        "图片文件( *.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.gif;*.bmp"_gbk, Folder);
    // A cancelled dialog gives an empty name and leaves the former choice.
    if (!file.empty()) platform::ShowPathIn(Lab_Bk, file);
  });
  connect(pathRow(5, "Lab_Voice", "添加背景声音", Lab_Voice), &QPushButton::clicked, this, [this] {
    const AnsiString file = platform::Ui().AskOpenFileName("声音文件( *.mp3;*.wav )|*.mp3;*.wav"_gbk, Folder);
    if (!file.empty()) platform::ShowPathIn(Lab_Voice, file);
  });
  grid->addWidget(Text(this, "封面题目"), 6, 0);
  EdCover = Named(new QLineEdit(this), "EdCover");
  EdCover->setToolTip(Q("分号分行，双击将文件夹作为封面文字"_gbk));
  InstallEventHook(EdCover, [this](QEvent* e) {
    if (e->type() != QEvent::MouseButtonDblClick) return false;
    EdCover->setText(Q(SplitAfterLast("\\", Folder)));
    return true;
  });
  grid->addWidget(EdCover, 6, 1, 1, 3);

  PageControl1 = Named(new QTabWidget(this), "PageControl1");
  // The tabs must be added in the order of the kWizard constants, because those numbers serve as
  // tab indexes here, in FillPageList, in ActiveMemo and in Choices.
  PageControl1->addTab(BuildBasicPage(), Q("基本"_gbk));
  PageControl1->addTab(BuildListPage(kWizardPictures, P1_ListBox1, P1_Voice), Q("图片组合"_gbk));
  PageControl1->addTab(BuildListPage(kWizardVideos, P2_ListBox1, P2_Voice), Q("视频组合"_gbk));
  PageControl1->addTab(BuildSongPage(), Q("歌曲字幕"_gbk));
  PageControl1->addTab(BuildFunPage(), Q("趣味动画"_gbk));
  // Hidden rather than left out, so the tabs after it keep their indexes.
  PageControl1->setTabVisible(kWizardFun, false);
  PageControl1->addTab(BuildCartoonPage(), Q("动漫人物"_gbk));
  PageControl1->addTab(BuildLecturePage(), Q("知识讲授"_gbk));
  PageControl1->addTab(BuildDrawingPage(), Q("动态绘画"_gbk));
  PageControl1->setCurrentIndex(kWizardBasic);
  // Connected only after the tabs are in place, since adding the first tab already sends
  // currentChanged. The page is -1 when no tab is current, hence the range test.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
    if (page >= 0 && page < 8 && !filled_[page]) FillPageList(page);
  });
  outer->addWidget(PageControl1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = Named(Button(this, "确定"), "BitBtn1");
  auto* cancel = Named(Button(this, "取消"), "BitBtn2");
  auto* import = Named(Button(this, "导入", "导入程序文件"), "BitBtn3");
  for (QPushButton* b : {ok, cancel, import}) buttons->addWidget(b);
  outer->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(kCancel); });
  connect(import, &QPushButton::clicked, this, [this] { ImportClick(); });

  CaretTimer = new QTimer(this);
  CaretTimer->setInterval(kCaretMs);
  connect(CaretTimer, &QTimer::timeout, this, [this] { ShowCaretPosition(); });
}

// --- Pages ---------------------------------------------------------------------------------------

QWidget* Tdlg_program_graph_new::BuildBasicPage() {
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  column->addWidget(Text(page, "根据文字内容生成字幕或语音。"));
  Memo1 = Named(new QPlainTextEdit(page), "Memo1");
  column->addWidget(Memo1, 1);
  auto* row = new QHBoxLayout;
  // RB0 means subtitles here, unlike on the pages built with AddWordsChoice, where it means
  // speech; Choices reads this page accordingly.
  RB0 = Named(new QRadioButton(Q("字幕"_gbk), page), "RB0");
  RB1 = Named(new QRadioButton(Q("语音"_gbk), page), "RB1");
  RB1->setChecked(true);
  LabXY = Named(new QLabel(page), "LabXY");
  for (QWidget* w : std::initializer_list<QWidget*>{RB0, RB1, LabXY}) row->addWidget(w);
  AddTextFileButtons(page, row, Memo1);
  column->addLayout(row);
  return page;
}

void Tdlg_program_graph_new::AddTextFileButtons(QWidget* page, QBoxLayout* row, QPlainTextEdit* memo) {
  auto* open = Button(page, "打开文本文件");
  auto* save = Button(page, "保存为文本文件");
  row->addWidget(open);
  row->addWidget(save);
  // Each pair of buttons holds the memo of its own page, so it does not depend on which tab is
  // current.
  connect(open, &QPushButton::clicked, this, [this, memo] { OpenTextFile(memo); });
  connect(save, &QPushButton::clicked, this, [this, memo] { SaveTextFile(memo); });
}

void Tdlg_program_graph_new::AddPersonPageButtons(QWidget* page, QBoxLayout* row, int pageIndex,
                                                  QPlainTextEdit* memo) {
  auto* refresh = Button(page, "刷新");
  auto* person = Button(page, "创建一个人物素材");
  row->addWidget(refresh);
  row->addWidget(person);
  connect(refresh, &QPushButton::clicked, this, [this, pageIndex] { FillPageList(pageIndex); });
  // Leaves at once with kMakePerson, without the check that BitBtn1Click makes.
  connect(person, &QPushButton::clicked, this, [this] { done(kMakePerson); });
  AddTextFileButtons(page, row, memo);
}

// Serves both the picture and the video page: pageIndex picks the texts and object names, and list
// and voice are references through which the members get their widgets.
QWidget* Tdlg_program_graph_new::BuildListPage(int pageIndex, QListWidget*& list, QCheckBox*& voice) {
  const bool pictures = pageIndex == kWizardPictures;
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  column->addWidget(Text(page, pictures ? "先将图片文件拷入当前工作目录，图片就会出现在列表框里。"
                                        : "先将视频文件拷入当前工作目录，视频就会出现在列表框里。"));
  column->addWidget(Text(page, pictures ? "然后勾选图片，调整图片先后顺序。" : "然后勾选视频，调整视频先后顺序。"));
  list = Named(new QListWidget(page), pictures ? "P1_ListBox1" : "P2_ListBox1");
  column->addWidget(list, 1);
  auto* row = new QHBoxLayout;
  auto* up = Button(page, "上移");
  auto* down = Button(page, "下移");
  auto* refresh = Button(page, "刷新");
  voice = Named(new QCheckBox(Q("语音"_gbk), page), pictures ? "P1_Voice" : "P2_Voice");
  voice->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{up, down, refresh, voice}) row->addWidget(w);
  column->addLayout(row);
  // The slots run long after this call, so they keep the list's pointer and not the reference
  // parameter.
  QListWidget* target = list;
  connect(up, &QPushButton::clicked, this, [this, target] { MoveListItem(target, true); });
  connect(down, &QPushButton::clicked, this, [this, target] { MoveListItem(target, false); });
  connect(refresh, &QPushButton::clicked, this, [this, pageIndex] { FillPageList(pageIndex); });
  return page;
}

QWidget* Tdlg_program_graph_new::BuildSongPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->addWidget(Text(page, "为背景音乐添加歌词"), 0, 0, 1, 3);
  P3_Memo1 = Named(new QPlainTextEdit(page), "P3_Memo1");
  grid->addWidget(P3_Memo1, 1, 0, 3, 1);
  auto* seconds = new QHBoxLayout;
  seconds->addWidget(Text(page, "每句歌词时长(秒)"));
  P3_ed = Named(new QSpinBox(page), "P3_ed");
  // Keeps the time for a lyric line between 1 second and 1 hour.
  P3_ed->setRange(1, 3600);
  P3_ed->setValue(4);
  seconds->addWidget(P3_ed);
  P3_LabXY = Named(new QLabel(page), "P3_LabXY");
  seconds->addWidget(P3_LabXY);
  grid->addLayout(seconds, 4, 0);
  grid->addWidget(Text(page, "唱歌人"), 0, 1);
  P3_ListBox1 = Named(new QListWidget(page), "P3_ListBox1");
  grid->addWidget(P3_ListBox1, 1, 1);
  auto* none = Button(page, "不选");
  grid->addWidget(none, 2, 1);
  grid->addWidget(Text(page, "舞蹈"), 0, 2);
  P3_ListBox2 = Named(new QListWidget(page), "P3_ListBox2");
  // The dances do not depend on the folder and are filled once here; the singers come from
  // FillPageList.
  FillList(P3_ListBox2, WizardDances(), false);
  grid->addWidget(P3_ListBox2, 1, 2);
  auto* refresh = Button(page, "刷新");
  grid->addWidget(refresh, 2, 2);
  // Clears the singer only; a dance is cleared by a key press in its own list.
  connect(none, &QPushButton::clicked, this, [this] {
    P3_ListBox1->clearSelection();
    P3_ListBox1->setCurrentItem(nullptr);
  });
  connect(refresh, &QPushButton::clicked, this, [this] { FillPageList(kWizardSong); });
  ClearOnKey(P3_ListBox1);
  ClearOnKey(P3_ListBox2);
  return page;
}

QWidget* Tdlg_program_graph_new::BuildCartoonPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->addWidget(Text(page, "给人物素材配上表情和动作。"), 0, 0, 1, 3);
  grid->addWidget(Text(page, "将动漫人物素材拷入当前工作文件夹，"), 1, 0, 1, 3);
  grid->addWidget(Text(page, "然后在下面列表框中选择人物。"), 2, 0, 1, 3);
  grid->addWidget(Text(page, "解说词"), 3, 0);
  grid->addWidget(Text(page, "人物素材"), 3, 1);
  grid->addWidget(Text(page, "动作"), 3, 2);
  grid->addWidget(Text(page, "表情"), 3, 3);
  P5_Memo1 = Named(new QPlainTextEdit(page), "P5_Memo1");
  P5_ListBox1 = Named(new QListWidget(page), "P5_ListBox1");
  P5_Act_ListBox1 = Named(new QListWidget(page), "P5_Act_ListBox1");
  P5_Exp_ListBox1 = Named(new QListWidget(page), "P5_Exp_ListBox1");
  // A sorted list orders its rows by their text, so the ticked names reach Choices in that order
  // and not in the order FillList added them.
  P5_Act_ListBox1->setSortingEnabled(true);
  P5_Exp_ListBox1->setSortingEnabled(true);
  grid->addWidget(P5_Memo1, 4, 0);
  grid->addWidget(P5_ListBox1, 4, 1);
  grid->addWidget(P5_Act_ListBox1, 4, 2);
  grid->addWidget(P5_Exp_ListBox1, 4, 3);
  auto* row = new QHBoxLayout;
  AddWordsChoice(page, row, "P5", P5_RB0, P5_RB1, P5_RB2);
  P5_LabXY = Named(new QLabel(page), "P5_LabXY");
  row->addWidget(P5_LabXY);
  AddPersonPageButtons(page, row, kWizardCartoon, P5_Memo1);
  grid->addLayout(row, 5, 0, 1, 4);
  return page;
}

QWidget* Tdlg_program_graph_new::BuildFunPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->addWidget(Text(page, "解说词"), 0, 0);
  grid->addWidget(Text(page, "动画"), 0, 1);
  // The page is built like the others although its tab is hidden, so its members are set wherever
  // they are read.
  P4_Memo1 = Named(new QPlainTextEdit(page), "P4_Memo1");
  P4_ListBox1 = Named(new QListWidget(page), "P4_ListBox1");
  grid->addWidget(P4_Memo1, 1, 0);
  grid->addWidget(P4_ListBox1, 1, 1);
  auto* row = new QHBoxLayout;
  AddWordsChoice(page, row, "P4", P4_RB0, P4_RB1, P4_RB2);
  row->addWidget(Text(page, "循环次数"));
  P4_EdLoop = Named(new QLineEdit(QStringLiteral("0"), page), "P4_EdLoop");
  row->addWidget(P4_EdLoop);
  row->addStretch();
  grid->addLayout(row, 2, 0, 1, 2);
  return page;
}

QWidget* Tdlg_program_graph_new::BuildLecturePage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->addWidget(Text(page, "根据人物素材和讲课内容生成讲课视频。"), 0, 0, 1, 2);
  grid->addWidget(Text(page, "将动漫人物素材拷入当前工作文件夹，"), 1, 0, 1, 2);
  grid->addWidget(Text(page, "然后在下面列表框中选择人物。"), 2, 0, 1, 2);
  grid->addWidget(Text(page, "知识内容"), 3, 0);
  grid->addWidget(Text(page, "人物素材"), 3, 1);
  P6_Memo1 = Named(new QPlainTextEdit(page), "P6_Memo1");
  P6_ListBox1 = Named(new QListWidget(page), "P6_ListBox1");
  grid->addWidget(P6_Memo1, 4, 0);
  grid->addWidget(P6_ListBox1, 4, 1);
  auto* row = new QHBoxLayout;
  // Radio buttons under one parent exclude each other. The two groups get a parent each, or
  // choosing a place would undo the choice between speech and subtitles.
  auto* speech = new QWidget(page);
  auto* speechRow = new QHBoxLayout(speech);
  P6_RB0 = Named(new QRadioButton(Q("语音"_gbk), speech), "P6_RB0");
  P6_RB1 = Named(new QRadioButton(Q("字幕"_gbk), speech), "P6_RB1");
  P6_RB0->setChecked(true);
  speechRow->addWidget(P6_RB0);
  speechRow->addWidget(P6_RB1);
  auto* place = new QWidget(page);
  auto* placeRow = new QHBoxLayout(place);
  placeRow->addWidget(Text(place, "人物位置"));
  P6_Mid = Named(new QRadioButton(Q("中间"_gbk), place), "P6_Mid");
  P6_Left = Named(new QRadioButton(Q("左下"_gbk), place), "P6_Left");
  P6_Right = Named(new QRadioButton(Q("右下"_gbk), place), "P6_Right");
  P6_Mid->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{P6_Mid, P6_Left, P6_Right}) placeRow->addWidget(w);
  P6_Black = Named(new QCheckBox(Q("黑板"_gbk), page), "P6_Black");
  P6_LabXY = Named(new QLabel(page), "P6_LabXY");
  for (QWidget* w : std::initializer_list<QWidget*>{speech, place, P6_Black, P6_LabXY}) row->addWidget(w);
  AddPersonPageButtons(page, row, kWizardLecture, P6_Memo1);
  grid->addLayout(row, 5, 0, 1, 2);
  return page;
}

QWidget* Tdlg_program_graph_new::BuildDrawingPage() {
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  column->addWidget(Text(page, "自动生成素材绘画过程视频。"));
  column->addWidget(Text(page, "将要展示绘画过程的素材拷入当前工作文件夹，"));
  column->addWidget(Text(page, "然后在下面列表框中选择。"));
  P7_ListBox1 = Named(new QListWidget(page), "P7_ListBox1");
  column->addWidget(P7_ListBox1, 1);
  auto* refresh = Button(page, "刷新");
  column->addWidget(refresh);
  connect(refresh, &QPushButton::clicked, this, [this] { FillPageList(kWizardDrawing); });
  connect(P7_ListBox1, &QListWidget::itemDoubleClicked, this, [this] { BitBtn1Click(); });
  // Enter in the list finishes like a double click. The key is taken here, because a dialog that
  // gets Enter presses its default button.
  InstallEventHook(P7_ListBox1, [this](QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    BitBtn1Click();
    return true;
  });
  return page;
}

// --- Folder, lists and memos ----------------------------------------------------------------------

void Tdlg_program_graph_new::SetFolder(const AnsiString& folder) {
  // Compared without regard to case: for the same folder the page, the ticks and the order stay as
  // the user left them.
  if (!EqualsNoCase(folder, Folder)) {
    // Going to the basic page first makes the next visit to a list page send currentChanged, which
    // fills the emptied list from the new folder. A cleared page left in front would send none and
    // stay empty while the dialog is open.
    PageControl1->setCurrentIndex(kWizardBasic);
    for (QListWidget* list : {P1_ListBox1, P2_ListBox1, P5_ListBox1, P6_ListBox1, P7_ListBox1}) list->clear();
    for (int page : {kWizardPictures, kWizardVideos, kWizardCartoon, kWizardLecture, kWizardDrawing})
      filled_[page] = false;
  }
  // An empty folder stands for 我的视频 under the program's folder. Folder is then read back from the
  // label, so it holds that path and not the empty text.
  platform::ShowPathIn(Lab_Path, folder.empty() ? platform::JoinPath(ProgramFolderPath, "我的视频"_gbk) : folder);
  Folder = platform::PathShownIn(Lab_Path);
}

void Tdlg_program_graph_new::FillPageList(int page) {
  // A refresh drops the former choice. With selectFirst the first person is chosen at once; the
  // song page passes false and starts without a singer.
  const auto persons = [this](QListWidget* list, bool selectFirst) {
    FillList(list, WizardListFiles(TWizardFiles::Persons, ResourceFolder, Folder), false);
    if (selectFirst && list->count() > 0) list->setCurrentRow(0);
  };
  switch (page) {
    case kWizardPictures:
      FillList(P1_ListBox1, WizardListFiles(TWizardFiles::Pictures, ResourceFolder, Folder), true);
      break;
    case kWizardVideos:
      FillList(P2_ListBox1, WizardListFiles(TWizardFiles::Videos, ResourceFolder, Folder), true);
      break;
    case kWizardSong: persons(P3_ListBox1, false); break;
    case kWizardCartoon:
      persons(P5_ListBox1, true);
      // Built-in names do not change with the folder: they go only into a list that is still
      // empty, so their ticks survive a refresh and a new folder.
      if (P5_Act_ListBox1->count() == 0) FillList(P5_Act_ListBox1, WizardBuiltInNames(false), true);
      if (P5_Exp_ListBox1->count() == 0) FillList(P5_Exp_ListBox1, WizardBuiltInNames(true), true);
      break;
    case kWizardLecture: persons(P6_ListBox1, true); break;
    case kWizardDrawing:
      FillList(P7_ListBox1, WizardListFiles(TWizardFiles::Materials, ResourceFolder, Folder), false);
      break;
    case kWizardFun:
      if (P4_ListBox1->count() == 0) FillList(P4_ListBox1, HelpRunList(BuiltInHelpText()), true);
      break;
    // A page without a list to fill, such as the basic one, is not marked as filled; asking for it
    // again does nothing.
    default: return;
  }
  filled_[page] = true;
}

void Tdlg_program_graph_new::MoveListItem(QListWidget* list, bool up) {
  const int row = list->currentRow();
  const int other = up ? row - 1 : row + 1;
  // Nothing moves without a current row, from the first row up or from the last row down. Row -1
  // needs its own test, since down would turn it into 0.
  if (row < 0 || other < 0 || other >= list->count()) return;
  // takeItem hands over the item itself, so its tick moves along, and it must go back into a list
  // or nobody owns it. Making it current again lets the next click move it further.
  QListWidgetItem* item = list->takeItem(row);
  list->insertItem(other, item);
  list->setCurrentRow(other);
}

// Gives the memo of the pages that have a caret label. The others give nullptr, the fun page
// included although it has a memo, so callers must test for it.
QPlainTextEdit* Tdlg_program_graph_new::ActiveMemo() const {
  switch (PageControl1->currentIndex()) {
    case kWizardBasic: return Memo1;
    case kWizardSong: return P3_Memo1;
    case kWizardCartoon: return P5_Memo1;
    case kWizardLecture: return P6_Memo1;
    default: return nullptr;
  }
}

void Tdlg_program_graph_new::ShowCaretPosition() {
  QPlainTextEdit* memo = ActiveMemo();
  if (memo == nullptr) return;
  QLabel* label = memo == Memo1 ? LabXY : memo == P3_Memo1 ? P3_LabXY : memo == P5_Memo1 ? P5_LabXY : P6_LabXY;
  const QTextCursor caret = memo->textCursor();
  // Counted from 1: a caret after three characters on the second line shows "4,2". A block is the
  // text between two line breaks, so a wrapped line counts once as a line.
  label->setText(QStringLiteral("%1,%2").arg(caret.columnNumber() + 1).arg(caret.blockNumber() + 1));
}

void Tdlg_program_graph_new::OpenTextFile(QPlainTextEdit* memo) {
  const AnsiString file = platform::Ui().AskOpenFileName(AnsiString(kTextFilter), Folder);
  if (file.empty()) return;
  std::string text;
  // A failed read shows its reason and leaves the memo untouched.
  if (const platform::FileResult read = platform::ReadWholeFile(file, text); !read.ok) {
    Tell(read.reason);
    return;
  }
  // The bytes are taken as GBK text and replace the whole memo.
  memo->setPlainText(Q(AnsiString(text)));
}

void Tdlg_program_graph_new::SaveTextFile(QPlainTextEdit* memo) {
  platform::FileDialogRequest request;
  request.filter = kTextFilter;
  request.defaultPath = Folder;
  request.defaultExt = "txt";
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  if (file.empty()) return;
  // Written as MemoText gives it, in GBK with CR LF between the lines. Only a failure is reported.
  if (const platform::FileResult written = platform::WriteWholeFile(file, MemoText(memo)); !written.ok)
    Tell(platform::SaveFailedMessage(written, file));
}

// --- Size, finishing, results ---------------------------------------------------------------------

void Tdlg_program_graph_new::SizeButtonClick(const AnsiString& hint) {
  // SizeButtonSize gets the hint, the width as typed and the present size as numbers; what it
  // returns overwrites both fields.
  const TWizardSize now{TextToInt(platform::QStringToGbk(EdWidth->text())),
                        TextToInt(platform::QStringToGbk(EdHeight->text()))};
  const TWizardSize size = SizeButtonSize(hint, platform::QStringToGbk(EdWidth->text()), now);
  EdWidth->setText(QString::number(size.width));
  EdHeight->setText(QString::number(size.height));
}

AnsiString Tdlg_program_graph_new::TargetFileName() const {
  // Put together from the widgets at each call, so BitBtn1Click checks the same name that Choices
  // returns as long as nothing is edited in between.
  return WizardTargetFileName(platform::PathShownIn(Lab_Path), platform::QStringToGbk(EdFile->text()));
}

// The hlxk:: is needed: the bare name would find this member and call itself without end.
AnsiString Tdlg_program_graph_new::StarterProgram() { return hlxk::StarterProgram(); }

void Tdlg_program_graph_new::BitBtn1Click() {
  const int page = PageControl1->currentIndex();
  const QPlainTextEdit* memo = ActiveMemo();
  // A page for which ActiveMemo gives nullptr passes an empty text to the check.
  const TStringList lines(memo ? MemoText(memo) : AnsiString());
  const AnsiString refusal = WizardFinishRefusal(platform::FileExists(TargetFileName()), page, lines);
  // An empty refusal means the dialog may finish; otherwise it stays open with everything typed
  // still in place.
  if (!refusal.empty()) {
    Tell(refusal);
    return;
  }
  done(kFinish);
}

void Tdlg_program_graph_new::ImportClick() {
  // Cancelling empties ImportFile and keeps the dialog open, so a result of kImport comes with a
  // file name.
  ImportFile = platform::Ui().AskOpenFileName("程序文件( *.g )|*.g|所有文件( *.* )|*.*"_gbk, Folder);
  if (!ImportFile.empty()) done(kImport);
}

// Sets the common fields and those of the current page; the rest keep the defaults of
// TWizardChoices, whatever was typed on other pages.
TWizardChoices Tdlg_program_graph_new::Choices() const {
  const auto text = [](const QLineEdit* edit) { return platform::QStringToGbk(edit->text()); };
  TWizardChoices c;
  c.targetFile = TargetFileName();
  c.widthText = text(EdWidth);
  c.heightText = text(EdHeight);
  c.background = platform::PathShownIn(Lab_Bk);
  c.sound = platform::PathShownIn(Lab_Voice);
  c.cover = text(EdCover);
  c.page = PageControl1->currentIndex();
  switch (c.page) {
    case kWizardBasic:
      c.text = MemoText(Memo1);
      c.subtitles = RB0->isChecked();
      break;
    case kWizardPictures:
    case kWizardVideos: {
      const bool pictures = c.page == kWizardPictures;
      c.ticked = Items(pictures ? P1_ListBox1 : P2_ListBox1, true);
      c.voice = (pictures ? P1_Voice : P2_Voice)->isChecked();
      break;
    }
    case kWizardSong:
      c.text = MemoText(P3_Memo1);
      // Singer and dance are empty when nothing is selected.
      c.singer = SelectedItem(P3_ListBox1);
      c.dance = SelectedItem(P3_ListBox2);
      c.lyricSeconds = IntToText(P3_ed->value());
      break;
    case kWizardCartoon:
      c.text = MemoText(P5_Memo1);
      c.person = SelectedItem(P5_ListBox1);
      c.actions = Items(P5_Act_ListBox1, true);
      c.expressions = Items(P5_Exp_ListBox1, true);
      // Speech gives 0, subtitles 1 and text 2, following the order in AddWordsChoice.
      c.textMode = P5_RB1->isChecked() ? 1 : P5_RB2->isChecked() ? 2 : 0;
      break;
    case kWizardLecture:
      c.text = MemoText(P6_Memo1);
      c.person = SelectedItem(P6_ListBox1);
      c.textMode = P6_RB1->isChecked() ? 1 : 0;
      // The middle gives 0, lower left 1 and lower right 2.
      c.place = P6_Left->isChecked() ? 1 : P6_Right->isChecked() ? 2 : 0;
      c.blackboard = P6_Black->isChecked();
      break;
    case kWizardDrawing: c.material = SelectedItem(P7_ListBox1); break;
    case kWizardFun:
      c.text = MemoText(P4_Memo1);
      c.textMode = P4_RB1->isChecked() ? 1 : P4_RB2->isChecked() ? 2 : 0;
      c.ticked = Items(P4_ListBox1, true);
      c.loopText = text(P4_EdLoop);
      break;
    default: break;
  }
  return c;
}

void Tdlg_program_graph_new::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CaretTimer->start();
  EdFile->setFocus();
  // The page in front may not have sent currentChanged since its list was last emptied or the
  // dialog was built, so a page not yet filled is filled here.
  const int page = PageControl1->currentIndex();
  if (page >= 0 && page < 8 && !filled_[page]) FillPageList(page);
}

void Tdlg_program_graph_new::hideEvent(QHideEvent* event) {
  CaretTimer->stop();
  QDialog::hideEvent(event);
}

}  // namespace hlxk
