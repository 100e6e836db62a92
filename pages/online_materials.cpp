/*
 * Splits the web service's package list into entries, downloads a package into memory and builds
 * the path and text under which one of its materials can be saved. Failures come back as a message
 * inside the result. Nothing here writes to disk; that is left to the caller.
 */
#include "pages/online_materials.h"

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "media/web_service_client.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

TOnlinePackage ParseOnlinePackageLine(std::string_view line) {
  TOnlinePackage p;
  const size_t eq = line.find('=');
  // Without an equals sign substr gets npos and takes the whole line, so the file stays empty.
  // Since the semicolon is sought only in this part, "A;b=c;d=1" gives title A, description b and
  // file "c;d".
  const std::string_view shown = line.substr(0, eq);
  const size_t semi = shown.find(';');
  p.title = AnsiString(shown.substr(0, semi));
  if (semi != std::string_view::npos) p.description = AnsiString(shown.substr(semi + 1));
  if (eq != std::string_view::npos) {
    const std::string_view rest = line.substr(eq + 1);
    p.file = AnsiString(rest.substr(0, rest.find('=')));
  }
  return p;
}

std::vector<AnsiString> OnlinePackageLines(std::string_view text) {
  std::vector<AnsiString> out;
  const TStringList lines(text);
  for (const AnsiString& line : lines.Lines()) {
    const AnsiString t = Trim(line);
    if (!t.empty()) out.push_back(t);
  }
  return out;
}

TMaterialPackageRead FetchOnlinePackage(TData_Http& http, std::string_view file) {
  const AnsiString name = Trim(file);
  // The name goes into the service's address: only a file of its sc folder.
  if (!IsContainedMaterialName(name) || name.find('/') != AnsiString::npos || name.find('\\') != AnsiString::npos)
    return {{}, "素材包的名字不对："_gbk + name};
  AnsiString bytes;
  if (!http.GetBody(http.ServiceBase() + "sc/" + TData_Http::EncodeQueryValue(name), bytes))
    return {{}, "素材包下载失败（"_gbk + http.LastError + "）："_gbk + name};
  return ReadMaterialPackageBytes(bytes, name);
}

AnsiString OnlineMaterialPath(std::string_view folder, std::string_view name) {
  return platform::JoinPath(folder, AnsiString(name) + ".sc");
}

AnsiString OnlineMaterialFileText(const TPackedMaterial& material) {
  return AnsiString(kMaterialCategoryKey) + "="_gbk + "素材"_gbk + "\r\n" + WholeMaterialBlock(material.name, material.data);
}

}  // namespace hlxk
