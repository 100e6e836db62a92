#include "media/document_sound.h"

#include "document/page.h"
#include "document/page_repeat.h"
#include "editor/main_window_model.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "media/mp4_export.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString PageVoiceLabelText(const TP& page) {
  if (!page.HasVoice) return {};
  if (page.voice_type == 100) return "[声音文件]"_gbk + page.voice_txt;
  return "[" + page.voice_nameb + "-" + page.voice_speed + "]" + page.voice_txt;
}

int SoundFileSeconds(const TForm1& form, const AnsiString& path) {
  if (path.empty() || !platform::FileExists(path)) return 0;
  CommandLog log;
  const AnsiString clock = MediaDurationExact(form.ExeDir, path, &log);
  return clock.empty() ? 0 : ClockToSecondsRounded(clock);
}

int BackgroundSoundSeconds(TForm1& form) {
  if (form.Doc.MainWavFile.empty()) return 0;
  const AnsiString v = Mp4VoiceFolder(form);
  platform::ForceDirectories(v);
  return SoundFileSeconds(form, PictureStoreFetchFile(form.Doc.SideStream(), form.Doc.MainWavFile, v));
}

void DeleteAllSound(TForm1& form) {
  form.Doc.MainWavFile.clear();
  for (int i = 0; i < form.Doc.PageCount; ++i)
    if (TP* page = form.Doc.Page(i)) {
      page->ParseRawText();
      page->ClearVoice();
    }
  form.Doc.DocModified = true;
}

void TakeDocumentSound(TForm1& form, const AnsiString& file) {
  form.SetDocumentSound(file);
  form.Doc.DocModified = true;
  MatchPagesToSound(form, true);
}

bool MatchPagesToSound(TForm1& form, bool ask) {
  const int seconds = BackgroundSoundSeconds(form);
  if (PagesLastForSeconds(form, seconds)) return false;
  if (ask && platform::Ui().ShowMessage("需要生成与语音时长匹配的页面数吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
                 platform::kIdYes)
    return false;
  if (RepeatPagesToSeconds(form.Doc, form.Doc.PageCount, seconds) <= 0) return false;
  form.RefreshPageList();
  return true;
}

AnsiString SoundLengthNote(int seconds) { return "语音时间:"_gbk + IntToText(seconds) + "秒"_gbk; }

bool UsePlatformVoice(TP& page, const AnsiString& voice) {
  if (!page.HasVoice || page.voice_type == 100 || page.voice_txt.empty() || voice.empty()) return false;
  page.voice_name = voice;
  page.voice_nameb = voice;
  page.voice_type = 2;
  return true;
}

bool PagesLastForSeconds(const TForm1& form, int seconds) {
  return form.Doc.PageCount / Mp4FrameRate(form) >= seconds;
}

}  // namespace hlxk
