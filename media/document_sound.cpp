#include "media/document_sound.h"

#include "document/page.h"
#include "editor/main_window_model.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "media/mp4_export.h"
#include "platform/paths.h"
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

bool PagesLastForSeconds(const TForm1& form, int seconds) {
  return form.Doc.PageCount / Mp4FrameRate(form) >= seconds;
}

}  // namespace hlxk
