// The tutorial editor's command-insert menu and drawing tools, driven
// through the menus themselves: every command item by its menu path with
// the three boxes after it, the ready sentences, the focus-bound items and
// edit commands, the panel's command buttons, the program transfer, and
// each tool item handed to the main window's drawing.
#include "tutorials/ui/teach_edit_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "editor/block_editor_services.h"
#include "foundation/file_helpers.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_main_display.h"
#include "support/fake_paper_drawing.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "textlang/text_program_events.h"
#include "support/teach_edit_fixture.h"
#include "tutorials/teach_edit_fakes.h"
#include "tutorials/ui/teach_edit_hook.h"
#include "tutorials/ui/teach_edit_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

AnsiString U(const char* utf8) { return platform::Utf8ToGbk(utf8); }
// Brings widget text into the GBK form of the model, so both sides of a comparison are in the same
// encoding.
AnsiString Gbk(const QString& text) { return platform::QStringToGbk(text); }

// The action under a menu path of captions (GBK), null when missing.
QAction* Find(QMenu* menu, std::initializer_list<AnsiString> path) {
  // Goes down one menu level per caption. Captions must match in full, accelerator included; of
  // several equal ones the last wins. An item without a submenu leaves menu null, so a further
  // caption ends the search with null, and so does an empty path.
  QAction* found = nullptr;
  for (const AnsiString& caption : path) {
    if (menu == nullptr) return nullptr;
    found = nullptr;
    for (QAction* a : menu->actions())
      if (Gbk(a->text()) == caption) found = a;
    if (found == nullptr) return nullptr;
    menu = found->menu();
  }
  return found;
}

// The block editor as the transfer items see it: made, showing or not (it
// does not come up when asked to open), its program text, and the programs
// put into it.
class FakeBlockEditor : public TBlockEditorServices {
 public:
  bool EditorExists() override { return true; }
  bool EditorShowing() override { return showing; }
  AnsiString ProgramText() override { return program; }
  // Only notes the text and the run flag; nothing is run and program stays as it was.
  void RunProgramText(const AnsiString& text, bool run) override { put.emplace_back(text, run); }
  bool showing = false;
  AnsiString program;
  std::vector<std::pair<AnsiString, bool>> put;
};

class TeachEditCommandsTest : public testing_support::TeachEditFixture {
 protected:
  TeachEditCommandsTest() : TeachEditFixture("") {
    // The drawing is attached and the block editor installed before the editor window is opened,
    // so both are in place when its menus are made and used.
    recorder.AttachDrawing(&drawing);
    SetBlockEditorServices(&block);
    recorder.OpenEditor();
    editor().StartStepEditor(kStepAppend);
  }
  // The block editor is a member and dies right after this body, while the base with the editor
  // window lives a little longer. Taking it out here keeps the services from pointing at a
  // destroyed object.
  ~TeachEditCommandsTest() override { SetBlockEditorServices(nullptr); }

  // Valid only because the constructor has opened the editor; the pointer is not checked.
  Tdlg_teach_edit& editor() { return *recorder.Editor(); }
  QMenu* EditMenu() { return editor().Commands().EditMenu(); }
  QMenu* ToolMenu() { return editor().Commands().ToolMenu(); }
  void Fill(const char* voice, const char* arrow, const char* text) {
    editor().EdVoice->setText(QString::fromUtf8(voice));
    editor().EdArrow->setText(QString::fromUtf8(arrow));
    editor().EdTxt->setPlainText(QString::fromUtf8(text));
  }
  TStepBoxes Boxes() { return editor().Commands().Boxes(); }
  // The menu opened with the focus on a widget (null: none of the boxes).
  void OpenEditMenuWithFocus(QWidget* focus) {
    // An empty focus means that no box may hold it, so the widget that has it gives it up; just
    // leaving the focus alone would keep the box of an earlier step.
    if (focus != nullptr)
      focus->setFocus();
    else if (QWidget* focused = editor().focusWidget())
      focused->clearFocus();
    // Sends only the signal on which the menu sets its items' visible and enabled states; the menu
    // itself does not pop up, so nothing has to be closed afterwards.
    EditMenu()->aboutToShow();
  }

  FakeBlockEditor block;
};

TEST_F(TeachEditCommandsTest, EveryCommandItemWritesItsBoxesAndKeepsTheOthers) {
  // From boxes that hold a sentence, a target and a text; nullptr: the box
  // keeps what it held, "": cleared.
  struct Row {
    const char* menu;
    const char* submenu;
    const char* item;
    const char* voice;
    const char* arrow;
    const char* text;
  };
  const char* S = "特殊命令(&S)";
  const char* G = "图形编程特殊命令(&G)";
  const char* P = "手机程序特殊命令";
  const char* click = "用鼠标在画布上点一下位置";
  // Most rows change the text box alone. An example of the others is 等待按键: it puts its own
  // sentence into the voice box, empties the target and writes [waitkey]. Captions such as 浅红
  // occur in more than one submenu with different results, so the submenu is part of the path.
  const Row rows[] = {
      {S, nullptr, "关闭提示窗口(&W)", nullptr, nullptr, "[close]"},
      {S, nullptr, "关闭其他窗口(&O)", nullptr, nullptr, "[closewin=窗口名]"},
      {S, nullptr, "检查窗口是否打开(&K)", nullptr, nullptr, "[chkwinopen=窗口名]"},
      {S, nullptr, "文本提示移入程序编辑框(&P)", nullptr, nullptr, "[txt_to_pro]"},
      {S, nullptr, "清空程序编辑框(&D)", nullptr, nullptr, "[clear_pro]"},
      {S, nullptr, "运行程序(&R)", nullptr, nullptr, "[start_run]"},
      {S, nullptr, "停止程序运行(&S)", nullptr, nullptr, "[stop_run]"},
      {S, nullptr, "清除文本提示颜色(&C)", nullptr, nullptr, "[txt_clear_color]"},
      {S, nullptr, "新建文件(&N)", nullptr, nullptr, "[new]"},
      {S, nullptr, "显示网址(&U)", nullptr, nullptr, "[show_url]"},
      {S, nullptr, "指定程序要保存的文件名(&F)", nullptr, nullptr, "[savefilename=文件名.c]"},
      {S, nullptr, "提示文字字号(&F)", nullptr, nullptr, "[fontsize=20]"},
      {S, nullptr, "输入拼音首字母(&I)", nullptr, nullptr, "[g_keyedit=XD]"},
      {S, nullptr, "等待按键", "你按一下键看看", "", "[waitkey]"},
      {S, nullptr, "清空画布", nullptr, nullptr, "[canvas_clear]"},
      {S, nullptr, "选图层", nullptr, nullptr, "[select_layer=0]"},
      {S, nullptr, "选图层-下一行命令", nullptr, nullptr, "[select_layer_next=0]"},
      {S, nullptr, "作为临摹图", "老师把效果图放在边上，供你参考，练习。", "", "[as_look_jpg]"},
      {G, nullptr, "加一行(&A)", nullptr, nullptr, "[g_add=调出素材]"},
      {G, nullptr, "插入一行(&I)", nullptr, nullptr, "[g_insert=调出素材]"},
      {G, nullptr, "块内加一行(&B)", nullptr, nullptr, "[g_badd=调出素材]"},
      {G, nullptr, "插入一段代码(&P)", nullptr, "插入一段代码", nullptr},
      {G, nullptr, "单参数设置(&C)", nullptr, nullptr, "[g_para=0,兔子]"},
      {G, nullptr, "多参数设置(&P)", nullptr, nullptr, "[g_paras=255,250,240]"},
      {G, nullptr, "轨迹线参数设置(&T)", nullptr, nullptr, "[g_trk_line=0,0;1,1;]"},
      {G, nullptr, "程序新建(&N)", nullptr, nullptr, "[g_new=1]"},
      {G, nullptr, "打开图形编程窗口(&O)", nullptr, nullptr, "[g_open=1]"},
      {G, nullptr, "检查图形编程窗口是否打开", "[noop]", nullptr, "[g_open_chk=1]"},
      {G, nullptr, "鼠标点击画布(&M)", click, "", "[g_mousedown=相对移动,100,100]"},
      {G, nullptr, "鼠标点击画布中心加偏移(&V)", click, "", "[g_mousedown_c=相对移动,100,100]"},
      {G, nullptr, "鼠标点选中素材加偏移(&D)", click, "", "[g_mousedown_sel=相对移动,100,100]"},
      {G, nullptr, "屏幕获得焦点(&F)", nullptr, nullptr, "[screen_focus=1]"},
      {P, nullptr, "复制一段代码", nullptr, "[copy]", nullptr},
      {P, nullptr, "复制代码到老师示范程序", nullptr, "[copy_to_teach]", nullptr},
      {P, nullptr, "运行老师示范程序", nullptr, "[run]", nullptr},
      {P, nullptr, "闪动参数按钮", nullptr, "[flash_para]", nullptr},
      {P, nullptr, "闪动运行按钮", nullptr, "[flash_run]", nullptr},
      {P, nullptr, "闪动更多按钮", nullptr, "[flash_more]", nullptr},
      {P, nullptr, "打开小黑板", nullptr, "[open_blackboard]", nullptr},
      {P, "打开颜色小黑板", "浅蓝", nullptr, "[open_blackboard=#00CCFF,1]", nullptr},
      {P, "打开颜色小黑板", "浅红", nullptr, "[open_blackboard=#FF6666,1]", nullptr},
      {P, "打开颜色小黑板", "浅绿", nullptr, "[open_blackboard=#66FF99,1]", nullptr},
      {P, "打开颜色小黑板", "浅黄", nullptr, "[open_blackboard=#FFFF99,1]", nullptr},
      {P, nullptr, "关闭小黑板", nullptr, "[close_blackboard]", nullptr},
      {P, nullptr, "小黑板显示图片文件", nullptr, nullptr, "img=图片文件"},
      {P, nullptr, "小黑板显示素材图片", nullptr, nullptr, "sc=素材名"},
      {P, "小黑板颜色", "黑色", nullptr, "[blackboard_color]", "#000000"},
      {P, "小黑板颜色", "白色", nullptr, "[blackboard_color]", "#FFFFFF"},
      {P, "小黑板颜色", "浅灰", nullptr, "[blackboard_color]", "#CCCCCC"},
      {P, "小黑板颜色", "深灰", nullptr, "[blackboard_color]", "#666666"},
      {P, "小黑板颜色", "浅红", nullptr, "[blackboard_color]", "#FF6666"},
      {P, "小黑板颜色", "浅蓝", nullptr, "[blackboard_color]", "#00CCFF"},
      {P, "小黑板颜色", "浅绿", nullptr, "[blackboard_color]", "#66FF99"},
      {P, "小黑板颜色", "浅黄", nullptr, "[blackboard_color]", "#FFFF99"},
      {P, "小黑板笔的颜色", "黑色", nullptr, "[blackboard_pen_color]", "#000000"},
      {P, "小黑板笔的颜色", "白色", nullptr, "[blackboard_pen_color]", "#FFFFFF"},
      {P, "小黑板笔的颜色", "红色", nullptr, "[blackboard_pen_color]", "#FF0000"},
      {P, "小黑板笔的颜色", "蓝色", nullptr, "[blackboard_pen_color]", "#0000FF"},
      {P, "小黑板笔的颜色", "绿色", nullptr, "[blackboard_pen_color]", "#00FF00"},
      {P, "小黑板笔的颜色", "黄色", nullptr, "[blackboard_pen_color]", "#FFFF00"},
  };
  const char* voice = "老师说的话";
  const char* arrow = "图标-圆";
  const char* text = "原来的\n两行";
  int commandItems = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.menu) + " / " + (r.submenu ? r.submenu : "") + " / " + r.item);
    // Filled again for each row, or a box changed by the previous item would pass for one that
    // this item kept.
    Fill(voice, arrow, text);
    QAction* item = r.submenu ? Find(EditMenu(), {U(r.menu), U(r.submenu), U(r.item)})
                              : Find(EditMenu(), {U(r.menu), U(r.item)});
    ASSERT_NE(item, nullptr);
    item->trigger();
    const TStepBoxes after = Boxes();
    // The pointer is tested, not the text: a null pointer expects the old content, while "" is a
    // pointer too and expects an empty box.
    EXPECT_EQ(after.voice, U(r.voice ? r.voice : voice));
    EXPECT_EQ(after.arrow, U(r.arrow ? r.arrow : arrow));
    EXPECT_EQ(after.text, U(r.text ? r.text : text));
    ++commandItems;
  }
  // The menus hold no command beyond the table.
  EXPECT_EQ(CommandItems().size(), static_cast<size_t>(commandItems));
}

TEST_F(TeachEditCommandsTest, RunProgramKeepsATypedSentenceAndFillsABlankOne) {
  QAction* run = Find(EditMenu(), {"特殊命令(&S)"_gbk, "运行程序(&R)"_gbk});
  ASSERT_NE(run, nullptr);
  // Blank means nothing but spaces, yet a real sentence is kept to the letter: three spaces become
  // [noop], while the leading space of the last case stays.
  const struct {
    const char* typed;
    const char* after;
  } cases[] = {{"点运行看看", "点运行看看"}, {"", "[noop]"}, {"   ", "[noop]"}, {" 先想一想", " 先想一想"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Fill(c.typed, "图标-运行", "");
    run->trigger();
    EXPECT_EQ(Boxes().voice, U(c.after));
    EXPECT_EQ(Boxes().arrow, U("图标-运行"));
    EXPECT_EQ(Boxes().text, "[start_run]");
  }
}

TEST_F(TeachEditCommandsTest, ReadySentencesAreTheirCaptionsUpToTheAccelerator) {
  // These captions hold no accelerator, so the whole caption is the sentence. They double as menu
  // captions for Find and must match the menu character by character.
  const char* sentences[] = {"同学好，现在开始上课", "好，今天的课就讲到这里，同学再见", "加一行，", "加一空行",
                             "好，程序全部写完了", "然后，一步一步，跟着我写", "点运行图标，运行程序",
                             R"(点菜单"编程"，打开程序编辑窗口)"};
  for (const char* sentence : sentences) {
    SCOPED_TRACE(sentence);
    Fill("旧的", "图标-圆", "文本");
    QAction* item = Find(EditMenu(), {"常用"_gbk, U(sentence)});
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(Boxes().voice, U(sentence));
    EXPECT_EQ(Boxes().arrow, U("图标-圆"));
    EXPECT_EQ(Boxes().text, U("文本"));
  }
  // The cut is made at the first ampersand, with no regard for what stands before or after it: the
  // opening bracket of (&R) stays, and a doubled ampersand, which Qt shows as a single one, cuts
  // as well.
  const struct {
    const char* caption;
    const char* text;
  } cuts[] = {{"运行程序(&R)", "运行程序("}, {"加一行&，", "加一行"}, {"&A", ""}, {"a&&b", "a"}, {"没有", "没有"}};
  for (const auto& c : cuts) EXPECT_EQ(CaptionUpToAccelerator(U(c.caption)), U(c.text)) << c.caption;
}

TEST_F(TeachEditCommandsTest, FocusDecidesTheReadySentencesTheTransferAndTheEditCommands) {
  QAction* ready = Find(EditMenu(), {"常用"_gbk});
  QAction* put = Find(EditMenu(), {"移入程序框(&T)"_gbk});
  ASSERT_NE(ready, nullptr);
  ASSERT_NE(put, nullptr);
  // The ready sentences go with the voice box and the transfer with the text box; the arrow box
  // gets neither.
  OpenEditMenuWithFocus(editor().EdVoice);
  EXPECT_TRUE(ready->isVisible());
  EXPECT_FALSE(put->isVisible());
  OpenEditMenuWithFocus(editor().EdTxt);
  EXPECT_FALSE(ready->isVisible());
  EXPECT_TRUE(put->isVisible());
  OpenEditMenuWithFocus(editor().EdArrow);
  EXPECT_FALSE(ready->isVisible());
  EXPECT_FALSE(put->isVisible());

  QAction* clear = Find(EditMenu(), {"清空(&N)"_gbk});
  QAction* all = Find(EditMenu(), {"全选(&A)"_gbk});
  QAction* cut = Find(EditMenu(), {"剪切(&X)"_gbk});
  QAction* paste = Find(EditMenu(), {"粘贴(&P)"_gbk});
  ASSERT_TRUE(clear && all && cut && paste);
  // With the focus outside the three boxes they are greyed and nothing
  // changes.
  Fill("说", "图标-圆", "文本");
  // A known clipboard text, so a cut that went through in spite of the greyed item would show here
  // as well as in the boxes.
  QApplication::clipboard()->setText(QStringLiteral("clip"));
  OpenEditMenuWithFocus(nullptr);
  for (QAction* a : {all, cut, paste, clear}) {
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // Triggered by code although greyed, to show that the items do nothing and do not merely look
    // disabled.
    a->trigger();
  }
  EXPECT_EQ(Boxes().voice, U("说"));
  EXPECT_EQ(Boxes().arrow, U("图标-圆"));
  EXPECT_EQ(Boxes().text, U("文本"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
  // Each acts on the focused box alone.
  // Cutting waits for a selection; all selected, selecting all is greyed.
  OpenEditMenuWithFocus(editor().EdArrow);
  EXPECT_FALSE(cut->isEnabled());
  // The enabled states are worked out when the menu opens, so after this change it is opened once
  // more before they are read.
  all->trigger();
  OpenEditMenuWithFocus(editor().EdArrow);
  EXPECT_FALSE(all->isEnabled());
  EXPECT_TRUE(cut->isEnabled());
  cut->trigger();
  EXPECT_EQ(Boxes().arrow, "");
  EXPECT_EQ(QApplication::clipboard()->text(), Q(U("图标-圆")));
  OpenEditMenuWithFocus(editor().EdTxt);
  // Paste goes in at the cursor, so with the cursor at the end the cut target follows the old
  // text: 文本 and then 图标-圆.
  editor().EdTxt->moveCursor(QTextCursor::End);
  paste->trigger();
  EXPECT_EQ(Boxes().text, U("文本图标-圆"));
  OpenEditMenuWithFocus(editor().EdVoice);
  clear->trigger();
  EXPECT_EQ(Boxes().voice, "");
  // Nothing left to clear or select; nothing to paste without a text.
  QApplication::clipboard()->clear();
  // The clipboard and the voice box are both empty by now, so paste has no source, and clear and
  // select all have nothing to work on.
  OpenEditMenuWithFocus(editor().EdVoice);
  for (QAction* a : {all, clear, paste}) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_EQ(Boxes().text, U("文本图标-圆"));
}

TEST_F(TeachEditCommandsTest, ADoubleClickInTheSentenceOrInABlankTextOpensTheMenu) {
  QLineEdit* voice = editor().EdVoice;
  const QPoint at(5, 5);
  // Built by hand and sent straight to the box, so the local point and the matching global point
  // must both be supplied.
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, voice->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(voice, &twice);
  QApplication::processEvents();
  EXPECT_TRUE(EditMenu()->isVisible());
  // Closed before the next step, or the check that the menu stays away would see this one.
  EditMenu()->hide();

  // A text box with text names its line as the target instead.
  Fill("", "", "第一行\n第二行");
  // Setting the text puts the cursor at its start, so the line named is the first; lines count
  // from 1.
  editor().TextDoubleClicked();
  EXPECT_FALSE(EditMenu()->isVisible());
  EXPECT_EQ(Boxes().arrow, U("窗口-提示窗-行数-1"));
  // Spaces alone count as a blank text, so this opens the menu instead of naming a line.
  Fill("", "", "  ");
  editor().TextDoubleClicked();
  EXPECT_TRUE(EditMenu()->isVisible());
  EditMenu()->hide();
}

TEST_F(TeachEditCommandsTest, PanelButtonsWriteTheirCommands) {
  const struct {
    const char* button;
    const char* arrow;
    const char* text;
  } cases[] = {{"点击箭头图标", nullptr, "[click_arrow]"},
               {"清屏", nullptr, "[canvas_clear]"},
               {"老师小窗口", nullptr, "[teacher_small]"},
               {"手机编程打开小黑板", "[open_blackboard]", "写字"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    QToolButton* button = nullptr;
    // Panel buttons are found by their caption, with no break in the loop, so the last match is
    // taken; a missing one stops at the assertion below.
    for (QToolButton* b : editor().PnEdit->findChildren<QToolButton*>())
      if (Gbk(b->text()) == U(c.button)) button = b;
    ASSERT_NE(button, nullptr);
    Fill("说", "图标-圆", "文本");
    button->click();
    EXPECT_EQ(Boxes().voice, U("说"));
    EXPECT_EQ(Boxes().arrow, U(c.arrow ? c.arrow : "图标-圆"));
    EXPECT_EQ(Boxes().text, U(c.text));
  }
}

TEST_F(TeachEditCommandsTest, TheProgramComesFromAndGoesToTheShowingBlockEditor) {
  QAction* import = Find(EditMenu(), {"从程序框导入代码"_gbk});
  QAction* put = Find(EditMenu(), {"移入程序框(&T)"_gbk});
  ASSERT_TRUE(import && put);
  // The program has \r\n line ends, the box shows \n. Import and transfer have to convert in
  // opposite directions, and the test checks both.
  block.program = "页面=640,480\r\n说话=你好\r\n"_gbk;
  Fill("", "", "留着");
  import->trigger();
  EXPECT_EQ(Boxes().text, U("留着")) << "the block editor does not show";
  // Existing is not enough: the fake says that the editor exists but does not show, so nothing is
  // put into it.
  put->trigger();
  EXPECT_TRUE(block.put.empty());

  block.showing = true;
  import->trigger();
  EXPECT_EQ(Boxes().text, "页面=640,480\n说话=你好\n"_gbk);
  editor().EdTxt->setPlainText(Q("说话=再见\n说话=明天见"_gbk));
  put->trigger();
  ASSERT_EQ(block.put.size(), 1u);
  // The line break is turned back into \r\n, and the last line, which had no break in the box,
  // gets none added.
  EXPECT_EQ(block.put[0].first, "说话=再见\r\n说话=明天见"_gbk);
  EXPECT_FALSE(block.put[0].second) << "put in, not run";
}

TEST_F(TeachEditCommandsTest, ToolItemsHandTheirDrawingsAndCommandsToTheMainWindow) {
  const struct {
    const char* item;
    const char* resource;
  } widgets[] = {{"箭头光标(&C)", "tool_cursor"},  {"十字光标", "tool_cross"},        {"画笔(&P)", "tool_pen"},
                 {"吸管(&S)", "tool_sucker"},      {"对话框(&D)", "tool_dialog"},     {"按钮(&B)", "tool_button"},
                 {"编辑框(&E)", "tool_edit"},      {"检查框", "tool_checkbox0"},      {"检查框√", "tool_checkbox1"},
                 {"圆钮", "tool_radio0"},          {"圆钮√", "tool_radio1"},          {"上下钮", "tool_updown"}};
  for (const auto& w : widgets) {
    SCOPED_TRACE(w.item);
    QAction* item = Find(ToolMenu(), {U(w.item)});
    ASSERT_NE(item, nullptr);
    // Emptied before each item, so the single element counted afterwards comes from this item.
    drawing.elements.clear();
    item->trigger();
    ASSERT_EQ(drawing.elements.size(), 1u);
    // The expected text is read from the same resource the item names. The check of its first
    // characters is needed as well: if the resource came back empty, an empty drawing would equal
    // it and the comparison would pass.
    const AnsiString text = ReadExeResourceText(w.resource);
    EXPECT_EQ(text.substr(0, 3), "G\r\n") << "a group block";
    EXPECT_EQ(drawing.elements[0], text);
  }
  // The accelerator letters follow the numbers handed over: A to G are boxes 1 to 7, H is the
  // table, and O to V are arrows 1 to 8, with W to Z going on from 9 to 12. The table takes the
  // ends of the two long runs and each of the last four signs.
  const struct {
    std::initializer_list<AnsiString> path;
    const char* command;
  } handed[] = {{{"文字"_gbk}, "text tool"},
                {{"表格与流程图"_gbk, "表格(&H)"_gbk}, "table"},
                {{"表格与流程图"_gbk, "框图(&A)"_gbk}, "flow box 1"},
                {{"表格与流程图"_gbk, "框图(&G)"_gbk}, "flow box 7"},
                {{"表格与流程图"_gbk, "箭头(&O)"_gbk}, "flow arrow 1"},
                {{"表格与流程图"_gbk, "箭头(&V)"_gbk}, "flow arrow 8"},
                {{"表格与流程图"_gbk, "对勾(&W)"_gbk}, "flow arrow 9"},
                {{"表格与流程图"_gbk, "错叉(&X)"_gbk}, "flow arrow 10"},
                {{"表格与流程图"_gbk, "加号(&Y)"_gbk}, "flow arrow 11"},
                {{"表格与流程图"_gbk, "减号(&Z)"_gbk}, "flow arrow 12"}};
  for (const auto& h : handed) {
    SCOPED_TRACE(h.command);
    QAction* item = Find(ToolMenu(), h.path);
    ASSERT_NE(item, nullptr);
    drawing.commands.clear();
    item->trigger();
    // The whole list is compared, so an item that sent a second command would fail too.
    EXPECT_EQ(drawing.commands, std::vector<std::string>{h.command});
  }
  // The button is only looked up by its object name here, not pressed.
  EXPECT_NE(editor().findChild<QToolButton*>("SpeedButton21"), nullptr) << "动画绘图工具";
}

TEST_F(TeachEditCommandsTest, APictureIsPlacedAndAFileThatIsNoPictureIsTold) {
  QAction* picture = Find(ToolMenu(), {"图片"_gbk});
  ASSERT_NE(picture, nullptr);
  QImage image(8, 6, QImage::Format_ARGB32);
  image.fill(Qt::red);
  const AnsiString png = platform::JoinPath(folders.program, "p.png");
  ASSERT_TRUE(image.save(platform::ModelToQPath(png)));
  const AnsiString bad = platform::JoinPath(folders.program, "bad.png");
  ASSERT_TRUE(platform::WriteWholeFile(bad, "no picture").ok);
  // The answers of the file dialog, one for each trigger in this order: a real picture, a file
  // that is none, and an empty name for a cancelled choice.
  display.view.pictureFiles = {png, bad, AnsiString()};
  picture->trigger();
  ASSERT_EQ(drawing.pictures.size(), 1u);
  // The size is compared with the 8 x 6 image saved above, which shows that the picture arrives
  // unscaled.
  EXPECT_EQ(drawing.pictures[0].first.size(), QSize(8, 6));
  EXPECT_TRUE(drawing.pictures[0].second) << "selected";
  picture->trigger();
  // Still one picture, so the unreadable file placed nothing; the single message must name that
  // file by its display path.
  EXPECT_EQ(drawing.pictures.size(), 1u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(platform::DisplayPath(bad)), AnsiString::npos);
  picture->trigger();  // cancelled
  // Cancelling is no error: neither a picture nor a message is added to those of the two earlier
  // triggers.
  EXPECT_EQ(drawing.pictures.size(), 1u);
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace hlxk
