// The online material list: the package list's lines, a package fetched
// from a local web service and read in memory (refused when damaged,
// oversized, named outside the service's sc folder or naming materials
// outside the folder they are saved to), and the dialog saving a material
// into the user resource folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include <atomic>

#include "foundation/material_files.h"
#include "foundation/model_temp_folder.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/service_settings.h"
#include "media/local_web_service.h"
#include "media/web_service_client.h"
#include "pages/online_materials.h"
#include "pages/ui/material_browser_dialog.h"
#include "pages/ui/online_material_dialog.h"
#include <QToolButton>
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModelTempFolder;

// The packages' materials all carry this 20 x 20 square, so the tests can compare what is read or
// saved with it byte for byte. It ends with its own line break.
const char* const kGroup = "G\r\nU=1\r\nShape=0\r\nLeft=0\r\nTop=0\r\nWidth=20\r\nHeight=20\r\nPo=0,0;20,0;20,20;0,20;\r\nUEnd\r\nGEnd\r\n";

// Builds one material as it stands inside a package. The name is turned into GBK here because the
// tests compare against GBK names; kGroup is plain ASCII and needs no conversion.
std::string Block(const std::string& utf8Name) {
  return "____HL_Block=" + platform::Utf8ToGbk(utf8Name) + "\r\n" + kGroup + "____HL_BlockEnd\r\n";
}

// A line splits at its first semicolon and its first two equals signs. In "a;b;c=x=y" the title is
// a, the description keeps the later semicolon as "b;c", the file is x and y is dropped. A line
// with no equals sign still gives a title, with an empty file.
TEST(OnlineMaterials, PackageLinesGiveTitleDescriptionAndFile) {
  const struct {
    const char* line;
    const char* title;
    const char* description;
    const char* file;
  } cases[] = {{"动物;可爱的小动物=animals.scp", "动物", "可爱的小动物", "animals.scp"},
               {"植物=plants.scp=2024", "植物", "", "plants.scp"},
               {"只有标题", "只有标题", "", ""},
               {"a;b;c=x=y", "a", "b;c", "x"}};
  for (const auto& c : cases) {
    const TOnlinePackage p = ParseOnlinePackageLine(platform::Utf8ToGbk(c.line));
    EXPECT_EQ(p.title, platform::Utf8ToGbk(c.title)) << c.line;
    EXPECT_EQ(p.description, platform::Utf8ToGbk(c.description)) << c.line;
    EXPECT_EQ(p.file, c.file) << c.line;
  }
  // Lines are trimmed and blank ones dropped, so the four lines here give two packages.
  EXPECT_EQ(OnlinePackageLines("  a=1 \r\n\r\n   \r\nb=2"), (std::vector<AnsiString>{"a=1", "b=2"}));
  EXPECT_TRUE(OnlinePackageLines(" \r\n ").empty());
}

class OnlineMaterialsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    service.server.Get(R"(/hl/sc/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      // Counted before the name is looked at, so a request answered with 404 counts too.
      ++requests;
      const std::string name = req.matches[1];
      if (name == "list.txt") res.set_content(list, "text/plain");
      else if (name == "good.scp") res.set_content(PackBytes(Block("猫") + Block("狗"), ".txt"), "application/octet-stream");
      else if (name == "damaged.scp") res.set_content("!2#40(8&|?/>:< not a package", "application/octet-stream");
      else if (name == "escaping.scp")
        res.set_content(PackBytes(Block("..\\..\\evil") + Block("好"), ".txt"), "application/octet-stream");
      else if (name == "huge.scp") res.set_content(std::string(3 * 1024 * 1024, 'x'), "application/octet-stream");
      else res.status = 404;
    });
    ASSERT_TRUE(service.Start());
    UserResourceFolder = resources.Model();
  }
  // The handler reads list and requests through this. Both are declared before service, so they
  // are destroyed after it and outlive the handler.
  std::string list;
  // Atomic because the web server runs its handlers on its own threads while the test reads the
  // count.
  std::atomic<int> requests{0};
  fakes::ScopedSwitchesReset switches;
  testing_media::LocalWebService service;
  ModelTempFolder resources;
  TData_Http http;
};

TEST_F(OnlineMaterialsTest, AGoodPackageIsReadInMemoryAndBadOnesAreRefused) {
  const TMaterialPackageRead good = FetchOnlinePackage(http, "good.scp");
  ASSERT_TRUE(good) << platform::GbkToUtf8(good.message);
  ASSERT_EQ(good.materials.size(), 2u);
  EXPECT_EQ(good.materials[0].name, "猫"_gbk);
  EXPECT_EQ(good.materials[0].data, AnsiString(kGroup));

  SetMaxDownloadMb(1);
  const struct {
    const char* file;
    bool asked;  // the service is asked at all
  } cases[] = {{"damaged.scp", true}, {"escaping.scp", true}, {"huge.scp", true}, {"missing.scp", true},
               {"../list.txt", false}, {"sub/good.scp", false}, {"c:\\good.scp", false}, {"", false}};
  for (const auto& c : cases) {
    // The count runs on over the whole test, so each case looks only at its own difference: 1 for
    // a missing file, 0 for a name refused before anything is sent.
    const int before = requests;
    const TMaterialPackageRead read = FetchOnlinePackage(http, c.file);
    EXPECT_FALSE(read) << c.file;
    EXPECT_TRUE(read.materials.empty()) << c.file;
    EXPECT_FALSE(read.message.empty()) << c.file;
    EXPECT_EQ(requests - before, c.asked ? 1 : 0) << c.file;
  }
  // Nothing landed in the user's folder.
  EXPECT_TRUE(platform::ListFolder(resources.Model(), "*").empty());
}

TEST_F(OnlineMaterialsTest, TheDialogOpensAPackageOnceAndSavesAMaterialAskingBeforeReplacing) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Tdlg_net_sc_list d;
  // The third line has no equals sign; it still gets a row, but there is no file to fetch.
  d.SetPackageList(platform::Utf8ToGbk("好包;两个素材=good.scp\r\n坏包=damaged.scp\r\n没有文件\r\n"));
  ASSERT_EQ(d.ListBox1->count(), 3);
  EXPECT_EQ(d.ListBox1->currentRow(), 0);
  d.SetPackageList("  ");  // nothing changes
  ASSERT_EQ(d.ListBox1->count(), 3);

  d.OpenPackage(0);
  ASSERT_EQ(d.ListView1->count(), 2);
  const int asked = requests;
  d.OpenPackage(0);  // the one shown: not fetched again
  EXPECT_EQ(requests, asked);
  d.OpenPackage(2);  // no file: nothing
  EXPECT_EQ(requests, asked);
  d.OpenPackage(1);  // refused: the shown package stays
  EXPECT_EQ(d.LoadedIndex(), 0);
  EXPECT_EQ(d.ListView1->count(), 2);
  // One message in all up to here, so opening the good package, opening it again and opening the
  // row without a file must all stay silent.
  ASSERT_EQ(ui.messages.size(), 1u);

  EXPECT_FALSE(d.SaveSelected());  // nothing selected
  d.ListView1->findItems(Q("猫"_gbk), Qt::MatchExactly).value(0)->setSelected(true);
  ASSERT_TRUE(d.SaveSelected());
  const AnsiString path = OnlineMaterialPath(resources.Model(), "猫"_gbk);
  AnsiString text;
  ASSERT_TRUE(platform::ReadWholeFile(path, text));
  // The blank line before the end mark is expected: the material's text keeps its own final line
  // break and saving adds another.
  EXPECT_EQ(text, "____log=素材\r\n____HL_Block=猫\r\n"_gbk + AnsiString(kGroup) + "\r\n____HL_BlockEnd\r\n");
  EXPECT_EQ(ui.messages.back().text, "素材已下载到文件夹("_gbk + platform::DisplayPath(resources.Model()) + ")");

  // Saved again over a changed file: No keeps it.
  ASSERT_TRUE(platform::WriteWholeFile(path, "mine"));
  // Queued before the call, since SaveSelected asks its question while it runs. The material
  // selected earlier is still selected.
  ui.answers.push_back(platform::kIdNo);
  EXPECT_FALSE(d.SaveSelected());
  EXPECT_EQ(ui.messages.back().text, "同名素材已存在，覆盖吗？"_gbk);
  ASSERT_TRUE(platform::ReadWholeFile(path, text));
  EXPECT_EQ(text, "mine");
}

// 更多素材 is offered while a web service is set up, as it is when the
// browser shows: an address set after the browser was made counts.
TEST_F(OnlineMaterialsTest, TheBrowserOffersMoreMaterialsWithAService) {
  const AnsiString address = WebServiceBase();
  SetWebServiceBase("");
  Tdlg_sc browser;
  // The browser is not shown yet, so isVisible would be false whatever the button's state.
  // isVisibleTo tells whether the button itself is hidden.
  EXPECT_FALSE(browser.SpeedButton1->isVisibleTo(&browser)) << "made hidden";
  SetWebServiceBase(address);
  browser.show();
  EXPECT_TRUE(browser.SpeedButton1->isVisible());
  // Hidden first so that the next show is a real one; the button is brought up to date on showing,
  // not when the address changes.
  browser.hide();
  SetWebServiceBase("");
  browser.show();
  EXPECT_FALSE(browser.SpeedButton1->isVisible());
}

}  // namespace
}  // namespace hlxk
