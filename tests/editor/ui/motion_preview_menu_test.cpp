// A built-in motion played on the selected figure from the main window's
// menu (offscreen): the figure's pixels move from frame to frame on the
// canvas, the document is left as it was, and without a selected figure
// nothing plays.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <memory>
#include <set>
#include <utility>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/ui/main_window.h"
#include "editor/ui/main_window_fixture.h"
#include "editor/ui/motion_preview_menu.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/gbk.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "support/noting_sound_output.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using Pixels = std::set<std::pair<int, int>>;

class MotionPreviewMenu : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->SkipStartChoice();
    // A copy of its own: a document open elsewhere would be opened read-only
    // after a question.
    ASSERT_TRUE(copies.isValid());
    const QString document = copies.filePath(QStringLiteral("figure.hl"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HLXK_TEST_DATA "/document/standard_figure.hl"), document));
    ASSERT_TRUE(window->OpenFile(platform::QStringToGbk(document)));
    player = window->findChild<MotionPreviewPlayer*>(QStringLiteral("MotionPreviewPlayer"));
    ASSERT_NE(player, nullptr);
  }
  TG* FigureGroup() {
    TL* layer = window->Form().CurrentPage()->Current();
    for (int i = 0; i < layer->GroupCount; ++i)
      if (layer->Group(i)->FirstUnitShape() == 2222) return layer->Group(i);
    return nullptr;
  }
  QAction* Action(const char* name) {
    return hlxk::platform::FindMenuAction(*window, QString::fromLatin1(name));
  }
  // Where the canvas shows the standard figure's shirt colour, and where
  // it is not white.
  Pixels Shirt() { return Where(false); }
  Pixels Drawn() { return Where(true); }
  Pixels Where(bool any_colour) {
    const QImage shot = window->Paper()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Pixels out;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QRgb p = shot.pixel(x, y);
        const bool shirt = qRed(p) == 60 && qGreen(p) == 120 && qBlue(p) == 220;
        const bool white = qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
        if (any_colour ? !white : shirt) out.insert({x, y});
      }
    return out;
  }

  QTemporaryDir copies;
  MotionPreviewPlayer* player = nullptr;
};

TEST_F(MotionPreviewMenu, AMotionPlaysFrameByFrameOnTheSelectedFigure) {
  TG* figure = FigureGroup();
  ASSERT_NE(figure, nullptr);
  figure->G_select = 1;
  window->Form().RenderPage();
  const AnsiString before = figure->WriteText(false, {});
  const Pixels still = Shirt();
  ASSERT_GT(still.size(), 500u);

  // The first entry is the walk.
  QAction* walk = Action("MotionPreview_0");
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->text(), QString::fromUtf8("走路"));
  walk->trigger();
  ASSERT_TRUE(player->Preview().Playing());
  ASSERT_GT(player->Preview().FrameCount(), 4);

  player->Tick();
  EXPECT_EQ(player->Preview().Frame(), 0);
  const Pixels first = Drawn();
  const size_t first_shirt = Shirt().size();
  // A quarter of the walk's step on, the legs and arms have moved.
  for (int i = 0; i < 2; ++i) player->Tick();
  EXPECT_EQ(player->Preview().Frame(), 2);
  const Pixels later = Drawn();
  // The figure is on the canvas in both frames, and it moved.
  EXPECT_GT(first_shirt, 200u);
  EXPECT_GT(Shirt().size(), 200u);
  size_t changed = 0;
  for (const auto& p : first) changed += later.count(p) == 0;
  EXPECT_GT(changed, 100u);

  // The preview runs to its end, or is stopped; either way the document is
  // unchanged and the page is shown again.
  for (int i = 0; i < 100 && player->Preview().Playing(); ++i) player->Tick();
  EXPECT_FALSE(player->Preview().Playing());
  EXPECT_EQ(Shirt(), still);
  walk->trigger();
  player->Tick();
  EXPECT_NE(Shirt(), still);
  Action("MotionPreviewStop")->trigger();
  EXPECT_FALSE(player->Preview().Playing());
  EXPECT_EQ(figure->WriteText(false, {}), before);
  EXPECT_EQ(Shirt(), still);
}

TEST_F(MotionPreviewMenu, EveryBuiltInMotionIsOnTheMenuAndNeedsAFigure) {
  const std::vector<AnsiString> names = TMotionPreview::MotionNames();
  for (const char* wanted : {"走路", "跑步", "挥手", "跳跃"}) {
    bool found = false;
    for (const AnsiString& n : names) found = found || n == platform::QStringToGbk(QString::fromUtf8(wanted));
    EXPECT_TRUE(found) << wanted;
  }
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_NE(Action(("MotionPreview_" + std::to_string(i)).c_str()), nullptr) << i;

  // Nothing selected: nothing plays and the canvas keeps the page.
  const Pixels still = Shirt();
  Action("MotionPreview_1")->trigger();
  EXPECT_FALSE(player->Preview().Playing());
  player->Tick();
  EXPECT_EQ(Shirt(), still);
}

TEST_F(MotionPreviewMenu, TheRandomPreviewGreetsTurnsItsHeadAndStopsAtAPress) {
  TG* figure = FigureGroup();
  ASSERT_NE(figure, nullptr);
  figure->G_select = 1;
  TForm1& form = window->Form();
  form.RenderPage();
  const AnsiString before = figure->WriteText(false, {});
  const Pixels still = Shirt();
  // The greeting exists already: it is played, not made again.
  const AnsiString greeting = form.ExeDir + "\\speak\\nihao.wav";
  ASSERT_TRUE(platform::ForceDirectories(form.ExeDir + "\\speak"));
  ASSERT_TRUE(SaveTextFile(greeting, "RIFF"));
  std::vector<fakes::NotedSound> noted;
  fakes::ScopedNotingSound use_sound(noted);
  fakes::ScriptedRandom random({0});  // the first motion: the walk
  fakes::ScopedRandom use_random(random);
  ASSERT_TRUE(form.MotionPreview.PlayRandom(true));
  EXPECT_EQ(noted, (std::vector<fakes::NotedSound>{{0, greeting}}));
  EXPECT_TRUE(form.MotionPreview.Timer.Enabled) << "the frames come from the timer";
  const int frames = player->Preview().FrameCount();
  ASSERT_GT(frames, 4);
  // Every frame of the walk, then six head-turn frames, then the end.
  int ticks = 0;
  while (form.MotionPreview.Timer.Enabled && ticks < 500) {
    form.MotionPreview.Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, frames + 6 + 1);
  EXPECT_EQ(Shirt(), still) << "the page is shown again";
  // A press on the paper ends a preview at once and does nothing else.
  ASSERT_TRUE(form.MotionPreview.Play("走路"_gbk, false, false));
  form.MotionPreview.Tick();
  EXPECT_NE(Shirt(), still);
  form.PaperMouseDown(TMouseButton::kLeft, {}, 5, 5);
  EXPECT_FALSE(player->Preview().Playing());
  EXPECT_FALSE(form.MotionPreview.Timer.Enabled);
  EXPECT_EQ(Shirt(), still);
  EXPECT_EQ(figure->WriteText(false, {}), before);
  EXPECT_EQ(figure->G_select, 1) << "the press selected nothing else";
}

}  // namespace
}  // namespace hlxk
