// The about box's answers: the user's name changed only when the service
// says "ok" (the old one stays otherwise), a forced update after its
// question, the phone offer and closing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/ui/about_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Drives the about box without a person. A local name source scripts the typed name and the
// service's reply and records the calls it gets, while queued UI answers and zero-delay timers
// work the modal dialog, whose exec() result tells the caller what was chosen.
TEST(AboutDialog, TheNameChangesOnlyWhenTheServiceTakesIt) {
  Tdlg_about about;
  EXPECT_EQ(about.LabName->text(), QStringLiteral("匿名"));
  about.SetUserName("小明"_gbk);
  EXPECT_FALSE(about.NameClick()) << "nobody to ask";
  struct Names : TAboutUserName {
    AnsiString AskName() override { return typed; }
    AnsiString ChangeName(const AnsiString& name) override {
      sent.push_back(name);
      return reply;
    }
    void NameChanged(const AnsiString& name) override { told.push_back(name); }
    std::vector<AnsiString> sent, told;
    AnsiString typed, reply;
  } names;
  about.SetUserNameSource(&names);
  // References, so assigning to them later changes what the source gives at the next click.
  AnsiString& typed = names.typed;
  AnsiString& reply = names.reply;
  // Blanks around the name are ignored in the comparison; the list of sent names below confirms
  // that no request went out.
  typed = " 小明 "_gbk;
  EXPECT_FALSE(about.NameClick()) << "the same name is not sent";
  typed = "小红"_gbk;
  reply = "error";
  EXPECT_FALSE(about.NameClick());
  EXPECT_EQ(about.UserName(), "小明"_gbk);
  reply = " ok\r\n";
  QTest::mouseClick(about.LabName, Qt::LeftButton);
  EXPECT_EQ(about.UserName(), "小红"_gbk);
  EXPECT_EQ(about.LabName->text(), Q("小红"_gbk));
  // The refused try and the accepted one were both sent, but only the accepted one was told.
  EXPECT_EQ(names.sent, (std::vector<AnsiString>{"小红"_gbk, "小红"_gbk}));
  EXPECT_EQ(names.told, std::vector<AnsiString>{"小红"_gbk});
}

TEST(AboutDialog, ResultsOfItsButtonsAndThePicture) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  Tdlg_about about;
  ui.answers = {platform::kIdNo, platform::kIdYes};
  const auto run = [&about](const std::function<void()>& act) {
    // Queued before exec() blocks, so the action runs inside the dialog's own event loop and can
    // end it.
    QTimer::singleShot(0, &about, act);
    return about.exec();
  };
  EXPECT_EQ(run([&about] {
              about.PictureDoubleClick();  // No: stays open
              about.PictureDoubleClick();
            }),
            4);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "强制升级吗？"_gbk);
  EXPECT_EQ(run([&about] { about.BnPhone->click(); }), 5);
  EXPECT_EQ(run([&about] { about.BnClose->click(); }), 2);
  // Escape gives the close button's 2, not QDialog's usual 0 for a rejected dialog.
  EXPECT_EQ(run([&about] { QTest::keyClick(&about, Qt::Key_Escape); }), 2);
}

}  // namespace
}  // namespace hlxk
