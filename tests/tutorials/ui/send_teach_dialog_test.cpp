// The tutorial exchange dialog against a service on 127.0.0.1: send mode
// with its checks and the service's answers, receive mode polling until a
// tutorial has arrived.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "editor/web_user.h"
#include "media/local_web_service.h"
#include "media/web_service_client.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "tutorials/ui/send_teach_dialog.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The receive test finds this id again in its last request, deldir_t.php?id=77.
struct User : TWebUser {
  AnsiString WebUserId() const override { return "77"; }
  AnsiString WebUserName() const override { return {}; }
};

class SendTeachDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // One handler takes every POST and answers with whatever uploadReply holds at that moment, so
    // a test picks the service's answer by setting it before it sends.
    service.server.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      targets.push_back(req.target);
      res.set_content(uploadReply, "text/plain");
    });
    service.server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      targets.push_back(req.target);
      // The counter goes up with requests for this path alone: the first finds 0 and gets an empty
      // body, the second finds 1 and gets a folder and a file name. The deletion request matches
      // neither branch and is only recorded.
      if (req.path == "/hl/01/downfilename_t.php") res.set_content(polls++ < 1 ? "" : "path=t/77\r\nfile=x.tzp", "text/plain");
      else if (req.path == "/hl/t/77/x.tzp") res.set_content("received steps", "text/plain");
    });
    ASSERT_TRUE(service.Start());
    temp = platform::QPathToModel(dir.path());
  }
  QTemporaryDir dir;
  testing_media::LocalWebService service;
  std::vector<std::string> targets;
  std::string uploadReply;
  int polls = 0;
  AnsiString temp;
  TData_Http http;
  User user;
  fakes::FakeUiServices ui;
  // Declared after ui and so destroyed before it; the fake services outlive their installation.
  fakes::ScopedUi use{ui};
};

TEST_F(SendTeachDialog, SendChecksItsFieldsAndSaysTheServiceAnswer) {
  Tdlg_send_teach dialog(http, user, temp);
  dialog.SetMode(0);
  EXPECT_FALSE(dialog.Panel2->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.Bn_Send->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.windowTitle(), Q("发 送 教 程"_gbk));
  const AnsiString file = temp + "\\a.tzp";
  ASSERT_TRUE(platform::WriteWholeFile(file, "steps").ok);

  struct Case {
    const char* file;
    const char* number;
    std::string reply;
    const char* message;
    bool sent;
  };
  // The first two rows carry the reply ok and still expect a complaint, so the fields are checked
  // before an answer counts. The last row must stay the successful one, because the request and
  // the dialog's result are read after the loop. Its reply shows that blank lines and spaces
  // around ok are ignored.
  const Case cases[] = {
      {"  ", "5", "ok", "没有文件名", false},
      {"F", " ", "ok", "没有用户号", false},
      {"F", " 5 ", "\r\nno id\r\n", "对方用户号不存在", false},
      {"F", "5", "file up error", "文件发送错误", false},
      {"F", "5", "what", "没有发送成功", false},
      {"F", " 5 ", "\r\n ok \r\n\r\n", "发送成功", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ui.messages.clear();
    // F stands for the real file's path, known only at run time; other texts go in as they are, so
    // two spaces must count as no file name.
    dialog.EdFile->setText(std::string(c.file) == "F" ? Q(file) : QString::fromUtf8(c.file));
    dialog.EdNo->setText(QString::fromUtf8(c.number));
    uploadReply = c.reply;
    EXPECT_EQ(dialog.Send(), c.sent);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, platform::Utf8ToGbk(c.message));
    EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  }
  // The field held 5 with a space on each side; the query carries the trimmed number.
  EXPECT_EQ(targets.back(), "/hl/01/uploadfile_t.php?id=5");
  // The bar followed the body (a small file: one KiB at most) and is gone.
  EXPECT_EQ(dialog.PBar->maximum(), 1);
  EXPECT_FALSE(dialog.PBar->isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SendTeachDialog, ReceiveWaitsForTheTutorialAndClosesWithIt) {
  Tdlg_send_teach dialog(http, user, temp);
  dialog.SetMode(1);
  EXPECT_EQ(dialog.windowTitle(), Q("接 收 教 程"_gbk));
  EXPECT_TRUE(dialog.Timer1->isActive());
  EXPECT_FALSE(dialog.Bn_Send->isVisibleTo(&dialog));
  dialog.Poll();  // nothing waits yet
  EXPECT_TRUE(dialog.ReceivedFile().empty());
  EXPECT_TRUE(dialog.Timer1->isActive()) << "keeps waiting";
  dialog.Poll();
  EXPECT_EQ(dialog.ReceivedFile(), temp + "\\study\\x.tzp");
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(dialog.ReceivedFile(), bytes).ok);
  EXPECT_EQ(bytes, "received steps");
  // Deletion has to come after the download; asked for earlier, it could remove the tutorial
  // before it was fetched.
  EXPECT_EQ(targets.back(), "/hl/01/deldir_t.php?id=77");
  EXPECT_FALSE(dialog.Timer1->isActive());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace hlxk
