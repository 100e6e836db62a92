// The floors of the house hold: no source file of the subsystem folders
// includes a higher floor, no core file includes a window header, and no
// test includes a floor its program does not link.  The checkers
// themselves are shown to catch each breach on small trees of their own.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "house/include_floors.h"

namespace hlxk::house {
namespace {

// Writes one line per breach so that a failed check names the lines to change.
std::string Describe(const std::vector<IncludeViolation>& found) {
  std::string out;
  for (const IncludeViolation& v : found)
    out += v.file + " includes \"" + v.include + "\": " + v.reason + "\n";
  return out;
}

TEST(Layering, NoSourceFileIncludesAHigherFloor) {
  const std::filesystem::path root = HLXK_SOURCE_DIR;
  ASSERT_TRUE(std::filesystem::exists(root / "CMakeLists.txt")) << root;
  const std::vector<SourceFile> files = ReadSourceTree(root);
  bool read_the_canvas = false;
  // An empty tree has no breaches and would pass unnoticed. Looking for one well-known file proves
  // that the tree was really read.
  for (const SourceFile& f : files) read_the_canvas |= f.path == "platform/canvas.h";
  ASSERT_TRUE(read_the_canvas) << "the source tree was not found under " << root;

  const std::vector<IncludeViolation> found = CheckIncludes(files);
  EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(Layering, NoTestIncludesAFloorItsProgramDoesNotLink) {
  const std::filesystem::path root = HLXK_SOURCE_DIR;
  const std::vector<SourceFile> tests = ReadTestTree(root);
  bool read_the_fakes = false;
  // The same guard for the test tree: without a known file in it, an empty result would prove
  // nothing.
  for (const SourceFile& f : tests) read_the_fakes |= f.path == "tests/support/fake_ui_services.h";
  ASSERT_TRUE(read_the_fakes) << "the tests were not found under " << root;

  const std::vector<IncludeViolation> found = CheckTestIncludes(tests, ReadSourceTree(root));
  EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(Layering, TestCheckerNamesEveryIncludeAboveTheTestsFloor) {
  // Only the paths matter here, so the texts are empty. They give ui/ sources to the floors of
  // shapes (2) and editor (7), but none to that of document (3).
  const std::vector<SourceFile> sources = {
      {"shapes/ui/status_hint_panel.h", ""}, {"editor/ui/main_window.h", ""}, {"document/layer.h", ""}};
  // scoped_view.h gets its floor through fake_view.h, which includes a header of floor 7, and it
  // also includes itself to show that the search ends. The test under tests/app reaches up to a
  // tutorials window and must still not be reported.
  const std::vector<SourceFile> tests = {
      {"tests/support/fake_clock.h", "#include \"platform/clock.h\"\n"},
      {"tests/support/fake_view.h", "#include \"editor/main_window_view.h\"\n"},
      {"tests/support/scoped_view.h", "#include \"support/fake_view.h\"\n#include \"support/scoped_view.h\"\n"},
      {"tests/document/layer_test.cpp",
       "#include \"document/layer.h\"\n#include \"support/fake_clock.h\"\n"
       "#include \"characters/figure_pose.h\"\n#include \"support/scoped_view.h\"\n"
       "#include \"shapes/ui/status_hint_panel.h\"\n#include \"shapes/picture_help.h\"\n"},
      {"tests/shapes/ui/panel_test.cpp",
       "#include \"shapes/ui/status_hint_panel.h\"\n#include \"foundation/ui/message_box.h\"\n"
       "#include \"document/page.h\"\n"},
      {"tests/editor/ui/window_test.cpp",
       "#include \"editor/ui/main_window.h\"\n#include \"support/scoped_view.h\"\n"},
      {"tests/app/road_test.cpp", "#include \"tutorials/ui/demo_list_window.h\"\n"},
  };
  // The document test may reach 3: characters is 4, scoped_view.h is 7, and shapes/ui at 2.5 is
  // low enough but needs a ui library. The shapes test may reach 2.5, so foundation/ui at 1.5
  // passes and document at 3 does not.
  const std::vector<IncludeViolation> want = {
      {"tests/document/layer_test.cpp", "characters/figure_pose.h",
       "includes a floor its program does not link"},
      {"tests/document/layer_test.cpp", "support/scoped_view.h",
       "test helper of a floor its program does not link"},
      {"tests/document/layer_test.cpp", "shapes/ui/status_hint_panel.h",
       "includes a ui/ header, its program links no ui library"},
      {"tests/shapes/ui/panel_test.cpp", "document/page.h", "includes a floor its program does not link"},
  };
  // Whole lists are compared, so the order counts too: by file, then by include line.
  EXPECT_EQ(CheckTestIncludes(tests, sources), want) << Describe(CheckTestIncludes(tests, sources));
}

TEST(Layering, FloorsOfPaths) {
  // The last row shows that a file name beginning with ui is no ui/ folder. "QImage" has no slash
  // and "support" is not in the table, so both have no floor.
  const struct {
    const char* path;
    std::optional<double> floor;
  } cases[] = {
      {"platform/canvas.h", 0},          {"platform/ui/interface_look.h", 0.5},
      {"foundation/text_helpers.h", 1},  {"foundation/ui/message_box.h", 1.5},
      {"shapes/shape.h", 2},             {"document/layer.h", 3},
      {"characters/figure_pose.cpp", 4}, {"runtime/canvas_captions.h", 5},
      {"blocklang/a.h", 6},              {"textlang/b.h", 6},
      {"editor/main_window_model.h", 7}, {"editor/ui/main_window.h", 7.5},
      {"tutorials/tutorial_state.h", 8}, {"media/ui/x.h", 8.5},
      {"app/main.cpp", 9},               {"support/fake_clock.h", std::nullopt},
      {"QImage", std::nullopt},          {"editor/ui_hints.h", 7},
  };
  for (const auto& c : cases) EXPECT_EQ(FloorOf(c.path), c.floor) << c.path;
}

TEST(Layering, CheckerAllowsTheOrderAndNamesEveryBreach) {
  // The first file mixes a commented line, an angle bracket include and a hash with blanks around
  // it, of which only the last is a breach. blocklang and textlang share floor 6 and may include
  // each other, and app may include a window header because it does not count as core.
  const std::vector<SourceFile> files = {
      {"foundation/material_lookup.cpp",
       "// #include \"editor/in_a_comment.h\" is not an include\n"
       "#include \"foundation/text_helpers.h\"\n"
       "#include \"platform/paths.h\"\n"
       "#include <QString>\n"
       "  #  include \"editor/program_state.h\"\n"},
      {"editor/ui/main_window.cpp",
       "#include \"editor/main_window_model.h\"\n#include \"foundation/ui/message_box.h\"\n"},
      {"editor/canvas_rendering.cpp",
       "#include \"editor/ui/paper_widget.h\"\n#include \"shapes/ui/status_hint_panel.h\"\n"},
      {"blocklang/run.cpp", "#include \"textlang/text_program_events.h\"\n"},
      {"tutorials/tutorial_player.cpp", "#include \"editor/main_window_model.h\"\n"},
      {"editor/keyboard_editing.cpp", "#include \"tutorials/tutorial_state.h\"\n"},
      {"platform/ui/look.cpp", "#include \"foundation/ui/message_box.h\"\n"},
      {"app/main.cpp", "#include \"editor/ui/main_window.h\"\n"},
  };
  // Two reasons appear for canvas_rendering.cpp: its own ui/ folder is higher (7.5 over 7), while
  // shapes/ui is lower (2.5) and breaks only the rule for core files.
  const std::vector<IncludeViolation> want = {
      {"foundation/material_lookup.cpp", "editor/program_state.h", "includes a higher floor"},
      {"editor/canvas_rendering.cpp", "editor/ui/paper_widget.h", "includes a higher floor"},
      {"editor/canvas_rendering.cpp", "shapes/ui/status_hint_panel.h",
       "core file includes a ui/ header"},
      {"editor/keyboard_editing.cpp", "tutorials/tutorial_state.h", "includes a higher floor"},
      {"platform/ui/look.cpp", "foundation/ui/message_box.h", "includes a higher floor"},
  };
  EXPECT_EQ(CheckIncludes(files), want) << Describe(CheckIncludes(files));
}

TEST(Layering, ATreeWithALowerFolderIncludingAHigherOneFails) {
  // The folder and all that was written into it are removed when this object goes out of scope.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path root = dir.path().toStdString();
  // Creates the parent folders first, since opening a file does not. The stream is a temporary, so
  // it is closed, and its text is on disk, when the statement ends.
  const auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << text;
  };
  write("shapes/shape_draw.cpp", "#include \"shapes/shape.h\"\n#include \"document/layer.h\"\n");
  write("document/layer.h", "#include \"shapes/shape.h\"\n");
  write("build/editor/moc_x.cpp", "#include \"app/main.cpp\"\n");  // not a source folder
  // Reaches far up, but ReadSourceTree does not enter tests, so it must not appear in the result.
  write("tests/shapes/shape_test.cpp", "#include \"editor/ui/main_window.h\"\n");

  const std::vector<IncludeViolation> found = CheckIncludes(ReadSourceTree(root));
  // Must stop the test on a wrong count, as the next lines read the first entry. The one breach
  // left is shapes (2) including document (3); the include from document down to shapes is
  // allowed.
  ASSERT_EQ(found.size(), 1u) << Describe(found);
  EXPECT_EQ(found[0].file, "shapes/shape_draw.cpp");
  EXPECT_EQ(found[0].include, "document/layer.h");
}

}  // namespace
}  // namespace hlxk::house
