// The block-program text exchanged with a phone page (Tdlg_sj_program): the
// text the page fetches (/downtxt) and the text it sends back (/uptxt),
// which may replace the program of the block-program editor, but only after
// the user said yes when the editor holds a program of its own.
//
// The block-program editor stands on the same floor as this folder: it is
// reached through TProgramEditorTarget, installed from above at start-up;
// the default says that no editor is open.
#pragma once

#include <functional>
#include <string_view>

#include "media/phone_server.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TData_Http;

class TProgramEditorTarget {
 public:
  virtual ~TProgramEditorTarget() = default;
  virtual bool EditorOpen() { return false; }
  virtual AnsiString ProgramText() { return {}; }
  virtual void LoadProgramText(const AnsiString& /*text*/) {}
};
TProgramEditorTarget& ProgramEditorTarget();
void SetProgramEditorTarget(TProgramEditorTarget* target);

// The text for the page: CR dropped; ",", ".", ":" and "=" kept as they
// are; every run of other characters (line feeds too) as UTF-8,
// percent-encoded.
AnsiString EncodeProgramText(std::string_view gbk);
// The uploaded value (GBK), split at TAB into lines.
TStringList UploadedProgramLines(std::string_view value);

// The routes of the exchange: "downtxt" gives the encoded text (no
// Access-Control-Allow-Origin: the page comes from this server).
TPhoneRoutes ProgramExchangeRoutes(std::string_view programText);

// A text from the phone for the editor: loaded when the editor is open and
// either holds no program, the same one, or the user agrees to replace it
// ("用手机发来的程序替换编程窗口中的程序吗？").  True when it was loaded.
bool TakePhoneProgram(const AnsiString& text);

// The user's programs kept on the web service (form posts with the field
// id, values percent-encoded): the names (program/getfiles.php, the reply's
// TAB-separated items trimmed, empty ones left out) and one program's lines
// (program/loadfile.php with filename; the reply split at TAB).
TStringList FetchProgramNames(TData_Http& http, const AnsiString& userId);
TStringList FetchProgramLines(TData_Http& http, const AnsiString& userId, const AnsiString& name);
// "全部下载": each named program saved as <folder>\<name>.txt, one step of
// the progress each; a name that is no plain file name (folders, "..",
// control bytes) is skipped.  The number saved.
int SaveProgramsToFolder(TData_Http& http, const AnsiString& userId, const TStringList& names,
                         const AnsiString& folder, const std::function<void()>& step = {});
// "生成语音教程": the text goes to the block-program editor, then the
// tutorial editor makes the phone tutorial of the program's name.  Empty
// when done, else the message: "图形编程窗口没有打开" or "教材编写窗口没有打开".
AnsiString MakePhoneTutorial(const AnsiString& text, const AnsiString& programName);

}  // namespace hlxk
