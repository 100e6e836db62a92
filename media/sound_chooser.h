// The sound chooser's work without its window: the built-in sound
// materials, whose list (`list.txt`, a copy of the service's
// "voice/list.txt") and files are fetched from the web service on demand
// and cached in <program folder>\声音素材, or the .wav and .mp3 files of a
// folder.  The folder last listed is kept in `_sel_voice.ini` of the
// program folder.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TData_Http;

// The entries of a list text ("name=remote file" a line): each line
// trimmed, empty ones skipped, one trailing "," dropped and one pair of
// surrounding double quotes removed.
TStringList ParseSoundList(std::string_view text);

class TSoundChooser {
 public:
  // The folder last listed read from _sel_voice.ini: the chooser starts in
  // online mode when it is the cache folder.
  TSoundChooser();

  static AnsiString SoundMaterialDir();
  bool StartsOnline() const { return startsOnline_; }
  bool OnlineMode() const { return online_; }
  const AnsiString& CurrentFolder() const { return folder_; }

  // Folder mode on the folder: the names of its .wav and .mp3 files.
  TStringList ListFolder(const AnsiString& folder);
  // Online mode: the list loaded (downloaded into the cache when missing);
  // the display names in list order, or false (the mode unchanged) when
  // there is no list.
  bool GoOnline(TData_Http& http, TStringList& names);
  // "刷新": the list forgotten and its file deleted, then online again.
  bool Refresh(TData_Http& http, TStringList& names);
  // The local file of the chosen name: in online mode its cached sound,
  // downloaded when missing ("" when it cannot be had); in folder mode the
  // file in the folder.  "" for no name.
  AnsiString ResolveChoice(TData_Http& http, const AnsiString& name);
  // The folder listed last, into _sel_voice.ini.
  void Remember() const;

 private:
  AnsiString folder_;
  TStringList list_;
  bool online_ = false, startsOnline_ = false;
};

}  // namespace hlxk
