/*
 * Ties a document's background sound and its pages' narration to how long the pages last. The
 * length of a sound comes from probing a real file, so the background sound is first fetched out
 * of the document's side stream into the voice folder. Taking a new sound stores it before the
 * pages are matched, because the matching measures whatever the document holds at that moment.
 */
#include "media/document_sound.h"

#include "document/page.h"
#include "document/page_repeat.h"
#include "document/document_file.h"
#include "editor/main_display.h"
#include "editor/open_document.h"
#include "editor/work_folders.h"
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

int SoundFileSeconds(const TWorkFolders& folders, const AnsiString& path) {
  if (path.empty() || !platform::FileExists(path)) return 0;
  CommandLog log;
  const AnsiString clock = MediaDurationExact(folders.ProgramFolder(), path, &log);
  // An empty clock text, when the probe gives no duration, counts as 0, the same as a missing
  // file.
  return clock.empty() ? 0 : ClockToSecondsRounded(clock);
}

int BackgroundSoundSeconds(const TDocument& doc, const TWorkFolders& folders) {
  if (doc.MainWavFile.empty()) return 0;
  const AnsiString v = Mp4VoiceFolder(folders);
  platform::ForceDirectories(v);
  return SoundFileSeconds(folders, PictureStoreFetchFile(doc.SideStream(), doc.MainWavFile, v));
}

void DeleteAllSound(TDocument& doc) {
  doc.MainWavFile.clear();
  for (int i = 0; i < doc.PageCount; ++i)
    if (TP* page = doc.Page(i)) {
      page->ParseRawText();
      page->ClearVoice();
    }
  doc.DocModified = true;
}

void TakeDocumentSound(TOpenDocument& document, TMainDisplay& display, const TWorkFolders& folders,
                       const AnsiString& file) {
  document.SetDocumentSound(file);
  document.Document().DocModified = true;
  MatchPagesToSound(document.Document(), display, folders, true);
}

bool MatchPagesToSound(TDocument& doc, TMainDisplay& display, const TWorkFolders& folders, bool ask) {
  const int seconds = BackgroundSoundSeconds(doc, folders);
  // Without a background sound `seconds` is 0, which the pages already last, so the user is not
  // asked.
  if (PagesLastForSeconds(doc, seconds)) return false;
  if (ask && platform::Ui().ShowMessage("需要生成与语音时长匹配的页面数吗?"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
                 platform::kIdYes)
    return false;
  if (RepeatPagesToSeconds(doc, doc.PageCount, seconds) <= 0) return false;
  display.RefreshPageList();
  return true;
}

AnsiString SoundLengthNote(int seconds) { return "语音时间:"_gbk + IntToText(seconds) + "秒"_gbk; }

bool UsePlatformVoice(TP& page, const AnsiString& voice) {
  // A sound file (kind 100) keeps its recording, and a page with no words has nothing to speak.
  if (!page.HasVoice || page.voice_type == 100 || page.voice_txt.empty() || voice.empty()) return false;
  page.voice_name = voice;
  page.voice_nameb = voice;
  page.voice_type = 2;
  return true;
}

bool PagesLastForSeconds(const TDocument& doc, int seconds) {
  // With 30 pages at 10 a second the pages last 3 seconds: enough for a sound of 3 seconds, too
  // short for one of 4.
  return doc.PageCount / Mp4FrameRate(doc) >= seconds;
}

}  // namespace hlxk
