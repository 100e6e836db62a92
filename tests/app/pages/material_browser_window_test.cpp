// The material browser from the main window (offscreen): 素材 → 读取素材
// shows the built-in library with its type buttons; a person of the
// 人物类 category is placed on the page as a selected skeleton figure that
// the main window's 人物动作 plays, and one undo takes it away again; a
// material of several groups asks for one or all of them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/ui/main_window_fixture.h"
#include "editor/ui/motion_preview_menu.h"
#include "foundation/program_switches.h"
#include "pages/ui/material_browser_dialog.h"
#include "pages/ui/material_group_list_dialog.h"
#include "pages/ui/page_window_services.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class MaterialBrowserWindowTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    TForm1& form = window->Form();  // implements the later windows' interfaces
    services = InstallPageWindowServices(form, form, form, window.get());
    window->SkipStartChoice();
    window->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    UninstallPageWindowServices();
    services.reset();
    MainWindowFixture::TearDown();
  }
  // Does the work on the dialog of that kind as soon as it shows.
  template <typename Dialog>
  static void WhenShown(std::function<void(Dialog&)> work) {
    QTimer::singleShot(0, [work] {
      auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      work(*d);
    });
  }
  static QToolButton* TypeButton(Tdlg_sc& d, const char* caption) {
    for (QToolButton* b : d.TypeButtons)
      if (b->text() == QString::fromUtf8(caption)) return b;
    return nullptr;
  }
  static void Choose(Tdlg_sc& d, const char* name) {
    d.SetTypeFilter({});  // the window keeps the filter of its last use
    const auto items = d.ListView1->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name;
    d.ListView1->setCurrentItem(items[0]);
    d.SpeedButton2->click();
  }
  bool ReadMaterial() { return window->Form().R_SCClick(); }
  TL& Layer() { return *window->Form().CurrentPage()->Current(); }
  std::unique_ptr<TPageWindowServices> services;
};

TEST_F(MaterialBrowserWindowTest, APersonIsPlacedFromThePersonCategoryAndTakesAMotion) {
  QAction* read = hlxk::platform::FindMenuAction(*window, QStringLiteral("R_SC"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text(), QString::fromUtf8("读取素材(&R)"));
  int listed = 0;
  WhenShown<Tdlg_sc>([&listed](Tdlg_sc& d) {
    EXPECT_EQ(d.TreeView1->currentItem()->text(0), QString::fromUtf8("综合"));
    if (d.TypeButtons.empty() || d.TypeButtons.back()->text() != QString::fromUtf8("其他")) {
      ADD_FAILURE() << "no type buttons";
      d.reject();
      return;
    }
    QToolButton* persons = TypeButton(d, "人物类");
    ASSERT_NE(persons, nullptr);
    persons->click();
    listed = d.ListView1->count();
    EXPECT_GT(d.PaintVisibleThumbnails(), 0);  // drawn as they come into sight
    EXPECT_FALSE(d.ListView1->item(0)->icon().isNull());
    EXPECT_TRUE(d.SearchFor("XM"));  // the pinyin initials of 小明
    EXPECT_EQ(d.ListView1->currentItem()->text(), QString::fromUtf8("小明"));
    d.SpeedButton2->click();
  });
  read->trigger();
  EXPECT_GE(listed, 6);

  TForm1& form = window->Form();
  ASSERT_EQ(Layer().GroupCount, 1);
  TG& placed = *Layer().Group(0);
  EXPECT_EQ(placed.FirstUnitShape(), 2222);
  EXPECT_EQ(placed.GName, "小明"_gbk);
  EXPECT_EQ(placed.G_select, 1);
  EXPECT_TRUE(form.Doc.DocModified);
  // Standing on the paper's middle.
  placed.UpdateBox();
  EXPECT_NEAR(placed.BoxX + placed.BoxW / 2.0, form.PaperWidth / 2.0, 2);

  // The main window's 人物动作 finds it and plays the walk frame by frame.
  auto* player = window->findChild<MotionPreviewPlayer*>(QStringLiteral("MotionPreviewPlayer"));
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->Play("走路"_gbk));
  ASSERT_GT(player->Preview().FrameCount(), 4);
  for (int i = 0; i < 3; ++i) player->Tick();
  EXPECT_EQ(player->Preview().Frame(), 2);
  player->Stop();

  // One undo step takes the person away.
  form.UndoExecute();
  int live = 0;
  for (int i = 0; i < form.CurrentPage()->Current()->GroupCount; ++i)
    live += !form.CurrentPage()->Current()->Group(i)->Deleted;
  EXPECT_EQ(live, 0);
}

TEST_F(MaterialBrowserWindowTest, AMaterialOfSeveralGroupsGivesOneOrAll) {
  TForm1& form = window->Form();
  const int pages = form.Doc.PageCount;
  // One chosen group: the second frame of the bird, on this page only.
  WhenShown<Tdlg_sc>([](Tdlg_sc& d) {
    WhenShown<Tdlg_sc_select>([](Tdlg_sc_select& s) {
      ASSERT_EQ(s.ListBox1->count(), 2);
      EXPECT_TRUE(s.All->isVisible());
      s.ListBox1->setCurrentRow(1);
      s.accept();
    });
    Choose(d, "小鸟");
  });
  ASSERT_TRUE(ReadMaterial());
  EXPECT_EQ(form.Doc.PageCount, pages);

  // 全选: one group on each page from the current one, pages added.
  WhenShown<Tdlg_sc>([](Tdlg_sc& d) {
    WhenShown<Tdlg_sc_select>([](Tdlg_sc_select& s) {
      s.All->setChecked(true);
      s.accept();
    });
    Choose(d, "蝴蝶");
  });
  ASSERT_TRUE(ReadMaterial());
  EXPECT_EQ(form.Doc.PageCount, std::max(pages, form.Doc.CurPage + 2));

  // Cancelled: nothing is placed.
  WhenShown<Tdlg_sc>([](Tdlg_sc& d) { d.SpeedButton3->click(); });
  EXPECT_FALSE(ReadMaterial());
}

TEST_F(MaterialBrowserWindowTest, SeveralChosenMaterialsGoOnePerPageFromTheCurrentOne) {
  TForm1& form = window->Form();
  while (form.Doc.PageCount < 2) form.Doc.AppendPage(true);
  form.Doc.CurPage = 1;
  WhenShown<Tdlg_sc>([](Tdlg_sc& d) {
    d.SetTypeFilter({});
    d.ListView1->clearSelection();
    for (const char* name : {"太阳", "月亮", "小鸟"}) {
      const auto items = d.ListView1->findItems(QString::fromUtf8(name), Qt::MatchExactly);
      ASSERT_EQ(items.size(), 1) << name;
      d.ListView1->setCurrentItem(items[0], QItemSelectionModel::Select);
    }
    d.SpeedButton2->click();
  });
  ASSERT_TRUE(ReadMaterial());
  ASSERT_EQ(form.Doc.PageCount, 4) << "two pages appended";
  EXPECT_EQ(form.Doc.CurPage, 1) << "the current page stays";
  AnsiString names;
  for (int page = 1; page <= 3; ++page) {
    TP& p = *form.Doc.Page(page);
    p.ParseRawText();
    ASSERT_EQ(p.Current()->GroupCount, 1) << page << ": the first group only";
    names += p.Current()->Group(0)->GName + ",";
  }
  EXPECT_EQ(names, "太阳,月亮,小鸟,"_gbk);
  form.UndoExecute();
  EXPECT_EQ(form.Doc.PageCount, 2) << "one undo step";
}

TEST_F(MaterialBrowserWindowTest, AFolderMaterialIsPlacedAndNamedForTheNextSave) {
  TForm1& form = window->Form();
  const AnsiString folder = UserResourceFolder;
  const AnsiString file = platform::JoinPath(folder, "圆.sc"_gbk);
  ASSERT_TRUE(platform::ForceDirectories(folder));
  ASSERT_TRUE(platform::WriteWholeFile(file, "____log=素材\r\n____HL_Block=圆\r\nG\r\nU=1\r\nShape=1\r\n"
                                             "Pts=10,10,60,60\r\nUEnd\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk)
                  .ok);
  WhenShown<Tdlg_sc>([folder](Tdlg_sc& d) {
    d.OpenFolder(folder);
    const auto items = d.ListView1->findItems(QString::fromUtf8("圆"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    d.ListView1->setCurrentItem(items[0]);
    d.SpeedButton2->click();
  });
  ASSERT_TRUE(ReadMaterial());
  EXPECT_EQ(form.LastBrowserItem, file);
  EXPECT_EQ(Layer().Group(Layer().GroupCount - 1)->GName, "圆"_gbk);
}

}  // namespace
}  // namespace hlxk
