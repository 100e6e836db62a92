// The program canvas's extras: the program blocks saved as pictures, one or
// one per line count, and deleting up to the next segment as one undo step.
#include "blockeditor/module_pictures.h"

#include <gtest/gtest.h>

#include <QImage>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/model_temp_folder.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::ModelTempFolder;

class ModulePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.LayoutCanvas(600, 400);
    // Rows 0 and 1 stand before the 分段 in row 2, and one row follows it; the deletion test depends
    // on these positions.
    for (const char* line : {"说话=你好", "停顿=1", "分段=", "说话=再见"})
      model.ProgramLines.Add(platform::Utf8ToGbk(line));
  }
  // The dark pixels of the picture: the blocks' outlines and texts.
  int DarkPixels(const AnsiString& path) {
    // A picture that cannot be read fails the check but does not stop the test: a null image has
    // height 0, so the count is 0.
    QImage image(platform::ModelToQPath(path));
    EXPECT_FALSE(image.isNull()) << path;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
    return dark;
  }
  ModelTempFolder tmp;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  TProgramGraphModel model;
};

TEST_F(ModulePicturesTest, OnePictureTakesTheFirstFreeName) {
  // Number 1 is taken by a file of the user, so the picture must go to number 2.
  tmp.Write("模块图1.png"_gbk, "mine");
  EXPECT_EQ(SaveModulePicture(model, tmp.Model()), tmp.Model("模块图2.png"_gbk));
  EXPECT_TRUE(platform::FileExists(tmp.Model("模块图2.png"_gbk)));
  EXPECT_TRUE(model.ShowGuides) << "the row guides come back";
}

TEST_F(ModulePicturesTest, PicturesGrowLineByLineAndTheProgramStays) {
  // A selected row in the middle makes it visible if the saving, which works on shortened
  // programs, fails to put the selection back.
  model.SelStart = model.SelEnd = 1;
  const TStringList before = model.ProgramLines;
  EXPECT_EQ(SaveModulePictures(model, tmp.Model()), "保存为:模块图_001.png-模块图_004.png"_gbk);
  int last = 0;
  // Picture k shows the first k lines, so its dark pixels must outnumber those of picture k - 1.
  // Starting from 0 also rules out an empty first picture.
  for (int k = 1; k <= 4; ++k) {
    const AnsiString path = tmp.Model("模块图_"_gbk + IntToTextPadded(k, 3) + ".png");
    const int painted = DarkPixels(path);
    EXPECT_GT(painted, last) << "picture " << k << " shows one line more";
    last = painted;
  }
  EXPECT_EQ(model.ProgramLines, before);
  EXPECT_EQ(model.SelStart, 1);

  // Existing pictures are replaced only when the user agrees.
  ui.answers = {platform::kIdNo};
  // Plain text in place of the first picture shows whether anything was written after the answer
  // No.
  tmp.Write("模块图_001.png"_gbk, "mine");
  // An empty result means that nothing was saved.
  EXPECT_TRUE(SaveModulePictures(model, tmp.Model()).empty());
  EXPECT_EQ(ui.messages.back().text, "有同名文件存在，覆盖吗？"_gbk);
  std::string mine;
  platform::ReadWholeFile(tmp.Model("模块图_001.png"_gbk), mine, 100);
  EXPECT_EQ(mine, "mine");
}

TEST_F(ModulePicturesTest, DeletingStopsAtTheNextSegmentAndUndoes) {
  EXPECT_FALSE(DeleteToNextSegment(model)) << "nothing selected";
  // From row 0 the deletion takes rows 0 and 1 and stops in front of the 分段, which leaves two.
  model.SelStart = model.SelEnd = 0;
  ASSERT_TRUE(DeleteToNextSegment(model));
  ASSERT_EQ(model.ProgramLines.Count(), 2);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[0]), "分段"_gbk);
  EXPECT_TRUE(model.Modified);
  // A single undo has to bring both rows back.
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 4);
  // Row 3 is the last one and has no 分段 after it, so it alone goes and three remain.
  model.SelStart = model.SelEnd = 3;
  ASSERT_TRUE(DeleteToNextSegment(model));
  EXPECT_EQ(model.ProgramLines.Count(), 3) << "without a later segment up to the end";
}

}  // namespace
}  // namespace hlxk
