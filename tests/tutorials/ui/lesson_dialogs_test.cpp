// The tutor request against a service on 127.0.0.1 and the keys of its
// dialog; the online-teacher notice's texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "media/local_web_service.h"
#include "media/web_service_client.h"
#include "platform/qt_text.h"
#include "tutorials/ui/lesson_dialogs.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Sends the tutor request to a local service that records what it was asked, then works the two
// dialogs through key presses and their labels. AskForTutor checks the name before the phone and
// returns either a complaint or the service's trimmed reply.
TEST(LessonDialogs, TheTutorRequestChecksItsFieldsAndShowsTheReply) {
  testing_media::LocalWebService service;
  std::vector<std::string> asked;
  service.server.Get(".*", [&asked](const httplib::Request& req, httplib::Response& res) {
    asked.push_back(req.target);
    res.set_content("\r\n 已收到 \r\n"_gbk, "text/plain");
  });
  ASSERT_TRUE(service.Start());
  TData_Http http;
  EXPECT_EQ(AskForTutor(http, "  ", "123"), "没有称呼"_gbk);
  EXPECT_EQ(AskForTutor(http, "Li", " "), "没有电话"_gbk);
  // Blank fields are refused before any request goes out.
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(AskForTutor(http, " Li Ming ", " 139 "), "已收到"_gbk);
  ASSERT_EQ(asked.size(), 1u);
  // Both values are trimmed first, and the space inside the name is sent as %20.
  EXPECT_EQ(asked[0], "/hl/01/online_ask_do.php?tel=139&name=Li%20Ming");
}

TEST(LessonDialogs, EnterMovesFromTheNameToThePhoneAndCloses) {
  Tdlg_online_ask dialog;
  dialog.show();
  dialog.activateWindow();
  // Keyboard focus depends on the window being active, so the test waits for that before it sends
  // keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.EdName->setFocus();
  QTest::keyClick(dialog.EdName, Qt::Key_Return);
  EXPECT_TRUE(dialog.EdTel->hasFocus());
  EXPECT_TRUE(dialog.isVisible()) << "Enter in the name does not close";
  // The same key closes the dialog from the phone field, the last one.
  QTest::keyClick(dialog.EdTel, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(LessonDialogs, TheOnlineTeacherNotice) {
  Tdlg_online_teach notice("http://127.0.0.1/hl/");
  QStringList texts;
  for (QLabel* l : notice.findChildren<QLabel*>()) texts << l->text();
  EXPECT_TRUE(texts.contains(Q("你可以申请当在线老师"_gbk)));
  EXPECT_TRUE(texts.contains(Q("扫二维码关注公众号"_gbk)));
  // The picture's label is found by its object name, as it has no text to search for.
  EXPECT_NE(notice.findChild<QLabel*>("ImgQr"), nullptr);
}

}  // namespace
}  // namespace hlxk
