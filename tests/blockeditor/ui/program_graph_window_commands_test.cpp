// The block editor window's further commands: the 说话/字幕 paste menu,
// the edit menu's merge, track-line and speech items, "退出程序", the file
// panel, the main window's toolbars switch, "发送", the pack loop box and
// the picker's kind button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/editor_frame.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/motion_dialog.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "blockeditor/model_fixture.h"
#include "blocklang/statement_line_text.h"
#include "editor/media_services.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "shapes/png_image.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "support/fake_character_tool_hosts.h"
#include "support/fake_ui_services.h"
#include "support/modal_answers.h"
#include "support/fake_block_editor_main_window.h"
#include "support/fake_program_graph_questions.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Works the block editor window through its menus, buttons and double clicks, and checks the
// statement lines in its model, the recorded messages and the window's own state. The fixture
// shows the window and gives its model an in-memory clipboard that offers only text. A test
// usually fills the program with Program, moves the selection by setting SelStart and SelEnd, and
// triggers menu entries found by Item. Main windows, services and questions that a test owns are
// lent by pointer and must be taken back before the test ends.
class TextClipboard : public TEditClipboard {
 public:
  AnsiString Text() override { return text; }
  void SetText(std::string_view t) override { text = AnsiString(t); }
  bool HasFiles() override { return false; }
  bool HasPicture() override { return false; }
  AnsiString text;
};

// The members' order matters: the fake UI and the clipboard are declared before the window, so
// they are in place when it is made and are destroyed after it.
class ProgramGraphWindowCommandsTest : public fakes::SwitchesReset {
 protected:
  // Tests ask whether menus and panels are visible, which Qt answers with yes only while the
  // window itself is shown. The pending events are worked off so that a test starts from a settled
  // window.
  void SetUp() override {
    window.Model.Clipboard = &clipboard;
    window.show();
    window.SB_WinClick();
    QApplication::processEvents();
  }
  // Triggering an action from code does not close the popup it belongs to, so menus may still be
  // open here. They are hidden while the window still exists.
  void TearDown() override {
    for (QMenu* m : window.findChildren<QMenu*>()) m->hide();
  }
  AnsiString Line(const AnsiString& keyword, const char* id) const {
    return testing_support::CatalogueLine(window.Model, keyword, id);
  }
  // The ids given here become the statements' line ids, by which a test can tell which lines are
  // left. The returned model is the window's own, so a change to it is a change to the open
  // program.
  TProgramGraphModel& Program(std::initializer_list<std::pair<AnsiString, const char*>> lines, int selected) {
    return testing_support::AddStatements(window.Model, lines, selected);
  }
  // The caption must match in full, with the ampersand and shortcut letter, as in "字幕(&W)".
  // Callers use the result at once, so a caption that is changed in the window has to be changed
  // here too.
  QAction* Item(QMenu* menu, const AnsiString& caption) const {
    for (QAction* a : menu->actions())
      if (a->text() == Q(caption)) return a;
    ADD_FAILURE() << "no item " << platform::GbkToUtf8(caption);
    return nullptr;
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  TextClipboard clipboard;
  Tdlg_program_graph window;
};

TEST_F(ProgramGraphWindowCommandsTest, PastedTextIsOfferedAsSpeechOrSubtitles) {
  TProgramGraphModel& m = Program({{"说话"_gbk, "a"}}, 0);
  clipboard.text = "早上好\r\n再见"_gbk;
  window.PasteClick();
  EXPECT_TRUE(window.Paste_Txt_Menu()->isVisible());
  EXPECT_EQ(m.ProgramLines.Count(), 1) << "nothing changes before the choice";
  Item(window.Paste_Txt_Menu(), "字幕(&W)"_gbk)->trigger();
  // The old speech, one 字幕 for each of the two pasted lines and a closing 分段 make 4 lines. The
  // texts are stored as arguments with quotes around them.
  ASSERT_EQ(m.ProgramLines.Count(), 4);
  EXPECT_EQ(StatementKeyword(m.ProgramLines[1]), "字幕"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[2], 1), "\"再见\""_gbk);
  EXPECT_EQ(StatementKeyword(m.ProgramLines[3]), "分段"_gbk);

  // One line as speech goes into the selected speech's text editor.
  clipboard.text = "你好"_gbk;
  window.PasteClick();
  Item(window.Paste_Txt_Menu(), "说话(&S)"_gbk)->trigger();
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[0], 1), "\"你好\""_gbk);
}

TEST_F(ProgramGraphWindowCommandsTest, EditMenuItemsFollowTheSelectedStatement) {
  // Two moves stand next to each other because merging needs one before the selected move. The
  // speech and the track line each switch on a different entry.
  TProgramGraphModel& m =
      Program({{"相对移动"_gbk, "m1"}, {"相对移动"_gbk, "m2"}, {"说话"_gbk, "s"}, {"轨迹线"_gbk, "t"}}, 1);
  const auto items = [this] {
    // The entries are brought up to date when the menu is about to show. Emitting the signal does
    // that without opening the menu; otherwise the states of the previous selection would be read.
    Q_EMIT window.PopupMenu1()->aboutToShow();
    return std::tuple{Item(window.PopupMenu1(), "合并相对移动(&M)"_gbk)->isVisible(),
                      window.TrackMenu()->isEnabled(),
                      Item(window.PopupMenu1(), "说话转语音文件"_gbk)->isVisible(),
                      Item(window.PopupMenu1(), "编写教程"_gbk)->isVisible()};
  };
  EXPECT_EQ(items(), std::tuple(true, false, false, false));
  m.SelStart = m.SelEnd = 2;
  EXPECT_EQ(items(), std::tuple(false, false, true, false));
  m.SelStart = m.SelEnd = 3;
  EXPECT_EQ(items(), std::tuple(false, true, false, false));
  EXPECT_FALSE(Item(window.TrackMenu(), "橡皮擦(&B)"_gbk)->isEnabled()) << "no shape in point editing";

  // A track-line tool without a line on a paper does nothing.
  Item(window.TrackMenu(), "向左掉头(&L)"_gbk)->trigger();
  EXPECT_TRUE(ui.messages.empty());
  // "编写教程" shows while the tutorial editor is offered and opens it.
  struct Writer : TTutorialWriterOpener {
    int opened = 0;
    bool TutorialWritingOffered() override { return true; }
    bool WriteTutorial() override { return ++opened > 0; }
  } writer;
  SetTutorialWriterOpener(&writer);
  Q_EMIT window.PopupMenu1()->aboutToShow();
  EXPECT_TRUE(Item(window.PopupMenu1(), "编写教程"_gbk)->isVisible());
  Item(window.PopupMenu1(), "编写教程"_gbk)->trigger();
  EXPECT_EQ(writer.opened, 1);
  // The opener is registered globally and writer is local to this test, so it is withdrawn before
  // writer goes out of scope.
  SetTutorialWriterOpener(nullptr);

  m.SelStart = m.SelEnd = 1;
  Item(window.PopupMenu1(), "合并相对移动(&M)"_gbk)->trigger();
  EXPECT_EQ(m.ProgramLines.Count(), 3);
  EXPECT_EQ(TProgramGraphModel::StatementArg(m.ProgramLines[0], 0), "40");
}

TEST_F(ProgramGraphWindowCommandsTest, QuitAsksForTheProgramFirst) {
  TProgramGraphModel& m = Program({{"说话"_gbk, "a"}}, 0);
  fakes::FakeBlockEditorMainWindow mainWindow;
  // A reference, so each check reads the count as it is at that moment.
  const int& closes = mainWindow.closes;
  window.MainWindow = &mainWindow;
  m.ProgramFileName = "C:\\p\\a.g";  // changed against its (missing) file
  ui.answers = {platform::kIdCancel};
  auto* quit = window.PnCaption()->findChild<QToolButton*>("SpeedButton13");
  ASSERT_NE(quit, nullptr);
  // QRect's right() is left plus width minus 1, so a button that ends flush with the caption has
  // its right edge at width minus 1.
  EXPECT_EQ(quit->geometry().right(), window.PnCaption()->width() - 1) << "at the caption's right end";
  quit->click();
  EXPECT_EQ(closes, 0) << "cancelled";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNoCancel);
  // With "no" the editor closes without saving, so the single close counted here comes from this
  // second click.
  ui.answers = {platform::kIdNo};
  quit->click();
  EXPECT_EQ(closes, 1);
  window.MainWindow = nullptr;
}

TEST_F(ProgramGraphWindowCommandsTest, FilePanelWidensTheWindowAndListsTheFolder) {
  auto* open = window.findChild<QToolButton*>("SB_Left");
  auto* close = window.findChild<QToolButton*>("SB_Right");
  ASSERT_NE(open, nullptr);
  ASSERT_NE(close, nullptr);
  open->click();
  EXPECT_FALSE(window.PnLeft()->isHidden());
  EXPECT_TRUE(open->isHidden());
  EXPECT_FALSE(close->isHidden());
  // The window grows by the panel's width plus 3 pixels, and closing the panel must bring it back
  // to exactly the narrow width. The two buttons take turns: only the one that applies is shown.
  EXPECT_EQ(window.width(), kEditorNarrowWidth + window.PnLeft()->width() + 3);
  close->click();
  EXPECT_TRUE(window.PnLeft()->isHidden());
  EXPECT_EQ(window.width(), kEditorNarrowWidth);
  EXPECT_NE(window.Rubbish_Menu(), nullptr);
}

TEST_F(ProgramGraphWindowCommandsTest, MainToolbarsSwitchAndTheAutoHide) {
  fakes::FakeBlockEditorMainWindow mainWindow;
  mainWindow.pagePanelShown = true;
  mainWindow.toolPanelsSwitchPagePanel = true;
  // The fake adds one entry per call, so the list shows both what was asked and how often.
  const std::vector<bool>& shown = mainWindow.toolPanelsShown;
  window.MainWindow = &mainWindow;
  auto* button = window.findChild<QToolButton*>("SB_mainWin");
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(shown, std::vector<bool>{false});
  EXPECT_FALSE(window.Timer_auto_hide()->isActive());
  EXPECT_EQ(button->toolTip(), Q("显示主窗口工具条"_gbk));
  button->click();
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
  EXPECT_TRUE(window.Timer_auto_hide()->isActive());
  EXPECT_EQ(button->toolTip(), Q("不显示主窗口工具条"_gbk));
  // The second click left the timer running; it is stopped before the main window is taken away,
  // so it cannot fire later.
  window.Timer_auto_hide()->stop();
  window.MainWindow = nullptr;
}

TEST_F(ProgramGraphWindowCommandsTest, SendingRefusesAChineseFileName) {
  window.Model.ProgramFileName = "C:\\p\\我的.g"_gbk;
  // The 1 brings up the send button beside the hint, while the 0 used further down hides it.
  window.ShowHintMessage("已保存"_gbk, 1);
  auto* send = window.PnHint()->findChild<QToolButton*>("SB_Hintb");
  ASSERT_NE(send, nullptr);
  EXPECT_FALSE(send->isHidden()) << "a saved program's link offers it";
  send->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "要发送的程序，文件名中不能有汉字"_gbk);
  // After the refusal the hint stays open, so the button can be pressed again; after a successful
  // send it closes.
  EXPECT_FALSE(window.PnHint()->isHidden());
  window.ShowHintMessage("别的"_gbk, 0);
  EXPECT_TRUE(send->isHidden());

  // A plain name goes to the program share with its title.
  struct Shares : TMediaServices {
    AnsiString title, file;
    // Only the title and the file are kept, as the checks need nothing else. Returning true
    // reports the share as done.
    bool ShareProgram(const AnsiString& t, const AnsiString&, const AnsiString& f) override {
      title = t;
      file = f;
      return true;
    }
  } shares;
  SetMediaServices(&shares);
  window.Model.ProgramFileName = "C:\\p\\cat.g";
  window.ShowHintMessage("已保存"_gbk, 1);
  send->click();
  EXPECT_TRUE(window.PnHint()->isHidden());
  EXPECT_EQ(shares.title, "生成完毕"_gbk);
  EXPECT_EQ(shares.file, "C:\\p\\cat.g");
  SetMediaServices(nullptr);
}

TEST_F(ProgramGraphWindowCommandsTest, TheLoopBoxShowsOnAnEmptyLineOfAProgramWithPacks) {
  TProgramGraphModel& m = Program({{"说话"_gbk, "a"}}, 0);
  // The character \x03 sets the line's id apart from its statement, here p1. The pack is written
  // as raw text together with the statement inside it.
  m.ProgramLines.Add("打包模块=包名=x\x05说话=说话:好\x03p1"_gbk);
  m.ProgramLines.Add("");
  m.SelStart = m.SelEnd = 2;
  // PanelLine holds the line that the panel was built for. With -1 it matches none, so Refresh
  // builds the panel anew.
  m.PanelLine = -1;
  window.StatementPanel().Refresh();
  ASSERT_FALSE(window.PnLoop()->isHidden());
  auto* loop = window.PnLoop()->findChild<QSpinBox*>("EdLoop");
  ASSERT_NE(loop, nullptr);
  // Cleared so that the flag checked below can only have been set by the loop box.
  m.Modified = false;
  loop->setValue(3);
  EXPECT_EQ(m.ProgramHeader.packLoopCount, 3);
  EXPECT_TRUE(m.Modified);
  m.SelStart = m.SelEnd = 0;
  window.StatementPanel().Refresh();
  EXPECT_TRUE(window.PnLoop()->isHidden());
}

TEST_F(ProgramGraphWindowCommandsTest, PickerKindButtonOffersNewAndEditCommands) {
  Program({{"调出素材"_gbk, "a"}, {"人物动作"_gbk, "b"}}, 1);
  window.StatementPanel().Refresh();
  QToolButton* kind = nullptr;
  // The kind button is recognised by having neither text nor tool tip, and the first such button
  // is taken. Another bare button placed before it in the panel would be picked instead.
  for (auto* b : window.PnB()->findChildren<QToolButton*>())
    if (b->text().isEmpty() && b->toolTip().isEmpty() && kind == nullptr) kind = b;
  ASSERT_NE(kind, nullptr);
  kind->click();
  ASSERT_TRUE(window.PickerMenu()->isVisible());
  // 新建动作 opens the motion chooser on the person; cancelled, the editor
  // stays; confirmed, the frames make a new document and the editor goes.
  fakes::FakeCharacterToolHosts hosts;
  std::unique_ptr<TCharacterTools> tools = InstallCharacterTools(hosts.Hosts(), nullptr);
  {
    // The answer is set up before the trigger because the chooser is modal and the trigger returns
    // only once it is closed. The block ends this set of answers before the next one is made.
    testing_support::ModalAnswers answers({[](QWidget* w) {
      auto* chooser = qobject_cast<Tdlg_motion*>(w);
      ASSERT_NE(chooser, nullptr);
      EXPECT_EQ(chooser->PageControl1->currentIndex(), 0);
      // Closing with 2 counts as cancelled, closing with 1 further down as confirmed.
      chooser->done(2);
    }});
    Item(window.PickerMenu(), "新建动作"_gbk)->trigger();
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(window.isVisible()) << "the editor stays while nothing was chosen";
  int frames = 0;
  testing_support::ModalAnswers answers({[&frames](QWidget* w) {
    auto* chooser = qobject_cast<Tdlg_motion*>(w);
    ASSERT_NE(chooser, nullptr);
    chooser->ActionClicked(0);
    // Read while the chooser is still open with the motion picked; the new document must later
    // have exactly this many pages.
    frames = chooser->Chooser().Player().FrameCount();
    chooser->done(1);
  }});
  kind->click();
  Item(window.PickerMenu(), "新建动作"_gbk)->trigger();
  // Done before the ASSERT, which could leave the test early with the tools still installed on
  // hosts that are about to be destroyed.
  UninstallCharacterTools();
  ASSERT_GT(frames, 1);
  EXPECT_EQ(hosts.open.doc.PageCount, frames);
  EXPECT_EQ(hosts.documents.kind, 2);
  EXPECT_FALSE(window.isVisible()) << "the main window took over";
}

TEST_F(ProgramGraphWindowCommandsTest, DeletingASelectionThatCutsThroughABlockTakesItsCloser) {
  TProgramGraphModel& m = Program({{"说话"_gbk, "a"}, {"条件"_gbk, "b"}, {"说话"_gbk, "c"}}, 1);
  // The literal is split on purpose: written in one piece, \x03d would be read as a single hex
  // escape and the id d would be lost.
  m.ProgramLines.Add("endif\x03" "d");
  m.ProgramLines.Add(Line("字幕"_gbk, "e"));
  m.SelEnd = 2;
  Item(window.Del_Menu(), "删除选择项(&L)"_gbk)->trigger();
  ASSERT_EQ(m.ProgramLines.Count(), 2);
  EXPECT_EQ(StatementLineId(m.ProgramLines[1]), "e") << "no endif is left behind";
  m.Undo();
  // A single undo brings back the selected lines and the endif together.
  EXPECT_EQ(m.ProgramLines.Count(), 5);
}

TEST_F(ProgramGraphWindowCommandsTest, DoubleClicksOnStatementsPreviewOrEdit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The sides differ, so a quarter turn can be told from the size: 40 by 30 becomes 30 by 40.
  QImage cat(40, 30, QImage::Format_RGB32);
  cat.fill(QColor(0, 200, 0));
  ASSERT_TRUE(cat.save(dir.path() + QStringLiteral("/猫.png")));
  const AnsiString file = platform::QPathToModel(dir.path() + QStringLiteral("/猫.png"));
  TProgramGraphModel& m = Program({{"调出素材"_gbk, "a"}, {"分段"_gbk, "h"}, {"说话"_gbk, "s"}}, 0);
  // Argument 0 of the statement is the picture's path, in the form the model uses.
  m.ProgramLines[0] = SetParamValue(m.ProgramLines[0], 0, file);
  m.PanelLine = -1;
  window.StatementPanel().Refresh();
  // The picture goes to the zoom and crop dialog; turned there, it is
  // saved beside the file and the statement names it.
  bool shown = false;
  // DoubleClickStatement does not return while the dialog is open, so the clicks are queued
  // beforehand and run inside the dialog's event loop.
  QTimer::singleShot(0, [&] {
    Tdlg_jpg& d = PictureZoomCropDialog();
    shown = d.isVisible() && d.Model().SourcePath == file;
    d.findChild<QToolButton*>("SpeedButton5")->click();  // 右旋90度
    d.findChild<QPushButton*>("SpeedButton1")->click();
  });
  window.DoubleClickStatement();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(ui.messages.empty());
  // The new name takes the old one without its extension and adds _b.png, so 猫.png gives 猫_b.png.
  const AnsiString made = platform::ChangeFileExt(file, "_b.png");
  EXPECT_EQ(window.StatementPanel().GetEditorText("sc"), made) << "the picture itself stays";
  TPngImage turned;
  ASSERT_TRUE(turned.LoadFromFile(made));
  EXPECT_EQ(turned.Width(), 30);
  EXPECT_EQ(turned.Height(), 40);
  // Without a change nothing is written.
  QTimer::singleShot(0, [] { PictureZoomCropDialog().findChild<QPushButton*>("SpeedButton1")->click(); });
  window.DoubleClickStatement();
  // The statement now names 猫_b.png, so another save would have produced 猫_b_b.png.
  EXPECT_FALSE(platform::FileExists(platform::ChangeFileExt(made, "_b.png")));
  EXPECT_EQ(window.StatementPanel().GetEditorText("sc"), made);
  // A damaged picture is refused before the dialog shows.
  ASSERT_TRUE(platform::WriteWholeFile(made, "not a picture").ok);
  window.DoubleClickStatement();
  // This is the first message of the whole test, and no dialog had to be answered for it.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "图片打不开"_gbk);
  m.SelStart = m.SelEnd = 1;
  window.DoubleClickStatement();
  // Searching backwards from position 0 finds a match only at the very start, so this checks that
  // the line begins with the fold mark.
  EXPECT_EQ(m.ProgramLines[1].rfind("!="_gbk, 0), 0u) << "a segment head folds";
}

// A double click brings an old statement up to date with the catalogue
// before it acts: its keyword is the current one, its values stay, and the
// statement panel shows it again.
TEST_F(ProgramGraphWindowCommandsTest, ADoubleClickBringsAnOldStatementUpToDate) {
  TProgramGraphModel& m = Program({{"延时"_gbk, "d"}}, 0);
  // The line is added as raw text because its keyword 尺寸缩放 is the old one; the value 80 and the id
  // z must survive the change.
  m.ProgramLines.Add("尺寸缩放=大小:80\x03z"_gbk);
  m.SelStart = m.SelEnd = 1;
  m.PanelLine = -1;
  window.StatementPanel().Refresh();
  window.DoubleClickStatement();
  // Taken after the double click, which rewrites the line.
  const AnsiString& line = m.ProgramLines[1];
  EXPECT_EQ(StatementKeyword(line), "大小"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(line, 0), "80");
  EXPECT_EQ(StatementLineId(line), "z");
  EXPECT_EQ(m.PanelLine, 1) << "the panel was built again for it";
}

// "模块居左/剧中显示" moves the block column from the left to the centre of
// the canvas and back: a click finds the statement where it is drawn.
TEST_F(ProgramGraphWindowCommandsTest, TheColumnButtonMovesTheBlocks) {
  TProgramGraphModel& m = Program({{"延时"_gbk, "d"}}, -1);
  auto* button = window.findChild<QToolButton*>("SB_Block_Show");
  ASSERT_NE(button, nullptr);
  // Half a row step down is the middle of the first row, where the only statement is drawn.
  const int centre = m.ProgramWidth() / 2, y = kRowStep / 2;
  // The two probe points, 50 and the centre, must lie well apart, or one block could cover both
  // and the checks would prove nothing.
  ASSERT_GT(centre, 150);
  EXPECT_EQ(m.CanvasHitTest(50, y).index, 0);
  EXPECT_NE(m.CanvasHitTest(centre, y).index, 0);
  button->click();
  EXPECT_EQ(m.CanvasHitTest(centre, y).index, 0) << "centred";
  EXPECT_NE(m.CanvasHitTest(50, y).index, 0);
  button->click();
  EXPECT_EQ(m.CanvasHitTest(50, y).index, 0) << "at the left again";
}

TEST_F(ProgramGraphWindowCommandsTest, ClosingGivesTheMainWindowItsToolbarsBack) {
  fakes::FakeBlockEditorMainWindow mainWindow;
  window.MainWindow = &mainWindow;
  // This switch is global, so closing the editor has to put it back to 0 itself.
  PointTaking = 1;
  window.CloseEditor();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(PointTaking, 0);
  // One entry holding true means the toolbars were asked for exactly once.
  EXPECT_EQ(mainWindow.toolPanelsShown, std::vector<bool>{true});
  EXPECT_EQ(mainWindow.roomsAsked, std::vector<int>{0}) << "the paper has its place again";
  window.MainWindow = nullptr;
}

TEST_F(ProgramGraphWindowCommandsTest, AFileIsInsertedAsASegmentOrAPage) {
  TProgramGraphModel& m = Program({{"说话"_gbk, "a"}}, -1);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const AnsiString file = platform::QPathToModel(dir.path() + QStringLiteral("/part.g"));
  ASSERT_TRUE(platform::WriteWholeFile(file, "字幕=秒数:2\r\n"_gbk).ok);
  // A held line shows when the hold is emptied: it must survive the cancelled import and be gone
  // after the first one carried out.
  m.HoldLines.Add("x");
  fakes::FakeProgramGraphQuestions questions;
  // A reference, so setting answer later changes what the fake replies. The first import runs with
  // the fake's initial value, which counts as cancel.
  int& answer = questions.splitAnswer;
  window.Questions = &questions;
  // Each of the four imports below takes one name, including the cancelled one.
  ui.fileNames = {file, file, file, file};
  window.ImportTextAsSection();
  EXPECT_EQ(m.ProgramLines.Count(), 1) << "cancelled";
  EXPECT_EQ(m.HoldLines.Count(), 1);
  answer = platform::kIdNo;
  window.ImportTextAsSection();
  // The head statement and the one line of the file are added behind the speech, so 1 line becomes
  // 3; each later import adds 2 more.
  ASSERT_EQ(m.ProgramLines.Count(), 3);
  EXPECT_EQ(StatementKeyword(m.ProgramLines[1]), "分段"_gbk);
  EXPECT_TRUE(m.HoldLines.Empty());
  EXPECT_TRUE(m.Modified);
  answer = platform::kIdYes;
  window.ImportTextAsSection();
  ASSERT_EQ(m.ProgramLines.Count(), 5);
  EXPECT_EQ(StatementKeyword(m.ProgramLines[3]), "分页"_gbk);

  // The dialog itself: its "分  段" button answers a segment.
  window.Questions = nullptr;
  // With no questions object the window opens its own dialog, which blocks the import. The click
  // is queued first and finds the dialog by its object name among the top-level windows.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("Tdlg_split_page"))
        for (auto* b : w->findChildren<QPushButton*>())
          if (b->text() == QString::fromUtf8("分  段")) b->click();
  });
  window.ImportTextAsSection();
  ASSERT_EQ(m.ProgramLines.Count(), 7);
  EXPECT_EQ(StatementKeyword(m.ProgramLines[5]), "分段"_gbk);
}

}  // namespace
}  // namespace hlxk
