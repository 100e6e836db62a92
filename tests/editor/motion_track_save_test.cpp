// Saving the pages' poses as a motion track: the pages without a figure
// left out, the scale line, nothing written without any figure, and the
// save by extension asking the track scale first (Cancel writes nothing).
#include <gtest/gtest.h>

#include "document/document_file_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;

struct ScaleAnswer : TCharacterToolServices {
  bool ok = true;
  AnsiString answer, asked;
  bool AskTrackScale(AnsiString& scale) override {
    asked = scale;
    if (ok) scale = answer;
    return ok;
  }
};

class MotionTrackSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
    // Five pages; the second and the fourth hold no figure.
    for (int i = 1; i < 5; ++i) form.AddPageAndShow();
    for (int p : {0, 2, 4}) form.Doc.Page(p)->Layer(0)->AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, false, false);
  }
  int Lines(const AnsiString& text, std::string_view key) {
    int n = 0;
    for (size_t at = 0; (at = text.find(AnsiString(key) + "=", at)) != AnsiString::npos; ++at) ++n;
    return n;
  }
  TempProgramFolder folder;
  TMainSettings settings;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(MotionTrackSaveTest, PagesWithFiguresBecomeTrackLines) {
  const AnsiString file = folder.Path("走.trk"_gbk);
  ASSERT_TRUE(form.SaveMotionTrack(file, true));
  const AnsiString text = ReadAll(file);
  EXPECT_EQ(text.rfind("name=走\r\ntrack="_gbk, 0), 0u) << "no scale line without a scale";
  EXPECT_EQ(Lines(text, "track"), 3);
  form.TrackScale = "1.2";
  ASSERT_TRUE(form.SaveMotionTrack(file, false));  // from the current (last) page
  EXPECT_EQ(ReadAll(file).rfind("name=走\r\ntrack_bg=1.2\r\ntrack="_gbk, 0), 0u);
  EXPECT_EQ(Lines(ReadAll(file), "track"), 1);
}

TEST_F(MotionTrackSaveTest, NoFigureNoFile) {
  for (int p : {0, 2, 4}) form.Doc.Page(p)->Layer(0)->ClearForRebuild();
  const AnsiString file = folder.Path("空.trk"_gbk);
  EXPECT_FALSE(form.SaveMotionTrack(file, true));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "未发现人物"_gbk);
  EXPECT_FALSE(platform::FileExists(file));
}

TEST_F(MotionTrackSaveTest, SaveByExtensionAsksTheScaleFirst) {
  ScaleAnswer tools;
  fakes::ScopedCharacterTools installed(tools);
  const AnsiString file = folder.Path("跑.trk"_gbk);
  form.TrackScale = "0.8";
  tools.ok = false;
  EXPECT_FALSE(form.Doc.SaveByExtension(file));
  EXPECT_EQ(tools.asked, "0.8");
  EXPECT_FALSE(platform::FileExists(file));
  EXPECT_FALSE(platform::FileExists(folder.Path("跑.hl"_gbk)));
  tools.ok = true;
  tools.answer = "";  // 1 or nothing: no scale line
  EXPECT_TRUE(form.Doc.SaveByExtension(file));
  EXPECT_EQ(form.TrackScale, "");
  EXPECT_EQ(Lines(ReadAll(file), "track_bg"), 0);
  EXPECT_TRUE(platform::FileExists(folder.Path("跑.hl"_gbk))) << "the document beside it";
}

}  // namespace
}  // namespace hlxk
