// The tutorial step file: the step lines of a tutorial, in step order, then
// its settings lines, CR LF between lines, GBK text.  A step line is
// TAB-separated "key=value" fields (voice, arrow, txt, ImgTxt, Chain, Hint,
// FileTxt, vFile, del, Vsplit); its multi-line values are stored escaped
// (txt with bytes 05/06 for CR/LF, ImgTxt and FileTxt with 07/08) by
// whoever builds the field.  The settings lines are declared once, in the
// key table of tutorial_file.cpp, in the order they are written.
//
// Storage follows the name's extension (ASCII case ignored): ".tch" holds
// the text as it is; any other name (".tzp", the editor's working copy
// "teach_edit.ini", the autosave "_auto_save_.tzp") holds it inside a
// packed-file container (foundation/packed_file.h) whose extension field is
// ".tmp".
//
// Reading is the inverse: every line whose key (the text before its first
// "=", ASCII case ignored) is a settings key sets that setting; every other
// line, blank ones included, is a step and kept unchanged, so lines of other
// builds survive a read-write round trip.
#pragma once

#include "foundation/program_switches.h"
#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The tutor's speed when none is stored.
inline constexpr int kTutorialDefaultSpeed = 1000;

// The settings a tutorial carries after its steps.  Texts are held as the
// user sees them (with CR LF), except `materials`, which is the stored
// material text (its breaks as bytes 07 and 08).
struct TTutorialSettings {
  AnsiString materials;            // "sc": the attached materials
  bool showUrlAtEnd = true;        // "not_url=1" when off ("最后自动出现网址(&U)")
  int captionColour = kTutorialCaptionColourDefault;  // "FontColor"
  int captionOutline = kTutorialShadowColourDefault;  // "FontColorB"
  AnsiString backgroundMusic;      // "bk_music"
  AnsiString coverText;            // "Cover_Text"
  int speed = kTutorialDefaultSpeed;  // "voice_speed"
  AnsiString coverConfig;          // "Cover_Config"
  int sideNoticeFontSize = 0;      // "LabAdv_Font_Size"
  AnsiString coverPicture;         // "Cover_Jpg"
  AnsiString sideNoticeText;       // "Adv_Text"
  AnsiString fileName;             // "filename": full path of the tutorial file
  AnsiString language;             // "language": "g", "c", "p", "j" or empty
  // As read; the writer takes both from the write context.
  AnsiString builtBy;              // "ver": the build that wrote it
  AnsiString voiceName;            // "voicename": the voice it recommends
  // "Paper_width" / "Paper_height" as read; the reader starts them at the
  // present paper size.  The writer takes the paper from the write context.
  int paperWidth = 0;
  int paperHeight = 0;

  // Back to what a tutorial without settings lines has; the file name and
  // the paper are kept.
  void Reset();
};

// What the writer takes from the program besides the settings.
struct TTutorialWriteContext {
  AnsiString buildNo;       // "ver"
  int paperWidth = 800;     // the main window's paper
  int paperHeight = 600;
  bool platformVoice = false;  // the tutor speaks with a platform voice
  AnsiString voiceName;        // "voicename" when it does
};

// True for a name stored as plain text (".tch").
bool IsPlainTutorialName(std::string_view path);

// The whole text of a tutorial: the step lines, then the settings lines.
// A raw CR or LF inside a step line would split it and could make a step
// read back as a setting; it is stored as 05 / 06 like a text's breaks.
AnsiString TutorialText(const TStringList& steps, const TTutorialSettings& settings,
                        const TTutorialWriteContext& context);

// Writes the tutorial to the path, plain or packed by its extension, in
// one atomic write (the old file stays on failure; the result says why).
platform::FileResult WriteTutorialFile(const TStringList& steps, const TTutorialSettings& settings,
                                       const TTutorialWriteContext& context, const AnsiString& path);

// Splits a tutorial text into steps and settings: the settings are reset
// first (the file name kept, the paper left as the caller set it), the
// file name taken from "filename=" only when takeFileName is set.
void ParseTutorialText(std::string_view text, TStringList& steps, TTutorialSettings& settings,
                       bool takeFileName);

// Reads a tutorial file.  The settings are reset at once; the steps are
// replaced only when the file was read.  A file that cannot be read, or a
// packed name whose bytes are no intact container, fails with a message in
// the program's words and leaves the steps as they were.
platform::FileResult ReadTutorialFile(const AnsiString& path, TStringList& steps,
                                      TTutorialSettings& settings, bool takeFileName);

}  // namespace hlxk
