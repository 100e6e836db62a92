#include "media/phone_program.h"

#include "foundation/text_helpers.h"
#include "media/web_service_client.h"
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

void SetProgramEditorTarget(TProgramEditorTarget* target) { Installed() = target; }

AnsiString EncodeProgramText(std::string_view gbk) {
  AnsiString out, run;
  const auto flush = [&] {
    if (run.empty()) return;
    out += TData_Http::EncodeQueryValue(platform::GbkToUtf8(run));
    run.clear();
  };
  for (char c : gbk) {
    if (c == '\r') continue;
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
  if (!open.empty() && open != incoming &&
      platform::Ui().ShowMessage("用手机发来的程序替换编程窗口中的程序吗？"_gbk, "提示"_gbk,
                                 platform::kMsgYesNo) != platform::kIdYes)
    return false;
  editor.LoadProgramText(incoming);
  return true;
}

}  // namespace hlxk
