#include "document/side_file_check.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "document/document_file.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

void AddPictureNames(std::string_view page_text, std::vector<AnsiString>& names) {
  block_lines::ForEachUnderscoreKeyLine(page_text, "n", [&](std::string_view key, std::string_view value) {
    if (!value.empty() && (EqualsNoCase(key, "png_name") || EqualsNoCase(key, "big_png_name")))
      names.emplace_back(value);
  });
}

std::vector<AnsiString> MissingSidePictures(TDocument& document,
                                            const std::vector<std::vector<AnsiString>>& raw_names,
                                            const std::vector<AnsiString>& stored_names) {
  // Each name once, in the order met; the set keeps that linear however
  // many pictures the pages name.
  std::vector<AnsiString> named;
  std::unordered_set<AnsiString> seen;
  // A page still in raw form has its names from its text as read (its
  // picture lines are all in its body: the page's own keys name no
  // pictures); a built page is written to be read.
  const int count = std::max(document.PageCount, 0);
  std::vector<AnsiString> own_names;
  for (int i = 0; i < count; ++i) {
    TP* page = document.Page(i);
    const std::vector<AnsiString>* names = &own_names;
    if (!page->IsParsed() && static_cast<size_t>(i) < raw_names.size()) {
      names = &raw_names[static_cast<size_t>(i)];
    } else {
      own_names.clear();
      AddPictureNames(page->IsParsed() ? std::string_view(page->GetTextWithVoice())
                                       : std::string_view(page->RawText),
                      own_names);
    }
    for (const AnsiString& name : *names)
      if (seen.insert(name).second) named.push_back(name);
  }
  // The store's live entries are looked up, not the store once per name,
  // and no picture is read to be looked for.
  std::unordered_set<AnsiString> stored;
  for (const AnsiString& name : stored_names) stored.insert(LowerAscii(name));
  std::vector<AnsiString> missing;
  for (const AnsiString& name : named)
    if (!stored.contains(LowerAscii(name))) missing.push_back(name);
  return missing;
}

AnsiString MissingPicturesText(const TDocument& document, const std::vector<AnsiString>& missing) {
  if (missing.empty()) return {};
  const AnsiString side = !document.SideFileName.empty()
                              ? document.SideFileName
                              : platform::ChangeFileExt(document.DocFileName, ".hlt");
  AnsiString text = "图片文件"_gbk + platform::DisplayPath(side) + "中缺少图片："_gbk + "\r\n";
  const size_t shown = std::min<size_t>(missing.size(), 10);
  for (size_t i = 0; i < shown; ++i) text += missing[i] + "-不存在"_gbk + "\r\n";
  if (missing.size() > shown)
    text += "还有"_gbk + IntToText(static_cast<int>(missing.size() - shown)) + "个"_gbk;
  return text;
}

}  // namespace hlxk
