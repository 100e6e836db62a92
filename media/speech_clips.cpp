/*
 * Turns a sentence into a WAV path, making the clip on the first request and finding it on disk
 * afterwards. GetSpeechClip derives the cache path, calls the replaceable make service if no file
 * is there, then either plays the clip or measures it. MakeClip chooses the engine; for the online
 * one FetchOnlineSpeech submits a job, polls it, downloads the result and deletes the job, in that
 * order. PlaySoundFile waits for the voice channel and reports the end through MainSoundEnded.
 */
#include "media/speech_clips.h"

#include <QFile>

#include "foundation/caches.h"
#include "foundation/file_helpers.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/service_settings.h"
#include "foundation/sound_files.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "media/platform_speech.h"
#include "media/web_service_client.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString ToFullWidthPunctuation(std::string_view text) {
  // Both tables run in the same order, since the index found in kAscii picks the entry of kWide.
  static const std::string_view kAscii = "\"#%&',/;?@\\";
  static const AnsiString kWide[] = {"＂"_gbk, "＃"_gbk, "％"_gbk, "＆"_gbk, "＇"_gbk, "，"_gbk,
                                     "／"_gbk, "；"_gbk, "？"_gbk, "＠"_gbk, "＼"_gbk};
  AnsiString out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A GBK second byte can equal @ or \, so pairs are copied whole; testing their bytes singly
    // would damage the character. A lead byte at the very end has no partner and is copied alone.
    if (IsGbkLeadByte(c) && i + 1 < text.size()) {
      out += text.substr(i, 2);
      ++i;
      continue;
    }
    const size_t k = kAscii.find(static_cast<char>(c));
    if (k == std::string_view::npos) out += static_cast<char>(c);
    else out += kWide[k];
  }
  return out;
}

bool IsPlainServiceName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (unsigned char c : name)
    if (c <= ' ' || c == 0x7F || std::string_view("/\\?&=%#").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}

bool FetchOnlineSpeech(TData_Http& http, std::string_view voice, std::string_view speed,
                       std::string_view text, std::string_view file, const TSpeechPolling& polling) {
  const AnsiString base = WebServiceBase();
  if (base.empty()) return false;
  const auto q = [](std::string_view v) { return TData_Http::EncodeQueryValue(v); };
  AnsiString reply;
  if (!http.GetBody(base + "mySpeak?vname=" + q(voice) + "&vspeed=" + q(speed) + "&txt=" +
                        q(ToFullWidthPunctuation(text)),
                    reply))
    return false;
  const AnsiString job = Trim(reply);
  if (!IsPlainServiceName(job)) return false;
  AnsiString finished;
  // An empty reply counts as not finished yet. The default 101 tries of 100 ms wait about 10
  // seconds, besides the time of the requests.
  for (int i = 0; i < polling.tries && finished.empty(); ++i) {
    if (!http.GetBody(base + "chk_mySpeak?filename=" + q(job), reply)) return false;
    finished = Trim(reply);
    if (finished.empty()) WaitPumping(static_cast<uint32_t>(polling.waitMs));
  }
  if (!IsPlainServiceName(finished)) return false;
  AnsiString body;
  if (!http.GetBody(base + "get_mySpeak?filename=" + q(finished), body)) return false;
  AnsiString clip = body;
  if (EqualsNoCase(SplitAfterLast(".", finished), "wzp") && !UnpackBytes(body, clip)) return false;
  if (!platform::WriteWholeFile(file, clip).ok) return false;
  // The clip is already on disk, so the outcome of this request is ignored. It names the job, not
  // the finished file.
  http.GetBody(base + "del_mySpeak?filename=" + q(job), reply);
  return true;
}

namespace {

bool MakeClip(std::string_view voice, std::string_view text, std::string_view speedName, int engine,
              const AnsiString& clip) {
  if (engine == kSpeechOnline)
    return FetchOnlineSpeech(Data_Http(), voice, IntToText(SpeedStep(speedName)), text, clip);
  // An empty string from SpeakToWavFile counts as success, but the file must exist too.
  if (engine == kSpeechPlatform)
    return PlatformSpeech().SpeakToWavFile(voice, text, SpeedStep(speedName), clip).empty() &&
           platform::FileExists(clip);
  const AnsiString exe = platform::ProgramFolderModelPath();
  return SpeakWithTtsHelper(exe, platform::ExtractFileDir(clip), voice, text,
                            platform::ExtractFileName(clip), SpeedPercent(speedName), 50, 50, 2);
}

TSpeechClipServices DefaultServices() { return {MakeClip, PlaySoundFile}; }

}  // namespace

TSpeechClipServices& SpeechClipServices() {
  // Returned by reference, so a replaced function stays in force until ResetSpeechClipServices or
  // another assignment.
  static TSpeechClipServices services = DefaultServices();
  return services;
}

void ResetSpeechClipServices() { SpeechClipServices() = DefaultServices(); }

AnsiString GetSpeechClip(std::string_view voice, std::string_view text, std::string_view speedName,
                         bool play, int engine) {
  AnsiString path;
  if (engine == kSpeechReadyFile) {
    path = AnsiString(text);
  } else {
    const AnsiString speak = platform::ProgramFolderModelPath() + "\\speak";
    platform::ForceDirectories(speak);
    path = speak + "\\" + SpeechCacheName(voice, text, speedName) + ".wav";
    // The result of make is not looked at; the existence test below decides, for ready files as
    // well.
    if (!platform::FileExists(path)) SpeechClipServices().make(voice, text, speedName, engine, path);
  }
  if (!platform::FileExists(path)) {
    if (engine == kSpeechReadyFile) platform::Ui().ShowStatusHint(platform::DisplayPath(path) + "不存在"_gbk);
    return {};
  }
  if (play) {
    SpeechClipServices().play(path);
    return "0=" + path;
  }
  // A clip of 2500 ms gives "2500=" and the path.
  return IntToText(WavDurationMs(path)) + "=" + path;
}

bool PlaySoundFile(const AnsiString& path) {
  MainSoundEnded = false;
  if (!platform::FileExists(path)) return false;
  platform::TSoundOutput& player = platform::SoundOutput(platform::kVoiceChannel);
  while (player.Playing()) WaitPumping(200);
  // At its end the player is closed and forgets the file.
  player.Ended = [&player] {
    MainSoundEnded = true;
    player.Release();
  };
  // Started after Ended is set, so even a very short sound finds its handler.
  player.Play(path, 0, false);
  return true;
}

bool IsSapiVoiceInstalled(std::string_view name) {
  const TStringList voices(PlatformSpeech().ListVoices());
  for (const AnsiString& v : voices)
    if (EqualsNoCase(Trim(v), Trim(name))) return true;
  return false;
}

}  // namespace hlxk
