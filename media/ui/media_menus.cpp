/*
 * Adds the media commands, footer buttons and helper panels to the main window in a single pass. A
 * command is an action whose click goes through Offered and on to the media window services or
 * straight to a window. The callbacks that need the services hold a bare pointer to them, so the
 * services have to outlive the window's actions. Page playback reports back through StateChanged,
 * which swaps the play and stop buttons.
 */
#include "media/ui/media_menus.h"

#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>

#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/sided_button.h"
#include "foundation/ui/camera_window.h"
#include "media/ui/drawing_recorder_panel.h"
#include "media/ui/media_window_services.h"
#include "media/ui/offered_command.h"
#include "media/ui/page_track_bar.h"
#include "media/ui/picture_split_dialog.h"
#include "media/ui/screen_record_window.h"
#include "media/ui/pictures_video_dialog.h"
#include "media/ui/share_windows.h"
#include "media/ui/sound_clipper_window.h"
#include "media/ui/video_convert_dialogs.h"
#include "media/ui/video_edit_window.h"
#include "media/ui/video_tool_window.h"
#include "media/ui/voice_menu.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The name serves twice: as the object name by which FindAction finds an entry, and as the name
// given to Offered, which wraps the callback. With the menu as context object, the connection ends
// when the menu is destroyed.
QAction* Command(QMenu* menu, const AnsiString& caption, const char* name, std::function<void()> run) {
  QAction* action = menu->addAction(Q(caption));
  action->setObjectName(QString::fromLatin1(name));
  QObject::connect(action, &QAction::triggered, menu, Offered(name, std::move(run)));
  return action;
}

// Looks at the menu's direct entries only, not into submenus, and gives nullptr when no entry has
// the name.
QAction* FindAction(QMenu* menu, const char* name) {
  for (QAction* a : menu->actions())
    if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

// The video tool window, with what its merge list needs of the program.
Tdlg_video_cut& VideoTool(TMediaWindowServices* s) {
  const TMediaHosts& h = s->Hosts();
  Tdlg_video_cut& tool = VideoToolWindow(h.folders.ProgramFolder(), h.folders.TempFolder(), s->Window());
  tool.SetMergeHosts({h.folders, h.display, h.workspaces});
  return tool;
}

}  // namespace

void InstallMediaMenus(TMediaWindowServices& services) {
  // Services without a window, or with another kind of window, end here before anything is added.
  auto* window = dynamic_cast<MainWindow*>(services.Window());
  if (window == nullptr) return;
  TMediaWindowServices* s = &services;
  const TMediaHosts& hosts = services.Hosts();
  const QList<QAction*> top = window->menuBar()->actions();
  // The first menu of the bar is taken to be the File menu; an empty bar or a first entry without
  // a menu skips this command and goes on with the rest.
  if (!top.isEmpty() && top.first()->menu() != nullptr) {
    QMenu* file = top.first()->menu();
    QAction* gif2 = new QAction(Q("组合文件生成动态图片(G&IF格式)"_gbk), file);
    gif2->setObjectName(QStringLiteral("GIF2"));
    QObject::connect(gif2, &QAction::triggered, file, Offered("GIF2", [s] { s->DocumentsToGif(); }));
    // After the picture exports (before the entry that follows them).
    const QList<QAction*> entries = file->actions();
    // insertAction puts the new entry before the one given, hence at + 1: with B11 at index 6 of
    // 10, GIF2 goes in before entry 7. A missing B11 makes indexOf answer -1, and then, as when
    // B11 is last, the entry is appended.
    const qsizetype at = entries.indexOf(FindAction(file, "B11"));
    if (at >= 0 && at + 1 < entries.size())
      file->insertAction(entries[at + 1], gif2);
    else
      file->addAction(gif2);
  }
  QMenu* media = window->menuBar()->addMenu(Q("媒体(&M)"_gbk));
  media->setObjectName(QStringLiteral("MediaMenu"));
  Command(media, "幻灯片(&G)"_gbk, "G_Slides", [s] { s->ShowSlides(); });
  Command(media, "记录操作画面(&D)"_gbk, "D7", [s] { s->RecordDrawing(); });
  // Screen recording: the recorder lives as long as the window.
  auto* screenRecord = new TScreenRecordWindow(hosts.folders, window, &hosts);
  Command(media, "抓屏生成动画或视频(&G)"_gbk, "G2", [screenRecord] {
    bool hide = false;
    screenRecord->AskScreenCapture(hide);
  });
  media->addSeparator();
  Command(media, "组合图片生成GIF(&I)"_gbk, "GIFI1", [s] { s->PicturesToGif(); });
  Command(media, "分离GIF每一帧(&J)"_gbk, "GIFJPGJ1", [s] { s->SplitGif(); });
  Command(media, "分离视频每一帧(&V)"_gbk, "JPGV1", [s] { s->SplitVideo(); });
  Command(media, "视频音频剪辑(&V)"_gbk, "M_V_Cut", [s] {
    VideoTool(s).show();
  });
  // The video editor: frames of a video with overlays and voices.
  Command(media, "视频编辑(&E)"_gbk, "E3", [s] {
    VideoEditWindow(s->Hosts().folders.ProgramFolder(), s->Hosts().folders.TempFolder(), s->Window())
        .OpenFromMainWindow();
  });
  // The recorded-frame editor: the last screen recording, the last video.
  Command(media, "抓屏画面回放(&Q)"_gbk, "Q_ScreenReplay", [s] { s->ReplayScreenRecording(); });
  Command(media, "打开视频动作临摹窗口"_gbk, "N217", [s] { s->OpenLastTracedVideo(); });
  Command(media, "视频音频合并(&M)"_gbk, "M_Vedio_Merge", [s] { s->OpenProject(); });
  Command(media, "视频合并音频(&A)"_gbk, "A2", [s] { VideoSoundMergeDialog(s->Hosts().folders.ProgramFolder(), s->Window()).exec(); });
  Command(media, "视频转码(&C)"_gbk, "C15", [s] { VideoTranscodeDialog(s->Hosts().folders.ProgramFolder(), s->Window()).exec(); });
  Command(media, "视频等分切割"_gbk, "N193", [s] { AskAndSplitVideo(s->Hosts().folders.ProgramFolder(), s->Window()); });
  media->addSeparator();
  Command(media, "手机下载图片(&H)"_gbk, "D8", [s] { s->PhonePictures(); });
  Command(media, "分割图片并下载(&S)"_gbk, "S15", [s] { SplitPictureForPhone(s->Hosts().folders, s->Window()); });
  Command(media, "手机编程文件(&T)"_gbk, "T10", [s] { s->ProgramText(); });
  media->addSeparator();
  Command(media, "录音(&R)"_gbk, "MM_Record", [s] {
    // The voice menu is made further down, after this entry, so it is asked for at the click;
    // without one the command does nothing.
    if (TVoiceMenu* v = s->VoiceMenu()) v->Record();
  });
  Command(media, "文字合成语音(&T)"_gbk, "MM_TTS", [s] {
    if (TVoiceMenu* v = s->VoiceMenu()) v->Synthesise();
  });
  Command(media, "歌曲配字幕与动画(&S)"_gbk, "N124", [s] { OpenSoundClipper(s->Hosts().folders, s->Hosts().workspaces, {}, 0, true); });
  Command(media, "二维码产生器(&H)"_gbk, "N190", [window] { ShowQrCodeMaker(window); });
  // media56: the webcam window, opened or closed as it shows.
  media->addSeparator();
  Command(media, "打开/关闭摄像头"_gbk, "N208", [] { ToggleCameraPreview(); });
  Command(MenuBarMenu(*window, "工具(&T)"_gbk), "组合图片生成视频(&P)"_gbk, "M_V_Jpg",
          [s] { ShowPicturesToVideo(s->Hosts().folders, s->Window()); });

  // The strip and the recorder panel depend on widgets found in the window; when one is absent,
  // its addition is left out and the rest is still installed.
  if (auto* list = window->findChild<PageListWidget*>()) new TPageTrackBar(hosts.document, hosts.display, list);
  if (auto* box = window->findChild<QScrollArea*>(QStringLiteral("ScrollBox1")))
    s->SetRecorderPanel(new TDrawingRecorderPanel(hosts.document, hosts.display, hosts.drawing, box->viewport()));
  s->SetVoiceMenu(new TVoiceMenu(hosts, window, window->Paper()));

  // SB_Play and SB_Stop share one place in the footer, one shown at a time:
  // a second press there stops.  The press plays: the left button once
  // from the first page, the right button looping from the current page.
  auto* play = new SidedButton(window);
  play->setObjectName(QStringLiteral("SB_Play"));
  play->setToolTip(Q("播放"_gbk));
  play->setText(QStringLiteral("\u25b6"));
  auto* stop = new QToolButton(window);
  stop->setObjectName(QStringLiteral("SB_Stop"));
  stop->setToolTip(Q("停止"_gbk));
  stop->setText(QStringLiteral("\u25a0"));
  stop->hide();
  window->statusBar()->insertWidget(0, play);
  window->statusBar()->insertWidget(1, stop);
  play->OnPress([s](TMouseButton button) {
    // Offered gives a callable without arguments, so the pressed button is captured and the result
    // is called at once. A right press passes true, any other false.
    Offered("SB_Play", [s, button] { s->Hosts().display.StartPagePlayback(button == TMouseButton::kRight); })();
  });
  QObject::connect(stop, &QToolButton::clicked, window, Offered("SB_Stop", [s] { s->StopPlayback(); }));
  // The callback is stored with the playback, not with the window, and so could run after the
  // buttons are gone; the QPointers are null by then and it returns.
  QPointer<QToolButton> playShown(play), stopShown(stop);
  s->Playback().StateChanged = [s, playShown, stopShown] {
    if (!playShown || !stopShown) return;
    // Both buttons follow the same question, so one shows at a time: while playback runs, play is
    // hidden and stop is shown.
    playShown->setVisible(!s->PlaybackRunning());
    stopShown->setVisible(s->PlaybackRunning());
  };
}

}  // namespace hlxk
