// The video and speech caches, frame numbering, unique stamps and the
// remembered random fractions.
#include "foundation/caches.h"

#include <QFile>
#include <string>

#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/small_text_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

// Index files grow to these many lines before the oldest are dropped.
constexpr int kVideoIndexLimit = 250;
constexpr int kSpeechIndexLimit = 1000;
constexpr int kPruneCount = 101;

struct CacheState {
  TStringList videoIndex;
  TStringList speechIndex;
  TStringList randomFractions;
  int lastStampNumber = -1;
  // Counts every stamp handed out in this run; never reset, so two stamps
  // of one clock tick still differ.
  unsigned long long stampCount = 0;
};

CacheState& State() {
  static CacheState state;
  return state;
}

AnsiString VideoIndexFile() { return VideoCacheFolder + "\\list.txt"; }
AnsiString SpeechFolder() { return ProgramFolderPath + "\\speak"; }
AnsiString SpeechIndexFile() { return SpeechFolder() + "\\voice_lib.txt"; }

// The stamp of the first entry whose value is the key and whose stamp is a
// valid one; empty when there is none.
AnsiString FindStamp(const TStringList& index, std::string_view key) {
  for (const AnsiString& line : index) {
    const size_t eq = line.find('=');
    if (eq == AnsiString::npos) continue;
    if (std::string_view(line).substr(eq + 1) != key) continue;
    AnsiString stamp = line.substr(0, eq);
    if (IsCacheStamp(stamp)) return stamp;
  }
  return {};
}

// Drops the `count` oldest lines; `remove` deletes what a dropped line's
// stamp names, for valid stamps only.
template <typename Remove>
void PruneOldest(TStringList& index, int count, Remove remove) {
  for (int i = 0; i < count && index.Count() > 0; ++i) {
    const AnsiString stamp = SplitBefore("=", index[0]);
    index.Delete(0);
    if (IsCacheStamp(stamp)) remove(stamp);
  }
}

}  // namespace

TStringList& VideoCacheIndex() { return State().videoIndex; }
TStringList& SpeechCacheIndex() { return State().speechIndex; }
TStringList& RandomFractionList() { return State().randomFractions; }
int LastStampNumber() { return State().lastStampNumber; }

void InitWorkCaches(std::string_view programFolder, std::string_view tempFolder) {
  ProgramFolderPath = StripTrailingBackslash(programFolder);
  VideoCacheFolder = StripTrailingBackslash(tempFolder) + "\\tmpmp4";
  platform::ForceDirectories(VideoCacheFolder);
  State().videoIndex.Clear();
  State().speechIndex.Clear();
  State().randomFractions.Clear();
  State().lastStampNumber = -1;
}

bool IsCacheStamp(std::string_view stamp) {
  if (stamp.empty()) return false;
  for (char c : stamp)
    if (c < '0' || c > '9') return false;
  return true;
}

AnsiString DateTimeDigits() { return RemoveCharTrimmed(RealToText(platform::Clock().Now()), '.'); }

AnsiString UniqueStamp() {
  auto& random = platform::Random();
  random.Randomize();
  int n = random.Random(10000);
  for (int draws = 1; n == State().lastStampNumber && draws < 10001; ++draws) n = random.Random(10000);
  State().lastStampNumber = n;
  AnsiString stamp = RealToText(platform::Clock().Now());
  stamp += '_';
  stamp += IntToText(n);
  stamp += '_';
  stamp += std::to_string(++State().stampCount);
  return stamp;
}

AnsiString WorkFolderForFile(std::string_view source, bool withTime) {
  if (source.empty()) return {};
  TStringList& index = State().videoIndex;
  if (index.Empty() && platform::FileExists(VideoIndexFile())) {
    index.SetText(ReadTextFile(VideoIndexFile()));
    if (index.Count() > kVideoIndexLimit) {
      PruneOldest(index, kPruneCount, [](const AnsiString& stamp) {
        const AnsiString folder = VideoCacheFolder + "\\" + stamp;
        if (platform::DirectoryExists(folder)) DeleteFolderTree(folder, true);
      });
      SaveTextFile(VideoIndexFile(), index.Text());
    }
  }

  AnsiString key(source);
  if (withTime) key += FileTimeKey(source);

  AnsiString stamp = FindStamp(index, key);
  if (stamp.empty()) {
    auto& random = platform::Random();
    random.Randomize();
    stamp = DateTimeDigits() + IntToText(random.Random(1000));
    index.Add(stamp + "=" + key);
    platform::ForceDirectories(VideoCacheFolder);
    SaveTextFile(VideoIndexFile(), index.Text());
  }
  return VideoCacheFolder + "\\" + stamp;
}

AnsiString SpeechCacheName(std::string_view voice, std::string_view text,
                           std::string_view settings) {
  const AnsiString folder = SpeechFolder();
  platform::ForceDirectories(folder);
  TStringList& index = State().speechIndex;
  if (index.Empty() && platform::FileExists(SpeechIndexFile())) {
    index.SetText(ReadTextFile(SpeechIndexFile()));
    if (index.Count() > kSpeechIndexLimit) {
      PruneOldest(index, kPruneCount, [&folder](const AnsiString& stamp) {
        const AnsiString file = folder + "\\" + stamp + ".wav";
        if (platform::FileExists(file)) QFile::remove(platform::ModelToQPath(file));
      });
    }
  }

  const AnsiString key = AnsiString(voice) + "$" + AnsiString(text) + "$" + AnsiString(settings);
  AnsiString stamp = FindStamp(index, key);
  if (!stamp.empty()) return stamp;

  stamp = DateTimeDigits();
  for (int i = 0; i < 100 && IndexOfKey(stamp, index) >= 0; ++i) stamp += "0";
  index.Add(stamp + "=" + key);
  SaveTextFile(SpeechIndexFile(), index.Text());
  return stamp;
}

int NextFrameNumber(std::string_view folder, std::string_view extension) {
  const AnsiString dir = StripTrailingBackslash(folder);
  const AnsiString counter = dir + "\\files.txt";
  if (platform::FileExists(counter)) {
    const int kept = TextToInt(Trim(ReadTextFile(counter)));
    if (kept > 0) return kept;
  }
  int n = 1;
  // Every frame counts: a video cache longer than three minutes is not cut.
  while (platform::FileExists(dir + "\\" + IntToTextPadded(n, 5) + AnsiString(extension)))
    ++n;
  SaveTextFile(counter, IntToText(n));
  return n;
}

double RememberedRandomFraction(std::string_view name, std::string_view tag) {
  TStringList& list = State().randomFractions;
  const AnsiString key = SplitBefore("$", name) + "_" + AnsiString(tag);
  const int i = IndexOfKey(key, list);
  if (i >= 0) return TextToReal(SplitAfter("=", list[i]));
  auto& random = platform::Random();
  random.Randomize();
  const double r = random.Random(100) / 100.0;
  list.Add(key + "=" + RealToText(r));
  return r;
}

}  // namespace hlxk
