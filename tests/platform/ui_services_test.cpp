/*
 * Covers the services through which the program asks and informs its user: the buttons and default
 * answer of each message type, the headless implementation that answers by itself, and the
 * scripted fake that other tests can install. Calls go through Ui(), which returns whichever
 * implementation is current, so the tests set or scope that shared choice before they ask. The
 * last test checks that a path from outside is either turned into a model path or refused with a
 * message.
 */
#include "platform/ui_services.h"

#include <gtest/gtest.h>

#include <QString>
#include <utility>

#include "platform/gbk.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

using namespace hlxk;
using namespace hlxk::platform;

// Types 0, 1, 3 and 4 have button sets of their own; 2, -1 and 99 get a lone close button with
// result 2. In each row the default answer is the result of the first button.
TEST(MessageButtons, EachTypeHasItsButtonsAndDefault) {
  struct Case {
    int type;
    std::vector<std::pair<AnsiString, int>> buttons;
    int answer;
  } cases[] = {
      {0, {{"确定"_gbk, 1}}, 1},
      {1, {{"确定"_gbk, 1}, {"取消"_gbk, 2}}, 1},
      {3, {{"是"_gbk, 6}, {"否"_gbk, 7}, {"取消"_gbk, 2}}, 6},
      {4, {{"是"_gbk, 6}, {"否"_gbk, 7}}, 6},
      {2, {{"关闭"_gbk, 2}}, 2},
      {-1, {{"关闭"_gbk, 2}}, 2},
      {99, {{"关闭"_gbk, 2}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const auto buttons = MessageButtonsFor(c.type);
    ASSERT_EQ(buttons.size(), c.buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i].caption, c.buttons[i].first);
      EXPECT_EQ(buttons[i].result, c.buttons[i].second);
    }
    EXPECT_EQ(DefaultMessageResult(c.type), c.answer);
  }
}

TEST(HeadlessUi, IsTheDefaultAndAnswersTheDefaultButton) {
  // Passing null selects the headless services, whatever an earlier test had installed.
  SetUi(nullptr);
  UiServices& ui = Ui();
  EXPECT_NE(dynamic_cast<HeadlessUiServices*>(&ui), nullptr);
  EXPECT_EQ(ui.ShowMessage("保存吗？"_gbk, "提示"_gbk, kMsgYesNoCancel), kIdYes);
  EXPECT_EQ(ui.ShowMessage("完成"_gbk, "提示"_gbk, kMsgOk), kIdOk);
  EXPECT_EQ(ui.ShowMessage("x", "y", 7), kIdCancel);
  // An empty name means that no file was chosen, so callers get the same answer as from a
  // cancelled dialog.
  EXPECT_EQ(ui.AskOpenFileName("动画文件( *.hl )|*.hl"_gbk, "C:\\hlxk"), "");
  EXPECT_EQ(ui.AskSaveFileName("", ""), "");
  // The rest must simply be safe to call, in any order.
  ui.ProgressStep(1);
  ui.ProgressFinish();
  ui.ProgressStart("导出"_gbk, 3);
  ui.ProgressStep(1);
  ui.ProgressFinish();
  ui.ShowStatusHint("提示"_gbk);
  ui.PumpEvents();
}

TEST(FakeUi, ScriptsAnswersAndRecordsQuestions) {
  // Declared outside the block so that it is still alive at the last check, which compares its
  // address with the services current after ScopedUi has ended.
  fakes::FakeUiServices fake;
  {
    fakes::ScopedUi use(fake);
    // One answer and one file name are queued. The first question of each kind uses it up; the
    // second message then gets its type's default, and the second file question an empty name.
    fake.answers = {kIdNo};
    fake.fileNames = {"C:\\hlxk\\a.hl"};
    int clockTicks = 0;
    fake.onPump = [&] { ++clockTicks; };

    EXPECT_EQ(Ui().ShowMessage("保存吗？"_gbk, "提示"_gbk, kMsgYesNoCancel), kIdNo);
    EXPECT_EQ(Ui().ShowMessage("完成"_gbk, "告知"_gbk, kMsgOk), kIdOk);  // queue empty: default
    EXPECT_EQ(Ui().AskOpenFileName("*.hl|*.hl", "C:\\hlxk"), "C:\\hlxk\\a.hl");
    EXPECT_EQ(Ui().AskSaveFileName("", ""), "");
    Ui().PumpEvents();
    Ui().ShowStatusHint("就绪"_gbk);
    Ui().ProgressStart("复制"_gbk, 2);
    Ui().ProgressStep(1);
    Ui().ProgressFinish();

    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].caption, "提示"_gbk);
    EXPECT_EQ(fake.messages[1].type, kMsgOk);
    ASSERT_EQ(fake.fileQuestions.size(), 2u);
    EXPECT_FALSE(fake.fileQuestions[0].save);
    EXPECT_EQ(fake.fileQuestions[0].request.defaultPath, "C:\\hlxk");
    EXPECT_TRUE(fake.fileQuestions[1].save);
    EXPECT_EQ(clockTicks, 1);
    EXPECT_EQ(fake.hints, (std::vector<AnsiString>{"就绪"_gbk}));
    ASSERT_EQ(fake.progress.size(), 3u);
    // A start is recorded with its total, here the 2 given to ProgressStart.
    EXPECT_EQ(fake.progress[0].value, 2);
  }
  EXPECT_NE(&Ui(), &fake);
}

namespace hlxk::platform {
namespace {

using namespace hlxk::literals;

// Names from outside: what GBK holds comes in as a model path leading back
// to the same file; a name it cannot hold is refused with a message rather
// than turned into another file's name.
TEST(IncomingPaths, NamesOutsideGbkAreRefusedWithAMessage) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  const QString chinese = QString::fromUtf8("/tmp/我的作品/猫.hl");
  const AnsiString model = IncomingModelPath(chinese);
  EXPECT_EQ(ModelToQPath(model), chinese);
  EXPECT_TRUE(ui.messages.empty());
  // An emoji, a Hangul syllable: the message names the path refused.
  const std::pair<const char*, const char*> refused[] = {{"/tmp/\xF0\x9F\x98\x80\xE7\x8C\xAB.hl", "/tmp/?猫.hl"},
                                                         {"/tmp/\xEA\xB0\x80/a.hl", "/tmp/?/a.hl"}};
  for (const auto& [name, shown] : refused) {
    SCOPED_TRACE(name);
    // Cleared for each name, so that the count of one below belongs to this refusal alone.
    ui.messages.clear();
    EXPECT_TRUE(IncomingModelPath(QString::fromUtf8(name)).empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    // Each character GBK lacks is shown as one "?", however many bytes it has in UTF-8, and the
    // rest of the path stays readable: the emoji before 猫 gives "?猫.hl".
    EXPECT_EQ(ui.messages[0].text, "文件名或路径中有不能使用的字符，请换一个名字。\n"_gbk + Utf8ToGbk(shown));
  }
}

}  // namespace
}  // namespace hlxk::platform
