// What the main window hands to the media tools and sharing: playback and
// the full-screen window, speech synthesis, dropped media files, the start
// cover's sound, the drawing recorder, the temporary media files and the
// workspaces of video and sound merging and of the phone transfers.  The
// media subsystem installs its own services with SetMediaServices at
// start-up; the defaults, for tests that leave it out, play, record and open
// nothing.  The File menu's video export goes through ExportMp4.
#pragma once

#include "platform/gbk.h"
#include "platform/points.h"

class QImage;

namespace hlxk {

class CommandProgress;
namespace platform {
class TBitmap;
}
using platform::TBitmap;

class TMediaServices {
 public:
  virtual ~TMediaServices() = default;
  // Page playback: whether it runs, its stop, and its start from a page
  // (with loop it starts over after the last page).
  virtual bool PlaybackRunning() { return false; }
  virtual void StopPlayback() {}
  virtual void StartPlayback(int /*startPage*/, bool /*loop*/) {}
  // The speech-synthesis dialog: the sound file it made, empty when
  // cancelled.
  virtual AnsiString SynthesizeSpeech() { return {}; }
  // A dropped sound file: the sound clipping dialog with it loaded and
  // playing.
  virtual void OpenDroppedFile(const AnsiString& /*path*/) {}
  // The video player "播放" with its trim panel, modal (the default plays
  // nothing).
  virtual void ShowVideoPlayer(const AnsiString& /*file*/) {}
  // The web service's answer to a new display name of the user ("ok" when
  // it took it; the default asks nobody and answers nothing).
  virtual AnsiString ChangeUserName(const AnsiString& /*userId*/, const AnsiString& /*name*/) { return {}; }
  // The start cover's sound is stopped and released.
  virtual void StopStartSound() {}
  // The recording of the drawing: its timer starts with the first press.
  virtual void StartDrawingRecording() {}
  // The size in GB (two decimals) of the temporary media files: the voice
  // and speak folders of the program folder and the temporary folder.
  virtual double TempFilesSizeGB(const AnsiString& exe_dir, const AnsiString& temp_dir);
  // "生成视频(&MP4)": the open document as an MP4 video, then offered to a
  // phone.
  virtual void ExportMp4();
  // The picture exports of the File menu: the current page as a picture
  // ("保存为静态图片(JP&G,PNG格式)"), every page as an animated GIF
  // ("生成动态图片(&GIF格式)") and as a phone comic ("手机预览漫画(&B)").
  virtual void SavePagePicture();
  virtual void ExportGif();
  virtual void ExportPhoneComic();
  // The workspaces of the start choices "项目" (video and sound merging)
  // and download to the phone.
  virtual void OpenProject();
  virtual void PhoneDownload();
  // Files from a phone: the upload window, staying open, receives into the
  // folder (empty: the remembered one; the file name is not used) and, with
  // videoTools, offers "视频剪辑" and "提取声音" for a video that arrives.
  // Its answer (1, 2, 6 cut the video, 7 extract its sound) and the path of
  // the last file received (empty when none came).  The default receives
  // nothing and answers 2.
  struct TPhoneReceipt {
    int result = 2;
    AnsiString file;
  };
  virtual TPhoneReceipt ReceiveFromPhone(const AnsiString& folder, const AnsiString& fileName, bool videoTools);
  // The export settings dialog for a program's recording, from the paper's
  // size: the size, and with the animated-picture choices shown when `gif`,
  // whether it stays a GIF and its quality code (+ 1 high quality, + 10
  // transparent).  False: cancelled; the default gives the paper's size
  // unasked.
  virtual bool AskVideoOptions(int paperWidth, int paperHeight, int& width, int& height, bool& /*gif*/,
                               int& /*gifQuality*/) {
    width = paperWidth;
    height = paperHeight;
    return true;
  }
  // The dialog "生成N秒页面" for the document's frame rate, page count and
  // sound: how many of the last pages repeat and for how many seconds the
  // pages should last; false when cancelled (or without the dialog).
  virtual bool AskPageSeconds(int /*frameRate*/, int /*pageCount*/, const AnsiString& /*sound*/,
                              int& /*repeatCount*/, double& /*seconds*/) {
    return false;
  }
  // The document's background sound's length in whole seconds; 0 when it
  // cannot be measured.
  virtual int BackgroundSoundSeconds() { return 0; }
  // A line of speech: the speaker (its id, its shown name and its kind: a
  // speech engine, or 100 for a prepared sound file whose path is the
  // text), the speed word and the text.  The voice dialog "语音" gives a
  // platform voice (kind 2) by its name with a rate (−10 … 10) instead of
  // a speed word.
  struct TVoiceLine {
    AnsiString voiceId, displayName, speed, text;
    int type = 0;
    int rate = 0;
  };
  // The voice dialog "语音" preset with the line; on OK the line takes the
  // dialog's values (false: cancelled, or no dialog).
  virtual bool ChooseVoice(TVoiceLine& /*line*/) { return false; }
  // How long the line lasts spoken, in seconds (its clip is made when it is
  // missing); 0 when it can be neither made nor measured.
  virtual double VoiceSeconds(const TVoiceLine& /*line*/) { return 0; }
  // A made video or GIF offered in the share dialog (the default offers
  // nothing).  The caller may lend its own progress bar, which then shows
  // the dialog's conversions too.
  virtual void ShareFile(const AnsiString& /*title*/, const AnsiString& /*author*/,
                         const AnsiString& /*file*/, CommandProgress* /*lentProgress*/ = nullptr) {}
  // The block editor's "发送": the share dialog for the program file, and on
  // OK the program published with its share page on the web service and
  // the page's QR code shown.  False when cancelled or not published.
  virtual bool ShareProgram(const AnsiString& /*title*/, const AnsiString& /*author*/,
                            const AnsiString& /*file*/) {
    return false;
  }
  // The address of the last published share (empty: none), its QR code
  // window, and forgetting it.
  virtual AnsiString LastShareAddress() { return {}; }
  virtual void ShowShareQrCode(const AnsiString& /*address*/) {}
  virtual void ClearShareAddress() {}
  // The main window out of the way of a screen grab (hidden, and the screen
  // given 350 ms to show what lies beneath), and back.
  virtual void HideMainWindow() {}
  virtual void RestoreMainWindow() {}
  // The screen-cut dialog on the grabbed screen: mode 0 chooses a rectangle
  // (it starts as the middle half of the screen), mode 1 a colour (a
  // 120 x 120 square in the middle).  False when cancelled (the default:
  // there is no dialog to choose with, so nothing is taken).
  virtual bool ScreenCut(int /*mode*/, const TBitmap& /*screen*/, TRect& /*chosen*/, int& /*colour*/) {
    return false;
  }
  // The tracing window Tdlg_scr_gif: whether it exists and is minimised or
  // visible, and its restore, close and show (the defaults: no window).
  enum TTracingWindowState : int { kTracingNone = 0, kTracingHidden, kTracingVisible, kTracingMinimised };
  virtual int TracingWindowState() { return kTracingNone; }
  virtual void RestoreTracingWindow() {}
  virtual void CloseTracingWindow() {}
  virtual void ShowTracingWindow() {}
};

// The installed services (the defaults until SetMediaServices); nullptr puts
// the defaults back.  The caller keeps them alive.
TMediaServices& MediaServices();
void SetMediaServices(TMediaServices* services);

// A screen grab as every "抓屏" makes it: the main window out of the way,
// the whole desktop copied, the screen-cut dialog on it in the mode, the
// window back.  Mode 1 gives the picked colour; other modes the chosen part
// of the screen (normalised and cut to the screen).  False when cancelled
// or when nothing of the screen was chosen.
bool GrabScreenPart(int mode, QImage& part, int& colour);

}  // namespace hlxk
