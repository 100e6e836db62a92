// The motion-track entries of the window's menus (offscreen): 保存动作,
// 打开动作 and 打开表情 under 素材, and 人物动作 under 新建, which starts a
// motion document with the person and the previous-page underlay checked.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/ui/main_window.h"
#include "editor/ui/main_window_fixture.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class MotionTrackMenusTest : public testing_support::MainWindowFixture {
 protected:
  QAction* Named(const char* name) { return hlxk::platform::FindMenuAction(*window, QString::fromLatin1(name)); }
};

TEST_F(MotionTrackMenusTest, MaterialAndNewMenusHoldTheMotionEntries) {
  for (const auto& [name, caption] : {std::pair{"N144", "保存动作(&T)"}, std::pair{"N191", "打开动作(&N)"},
                                      std::pair{"O5", "打开表情(&O)"}, std::pair{"R11", "人物动作(&R)"}}) {
    SCOPED_TRACE(name);
    QAction* a = Named(name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(caption));
  }
}

TEST_F(MotionTrackMenusTest, PersonMotionStartsOnTheStandardPerson) {
  TForm1& form = window->Form();
  form.AddPageAndShow();
  form.Doc.DocModified = false;
  Named("R11")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_FALSE(Trim(form.Doc.Page(0)->FirstPoseLine()).empty());
  QAction* underlay = nullptr;
  for (QAction* a : hlxk::platform::FindMenuActions(*window))
    if (a->text() == QString::fromUtf8("上一张图自动垫底比较(&J)")) underlay = a;
  ASSERT_NE(underlay, nullptr);
  EXPECT_TRUE(underlay->isChecked());
}

}  // namespace
}  // namespace hlxk
