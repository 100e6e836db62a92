#include "media/ui/block_editor_media_dialogs.h"

#include <QApplication>

#include "blockeditor/block_editor_dialogs.h"
#include "foundation/material_lookup.h"
#include "media/ui/frame_edit_window.h"
#include "media/ui/media_hosts.h"
#include "media/ui/mp4_merger_dialog.h"
#include "media/ui/screen_record_window.h"
#include "media/ui/sound_chooser_dialog.h"
#include "media/ui/sound_clipper_window.h"
#include "media/ui/sound_recorder_dialog.h"
#include "media/ui/text_memo_dialog.h"
#include "media/ui/video_player.h"
#include "media/ui/video_tool_window.h"
#include "editor/work_folders.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"

namespace hlxk {

namespace {

class TMediaBlockEditorDialogs final : public TBlockEditorDialogs {
 public:
  const TMediaHosts* Hosts = nullptr;

  // The sound clipper, modal, closing after a cut; the cut file shortened.
  std::optional<AnsiString> ClipSound(const AnsiString& path) override {
    if (Hosts == nullptr) return std::nullopt;
    // Neither player may hold the file while it is cut.
    platform::SoundOutput(platform::kBackgroundChannel).Release();
    platform::SoundOutput(platform::kVoiceChannel).Release();
    if (OpenSoundClipper(Hosts->folders, Hosts->workspaces, ExpandBareFileName(path), 1, true) != 6) return std::nullopt;
    const AnsiString cut = PrepareSoundClipper(Hosts->folders, Hosts->workspaces).Clipper().CurrentFile();
    if (cut.empty()) return std::nullopt;
    return ShortenMaterialPath(cut);
  }

  // Screen recording: the main window's options and recording (the
  // pictures go to its recording folder, the frame editor saves from there).
  bool OpenScreenGrab(const AnsiString&, bool& hideEditor) override {
    TScreenRecordWindow* recorder = ScreenRecordWindow();
    return recorder != nullptr && recorder->AskScreenCapture(hideEditor);
  }

  // The recorded-frame editor on the video's frames, modal: the file its
  // last output wrote.
  std::optional<AnsiString> EditVideoFrames(const AnsiString& path) override {
    if (Hosts == nullptr) return std::nullopt;
    if (OpenFrameEditor(*Hosts, platform::ExtractFileDir(path), path, true) <= 0) return std::nullopt;
    const AnsiString made = FrameEditor(*Hosts).Project().LastOutputFile;
    if (made.empty()) return std::nullopt;
    return made;
  }
  bool FrameEditorOffered() override { return Hosts != nullptr; }

  // "视频项目合并": the project-folder merge on the work folder; the merged
  // file's name.
  std::optional<AnsiString> MergeProjects(const AnsiString& folder) override {
    if (Hosts == nullptr) return std::nullopt;
    const AnsiString made = MergeProjectVideos(nullptr, folder, Hosts->folders.ProgramFolder());
    if (made.empty()) return std::nullopt;
    return made;
  }

  // The video player with its trim panel: the first piece of a trim.  Once
  // the player could not play a file, the video tool window takes this and
  // every later video for the rest of the run.  A video that "尺寸裁剪"
  // accepts goes to the frame editor when there is one, else to the tool
  // window.
  std::optional<AnsiString> TrimVideo(const AnsiString& path) override {
    if (Hosts == nullptr || path.empty() || !platform::FileExists(path)) return std::nullopt;
    if (!playerFailed_) {
      const TVideoPlayOutcome played =
          PlayVideo({path, Hosts->folders.ProgramFolder(), Hosts->folders.TempFolder()}, QApplication::activeWindow());
      if (played.opened) {
        if (played.result == platform::kIdYes) {
          if (FrameEditorOffered())
            EditVideoFrames(played.shownFile);
          else
            OpenVideoTool(played.shownFile);
          return std::nullopt;
        }
        if (played.firstCutFile.empty()) return std::nullopt;
        return played.firstCutFile;
      }
      playerFailed_ = true;
    }
    OpenVideoTool(path);
    return std::nullopt;
  }

  // The sound chooser on the folder, modal: the chosen sound.
  std::optional<AnsiString> ChooseSound(const AnsiString& folder) override {
    Tdlg_sel_voice& chooser = SoundChooserDialog();
    chooser.SetFolder(folder);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    const AnsiString sound = chooser.GetVoiceFile();
    if (sound.empty()) return std::nullopt;
    return ShortenSoundPath(sound);
  }

  // The recorder, modal: the file selected when it ends with "确定".
  std::optional<AnsiString> RecordSound() override {
    if (Hosts == nullptr) return std::nullopt;
    Tdlg_record& recorder = PrepareRecordDialog(Hosts->folders);
    if (recorder.exec() != 1) return std::nullopt;
    const AnsiString sound = recorder.GetRecordingPath();
    if (sound.empty()) return std::nullopt;
    return ShortenMaterialPath(sound);
  }

  // The text and narration editor in the statement's mode.
  std::optional<AnsiString> EditText(const TNarrationEdit& edit) override {
    Tdlg_memo& memo = TextMemoDialog();
    memo.SetMode(edit.mode);
    TNarrationVoice voice = NarrationVoiceOf(edit.speaker);
    if (voice.id.empty()) voice.id = edit.voiceInForce;
    memo.VoiceName = voice.id;
    memo.Engine = voice.engine;
    memo.SpeedName = edit.speed;
    if (Hosts != nullptr) memo.SaveFolder = Hosts->folders.WorkFolder();
    memo.SetText(edit.text);
    if (memo.exec() != QDialog::Accepted) return std::nullopt;
    return memo.Text();
  }

  // The editor with its 说话/字幕 choice.
  std::optional<TWordsEdit> EditWords(const AnsiString& text, bool subtitles) override {
    Tdlg_memo& memo = TextMemoDialog();
    memo.SetMode({});
    memo.SetNarrationKind(subtitles ? 1 : 0);
    memo.SetText(text);
    if (memo.exec() != QDialog::Accepted) return std::nullopt;
    return TWordsEdit{memo.Text(), memo.IsSubtitle()};
  }

  // The editor over a text file's text, its sound on the sound panel.
  std::optional<AnsiString> EditTextFile(const AnsiString& text, const AnsiString& sound, const AnsiString& caption,
                                         const AnsiString& mode) override {
    Tdlg_memo& memo = TextMemoDialog();
    memo.SetMode(mode);
    memo.SetText(text);
    memo.SetSoundFile(sound);
    if (!caption.empty()) memo.setWindowTitle(Q(caption));
    if (memo.exec() != QDialog::Accepted) return std::nullopt;
    return memo.Text();
  }

 private:
  void OpenVideoTool(const AnsiString& path) {
    Tdlg_video_cut& tool =
        VideoToolWindow(Hosts->folders.ProgramFolder(), Hosts->folders.TempFolder(), QApplication::activeWindow());
    tool.OpenFile(path);
    tool.exec();
  }
  bool playerFailed_ = false;
};

TMediaBlockEditorDialogs& Dialogs() {
  static TMediaBlockEditorDialogs dialogs;
  return dialogs;
}

}  // namespace

void InstallBlockEditorMediaDialogs(const TMediaHosts* hosts) {
  Dialogs().Hosts = hosts;
  if (hosts != nullptr)
    SetBlockEditorDialogs(&Dialogs());
  else if (&BlockEditorDialogs() == &Dialogs())
    SetBlockEditorDialogs(nullptr);
}

}  // namespace hlxk
