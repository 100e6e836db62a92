// The block editor and its new-file wizard as the user sees them, in the
// interface face and style: every caption is Chinese text read as such
// (never UTF-8 bytes read as GBK) and fits its control, the tool bar's
// buttons stand whole inside the window at its narrow and its file-panel
// widths, the left strip's buttons show the icons of their statements, and
// the window leaves the main paper alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStringDecoder>
#include <QToolButton>

#include "blockeditor/editor_frame.h"
#include "blockeditor/ui/program_graph_new_dialog.h"
#include "blockeditor/ui/program_graph_window.h"
#include "editor/scoped_data_folder.h"
#include "platform/gbk.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/window_look.h"
#include "support/fake_block_editor_main_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// UTF-8 bytes shown as GBK text ("琛岄" for 行首): the caption's GBK bytes
// are themselves well-formed UTF-8 of Chinese characters.
bool ReadAsTheWrongEncoding(const QString& caption) {
  const AnsiString gbk = platform::QStringToGbk(caption);
  bool wide = false;
  for (const char c : gbk) wide = wide || static_cast<unsigned char>(c) >= 0x80;
  if (!wide) return false;
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8(QByteArray(gbk.data(), static_cast<qsizetype>(gbk.size())));
  if (utf8.hasError()) return false;
  for (const QChar c : decoded)
    if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) return true;
  return false;
}

// Every visible caption of a window: whole, in its control, and text read
// in its own encoding.
void ExpectCaptionsWhole(const QWidget* window) {
  int captions = 0;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else continue;
    if (text.isEmpty()) continue;
    ++captions;
    SCOPED_TRACE(w->objectName().toStdString() + " \"" + text.toStdString() + "\"");
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    EXPECT_FALSE(ReadAsTheWrongEncoding(text));
    EXPECT_EQ(testing_support::CaptionOverflow(w), 0) << "width " << w->width();
  }
  EXPECT_GT(captions, 10);
}

class ProgramGraphWindowLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    window.SB_WinClick();
    QApplication::processEvents();
  }
  // The tool bar's buttons: whole inside the bar and the window, none over
  // another.
  void ExpectToolBarWhole() {
    QWidget* top = window.findChild<QWidget*>("PnTop");
    ASSERT_NE(top, nullptr);
    QList<QRect> places;
    for (const QToolButton* b : top->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      if (b->isHidden()) continue;
      SCOPED_TRACE(b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"");
      const QRect place = b->geometry();
      EXPECT_TRUE(top->rect().contains(place)) << place.x() << "," << place.y() << " in " << top->width();
      EXPECT_TRUE(window.rect().contains(QRect(top->mapTo(&window, place.topLeft()), place.size())));
      for (const QRect& other : places) EXPECT_FALSE(other.intersects(place));
      places << place;
    }
    EXPECT_GT(places.size(), 15);
  }

  testing_support::ScopedInterfaceLook look;
  fakes::ScopedSwitchesReset switches;
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Tdlg_program_graph window;
};

TEST_F(ProgramGraphWindowLookTest, CaptionsAreChineseTextThatFitsItsButtons) {
  EXPECT_EQ(window.findChild<QToolButton*>("SpeedButton24")->text(), Q("行首"_gbk));
  EXPECT_EQ(window.findChild<QToolButton*>("SpeedButton41")->text(), Q("行尾"_gbk));
  ExpectCaptionsWhole(&window);
  ExpectToolBarWhole();
  // With the file panel the window is wider, and the panel's own tools
  // stand whole too.
  window.ShowFilePanel(true);
  window.SB_WinClick();
  QApplication::processEvents();
  ExpectCaptionsWhole(&window);
  ExpectToolBarWhole();
  for (const QToolButton* b : window.PnLeft()->findChildren<QToolButton*>()) {
    if (!b->isVisibleTo(&window)) continue;
    SCOPED_TRACE(b->objectName().toStdString());
    const QRect place(b->mapTo(window.PnLeft(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(window.PnLeft()->rect().contains(place));
  }
}

// A selected statement shows its panel, its buttons beside it and, clicked
// again, its quick panel: their captions are whole and they stand inside
// the window.
TEST_F(ProgramGraphWindowLookTest, TheSelectedStatementsPanelsStandWholeInTheWindow) {
  for (const bool files : {false, true}) {
    window.ShowFilePanel(files);
    window.SB_WinClick();
    for (const char* keyword : {"说话", "调出素材", "字幕"}) {
      SCOPED_TRACE(std::string(keyword) + (files ? " beside the file panel" : ""));
      window.Model.ProgramLines.Clear();
      window.InsertStatementButton(platform::Utf8ToGbk(keyword));
      window.ShowStatementButtons();
      window.ShowQuickPanel();
      QApplication::processEvents();
      ExpectCaptionsWhole(&window);
      for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->isWindow()) continue;
        SCOPED_TRACE(w->objectName().toStdString() + " of " + w->metaObject()->className());
        EXPECT_TRUE(window.rect().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())));
      }
    }
  }
}

TEST_F(ProgramGraphWindowLookTest, TheLeftStripShowsTheIconsOfItsStatements) {
  QWidget* pnl = window.PNL();
  for (const char* name : {"SpeedButton34", "SpeedButton35", "SpeedButton31", "SpeedButton45", "SpeedButton22",
                           "SpeedButton27", "SpeedButton20", "SB_Cgh_SC", "SB_In", "SpeedButton33", "SB_DrawHand"}) {
    SCOPED_TRACE(name);
    auto* b = window.findChild<QToolButton*>(name);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_TRUE(b->text().isEmpty()) << "no caption the strip has no room for";
    EXPECT_TRUE(pnl->rect().contains(b->geometry()));
    EXPECT_FALSE(b->toolTip().isEmpty());
  }
  // The pointer's coordinates on a large paper fit the strip.
  window.ShowPointerCoordinates(1080, 1920);
  EXPECT_EQ(testing_support::CaptionOverflow(window.LabX()), 0);
  EXPECT_EQ(testing_support::CaptionOverflow(window.LabY()), 0);
}

// The window stands at the right of the available area; where it would
// cover the main paper, the main window is asked for room first.
TEST_F(ProgramGraphWindowLookTest, TheWindowAsksForRoomRatherThanCoverThePaper) {
  const QRect available = window.screen()->availableGeometry();
  int paperRight = available.right() - 300;
  // The paper moves left by what is asked.
  struct TNotedRoom : fakes::FakeBlockEditorMainWindow {
    QRect available;
    int KeepPaperClearOf(int width) override {
      roomsAsked.push_back(width);
      paperRight = available.left() + available.width() - width;
      return paperRight;
    }
  } room;
  room.available = available;
  room.paperRight = paperRight;
  std::vector<int>& asked = room.roomsAsked;
  window.MainWindow = &room;
  window.SB_MaxClick();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], kEditorNarrowWidth + kEditorPaperGap);
  paperRight = room.paperRight;
  EXPECT_GE(window.x(), paperRight + kEditorPaperGap) << "the paper stays in sight";
  EXPECT_EQ(window.geometry().right(), available.right());
  EXPECT_EQ(window.y(), available.top());
  EXPECT_EQ(window.height(), available.height());

  // With room enough nothing is asked; closing gives the paper its place.
  asked.clear();
  window.SB_WinClick();
  EXPECT_TRUE(asked.empty());
  window.CloseEditor();
  EXPECT_EQ(asked, std::vector<int>{0});
  EXPECT_EQ(room.toolPanelsShown, std::vector<bool>{true}) << "and the main window its toolbars";
  window.MainWindow = nullptr;
}

TEST_F(ProgramGraphWindowLookTest, TheWizardsSizeButtonsShowTheirWholeSizes) {
  Tdlg_program_graph_new wizard;
  wizard.show();
  QApplication::processEvents();
  int sizes = 0;
  for (const QToolButton* b : wizard.findChildren<QToolButton*>()) {
    if (b->toolTip().isEmpty() || !b->toolTip().contains(QLatin1Char('*'))) continue;
    ++sizes;
    EXPECT_EQ(b->text(), b->toolTip()) << "the whole size, not its first characters";
    EXPECT_TRUE(wizard.rect().contains(QRect(b->mapTo(&wizard, QPoint(0, 0)), b->size())));
  }
  EXPECT_EQ(sizes, 10);
  ExpectCaptionsWhole(&wizard);
}

}  // namespace
}  // namespace hlxk
