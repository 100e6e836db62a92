/*
 * Follows a status hint from ShowStatusHint, through the UI services in use, to the label set as
 * the panel. The label is held in one shared pointer, so the fixture clears it after each test.
 * The text arrives in GBK and is shown as Unicode.
 */
#include "shapes/ui/status_hint_panel.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "foundation/ui/qt_ui_services.h"
#include "shapes/graphics_helpers.h"
#include "support/fake_ui_services.h"

using namespace hlxk;
using namespace hlxk::literals;

namespace {

class HintPanel : public ::testing::Test {
 protected:
  void TearDown() override { SetStatusHintPanel(nullptr); }
};

}  // namespace

TEST_F(HintPanel, BeforeThePanelIsSetNothingHappens) {
  platform::QtUiServices ui;
  hlxk::fakes::ScopedUi use(ui);
  ShowStatusHint("没有面板"_gbk);  // no handler, no panel
  ShowHintOnPanel(QStringLiteral("x"));
  EXPECT_EQ(StatusHintPanel(), nullptr);
}

TEST_F(HintPanel, HintFillsTheParentShowsThePanelAndSetsItsToolTip) {
  QWidget footer;
  auto* panel = new QLabel(&footer);
  panel->hide();
  platform::QtUiServices ui;
  hlxk::fakes::ScopedUi use(ui);
  // Connects the services to the panel, and without it ShowStatusHint would not reach the label.
  // footer owns the label and deletes it.
  InstallStatusHintPanel(ui, panel);

  ShowStatusHint("正在保存"_gbk);
  EXPECT_EQ(panel->text(), QStringLiteral("正在保存"));
  EXPECT_EQ(panel->toolTip(), QStringLiteral("正在保存"));
  EXPECT_FALSE(panel->isHidden());
  ASSERT_NE(footer.layout(), nullptr);
  EXPECT_GE(footer.layout()->indexOf(panel), 0);

  // The same text again changes nothing, even when the panel was hidden
  // meanwhile.
  panel->hide();
  // Cleared by hand, so that a repeated hint that did set the tool tip again would show.
  panel->setToolTip(QString());
  ShowStatusHint("正在保存"_gbk);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_TRUE(panel->toolTip().isEmpty());

  ShowStatusHint("<b>完成</b>"_gbk);
  EXPECT_EQ(panel->text(), QStringLiteral("<b>完成</b>"));
  // Markup in a hint is shown as typed.
  EXPECT_EQ(panel->textFormat(), Qt::PlainText);
  EXPECT_FALSE(panel->isHidden());
}

TEST_F(HintPanel, DeletedPanelIsForgotten) {
  auto* panel = new QLabel;
  SetStatusHintPanel(panel);
  delete panel;
  EXPECT_EQ(StatusHintPanel(), nullptr);
  ShowHintOnPanel(QStringLiteral("x"));  // no crash
}
