/*
 * Carries out the main window's media commands by joining the open document, reached through
 * hosts_, to dialogs and to the export functions that do the work. A typical command stops
 * playback, asks through a dialog or file chooser, returns early on a cancel or an empty answer,
 * and then hands its result to a phone window or a message box. Dialogs that come back as
 * references keep their state between calls, so they are set up again before exec and read only
 * after it. InstallMediaWindowServices registers the object by plain pointer, so that registration
 * has to be cleared while the object still lives.
 */
#include "media/ui/media_window_services.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>

#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/ui/main_window.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "editor/page_pictures.h"
#include "editor/web_user.h"
#include "editor/work_folders.h"
#include "foundation/command_runner.h"
#include "foundation/text_helpers.h"
#include "media/document_sound.h"
#include "media/mp4_export.h"
#include "media/platform_speech.h"
#include "media/share_publish.h"
#include "media/web_service_client.h"
#include "media/picture_exports.h"
#include "media/ui/drawing_recorder_panel.h"
#include "media/ui/frame_edit_window.h"
#include "media/ui/full_screen_window.h"
#include "media/ui/gif_windows.h"
#include "media/ui/block_editor_media_dialogs.h"
#include "media/ui/media_menus.h"
#include "media/ui/page_seconds_dialog.h"
#include "media/ui/phone_picture_window.h"
#include "media/ui/phone_program_window.h"
#include "media/ui/phone_upload_window.h"
#include "media/ui/phone_windows.h"
#include "media/ui/screen_grab_overlay.h"
#include "media/ui/share_windows.h"
#include "media/ui/sound_clipper_window.h"
#include "media/speech_clips.h"
#include "media/ui/speech_line_dialogs.h"
#include "media/ui/speech_synthesis_dialog.h"
#include "media/ui/video_merge_dialog.h"
#include "media/ui/video_player.h"
#include "media/ui/voice_dialog.h"
#include "media/ui/video_size_dialog.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

void TMediaWindowServices::ShowVideoPlayer(const AnsiString& file) {
  // The hlxk:: qualifier is needed: inside the class the bare name finds this member first, which
  // takes other arguments, and the call would not compile.
  hlxk::ShowVideoPlayer({file, hosts_.folders.ProgramFolder(), hosts_.folders.TempFolder()}, window_);
}

void TMediaWindowServices::OpenDroppedFile(const AnsiString& path) {
  OpenSoundClipper(hosts_.folders, hosts_.workspaces, path, 0, false);
}

AnsiString TMediaWindowServices::ChangeUserName(const AnsiString& userId, const AnsiString& name) {
  return Data_Http().ChangeDisplayName(userId, name);
}

void TMediaWindowServices::ExportMp4() {
  StopPlayback();
  Tdlg_video_size& dialog = VideoSizeDialog(window_);
  // Set on each export, because the paper size belongs to the document open now and the dialog may
  // still hold that of an earlier one.
  dialog.SetOriginalSize(hosts_.pictures.PaperPixelWidth(), hosts_.pictures.PaperPixelHeight());
  // 1 is the value of QDialog::Accepted; any other result, closing the window included, leaves
  // before anything is rendered.
  if (dialog.exec() != 1) return;
  CommandLog log;
  const TMp4ExportResult result = RenderMp4(hosts_.document.Document(), hosts_.pictures, hosts_.folders, dialog.GetWidth(),
                                             dialog.GetHeight(), log);
  // The report decides whether the phone window opens, so a false return ends the export here. The
  // log filled by RenderMp4 goes along for it.
  if (ReportMp4Export(hosts_.folders, result, log)) ShowPhoneDownload(window_, result.video);
}

// gif works in both directions: on entry it says whether an animated picture is wanted, on return
// whether one was chosen. Entered as true with Gif chosen as 0, it comes back false, while
// gifQuality is still written. Entered as false, both gif and gifQuality stay as the caller left
// them.
bool TMediaWindowServices::AskVideoOptions(int paperWidth, int paperHeight, int& width, int& height, bool& gif,
                                           int& gifQuality) {
  // A GIF asked for starts with the animated picture chosen.
  if (gif) VideoSizeDialog(window_).Model().Choices.Kind = 1;
  const TVideoOptions chosen = hlxk::AskVideoOptions(window_, gif, paperWidth, paperHeight);
  // A width of zero or less stands for a cancelled dialog. The check comes before the assignments,
  // so the caller's values survive a cancel.
  if (chosen.Width <= 0) return false;
  width = chosen.Width;
  height = chosen.Height;
  if (gif) {
    gif = chosen.Gif == 1;
    gifQuality = chosen.Quality;
  }
  return true;
}

bool TMediaWindowServices::AskPageSeconds(int frameRate, int pageCount, const AnsiString& sound,
                                          int& repeatCount, double& seconds) {
  Tdlg_input_ti& dialog = InputSecondsDialog();
  dialog.SetUp(frameRate, pageCount, sound);
  // Given anew on each call because the dialog is shared and keeps the callback after this method
  // returns. It captures this, so it must not be run once this object is gone; it runs only when
  // the dialog asks for the sound's length.
  dialog.SoundSeconds = [this] { return BackgroundSoundSeconds(); };
  if (dialog.exec() != 1) return false;
  // Both outputs are written only after an OK; on a cancel the caller's values stay as they were.
  repeatCount = dialog.GetRepeatCount();
  seconds = dialog.GetSeconds();
  return true;
}

int TMediaWindowServices::BackgroundSoundSeconds() {
  return hlxk::BackgroundSoundSeconds(hosts_.document.Document(), hosts_.folders);
}

bool TMediaWindowServices::ChooseVoice(TVoiceLine& line) {
  Tdlg_voice& dialog = VoiceDialog(hosts_.folders);
  // The dialog knows two source kinds, 1 for a ready sound file and 0 for the rest; the same
  // pairing is undone below when the line is built again, so the two places must change together.
  dialog.Prepare(line.voiceId, line.text, line.rate, line.type == kSpeechReadyFile ? 1 : 0);
  if (dialog.exec() != 1) return false;
  const AnsiString voice = dialog.GetVoiceName();
  // The line is replaced whole, so no old value lingers in a field the dialog does not set. The
  // chosen voice fills the first two fields and the third is left empty.
  line = {voice, voice, {}, dialog.GetVoiceText(), dialog.GetSourceKind() == 1 ? kSpeechReadyFile : kSpeechPlatform,
          dialog.GetRateValue()};
  return true;
}

double TMediaWindowServices::VoiceSeconds(const TVoiceLine& line) {
  if (line.text.empty()) return 0;
  // A line of the voice dialog (no speed word): the length it last played
  // or spoke for this text, else measured.
  if (line.speed.empty() && (line.type == kSpeechPlatform || line.type == kSpeechReadyFile)) {
    const Tdlg_voice* dialog = VoiceDialogIfMade();
    // The dialog's length is reused only if it is not zero and the dialog still holds this very
    // text. A dialog not yet made, a zero length or another text falls through to measuring.
    if (dialog != nullptr && dialog->LastSeconds != 0 && dialog->GetVoiceText() == line.text) return dialog->LastSeconds;
    return MeasureVoice(line.type == kSpeechReadyFile ? 1 : 0, line.voiceId, line.text, line.rate,
                        hosts_.folders.ProgramFolder(), hosts_.folders.TempFolder());
  }
  // "<duration in ms>=<path>", empty without a clip.
  const AnsiString clip = GetSpeechClip(line.voiceId, line.text, line.speed, false, line.type);
  // For a clip "2350=C:\\t\\a.mp3" the part before the sign is 2350, and 2350 / 1000.0 gives 2.35
  // seconds. The .0 matters: whole-number division would give 2.
  return TextToInt(SplitBefore("=", clip)) / 1000.0;
}

void TMediaWindowServices::ShareFile(const AnsiString& title, const AnsiString& author,
                                     const AnsiString& file, CommandProgress* lentProgress) {
  ShowShareDialog(window_, hosts_.folders.ProgramFolder(), title, author, file, lentProgress);
}

bool TMediaWindowServices::ShareProgram(const AnsiString& title, const AnsiString& author, const AnsiString& file) {
  TDocument& document = hosts_.document.Document();
  // The share's cover: the current page as a JPEG.
  const auto saveFace = [this, &document](const AnsiString& path) {
    // Without a current page this returns false before SavePageAsPicture is reached, so that
    // function is not called with nothing to draw.
    return document.Current() != nullptr && SavePageAsPicture(document, hosts_.pictures, path, false);
  };
  return ShareToWeb(window_, hosts_.folders.ProgramFolder(), hosts_.folders.TempFolder() + "\\share",
                    hosts_.user.WebUserId(), title, author, file, saveFace);
}

AnsiString TMediaWindowServices::LastShareAddress() { return ShareAddress(); }

void TMediaWindowServices::ShowShareQrCode(const AnsiString& address) { hlxk::ShowShareQrCode(window_, address); }

// Relies on ShareAddress returning a reference to the kept text. Clearing it in place makes
// LastShareAddress return empty text afterwards.
void TMediaWindowServices::ClearShareAddress() { ShareAddress().clear(); }

void TMediaWindowServices::HideMainWindow() {
  if (window_ == nullptr) return;
  window_->hide();
  // Let the windows beneath paint themselves before the screen is copied.
  QElapsedTimer waited;
  waited.start();
  // Alternates up to 20 ms of event handling with 10 ms of sleep until 350 ms have passed.
  // Sleeping alone would keep this program's own windows from repainting, and polling without
  // sleep would keep a processor busy. Events handled here can run other slots, so callers must
  // expect state to change during the call.
  while (waited.elapsed() < 350) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

void TMediaWindowServices::RestoreMainWindow() {
  if (window_ == nullptr) return;
  window_->show();
  // Showing alone does not promise a place in front: raise puts the window on top of the stack and
  // activateWindow asks for the keyboard focus.
  window_->raise();
  window_->activateWindow();
}

bool TMediaWindowServices::ScreenCut(int mode, const TBitmap& screen, TRect& chosen, int& colour) {
  return RunScreenGrab(screen, mode, chosen, colour);
}

void TMediaWindowServices::PhoneDownload() {
  const AnsiString path = platform::Ui().AskOpenFileName(
      "视频文件|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|所有文件|*.*"_gbk,
      hosts_.document.Document().DocFileName);
  if (!path.empty()) ShowPhoneDownload(window_, path);
}

TMediaServices::TPhoneReceipt TMediaWindowServices::ReceiveFromPhone(const AnsiString& folder, const AnsiString&,
                                                                     bool videoTools) {
  // QPointer turns null when window_ destroys its child, so the next call builds a fresh window
  // instead of using a dead pointer. The program folder and the parent are read only at that
  // creation; later calls reuse the window with the first values.
  static QPointer<Tdlg_read_sj> window;
  if (!window) window = new Tdlg_read_sj(hosts_.folders.ProgramFolder(), window_);
  return hlxk::ReceiveFromPhone(*window, folder, videoTools);
}

void TMediaWindowServices::SavePagePicture() {
  StopPlayback();
  TDocument& document = hosts_.document.Document();
  if (document.Current() == nullptr) return;
  const AnsiString doc = document.DocFileName;
  platform::FileDialogRequest request;
  request.filter = "JPEG图片文件(*.jpg)|*.jpg|PNG图片文件(*.png)|*.png"_gbk;
  // The suggested name is the document's path without extension plus the page number counted from
  // 1: "D:\\a\\film.doc" with CurPage 4 gives "D:\\a\\film5". An unsaved document has no path to
  // build on, so nothing is suggested.
  if (!doc.empty())
    request.defaultPath = platform::ChangeFileExt(doc, "") + IntToText(document.CurPage + 1);
  request.defaultExt = "jpg";
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  // A cancelled dialog gives an empty path and ends silently; the message appears only when a path
  // was chosen and the save returned false.
  if (!path.empty() && !SavePageAsPicture(document, hosts_.pictures, path, false))
    platform::Ui().ShowMessage("图片没有保存："_gbk + platform::DisplayPath(path), "提示"_gbk,
                               platform::kMsgOk);
}

void TMediaWindowServices::ExportGif() {
  StopPlayback();
  const TDocument& document = hosts_.document.Document();
  // The GIF takes its path from the document, "film.doc" becoming "film.gif" in the same folder,
  // so a document without a file name cannot be exported.
  if (document.DocFileName.empty()) {
    platform::Ui().ShowMessage("先保存文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  const AnsiString gif = platform::ChangeFileExt(document.DocFileName, ".gif");
  if (!RenderGif(document, hosts_.pictures, gif)) {
    platform::Ui().ShowMessage("遗憾，没有正确生成！"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  WriteGifHtmlPage(gif);
  ShowGifOnPhone(window_, gif, false);
}

void TMediaWindowServices::ExportPhoneComic() {
  StopPlayback();
  const AnsiString folder = hlxk::ExportPhoneComic(hosts_.document.Document(), hosts_.pictures);
  if (!folder.empty()) ShowFolderOnPhone(window_, folder);
}

void TMediaWindowServices::StartDrawingRecording() {
  // The panel is held by a QPointer, null until SetRecorderPanel is called and again once the
  // panel is destroyed; a canvas press at such a time is ignored.
  if (recorderPanel_ != nullptr) recorderPanel_->Pressed();
}

void TMediaWindowServices::ShowSlides() {
  StopPlayback();
  ShowFullScreen(hosts_.document, hosts_.pictures, window_);
}

void TMediaWindowServices::RecordDrawing() {
  StopPlayback();
  // Begin comes first; the later press on the canvas reaches the same panel through
  // StartDrawingRecording.
  if (recorderPanel_ != nullptr) recorderPanel_->Begin();
}

void TMediaWindowServices::PicturesToGif() {
  StopPlayback();
  ShowPicturesToGif(window_);
}

void TMediaWindowServices::DocumentsToGif() {
  StopPlayback();
  const AnsiString gif = ShowDocumentsToGif(window_);
  if (gif.empty()) return;
  WriteGifHtmlPage(gif);
  ShowGifOnPhone(window_, gif, false);
}

void TMediaWindowServices::PhonePictures() {
  std::vector<AnsiString> pictures;
  TDocument& document = hosts_.document.Document();
  if (document.Current() != nullptr && !hosts_.document.IsDocumentEmpty()) {
    // Both pictures use fixed names in the temporary folder, tmp.jpg for the page and tmp.png for
    // the clipboard, so a new call replaces the files of the last one. A picture that fails to
    // save is left out, and the list may reach the window empty.
    const AnsiString page = platform::JoinPath(hosts_.folders.TempFolder(), "tmp.jpg");
    if (SavePageAsPicture(document, hosts_.pictures, page, false)) pictures.push_back(page);
  }
  const QImage held = QGuiApplication::clipboard()->image();
  // The clipboard returns a null image when it holds no picture, for example only text.
  if (!held.isNull()) {
    const AnsiString png = platform::JoinPath(hosts_.folders.TempFolder(), "tmp.png");
    if (held.save(platform::ModelToQPath(png), "PNG")) pictures.push_back(png);
  }
  ShowPicturesOnPhone(window_, pictures);
}

void TMediaWindowServices::ProgramText() {
  ShowProgramTextWindow(window_, hosts_.user.WebUserId());
}

AnsiString TMediaWindowServices::SynthesizeSpeech() { return AskSynthesizedSound(hosts_.folders); }

void TMediaWindowServices::OpenProject() {
  // media56: a program the window steps (the start cover's) stops first.
  hosts_.display.StopTimedGraphRun();
  Tdlg_video_merge& merge = VideoMergeWindow({hosts_.folders, hosts_.display, hosts_.workspaces}, window_);
  // The merge window is kept by its provider, so the time and mode left from an earlier use are
  // reset before it is shown.
  merge.ClearTime();
  merge.SetMode("main");
  // Both tests are needed: an accepted close alone does not prove that a source document was
  // picked.
  if (merge.exec() != QDialog::Accepted || merge.SourceDocument().empty()) return;
  hosts_.document.OpenDocumentAsked(merge.SourceDocument());
}

void TMediaWindowServices::SplitGif() {
  platform::FileDialogRequest request;
  request.filter = "*.gif|*.gif|*.*|*.*";
  request.defaultExt = "gif";
  const AnsiString gif = platform::Ui().AskOpenFileName(request);
  if (gif.empty()) return;
  AnsiString reason;
  bool started = false;
  // The frame total is known only once the splitter calls back, so the progress bar starts on the
  // first call and started keeps it from starting again. Frame 0 does no more than open the bar:
  // calls with frames 0, 1 and 2 give one start and two steps.
  const AnsiString folder = SplitGifFrames(gif, reason, [&](int frame, int frames) {
    if (!started) platform::Ui().ProgressStart({}, frames);
    started = true;
    if (frame > 0) platform::Ui().ProgressStep(1);
  });
  // Finished before the result is examined, so the bar is gone on success and failure alike when
  // the message box or the folder opens.
  platform::Ui().ProgressFinish();
  if (folder.empty()) {
    platform::Ui().ShowMessage(reason, "提示"_gbk, platform::kMsgOk);
    return;
  }
  hosts_.display.View().OpenFolder(folder);
}

void TMediaWindowServices::SplitVideo() {
  const AnsiString video = platform::Ui().AskOpenFileName(
      "视频文件|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|所有文件|*.*"_gbk, {});
  if (video.empty()) return;
  // SplitVideoFrames is given no progress callback, so the bar opens with a fixed total and is not
  // advanced from here; it shows only that work is going on.
  platform::Ui().ProgressStart({}, 10);
  AnsiString reason;
  const AnsiString folder = SplitVideoFrames(hosts_.folders, video, reason);
  platform::Ui().ProgressFinish();
  if (folder.empty()) {
    platform::Ui().ShowMessage(reason, "提示"_gbk, platform::kMsgOk);
    return;
  }
  hosts_.display.View().OpenFolder(folder);
}

std::unique_ptr<TMediaWindowServices> InstallMediaWindowServices(const TMediaHosts& hosts, QWidget* window) {
  auto services = std::make_unique<TMediaWindowServices>(hosts, window);
  // The registry gets a plain pointer while the returned unique_ptr owns the object. Moving that
  // unique_ptr does not move the object, so the pointer holds until the owner destroys it.
  SetMediaServices(services.get());
  InstallMediaMenus(*services);
  InstallRunPlatformSpeech();
  // Passes the address of the copy inside the services object, not of the hosts parameter, which
  // may be a temporary of the caller.
  InstallBlockEditorMediaDialogs(&services->Hosts());
  return services;
}

void UninstallMediaWindowServices() {
  // Both pointers lead into the services object, so this has to run before its owner destroys it.
  InstallBlockEditorMediaDialogs(nullptr);
  SetMediaServices(nullptr);
}

// --- The recorded-frame editor ---------------------------------------------------

int TMediaWindowServices::TracingWindowState() {
  // Looks up the editor without making one, so asking for the state has no side effect.
  Tdlg_scr_gif* editor = ExistingFrameEditor();
  if (editor == nullptr) return kTracingNone;
  // Tested before visibility, because Qt still reports a minimised window as visible.
  if (editor->isMinimized()) return kTracingMinimised;
  return editor->isVisible() ? kTracingVisible : kTracingHidden;
}

void TMediaWindowServices::RestoreTracingWindow() {
  if (Tdlg_scr_gif* editor = ExistingFrameEditor()) editor->showNormal();
}

void TMediaWindowServices::CloseTracingWindow() {
  if (Tdlg_scr_gif* editor = ExistingFrameEditor()) editor->close();
}

void TMediaWindowServices::ShowTracingWindow() {
  // Unlike restoring and closing, which do nothing without an editor, this call needs one, and
  // FrameEditor returns a reference to it.
  Tdlg_scr_gif& editor = FrameEditor(hosts_);
  editor.show();
  editor.raise();
}

void TMediaWindowServices::ReplayScreenRecording() {
  OpenFrameEditor(hosts_, FrameEditor(hosts_).Project().RecordingFolder(), {}, false);
}

void TMediaWindowServices::OpenLastTracedVideo() {
  Tdlg_scr_gif& editor = FrameEditor(hosts_);
  editor.OpenLastVideo();
  // window_ is known only as a QWidget. For another kind of window, or none, the cast gives null
  // and the button step is skipped while the editor still opens.
  if (auto* main = dynamic_cast<MainWindow*>(window_)) main->Form().ShowTracingButton();
  editor.show();
  editor.raise();
}

}  // namespace hlxk
