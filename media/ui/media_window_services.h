// The media subsystem's services to the main window (editor/media_services.h):
// the MP4 export with its size dialog and phone window, the phone download
// of any file, the picture exports, the full-screen viewer and the drawing
// recorder.  InstallMediaWindowServices puts them in for the window's life;
// on the program's main window it also adds the media commands to its menus
// (media/ui/media_menus.h).  They reach the main window through the narrow
// interfaces of media/ui/media_hosts.h.
#pragma once

#include <QPointer>
#include <memory>

#include "editor/media_services.h"
#include "media/playback.h"
#include "media/ui/media_hosts.h"
#include "media/ui/drawing_recorder_panel.h"
#include "media/ui/voice_menu.h"

class QWidget;

namespace hlxk {

class TDrawingRecorderPanel;
class TVoiceMenu;

class TMediaWindowServices : public TMediaServices {
 public:
  TMediaWindowServices(const TMediaHosts& hosts, QWidget* window)
      : hosts_(hosts), window_(window), playback_(hosts.document, hosts.display, hosts.pictures, hosts.folders) {}
  // Page playback on the canvas (a stop while nothing plays does nothing).
  bool PlaybackRunning() override { return playback_.Playing(); }
  void StopPlayback() override {
    if (playback_.Playing()) playback_.Stop();
  }
  void StartPlayback(int startPage, bool loop) override { playback_.Start(startPage, loop); }
  // M_MP41Click: asks the frame size, makes the video and offers it to a
  // phone; a failure is reported with the log.
  void ExportMp4() override;
  // The video player "播放" over the window.
  void ShowVideoPlayer(const AnsiString& file) override;
  // A sound dropped on the window: the sound clipper beside it, the sound
  // opened and playing.
  void OpenDroppedFile(const AnsiString& path) override;
  AnsiString ChangeUserName(const AnsiString& userId, const AnsiString& name) override;
  // E10Click: any file chosen by the user, offered to a phone.
  void PhoneDownload() override;
  // F10Click, the start choice and the block editor's phone receive: the
  // upload window, made on first use and kept.
  TPhoneReceipt ReceiveFromPhone(const AnsiString& folder, const AnsiString& fileName, bool videoTools) override;
  // JPG1Click, M_GIF1Click, B11Click.
  void SavePagePicture() override;
  void ExportGif() override;
  void ExportPhoneComic() override;
  // The canvas's press: the drawing recorder's timer starts.
  void StartDrawingRecording() override;
  // The export size dialog and the share dialog for the program editors.
  bool AskVideoOptions(int paperWidth, int paperHeight, int& width, int& height, bool& gif,
                       int& gifQuality) override;
  int BackgroundSoundSeconds() override;
  // The voice dialog Tdlg_voice, and the length of a line: a voice
  // dialog's line as it last played or as measured, any other line by its
  // clip.
  bool ChooseVoice(TVoiceLine& line) override;
  double VoiceSeconds(const TVoiceLine& line) override;
  bool AskPageSeconds(int frameRate, int pageCount, const AnsiString& sound, int& repeatCount,
                      double& seconds) override;
  void ShareFile(const AnsiString& title, const AnsiString& author, const AnsiString& file,
                 CommandProgress* lentProgress) override;
  bool ShareProgram(const AnsiString& title, const AnsiString& author, const AnsiString& file) override;
  AnsiString LastShareAddress() override;
  void ShowShareQrCode(const AnsiString& address) override;
  void ClearShareAddress() override;
  // The speech synthesis dialog (Tdlg_tts): its sound file on OK.
  AnsiString SynthesizeSpeech() override;
  // The window hidden for a screen grab (the screen given 350 ms to show
  // what lies beneath) and shown again; the grab Tdlg_screen_cut.
  void HideMainWindow() override;
  void RestoreMainWindow() override;
  bool ScreenCut(int mode, const TBitmap& screen, TRect& chosen, int& colour) override;
  // The recorded-frame editor (Tdlg_scr_gif) behind the main window's
  // show-and-hide button.
  int TracingWindowState() override;
  void RestoreTracingWindow() override;
  void CloseTracingWindow() override;
  void ShowTracingWindow() override;

  // "项目(&P)" and "视频音频合并(&M)": a block program the main window steps
  // stops, then the merge project window in its main window mode; after an
  // OK close (a double click on a video) the video's document is opened,
  // after the save question.
  void OpenProject() override;

  // Commands of the media menus.
  // "幻灯片(&G)": the full-screen viewer at the current page.
  void ShowSlides();
  // "记录操作画面(&D)".
  void RecordDrawing();
  // "组合图片生成GIF" and "组合文件生成动态图片(G&IF格式)" (the GIF made from
  // documents gets its page and is offered to a phone).
  void PicturesToGif();
  void DocumentsToGif();
  // "手机下载图片(&H)": the current page (when it holds something) and a
  // picture on the clipboard, offered to a phone.
  void PhonePictures();
  // "手机编程文件(&T)".
  void ProgramText();
  // "分离GIF每一帧(&J)" and "分离视频每一帧(&V)": the chosen file's frames as
  // numbered pictures, their folder opened.
  void SplitGif();
  void SplitVideo();
  // "抓屏画面回放(&Q)": the last screen recording in the frame editor;
  // "打开视频动作临摹窗口": the editor on the video it opened last.
  void ReplayScreenRecording();
  void OpenLastTracedVideo();

  // The drawing recorder's panel once it stands in the drawing area.
  void SetRecorderPanel(TDrawingRecorderPanel* panel) { recorderPanel_ = panel; }
  TDrawingRecorderPanel* RecorderPanel() { return recorderPanel_.data(); }
  void SetVoiceMenu(TVoiceMenu* menu) { voiceMenu_ = menu; }
  TVoiceMenu* VoiceMenu() { return voiceMenu_.data(); }
  const TMediaHosts& Hosts() const { return hosts_; }
  QWidget* Window() { return window_; }
  TPagePlayback& Playback() { return playback_; }

 private:
  TMediaHosts hosts_;
  QWidget* window_;
  TPagePlayback playback_;
  QPointer<TDrawingRecorderPanel> recorderPanel_;
  QPointer<TVoiceMenu> voiceMenu_;
};

// Installs the services (and takes them out again when the result is
// destroyed).
std::unique_ptr<TMediaWindowServices> InstallMediaWindowServices(const TMediaHosts& hosts, QWidget* window);
void UninstallMediaWindowServices();

}  // namespace hlxk
