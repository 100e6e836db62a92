// The command box: matching typed and spoken texts to the chat captions,
// the selected-file checks and the dispatch onto the window.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "blockeditor/chat_commands.h"
#include "foundation/list_helpers.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Source literals are UTF-8 while the code under test works on GBK bytes, so Chinese text on
// either side of a comparison goes through here. Pure ASCII such as "dk" has the same bytes in
// both encodings and is often passed without it.
AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }

// The list comes from the real FillChatCommands, so tests that use it also depend on which
// captions it holds: ZWBJ is only a useful case while both 作为背景 and 作为背景音 are in it.
TStringList Captions() {
  TStringList l;
  FillChatCommands(l);
  return l;
}

// Keeps the given order, which the tie-breaking and first-match tests rely on.
TStringList Names(std::initializer_list<const char*> names) {
  TStringList l;
  for (const char* n : names) l.Add(G(n));
  return l;
}

// The final stop, Chinese or ASCII, decides whether the text is tidied at all. With one, blanks,
// hyphens and underscores inside go too, so "打-开_。" becomes 打开; without one, "打 开" keeps its
// blank.
TEST(ChatCommandsTest, FinalStopIsCutOnlyWhenPresent) {
  struct Case {
    const char* text;
    const char* expected;
  } const cases[] = {
      {"打开。", "打开"}, {"打 开.", "打开"}, {"打-开_。", "打开"},
      {"打 开", "打 开"},  // no stop: the text as it came, blanks kept
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StripFinalStop(G(c.text)), G(c.expected));
  }
}

// The count of keys pressed and not yet released tells typing from voice input. With one key down,
// TextChanged returns an empty text and the command waits for Send; with three down it returns the
// command at once.
TEST(ChatCommandsTest, TypingWaitsForSendWhileVoiceInputSendsAtOnce) {
  TChatInput typed;
  typed.KeyDown();
  EXPECT_EQ(typed.TextChanged(G("打"), false), "") << "one key at a time waits";
  typed.KeyUp();
  typed.KeyDown();
  EXPECT_EQ(typed.TextChanged(G("打开"), false), "");
  // Send cuts the final stop as well, and clears the key count: the second KeyDown had no KeyUp,
  // yet KeysDown is 0 afterwards.
  EXPECT_EQ(typed.Send(G("打开。"), false), G("打开"));
  EXPECT_EQ(typed.KeysDown(), 0);
  EXPECT_EQ(typed.Send("  ", false), "") << "blank text sends nothing";

  // Three presses with no release between them stand for the burst of keys a voice input tool
  // produces. The changed text then comes back as a command, its stop removed.
  TChatInput voice;
  for (int i = 0; i < 3; ++i) voice.KeyDown();
  EXPECT_EQ(voice.TextChanged(G("播放."), false), G("播放"));

  // The second argument holds back even an explicit Send, which would otherwise have returned 打开.
  TChatInput example;
  EXPECT_EQ(example.Send(G("打开"), true), "") << "nothing runs over a built-in example";
}

// MatchChatCommand answers with a caption, or with the text unchanged when nothing fits. A result
// equal to the input therefore doesn't prove a match; the rows given as initials do, since "dk"
// can only become 打开 through the list.
TEST(ChatCommandsTest, TextsMatchCaptionsByWordsOrInitials) {
  const TStringList captions = Captions();
  // ZWBJ is also the start of ZWBJY, so both 作为背景 and 作为背景音 hold it; the caption whose initials
  // are exactly the text has to win. Case makes no difference, and a blank inside the words is
  // ignored.
  struct Case {
    const char* text;
    const char* expected;
  } const cases[] = {
      {"打开", "打开"},
      {"dk", "打开"},
      {"DK", "打开"},
      {"改 名", "改名"},
      {"放大", "放大"},          // the bracketed note is dropped
      {"bzxhq", "标注小红旗"},   // initials of the whole caption
      {"zwbjy", "作为背景音"},
      {"ZWBJ", "作为背景"},      // exact initials beat the longer caption
      {"nsq", "nsq"},            // no caption holds these initials
      {"12", "12"},              // numbers are never captions
      {"3.5", "3.5"},
      {"[调出人物+人物名]", "[调出人物+人物名]"},  // spoken-form hints never match
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MatchChatCommand(G(c.text), captions, false), G(c.expected));
  }
}

// The swap works in both directions but covers only these two letters. LH reaches 男孩 (NH) and nt
// reaches 蓝天 (LT), while NX fits neither caption even when read as LX and so comes back as typed.
TEST(ChatCommandsTest, NAndLAreInterchangeableInInitials) {
  // 男孩 has the initials NH, 蓝天 LT: either sound typed for the other.
  const TStringList captions = Names({"男孩", "蓝天"});
  struct Case {
    const char* text;
    const char* expected;
  } const cases[] = {{"LH", "男孩"}, {"lh", "男孩"}, {"NH", "男孩"}, {"nt", "蓝天"}, {"NX", "NX"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MatchChatCommand(c.text, captions, false), G(c.expected));
  }
  // MatchOneCommand is the same comparison against a single caption and keeps the same contract:
  // the caption on a match, the given text otherwise.
  EXPECT_EQ(MatchOneCommand("LH", G("男孩")), G("男孩"));
  EXPECT_EQ(MatchOneCommand("NT", G("蓝天")), G("蓝天"));
  EXPECT_EQ(MatchOneCommand("LX", G("男孩")), "LX");
}

// Initials may match just a part of a caption. Among the captions that contain them, the one whose
// length is closest to the typed text wins, and on equal distance the one listed first.
TEST(ChatCommandsTest, PartialInitialsChooseTheNearestLengthEarlierOnTie) {
  // The order is part of the test. The longest caption stands first, so simply taking the first
  // hit would fail for "b", and 播放 stands before 备注 and 标签, so it wins the tie at distance 1.
  TStringList captions = Names({"标注小红旗", "播放", "备注", "标签"});
  // "B" occurs in all four: BZXHQ (distance 4), BF, BZ, BQ (distance 1).
  EXPECT_EQ(MatchChatCommand("b", captions, false), G("播放"));
  // "Z" occurs in BZXHQ and BZ; BZ is nearer.
  EXPECT_EQ(MatchChatCommand("z", captions, false), G("备注"));
  // XH lies in the middle of BZXHQ, so a match need not begin at the first initial. The distance
  // of 3 does no harm because no other caption holds XH.
  EXPECT_EQ(MatchChatCommand("xh", captions, false), G("标注小红旗"));
}

// Closing or quitting by accident could cost the user work, so these two captions are left out of
// initials and partial matching. 推出 and 突出 also have the initials TC, 广播 has GB, and 关 is half of
// 关闭.
TEST(ChatCommandsTest, ClosingCommandsRunOnlyOnTheirExactWords) {
  const TStringList captions = Captions();
  // Near-misses that share the initials of 退出 (TC) or 关闭 (GB) must never
  // turn into them.
  for (const char* text : {"tc", "TC", "t", "推出", "突出", "gb", "GB", "广播", "关"}) {
    SCOPED_TRACE(text);
    // Only the two closing captions are ruled out here. A near-miss such as "t" or "gb" may still
    // match some other caption, or come back unchanged.
    AnsiString m = MatchChatCommand(G(text), captions, false);
    EXPECT_NE(m, G("退出"));
    EXPECT_NE(m, G("关闭"));
  }
  EXPECT_EQ(MatchChatCommand(G("退出"), captions, false), G("退出"));
  // A blank inside the words still counts as the exact command.
  EXPECT_EQ(MatchChatCommand(G("关 闭"), captions, false), G("关闭"));
}

// With the last argument true, the text is normally a name being typed, so only 确定 and 取消 are
// matched, by words or by initials. 打开 and 退出 would look the same either way; "dk" staying "dk" is
// what shows that the other captions are out of play.
TEST(ChatCommandsTest, WhileNamingOnlyConfirmAndCancelAreRecognised) {
  const TStringList captions = Captions();
  EXPECT_EQ(MatchChatCommand(G("确定"), captions, true), G("确定"));
  EXPECT_EQ(MatchChatCommand("qd", captions, true), G("确定"));
  EXPECT_EQ(MatchChatCommand("QX", captions, true), G("取消"));
  EXPECT_EQ(MatchChatCommand(G("打开"), captions, true), G("打开")) << "stays a name";
  EXPECT_EQ(MatchChatCommand("dk", captions, true), "dk");
  EXPECT_EQ(MatchChatCommand(G("退出"), captions, true), G("退出"));
}

// An empty refusal means the command may run. Extensions are compared without regard to case, and
// a real extension is needed: a file called just "mp3" is refused. 声音剪掉3秒 carries a number in its
// middle and must still be known as a sound command.
TEST(ChatCommandsTest, SelectedFileKindsAreChecked) {
  struct Case {
    const char* command;
    const char* file;
    const char* refusal;
  } const cases[] = {
      {"播放", "a.MP4", ""},         {"播放", "a.wav", ""},
      {"播放", "a.txt", "未选声音或视频文件"},
      {"播放", "", "未选声音或视频文件"},
      {"视频剪辑", "a.avi", ""},     {"视频剪辑", "a.mp3", "未选视频文件"},
      {"声音剪掉3秒", "a.Mp3", ""},  {"声音剪掉3秒", "mp3", "未选声音文件"},
      {"作为字幕", "a.txt", ""},     {"作为说话", "a.wav", "未选文本文件"},
      {"作为素材", "猫.sc", ""},     {"作为素材", "a.gif", ""},
      {"作为素材", "a.txt", "未选素材或图片文件"},
      {"作为背景", "a.jpeg", ""},    {"作为背景", "a.sc", "未选图片文件"},
      {"打开", "", ""},              // not a file command
  };
  for (const Case& c : cases) {
    // The same command appears in several rows, so the trace names the file too.
    SCOPED_TRACE(std::string(c.command) + " " + c.file);
    EXPECT_EQ(SelectedFileRefusal(G(c.command), G(c.file)), G(c.refusal));
  }
}

// ParseVoiceCommand is asked about one kind at a time and returns the names as capital initials,
// not as words, ready for FirstNameMatchingInitials. 调出人物小红 gives XH, and 小红替换成小明 gives XH and XM.
TEST(ChatCommandsTest, VoiceCommandsReadTheirPrefixAndNames) {
  // A null name marks a text that must not parse: the prefix stands alone, or one side of 替换成 is
  // missing. Blanks within the text are ignored, as in "调出 素材 树".
  struct Case {
    const char* text;
    VoiceCommand kind;
    const char* name;
    const char* newName;
  } const cases[] = {
      {"调出人物小红", VoiceCommand::LoadPerson, "XH", ""},
      {"调出人物", VoiceCommand::LoadPerson, nullptr, ""},  // no name
      {"调出 素材 树", VoiceCommand::LoadMaterial, "S", ""},
      {"调出图片天空", VoiceCommand::LoadPicture, "TK", ""},
      {"说话人小明", VoiceCommand::SetSpeaker, "XM", ""},
      {"说话人", VoiceCommand::SetSpeaker, nullptr, ""},
      {"小红替换成小明", VoiceCommand::ReplacePerson, "XH", "XM"},
      {"替换成小明", VoiceCommand::ReplacePerson, nullptr, ""},
      {"小红替换成", VoiceCommand::ReplacePerson, nullptr, ""},
      {"dcrwxh", VoiceCommand::LoadPerson, nullptr, ""},  // prefixes are capital letters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    VoiceCommandParts parts = ParseVoiceCommand(G(c.text), c.kind);
    if (!c.name) {
      // A failed parse is judged by its kind alone; these rows have no expected names to compare.
      EXPECT_EQ(parts.kind, VoiceCommand::None);
      continue;
    }
    EXPECT_EQ(parts.kind, c.kind);
    EXPECT_EQ(parts.name, c.name);
    EXPECT_EQ(parts.newName, c.newName);
  }
  // A complete command of another kind is None as well, so the caller can try the kinds one after
  // another.
  EXPECT_EQ(ParseVoiceCommand(G("调出人物小红"), VoiceCommand::LoadMaterial).kind, VoiceCommand::None);
}

// Unlike caption matching, an exact fit gets no preference here: XH takes 小红帽 (XHM) at index 1
// although 小红 (XH) follows at index 2. Empty initials give -1 instead of matching the first entry.
TEST(ChatCommandsTest, NamesAreFoundByInitialsFirstInListOrder) {
  TStringList names = Names({"大象.sc", "小红帽.sc", "小红.sc", "老虎.png"});
  EXPECT_EQ(FirstNameMatchingInitials("XH", names), 1) << "first match wins";
  EXPECT_EQ(FirstNameMatchingInitials("LH", names), 3);
  EXPECT_EQ(FirstNameMatchingInitials("NH", names), 3) << "N read as L";
  EXPECT_EQ(FirstNameMatchingInitials("SC", names), -1) << "the extension is not part of the name";
  EXPECT_EQ(FirstNameMatchingInitials("", names), -1);
}

// Records what the command box asked of the window.
class RecordingHost : public TChatCommandHost {
 public:
  // These fields are the window's state as the commands see it. A test sets them before running a
  // command, and the queries below just hand them back.
  Naming naming = Naming::None;
  AnsiString selected, folder;
  TStringList persons, materials, pictures;
  bool videoToPublish = false;
  // Only effects are logged, as a short word followed by its arguments; queries leave no trace.
  // Comparing the whole vector therefore checks the order of effects and also that nothing else
  // happened.
  std::vector<AnsiString> calls;

  Naming NamingState() const override { return naming; }
  void ConfirmNaming(bool accept) override { Log(accept ? "confirm" : "cancel"); }
  void SetNamingText(const AnsiString& t) override { Log("name:" + t); }
  void CloseEditor() override { Log("close"); }
  void QuitProgram() override { Log("quit"); }
  void RunFolderCommand(const AnsiString& c) override { Log("folder:" + c); }
  AnsiString SelectedFileName() const override { return selected; }
  AnsiString CurrentFolder() const override { return folder; }
  void RunFileCommand(const AnsiString& c, const AnsiString& p) override { Log("file:" + c + ":" + p); }
  // Left false, this makes 发布视频 answer with a refusal before PublishVideo is reached.
  bool FindVideoToPublish() override { return videoToPublish; }
  void PublishVideo() override { Log("publish"); }
  void InsertMaterialStatement(const AnsiString& n) override { Log("material:" + n); }
  void InsertBackgroundStatement(const AnsiString& n) override { Log("background:" + n); }
  void SetBackgroundSound(const AnsiString& p) override { Log("sound:" + p); }
  void InsertTextFileAsSubtitles(const AnsiString& p) override { Log("subtitles:" + p); }
  void InsertTextFileAsSpeech(const AnsiString& p) override { Log("speech:" + p); }
  void InsertStatementByKeyword(const AnsiString& k) override { Log("insert:" + k); }
  void SelectOrInsertSetting(const AnsiString& k, const AnsiString& t) override { Log("setting:" + k + ":" + t); }
  void ApplyTextToStatement(const AnsiString& t) override { Log("apply:" + t); }
  TStringList PersonMaterials() const override { return persons; }
  TStringList MaterialEntries() const override { return materials; }
  TStringList PictureFiles() const override { return pictures; }
  void SetSpeaker(const AnsiString& n) override { Log("speaker:" + n); }
  void ReplacePerson(const AnsiString& a, const AnsiString& b) override { Log("replace:" + a + ">" + b); }

 private:
  void Log(const AnsiString& s) { calls.push_back(s); }
};

// Builds an expected log in the GBK bytes that the recorded arguments have.
std::vector<AnsiString> Calls(std::initializer_list<const char*> calls) {
  std::vector<AnsiString> v;
  for (const char* c : calls) v.push_back(G(c));
  return v;
}

// Checks the way from command to window call. A known command returns OK, a refused file returns
// the refusal and touches nothing, and an unknown text is offered to the statement and still
// reported as 命令不对.
TEST(ChatCommandsTest, CommandsReachTheirEffects) {
  // File commands get the folder joined to the selection, "w\" and a.mp3 making w\a.mp3, while
  // statements take the bare name. 猫.SC loses its extension as a material but 猫.png keeps it, and
  // 封面 gets the folder without its final backslash.
  struct Case {
    const char* command;
    const char* selected;
    const char* result;
    std::vector<const char*> calls;
  } const cases[] = {
      {"关闭", "", "OK", {"close"}},
      {"退出", "", "OK", {"quit"}},
      {"新建文件夹", "", "OK", {"folder:新建文件夹"}},
      {"取消标注", "", "OK", {"folder:取消标注"}},
      {"播放", "a.mp3", "OK", {"file:播放:w\\a.mp3"}},
      {"播放", "a.txt", "未选声音或视频文件", {}},
      {"声音剪掉5秒", "", "未选声音文件", {}},
      {"作为字幕", "t.txt", "OK", {"subtitles:w\\t.txt"}},
      {"作为说话", "t.txt", "OK", {"speech:w\\t.txt"}},
      {"作为素材", "猫.SC", "OK", {"material:猫"}},
      {"作为素材", "猫.png", "OK", {"material:猫.png"}},
      {"作为背景", "天.jpg", "OK", {"background:天.jpg"}},
      {"发布视频", "", "未选视频文件", {}},
      {"说话", "", "OK", {"insert:说话"}},
      {"文字解说", "", "OK", {"insert:文字解说"}},
      {"字幕设置", "", "OK", {"setting:字幕设置:"}},
      {"封面", "", "OK", {"setting:封面:w"}},
      {"你好", "", "命令不对", {"apply:你好"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // A new host for each row keeps the calls and the selection of one command out of the next.
    RecordingHost host;
    host.folder = "w\\";
    host.selected = G(c.selected);
    EXPECT_EQ(RunChatCommand(G(c.command), host), G(c.result));
    std::vector<AnsiString> expected;
    for (const char* call : c.calls) expected.push_back(G(call));
    EXPECT_EQ(host.calls, expected);
  }
}

// Naming comes before the command dispatch: even 退出 is only written into the name. 确定 and 取消 end
// the naming instead, for a new folder as for a rename.
TEST(ChatCommandsTest, WhileNamingEveryTextGoesToTheName) {
  RecordingHost host;
  host.naming = TChatCommandHost::Naming::NewFolder;
  EXPECT_EQ(RunChatCommand(G("退出"), host), "OK");
  EXPECT_EQ(RunChatCommand(G("打开"), host), "OK");
  EXPECT_EQ(RunChatCommand(G("确定"), host), "OK");
  host.naming = TChatCommandHost::Naming::Rename;
  EXPECT_EQ(RunChatCommand(G("取消"), host), "OK");
  EXPECT_EQ(host.calls, Calls({"name:退出", "name:打开", "confirm", "cancel"}));
}

// RunCommandText joins the matching to the dispatch. The understood text shows "typed->caption"
// when matching changed something and the plain text when it didn't, so 说话 appears without an
// arrow.
TEST(ChatCommandsTest, TheBoxShowsWhatWasUnderstoodAndTheResult) {
  const TStringList captions = Captions();
  RecordingHost host;
  TChatOutcome o = RunCommandText("dk", captions, host);
  EXPECT_EQ(o.understood, G("dk->打开"));
  EXPECT_EQ(o.result, "OK");
  o = RunCommandText(G("说话"), captions, host);
  EXPECT_EQ(o.understood, G("说话"));
  // "tc" finds no caption, so it runs as ordinary text: it is applied to the statement and
  // reported as 命令不对.
  o = RunCommandText("tc", captions, host);
  EXPECT_EQ(o.result, G("命令不对"));
  EXPECT_EQ(host.calls, Calls({"folder:打开", "insert:说话", "apply:tc"})) << "tc never quits";

  // Calls pile up on the shared host until cleared. The naming state is read from the host, so the
  // same "dk" that ran 打开 above is now a name.
  host.calls.clear();
  host.naming = TChatCommandHost::Naming::NewFolder;
  o = RunCommandText("dk", captions, host);
  EXPECT_EQ(o.understood, "dk");
  EXPECT_EQ(host.calls, Calls({"name:dk"}));
}

// Only song.txt is written; the sound files needn't exist, because the command works from the
// folder and the selected name. song.mp3 finds a text of the same base name and brings it along as
// subtitles, tune.wav finds none.
TEST(ChatCommandsTest, BackgroundSoundBringsItsSubtitlesAlong) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The trailing backslash is needed because file names are appended to the folder directly.
  const AnsiString folder = platform::FsToModelPath(dir.path().toStdString()) + "\\";
  QFile text(dir.filePath("song.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("la la\r\n");
  text.close();
  for (const char* sound : {"song.mp3", "tune.wav"}) {
    SCOPED_TRACE(sound);
    RecordingHost host;
    host.folder = folder;
    host.selected = sound;
    EXPECT_EQ(RunChatCommand(G("作为背景音"), host), "OK");
    std::vector<AnsiString> expected{"sound:" + folder + sound};
    if (std::string_view(sound) == "song.mp3") expected.push_back("subtitles:" + folder + "song.txt");
    EXPECT_EQ(host.calls, expected);
  }
}

// A spoken command is first offered to the selected statement and only then tried as a voice
// command, so the log of each row begins with "apply:". The result repeats the command with the
// entry that was actually found: 小红 becomes 小红帽.sc, the first person whose initials contain XH.
TEST(ChatCommandsTest, VoiceCommandsLoadSpeakAndReplace) {
  RecordingHost host;
  host.persons = Names({"小红帽.sc", "小红.sc", "大明.sc"});
  host.materials = Names({"花", "山.sc"});
  host.pictures = Names({"天空.png"});
  // Loading keeps the file's extension, while speaking and replacing use the person's name without
  // it.
  struct Case {
    const char* command;
    const char* result;
    std::vector<const char*> calls;
  } const cases[] = {
      {"调出人物小红", "调出人物小红帽.sc", {"material:小红帽.sc"}},
      {"调出素材山", "调出素材山.sc", {"material:山.sc"}},
      {"调出图片天空", "调出图片天空.png", {"material:天空.png"}},
      {"说话人大明", "说话人大明", {"speaker:大明"}},
      {"小红替换成大明", "小红帽替换成大明", {"replace:小红帽>大明"}},
      {"小红替换成老虎", "命令不对", {}},   // both persons must be found
      {"调出人物老虎", "命令不对", {}},     // no file: the next commands are tried
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    host.calls.clear();
    EXPECT_EQ(RunChatCommand(G(c.command), host), G(c.result));
    std::vector<AnsiString> expected{G("apply:") + G(c.command)};
    for (const char* call : c.calls) expected.push_back(G(call));
    EXPECT_EQ(host.calls, expected);
  }
}

}  // namespace
}  // namespace hlxk
