// The command box's matching, file checks, spoken commands and dispatch.
#include "blockeditor/chat_commands.h"

#include <vector>

#include "foundation/argument_text.h"
#include "foundation/pinyin_initials.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString Initials(std::string_view text) {
  // Built on the first call and shared by all later ones.
  static const TGetHZ_PY table;
  return table.PinyinInitials(text);
}

// The initials and their N->L and L->N variants, each variant left out
// when it equals the plain initials.  Compared ASCII case-insensitively, so
// everything is folded to capitals first.
std::vector<AnsiString> InitialVariants(std::string_view initials) {
  AnsiString p = UpperAscii(initials);
  // The plain initials stay first because MatchChatCommand measures lengths against element 0.
  // "NH" yields NH and LH; the L to N pass changes nothing and adds nothing.
  std::vector<AnsiString> v{p};
  for (auto [from, to] : {std::pair{'N', 'L'}, std::pair{'L', 'N'}}) {
    AnsiString alt = SubstituteChar(p, from, to);
    if (alt != p) v.push_back(std::move(alt));
  }
  return v;
}

// A caption's name: the text before its first "[" (all of it without one).
AnsiString CaptionName(std::string_view caption) {
  size_t b = caption.find('[');
  return AnsiString(b == std::string_view::npos ? caption : caption.substr(0, b));
}

// Only the part after the last dot counts, in either case: "a.b.MP4" passes for "mp4". The list
// holds extensions without the dot, and a name without a dot matches none.
bool HasExtension(std::string_view fileName, const std::vector<const char*>& exts) {
  size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string_view ext = fileName.substr(dot + 1);
  for (const char* e : exts)
    if (EqualsNoCase(ext, e)) return true;
  return false;
}

// Caption and refusal are kept as UTF-8 and converted to GBK when compared or returned; the
// extensions are plain ASCII.
struct FileCommandRule {
  const char* caption;
  std::vector<const char*> exts;
  const char* refusal;
};

const std::vector<const char*> kVideo = {"mp4", "avi"};
const std::vector<const char*> kSound = {"mp3", "wav"};
const std::vector<const char*> kPicture = {"jpg", "jpeg", "png", "gif", "bmp"};

// Commands on the selected file, the extensions each accepts and the
// message for any other file.  "发布视频" looks for its video itself.
const std::vector<FileCommandRule>& FileCommandRules() {
  // A command listed here is handled by RunSelectedFileCommand and does not get as far as the
  // statement keywords in RunChatCommand. A new row without a branch of its own there goes to the
  // host's RunFileCommand.
  static const std::vector<FileCommandRule> rules = {
      {"播放", {"mp4", "avi", "mp3", "wav"}, "未选声音或视频文件"},
      {"视频剪辑", kVideo, "未选视频文件"},
      {"提取声音", kVideo, "未选视频文件"},
      {"声音剪辑", kSound, "未选声音文件"},
      {"声音剪掉2秒", kSound, "未选声音文件"},
      {"声音剪掉3秒", kSound, "未选声音文件"},
      {"声音剪掉4秒", kSound, "未选声音文件"},
      {"声音剪掉5秒", kSound, "未选声音文件"},
      {"配字幕", kSound, "未选声音文件"},
      {"作为背景音", kSound, "未选声音文件"},
      {"作为字幕", {"txt"}, "未选文本文件"},
      {"作为说话", {"txt"}, "未选文本文件"},
      {"作为素材", {"sc", "jpg", "jpeg", "png", "gif", "bmp"}, "未选素材或图片文件"},
      {"作为背景", kPicture, "未选图片文件"},
  };
  return rules;
}

// Null doubles as the answer "not a file command", which RunChatCommand uses to choose its branch.
const FileCommandRule* FindFileRule(std::string_view command) {
  for (const FileCommandRule& r : FileCommandRules())
    if (command == platform::Utf8ToGbk(r.caption)) return &r;
  return nullptr;
}

bool InList(std::string_view command, const std::vector<const char*>& captions) {
  for (const char* c : captions)
    if (command == platform::Utf8ToGbk(c)) return true;
  return false;
}

// Handed to the host by caption, without looking at the selected file; RunChatCommand tests this
// list before the file rules.
const std::vector<const char*> kFolderCommands = {
    "作为工作文件夹", "回到工作文件夹", "新建文件夹", "打开", "改名", "上传", "下载", "移走",
    "新建视频", "抓屏", "资源文件夹", "暂存文件夹", "文件夹返回",
    "标注小红旗", "标注小绿旗", "标注小蓝旗", "标注小黄旗", "取消标注"};

const std::vector<const char*> kStatementKeywords = {
    "字幕", "说话", "停顿", "标签", "箭头", "动作表情", "运动模式", "素材动作",
    "选择素材", "追加图片", "人物动作", "人物表情", "轨迹线", "分段", "备注", "文字解说"};

bool IsClosingCommand(std::string_view caption) {
  return caption == "关闭"_gbk || caption == "退出"_gbk;
}

AnsiString WithoutExtension(std::string_view name) {
  size_t dot = name.rfind('.');
  return AnsiString(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// Trailing separators go first, or "D:\work\lesson1\" would give an empty name instead of
// "lesson1". A folder of nothing but separators gives an empty name.
AnsiString LastFolderName(std::string_view folder) {
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.remove_suffix(1);
  size_t cut = folder.find_last_of("\\/");
  return AnsiString(cut == std::string_view::npos ? folder : folder.substr(cut + 1));
}

AnsiString RunSelectedFileCommand(const AnsiString& command, TChatCommandHost& host) {
  const AnsiString name = host.SelectedFileName();
  // Checked before anything is done. The caller has already found a rule for the command, so an
  // empty selection is refused here too.
  AnsiString refusal = SelectedFileRefusal(command, name);
  if (!refusal.empty()) return refusal;
  // Joined without a separator, so the host's CurrentFolder has to end in one.
  const AnsiString path = host.CurrentFolder() + name;
  if (command == "作为背景音"_gbk) {
    host.SetBackgroundSound(path);
    // A text file with the sound's base name supplies the subtitles: song.mp3 also brings in
    // song.txt when it exists.
    AnsiString text = platform::ChangeFileExt(path, ".txt");
    if (platform::FileExists(text)) host.InsertTextFileAsSubtitles(text);
  } else if (command == "作为字幕"_gbk) {
    host.InsertTextFileAsSubtitles(path);
  } else if (command == "作为说话"_gbk) {
    host.InsertTextFileAsSpeech(path);
  } else if (command == "作为素材"_gbk) {
    // A .sc material is inserted by its bare name, cat.sc as "cat", while a picture keeps its
    // extension.
    host.InsertMaterialStatement(HasExtension(name, {"sc"}) ? WithoutExtension(name) : name);
  } else if (command == "作为背景"_gbk) {
    host.InsertBackgroundStatement(name);
  } else {
    host.RunFileCommand(command, path);
  }
  return "OK";
}

AnsiString FirstMatch(std::string_view q, const TStringList& names) {
  int i = FirstNameMatchingInitials(q, names);
  return i < 0 ? AnsiString() : names[i];
}

// An empty result means either that the text is not of this kind or that no listed name matched;
// RunChatCommand then tries the next kind.
AnsiString RunVoiceCommand(VoiceCommand kind, std::string_view command, TChatCommandHost& host) {
  VoiceCommandParts parts = ParseVoiceCommand(command, kind);
  if (parts.kind == VoiceCommand::None) return {};
  switch (kind) {
    case VoiceCommand::LoadPerson: {
      // The parsed name is a run of initials, not words, so it is matched against the initials of
      // the listed names.
      AnsiString file = FirstMatch(parts.name, host.PersonMaterials());
      if (file.empty()) return {};
      host.InsertMaterialStatement(file);
      return "调出人物"_gbk + file;
    }
    case VoiceCommand::LoadMaterial: {
      AnsiString entry = FirstMatch(parts.name, host.MaterialEntries());
      if (entry.empty()) return {};
      host.InsertMaterialStatement(entry);
      return "调出素材"_gbk + entry;
    }
    case VoiceCommand::LoadPicture: {
      AnsiString file = FirstMatch(parts.name, host.PictureFiles());
      if (file.empty()) return {};
      host.InsertMaterialStatement(file);
      return "调出图片"_gbk + file;
    }
    case VoiceCommand::SetSpeaker: {
      AnsiString file = FirstMatch(parts.name, host.PersonMaterials());
      if (file.empty()) return {};
      // The speaker is set without the file extension, whereas LoadPerson inserts the entry as
      // listed.
      AnsiString name = WithoutExtension(file);
      host.SetSpeaker(name);
      return "说话人"_gbk + name;
    }
    case VoiceCommand::ReplacePerson: {
      // Fetched once, so both names are looked up in the same list.
      TStringList persons = host.PersonMaterials();
      AnsiString a = FirstMatch(parts.name, persons);
      AnsiString b = FirstMatch(parts.newName, persons);
      // Both persons must be found, or nothing is replaced.
      if (a.empty() || b.empty()) return {};
      a = WithoutExtension(a);
      b = WithoutExtension(b);
      host.ReplacePerson(a, b);
      return a + "替换成"_gbk + b;
    }
    case VoiceCommand::None:
      break;
  }
  return {};
}

}  // namespace

// Removes at most one stop, Chinese or ASCII. With a stop the result comes from the text stripped
// by StripSpaceDash; without one the original text is returned, spaces and all.
AnsiString StripFinalStop(std::string_view text) {
  AnsiString s = StripSpaceDash(text);
  const AnsiString stop = "。"_gbk;
  if (s.size() >= stop.size() && s.compare(s.size() - stop.size(), stop.size(), stop) == 0)
    return s.substr(0, s.size() - stop.size());
  if (!s.empty() && s.back() == '.') return s.substr(0, s.size() - 1);
  return AnsiString(text);
}

AnsiString TChatInput::TextChanged(std::string_view text, bool showingExample) {
  // The key count is cleared only when text is passed on, so a change ignored here does not lose
  // the keys counted so far.
  if (showingExample || TrimView(text).empty() || keysDown_ <= 1) return {};
  keysDown_ = 0;
  return StripFinalStop(text);
}

// Tries the wording first, then equal initials, so any two characters with the initials Q and D
// turn into 确定. Without a match the text itself comes back, and callers detect a match by
// comparing the result with the caption.
AnsiString MatchOneCommand(std::string_view text, std::string_view caption) {
  const AnsiString stripped = StripSpaceDash(caption);
  if (EqualsNoCase(text, stripped)) return AnsiString(caption);
  const AnsiString c = Initials(stripped);
  for (const AnsiString& p : InitialVariants(Initials(text)))
    if (EqualsNoCase(p, c)) return AnsiString(caption);
  return AnsiString(text);
}

AnsiString MatchChatCommand(std::string_view text, const TStringList& captions, bool naming) {
  // A number is never turned into a command, whatever the captions are.
  if (IsFloatText(text)) return AnsiString(text);
  const AnsiString s = StripSpaceDash(text);
  // While a name is being entered only the two answers are recognised. Other text is returned
  // unstripped, because it becomes the name.
  if (naming) {
    for (const char* word : {"确定", "取消"}) {
      AnsiString w = platform::Utf8ToGbk(word);
      if (MatchOneCommand(s, w) == w) return w;
    }
    return AnsiString(text);
  }
  // The exact wording is sought through the whole list before any guessing, so a later exact
  // caption beats an earlier one that is merely similar. Entries starting with "[" are skipped in
  // both passes.
  for (const AnsiString& caption : captions.Lines()) {
    if (caption.empty() || caption[0] == '[') continue;
    AnsiString name = CaptionName(caption);
    if (EqualsNoCase(s, StripSpaceDash(name))) return name;
  }
  // Closing the editor or ending the program is never guessed from
  // initials: "关闭" and "退出" run only when typed as they stand.
  const std::vector<AnsiString> variants = InitialVariants(Initials(text));
  const AnsiString* best = nullptr;
  AnsiString bestName;
  size_t bestDistance = 0;
  for (const AnsiString& caption : captions.Lines()) {
    if (caption.empty() || caption[0] == '[' || IsClosingCommand(caption)) continue;
    AnsiString name = CaptionName(caption);
    const AnsiString c = UpperAscii(Initials(StripSpaceDash(name)));
    bool candidate = false;
    // Equal initials win at once; initials merely contained in the caption's make it a candidate.
    // An empty string is found in every text, so without the test for it, input with no initials
    // would make every caption a candidate.
    for (const AnsiString& p : variants) {
      if (p == c) return name;
      if (!p.empty() && c.find(p) != AnsiString::npos) candidate = true;
    }
    if (!candidate) continue;
    // The sizes are unsigned, so the smaller is taken from the larger. For BJ, 作为背景 (ZWBJ) is 2
    // away and 作为背景音 (ZWBJY) is 3, so 作为背景 is chosen.
    size_t distance = c.size() > variants[0].size() ? c.size() - variants[0].size()
                                                    : variants[0].size() - c.size();
    // Strictly smaller, so on a tie the caption listed first stays.
    if (!best || distance < bestDistance) {
      best = &caption;
      bestName = std::move(name);
      bestDistance = distance;
    }
  }
  return best ? bestName : AnsiString(text);
}

AnsiString SelectedFileRefusal(std::string_view command, std::string_view fileName) {
  const FileCommandRule* rule = FindFileRule(command);
  // Empty means no objection, and that includes commands without a rule, so the answer alone does
  // not show that a command works on files.
  if (!rule || (!fileName.empty() && HasExtension(fileName, rule->exts))) return {};
  return platform::Utf8ToGbk(rule->refusal);
}

VoiceCommandParts ParseVoiceCommand(std::string_view text, VoiceCommand kind) {
  // Parsing works on initials alone, so words with the same initials are taken alike.
  const AnsiString p = Initials(StripSpaceDash(text));
  VoiceCommandParts parts;
  auto withPrefix = [&](const char* prefix, size_t more) {
    // Each call passes its prefix length as the minimum, so at least one letter has to follow:
    // "DCRWXM" gives the name "XM", while "DCRW" alone leaves the parts as constructed.
    if (p.size() > more && p.compare(0, std::char_traits<char>::length(prefix), prefix) == 0) {
      parts.kind = kind;
      parts.name = p.substr(std::char_traits<char>::length(prefix));
    }
  };
  switch (kind) {
    case VoiceCommand::LoadPerson: withPrefix("DCRW", 4); break;
    case VoiceCommand::LoadMaterial: withPrefix("DCSC", 4); break;
    case VoiceCommand::LoadPicture: withPrefix("DCTP", 4); break;
    case VoiceCommand::SetSpeaker: withPrefix("SHR", 3); break;
    case VoiceCommand::ReplacePerson: {
      // The first THC splits the text and both sides must be non-empty: "XMTHCXH" has it at 2,
      // giving "XM" and, from position 5, "XH".
      size_t at = p.find("THC");
      if (at != AnsiString::npos && at > 0 && at + 3 < p.size()) {
        parts.kind = kind;
        parts.name = p.substr(0, at);
        parts.newName = p.substr(at + 3);
      }
      break;
    }
    case VoiceCommand::None:
      break;
  }
  return parts;
}

int FirstNameMatchingInitials(std::string_view q, const TStringList& names) {
  // An empty search text would be found in every name and pick the first one.
  if (q.empty()) return -1;
  const std::vector<AnsiString> variants = InitialVariants(q);
  // The first name containing any variant wins, by list order and not by closeness as in
  // MatchChatCommand. The query must already be initials; only the names are converted here,
  // without their extensions.
  for (int i = 0; i < names.Count(); ++i) {
    const AnsiString c = UpperAscii(Initials(StripSpaceDash(WithoutExtension(names[i]))));
    for (const AnsiString& v : variants)
      if (c.find(v) != AnsiString::npos) return i;
  }
  return -1;
}

AnsiString RunChatCommand(std::string_view commandText, TChatCommandHost& host) {
  const AnsiString command(commandText);
  const AnsiString yes = "确定"_gbk, no = "取消"_gbk;
  // Naming takes all input, so even 关闭 or the caption of a folder command becomes the name's text
  // until the naming is confirmed or cancelled.
  if (host.NamingState() != TChatCommandHost::Naming::None) {
    if (command == yes || command == no)
      host.ConfirmNaming(command == yes);
    else
      host.SetNamingText(command);
    return "OK";
  }
  // Only the exact captions close: a near-miss never ends the editor or
  // the program.
  if (command == "关闭"_gbk) {
    host.CloseEditor();
    return "OK";
  }
  if (command == "退出"_gbk) {
    host.QuitProgram();
    return "OK";
  }
  if (InList(command, kFolderCommands)) {
    host.RunFolderCommand(command);
    return "OK";
  }
  if (command == "发布视频"_gbk) {
    // The host looks for the video before publishing; the selected file's name is not checked
    // here.
    if (!host.FindVideoToPublish()) return "未选视频文件"_gbk;
    host.PublishVideo();
    return "OK";
  }
  if (FindFileRule(command)) return RunSelectedFileCommand(command, host);
  if (InList(command, kStatementKeywords)) {
    host.InsertStatementByKeyword(command);
    return "OK";
  }
  if (command == "字幕设置"_gbk) {
    host.SelectOrInsertSetting(command, {});
    return "OK";
  }
  if (command == "封面"_gbk) {
    // The cover statement is given the current folder's own name, without its path.
    host.SelectOrInsertSetting(command, LastFolderName(host.CurrentFolder()));
    return "OK";
  }
  // Whatever is no fixed command goes to the statement first and is then still tried as a spoken
  // command. The result of this step is not consulted, so the reply below depends on the spoken
  // commands alone.
  host.ApplyTextToStatement(command);
  // The first kind with a result ends the search. The four prefixes exclude one another, but THC
  // may stand anywhere, so a text with one of those prefixes can still reach the replacement when
  // its own kind finds no name.
  for (VoiceCommand kind : {VoiceCommand::LoadPerson, VoiceCommand::LoadMaterial,
                            VoiceCommand::LoadPicture, VoiceCommand::SetSpeaker,
                            VoiceCommand::ReplacePerson}) {
    AnsiString result = RunVoiceCommand(kind, command, host);
    if (!result.empty()) return result;
  }
  return "命令不对"_gbk;
}

TChatOutcome RunCommandText(std::string_view text, const TStringList& captions, TChatCommandHost& host) {
  // Read before the command runs, since confirming or cancelling can end the naming.
  const bool naming = host.NamingState() != TChatCommandHost::Naming::None;
  const AnsiString command = MatchChatCommand(text, captions, naming);
  TChatOutcome outcome;
  // The arrow form appears only when matching changed the text, so the user sees which command a
  // guess led to.
  outcome.understood = command == text ? AnsiString(text) : AnsiString(text) + "->" + command;
  outcome.result = RunChatCommand(command, host);
  return outcome;
}

}  // namespace hlxk
