// The tutorial dispatcher's loopback front end: the token, the loopback
// address only, files only inside the tutorial's folder, bounded requests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QThread>
#include <future>

#include "foundation/work_files.h"
#include "media/phone_test_support.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "support/fake_main_display.h"
#include "support/fake_open_document.h"
#include "support/fake_tutorial_player.h"
#include "support/fake_work_folders.h"
#include "support/scoped_home.h"
#include "tutorials/step_targets.h"
#include "tutorials/teach_control.h"
#include "tutorials/teach_http_front.h"
#include "tutorials/tutorial_player.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A request sent from another thread while this one serves the dispatcher.
testing_media::THttpReply Get(quint16 port, const std::string& target,
                              const QString& host = QStringLiteral("127.0.0.1")) {
  // Connection: close asks the server to end the connection after its reply, so the client need
  // not guess where the answer stops.
  const QByteArray request = QByteArray::fromStdString("GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  // The request has to run on another thread: made here, it would block the very event loop that
  // must answer it. The lambda copies its captures, so the worker shares no locals with this
  // thread.
  auto reply = std::async(std::launch::async, [=] { return testing_media::RawHttp(port, request, host); });
  // Between waits of 5 ms the loop runs Qt's events, which is when the front gets to accept and
  // answer. A plain get() here would hang.
  while (reply.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    QCoreApplication::processEvents();
  return reply.get();
}

// A real front, dispatcher and player stacked on fakes. Members are built in this order and
// destroyed in reverse, so the front goes before the dispatcher, and the dispatcher before the
// player and the fakes they were built with.
class TeachHttpFrontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = platform::ProgramFolderModelPath() + "\\lesson";
    platform::ForceDirectories(folder);
    ASSERT_TRUE(SaveTextFile(folder + "\\pic.txt", "inside"));
    // This file really exists one level above the served folder, so a 404 for it means a refusal
    // and not merely a missing file.
    ASSERT_TRUE(SaveTextFile(platform::ProgramFolderModelPath() + "\\secret.txt", "outside"));
    TStringList steps;
    steps.Add("voice=a\tarrow=" + "图标-画笔"_gbk);
    player.SetTeachSteps(steps, 0);
    ASSERT_TRUE(front.Start(folder));
    base = platform::GbkToUtf8(front.BaseUrl());
    const size_t slash = base.find('/', 7);
    path = base.substr(slash);  // "/<token>/"
  }
  testing_support::ScopedHome home;
  AnsiString folder;
  std::string base, path;
  fakes::FakeTargets targets;
  fakes::FakeHost host;
  fakes::FakeWindows windows;
  fakes::FakeVoice voice;
  fakes::FakeOpenDocument document;
  fakes::FakeMainDisplay display;
  fakes::FakeWorkFolders folders;
  TTutorialPlayer player{host, display, document, folders, windows, voice};
  TTeachControl control{player, targets};
  TTeachHttpFront front{control};
};

// A step's result: its arrow fields resolved in order, a later one in place
// of an earlier one; a video split mark ends the look before any arrow.
TEST_F(TeachHttpFrontTest, AStepsArrowFieldsGiveItsResult) {
  struct Case {
    AnsiString step, result;
  };
  // In turn: blanks around a target name are ignored; a later target replaces an earlier one; a
  // later target that is not found turns a found one into "no"; the split mark wins over an arrow
  // behind it; a step without an arrow gives "no".
  for (const Case& c : {Case{"voice=看\tarrow= 图标-画笔 "_gbk, "120,40"}, Case{"arrow=图标-圆\tarrow=图标-画笔"_gbk, "120,40"},
                        Case{"arrow=图标-画笔\tarrow=菜单-x"_gbk, "no"}, Case{"voice=x\tVsplit=1\tarrow=图标-画笔"_gbk, "VSplit"},
                        Case{"voice=x", "no"}}) {
    TStringList steps;
    steps.Add(c.step);
    player.SetTeachSteps(steps, 0);
    targets.asked.clear();
    EXPECT_EQ(control.ResolveCurrentTarget(), c.result) << c.step;
    if (c.result == "VSplit") { EXPECT_TRUE(targets.asked.empty()) << "the split mark ends the look"; }
  }
}

TEST_F(TeachHttpFrontTest, AnswersWithTheTokenOnly) {
  // The reply carries the target at once, but the step itself waits for CarryOut, so chk says NO
  // until that has run.
  EXPECT_EQ(Get(front.Port(), path + "teach_do").body, "120,40");
  EXPECT_EQ(Get(front.Port(), path + "chk").body, "NO");
  control.CarryOut();
  EXPECT_EQ(Get(front.Port(), path + "chk").body, "OK");
  // No token, a wrong token, and the right token without its first character: substr(2) drops the
  // slash and one character, so "/ab12/" would become "/b12/".
  for (const std::string& wrong : {std::string("/teach_do"), std::string("/0000/teach_do"),
                                   "/" + path.substr(2) + "teach_do"})
    EXPECT_EQ(Get(front.Port(), wrong).status, 404) << wrong;
  // A new start makes a new token.
  const std::string old = path;
  // The port is asked for again after the restart, so the 404 below comes from the new front
  // turning down the old token.
  ASSERT_TRUE(front.Start(folder));
  EXPECT_EQ(Get(front.Port(), old + "chk").status, 404);
}

TEST_F(TeachHttpFrontTest, ServesOnlyInsideTheTutorialsFolder) {
  EXPECT_EQ(Get(front.Port(), path + "pic.txt").body, "inside");
  // A climb in plain form, with encoded dots and with an encoded slash, then an encoded absolute
  // path. "./pic.txt" is refused too, although it leads to the file served above under its plain
  // name.
  for (const char* outside : {"../secret.txt", "%2e%2e/secret.txt", "..%2fsecret.txt", "./pic.txt", "%2fetc%2fpasswd"})
    EXPECT_EQ(Get(front.Port(), path + outside).status, 404) << outside;
  // Requests are bounded.
  EXPECT_EQ(Get(front.Port(), path + "chk?x=" + std::string(3000, 'a')).status, 414);
}

TEST_F(TeachHttpFrontTest, ListensOnLoopbackOnly) {
  QHostAddress other;
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) other = a;
  // A machine without another IPv4 address cannot show the difference, so the test is skipped
  // instead of passing without a check.
  if (other.isNull()) GTEST_SKIP() << "no address besides loopback";
  EXPECT_EQ(Get(front.Port(), path + "chk", other.toString()).status, 0) << "no connection";
  // The same request over loopback succeeds, which shows that the failed connection above was not
  // caused by a front that had stopped.
  EXPECT_EQ(Get(front.Port(), path + "chk").status, 200);
}

}  // namespace
}  // namespace hlxk
