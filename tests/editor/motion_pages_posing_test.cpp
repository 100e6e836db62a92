// A motion laid out as pages puts each posed frame's shapes on its page as
// they are: every page carries the group the frame's block text would have
// given, for the built-in motions, turned and mirrored bodies, a scaled
// track, and a facing the person has no body for (the frame before stays).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "document/document_file_fixtures.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The frames' groups as block text, one per frame, each frame posed and
// written in turn.
std::vector<AnsiString> FramesAsText(const AnsiString& motion, const AnsiString& person, int width,
                                     int height) {
  TG p;
  p.LoadActionFrames(person, height, width);
  p.action_repeats = 0;
  p.ApplyActionTrack({}, "替换"_gbk);
  p.ApplyActionTrack(motion, "替换"_gbk);
  std::vector<AnsiString> out;
  for (int i = 0; i < p.ActionFrameCount(); ++i) {
    p.StepActionFrame(i);
    p.RecalcBounds();
    out.push_back(p.WriteText(true, {}));
  }
  return out;
}

// The person with a front and a left-side (-90) body only.
AnsiString FrontAndLeftSide() {
  AnsiString bodies;
  for (int angle : {0, -90}) {
    AnsiString body = StandardBodyForAngle(angle);
    body.insert(3, "body_ori=" + IntToText(angle) + "\r\n");
    bodies += body;
  }
  return bodies;
}

AnsiString TrackOfBuiltIn(const AnsiString& name, std::string_view extra_field = {},
                          std::string_view scale = {}) {
  AnsiString text = "name=" + name + "\r\n";
  if (!scale.empty()) text += "track_bg=" + AnsiString(scale) + "\r\n";
  for (const AnsiString& line : TStringList(MaterialIndexEntry(BuiltInMaterialList(BuiltInMaterials::Tracks), name)))
    if (EqualsNoCase(MaterialLineKey(line), "track")) text += line + AnsiString(extra_field) + "\r\n";
  return text;
}

// Two block texts alike, their numbers equal to 1e-9 of their size: a
// mirrored body is put on the paper from another place before it is posed
// and moved to the same anchor, so the last binary digits may differ.
::testing::AssertionResult SameShapes(const AnsiString& a, const AnsiString& b) {
  const auto split = [](const AnsiString& t) {
    std::vector<std::string> tokens;
    std::string cur;
    bool number = false;
    for (char c : t) {
      const bool digit = (c >= '0' && c <= '9') || c == '.' || c == 'E' || c == '-' || c == '+';
      if (!cur.empty() && digit != number) {
        tokens.push_back(cur);
        cur.clear();
      }
      number = digit;
      cur += c;
    }
    if (!cur.empty()) tokens.push_back(cur);
    return tokens;
  };
  const std::vector<std::string> ta = split(a), tb = split(b);
  if (ta.size() != tb.size()) return ::testing::AssertionFailure() << "different layout:\n" << a << "\n" << b;
  for (size_t i = 0; i < ta.size(); ++i) {
    if (ta[i] == tb[i]) continue;
    char* end_a = nullptr;
    char* end_b = nullptr;
    const double x = std::strtod(ta[i].c_str(), &end_a), y = std::strtod(tb[i].c_str(), &end_b);
    if (*end_a != 0 || *end_b != 0 || std::abs(x - y) > 1e-9 * std::max(1.0, std::abs(x)))
      return ::testing::AssertionFailure() << "\"" << ta[i] << "\" against \"" << tb[i] << "\"";
  }
  return ::testing::AssertionSuccess();
}

class MotionPagesPosingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
  }
  docfile_fixtures::TempProgramFolder folder;
  TMainSettings settings;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(MotionPagesPosingTest, EveryPageCarriesTheGroupItsFrameTextGives) {
  const std::vector<AnsiString> names = MaterialIndexNames(BuiltInMaterialList(BuiltInMaterials::Tracks));
  ASSERT_GE(names.size(), 3u);
  struct TCase {
    const char* what;
    AnsiString track, person;
    // The track the pages are expected to follow: the same one, unless its
    // scale line is kept aside for the next save.
    AnsiString posed = {};
  };
  const AnsiString standard = form.MotionPersonText({});
  std::vector<TCase> cases;
  for (const AnsiString& name : names) cases.push_back({"built-in", TrackOfBuiltIn(name), standard});
  cases.push_back({"turned", TrackOfBuiltIn(names[0], "\tbody_ori=-90"), FrontAndLeftSide()});
  cases.push_back({"mirrored", TrackOfBuiltIn(names[1], "\tbody_ori=90"), FrontAndLeftSide()});
  cases.push_back({"scaled", TrackOfBuiltIn(names[2], {}, "1.2"), standard, TrackOfBuiltIn(names[2])});
  cases.push_back({"no body", TrackOfBuiltIn(names[0], "\tbody_ori=45"), FrontAndLeftSide()});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<AnsiString> expected =
        FramesAsText(c.posed.empty() ? c.track : c.posed, c.person, form.PaperWidth, form.PaperHeight);
    ASSERT_FALSE(expected.empty());
    form.NewDocument();
    ASSERT_EQ(form.LayMotionFrames(c.track, c.person, true), static_cast<int>(expected.size()));
    ASSERT_EQ(form.Doc.PageCount, static_cast<int>(expected.size()));
    for (int p = 0; p < form.Doc.PageCount; ++p) {
      TP& page = *form.Doc.Page(p);
      page.ParseRawText();
      TL& layer = *page.Layer(page.LayerCount - 1);
      ASSERT_EQ(layer.GroupCount, 1) << "page " << p;
      TG& g = *layer.Group(0);
      EXPECT_EQ(g.G_select, 0);
      ASSERT_GE(g.FirstLiveUnit(), 0);
      EXPECT_EQ(g.Unit(g.FirstLiveUnit())->select, 0) << "page " << p;
      EXPECT_TRUE(SameShapes(g.WriteText(true, {}), expected[static_cast<size_t>(p)])) << "page " << p;
    }
  }
}

}  // namespace
}  // namespace hlxk
