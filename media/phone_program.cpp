/*
 * Moves block-program text between the phone page, the web service and the editor. Outgoing text
 * becomes one percent-encoded page body; incoming text is one value split at TABs, and the same
 * splitter reads the web service's replies. Editor access goes through one process-wide pointer,
 * which has to be set before a program can be loaded; until then the default target reports a
 * closed editor and loading is refused.
 */
#include "media/phone_program.h"

#include "foundation/text_helpers.h"
#include "editor/tutorial_services.h"
#include "foundation/work_files.h"
#include "media/web_service_client.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {
TProgramEditorTarget*& Installed() {
  static TProgramEditorTarget* target = nullptr;
  return target;
}
}  // namespace

TProgramEditorTarget& ProgramEditorTarget() {
  static TProgramEditorTarget none;
  return Installed() != nullptr ? *Installed() : none;
}

// The target is not owned: it must outlive its use here, and nullptr brings the default back.
void SetProgramEditorTarget(TProgramEditorTarget* target) { Installed() = target; }

AnsiString EncodeProgramText(std::string_view gbk) {
  AnsiString out, run;
  // Converts a whole run at once because a GBK character may take two bytes, which a byte-by-byte
  // conversion would tear apart.
  const auto flush = [&] {
    if (run.empty()) return;
    out += TData_Http::EncodeQueryValue(platform::GbkToUtf8(run));
    run.clear();
  };
  for (char c : gbk) {
    if (c == '\r') continue;
    // GBK trail bytes start at 0x40 and these four signs lie below it, so the test cannot cut a
    // two-byte character.
    if (c == ',' || c == '.' || c == ':' || c == '=') {
      flush();
      out += c;
    } else {
      run += c;
    }
  }
  flush();
  return out;
}

TStringList UploadedProgramLines(std::string_view value) {
  TStringList lines;
  size_t start = 0;
  while (true) {
    const size_t tab = value.find('\t', start);
    // Empty pieces are kept: "a", TAB, TAB, "b" gives three lines, and an empty value gives one
    // empty line.
    lines.Add(AnsiString(value.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return lines;
}

TPhoneRoutes ProgramExchangeRoutes(std::string_view programText) {
  TPhoneRoutes routes;
  TPhoneReply r;
  r.kind = TPhoneReply::kPage;
  r.body = EncodeProgramText(programText);
  r.contentType = "application/x-www-form-urlencoded";
  routes["downtxt"] = r;
  return routes;
}

bool TakePhoneProgram(const AnsiString& text) {
  TProgramEditorTarget& editor = ProgramEditorTarget();
  if (!editor.EditorOpen()) return false;
  const AnsiString incoming = Trim(text);
  const AnsiString open = Trim(editor.ProgramText());
  // Both sides are trimmed, so a difference in outer blanks alone does not raise the question.
  if (!open.empty() && open != incoming &&
      platform::Ui().ShowMessage("用手机发来的程序替换编程窗口中的程序吗？"_gbk, "提示"_gbk,
                                 platform::kMsgYesNo) != platform::kIdYes)
    return false;
  editor.LoadProgramText(incoming);
  return true;
}

namespace {

AnsiString IdField(const AnsiString& userId) { return "id=" + TData_Http::EncodeQueryValue(userId); }

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char ch : name)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == '\\' || ch == '/' || ch == ':') return false;
  return true;
}

}  // namespace

TStringList FetchProgramNames(TData_Http& http, const AnsiString& userId) {
  TStringList names;
  const AnsiString reply = http.PostForm(http.ServiceBase() + "program/getfiles.php", {IdField(userId)});
  for (const AnsiString& item : UploadedProgramLines(reply)) {
    const AnsiString name = Trim(item);
    if (!name.empty()) names.Add(name);
  }
  return names;
}

TStringList FetchProgramLines(TData_Http& http, const AnsiString& userId, const AnsiString& name) {
  return UploadedProgramLines(http.PostForm(http.ServiceBase() + "program/loadfile.php",
                                            {IdField(userId), "filename=" + TData_Http::EncodeQueryValue(name)}));
}

int SaveProgramsToFolder(TData_Http& http, const AnsiString& userId, const TStringList& names,
                         const AnsiString& folder, const std::function<void()>& step) {
  int saved = 0;
  for (const AnsiString& name : names) {
    if (IsPlainFileName(name)) {
      const TStringList lines = FetchProgramLines(http, userId, name);
      if (SaveTextFile(platform::JoinPath(folder, name + ".txt"), lines.Text())) ++saved;
    }
    // Runs for skipped and failed names too, so the progress reaches the full number of names.
    if (step) step();
  }
  return saved;
}

AnsiString MakePhoneTutorial(const AnsiString& text, const AnsiString& programName) {
  TProgramEditorTarget& editor = ProgramEditorTarget();
  if (!editor.EditorOpen()) return "图形编程窗口没有打开"_gbk;
  // The tutorial is made from what the editor holds, so the text goes in first; it stays loaded
  // when the next step fails.
  editor.LoadProgramText(Trim(text));
  if (!TutorialServices().GeneratePhoneTutorial(programName)) return "教材编写窗口没有打开"_gbk;
  return {};
}

}  // namespace hlxk
