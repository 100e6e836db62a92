// Refusals and notes of the main window that go to the footer, never to a
// message box: a press on a tracing layer, the mouse over the page's
// direction caption, an exception that reached the message loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor_form_fixture.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class FooterHintsTest : public testing_support::EditorFormTest {
 protected:
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(FooterHintsTest, RefusalsAndNotesShowInTheFooterWithoutAMessageBox) {
  enum Where { kFootMessage, kStatusHint };
  struct Case {
    const char* what;
    std::function<void(TForm1&)> act;
    Where where;
    AnsiString text;
  };
  const std::vector<Case> cases = {
      {"a drawing press on a tracing layer",
       [](TForm1& f) {
         f.CurrentPage()->Current()->bl_backbmp = true;
         f.SpeedButton15Click();
         f.PaperMouseDown(TMouseButton::kLeft, {}, 100, 100);
         f.PaperMouseUp(TMouseButton::kLeft, {}, 100, 100);
       },
       kFootMessage, "描摹图层，不能添加"_gbk},
      {"the mouse over the page's direction caption",
       [](TForm1& f) {
         f.CurrentPage()->OrientationCaptionRect = {10, 10, 60, 30};
         f.PaperMouseMove({}, 20, 20);
       },
       kFootMessage, "点击换方向"_gbk},
      {"an exception that reached the message loop",
       [](TForm1&) { TForm1::ShowExceptionInHint("磁盘已满"_gbk); }, kStatusHint,
       "磁盘已满"_gbk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.footMessages.clear();
    ui.hints.clear();
    c.act(form);
    const std::vector<AnsiString> expected{c.text};
    EXPECT_EQ(c.where == kFootMessage ? view.footMessages : ui.hints, expected);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(view.floatMessages.empty());
  }
  EXPECT_FALSE(form.DrawArmed);
  EXPECT_EQ(form.HoverCode, 3333);
}

}  // namespace
}  // namespace hlxk
