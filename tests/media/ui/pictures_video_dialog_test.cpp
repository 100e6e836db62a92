// The pictures-to-video window as the user drives it: the list commands
// and their selection, the sizes the make panel proposes and refuses, the
// proportional size fields, and a video made from the window with its
// result labels.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "media/media_document_fixture.h"
#include "media/ui/pictures_video_dialog.h"
#include "media/ui/recorded_file_actions.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/path_text.h"
#include "support/video_facts.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class PicturesVideoWindow : public testing_media::MediaDocumentTest {
 protected:
  void SetUp() override {
    testing_media::MediaDocumentTest::SetUp();
    platform::ForceDirectories(folders.temp);
  }
  AnsiString Picture(std::string_view name, int w, int h, Qt::GlobalColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(folder.Fs(name)));
    return Model(name);
  }
  static std::vector<AnsiString> Names(const Tdlg_bmps_to_video& w) {
    std::vector<AnsiString> names;
    for (const AnsiString& f : w.Files()) names.push_back(platform::ExtractFileName(f));
    return names;
  }
  AnsiString LastMessage() const { return ui.messages.empty() ? AnsiString() : ui.messages.back().text; }
};

TEST_F(PicturesVideoWindow, ListCommandsKeepTheSelectionWhereTheUserLooks) {
  Tdlg_bmps_to_video w(folders);
  const AnsiString a = Picture("a.png", 40, 30, Qt::red), b = Picture("b.png", 60, 20, Qt::blue),
                   c = Picture("c.png", 10, 10, Qt::green);
  w.AddFiles({a, b, c});
  EXPECT_EQ(w.ListBox1->currentRow(), 0) << "an unselected list selects its first entry";
  EXPECT_EQ(w.VideoWidth, 40) << "the first picture added to an empty list sets the size";
  EXPECT_EQ(w.VideoHeight, 30);
  w.MoveSelected(1);
  EXPECT_EQ(Names(w), (std::vector<AnsiString>{"b.png", "a.png", "c.png"}));
  EXPECT_EQ(w.ListBox1->currentRow(), 1);
  w.MoveSelected(-1);
  w.MoveSelected(-1);  // nothing above the first
  EXPECT_EQ(w.ListBox1->currentRow(), 0);
  w.CopySelected();
  EXPECT_EQ(Names(w), (std::vector<AnsiString>{"a.png", "a.png", "b.png", "c.png"}));
  w.ListBox1->setCurrentRow(3);
  w.RemoveSelected();
  EXPECT_EQ(w.ListBox1->currentRow(), 2) << "past the end the selection moves to the new last entry";
  w.ListBox1->setCurrentRow(0);
  w.RemoveSelected();
  EXPECT_EQ(w.ListBox1->currentRow(), 0);
  EXPECT_EQ(Names(w), (std::vector<AnsiString>{"a.png", "b.png"}));
  // The file menu's "删除图片(&S)" removes the chosen picture; greyed while
  // none is chosen.
  QMenu* file = w.findChild<QMenuBar*>()->actions()[0]->menu();
  QAction* remove = nullptr;
  for (QAction* a : file->actions())
    if (a->text() == Q("删除图片(&S)"_gbk)) remove = a;
  ASSERT_NE(remove, nullptr);
  w.ListBox1->setCurrentRow(1);
  Q_EMIT file->aboutToShow();
  EXPECT_TRUE(remove->isEnabled());
  Q_EMIT file->aboutToHide();
  remove->trigger();
  EXPECT_EQ(Names(w), (std::vector<AnsiString>{"a.png"}));
  EXPECT_TRUE(w.MakePanel->isHidden()) << "no make panel";
  w.ListBox1->setCurrentRow(-1);
  Q_EMIT file->aboutToShow();
  EXPECT_FALSE(remove->isEnabled());
  Q_EMIT file->aboutToHide();
  w.AddFiles({b});
  // Adding to a list that is not empty keeps the size of its first picture.
  w.AddFiles({c});
  EXPECT_EQ(w.VideoWidth, 40);
  w.ClearList();
  w.AddFiles({b});
  EXPECT_EQ(w.VideoWidth, 60);
}

TEST_F(PicturesVideoWindow, TheListsPopupGreysWhatCannotActOnTheChosenPicture) {
  Tdlg_bmps_to_video w(folders);
  QMenu* popup = w.ListBox1->findChild<QMenu*>();
  ASSERT_NE(popup, nullptr);
  const AnsiString a = Picture("a.png", 40, 30, Qt::red), b = Picture("b.png", 60, 20, Qt::blue);
  // 删除, 上移, 下移, 复制一个, 清空: as the popup opens.
  const struct {
    std::vector<AnsiString> pictures;
    int chosen;
    std::vector<bool> enabled;
  } cases[] = {
      {{}, -1, {false, false, false, false, false}},
      {{a, b}, -1, {false, false, false, false, true}},
      {{a, b}, 0, {true, false, true, true, true}},
      {{a, b}, 1, {true, true, false, true, true}},
  };
  for (const auto& c : cases) {
    w.ClearList();
    w.AddFiles(c.pictures);
    w.ListBox1->setCurrentRow(c.chosen);
    Q_EMIT popup->aboutToShow();
    std::vector<bool> enabled;
    for (QAction* item : popup->actions()) enabled.push_back(item->isEnabled());
    Q_EMIT popup->aboutToHide();
    EXPECT_EQ(enabled, c.enabled) << c.pictures.size() << " pictures, chosen " << c.chosen;
  }
}

TEST_F(PicturesVideoWindow, MakePanelProposesAndRefusesSizes) {
  Tdlg_bmps_to_video w(folders);
  w.OpenMakePanel();
  EXPECT_EQ(LastMessage(), "没有图片文件"_gbk);
  EXPECT_TRUE(w.MakePanel->isHidden());

  const AnsiString big = Picture("big.png", 2000, 1000, Qt::red);
  w.AddFiles({big});
  w.OpenMakePanel();
  EXPECT_FALSE(w.MakePanel->isHidden());
  EXPECT_EQ(platform::PathShownIn(w.EdFile), platform::ChangeFileExt(big, ".mp4"));
  EXPECT_EQ(w.EdW0->text(), "2000");
  EXPECT_EQ(w.EdH0->text(), "1000");
  EXPECT_EQ(w.EdW->text(), "1200");
  EXPECT_EQ(w.EdH->text(), "600");
  // Typing keeps the proportion, each field's update leaving the other be.
  w.EdW->selectAll();
  QTest::keyClicks(w.EdW, "500");
  EXPECT_EQ(w.EdH->text(), "250");
  w.EdH->selectAll();
  QTest::keyClicks(w.EdH, "301");
  EXPECT_EQ(w.EdW->text(), "602");
  // Above 1200 nothing is made.
  w.EdW->setText("1201");
  ui.messages.clear();
  w.Make();
  EXPECT_EQ(LastMessage(), "尺寸太大，规定范围：1200X1200"_gbk);
  EXPECT_FALSE(platform::FileExists(platform::ChangeFileExt(big, ".mp4")));
  // The phone note reduces the original size into 320 × 240.
  QTest::mouseClick(w.LabPhoneNote, Qt::LeftButton);
  EXPECT_EQ(w.EdW->text(), "320");
  EXPECT_EQ(w.EdH->text(), "160");
  // An empty file name is refused, and so is one of the pictures.
  w.EdFile->clear();
  w.Make();
  EXPECT_EQ(LastMessage(), "没有输入文件名"_gbk);
  platform::ShowPathIn(w.EdFile, big);
  w.Make();
  EXPECT_EQ(LastMessage(), "视频文件名不能是列表中的图片："_gbk + platform::DisplayPath(big));
  EXPECT_EQ(QImage(folder.Fs("big.png")).width(), 2000) << "the picture is left as it was";
}

TEST_F(PicturesVideoWindow, MadeVideoIsShownAndOfferedToThePhone) {
  if (!testing_media::HaveFfmpegAndFfprobe()) GTEST_SKIP() << "ffmpeg or ffprobe is missing";
  Tdlg_bmps_to_video w(folders);
  testing_media::RecordedFileActions actions;
  w.Actions = &actions;
  std::vector<AnsiString>& shown = actions.folders;
  std::vector<AnsiString>& offered = actions.offered;
  const AnsiString bad = Model("broken.jpg");
  ASSERT_TRUE(platform::WriteWholeFile(bad, "not a picture").ok);
  w.AddFiles({Picture("one.png", 64, 48, Qt::red), bad, Picture("two.png", 64, 48, Qt::blue)});
  w.EdSeconds->setText("1");
  w.OpenMakePanel();
  w.Make();
  const AnsiString out = Model("one.mp4");
  ASSERT_TRUE(platform::FileExists(out)) << LastMessage();
  EXPECT_NE(LastMessage().find("生成完毕"_gbk), AnsiString::npos);
  EXPECT_NE(LastMessage().find("broken.jpg"), AnsiString::npos) << "the picture that cannot be read is named";
  EXPECT_EQ(w.TransitionKind, 0) << "no transition next to the unreadable picture";
  const testing_support::TVideoFacts f = testing_support::VideoFactsOf(platform::ModelToQPath(out));
  EXPECT_EQ(f.width, 64);
  EXPECT_EQ(f.height, 48);
  EXPECT_NEAR(f.seconds, 2.0, 0.15) << f;
  EXPECT_EQ(w.LabPhone->text(), Q("下载到手机"_gbk));
  QTest::mouseClick(w.LabResult, Qt::LeftButton);
  QTest::mouseClick(w.LabPhone, Qt::LeftButton);
  EXPECT_EQ(shown, std::vector<AnsiString>{out});
  EXPECT_EQ(offered, std::vector<AnsiString>{out});
}

}  // namespace
}  // namespace hlxk
