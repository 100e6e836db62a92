// The developer's "作为系统素材": the open material copied under 系统素材
// and the common list built again, the question before a file there is
// replaced, and an .hl document without its .sc file.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"
#include "foundation/packed_file.h"
#include "foundation/work_files.h"
#include "foundation/model_temp_folder.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class SystemMaterialCommandsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.ExeDir = exe.Model();
  }
  testing_support::ModelTempFolder exe, docs;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(SystemMaterialCommandsTest, TheOpenMaterialGoesUnderSystemMaterialAndTheListIsBuilt) {
  EXPECT_FALSE(form.N257Click()) << "no file open";
  form.Doc.DocFileName = docs.Model("画.hl"_gbk);
  EXPECT_FALSE(form.N257Click());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有sc文件"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "告知"_gbk);

  ASSERT_TRUE(SaveTextFile(docs.Model("画.sc"_gbk), "____HL_Block=画\r\nG\r\nGEnd\r\n____HL_BlockEnd\r\n"_gbk));
  ASSERT_TRUE(form.N257Click());
  const AnsiString target = exe.Model("系统素材\\通用\\画.sc"_gbk);
  EXPECT_TRUE(platform::FileExists(target));
  EXPECT_NE(UnpackTextFile(exe.Model("material_sc.wzp")).find("____HL_Block=画"_gbk), AnsiString::npos);

  // There already: No keeps it.
  ASSERT_TRUE(SaveTextFile(target, "mine"));
  ui.answers.push_back(platform::kIdNo);
  EXPECT_FALSE(form.N257Click());
  EXPECT_EQ(ui.messages.back().text, "素材画.sc已存在，覆盖吗？"_gbk);
  EXPECT_EQ(ReadTextFile(target), "mine\r\n");
}

}  // namespace
}  // namespace hlxk
