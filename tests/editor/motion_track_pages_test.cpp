// Motion tracks and expression files opened as pages: one page per frame
// from page 0, the scale line taken, a damaged file refused with the open
// document kept, the open by extension, and a new person motion.
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "document/document_file_fixtures.h"
#include "document/group.h"
#include "characters/motion_track.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "shapes/figure/bone.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;

// The first built-in motion as a track file's text.
AnsiString BuiltInTrack(int* frames) {
  const TStringList& list = BuiltInMaterialList(BuiltInMaterials::Tracks);
  AnsiString name;
  for (const AnsiString& line : list)
    if (EqualsNoCase(MaterialLineKey(line), "name")) {
      name = Trim(SplitAfter("=", line));
      break;
    }
  const AnsiString entry = MaterialIndexEntry(list, name);
  *frames = 0;
  for (const AnsiString& line : TStringList(entry))
    if (EqualsNoCase(MaterialLineKey(line), "track")) ++*frames;
  return "name=" + name + "\r\n" + entry;
}

class MotionTrackPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.ExeDir = folder.Root();
    settings.TempDir = folder.Path("temp");
    form.FormCreate(settings);
  }
  AnsiString Write(const char* name, const AnsiString& text) {
    const AnsiString path = folder.Path(name);
    EXPECT_TRUE(platform::WriteWholeFile(path, text).ok);
    return path;
  }
  // The pages whose first figure gives a pose.
  int FigurePages() {
    int n = 0;
    for (int p = 0; p < form.Doc.PageCount; ++p)
      if (!Trim(form.Doc.Page(p)->FirstPoseLine()).empty()) ++n;
    return n;
  }
  TempProgramFolder folder;
  TMainSettings settings;
  TForm1 form;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(MotionTrackPagesTest, TrackBecomesOnePagePerFrame) {
  int frames = 0;
  const AnsiString track = BuiltInTrack(&frames);
  ASSERT_GT(frames, 2);
  ui.fileNames.push_back(Write("walk.trk", track));
  ASSERT_TRUE(form.OpenMotionFileAsNewDocument(true));
  EXPECT_EQ(ui.fileQuestions.at(0).request.filter, "动作文件( *.trk )|*.trk"_gbk);
  EXPECT_EQ(form.Doc.PageCount, frames);
  EXPECT_EQ(FigurePages(), frames);
  EXPECT_EQ(form.Doc.CurPage, 0);
  EXPECT_EQ(form.Doc.DocKind, 2);
  EXPECT_TRUE(form.N_CmpLast);
  EXPECT_FALSE(form.Doc.DocModified);
  // The frames are the motion's: not every page holds the same pose.
  std::set<AnsiString> poses;
  for (int p = 0; p < frames; ++p) poses.insert(form.Doc.Page(p)->FirstPoseLine());
  EXPECT_GT(poses.size(), 1u);
  EXPECT_TRUE(ui.messages.empty());

  // Saved again, the track holds one line per page.
  const AnsiString again = folder.Path("again.trk");
  ASSERT_TRUE(form.SaveMotionTrack(again, true));
  int lines = 0;
  for (const AnsiString& line : TStringList(ReadAll(again)))
    if (EqualsNoCase(MaterialLineKey(line), "track")) ++lines;
  EXPECT_EQ(lines, frames);
}

TEST_F(MotionTrackPagesTest, ScaleLineBecomesTheTrackScale) {
  int frames = 0;
  AnsiString track = BuiltInTrack(&frames);
  track.insert(track.find("\r\n") + 2, "track_bg=1.2\r\n");
  form.TrackScale = "0.5";
  ASSERT_TRUE(form.OpenMotionAsPages(Write("scaled.trk", track), {}, true));
  EXPECT_EQ(form.TrackScale, "1.2");
  // Every frame is a page, the one right after the scale line too.
  EXPECT_EQ(form.Doc.PageCount, frames);
  EXPECT_EQ(FigurePages(), frames);
  // A pose without its anchor (where the figure stands on the paper).
  const auto pose = [&](int p) {
    const AnsiString line = form.Doc.Page(p)->FirstPoseLine();
    return line.substr(line.find(';') + 1);
  };
  std::vector<AnsiString> poses;
  for (int p = 0; p < frames; ++p) poses.push_back(pose(p));

  // Saved with its scale and read again, it keeps every frame and pose.
  const AnsiString again = folder.Path("again.trk");
  ASSERT_TRUE(form.SaveMotionTrack(again, true));
  ASSERT_NE(ReadAll(again).find("track_bg=1.2\r\n"), AnsiString::npos);
  form.TrackScale.clear();
  form.NewDocument();
  ASSERT_TRUE(form.OpenMotionAsPages(again, {}, true));
  EXPECT_EQ(form.TrackScale, "1.2");
  ASSERT_EQ(form.Doc.PageCount, frames);
  for (int p = 0; p < frames; ++p) EXPECT_EQ(pose(p), poses[static_cast<size_t>(p)]) << p;
}

TEST_F(MotionTrackPagesTest, ExpressionFileGivesOnePagePerFace) {
  AnsiString text = "name=笑\r\n"_gbk;
  for (int i = 0; i < 6; ++i) text += "face=\r\n";
  ui.fileNames.push_back(Write("smile.hap", text));
  ASSERT_TRUE(form.OpenMotionFileAsNewDocument(false));
  EXPECT_EQ(ui.fileQuestions.at(0).request.filter, "表情文件( *.hap )|*.hap"_gbk);
  EXPECT_EQ(form.Doc.PageCount, 6);
  EXPECT_EQ(FigurePages(), 6);
  EXPECT_EQ(form.Doc.DocKind, 3);
}

TEST_F(MotionTrackPagesTest, DamagedFileIsRefusedAndTheDocumentStays) {
  form.AddPageAndShow();
  form.Doc.Page(1)->Layer(0)->AddMaterial({}, {}, StandardBodyForAngle(0), 0, 0, false, false);
  form.Doc.DocModified = true;
  const AnsiString before = form.Doc.Page(1)->GetBody();
  struct Case {
    const char* file;
    AnsiString text;
    bool track;
  } cases[] = {
      {"picture.trk", AnsiString("\x89PNG\r\n\x1a\n\0\0track=1,2;", 18), true},
      {"names.trk", "name=x\r\nbody=1\r\n", true},
      {"empty.hap", "name=x\r\n", false},
      {"missing.trk", {}, true},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    const AnsiString path = c.text.empty() ? folder.Path(c.file) : Write(c.file, c.text);
    ui.fileNames.push_back(path);
    EXPECT_FALSE(form.OpenMotionFileAsNewDocument(c.track)) << c.file;
    ASSERT_EQ(ui.messages.size(), 1u) << c.file;
    EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
    EXPECT_EQ(form.Doc.PageCount, 2) << c.file;
    EXPECT_EQ(form.Doc.Page(1)->GetBody(), before) << c.file;
    EXPECT_TRUE(form.Doc.DocModified) << c.file;
  }
  EXPECT_NE(ui.messages[0].text.find("读取文件失败"_gbk), AnsiString::npos);
}

TEST_F(MotionTrackPagesTest, OpenedByExtensionKeepsTheFileName) {
  int frames = 0;
  const AnsiString path = Write("run.trk", BuiltInTrack(&frames));
  ASSERT_TRUE(form.Doc.OpenByExtension(path));
  EXPECT_EQ(form.Doc.DocFileName, path);
  EXPECT_NE(form.Caption.find("run.trk"), AnsiString::npos) << form.Caption;
  EXPECT_EQ(form.Doc.PageCount, frames);
  // Pictures added go beside the document that is saved with the track.
  const auto* side = qobject_cast<QFile*>(form.Doc.SideStream());
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(side->fileName().endsWith(QStringLiteral("run.hlt")));

  // A damaged expression file leaves the document and its name.
  const AnsiString hap = Write("bad.hap", "nothing here\r\n");
  EXPECT_FALSE(form.Doc.OpenByExtension(hap));
  EXPECT_EQ(form.Doc.DocFileName, path);
  EXPECT_EQ(form.Doc.PageCount, frames);
}

// The skeleton figure of a page's first figure group.
const TU* PageFigure(TP& page) {
  page.ParseRawText();
  const TP::TLayerGroup at = page.FirstFigureGroup();
  if (at.first < 0) return nullptr;
  TG& g = *page.Layer(at.first)->Group(at.second);
  const int i = g.IndexOfShape(kSkeletonFigureKind);
  return i < 0 ? nullptr : g.Unit(i);
}

double BoneLength(const TU& f, int from, int to) {
  const TPointD a = f.Po.at(static_cast<size_t>(from)), b = f.Po.at(static_cast<size_t>(to));
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The height of the parts on the bone ending at the joint.
double PartsHeight(const TU& f, int end) {
  const TKG& bone = *f.bones.at(static_cast<size_t>(f.FindBoneByEndJoint(end)));
  double top = 1e9, bottom = -1e9;
  for (const auto& p : bone.parts) {
    const TRectD b = p->Bounds();
    top = std::min(top, b.top);
    bottom = std::max(bottom, b.bottom);
  }
  return bottom - top;
}

TEST_F(MotionTrackPagesTest, EveryBuiltInMotionKeepsTheStandardPersonsHeadAndNeck) {
  // The standard person as 人物动作 puts it on the first page.
  form.MakePersonMotion({});
  TP& first = *form.Doc.Page(0);
  const TU* placed = PageFigure(first);
  ASSERT_NE(placed, nullptr);
  const double head = BoneLength(*placed, 19, 20), neck = BoneLength(*placed, 0, 19);
  const double face = PartsHeight(*placed, 20);
  ASSERT_GT(head, 5);
  ASSERT_GT(neck, 5);
  // A frame moves the joints; the bones of the head keep the body's
  // lengths and the head its height.
  const auto expect_kept = [&](const TU& f, const char* where, int frame) {
    EXPECT_NEAR(BoneLength(f, 19, 20), head, 0.75) << where << " head bone, frame " << frame;
    EXPECT_NEAR(BoneLength(f, 0, 19), neck, 0.75) << where << " neck bone, frame " << frame;
    EXPECT_NEAR(PartsHeight(f, 20), face, 1.0) << where << " head, frame " << frame;
  };
  // The person as the motion preview plays it on the paper.
  const TP::TLayerGroup at = first.FirstFigureGroup();
  const AnsiString body = first.Layer(at.first)->Group(at.second)->FigureExportText({});

  const TStringList& list = BuiltInMaterialList(BuiltInMaterials::Tracks);
  const std::vector<AnsiString> names = MaterialIndexNames(list);
  ASSERT_GE(names.size(), 5u);
  for (const AnsiString& name : names) {
    SCOPED_TRACE(platform::GbkToUtf8(name));
    const AnsiString track = MaterialIndexEntry(list, name);
    TTrk preview;
    preview.LoadBodies(800, 600, body, {});
    preview.LoadTrack(track);
    ASSERT_GE(preview.FrameCount(), 4);
    for (int i = 0; i < preview.FrameCount(); ++i) {
      ASSERT_TRUE(preview.ShowFrame(i));
      expect_kept(*preview.Group->Unit(preview.Group->LastLiveUnit()), "preview", i);
    }
    // Laid out as pages, one frame a page.
    form.NewDocument();
    ASSERT_TRUE(form.LayMotionTextAsPages("name=" + name + "\r\n" + track, {}, true));
    ASSERT_EQ(form.Doc.PageCount, preview.FrameCount());
    for (int p = 0; p < form.Doc.PageCount; ++p) {
      const TU* f = PageFigure(*form.Doc.Page(p));
      ASSERT_NE(f, nullptr) << "page " << p;
      expect_kept(*f, "page", p);
    }
  }
}

TEST_F(MotionTrackPagesTest, PersonMotionStartsWithThePersonOnItsFirstPage) {
  for (int i = 0; i < 3; ++i) form.AddPageAndShow();
  form.TrackScale = "1.5";
  form.MakePersonMotion({});
  EXPECT_EQ(form.TrackScale, "");
  EXPECT_EQ(form.MotionPersonName, StandardPersonName());
  EXPECT_EQ(form.Doc.PageCount, 1);
  EXPECT_EQ(FigurePages(), 1);
  EXPECT_TRUE(form.N_CmpLast);
  EXPECT_FALSE(form.Doc.DocModified);
}

}  // namespace
}  // namespace hlxk
