// The block editor window's questions and modal dialogs as one interface:
// the split question of an imported file, a project's name, the phone
// upload and new-program dialogs, a choice among names, the speaker, the
// program's words and a text file in the text dialog.  Without one
// installed (Tdlg_program_graph::Questions null) the window asks with its
// own dialogs, or for the words and text files with the text dialog of the
// installed block-editor dialogs; tests install a scripted one
// (tests/support/fake_program_graph_questions.h).
#pragma once

#include <optional>

#include "blockeditor/block_editor_dialogs.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

class QWidget;

namespace hlxk {

class Tdlg_program_graph_new;
class Tdlg_read_sj;

// The words dialog's answer: the edited text and whether 字幕 was chosen.
using TWordsEdit = TBlockEditorDialogs::TWordsEdit;

class TProgramGraphQuestions {
 public:
  virtual ~TProgramGraphQuestions() = default;
  // "分  段" (No), "分  页" (Yes) or "取  消" (Cancel) for a file inserted.
  virtual int SplitPage() = 0;
  // A new project's name asked below `near` (or centred over it), `base`
  // the folder it goes in; empty when cancelled.
  virtual AnsiString ProjectName(QWidget* near, bool centred, const AnsiString& base) = 0;
  // The phone-upload and new-program dialogs shown modally: their results.
  virtual int PhoneUpload(Tdlg_read_sj& dialog) = 0;
  virtual int NewProgram(Tdlg_program_graph_new& dialog) = 0;
  // A name chosen among these (speakers, roles, lead actors), and the
  // speaker of "人物(&P)" and "设置说话人"; empty when cancelled.
  virtual AnsiString ChooseName(const TStringList& names) = 0;
  virtual AnsiString ChooseSpeaker() = 0;
  // The program's words in the text dialog; nothing when cancelled.
  virtual std::optional<TWordsEdit> EditWords(const AnsiString& text, bool subtitles) = 0;
  // A text file's text (its sound attached, empty: none; its name as the
  // caption) in the text dialog; nothing when cancelled.
  virtual std::optional<AnsiString> EditTextFile(const AnsiString& text, const AnsiString& sound,
                                                 const AnsiString& caption) = 0;
};

}  // namespace hlxk
