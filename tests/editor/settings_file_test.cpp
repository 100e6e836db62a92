/*
 * Checks how TMainSettings fills its fields from an encoded key=value file and writes them back,
 * including values that live outside it in shared objects such as FfmpegTool() and SpeechHelper().
 * A typical test stores plain lines with WriteFile, lets ReadSettings parse them, then looks at
 * the fields, at the lines SettingsLines would write, or at the decoded file. The fixture supplies
 * a data folder and a fixed clock, which makes paths and the generated installation code
 * predictable. Shared objects outlive a single TMainSettings, so a round-trip test has to reset
 * them between writing and reading. The last test repeats writes onto a disk without room.
 */
#include "editor/settings_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/base_code.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/service_settings.h"
#include "foundation/sound_files_speech.h"
#include "platform/file_io.h"
#include "shapes/picture_cache.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "platform/paths.h"
#include "support/small_disk.h"
#include "editor/scoped_data_folder.h"

namespace hlxk {
namespace {

using testing_support::ScopedDataFolder;

// The path as the program sees it. The tests reach the same file through data_ by its bare name,
// hlxk.ini, so both spellings must change together.
const AnsiString kIni = "C:\\hlxk\\hlxk.ini";

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.Valid());
    // These seven parts come back unpadded and joined by underscores as the installation code
    // 2024_3_5_7_8_9_45, which several tests compare literally.
    clock_.SetNow(2024, 3, 5, 7, 8, 9, 45);
  }

  // Writes the settings file from plain lines, as another run would have.
  void WriteFile(std::initializer_list<const char*> lines) {
    TStringList plain;
    for (const char* l : lines) plain.Add(l);
    // A failing ASSERT leaves only this helper: the test is marked as failed, yet its body runs
    // on.
    ASSERT_TRUE(SaveEncodedSettings(kIni, plain));
  }
  // Decodes the file anew on each call, so it shows what is on disk and not what a TMainSettings
  // holds in memory. The load result is dropped; a test that cares whether the file exists asks
  // data_.Exists.
  TStringList FileLines() {
    TStringList plain;
    LoadEncodedSettings(kIni, plain);
    return plain;
  }
  // Compares whole lines, so "program_language=" matches only an empty value and not
  // "program_language=G".
  bool FileHas(std::string_view line) {
    for (const AnsiString& l : FileLines())
      if (l == line) return true;
    return false;
  }

  ScopedDataFolder data_;
  fakes::FakeClock clock_;
  // Must stay below clock_: members are built in order of declaration and destroyed in reverse, so
  // the clock exists for as long as it is installed.
  fakes::ScopedClock useClock_{clock_};
};

TEST_F(SettingsFileTest, NoFileKeepsTheDefaultsAndWritesNothing) {
  TMainSettings s;
  // Stale values show that a read without a file still clears these two fields instead of leaving
  // them alone.
  s.TeachCode = "left over";
  s.TeachDownFile = "left over";
  EXPECT_FALSE(s.ReadSettings());

  EXPECT_EQ(s.FileName(), kIni);
  EXPECT_EQ(s.TempDir, "C:\\hlxk\\temp");
  EXPECT_EQ(s.ProgramLanguage, "g");
  EXPECT_EQ(s.TeachVoice, "VW liang");
  EXPECT_EQ(s.MainColor, "0");
  EXPECT_EQ(s.StartIdx, -1);
  EXPECT_EQ(s.pro_block_show, 1);
  EXPECT_EQ(s.ffmpeg_ver, "64");
  EXPECT_FALSE(s.bl_upexe);
  EXPECT_FALSE(s.SysVoiceForTutor);
  // Without a file no installation code is made up. Only a file that exists but lacks a code gets
  // one, as a later test shows.
  EXPECT_TRUE(s.TeachCode.empty());
  EXPECT_TRUE(s.TeachDownFile.empty());
  EXPECT_FALSE(data_.Exists("hlxk.ini"));
  // Nothing changed since reading: the end of the run writes nothing either.
  EXPECT_FALSE(s.WriteChangedSettings());
  EXPECT_FALSE(data_.Exists("hlxk.ini"));
}

TEST_F(SettingsFileTest, DefaultsWriteTheUnconditionalLinesOnly) {
  TMainSettings s;
  // Set by hand because no read takes place here that could generate a code.
  s.TeachCode = "2024_1_2_3_4_5_6";
  // Compared as a whole vector, so the order of the lines counts too. Start choice, colour scheme,
  // palette and word size are missing because they stand at their defaults.
  const std::vector<AnsiString> expected = {
      "TempPath=C:\\hlxk\\temp", "Proj_Move_Path=", "teach_voice=VW liang", "teach_voicename=",
      "start_bk_jpg=",           "start_bk_voice=", "teach_down_file=",     "teach_code=2024_1_2_3_4_5_6",
      "program_language=g",
  };
  EXPECT_EQ(s.SettingsLines().Lines(), expected);

  ASSERT_TRUE(s.WriteSettings());
  EXPECT_EQ(FileLines().Lines(), expected);
  // On disk: codec lines with CR LF, none of the plain text.
  const std::string raw = data_.Read("hlxk.ini");
  EXPECT_EQ(raw.find("TempPath"), std::string::npos);
  ASSERT_GE(raw.size(), 2u);
  EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n");
  // TStringList splits the raw bytes into lines, so the limit of 100 characters is checked on the
  // encoded form, not on the settings themselves.
  for (const AnsiString& line : TStringList(raw)) EXPECT_LE(line.size(), 100u);
}

TEST_F(SettingsFileTest, EveryFieldSurvivesAWriteAndARead) {
  using namespace hlxk::literals;
  // Each value set here differs from what a new object holds, so a field dropped on writing or
  // reading shows up as a mismatch.
  TMainSettings w;
  w.TempDir = "D:\\临时"_gbk;
  w.ProjMovePath = "D:\\projects";
  w.TeachVoice = "cmn-latn-pinyin";
  w.TeachVoiceName = "普通话"_gbk;
  w.MainColor = "3";
  w.StartIdx = 0;
  w.pro_block_show = 0;
  w.StartBkJpg = "C:\\hlxk\\cover.jpg";
  w.StartBkVoice = "C:\\hlxk\\cover.mp3";
  w.SysVoiceForTutor = true;
  w.TeachDownFile = "C:\\hlxk\\lesson.tea";
  w.TeachCode = "2023_1_1_0_0_0_1";
  w.ProgramLanguage = "j";
  w.bl_upexe = true;
  w.UserId = "10086";
  w.UserName = "小画家"_gbk;
  // The written word size comes from the shared tool settings, so setting w.ffmpeg_ver would not
  // produce the line.
  FfmpegTool().ffmpegVer = "32";
  ASSERT_TRUE(w.WriteSettings());
  EXPECT_TRUE(FileHas("ffmpeg_ver=32"));
  EXPECT_TRUE(FileHas("bl_upexe=1"));
  EXPECT_TRUE(FileHas("bl_teach_voice_sys=1"));

  // Puts the shared value back so that the 32 expected below can only have come from the file.
  FfmpegTool().ffmpegVer = "64";
  TMainSettings r;
  EXPECT_TRUE(r.ReadSettings());
  EXPECT_EQ(r.TempDir, w.TempDir);
  EXPECT_EQ(r.ProjMovePath, w.ProjMovePath);
  EXPECT_EQ(r.TeachVoice, w.TeachVoice);
  EXPECT_EQ(r.TeachVoiceName, w.TeachVoiceName);
  EXPECT_EQ(r.MainColor, "3");
  EXPECT_EQ(r.StartIdx, 0);
  EXPECT_EQ(r.pro_block_show, 0);
  EXPECT_EQ(r.StartBkJpg, w.StartBkJpg);
  EXPECT_EQ(r.StartBkVoice, w.StartBkVoice);
  EXPECT_TRUE(r.SysVoiceForTutor);
  EXPECT_EQ(r.TeachDownFile, w.TeachDownFile);
  EXPECT_EQ(r.TeachCode, w.TeachCode);
  EXPECT_EQ(r.ProgramLanguage, "j");
  EXPECT_EQ(r.ffmpeg_ver, "32");
  EXPECT_EQ(FfmpegTool().ffmpegVer, "32");
  EXPECT_TRUE(r.bl_upexe);
  EXPECT_EQ(r.UserId, "10086");
  EXPECT_EQ(r.UserName, w.UserName);
}

TEST_F(SettingsFileTest, AFileWithoutInstallationCodeGetsAFreshOneWritten) {
  // The file exists but has no teach_code, which makes ReadSettings take a code from the clock and
  // save it at once, keeping the other settings.
  WriteFile({"teach_voice=x"});
  TMainSettings s;
  EXPECT_TRUE(s.ReadSettings());
  EXPECT_EQ(s.TeachCode, "2024_3_5_7_8_9_45");
  EXPECT_TRUE(FileHas("teach_code=2024_3_5_7_8_9_45"));
  EXPECT_TRUE(FileHas("teach_voice=x"));
  EXPECT_FALSE(s.WriteChangedSettings());  // that write counts as the saved state

  // An empty code counts as none.
  WriteFile({"teach_code="});
  // A different time proves that the second code is made at this read and not remembered. The
  // closing 0 also shows that a zero part is still written.
  clock_.SetNow(2025, 12, 31, 23, 59, 59, 0);
  TMainSettings again;
  again.ReadSettings();
  EXPECT_EQ(again.TeachCode, "2025_12_31_23_59_59_0");
}

TEST_F(SettingsFileTest, KeysInAnyCaseLastOneWinsValuesKeepTheirEquals) {
  // The key ends at the first "=" and the rest belongs to the value: "tEMPpATH=E:\\a=b" gives
  // E:\a=b, and "teach_voicename==x=" gives "=x=". Of the two language lines the later one, c,
  // stays.
  WriteFile({"tEMPpATH=E:\\a=b", "PROGRAM_LANGUAGE=p", "program_language=c", "unknown_key=1",
             "teach_code", "MainColor", "Start_Idx=2", "teach_voicename==x="});
  TMainSettings s;
  // The empty code makes this read rewrite the file, so the FileLines call at the end sees the
  // saved form and not the lines stored above.
  s.ReadSettings();
  EXPECT_EQ(s.TempDir, "E:\\a=b");
  EXPECT_EQ(s.ProgramLanguage, "c");
  EXPECT_EQ(s.StartIdx, 2);
  EXPECT_EQ(s.TeachVoiceName, "=x=");
  // A line without "=" is a key with an empty value.
  EXPECT_EQ(s.MainColor, "");
  // ...and an empty code is replaced.
  EXPECT_EQ(s.TeachCode, "2024_3_5_7_8_9_45");
  // The return value tells whether the key was known, not whether its value made sense.
  EXPECT_FALSE(s.ApplySettingsLine("unknown_key=1"));
  // Unknown keys are not carried over into the rewritten file.
  for (const AnsiString& l : FileLines()) EXPECT_NE(l, "unknown_key=1");
}

TEST_F(SettingsFileTest, ConvertedValues) {
  struct Case {
    const char* line;
    int startIdx, blockShow;
    bool sysVoice, upexe;
  };
  // For the switches, "1" and "true" in any mix of case mean true, while "yes", "0" and nothing
  // mean false. Text that is no number becomes 0, which for start_idx is not the default of -1:
  // "start_idx=" therefore differs from leaving the line out.
  const Case cases[] = {
      {"bl_teach_voice_sys=True", -1, 1, true, false},
      {"bl_teach_voice_sys=tRUE", -1, 1, true, false},
      {"bl_teach_voice_sys=1", -1, 1, true, false},
      {"bl_teach_voice_sys=yes", -1, 1, false, false},
      {"bl_teach_voice_sys=0", -1, 1, false, false},
      {"bl_upexe=TRUE", -1, 1, false, true},
      {"bl_upexe=1", -1, 1, false, true},
      {"bl_upexe=", -1, 1, false, false},
      {"start_idx=abc", 0, 1, false, false},
      {"start_idx=-1", -1, 1, false, false},
      {"start_idx=", 0, 1, false, false},
      {"pro_block_show=x", -1, 0, false, false},
      {"pro_block_show=0", -1, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new object for each line keeps the columns the line does not touch at their defaults.
    TMainSettings s;
    EXPECT_TRUE(s.ApplySettingsLine(c.line));
    EXPECT_EQ(s.StartIdx, c.startIdx);
    EXPECT_EQ(s.pro_block_show, c.blockShow);
    EXPECT_EQ(s.SysVoiceForTutor, c.sysVoice);
    EXPECT_EQ(s.bl_upexe, c.upexe);
  }
}

TEST_F(SettingsFileTest, ValuesAtTheirDefaultsAreLeftOut) {
  struct Case {
    const char* name;
    std::function<void(TMainSettings&)> set;
    const char* line;  // nullptr: no such line
    // The prefix to search for; needed separately because line is null where nothing should be
    // written.
    const char* key;
  };
  // Omission covers more than the exact default: a start choice of -5 and a palette value of 2
  // leave no line either, so the file cannot tell them from -1 and 1. An empty colour scheme does
  // get a line, since it differs from "0".
  const Case cases[] = {
      {"start choice -1", [](TMainSettings& s) { s.StartIdx = -1; }, nullptr, "start_idx="},
      {"start choice -5", [](TMainSettings& s) { s.StartIdx = -5; }, nullptr, "start_idx="},
      {"start choice 0", [](TMainSettings& s) { s.StartIdx = 0; }, "start_idx=0", "start_idx="},
      {"scheme 0", [](TMainSettings& s) { s.MainColor = "0"; }, nullptr, "MainColor="},
      {"scheme empty", [](TMainSettings& s) { s.MainColor = ""; }, "MainColor=", "MainColor="},
      {"palette 1", [](TMainSettings& s) { s.pro_block_show = 1; }, nullptr, "pro_block_show="},
      {"palette 2", [](TMainSettings& s) { s.pro_block_show = 2; }, nullptr, "pro_block_show="},
      {"palette 0", [](TMainSettings& s) { s.pro_block_show = 0; }, "pro_block_show=0",
       "pro_block_show="},
      {"word size 64", [](TMainSettings&) { FfmpegTool().ffmpegVer = "64"; }, nullptr,
       "ffmpeg_ver="},
      // The file takes the shared word size, not the one read at start.
      {"word size read 32, shared 64",
       [](TMainSettings& s) {
         s.ffmpeg_ver = "32";
         FfmpegTool().ffmpegVer = "64";
       },
       nullptr, "ffmpeg_ver="},
      {"word size shared 32", [](TMainSettings&) { FfmpegTool().ffmpegVer = "32"; },
       "ffmpeg_ver=32", "ffmpeg_ver="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The word size cases change this shared object, and without the reset a 32 would leak into
    // the cases after them.
    FfmpegTool() = FfmpegToolSettings{};
    TMainSettings s;
    c.set(s);
    // Counting instead of stopping at the first hit also catches a key that is written twice.
    int found = 0;
    AnsiString got;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    for (const AnsiString& l : s.SettingsLines())
      if (l.rfind(c.key, 0) == 0) {
        ++found;
        got = l;
      }
    if (c.line) {
      EXPECT_EQ(found, 1);
      EXPECT_EQ(got, c.line);
    } else {
      EXPECT_EQ(found, 0) << got;
    }
  }
}

TEST_F(SettingsFileTest, SetProgramLanguageWritesOnlyOnAChange) {
  TMainSettings s;
  // "g" is already the default, so nothing is saved and no file appears.
  s.SetProgramLanguage("g");
  EXPECT_FALSE(data_.Exists("hlxk.ini"));
  s.SetProgramLanguage("G");  // letter case counts
  EXPECT_EQ(s.ProgramLanguage, "G");
  EXPECT_TRUE(FileHas("program_language=G"));
  // Deleting the file makes a needless write visible: if the repeated call saved anything, the
  // file would be back.
  QFile::remove(data_.Fs("hlxk.ini"));
  s.SetProgramLanguage("G");
  EXPECT_FALSE(data_.Exists("hlxk.ini"));
  s.SetProgramLanguage("");
  EXPECT_TRUE(FileHas("program_language="));
}

TEST_F(SettingsFileTest, EndOfRunWritesOnlyWhatChanged) {
  // The code is included so that ReadSettings has no reason to write, and the state just read
  // becomes the one later changes are measured against.
  WriteFile({"teach_code=c1", "ffmpeg_ver=32"});
  TMainSettings s;
  s.ReadSettings();
  QFile::remove(data_.Fs("hlxk.ini"));
  EXPECT_FALSE(s.WriteChangedSettings());
  EXPECT_FALSE(data_.Exists("hlxk.ini"));

  // The ffmpeg download fetched the other word size during the run.
  FfmpegTool().ffmpegVer = "64";
  // No field of s was touched. The change is found because the lines to be written use the shared
  // word size, and 64 leaves the ffmpeg_ver line out.
  EXPECT_TRUE(s.WriteChangedSettings());
  EXPECT_EQ(s.ffmpeg_ver, "32");  // the field keeps the value read at start
  EXPECT_FALSE(FileHas("ffmpeg_ver=32"));
  EXPECT_TRUE(FileHas("teach_code=c1"));
  // A successful write becomes the new saved state, so asking again straight away writes nothing.
  EXPECT_FALSE(s.WriteChangedSettings());

  // A field set without a write is saved at the end as well.
  s.TeachVoice = "other";
  EXPECT_TRUE(s.WriteChangedSettings());
  EXPECT_TRUE(FileHas("teach_voice=other"));
}

TEST_F(SettingsFileTest, ServiceAndToolKeysAreReadAndWrittenBack) {
  // A SHA-256 digest in hexadecimal has 64 digits; this one has the right length and is easy to
  // compare.
  const std::string digest(64, 'a');
  // The package name is part of the key: what follows SHA256_ is the name later passed to
  // PackageDigest.
  const std::string digestLine = "SHA256_ffmpeg.wzp=" + digest;
  WriteFile({"teach_code=c1", "Download_URL=http://127.0.0.1:8080", "download_max_mb=5",
             digestLine.c_str(), "ffmpeg_path=C:\\tools\\ffmpeg"});
  TMainSettings s;
  s.ReadSettings();
  EXPECT_EQ(DownloadServiceBase(), "http://127.0.0.1:8080");
  // The file holds megabytes and the function returns bytes, so 5 becomes 5242880.
  EXPECT_EQ(MaxDownloadBytes(), 5LL * 1024 * 1024);
  EXPECT_EQ(PackageDigest("ffmpeg.wzp"), digest);
  EXPECT_EQ(FfmpegTool().ffmpegPath, "C:\\tools\\ffmpeg");

  ASSERT_TRUE(s.WriteSettings());
  // Both resets are needed before the second read; otherwise the checks below would pass on values
  // left over from the first one.
  ResetServiceSettings();
  FfmpegTool() = FfmpegToolSettings{};
  TMainSettings r;
  r.ReadSettings();
  EXPECT_EQ(DownloadServiceBase(), "http://127.0.0.1:8080");
  EXPECT_EQ(MaxDownloadBytes(), 5LL * 1024 * 1024);
  EXPECT_EQ(PackageDigest("ffmpeg.wzp"), digest);
  EXPECT_EQ(FfmpegTool().ffmpegPath, "C:\\tools\\ffmpeg");

  // Unset tool paths write no line.
  FfmpegTool() = FfmpegToolSettings{};
  for (const AnsiString& l : r.SettingsLines()) {
    EXPECT_NE(l.rfind("ffmpeg_path=", 0), 0u);
  }
}

// The offline speech helper and its access argument are settings of the
// installation: read from the file, written back, and no line while unset.
TEST_F(SettingsFileTest, SpeechHelperKeysAreReadAndWrittenBack) {
  // The odd case of the first key and the blanks around the second value test the parsing: the key
  // is matched in any case and the value is trimmed to abc_123. Both go back to the file with
  // lower-case keys.
  WriteFile({"TTS_HELPER=C:\\speak\\tts", "tts_access= abc_123 "});
  TMainSettings s;
  s.ReadSettings();
  EXPECT_EQ(SpeechHelper().helperPath, "C:\\speak\\tts");
  EXPECT_EQ(SpeechHelper().accessArgument, "abc_123");
  ASSERT_TRUE(s.WriteSettings());
  EXPECT_TRUE(FileHas("tts_helper=C:\\speak\\tts"));
  EXPECT_TRUE(FileHas("tts_access=abc_123"));

  // Clearing the shared helper settings must drop both lines, and the common prefix tts_ covers
  // the two keys in one check.
  SpeechHelper() = SpeechHelperSettings{};
  for (const AnsiString& l : s.SettingsLines()) EXPECT_NE(l.rfind("tts_", 0), 0u) << l;
}

TEST_F(SettingsFileTest, PictureCacheLimitIsReadInMegabytesAndWrittenWhenNotTheDefault) {
  struct Case {
    const char* line;
    long long limit;
  };
  // Zero, negative, far too large and non-numeric values all fall back to the default instead of
  // being clamped. An accepted 64 turns into 64 << 20, that is 67108864 bytes.
  for (Case c : {Case{"picture_cache_mb=64", 64LL << 20}, Case{"PICTURE_CACHE_MB=1", 1LL << 20},
                 Case{"picture_cache_mb=0", kDefaultPictureCacheBytes},
                 Case{"picture_cache_mb=-5", kDefaultPictureCacheBytes},
                 Case{"picture_cache_mb=70000", kDefaultPictureCacheBytes},
                 Case{"picture_cache_mb=lots", kDefaultPictureCacheBytes}}) {
    // The limit is shared by the whole process, so each case starts from the default and not from
    // what the case before left.
    SetPictureCacheLimit(kDefaultPictureCacheBytes);
    WriteFile({"teach_code=c1", c.line});
    TMainSettings s;
    s.ReadSettings();
    EXPECT_EQ(PictureCacheLimit(), c.limit) << c.line;
    bool written = false;
    for (const AnsiString& l : s.SettingsLines())
      if (l.rfind("picture_cache_mb=", 0) == 0) {
        written = true;
        // Shifting back by 20 bits returns the megabytes, so 67108864 must be written as 64.
        EXPECT_EQ(l, "picture_cache_mb=" + std::to_string(c.limit >> 20));
      }
    EXPECT_EQ(written, c.limit != kDefaultPictureCacheBytes) << c.line;
  }
  // Hands the default back to whichever tests run later in the same process.
  SetPictureCacheLimit(kDefaultPictureCacheBytes);
}

TEST_F(SettingsFileTest, FolderSharePortIsTakenAboveTheSystemsPortsAndWrittenWhenNotTheDefault) {
  struct Case {
    const char* line;
    int port;
  };
  // The bounds are tested from both sides: 1025 is the lowest port taken and 1024 is refused,
  // while 65536 is one more than a 16-bit port can hold. Refused values give the default, and the
  // default leaves no line.
  for (Case c : {Case{"folder_share_port=9000", 9000}, Case{"FOLDER_SHARE_PORT=1025", 1025},
                 Case{"folder_share_port=1024", kDefaultFolderSharePort},
                 Case{"folder_share_port=80", kDefaultFolderSharePort},
                 Case{"folder_share_port=65536", kDefaultFolderSharePort},
                 Case{"folder_share_port=web", kDefaultFolderSharePort}}) {
    WriteFile({"teach_code=c1", c.line});
    // The port is a field of the object, so a new object is enough here and no shared value has to
    // be reset.
    TMainSettings s;
    s.ReadSettings();
    EXPECT_EQ(s.FolderSharePort, c.port) << c.line;
    int written = 0;
    for (const AnsiString& l : s.SettingsLines())
      if (l.rfind("folder_share_port=", 0) == 0) {
        ++written;
        EXPECT_EQ(l, "folder_share_port=" + std::to_string(c.port));
      }
    EXPECT_EQ(written, c.port != kDefaultFolderSharePort ? 1 : 0) << c.line;
  }
}

TEST_F(SettingsFileTest, DamagedFileReadsWhatItHoldsAndNeverFails) {
  // Written raw, past the encoder, so the decoder meets bytes it never produced.
  data_.Write("hlxk.ini", "not codec text at all \x01\xff\r\n====\r\n");
  TMainSettings s;
  // True means that a file was there, not that its content made sense. The missing code is then
  // generated as for any file without one.
  EXPECT_TRUE(s.ReadSettings());
  EXPECT_EQ(s.ProgramLanguage, "g");
  EXPECT_FALSE(s.TeachCode.empty());
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// A settings write onto a full disk says so once, keeps the file as it was
// and is said again only after a write went through.
void ExpectFullDiskKeepsTheSettings(const AnsiString& exeDir, const std::function<void()>& fill,
                                    const std::function<void()>& free) {
  // Collects the messages the settings code shows, so they can be counted and read below.
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  TMainSettings s(exeDir);
  s.TeachCode = "first";
  ASSERT_TRUE(s.WriteSettings());
  fill();
  s.TeachCode = "second";
  EXPECT_FALSE(s.WriteSettings());
  // The second failure in a row must stay silent, which is why the count below is still one.
  EXPECT_FALSE(s.WriteSettings());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(platform::DiskFullReason()), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find(platform::DisplayPath(s.FileName())), std::string::npos);
  // A separate object reads what is really on disk. The stored file has a code, so this read needs
  // no write of its own while the disk is still full.
  TMainSettings again(exeDir);
  ASSERT_TRUE(again.ReadSettings());
  EXPECT_EQ(again.TeachCode, "first");
  free();
  // The successful write is what allows the next failure to be reported, taking the count from one
  // to two.
  EXPECT_TRUE(s.WriteSettings());
  fill();
  EXPECT_FALSE(s.WriteSettings());
  EXPECT_EQ(ui.messages.size(), 2u);
  free();
}

TEST(SettingsOnAFullDisk, AFailedWriteIsShownAndTheOldFileStays) {
  ScopedDataFolder data;
  ASSERT_TRUE(data.Valid());
  // Kept in an optional so that the two lambdas can start and end the scoped budget at the moments
  // the helper chooses.
  std::optional<platform::ScopedWriteBudget> budget;
  ExpectFullDiskKeepsTheSettings(
      "C:\\hlxk", [&] { budget.emplace(0); }, [&] { budget.reset(); });

  testing_support::SmallDisk disk(64);
  // By now the run with the write budget is done, so only the check on a really mounted disk is
  // skipped.
  if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small disk here";
  ExpectFullDiskKeepsTheSettings(
      disk.Model(), [&] { ASSERT_GT(disk.Fill(), 0); }, [&] { disk.Unfill(); });
}

}  // namespace
}  // namespace hlxk
