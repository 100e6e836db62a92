// The media commands on the main window as the user reaches them: the
// menus, the video export ending in the phone window, the slides, the page
// navigation strip, the drawing recorder, and the phone and GIF windows
// opened from the menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>

#include "blockeditor/block_editor_dialogs.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/tool_modes.h"
#include "editor/tutorial_services.h"
#include "editor/ui/main_window.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ffmpeg_test_support.h"
#include "foundation/material_lookup.h"
#include "foundation/sound_files.h"
#include "foundation/ui/camera_window.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/message_box.h"
#include "foundation/ui/qt_ui_services.h"
#include "foundation/ui/yes_no_popup.h"
#include "media/page_track.h"
#include "media/phone_shares.h"
#include "media/ui/share_windows.h"
#include "media/phone_test_support.h"
#include "media/ui/drawing_recorder_panel.h"
#include "media/ui/full_screen_window.h"
#include "media/ui/gif_windows.h"
#include "media/ui/frame_edit_window.h"
#include "media/ui/media_window_services.h"
#include "media/ui/video_merge_dialog.h"
#include "media/ui/pictures_video_dialog.h"
#include "media/ui/page_track_bar.h"
#include "media/ui/phone_picture_window.h"
#include "media/ui/phone_upload_window.h"
#include "media/ui/phone_windows.h"
#include "media/ui/picture_split_dialog.h"
#include "media/ui/thumbnail_list.h"
#include "media/ui/video_size_dialog.h"
#include "media/ui/video_module/video_player_window.h"
#include "media/ui/video_tool_window.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "media/ui/page_seconds_dialog.h"
#include "media/ui/sound_clipper_window.h"
#include "media/ui/sound_recorder_dialog.h"
#include "media/ui/speech_line_dialogs.h"
#include "media/ui/text_memo_dialog.h"
#include "media/ui/voice_dialog.h"
#include "media/ui/voice_menu.h"
#include "app/main_window_media_fixture.h"
#include "support/modal_answers.h"
#include "support/fake_sound_input.h"
#include "support/fake_ui_services.h"
#include "support/noting_sound_output.h"
#include "support/silent_wav.h"
#include "media/speech_clips.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The slide viewer while it shows (none: nullptr).
Tdlg_full_scr* ShownViewer() {
  // A closed viewer lives on as a hidden top-level window, which the slides test opens again, so
  // being visible is part of the search.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* viewer = dynamic_cast<Tdlg_full_scr*>(w); viewer != nullptr && viewer->isVisible()) return viewer;
  return nullptr;
}

using testing_support::ModalAnswers;

// Adds pages, shapes and raw mouse events to the main window fixture. Modal dialogs are handled by
// ModalAnswers, which must be set up before the command is triggered, because the triggering call
// does not return until the dialog is closed. Its callbacks take the dialogs in the order they
// come up, and its answered count or a flag set in the callback then proves that they came.
class MediaMainWindowTest : public testing_support::MainWindowMediaTest {
 protected:
  // Only ever adds pages: with n at or below the present count nothing changes.
  void PagesUpTo(int n) {
    while (Form().Doc.PageCount < n) Form().Doc.AppendPage(true);
  }
  // Puts a red rectangle into a new group of its own on the current layer of the current page.
  void AddRect(int l, int t, int r, int b) {
    TL& layer = *Form().CurrentPage()->Current();
    TU& u = testing_groups::AddRect(*layer.Group(layer.AddGroup(0, 0)), l, t, r, b);
    u.BrushColor = u.PenColor = platform::RGB(255, 0, 0);
  }
  // x is fixed at 4, since the widgets driven here are told apart by y or not at all. A move
  // reports no held button, so it counts as hovering and not as a drag. The event is handled
  // before the call returns, so the effect can be checked on the next line.
  static void Mouse(QWidget* target, QEvent::Type type, int y, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent e(type, QPointF(4, y), target->mapToGlobal(QPointF(4, y)), button,
                  type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
  }

};

TEST_F(MediaMainWindowTest, MediaCommandsStandInTheMenus) {
  QMenu* file = window->menuBar()->actions().first()->menu();
  const QList<QAction*> entries = file->actions();
  // indexOf() gives -1 for an action that is not in this menu, and B11 must not be the last entry,
  // as the one after it is read.
  const qsizetype b11 = entries.indexOf(Action("B11"));
  ASSERT_GE(b11, 0);
  ASSERT_LT(b11 + 1, entries.size());
  EXPECT_EQ(entries[b11 + 1]->objectName(), "GIF2");
  EXPECT_EQ(entries[b11 + 1]->text(), QString::fromUtf8("组合文件生成动态图片(G&IF格式)"));
  auto* media = window->findChild<QMenu*>("MediaMenu");
  ASSERT_NE(media, nullptr);
  for (const char* name : {"G_Slides", "D7", "GIFI1", "M_V_Cut", "D8", "S15", "T10", "N190", "GIFJPGJ1", "JPGV1",
                           "MM_Record", "MM_TTS", "N124", "M_Vedio_Merge", "A2", "C15", "N193", "N208"})
    EXPECT_NE(Action(name), nullptr) << name;
  auto* bar = window->findChild<TPageTrackBar*>("PnP");
  ASSERT_NE(bar, nullptr);
  // isHidden() looks at the widget's own flag; isVisible() would also be false merely because a
  // parent is not shown.
  EXPECT_TRUE(bar->isHidden());
  auto* panel = window->findChild<TDrawingRecorderPanel*>("Pn_Stop_Rec_Draw");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isHidden());
}

TEST_F(MediaMainWindowTest, PicturesToVideoOpensFromTheToolsMenuWithoutWaiting) {
  QAction* item = Action("M_V_Jpg");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QString::fromUtf8("组合图片生成视频(&P)"));
  auto* tools = qobject_cast<QMenu*>(item->parent());
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->title(), QString::fromUtf8("工具(&T)"));
  item->trigger();
  auto* dialog = window->findChild<Tdlg_bmps_to_video*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  // Not being modal, the dialog lets trigger() return while it is open, so no prepared answer is
  // needed here.
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("组合图片生成视频"));
  // Closed before its empty list asks for pictures.
  dialog->close();
}

TEST_F(MediaMainWindowTest, PhoneUploadFromTheFileMenuReceivesIntoTheRememberedFolderWithoutVideoTools) {
  ASSERT_NE(Action("F10"), nullptr);
  EXPECT_EQ(Action("F10")->text(), QString::fromUtf8("手机上传文件(&J)"));
  const AnsiString remembered = Model("phone");
  // The whole content of the file is the folder's path, and it has to be there before the command
  // reads it.
  ASSERT_TRUE(platform::WriteWholeFile(platform::JoinPath(Form().ExeDir, "hl_post.ini"), remembered).ok);
  bool seen = false;
  ModalAnswers answers({[&](QWidget* w) {
    auto* upload = dynamic_cast<Tdlg_read_sj*>(w);
    ASSERT_NE(upload, nullptr);
    seen = true;
    EXPECT_EQ(upload->Folder(), remembered);
    EXPECT_FALSE(upload->VideoTools());
    EXPECT_TRUE(upload->Server().Running());
    // Ends the modal run that trigger() below is waiting in.
    upload->reject();
  }});
  Action("F10")->trigger();
  EXPECT_TRUE(seen);
  // The test never creates this folder; the upload command does so from the remembered path.
  EXPECT_TRUE(platform::DirectoryExists(remembered));
}

TEST_F(MediaMainWindowTest, ProgramEditorsShareTheirFileThroughTheShareDialog) {
  const AnsiString file = Model("film.mp4");
  ASSERT_TRUE(platform::WriteWholeFile(file, "x").ok);
  bool seen = false;
  ModalAnswers answers({[&](QWidget* w) {
    auto* share = dynamic_cast<Tdlg_share*>(w);
    ASSERT_NE(share, nullptr);
    seen = true;
    EXPECT_EQ(share->File(), file);
    share->reject();
  }});
  MediaServices().ShareFile("生成完毕"_gbk, "小明"_gbk, file, nullptr);
  EXPECT_TRUE(seen);
}

TEST_F(MediaMainWindowTest, TutorialRecorderIsOfferedEveryCommandFirst) {
  // Answering true means that the recorder has taken the command and the window must not carry it
  // out. It takes G_Slides and SB_Play and declines the rest, noting all three offers.
  struct Recorder : TTutorialServices {
    bool ButtonClick(const AnsiString& button) override {
      offered.push_back(button);
      return button == "G_Slides" || button == "SB_Play";
    }
    std::vector<AnsiString> offered;
  } recorder;
  SetTutorialServices(&recorder);
  Action("G_Slides")->trigger();
  // The play button acts on the mouse press, so a press is sent and not a click.
  Mouse(window->findChild<QToolButton*>("SB_Play"), QEvent::MouseButtonPress, 4);
  EXPECT_FALSE(media->PlaybackRunning());
  EXPECT_EQ(ShownViewer(), nullptr);
  // Not taken: the command runs.
  PagesUpTo(3);
  window->findChild<TPageTrackBar*>("PnP")->SpeedButton45->click();
  EXPECT_EQ(Form().Doc.CurPage, 2);
  // The recorder is a local object, so the global pointer to it is cleared before the test ends.
  SetTutorialServices(nullptr);
  EXPECT_EQ(recorder.offered, (std::vector<AnsiString>{"G_Slides", "SB_Play", "SpeedButton45"}));
}

TEST_F(MediaMainWindowTest, FooterPlayButtonPlaysThePagesUntilStopped) {
  PagesUpTo(3);
  // Starting from the second page tells the two buttons apart: the left one begins at page 0, the
  // right one at the current page.
  Form().ShowPage(1);
  auto* play = window->findChild<QToolButton*>("SB_Play");
  auto* stop = window->findChild<QToolButton*>("SB_Stop");
  ASSERT_NE(play, nullptr);
  ASSERT_NE(stop, nullptr);
  EXPECT_TRUE(stop->isHidden());
  TPagePlayback& playback = media->Playback();
  // Play and stop take turns in the same place. The target is looked up for both events, so when a
  // press swaps the buttons, the release goes to the one now showing.
  const auto press = [&](Qt::MouseButton button) {
    Mouse(play->isHidden() ? stop : play, QEvent::MouseButtonPress, 4, button);
    Mouse(play->isHidden() ? stop : play, QEvent::MouseButtonRelease, 4, button);
  };

  // The left button: once from the first page, telling of the right one.
  Form().ToolMode = kToolZoom;
  press(Qt::LeftButton);
  EXPECT_TRUE(media->PlaybackRunning());
  EXPECT_FALSE(playback.Looping());
  EXPECT_EQ(playback.Position(), 0);
  EXPECT_EQ(Form().ToolMode, kToolSelect);
  EXPECT_EQ(Form().Messages.PnFloat.caption, "右键循环播放"_gbk);
  // 1000 / 12 = 83.3 milliseconds, cut to 83.
  EXPECT_EQ(playback.Interval(), 83);  // 12 pages a second
  EXPECT_TRUE(play->isHidden());
  EXPECT_FALSE(stop->isHidden());
  // The ticks are given by hand, so the test does not depend on real time. The first tick shows
  // the starting page, the second the one after it: pages 0 and 1.
  playback.Tick();
  playback.Tick();
  EXPECT_EQ(Form().Doc.CurPage, 1);  // the page list follows
  // A second press at the same place stops; the page shown stays.
  press(Qt::LeftButton);
  EXPECT_FALSE(media->PlaybackRunning());
  EXPECT_FALSE(play->isHidden());
  EXPECT_TRUE(stop->isHidden());
  EXPECT_EQ(Form().Doc.CurPage, 1);

  // The right button loops from the current page, until Esc on the paper.
  press(Qt::RightButton);
  EXPECT_TRUE(playback.Looping());
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    playback.Tick();
    shown.push_back(Form().Doc.CurPage);
  }
  // Starting at page 1 of 0 to 2, the loop wraps after the last page: 1, 2, 0, 1.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(window->Paper(), &esc);
  EXPECT_FALSE(media->PlaybackRunning());
  EXPECT_EQ(Form().Doc.CurPage, 1);
  EXPECT_FALSE(play->isHidden());

  // Played to the end: the first page is current.
  press(Qt::LeftButton);
  // One tick more than there are pages, by which a run without looping must have ended.
  for (int i = 0; i < 4; ++i) playback.Tick();
  EXPECT_FALSE(media->PlaybackRunning());
  EXPECT_EQ(Form().Doc.CurPage, 0);
  EXPECT_FALSE(play->isHidden());

  // An editing command stops it too (undo here), and a press on the page
  // list.
  press(Qt::RightButton);
  playback.Tick();
  Form().UndoExecute();
  EXPECT_FALSE(media->PlaybackRunning());
  press(Qt::RightButton);
  // A fresh playback was started above, as the undo had already ended the one before.
  Mouse(window->findChild<PageListWidget*>(), QEvent::MouseButtonPress, 4);
  EXPECT_FALSE(media->PlaybackRunning());
}

TEST_F(MediaMainWindowTest, SongSubtitlesCommandOpensTheSoundClipper) {
  // The noting output writes down channel and file in place of playing, so the test needs no sound
  // device.
  std::vector<fakes::NotedSound> noted;
  fakes::ScopedNotingSound use(noted);
  AnsiString caption;
  ModalAnswers answers({[&caption](QWidget* w) {
    caption = platform::QStringToGbk(w->windowTitle());
    static_cast<QDialog*>(w)->done(2);
  }});
  Action("N124")->trigger();
  EXPECT_EQ(answers.answered, 1);
  EXPECT_EQ(caption, "声音剪辑、歌曲配字幕与动画"_gbk);

  // Beside the main window, with a file (given, or dropped on the window):
  // opened and playing from its start.
  const AnsiString wav = Model("song.wav");
  // A header without any samples is enough, because nothing really plays the file.
  ASSERT_TRUE(WriteWavHeader(1, 8, 8000, wav));
  for (const bool dropped : {false, true}) {
    // Emptied in both passes, so that the last noted sound belongs to the way of opening now
    // tried.
    noted.clear();
    if (dropped)
      Form().DropFiles({wav});
    else
      EXPECT_EQ(OpenSoundClipper(Form(), Form(), wav, 0, false), 0);
    // The form is looked up by its class name; it was already created by the command above, and
    // both passes use it again.
    auto* clipper = FindOrCreateForm<Tdlg_play_music>("Tdlg_play_music");
    EXPECT_TRUE(clipper->isVisible()) << dropped;
    EXPECT_FALSE(clipper->ReturnAfterCut);
    EXPECT_EQ(clipper->Clipper().CurrentFile(), wav);
    ASSERT_FALSE(noted.empty()) << dropped;
    EXPECT_EQ(noted.back(), (fakes::NotedSound{platform::kVoiceChannel, wav}));
    clipper->close();
  }
}

TEST_F(MediaMainWindowTest, ProjectAndMergeItemsOpenTheMergeListWhoseVideoOpensItsDocument) {
  // The clip's document beside it: a double click on the clip opens it.
  const AnsiString clip = Model("clip.mp4"), document = Model("clip.hl");
  // The content does not matter: the clip's document is found by its path, clip.hl beside
  // clip.mp4.
  ASSERT_TRUE(platform::WriteWholeFile(clip, "not really a video").ok);
  {
    TDocument other;
    other.ExeDir = Form().Doc.ExeDir;
    // Two pages, which the check after the command uses to tell that this document was really
    // loaded.
    other.ParseDocument("quhuazone=33\r\nHL\r\nPages=2\r\nP\r\nPEnd\r\nP\r\nPEnd\r\nHLEnd\r\n\r\n", true);
    ASSERT_TRUE(other.SaveDocument(document, true));
  }
  for (const char* item : {"M_Vedio_Merge", "N_Project"}) {
    // The project item is found by its text in the file menu, the merge item by its object name.
    QAction* action = item[0] == 'M' ? Action(item) : nullptr;
    if (action == nullptr) {
      for (QAction* a : window->menuBar()->actions().first()->menu()->actions())
        if (a->text() == QString::fromUtf8("项目(&P)")) action = a;
    }
    ASSERT_NE(action, nullptr) << item;
    Tdlg_video_merge* seen = nullptr;
    ModalAnswers answers({[&](QWidget* w) {
      seen = dynamic_cast<Tdlg_video_merge*>(w);
      ASSERT_NE(seen, nullptr) << w->metaObject()->className();
      // Emptied first, so that row 0 is the clip in the second pass too.
      seen->ClearAll();
      seen->AddFiles({clip});
      seen->OpenSourceOf(0);  // the double click of the main window's mode
    }});
    action->trigger();
    ASSERT_EQ(answers.answered, 1) << item;
    // The dialog is read after the command has returned, so its object must outlive its showing.
    EXPECT_EQ(seen->windowTitle(), QString::fromUtf8("视频音频合并"));
    EXPECT_EQ(Form().Doc.DocFileName, document) << item;
    EXPECT_EQ(Form().Doc.PageCount, 2);
  }
}

TEST_F(MediaMainWindowTest, MergeItemsFirstStopTheCoversSteppedProgram) {
  QAction* project = nullptr;
  for (QAction* a : window->menuBar()->actions().first()->menu()->actions())
    if (a->text() == QString::fromUtf8("项目(&P)")) project = a;
  for (QAction* item : {Action("M_Vedio_Merge"), project}) {
    ASSERT_NE(item, nullptr);
    SCOPED_TRACE(item->text().toStdString());
    Form().Cover.StartTimedGraphRun();
    ASSERT_TRUE(Form().Cover.StartCoverPlaying);
    bool stoppedBeforeTheList = false;
    ModalAnswers answers({[&](QWidget* w) {
      // Taken while the list is up. A check after trigger() could not tell whether the program was
      // stopped before the list or only afterwards.
      stoppedBeforeTheList = !Form().Cover.StartCoverPlaying && !Form().Cover.Timer_Start.Enabled;
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }});
    item->trigger();
    ASSERT_EQ(answers.answered, 1);
    EXPECT_TRUE(stoppedBeforeTheList);
  }
}

TEST_F(MediaMainWindowTest, WebcamItemOpensAndClosesTheWebcamWindow) {
  QAction* item = Action("N208");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QString::fromUtf8("打开/关闭摄像头"));
  EXPECT_EQ(item->parent(), window->findChild<QMenu*>("MediaMenu"));
  item->trigger();
  ASSERT_TRUE(IsFormCreated("tfrmcamera"));
  TFrmCamera* camera = CameraWindowInstance();
  EXPECT_TRUE(camera->isVisible());
  EXPECT_TRUE(camera->LabNoCamera->isVisible()) << "no camera here: the window says so";
  // The same item closes and opens in turn, and the hidden window is kept: the one pointer serves
  // for all three states.
  item->trigger();
  EXPECT_FALSE(camera->isVisible());
  item->trigger();
  EXPECT_TRUE(camera->isVisible());
  camera->close();
}

TEST_F(MediaMainWindowTest, BlockEditorCutsItsBackgroundSoundInTheClipper) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString wav = Model("bg.wav");
  ASSERT_TRUE(WriteWavHeader(1, 8, 8000, wav));
  // 32000 bytes at 8000 a second are 4 seconds; 0x80 is the middle of unsigned 8-bit samples and
  // so silence. The header was written before these bytes existed, so CompleteWavHeader() has to
  // follow.
  testing_ffmpeg::WriteAll(folder.Fs("bg.wav"), testing_ffmpeg::ReadAll(folder.Fs("bg.wav")) + QByteArray(32000, '\x80'));
  ASSERT_TRUE(CompleteWavHeader(wav));
  ModalAnswers answers({[](QWidget* w) {
    auto* clipper = qobject_cast<Tdlg_play_music*>(w);
    if (clipper == nullptr) return;
    clipper->CutClick();
    clipper->ConfirmCut();
  }});
  const std::optional<AnsiString> cut = BlockEditorDialogs().ClipSound(wav);
  EXPECT_EQ(answers.answered, 1);
  ASSERT_TRUE(cut.has_value());
  // The cut gets a file of its own beside the sound, bg1.wav for bg.wav. The block editor receives
  // the shortened path, while the file itself is checked under the full one.
  EXPECT_EQ(*cut, ShortenMaterialPath(Model("bg1.wav")));
  EXPECT_TRUE(platform::FileExists(Model("bg1.wav")));
}

// The statement panel's "剪辑" beside a video: the player with its trim
// panel hands back the first piece; "尺寸裁剪" without a frame editor hands
// the shown video to the video tool window.
TEST_F(MediaMainWindowTest, BlockEditorTrimsItsVideoInThePlayer) {
  if (!testing_ffmpeg::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const AnsiString video = Model("v.mp4");
  ASSERT_EQ(testing_ffmpeg::MakeClip(platform::ProgramFolderModelPath(), video,
                                     {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=5:duration=3", "-pix_fmt",
                                      "yuv420p"}),
            "");
  // A missing video gives no result at once; no answer is prepared at this point, so no player may
  // open.
  EXPECT_FALSE(BlockEditorDialogs().TrimVideo(Model("missing.mp4")).has_value());
  bool decoded = true;
  {
    ModalAnswers answers({[&decoded](QWidget* w) {
      auto* player = qobject_cast<Tdlg_mp4_play*>(w);
      ASSERT_NE(player, nullptr);
      EXPECT_TRUE(player->PnT()->isVisible());
      // The trim panel is opened first; the two times are then typed into it, and the piece from
      // second 1 to second 2 is made.
      player->TrimLengthClick();
      EXPECT_TRUE(player->PnCut()->isVisible());
      player->EdBg->setText(QStringLiteral("00:00:01"));
      player->EdEd->setText(QStringLiteral("00:00:02"));
      player->TrimPieces();
      // Even though the player is left by reject(), the piece already made is handed back.
      player->reject();
    }});
    const std::optional<AnsiString> piece = BlockEditorDialogs().TrimVideo(video);
    // When no player came up, this Qt cannot decode the video. The skip waits until the block is
    // left, so that the prepared answer is gone by then.
    if (answers.answered == 0) decoded = false;
    if (decoded) {
      ASSERT_TRUE(piece.has_value());
      EXPECT_EQ(*piece, Model("v_cut_1.mp4"));
      EXPECT_TRUE(platform::FileExists(*piece));
    }
  }
  if (!decoded) GTEST_SKIP() << "this Qt has no video decoding";
  // "尺寸裁剪" hands the video to the recorded-frame editor.
  AnsiString editedFile;
  // The crop button opens the frame editor from inside the first answer, so the second answer runs
  // while the player is still open.
  ModalAnswers crop({[](QWidget* w) { qobject_cast<Tdlg_mp4_play*>(w)->SizeCropClick(); },
                     [&editedFile](QWidget* w) {
                       auto* editor = qobject_cast<Tdlg_scr_gif*>(w);
                       ASSERT_NE(editor, nullptr) << w->metaObject()->className();
                       // Copied while the editor is open; done(0) then closes it without a GIF,
                       // which is why TrimVideo() below gives no value.
                       editedFile = editor->Project().SourceVideo;
                       editor->done(0);
                     }});
  EXPECT_FALSE(BlockEditorDialogs().TrimVideo(video).has_value());
  EXPECT_EQ(crop.answered, 2);
  EXPECT_EQ(editedFile, video);
}

TEST_F(MediaMainWindowTest, BlockEditorRecordsAStatementSoundInTheRecorder) {
  // The fake's state outlives the dialogs, so the path of the recorded file can be read from it
  // afterwards.
  fakes::FakeSoundInput::State device;
  fakes::ScopedFakeSoundInput use(device);
  {
    ModalAnswers cancel({[](QWidget* w) {
      auto* d = qobject_cast<Tdlg_record*>(w);
      ASSERT_NE(d, nullptr);
      d->BtRecordClick();
      d->BtStopClick();
      d->BtCancel->click();
    }});
    EXPECT_FALSE(BlockEditorDialogs().RecordSound().has_value());
  }
  ModalAnswers ok({[](QWidget* w) {
    auto* d = static_cast<Tdlg_record*>(w);
    d->BtRecordClick();
    // The first OK during a recording only ends the recording and keeps the dialog open; the
    // second accepts the sound.
    d->BtOk->click();  // stops
    d->BtOk->click();
  }});
  const std::optional<AnsiString> sound = BlockEditorDialogs().RecordSound();
  EXPECT_EQ(ok.answered, 1);
  ASSERT_TRUE(sound.has_value());
  ASSERT_FALSE(device.file.empty());
  // The statement gets the shortened path, while the recorder wrote to the full one.
  EXPECT_EQ(*sound, ShortenMaterialPath(device.file));
  EXPECT_TRUE(platform::FileExists(device.file));
}

TEST_F(MediaMainWindowTest, BlockEditorTextsOpenInTheTextAndNarrationEditor) {
  using Edit = TBlockEditorDialogs::TNarrationEdit;
  {
    // The third field, the statement's own speaker, is empty, so the dialog must show the last
    // field's voice, xiaoyu.
    ModalAnswers answers({[](QWidget* w) {
      auto* memo = qobject_cast<Tdlg_memo*>(w);
      ASSERT_NE(memo, nullptr);
      EXPECT_EQ(memo->Mode(), "语音解说"_gbk);
      EXPECT_EQ(memo->VoiceName, "xiaoyu");
      EXPECT_EQ(memo->SpeedName, "高速"_gbk);
      EXPECT_TRUE(memo->BtMakeVoice->isVisible());
      EXPECT_EQ(memo->Text(), "一\r\n二"_gbk);
      // Set with a bare line feed; the text comes back with a carriage return and line feed, the
      // form the statements use.
      memo->SetText("三\n四"_gbk);
      memo->BtOk->click();
    }});
    // No speaker named: the voice in force above the statement.
    const auto text = BlockEditorDialogs().EditText(Edit{"语音解说"_gbk, "一\r\n二"_gbk, "", "高速"_gbk, "xiaoyu"});
    EXPECT_EQ(answers.answered, 1);
    EXPECT_EQ(text, std::optional<AnsiString>("三\r\n四"_gbk));
  }
  {
    ModalAnswers answers({[](QWidget* w) {
      auto* memo = static_cast<Tdlg_memo*>(w);
      // The true given to EditWords() ticks RB1. Choosing RB0 turns it into false in the result
      // and leaves the words alone.
      EXPECT_TRUE(memo->RB1->isChecked());
      memo->RB0->click();
      memo->BtOk->click();
    }});
    const auto words = BlockEditorDialogs().EditWords("1=字幕"_gbk, true);
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(words->text, "1=字幕"_gbk);
    EXPECT_FALSE(words->subtitles);
  }
  const AnsiString wav = Model("song.wav");
  ModalAnswers answers({[](QWidget* w) {
    auto* memo = static_cast<Tdlg_memo*>(w);
    EXPECT_TRUE(memo->PnV->isVisible());
    EXPECT_EQ(platform::QStringToGbk(memo->windowTitle()), "song.txt");
    memo->BtCancel->click();
  }});
  // A cancelled edit gives no value, not an empty text. The file's name serves as the window's
  // title.
  EXPECT_FALSE(BlockEditorDialogs().EditTextFile("歌词"_gbk, wav, "song.txt", "文本编辑"_gbk).has_value());
  EXPECT_EQ(answers.answered, 1);
}

TEST_F(MediaMainWindowTest, VideoExportEndsInThePhoneWindowServingTheVideo) {
  testing_ffmpeg::RecordingExecutor rec;
  testing_ffmpeg::ExecutorScope use(&rec);
  testing_ffmpeg::UseStandInFfmpeg(folder.Fs("ffmpeg"));
  Form().SetPaperSize(96, 64);
  // The video takes its name and folder from the document: film.hl becomes film.mp4.
  Form().Doc.DocFileName = Model("film.hl");
  bool sized = false, offered = false;
  ModalAnswers answers({[&](QWidget* w) {
                          auto* dialog = dynamic_cast<Tdlg_video_size*>(w);
                          ASSERT_NE(dialog, nullptr);
                          sized = true;
                          static_cast<QDialog*>(dialog)->done(1);
                        },
                        [&](QWidget* w) {
                          auto* phone = dynamic_cast<Tdlg_mp4_browse*>(w);
                          ASSERT_NE(phone, nullptr);
                          EXPECT_FALSE(phone->QRCode1->isHidden());
                          const QUrl url(QString::fromStdString(phone->Address()));
                          QByteArray path = url.path().toLatin1();
                          // The address behind the code leads to a page under showmp4; with the
                          // share's alias put in that place, the path leads to the video itself.
                          path.replace("showmp4", QByteArray::fromStdString(phone->Alias()));
                          // Fetched inside the answer, while the phone window is open. The port is
                          // read from the address, since the fixture asks for a free one.
                          const auto reply = testing_media::Get(static_cast<quint16>(url.port()), path);
                          EXPECT_EQ(reply.status, 200);
                          EXPECT_EQ(reply.body, "x");  // the stand-in's video
                          EXPECT_NE(reply.headers.at("content-disposition").find("film.mp4"), std::string::npos);
                          offered = true;
                          static_cast<QDialog*>(phone)->done(2);
                        }});
  Action("M_MP41")->trigger();
  EXPECT_TRUE(sized);
  EXPECT_TRUE(offered);
  EXPECT_TRUE(folder.Exists("film.mp4"));
}

// A video whose name GBK cannot hold is refused in the file dialog that
// chose it, with the message naming it; no ffmpeg command is built for it.
TEST_F(MediaMainWindowTest, VideoNamedOutsideGbkIsRefusedWhereItIsChosen) {
  testing_ffmpeg::RecordingExecutor rec;
  testing_ffmpeg::ExecutorScope use(&rec);
  testing_ffmpeg::UseStandInFfmpeg(folder.Fs("ffmpeg"));
  // The literal is split after the last byte on purpose: a hex escape takes in as many hex digits
  // as follow, so the c of clip would become part of it.
  const QString video = folder.Fs("\xF0\x9F\x98\x80" "clip.mp4");
  // The file has to exist for the file dialog to accept it; its content is never looked at.
  testing_ffmpeg::WriteAll(video, "not really a video");
  QString told;
  ModalAnswers answers({[&](QWidget* w) {
                          auto* dialog = qobject_cast<QFileDialog*>(w);
                          ASSERT_NE(dialog, nullptr);
                          testing_support::ChooseFileAndAccept(dialog, video);
                        },
                        [&](QWidget* w) {
                          auto* box = dynamic_cast<Tdlg_msgbox*>(w);
                          ASSERT_NE(box, nullptr);
                          // Copied before the box is closed, as the text is checked after the
                          // command has returned.
                          told = box->Lab->text();
                          box->done(1);
                        }});
  Action("JPGV1")->trigger();
  EXPECT_EQ(answers.answered, 2);
  EXPECT_TRUE(told.startsWith(QString::fromUtf8("文件名或路径中有不能使用的字符，请换一个名字。"))) << told.toStdString();
  // The message shows a question mark in place of the character that GBK cannot hold, with the
  // rest of the path unchanged.
  EXPECT_TRUE(told.contains(folder.Fs("?clip.mp4"))) << told.toStdString();
  EXPECT_TRUE(rec.runs.empty());
}

TEST_F(MediaMainWindowTest, SlidesMoveWithKeysButtonsAndWheelAndStartAtTheCurrentPage) {
  PagesUpTo(3);
  Form().ShowPage(1);
  Action("G_Slides")->trigger();
  Tdlg_full_scr* viewer = ShownViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->PageIndex, 1);
  struct Step {
    std::function<void()> input;
    // The page expected after the input. The steps build on one another, each starting at the page
    // the one before left, so none can be moved or dropped alone.
    int page;
  } steps[] = {
      {[&] { QTest::keyClick(viewer, Qt::Key_PageDown); }, 2},
      {[&] { QTest::keyClick(viewer, Qt::Key_Right); }, 2},  // the last page
      {[&] { QTest::keyClick(viewer, Qt::Key_Home); }, 0},
      {[&] { QTest::mouseClick(viewer, Qt::RightButton); }, 0},  // the first page
      {[&] { QTest::mouseClick(viewer, Qt::LeftButton); }, 1},
      {[&] { QTest::mouseClick(viewer, Qt::MiddleButton); }, 1},
      {[&] { QTest::keyClick(viewer, Qt::Key_End); }, 2},
      {[&] { QTest::keyClick(viewer, Qt::Key_Up); }, 1},
      {[&] {
         // An angle of -120 is one notch of the wheel towards the user and means the next page,
         // here from 1 to 2.
         QWheelEvent wheel(QPointF(5, 5), viewer->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
         QCoreApplication::sendEvent(viewer, &wheel);
       },
       2},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].input();
    EXPECT_EQ(viewer->PageIndex, steps[i].page) << "step " << i;
  }
  QTest::keyClick(viewer, Qt::Key_Escape);
  EXPECT_FALSE(viewer->isVisible());
  // Reopened, it starts again at the main window's current page.
  Form().ShowPage(0);
  Action("G_Slides")->trigger();
  // The viewer from before Esc is used again, so the old pointer still holds.
  EXPECT_EQ(viewer->PageIndex, 0);
  viewer->close();
}

TEST_F(MediaMainWindowTest, TrackStripShowsOnlyInALongDocument) {
  // 19 and 20 pages are the two sides of the limit: the strip needs at least 20. It is the mouse
  // moving over the page list that brings it up.
  PagesUpTo(19);
  Form().ShowPage(0);
  auto* bar = window->findChild<TPageTrackBar*>("PnP");
  ASSERT_NE(bar, nullptr);
  auto* list = window->findChild<PageListWidget*>();
  Mouse(list, QEvent::MouseMove, 10);
  EXPECT_TRUE(bar->isHidden()) << "19 pages";
  PagesUpTo(20);
  Mouse(list, QEvent::MouseMove, 10);
  EXPECT_FALSE(bar->isHidden());
}

TEST_F(MediaMainWindowTest, TrackStripTellsAndGoesToPages) {
  PagesUpTo(40);
  Form().Doc.FrameRate = 12;
  Form().ShowPage(0);
  auto* bar = window->findChild<TPageTrackBar*>("PnP");
  ASSERT_NE(bar, nullptr);
  auto* list = window->findChild<PageListWidget*>();
  ASSERT_NE(list, nullptr);
  Mouse(list, QEvent::MouseMove, 10);
  EXPECT_FALSE(bar->isHidden());
  EXPECT_TRUE(bar->Timer_PnP.isActive());
  // The timer's tick keeps it while the mouse is over the list, hides it
  // once the mouse is elsewhere.
  QCursor::setPos(list->mapToGlobal(QPoint(5, 5)));
  // Not all platforms let a program place the cursor. Without this check the next lines would fail
  // for a reason that has nothing to do with the strip.
  ASSERT_EQ(QCursor::pos(), list->mapToGlobal(QPoint(5, 5)));
  // Called directly in place of waiting for the timer; it goes by the real cursor and not by the
  // events sent above.
  bar->HideWhenLeft();
  EXPECT_FALSE(bar->isHidden());
  QCursor::setPos(list->mapToGlobal(QPoint(-500, -500)));
  bar->HideWhenLeft();
  EXPECT_TRUE(bar->isHidden());
  EXPECT_FALSE(bar->Timer_PnP.isActive());
  Mouse(list, QEvent::MouseMove, 10);
  // Pointing at the track tells; a click goes there and places the knob.
  Mouse(bar->Image1, QEvent::MouseMove, 112);  // ⌊40 × 112 ÷ 180⌋ = 24
  // The text counts pages from 1, so index 24 is page 25, and 24 pages at 12 a second are 2
  // seconds.
  EXPECT_EQ(bar->toolTip(), QString::fromUtf8("25页[00:02]"));
  Mouse(bar->Image1, QEvent::MouseButtonPress, 112);
  EXPECT_EQ(Form().Doc.CurPage, 24);
  EXPECT_EQ(bar->PnPB->y(), TrackKnobTop(24, 40));
  // The knob dragged to 18 + 45 in the strip: page 10.
  Mouse(bar->PnPB, QEvent::MouseButtonPress, 0);
  // The point is given in the strip, but the event goes to the knob and needs the knob's own
  // coordinates, hence mapFrom(). The track starts at 18, and 40 × 45 ÷ 180 = 10.
  QMouseEvent release(QEvent::MouseButtonRelease, bar->PnPB->mapFrom(bar, QPointF(4, 63)),
                      bar->mapToGlobal(QPointF(4, 63)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar->PnPB, &release);
  EXPECT_EQ(Form().Doc.CurPage, 10);
  // The buttons: the ends, a second, a page number; an answer past the end
  // changes nothing.
  std::deque<int> numbers{3, 4, 7, 99};
  std::vector<AnsiString> captions;
  // Stands in for the number dialog: it notes the question, hands out the next prepared number and
  // reports it as accepted. The numbers are used up in order, so the clicks below must keep
  // theirs.
  bar->AskNumber = [&](const AnsiString& caption, int& value) {
    captions.push_back(caption);
    value = numbers.front();
    numbers.pop_front();
    return true;
  };
  bar->SpeedButton45->click();
  EXPECT_EQ(Form().Doc.CurPage, 39);
  bar->SpeedButton44->click();
  EXPECT_EQ(Form().Doc.CurPage, 0);
  EXPECT_EQ(bar->PnPB->y(), 15);
  bar->SB_Go->click();
  // Second 3 at 12 pages a second is page 36.
  EXPECT_EQ(Form().Doc.CurPage, 36);
  bar->SB_Go->click();  // second 4 is page 48: past the end
  EXPECT_EQ(Form().Doc.CurPage, 36);
  bar->SB_Go1->click();
  EXPECT_EQ(Form().Doc.CurPage, 7);
  // The last number, 99, lies past the 40 pages, so the current page stays.
  bar->SB_Go1->click();
  EXPECT_EQ(Form().Doc.CurPage, 7);
  EXPECT_EQ(captions, (std::vector<AnsiString>{"请输入秒数"_gbk, "请输入秒数"_gbk, "请输入页数"_gbk,
                                               "请输入页数"_gbk}));
}

TEST_F(MediaMainWindowTest, DrawingRecorderRunsFromItsMenuToItsStopButton) {
  Form().Doc.FrameRate = 12;
  Form().Doc.DocModified = false;
  Action("D7")->trigger();
  TDrawingRecorderPanel* panel = media->RecorderPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isHidden());
  // Opening the panel only arms the recorder; time spent before the first stroke is not recorded.
  EXPECT_FALSE(panel->Recorder().TimerRunning());
  // The first press on the canvas starts the snapshots.
  Mouse(window->Paper(), QEvent::MouseButtonPress, 20);
  Mouse(window->Paper(), QEvent::MouseButtonRelease, 20);
  EXPECT_TRUE(panel->Recorder().TimerRunning());
  // Twice the 83 milliseconds that one page lasts at 12 a second.
  EXPECT_EQ(panel->Recorder().Interval(), 166);
  panel->Recorder().Tick();
  panel->Recorder().Tick();
  panel->SpeedButton53->click();
  EXPECT_TRUE(panel->isHidden());
  EXPECT_FALSE(panel->Recorder().TimerRunning());
  // The document began with one page and has two after the two ticks, with the first one current
  // again.
  EXPECT_EQ(Form().Doc.PageCount, 2);
  EXPECT_EQ(Form().Doc.CurPage, 0);
}

TEST_F(MediaMainWindowTest, PhonePicturesOfferThePageAndTheClipboardPicture) {
  AddRect(10, 10, 60, 60);
  QImage held(16, 8, QImage::Format_RGB32);
  held.fill(Qt::green);
  QGuiApplication::clipboard()->setImage(held);
  std::vector<AnsiString> listed;
  ModalAnswers answers({[&](QWidget* w) {
    auto* phone = dynamic_cast<Tdlg_sj_download*>(w);
    ASSERT_NE(phone, nullptr);
    listed = phone->Pictures();
    EXPECT_FALSE(phone->QRCode1->isHidden());
    static_cast<QDialog*>(phone)->done(2);
  }});
  Action("D8")->trigger();
  // Some platforms keep no clipboard picture for a test program. What can be read back decides
  // whether a second picture is expected.
  const bool clipboardWorks = !QGuiApplication::clipboard()->image().isNull();
  std::vector<AnsiString> expected{platform::JoinPath(Form().TempDir, "tmp.jpg")};
  if (clipboardWorks) expected.push_back(platform::JoinPath(Form().TempDir, "tmp.png"));
  EXPECT_EQ(listed, expected);
  // The clipboard is shared by the whole process, so the picture is removed before the next test.
  QGuiApplication::clipboard()->clear();
}

TEST_F(MediaMainWindowTest, DocumentsGifIsMadeGivenItsPageAndOfferedToAPhone) {
  Form().SetPaperSize(96, 64);
  AddRect(10, 10, 60, 60);
  ASSERT_TRUE(Form().Doc.SaveDocument(Model("one.hl"), true));
  bool offered = false;
  ModalAnswers answers({[&](QWidget* w) {
                          auto* gif = dynamic_cast<Tdlg_merge_files*>(w);
                          ASSERT_NE(gif, nullptr);
                          gif->AddDocument(Model("one.hl"));
                          // Making the GIF opens the phone window from inside this answer, so the
                          // second answer runs before this call returns.
                          gif->BtnStart->click();
                        },
                        [&](QWidget* w) {
                          auto* phone = dynamic_cast<TPhoneWindow*>(w);
                          ASSERT_NE(phone, nullptr);
                          // The object name tells this window apart, as the cast to TPhoneWindow
                          // alone would accept a related one.
                          EXPECT_EQ(phone->objectName(), "dlg_creategif");
                          offered = !phone->Address().empty();
                          static_cast<QDialog*>(phone)->done(2);
                        }});
  Action("GIF2")->trigger();
  EXPECT_TRUE(offered);
  EXPECT_TRUE(folder.Exists("one.gif"));
  EXPECT_TRUE(folder.Exists("one.htm"));
}

// The voice menu with scripted answers to its questions.
class VoiceMenuTest : public MediaMainWindowTest {
 protected:
  void SetUp() override {
    MediaMainWindowTest::SetUp();
    // The fake goes in after the base SetUp(), which installs ui. The menu is taken from the media
    // services, which exist only from then on.
    platform::SetUi(&fake);
    menu = media->VoiceMenu();
    ASSERT_NE(menu, nullptr);
  }
  void TearDown() override {
    // Back to ui before the base destroys the window, since the fake belongs to this class and
    // goes first.
    platform::SetUi(&ui);
    MediaMainWindowTest::TearDown();
  }
  // Prepare() decides which entries show, so it has to run before they are read. Separators and
  // entries without an object name are left out of the result.
  std::vector<QString> Shown() {
    menu->Prepare();
    std::vector<QString> names;
    for (QAction* a : menu->Voice_Menu->actions())
      if (a->isVisible() && !a->isSeparator() && !a->objectName().isEmpty()) names.push_back(a->objectName());
    return names;
  }
  // The page is parsed before its fields are set, so that they are set on the parsed page. Type
  // 100 means that the text names a sound file, type 0 that it is to be spoken; the fixed names N
  // and S make the labels easy to foresee.
  void Narrate(int page, int type, const AnsiString& text) {
    TP& p = *Form().Doc.Page(page);
    p.ParseRawText();
    p.HasVoice = true;
    p.voice_type = type;
    p.voice_txt = text;
    p.voice_name = p.voice_nameb = "N";
    p.voice_speed = "S";
  }
  fakes::FakeUiServices fake;
  TVoiceMenu* menu = nullptr;
};

TEST_F(VoiceMenuTest, SoundEntriesShowWithABackgroundSoundAndTheLabelFollowsThePage) {
  using V = std::vector<QString>;
  EXPECT_EQ(Shown(), (V{"R9", "T5", "F12"}));
  folder.Write("music.wav", "RIFF");
  fake.fileNames.push_back(Model("music.wav"));
  menu->Voice_Menu->findChild<QAction*>("F12")->trigger();
  EXPECT_EQ(Form().Doc.MainWavFile, Model("music.wav"));
  EXPECT_TRUE(Form().Doc.DocModified);
  // With a background sound set, four entries that work on it come before the three that are there
  // in any case.
  EXPECT_EQ(Shown(), (V{"I_Voice_Play", "I_Del_Voice", "I_Voice_Times", "I_Create_Pages", "R9", "T5", "F12"}));

  PagesUpTo(2);
  Narrate(0, 100, "a.wav");
  Narrate(1, 0, "你好"_gbk);
  struct Case {
    int page;
    const char* label;
  } cases[] = {{0, "[声音文件]a.wav"}, {1, "[N-S]你好"}};
  for (const Case& c : cases) {
    Form().ShowPage(c.page);
    // A sound file is labelled with its kind and name; a spoken text with voice and speed, here
    // N-S, before the words.
    menu->ShowPageVoiceLabel();
    EXPECT_FALSE(menu->Lab_Voice->isHidden()) << c.page;
    EXPECT_EQ(menu->Lab_Voice->text(), QString::fromUtf8(c.label));
  }
  // "删除语音": every narration and the background sound go.
  menu->I_Del_Voice->trigger();
  EXPECT_TRUE(Form().Doc.MainWavFile.empty());
  EXPECT_FALSE(Form().Doc.Page(0)->HasVoice);
  EXPECT_TRUE(menu->Lab_Voice->isHidden());
  EXPECT_EQ(Shown(), (V{"R9", "T5", "F12"}));
}

TEST_F(VoiceMenuTest, PlaysSoundsAndMeasuresThePages) {
  std::vector<fakes::NotedSound> noted;
  fakes::ScopedNotingSound sound(noted);
  folder.Write("music.wav", "RIFF");
  folder.Write("said.wav", "RIFF");
  Form().SetDocumentSound(Model("music.wav"));
  Narrate(0, 100, Model("said.wav"));
  menu->I_Voice_Play->trigger();
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // A left click on the label plays the page's own narration, on the voice channel, while the menu
  // entry plays the document's sound on the background channel.
  QCoreApplication::sendEvent(menu->Lab_Voice, &click);
  ASSERT_EQ(noted.size(), 2u);
  EXPECT_EQ(noted[0].channel, platform::kBackgroundChannel);
  EXPECT_EQ(platform::ExtractFileName(noted[0].file), "music.wav");
  EXPECT_EQ(noted[1], (fakes::NotedSound{platform::kVoiceChannel, Model("said.wav")}));

  // 24 pages at 12 a second last 2 seconds: a sound of 2 is covered, one of
  // 3 is not and the seconds are asked (here: cancelled).
  testing_ffmpeg::RecordingExecutor probe;
  testing_ffmpeg::ExecutorScope use(&probe);
  testing_ffmpeg::UseStandInFfmpeg(folder.Fs("ffmpeg"));
  PagesUpTo(24);
  Form().Doc.FrameRate = 12;
  QByteArray duration = "  Duration: 00:00:02.00, start: 0.000000, bitrate: 101 kb/s\n";
  // The reply refers to the variable, so giving duration a new value further down changes what the
  // next measurement finds.
  probe.reply = [&](const CommandLine&) { return duration; };
  // The length shows in the note popup above the cursor.
  QString note;
  QTimer closeNote;
  // The entry returns only once its note is closed, so a timer has to find the popup, read it and
  // close it from inside that call.
  QObject::connect(&closeNote, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* popup = qobject_cast<Tdlg_yesno*>(w); popup != nullptr && popup->isVisible()) {
        note = popup->Label1->text();
        EXPECT_FALSE(popup->SB_YES->isVisible());
        popup->done(2);
      }
  });
  closeNote.start(10);
  menu->I_Voice_Times->trigger();
  closeNote.stop();
  EXPECT_EQ(note, QStringLiteral("语音时间:2秒"));
  menu->I_Create_Pages->trigger();
  // 24 / 12 = 2 seconds of pages cover a sound of 2 seconds, so there is a message and no
  // question.
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "页面数够了"_gbk);
  duration = "  Duration: 00:00:03.00, start: 0.000000, bitrate: 101 kb/s\n";
  int asked = 0;
  ModalAnswers answers({[&](QWidget* w) {
    ++asked;
    static_cast<QDialog*>(w)->reject();
  }});
  menu->I_Create_Pages->trigger();
  EXPECT_EQ(asked, 1);
  // Still the one message from before: cancelling the question adds neither a message nor pages.
  EXPECT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(Form().Doc.PageCount, 24);
  // Accepted as preset: the pages repeat until they last 3 seconds.
  AnsiString status, preset;
  ModalAnswers accept({[&](QWidget* w) {
    auto* d = dynamic_cast<Tdlg_input_ti*>(w);
    ASSERT_NE(d, nullptr);
    status = platform::QStringToGbk(d->Lab->text());
    preset = platform::QStringToGbk(d->EdTi->text());
    d->done(1);
  }});
  menu->I_Create_Pages->trigger();
  EXPECT_EQ(status, "前面已有2秒页面"_gbk);
  EXPECT_EQ(preset, "3");
  // 3 seconds at 12 pages a second make 36 pages, 12 more than before.
  EXPECT_EQ(Form().Doc.PageCount, 36);
}

TEST_F(VoiceMenuTest, VoiceIconEditsThePageSpeechAndListsEveryPage) {
  PagesUpTo(2);
  Narrate(1, 0, "第二页"_gbk);
  Form().ShowPage(0);
  // Cleared so that the mark found later can only come from the dialog.
  Form().Doc.DocModified = false;
  ModalAnswers answers({[](QWidget* w) {
    auto* d = dynamic_cast<Tdlg_speak*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->BnAll->isHidden());
    // The last entry of the voice list stands for a sound file, which gives the page type 100. The
    // blanks around the name typed next are cut off.
    d->EdVoice->setCurrentIndex(d->EdVoice->count() - 1);
    d->EdTxt->setText(QStringLiteral(" b.wav "));
    d->BnOk->click();
  }});
  menu->Img_Voice->click();
  const TP& first = *Form().Doc.Page(0);
  EXPECT_EQ(first.voice_type, 100);
  EXPECT_EQ(first.voice_txt, "b.wav");
  EXPECT_TRUE(Form().Doc.DocModified);
  EXPECT_EQ(menu->Lab_Voice->text(), Q("[声音文件]b.wav"_gbk));

  // "全部语音": one row per speaking page; a double click edits that page
  // without offering the list again.
  QStringList rows;
  bool allShown = true;
  // Three dialogs are nested here: the speech dialog opens the list, and the list opens a second
  // speech dialog for its row. The first two are answered from this queue.
  ModalAnswers more({[](QWidget* w) { static_cast<Tdlg_speak*>(w)->BnAll->click(); },
                     [&](QWidget* w) {
                       auto* list = dynamic_cast<Tdlg_speak_list*>(w);
                       ASSERT_NE(list, nullptr);
                       for (int i = 0; i < list->ListBox1->count(); ++i) rows << list->ListBox1->item(i)->text();
                       // The edit's dialog comes up inside this answer.
                       ModalAnswers edit({[&](QWidget* e) {
                         auto* d = dynamic_cast<Tdlg_speak*>(e);
                         ASSERT_NE(d, nullptr);
                         allShown = !d->BnAll->isHidden();
                         d->EdTxt->setText(Q("改了"_gbk));
                         d->done(1);
                       }});
                       list->EditRow(1);
                       list->done(2);
                     }});
  menu->Img_Voice->click();
  // A row holds voice and speed, the text and the page's index from 0, parted by tabs.
  EXPECT_EQ(rows, (QStringList{Q("声音文件-中速\tb.wav\t0"_gbk), Q("N-S\t第二页\t1"_gbk)}));
  EXPECT_FALSE(allShown);
  EXPECT_EQ(Form().Doc.Page(1)->voice_txt, "改了"_gbk);
  EXPECT_EQ(Form().Doc.Page(0)->voice_txt, "b.wav");
}

TEST_F(VoiceMenuTest, RecordingBecomesTheBackgroundSound) {
  fakes::FakeSoundInput::State device;
  fakes::ScopedFakeSoundInput use(device);
  folder.Write("music.wav", "");
  {
    ModalAnswers cancel({[](QWidget* w) {
      auto* d = dynamic_cast<Tdlg_record*>(w);
      ASSERT_NE(d, nullptr);
      d->BtRecordClick();
      d->BtStopClick();
      d->BtCancel->click();
    }});
    // Recording is tried by both ways: here from the voice menu and cancelled, below from the
    // media menu and accepted.
    menu->Voice_Menu->findChild<QAction*>("R9")->trigger();
  }
  EXPECT_TRUE(Form().Doc.MainWavFile.empty());
  ModalAnswers ok({[](QWidget* w) {
    auto* d = static_cast<Tdlg_record*>(w);
    d->BtRecordClick();
    d->BtOk->click();  // stops
    d->BtOk->click();
  }});
  Action("MM_Record")->trigger();
  ASSERT_FALSE(device.file.empty());
  // Unlike the block editor's recording, the document keeps the full path.
  EXPECT_EQ(Form().Doc.MainWavFile, device.file);
  EXPECT_EQ(platform::ExtractFileDir(device.file), Form().WorkDir);
}

TEST_F(VoiceMenuTest, RightClickOnTheLabelMakesTheNarrationSubtitleLines) {
  Form().SetPaperSize(400, 300);
  Narrate(0, 0, "第一行\r\n第二行"_gbk);
  Form().Doc.DocModified = false;
  TL& layer = *Form().CurrentPage()->Current();
  // Noted first, as the new lines are added behind the groups already there, at before and before
  // + 1.
  const int before = layer.GroupCount;
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(menu->Lab_Voice, &right);
  // Two lines of narration make two groups, one to a line.
  ASSERT_EQ(layer.GroupCount, before + 2);
  EXPECT_TRUE(Form().Doc.DocModified);
  const TRectD first = layer.Group(before)->GetBounds(), second = layer.Group(before + 1)->GetBounds();
  // Near the bottom, about the middle, one line under the other.
  EXPECT_GT(first.top, 150);
  EXPECT_LT(first.left, 200);
  EXPECT_GT(first.right, 200);
  EXPECT_NEAR(second.top - first.top, 40, 1);
}

TEST_F(VoiceMenuTest, PlatformVoiceSpeaksOnlySpokenNarrations) {
  PagesUpTo(2);
  Narrate(0, 0, "你好"_gbk);
  Narrate(1, 100, "a.wav");
  Form().ShowPage(0);
  menu->UseVoice("English");
  const TP& spoken = *Form().Doc.Page(0);
  // Choosing a platform voice turns the spoken type 0 into 2 and changes the name, while the speed
  // S stays, as the label shows.
  EXPECT_EQ(spoken.voice_type, 2);
  EXPECT_EQ(spoken.voice_name, "English");
  EXPECT_EQ(menu->Lab_Voice->text(), QString::fromUtf8("[English-S]你好"));
  Form().ShowPage(1);
  menu->UseVoice("English");
  // A narration that is a sound file has no speaker to change, so its type and name stay.
  EXPECT_EQ(Form().Doc.Page(1)->voice_type, 100);
  EXPECT_EQ(Form().Doc.Page(1)->voice_name, "N");
}

// The picture split into tiles reaches the phone picture window.
using SplitPictureTest = VoiceMenuTest;

TEST_F(SplitPictureTest, TilesOfTheChosenPictureAreOfferedToAPhone) {
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(folder.Fs("p.png")));
  fake.fileNames.push_back(Model("p.png"));
  std::vector<AnsiString> offered;
  ModalAnswers answers({[](QWidget* w) {
                          auto* d = dynamic_cast<Tdlg_split_graph*>(w);
                          ASSERT_NE(d, nullptr);
                          d->EdX->setText("2");
                          // Not a number, so it counts as 1: the 60 x 40 picture becomes two tiles
                          // side by side, 30 x 40 each.
                          d->EdY->setText("x");
                          d->done(1);
                        },
                        [&](QWidget* w) {
                          auto* phone = dynamic_cast<Tdlg_sj_download*>(w);
                          ASSERT_NE(phone, nullptr);
                          offered = phone->Pictures();
                          phone->reject();
                        }});
  Action("S15")->trigger();
  ASSERT_EQ(offered.size(), 2u);
  // The tiles are numbered from 0, so the second one is split_1.jpg.
  EXPECT_EQ(offered[1], platform::JoinPath(Form().TempDir, "split\\split_1.jpg"));
  EXPECT_EQ(QImage(platform::ModelToQPath(offered[1])).size(), QSize(30, 40));
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

TEST_F(MediaMainWindowTest, AVoicesLengthIsItsClipsOrItsSoundFilesLength) {
  ASSERT_TRUE(platform::WriteWholeFile(Model("ready.wav"), testing_support::SilentWav(1500)));
  EXPECT_DOUBLE_EQ(media->VoiceSeconds({{}, {}, {}, Model("ready.wav"), kSpeechReadyFile}), 1.5);
  // A file that is not there lasts 0 seconds; the caller gets no error.
  EXPECT_EQ(media->VoiceSeconds({{}, {}, {}, Model("missing.wav"), kSpeechReadyFile}), 0);
  int made = 0;
  // Replaces the making of speech clips with a silent one of 0.8 seconds and counts the calls, so
  // no real voice is needed.
  SpeechClipServices().make = [&made](std::string_view, std::string_view, std::string_view, int,
                                      const AnsiString& clip) {
    ++made;
    return bool(platform::WriteWholeFile(clip, testing_support::SilentWav(800)));
  };
  const TMediaServices::TVoiceLine spoken{"v", "v", "中速"_gbk, "你好"_gbk, kSpeechPlatform};
  EXPECT_DOUBLE_EQ(media->VoiceSeconds(spoken), 0.8);
  // Asked again with the same voice, speed and text, the length comes from the clip already made.
  EXPECT_DOUBLE_EQ(media->VoiceSeconds(spoken), 0.8);
  EXPECT_EQ(made, 1) << "the clip is kept";
  // The replacement refers to the local counter, so it must be gone before the test returns.
  ResetSpeechClipServices();
}

// The automatic animation's voice comes from the voice dialog "语音": the
// line it gives back, and its length as the dialog last played it.
TEST_F(MediaMainWindowTest, VoiceDialogGivesTheLineAndItsPlayedLength) {
  ASSERT_TRUE(platform::WriteWholeFile(Model("said.wav"), testing_support::SilentWav(1500)));
  // The speed's name is left empty and the rate 6 is given in its place; it must reach the dialog
  // as it is.
  TMediaServices::TVoiceLine line{"Some_Voice", "Some_Voice", {}, "你好"_gbk, kSpeechPlatform, 6};
  AnsiString preparedVoice, preparedText;
  int preparedRate = 1;
  ModalAnswers answers({[&](QWidget* w) {
    auto* d = qobject_cast<Tdlg_voice*>(w);
    ASSERT_NE(d, nullptr);
    // Read before Prepare() below replaces what the dialog was opened with.
    preparedVoice = d->GetVoiceName();
    preparedText = d->GetVoiceText();
    preparedRate = d->GetRateValue();
    // Switches the dialog from the spoken text to a finished sound file. Playing it lets the
    // dialog note its length, and OK then hands the file back as the line.
    d->Prepare({}, Model("said.wav"), 0, 1);
    d->PlayClick();
    d->BnOk->click();
  }});
  ASSERT_TRUE(media->ChooseVoice(line));
  EXPECT_EQ(preparedVoice, "Some_Voice");
  EXPECT_EQ(preparedText, "你好"_gbk);
  EXPECT_EQ(preparedRate, 6);
  // The line changes its kind: it was a platform voice with words, and is now a ready file whose
  // text is the path.
  EXPECT_EQ(line.type, kSpeechReadyFile);
  EXPECT_EQ(line.text, Model("said.wav"));
  EXPECT_TRUE(line.speed.empty());
  EXPECT_DOUBLE_EQ(media->VoiceSeconds(line), 1.5);
  // The file lasts 1.5 seconds; a different number in the dialog shows that its noted length wins
  // over measuring the file.
  VoiceDialog(Form()).LastSeconds = 4;
  EXPECT_DOUBLE_EQ(media->VoiceSeconds(line), 4) << "the length the dialog last played";
}

}  // namespace
}  // namespace hlxk
