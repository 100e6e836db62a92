/*
 * Offers sound files from a local folder or from the service's list, and turns a chosen name into
 * a local path. ListFolder and GoOnline switch between the two sources by setting online_ and
 * folder_, which ResolveChoice reads, so a name must be resolved while the source that listed it
 * is still current. Sounds from the service are kept in the cache folder and fetched only when
 * absent there.
 */
#include "media/sound_chooser.h"

#include <QFile>

#include "foundation/file_helpers.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "media/web_service_client.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString IniPath() { return platform::JoinPath(platform::ProgramFolderModelPath(), "_sel_voice.ini"); }
AnsiString ListPath() { return platform::JoinPath(TSoundChooser::SoundMaterialDir(), "list.txt"); }

// The service's file saved into the cache folder; nothing is left of a
// failed or empty download.
bool Download(TData_Http& http, const AnsiString& remote, const AnsiString& local) {
  AnsiString body;
  // An empty answer counts as a failure and makes no file, because the callers take an existing
  // file as already downloaded.
  if (!http.GetBody(http.ServiceBase() + "voice/" + remote, body) || body.empty()) return false;
  platform::ForceDirectories(TSoundChooser::SoundMaterialDir());
  return static_cast<bool>(platform::WriteWholeFile(local, body));
}

bool IsSoundFile(std::string_view name) {
  const AnsiString ext = platform::ExtractFileExt(name);
  return EqualsNoCase(ext, ".wav") || EqualsNoCase(ext, ".mp3");
}

}  // namespace

TStringList ParseSoundList(std::string_view text) {
  TStringList entries;
  for (const AnsiString& raw : TStringList(text)) {
    AnsiString line = Trim(raw);
    if (line.empty()) continue;
    // The comma stands outside the closing quote, so it must go before the quotes can:
    // "dog=a/1.mp3", becomes dog=a/1.mp3.
    if (line.back() == ',') line.pop_back();
    entries.Add(TrimUnquote(line));
  }
  return entries;
}

TSoundChooser::TSoundChooser() {
  folder_ = Trim(FileToText(IniPath()));
  // After GoOnline, Remember stores the cache folder, so finding that folder here means the online
  // list was the last source.
  startsOnline_ = !folder_.empty() && EqualsNoCase(folder_, SoundMaterialDir());
}

AnsiString TSoundChooser::SoundMaterialDir() {
  return platform::JoinPath(platform::ProgramFolderModelPath(), "声音素材"_gbk);
}

TStringList TSoundChooser::ListFolder(const AnsiString& folder) {
  online_ = false;
  folder_ = folder;
  TStringList names;
  for (const platform::FolderEntry& e : platform::ListFolder(folder))
    if (!e.isFolder && IsSoundFile(e.name)) names.Add(e.name);
  return names;
}

bool TSoundChooser::GoOnline(TData_Http& http, TStringList& names) {
  // The list in memory comes first, then list.txt, then the service. When they give no entries,
  // names, online_ and folder_ stay as they were.
  if (list_.Empty()) {
    if (!platform::FileExists(ListPath())) Download(http, "list.txt", ListPath());
    list_ = ParseSoundList(FileToText(ListPath()));
  }
  if (list_.Empty()) return false;
  names.Clear();
  for (const AnsiString& entry : list_) names.Add(SplitBefore("=", entry));
  online_ = true;
  folder_ = SoundMaterialDir();
  return true;
}

bool TSoundChooser::Refresh(TData_Http& http, TStringList& names) {
  // Both copies must go, or GoOnline would be content with the old list.
  list_.Clear();
  QFile::remove(platform::ModelToQPath(ListPath()));
  return GoOnline(http, names);
}

AnsiString TSoundChooser::ResolveChoice(TData_Http& http, const AnsiString& name) {
  if (name.empty()) return {};
  if (!online_) return platform::JoinPath(folder_, name);
  AnsiString remote;
  // With duplicate names the first entry wins.
  for (const AnsiString& entry : list_)
    if (SplitBefore("=", entry) == name) {
      remote = SplitAfter("=", entry);
      break;
    }
  if (remote.empty()) return {};
  // Only the last part of the name makes the file, so a name cannot lead
  // out of the cache folder; the same for the remote name's extension.
  const size_t slash = name.find_last_of("\\/");
  const AnsiString stem = slash == AnsiString::npos ? name : name.substr(slash + 1);
  const size_t dot = remote.rfind('.');
  AnsiString ext = dot == AnsiString::npos ? AnsiString() : remote.substr(dot + 1);
  // In v1.2/dog the last dot belongs to the folder part and yields 2/dog, which is no extension,
  // so the file is kept without one.
  if (ext.find_first_of("\\/") != AnsiString::npos) ext.clear();
  if (stem.empty() || stem == "." || stem == "..") return {};
  // The name animals/dog with the remote name a/1.mp3 is stored as dog.mp3.
  const AnsiString local = platform::JoinPath(SoundMaterialDir(), ext.empty() ? stem : stem + "." + ext);
  if (!platform::FileExists(local)) Download(http, remote, local);
  return platform::FileExists(local) ? local : AnsiString();
}

void TSoundChooser::Remember() const {
  // An empty folder_ is not written, so the folder remembered earlier stays.
  if (!folder_.empty()) platform::WriteWholeFile(IniPath(), folder_);
}

}  // namespace hlxk
