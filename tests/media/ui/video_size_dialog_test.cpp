// The export settings dialog's choices panel for a program-run recording:
// the kind chosen shows its own choices, OK keeps them in the model for the
// next recording, and every close hides the panel again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "media/ui/video_size_dialog.h"
#include "media/video_size.h"
#include "platform/gbk.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(VideoSizeDialogChoices, TheKindShowsItsChoicesAndOkKeepsThem) {
  Tdlg_video_size dialog;
  dialog.SetOriginalSize(800, 600);
  dialog.SetKindCaption(1);
  dialog.ShowChoices();
  EXPECT_TRUE(dialog.Pn->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.RB0->isChecked());
  EXPECT_FALSE(dialog.CB_Hi->isVisibleTo(&dialog));  // the video's choices first
  EXPECT_TRUE(dialog.CB_Cover->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.CB_WX->isChecked());
  EXPECT_TRUE(dialog.Ed_W->isEnabled());

  dialog.RB1->click();  // 动图
  EXPECT_TRUE(dialog.CB_Hi->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.CB_tr->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.CB_Cover->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.Ed_W->isEnabled());
  dialog.CB_Hi->setChecked(true);
  dialog.CB_tr->setChecked(true);
  static_cast<QDialog&>(dialog).done(1);
  const TRecordChoices& c = dialog.Model().Choices;
  EXPECT_EQ(c.Kind, 1);
  EXPECT_EQ(c.GifQuality(), 11);
  EXPECT_FALSE(dialog.Pn->isVisibleTo(&dialog));
  EXPECT_EQ(platform::QStringToGbk(dialog.windowTitle()), "生成视频"_gbk);
  EXPECT_TRUE(dialog.Ed_W->isEnabled());  // the size-only exports

  // The next recording starts from the choices made; Cancel keeps them.
  dialog.ShowChoices();
  EXPECT_TRUE(dialog.RB1->isChecked());
  dialog.RB0->click();
  dialog.UDV->setValue(3);
  static_cast<QDialog&>(dialog).done(2);
  EXPECT_EQ(dialog.Model().Choices.Kind, 1);
  EXPECT_EQ(dialog.Model().Choices.Volume, 0);
}

// AskVideoOptions, the one question of the program-run recordings: the GIF
// choices only when a GIF is allowed, and what was chosen on OK.
TEST(VideoSizeDialogChoices, AskVideoOptionsGivesTheChoicesMade) {
  Tdlg_video_size& dialog = VideoSizeDialog(nullptr);
  dialog.Model().Choices.Kind = 1;
  bool choicesShown = false;
  QTimer::singleShot(0, &dialog, [&] {
    choicesShown = dialog.Pn->isVisibleTo(&dialog);
    dialog.CB_Hi->setChecked(true);
    dialog.CB_tr->setChecked(false);
    static_cast<QDialog&>(dialog).done(1);
  });
  const TVideoOptions gif = AskVideoOptions(nullptr, true, 800, 600);
  EXPECT_TRUE(choicesShown);
  EXPECT_EQ(gif, (TVideoOptions{800, 600, 1, 1}));

  QTimer::singleShot(0, &dialog, [&] {
    choicesShown = dialog.Pn->isVisibleTo(&dialog);
    static_cast<QDialog&>(dialog).done(1);
  });
  EXPECT_EQ(AskVideoOptions(nullptr, false, 640, 480), (TVideoOptions{640, 480, 0, 0}));
  EXPECT_FALSE(choicesShown) << "no animated-picture choices for a video";

  QTimer::singleShot(0, &dialog, [&] { static_cast<QDialog&>(dialog).done(2); });
  EXPECT_EQ(AskVideoOptions(nullptr, true, 640, 480), TVideoOptions{}) << "cancelled";
}

}  // namespace
}  // namespace hlxk
