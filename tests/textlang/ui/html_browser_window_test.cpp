// The browser window of HTML programs on the offscreen platform: the home
// page of a program opens in a tab, and addresses outside the program's
// folder are refused whether typed, asked for by the page's script or by a
// link that wants a new window; the close button closes one tab at a time.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/ui/web_module/html_browser_window.h"

namespace hlxk {
namespace {

class BrowserWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir().mkpath(dir_.filePath(QStringLiteral("prog")));
    Write("prog/index.htm", "<html><head><title>home</title></head><body><a href=\"next.htm\">n</a></body></html>");
    Write("prog/next.htm", "<html><head><title>next</title></head><body>next</body></html>");
    Write("outside.htm", "<html><head><title>outside</title></head><body>outside</body></html>");
  }
  void Write(const char* name, std::string_view text) {
    ASSERT_TRUE(platform::WriteWholeFile(M(name), text));
  }
  AnsiString M(const char* name) const { return platform::QPathToModel(dir_.filePath(QString::fromLatin1(name))); }
  // The active tab's page has finished loading and its tab shows the
  // document's title.
  static bool Shows(TFrm_web& w, const char* title) {
    return QTest::qWaitFor(
        [&] {
          return w.ActiveView() && w.ActiveView()->title() == QLatin1String(title) &&
                 w.PG->tabText(w.PG->currentIndex()) == QLatin1String(title);
        },
        20000);
  }

  QTemporaryDir dir_;
};

TEST_F(BrowserWindowTest, TheProgramsPageOpensAndOutsideAddressesAreRefused) {
  TFrm_web w;
  w.SetHome(M("prog/index.htm"));
  w.GoHome();
  ASSERT_EQ(w.PG->count(), 1);
  ASSERT_TRUE(Shows(w, "home"));

  // Typed into the address box: a web address and a page of another folder.
  for (const QString& typed : {QStringLiteral("example.com"), dir_.filePath(QStringLiteral("outside.htm"))}) {
    w.EdURL->setText(typed);
    w.SB_Go->click();
    EXPECT_FALSE(w.LastRefused().isEmpty()) << typed.toStdString();
    EXPECT_EQ(w.ActiveView()->url(), QUrl::fromLocalFile(dir_.filePath(QStringLiteral("prog/index.htm"))));
  }
  EXPECT_EQ(w.PG->count(), 1);

  // Asked for by the page's own script.
  w.ActiveView()->page()->runJavaScript(QStringLiteral("location.href='http://127.0.0.1:9/x.htm';"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.LastRefused().startsWith(QStringLiteral("http://127.0.0.1:9")); }, 20000));
  QTest::qWait(200);
  EXPECT_EQ(w.ActiveView()->title(), QStringLiteral("home"));

  // A page of the folder may be followed.
  w.Open(M("prog/next.htm"));
  EXPECT_TRUE(Shows(w, "next"));
}

TEST_F(BrowserWindowTest, NewWindowsOpenAsTabsOnlyForTheProgramsPages) {
  TFrm_web w;
  w.SetHome(M("prog/index.htm"));
  w.GoHome();
  ASSERT_TRUE(Shows(w, "home"));
  w.NewWindowRequested();
  EXPECT_EQ(w.PG->count(), 1) << "no link was under the mouse";
  w.LinkHovered(QStringLiteral("http://example.com/"));
  w.NewWindowRequested();
  EXPECT_EQ(w.PG->count(), 1) << "no tab for an outside address";
  EXPECT_EQ(w.NewTab("http://example.com/"), nullptr);
  w.LinkHovered(QUrl::fromLocalFile(dir_.filePath(QStringLiteral("prog/next.htm"))).toString());
  w.NewWindowRequested();
  ASSERT_EQ(w.PG->count(), 2);
  EXPECT_TRUE(Shows(w, "next"));

  w.show();
  w.SB_Close->click();
  EXPECT_EQ(w.PG->count(), 1) << "one tab closes at a time";
  w.SB_Close->click();
  EXPECT_EQ(w.PG->count(), 0);
  EXPECT_TRUE(w.isVisible());
  w.SB_Close->click();
  EXPECT_FALSE(w.isVisible()) << "with no tab the window closes";
}

}  // namespace
}  // namespace hlxk
