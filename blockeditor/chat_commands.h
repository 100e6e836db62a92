// The block editor's command box: a child types (or a voice-input device
// types) a short Chinese command, which is matched against the fixed chat
// captions (tolerating first pinyin letters and the confusion of N and L)
// and then carried out on the work-folder list or on the program.
//
// This file holds the matching, the checks on the selected file's kind, the
// spoken load/speaker/replace commands and the result texts; the effects
// themselves (buttons of the file list, statement insertions, the player)
// belong to the window and are reached through TChatCommandHost, whose
// defaults do nothing and report nothing found.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The text with blanks, "-" and "_" removed and one final "。" or "." cut
// off; a text that does not end in a stop is returned as it came, unstripped.
AnsiString StripFinalStop(std::string_view text);

// The command edit's input: ordinary typing delivers a key-up after every
// key-down, so the count of key-downs since the last key-up stays at 0 or
// 1; a voice-input device types its whole text without key-ups and raises
// it above 1, which sends the text as it arrives.  Enter and the send
// button send too.
class TChatInput {
 public:
  void KeyDown() { ++keysDown_; }
  void KeyUp() { keysDown_ = 0; }
  // The edit's text changed: the command to run (final stop cut off) when
  // the text is complete, else empty.  Nothing runs while the editor shows
  // a built-in example.  After a command the caller empties the edit.
  AnsiString TextChanged(std::string_view text, bool showingExample);
  AnsiString Send(std::string_view text, bool showingExample) {
    keysDown_ = 2;
    return TextChanged(text, showingExample);
  }
  int KeysDown() const { return keysDown_; }

 private:
  int keysDown_ = 0;
};

// The caption when the text equals the stripped caption, or when the pinyin
// initials agree (also after N->L or L->N in the text's initials); otherwise
// the text.  All comparisons are ASCII case-insensitive.
AnsiString MatchOneCommand(std::string_view text, std::string_view caption);

// The caption a typed text stands for, or the text when none fits.  Numbers
// are never turned into captions.  While a folder or file name is being
// typed (`naming`), only "确定" and "取消" are recognised.  Captions that
// begin with "[" are never matched; a bracketed note at a caption's end is
// dropped from the result ("放大[调出素材]" gives "放大").
AnsiString MatchChatCommand(std::string_view text, const TStringList& captions, bool naming);

// What a command on the selected file requires of the file: the message to
// report when the file (its name, empty when none) does not fit, empty when
// it does or when the command is not a file command.  Extensions compare
// ASCII case-insensitively.
AnsiString SelectedFileRefusal(std::string_view command, std::string_view fileName);

// The spoken commands, read from the pinyin initials of the stripped text.
enum class VoiceCommand { None, LoadPerson, LoadMaterial, LoadPicture, SetSpeaker, ReplacePerson };
struct VoiceCommandParts {
  VoiceCommand kind = VoiceCommand::None;
  AnsiString name;     // the initials naming the (first) person or material
  AnsiString newName;  // the initials of the replacing person
};
// The text read as the given spoken command: kind None when its prefix
// (or, for a replacement, "THC" between two names) does not fit.
VoiceCommandParts ParseVoiceCommand(std::string_view text, VoiceCommand kind);

// The index of the first name whose initials (of the name up to its last
// ".", stripped) contain the initials q, or q with N->L or L->N; -1 when
// none does.
int FirstNameMatchingInitials(std::string_view q, const TStringList& names);

// The window's side of the command box.  Every effect is named after the
// command or the button it stands for; the defaults do nothing.
class TChatCommandHost {
 public:
  enum class Naming { None, NewFolder, Rename };
  virtual ~TChatCommandHost() = default;

  virtual Naming NamingState() const { return Naming::None; }
  virtual void ConfirmNaming(bool /*accept*/) {}
  virtual void SetNamingText(const AnsiString& /*text*/) {}

  // Both ask the save question first, as the editor's close button does:
  // closing the editor, and ending the program (whose main document's
  // modified mark is cleared only once the question was answered).
  virtual void CloseEditor() {}
  virtual void QuitProgram() {}

  // The work-folder list commands and the flag marks, by caption.
  virtual void RunFolderCommand(const AnsiString& /*caption*/) {}
  // The selected file of the work-folder list (name only) and its folder.
  virtual AnsiString SelectedFileName() const { return {}; }
  virtual AnsiString CurrentFolder() const { return {}; }
  // Play, cut, trim, extract, subtitle editing of the selected file.
  virtual void RunFileCommand(const AnsiString& /*caption*/, const AnsiString& /*path*/) {}
  // Selects the video to publish; false when there is none.
  virtual bool FindVideoToPublish() { return false; }
  virtual void PublishVideo() {}

  virtual void InsertMaterialStatement(const AnsiString& /*fileName*/) {}
  virtual void InsertBackgroundStatement(const AnsiString& /*fileName*/) {}
  virtual void SetBackgroundSound(const AnsiString& /*path*/) {}
  virtual void InsertTextFileAsSubtitles(const AnsiString& /*path*/) {}
  virtual void InsertTextFileAsSpeech(const AnsiString& /*path*/) {}
  virtual void InsertStatementByKeyword(const AnsiString& /*keyword*/) {}
  virtual void SelectOrInsertSetting(const AnsiString& /*keyword*/, const AnsiString& /*title*/) {}
  virtual void ApplyTextToStatement(const AnsiString& /*text*/) {}

  // Candidates of the spoken commands, in search order.
  virtual TStringList PersonMaterials() const { return {}; }
  virtual TStringList MaterialEntries() const { return {}; }
  virtual TStringList PictureFiles() const { return {}; }
  virtual void SetSpeaker(const AnsiString& /*name*/) {}
  // Undo snapshot, then every statement naming `from` names `to`.
  virtual void ReplacePerson(const AnsiString& /*from*/, const AnsiString& /*to*/) {}
};

// Carries out one matched command and returns the result text ("OK" unless
// the command reports something else).
AnsiString RunChatCommand(std::string_view command, TChatCommandHost& host);

// One command from the box: what was understood (the text, followed by
// "->" and the caption when they differ) and the result, for the box's two
// outcome panels.
struct TChatOutcome {
  AnsiString understood;
  AnsiString result;
};
TChatOutcome RunCommandText(std::string_view text, const TStringList& captions, TChatCommandHost& host);

}  // namespace hlxk
