// The material browser's window: thumbnails drawn as entries come into
// sight, the search letters, copy and paste into the shown folder, delete,
// the folder history and sc.ini across two windows, the category tree,
// the person library's categories, and the block editor's material
// command going through the browser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <deque>

#include "blockeditor/block_editor_dialogs.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/model_temp_folder.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "pages/material_browser_folder.h"
#include "pages/ui/file_over_dialog.h"
#include "pages/ui/material_browser_dialog.h"
#include "pages/ui/material_widgets.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/scoped_home.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModelTempFolder;

class MaterialBrowserDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    UserResourceFolder = resources.Model();
  }
  // n materials of the built-in library under numbered names.
  void WriteMaterials(const ModelTempFolder& where, int n, const char* stem = "猫") {
    const AnsiString data = GetMaterialText("小鸟"_gbk);
    for (int i = 0; i < n; ++i) {
      const AnsiString name = platform::Utf8ToGbk(stem) + IntToText(i);
      platform::WriteWholeFile(where.Model(name + ".sc"), WholeMaterialBlock(name, data));
    }
  }
  static int WithIcons(const Tdlg_sc& d) {
    int n = 0;
    for (int i = 0; i < d.ListView1->count(); ++i) n += !d.ListView1->item(i)->icon().isNull();
    return n;
  }
  testing_support::ScopedHome home;
  fakes::ScopedSwitchesReset switches;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  ModelTempFolder resources, other;
};

TEST_F(MaterialBrowserDialogTest, ThumbnailsAreDrawnForTheEntriesInSightFirst) {
  WriteMaterials(resources, 80);
  Tdlg_sc d;
  d.show();
  d.InitBrowser(0);
  d.OpenFolder(resources.Model());
  QApplication::processEvents();
  ASSERT_EQ(d.View(), Tdlg_sc::TView::Folder);
  ASSERT_EQ(d.ListView1->count(), 80);
  d.PaintVisibleThumbnails();
  const int first = WithIcons(d);
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 40);
  EXPECT_TRUE(d.ListView1->item(79)->icon().isNull());
  // Scrolled to the end: the last entries get theirs.
  d.ListView1->verticalScrollBar()->setValue(d.ListView1->verticalScrollBar()->maximum());
  QApplication::processEvents();
  d.PaintVisibleThumbnails();
  EXPECT_FALSE(d.ListView1->item(79)->icon().isNull());
  EXPECT_LT(WithIcons(d), 80);
}

TEST_F(MaterialBrowserDialogTest, SearchLettersFindByPinyinInitials) {
  Tdlg_sc d;
  d.show();
  d.InitBrowser(1);
  QApplication::processEvents();
  ASSERT_EQ(d.View(), Tdlg_sc::TView::Library);
  ASSERT_GT(d.ListView1->count(), 10);
  d.TypeKey(Qt::Key_Backspace, {});  // nothing to remove
  EXPECT_TRUE(d.LabFind->text().isEmpty());
  d.TypeKey(Qt::Key_X, QStringLiteral("x"));
  d.TypeKey(Qt::Key_N, QStringLiteral("n"));
  EXPECT_EQ(d.LabFind->text(), QStringLiteral("XN"));
  EXPECT_EQ(platform::GbkToUtf8(d.GetSelectedName()), "小鸟");
  for (const char* c : {"a", "b", "c"}) d.TypeKey(Qt::Key_A, QString::fromLatin1(c));
  EXPECT_EQ(d.LabFind->text(), QStringLiteral("XNABC"));
  d.TypeKey(Qt::Key_D, QStringLiteral("d"));  // a sixth letter starts afresh
  EXPECT_EQ(d.LabFind->text(), QStringLiteral("D"));
  d.TypeKey(Qt::Key_Backspace, {});
  EXPECT_TRUE(d.LabFind->text().isEmpty());

  // Library entries are not deleted.
  d.DeleteSelected();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "不能删除系统素材"_gbk);
  // A category of the person library lists no common material; the type
  // buttons belong to 综合.
  d.SetTypeFilter("其他"_gbk);
  for (int i = 0; i < d.ListView1->count(); ++i) {
    const AnsiString text = d.GetBlockText(platform::QStringToGbk(d.ListView1->item(i)->text()));
    EXPECT_EQ(text.find("SC_Type="), AnsiString::npos);
  }
  d.TreeView1->setCurrentItem(d.TreeView1->topLevelItem(1));  // 头发
  EXPECT_EQ(d.Kind(), TLibraryKind::Person);
  EXPECT_FALSE(d.PnType->isVisibleTo(&d));
}

// Each person category of the tree lists its parts of the built-in person
// library by their short names, with thumbnails, and 自己画的素材 last, which
// leads to the child's own files on the folder page.
TEST_F(MaterialBrowserDialogTest, PersonCategoriesListTheirPartsAndTheOwnDrawingLast) {
  Tdlg_sc d;
  d.show();
  d.InitBrowser(1);
  QApplication::processEvents();
  const struct {
    const char* category;
    const char* entry;  // one of its entries
  } cases[] = {{"头发", "刺猬头"}, {"人脸", "圆脸"}, {"眉毛", "白眉毛"}, {"眼睛", "大眼睛"},
               {"鼻子", "猫鼻子"}, {"嘴巴", "微笑"},   {"耳朵", "大耳朵"}, {"套装", "校服"}};
  for (const auto& c : cases) {
    const QList<QTreeWidgetItem*> nodes = d.TreeView1->findItems(QString::fromUtf8(c.category), Qt::MatchExactly);
    ASSERT_EQ(nodes.size(), 1) << c.category;
    d.TreeView1->setCurrentItem(nodes[0]);
    QApplication::processEvents();
    ASSERT_EQ(d.Kind(), TLibraryKind::Person) << c.category;
    const int n = d.ListView1->count();
    ASSERT_GE(n, 4) << c.category;
    EXPECT_EQ(d.ListView1->item(n - 1)->text(), QString::fromUtf8("_自己画的素材_")) << c.category;
    EXPECT_EQ(d.ListView1->findItems(QString::fromUtf8(c.entry), Qt::MatchExactly).size(), 1) << c.entry;
    for (int i = 0; i + 1 < n; ++i) {
      const QString shown = d.ListView1->item(i)->text();
      EXPECT_FALSE(shown.contains('-')) << c.category;
      EXPECT_EQ(d.GetBlockText(platform::QStringToGbk(shown)).rfind("G\r\n", 0), 0u) << c.category;
    }
    d.PaintVisibleThumbnails();
    EXPECT_FALSE(d.ListView1->item(0)->icon().isNull()) << c.category;
  }
  // The own-drawing entry chosen: the folder page, the window still open.
  d.ListView1->setCurrentRow(d.ListView1->count() - 1);
  d.SpeedButton2->click();
  EXPECT_EQ(d.View(), Tdlg_sc::TView::Folder);
  EXPECT_TRUE(d.isVisible());
  // A part chosen closes the window with 1.
  d.PageControl1->setCurrentIndex(0);
  d.TreeView1->setCurrentItem(d.TreeView1->findItems(QString::fromUtf8("头发"), Qt::MatchExactly).value(0));
  ASSERT_EQ(d.Kind(), TLibraryKind::Person);
  d.ListView1->setCurrentRow(0);
  d.SpeedButton2->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_FALSE(d.isVisible());
}

TEST_F(MaterialBrowserDialogTest, PasteIntoTheShownFolderMakesNumberedCopiesAndDeleteAsks) {
  WriteMaterials(resources, 2);
  Tdlg_sc d;
  d.show();
  d.InitBrowser(0);
  d.OpenFolder(resources.Model());
  d.ListView1->setCurrentRow(0);
  d.CopySelected();
  d.Paste();
  d.Paste();
  EXPECT_EQ(d.ListView1->count(), 4);
  EXPECT_TRUE(platform::FileExists(resources.Model("猫0_复制1.sc"_gbk)));
  EXPECT_TRUE(platform::FileExists(resources.Model("猫0_复制2.sc"_gbk)));

  // Delete asks; No keeps the file, Yes removes file and entry.
  d.ListView1->setCurrentRow(0);
  const AnsiString name = d.GetSelectedName();
  ui.answers = {platform::kIdNo, platform::kIdYes};
  d.DeleteSelected();
  EXPECT_TRUE(platform::FileExists(resources.Model(name + ".sc")));
  d.DeleteSelected();
  EXPECT_FALSE(platform::FileExists(resources.Model(name + ".sc")));
  EXPECT_EQ(d.ListView1->count(), 3);
  ASSERT_GE(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "删除素材["_gbk + name + "]吗?"_gbk);

  // Pasted into another folder.
  WriteMaterials(other, 1, "狗");
  d.OpenFolder(other.Model());
  d.ListView1->setCurrentRow(0);
  d.CopySelected();
  d.OpenFolder(resources.Model());
  d.Paste();
  EXPECT_TRUE(platform::FileExists(resources.Model("狗0.sc"_gbk)));
}

TEST_F(MaterialBrowserDialogTest, APasteOverAFileAsksInTheKeptOverwriteBox) {
  WriteMaterials(other, 2, "狗");
  platform::WriteWholeFile(resources.Model("狗0.sc"_gbk), "mine");
  platform::WriteWholeFile(resources.Model("狗1.sc"_gbk), "mine too");
  Tdlg_sc d;
  d.show();
  d.InitBrowser(0);
  d.OpenFolder(other.Model());
  d.ListView1->selectAll();
  d.CopySelected();
  d.OpenFolder(resources.Model());
  // 不覆盖 for the first, 以下全覆盖 for the second.
  Tdlg_file_over& box = FileOverQuestion();
  QStringList asked;
  std::deque<const char*> buttons = {"BtnNotOver", "BtnAllOver"};
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (!box.isVisible() || buttons.empty()) return;
    asked << box.Label1->text();
    box.findChild<QPushButton*>(QString::fromLatin1(buttons.front()))->click();
    buttons.pop_front();
  });
  answer.start(1);
  d.Paste();
  answer.stop();
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0], QString::fromUtf8("文件\"狗0.sc\"存在，覆盖吗？"));
  EXPECT_EQ(FileToText(resources.Model("狗0.sc"_gbk)), "mine\r\n");
  EXPECT_NE(FileToText(resources.Model("狗1.sc"_gbk)), "mine too\r\n");
  EXPECT_EQ(&box, &FileOverQuestion()) << "the box is kept";
}

TEST_F(MaterialBrowserDialogTest, APackedFolderIsReadIntoAFolderOfThePackagesName) {
  WriteMaterials(other, 2, "狗");
  Tdlg_sc d;
  d.show();
  d.InitBrowser(0);
  d.OpenFolder(other.Model());
  // Every entry's block, as 素材打包 writes them.
  d.ListView1->selectAll();
  const AnsiString package = other.Model("狗包.scp"_gbk);
  ASSERT_TRUE(WriteMaterialPackage(package, d.GetSelectedRawData()).ok);

  d.OpenFolder(resources.Model());
  d.ReadPackage(package);
  const AnsiString target = resources.Model("狗包"_gbk);
  EXPECT_EQ(d.Folder(), target);
  EXPECT_EQ(d.ListView1->count(), 2);
  EXPECT_EQ(FileToText(platform::JoinPath(target, "狗1.sc"_gbk)), FileToText(other.Model("狗1.sc"_gbk)));
  EXPECT_TRUE(ui.messages.empty());

  // Read again: asked first; No leaves the folder as it is.
  platform::WriteWholeFile(platform::JoinPath(target, "狗0.sc"_gbk), "changed");
  d.OpenFolder(resources.Model());
  ui.answers = {platform::kIdNo};
  d.ReadPackage(package);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "已存在相同的素材文件夹，替换吗？"_gbk);
  EXPECT_EQ(FileToText(platform::JoinPath(target, "狗0.sc"_gbk)), "changed\r\n");

  // A package that cannot be read says why, and the folder view stays.
  platform::WriteWholeFile(other.Model("坏.scp"_gbk), "not packed");
  d.ReadPackage(other.Model("坏.scp"_gbk));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[1].text.find("损坏"_gbk), AnsiString::npos);
  EXPECT_EQ(d.Folder(), resources.Model());
}

TEST_F(MaterialBrowserDialogTest, EditingACaptionRenamesTheFileOrGoesBack) {
  WriteMaterials(resources, 2);
  Tdlg_sc d;
  d.show();
  d.InitBrowser(0);
  d.OpenFolder(resources.Model());
  ASSERT_EQ(d.ListView1->count(), 2);
  EXPECT_TRUE(d.ListView1->item(0)->flags() & Qt::ItemIsEditable);
  d.ListView1->item(0)->setText(QString::fromUtf8(" 狗 "));
  EXPECT_EQ(d.ListView1->item(0)->text(), QString::fromUtf8("狗"));
  EXPECT_TRUE(platform::FileExists(resources.Model("狗.sc"_gbk)));
  EXPECT_FALSE(platform::FileExists(resources.Model("猫0.sc"_gbk)));
  // A taken name, or one leaving the folder: the file and caption stay.
  for (const char* bad : {"狗", "..\\x", ""}) {
    d.ListView1->item(1)->setText(QString::fromUtf8(bad));
    EXPECT_EQ(d.ListView1->item(1)->text(), QString::fromUtf8("猫1")) << bad;
  }
  EXPECT_TRUE(platform::FileExists(resources.Model("猫1.sc"_gbk)));

  // All entries' blocks as material.txt, asking before it is replaced.
  d.SaveAllAsText();
  const AnsiString txt = FileToText(resources.Model("material.txt"));
  EXPECT_NE(txt.find("____HL_Block=狗\r\n"_gbk), AnsiString::npos);
  EXPECT_NE(txt.find("____HL_Block=猫1\r\n"_gbk), AnsiString::npos);
  ui.answers = {platform::kIdNo};
  d.SaveAllAsText();
  EXPECT_NE(ui.messages.back().text.find("覆盖吗"_gbk), AnsiString::npos);

  // Library captions are not edited.
  d.PageControl1->setCurrentIndex(0);
  ASSERT_GT(d.ListView1->count(), 0);
  EXPECT_FALSE(d.ListView1->item(0)->flags() & Qt::ItemIsEditable);
  d.SaveAllAsText();
  EXPECT_EQ(ui.messages.back().text, "系统素材，不能打包"_gbk);
}

TEST_F(MaterialBrowserDialogTest, GettersOfTheSelectionServeTheMaterialCommands) {
  WriteMaterials(resources, 3);
  Tdlg_sc d;
  d.show();
  d.InitBrowser(0);
  d.OpenFolder(resources.Model());
  d.ListView1->item(2)->setSelected(true);
  d.ListView1->item(0)->setSelected(true);
  EXPECT_EQ(d.CountCheckedItems(), 2);
  EXPECT_EQ(d.GetCheckedItemName(0), "猫0"_gbk);  // in list order
  EXPECT_EQ(d.GetCheckedItemName(1), "猫2"_gbk);
  EXPECT_EQ(d.GetCheckedItemName(2), "");
  EXPECT_EQ(d.FilePathOf("猫1"_gbk), resources.Model("猫1.sc"_gbk));
  const AnsiString raw = d.GetSelectedRawData();
  EXPECT_NE(raw.find("____HL_Block=猫2"_gbk), AnsiString::npos);
  EXPECT_EQ(raw.find("____HL_Block=猫1"_gbk), AnsiString::npos);
  EXPECT_EQ(d.GetFirstGroupOf("猫1"_gbk), FirstMaterialGroup(GetMaterialText("小鸟"_gbk)));

  // A file saved into the shown folder joins the list; one elsewhere not.
  platform::WriteWholeFile(resources.Model("新.sc"_gbk), WholeMaterialBlock("新"_gbk, GetMaterialText("小鸟"_gbk)));
  d.MarkFileSaved(resources.Model("新.sc"_gbk));
  d.MarkFileSaved(other.Model("别的.sc"_gbk));
  EXPECT_EQ(d.ListView1->count(), 4);

  // In the library view there is no file.
  d.PageControl1->setCurrentIndex(0);
  d.ListView1->setCurrentRow(0);
  EXPECT_EQ(d.FilePathOf(d.GetSelectedName()), "");
  EXPECT_EQ(d.GetSelectedFile(), "");
  EXPECT_EQ(d.GetSelectedItem(), d.GetSelectedName());
  EXPECT_EQ(d.GetSelectedText(), GetMaterialText(d.GetSelectedName()));
}

TEST_F(MaterialBrowserDialogTest, DamagedAndHugeFilesStayBlankAndAreNotChosen) {
  WriteMaterials(resources, 1);
  platform::WriteWholeFile(resources.Model("乱.sc"_gbk), std::string("\x89PNG\r\n\x1a\n\x00\xff\xfe", 11));
  {
    QFile big(resources.Fs("大.sc"_gbk));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(kMaxMaterialFileBytes + 1));
  }
  Tdlg_sc d;
  d.show();
  d.InitBrowser(0);
  d.OpenFolder(resources.Model());
  QApplication::processEvents();
  ASSERT_EQ(d.ListView1->count(), 3);
  d.PaintVisibleThumbnails();
  // Every cell keeps a square, white where nothing could be drawn.
  const auto blank = [](const QIcon& icon) {
    const QImage image = icon.pixmap(QSize(kMaterialThumb, kMaterialThumb)).toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    const bool good = d.ListView1->item(i)->text() == QString::fromUtf8("猫0");
    ASSERT_FALSE(d.ListView1->item(i)->icon().isNull()) << i;
    EXPECT_EQ(blank(d.ListView1->item(i)->icon()), !good) << i;
  }
  // 确定 on the huge file says why and keeps the window open.
  for (int i = 0; i < 3; ++i)
    if (d.ListView1->item(i)->text() == QString::fromUtf8("大")) d.ListView1->setCurrentRow(i);
  bool closed = false;
  QObject::connect(&d, &QDialog::finished, [&closed] { closed = true; });
  d.SpeedButton2->click();
  EXPECT_FALSE(closed);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("文件太大"_gbk), AnsiString::npos);
  EXPECT_EQ(d.GetSelectedText(), "");
}

TEST_F(MaterialBrowserDialogTest, TheFolderHistoryAndThePlaceOutliveTheWindow) {
  WriteMaterials(other, 1);
  {
    Tdlg_sc d;
    d.show();
    d.InitBrowser(0);
    EXPECT_FALSE(d.SB1->isEnabled()) << "no history: 历史文件夹 has nothing to offer";
    d.OpenFolder(other.Model());
    d.ListView1->setCurrentRow(0);
    int result = -1;
    QTimer::singleShot(0, &d, [&d] { d.SpeedButton2->click(); });
    result = d.exec();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(d.GetSelectedItem(), other.Model("猫0.sc"_gbk));
    EXPECT_EQ(d.GetSelectedFile(), d.GetSelectedItem());
    // Esc and 取消 give 2.
    QTimer::singleShot(0, &d, [&d] { d.SpeedButton3->click(); });
    EXPECT_EQ(d.exec(), 2);
    EXPECT_FALSE(d.SB1->isEnabled()) << "the only folder remembered is the one shown";
    d.OpenFolder(resources.Model());
    // The shown folder is not offered; the other one is.
    ASSERT_EQ(d.HistoryCaptions().size(), 1u);
    EXPECT_EQ(d.HistoryCaptions()[0], other.Model() + "& ");
    EXPECT_TRUE(d.SB1->isEnabled());
  }
  EXPECT_EQ(TStringList(FileToText(MaterialHistoryFileName())).Count(), 1);
  EXPECT_EQ(ReadBrowserPlace(MaterialBrowserIniFileName()).folder, resources.Model());

  // A new window starts where the last one was.
  platform::WriteWholeFile(MaterialBrowserIniFileName(), "cur_path=" + other.Model() + "\r\n");
  Tdlg_sc again;
  again.InitBrowser(0);
  again.PageControl1->setCurrentIndex(1);
  EXPECT_EQ(again.Folder(), other.Model());
  EXPECT_EQ(again.ListView1->count(), 1);
}

TEST_F(MaterialBrowserDialogTest, TheBlockEditorTakesAChosenFileIntoTheProgramFolder) {
  ModelTempFolder program;
  ProgramWorkFolder = program.Model();
  WriteMaterials(other, 1);
  InstallMaterialBrowserOpener(true);
  QTimer::singleShot(0, [this] {
    auto* d = qobject_cast<Tdlg_sc*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->Editing);
    d->OpenFolder(other.Model());
    d->ListView1->setCurrentRow(0);
    d->SpeedButton2->click();
  });
  const std::optional<AnsiString> name = BlockEditorDialogs().ChooseSystemMaterial(1);
  InstallMaterialBrowserOpener(false);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, "猫0"_gbk);
  EXPECT_TRUE(platform::FileExists(program.Model("猫0.sc"_gbk)));
  EXPECT_TRUE(ui.messages.empty());

  // Entries of the library and of the two known folders are used by name.
  EXPECT_EQ(MaterialEntryForProgram("小鸟"_gbk), "小鸟"_gbk);
  EXPECT_EQ(MaterialEntryForProgram(resources.Model("a.sc")), "a");
  EXPECT_EQ(MaterialEntryForProgram(program.Model("b.sc")), "b");
  EXPECT_FALSE(platform::FileExists(program.Model("a.sc")));
}

}  // namespace
}  // namespace hlxk
