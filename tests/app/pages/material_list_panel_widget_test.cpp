// The material and document list panel in the main window: made at its
// first fill, not with the window, over the left edge of the paper's scroll
// box and hidden until filled, its height
// by what it lists, captions in its lists, a double-clicked material put on
// the pages, a double-clicked drawing opened, the refresh and close
// buttons, and Save As starting in the drawings' folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/page_services.h"
#include "editor/ui/main_window_fixture.h"
#include "foundation/model_temp_folder.h"
#include "pages/ui/material_list_panel_widget.h"
#include "pages/ui/page_window_services.h"
#include "platform/file_io.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModelTempFolder;

class MaterialListPanelWindowTest : public testing_support::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(tmp.Valid());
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
  // The panel over the paper's scroll box, once made.
  TMaterialListPanelWidget* MadePanel() const {
    return window->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"))
        ->viewport()
        ->findChild<TMaterialListPanelWidget*>(QString(), Qt::FindDirectChildrenOnly);
  }
  static QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  static void DoubleClick(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // A material file of one 30 x 30 rectangle group.
  AnsiString Material(const char* name) {
    TL scratch;
    TG& g = *scratch.Group(scratch.AddGroup(0, 0));
    testing_groups::AddRect(g, 0, 0, 30, 30);
    g.UpdateBox();
    g.SelectWhole();
    const AnsiString path = tmp.Model(platform::Utf8ToGbk(name));
    EXPECT_TRUE(platform::WriteWholeFile(path, "____HL_Block=m\r\n" + scratch.WriteSelectionText() + "____HL_BlockEnd\r\n").ok);
    return path;
  }
  ModelTempFolder tmp;
  std::unique_ptr<TPageWindowServices> services;
  TMaterialListPanelWidget* panel = nullptr;
};

TEST_F(MaterialListPanelWindowTest, PanelShowsAtThePapersLeftEdgeAtTheHeightOfWhatItLists) {
  auto* box = window->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
  ASSERT_NE(box, nullptr);
  // Nothing listed yet: no panel, no folder, a save relists nothing.
  EXPECT_EQ(MadePanel(), nullptr) << "made at the start";
  EXPECT_TRUE(PageServices().ListedDocumentFolder().empty());
  PageServices().DocumentSavedAs(tmp.Model("a.hl"));
  EXPECT_EQ(MadePanel(), nullptr);

  const AnsiString cat = Material("猫.sc"), drawing = tmp.Model("故事.hl"_gbk);
  PageServices().FillMaterialLists(TStringList(cat), TStringList(drawing));
  panel = MadePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel, services->MaterialListPanel());
  EXPECT_EQ(panel->objectName(), QStringLiteral("Pn_SC"));
  EXPECT_EQ(panel->P3_SB_Refresh->toolTip(), Q("刷新"_gbk));
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->geometry(), QRect(0, 0, 121, 161));
  EXPECT_EQ(Texts(panel->SC_ListBox), QStringList{Q("猫"_gbk)});
  EXPECT_EQ(Texts(panel->HL_ListBox), QStringList{Q("故事"_gbk)});
  EXPECT_EQ(panel->SC_ListBox->visualItemRect(panel->SC_ListBox->item(0)).height(), 20);
  EXPECT_EQ(PageServices().ListedDocumentFolder(), tmp.Model());

  PageServices().FillMaterialLists(TStringList(cat), {});
  EXPECT_EQ(panel->height(), 73);
  EXPECT_TRUE(panel->HL_ListBox->isHidden());
  EXPECT_TRUE(PageServices().ListedDocumentFolder().empty());
  PageServices().FillMaterialLists({}, {});
  EXPECT_TRUE(panel->isHidden());

  PageServices().FillMaterialLists(TStringList(cat), {});
  panel->SpeedButton112->click();
  EXPECT_TRUE(panel->isHidden());
}

TEST_F(MaterialListPanelWindowTest, DoubleClickedMaterialGoesOnThePageAndDrawingOpens) {
  TForm1& form = window->Form();
  PageServices().FillMaterialLists(TStringList(Material("狗.sc")), TStringList(tmp.Model("b.hl")));
  panel = services->MaterialListPanel();
  DoubleClick(panel->SC_ListBox, 0);
  TL& layer = *form.CurrentPage()->Current();
  ASSERT_EQ(layer.GroupCount, 1);
  EXPECT_EQ(layer.Group(0)->GName, "狗"_gbk);
  EXPECT_GT(layer.Group(0)->G_select, 0);

  // The drawing is saved now; the double click opens it after the save
  // question (nothing to ask for an unchanged document).
  form.Doc.DocFileName = tmp.Model("b.hl");
  ASSERT_TRUE(form.Doc.SaveCommand());
  form.NewDocument();
  ASSERT_TRUE(form.Doc.DocFileName.empty());
  DoubleClick(panel->HL_ListBox, 0);
  EXPECT_EQ(form.Doc.DocFileName, tmp.Model("b.hl"));
  EXPECT_EQ(form.CurrentPage()->Current()->GroupCount, 1);

  // A listed file that is gone does nothing.
  form.NewDocument();
  ASSERT_TRUE(QFile::remove(tmp.Fs("b.hl")));
  DoubleClick(panel->HL_ListBox, 0);
  EXPECT_TRUE(form.Doc.DocFileName.empty());
}

TEST_F(MaterialListPanelWindowTest, RefreshAndSaveAsListTheDrawingsFolderAgain) {
  ASSERT_TRUE(platform::WriteWholeFile(tmp.Model("a.hl"), "x").ok);
  PageServices().FillMaterialLists({}, TStringList(tmp.Model("a.hl")));
  panel = services->MaterialListPanel();
  ASSERT_TRUE(platform::WriteWholeFile(tmp.Model("b.hl"), "x").ok);
  panel->P3_SB_Refresh->click();
  EXPECT_EQ(Texts(panel->HL_ListBox), (QStringList{"a", "b"}));

  // Save As proposes the drawings' folder and lists it again after.
  TForm1& form = window->Form();
  EXPECT_EQ(form.SaveAsFolder(), tmp.Model());
  ASSERT_TRUE(platform::WriteWholeFile(tmp.Model("c.hl"), "x").ok);
  form.DocumentSavedAs(tmp.Model("c.hl"));
  EXPECT_EQ(Texts(panel->HL_ListBox), (QStringList{"a", "b", "c"}));
}

}  // namespace
}  // namespace hlxk
