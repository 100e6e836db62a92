// The background commands of the main window (TPageBackgrounds): named
// backgrounds over the pages from the current one on, file backgrounds (the
// pages of another document), a stored picture, clearing, the general
// backgrounds, the gradual brighten or darken effect and hiding the
// background.
#include "editor/page_backgrounds.h"

#include <algorithm>

#include "document/document_file.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "foundation/text_helpers.h"
#include "foundation/file_helpers.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

void ForgetPageCaches(TP& page) {
  page.PlaybackCached = false;
  page.ThumbCached = false;
}

}  // namespace

const std::array<TGeneralBackground, 8> kGeneralBackgrounds = {{
    {"N59", "中心圆光(&B)", "bkb1"},
    {"C4", "中心散光(&C)", "bkb2"},
    {"D3", "中间发亮(&D)", "bkb3"},
    {"E1", "中间发暗(&G)", "bkb4"},
    {"N60", "上部发亮(&E)", "bkb5"},
    {"F1", "下部发亮(&F)", "bkb6"},
    {"H3", "上部发暗(&H)", "bkb7"},
    {"I4", "下部发暗(&I)", "bkb8"},
}};

void TPageBackgrounds::SetNamedBackground(const AnsiString& name) {
  TDocument& doc = document_.Document();
  if (doc.CurPage < 0) return;
  const bool resource = EqualsNoCase(name.substr(0, 5), "aa_bk");
  platform::Ui().ProgressStart({}, doc.PageCount - doc.CurPage);
  for (int i = doc.CurPage; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    if (resource) {
      page->Bk_File = "Res";
      page->Bk_data = name;
      page->Bk_str.clear();
    } else {
      page->Bk_str = name;
      page->Bk_File.clear();
      page->Bk_data.clear();
    }
    ForgetPageCaches(*page);
    platform::Ui().ProgressStep(1);
  }
  platform::Ui().ProgressFinish();
  doc.DocModified = true;
}

void TPageBackgrounds::SetNamedBackgroundAndShow(const AnsiString& name) {
  SetNamedBackground(name);
  display_.RenderPage();
  display_.RefreshPageList();
}

void TPageBackgrounds::EnsureLightBackColour() {
  TP* page = document_.Document().Current();
  if (page == nullptr) return;
  page->ParseRawText();
  if (page->BackColor == platform::RGB(255, 255, 255)) page->BackColor = platform::RGB(103, 81, 255);
  host_.SetBackColourFromHere(page->BackColor);
}

void TPageBackgrounds::GeneralBackgroundClick(int index) {
  if (index < 0 || index >= static_cast<int>(kGeneralBackgrounds.size())) return;
  EnsureLightBackColour();
  SetNamedBackgroundAndShow(kGeneralBackgrounds[static_cast<size_t>(index)].name);
}

std::vector<AnsiString> ExtractPageTexts(const TStringList& lines) {
  std::vector<AnsiString> texts;
  bool inside = false;
  AnsiString text;
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    if (EqualsNoCase(line, "P")) {
      inside = true;
      text.clear();
    } else if (EqualsNoCase(line, "PEnd")) {
      if (inside) texts.push_back(text);
      inside = false;
    } else if (inside) {
      if (!text.empty()) text += "\r\n";
      text += line;
    }
  }
  return texts;
}

bool TPageBackgrounds::LoadFileBackgrounds(const TStringList& lines) {
  TDocument& doc = document_.Document();
  const AnsiString stamp = DateTimeStamp(platform::Clock().Now());
  const std::vector<AnsiString> texts = ExtractPageTexts(lines);
  for (size_t k = 0; k < texts.size(); ++k)
    doc.BackgroundList.Add(stamp + "_" + std::to_string(k) + "\t" + texts[k]);
  if (texts.empty() || doc.CurPage < 0) return false;
  platform::Ui().ProgressStart({}, doc.PageCount - doc.CurPage);
  size_t k = 0;
  for (int i = doc.CurPage; i < doc.PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    TP* page = doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    page->Bk_File = "File";
    page->Bk_data = stamp + "_" + std::to_string(k);
    page->Bk_str.clear();
    ForgetPageCaches(*page);
    k = (k + 1) % texts.size();
  }
  platform::Ui().ProgressFinish();
  host_.ForgetBackgroundCache();
  PruneBackgroundData();
  doc.DocModified = true;
  return true;
}

bool TPageBackgrounds::ApplyFileBackgrounds(const TStringList& lines) {
  if (!LoadFileBackgrounds(lines)) return false;
  display_.RenderPage();
  display_.RefreshPageList();
  return true;
}

void TPageBackgrounds::SetPictureBackground(const AnsiString& name) {
  TDocument& doc = document_.Document();
  TP* current = doc.Current();
  if (current == nullptr) return;
  current->ParseRawText();
  const AnsiString old = EqualsNoCase(current->Bk_File, "bmp") ? current->Bk_data : AnsiString();
  for (int i = doc.CurPage; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    if (page == nullptr) continue;
    // Parsed first: a page still in its raw text would read its old
    // background back when it is parsed later.
    page->ParseRawText();
    page->Bk_File = "bmp";
    page->Bk_data = name;
    page->Bk_str.clear();
    ForgetPageCaches(*page);
  }
  ReleaseBackgroundPicture(old);
  host_.ForgetBackgroundCache();
  doc.DocModified = true;
}

bool TPageBackgrounds::N33Click() {
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kOpenDocumentFilter);
  const AnsiString file = platform::Ui().AskOpenFileName(request);
  if (file.empty()) return false;
  std::string bytes;
  const platform::FileResult read = platform::ReadWholeFile(file, bytes);
  if (!read) {
    platform::Ui().ShowMessage(read.reason, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  return ApplyFileBackgrounds(TStringList(bytes));
}

void TPageBackgrounds::PruneBackgroundData() {
  TDocument& doc = document_.Document();
  TStringList used;
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    if (page != nullptr && EqualsNoCase(page->Bk_File, "file")) used.Add(page->Bk_data);
  }
  TStringList kept;
  for (int i = 0; i < doc.BackgroundList.Count(); ++i) {
    const AnsiString& line = doc.BackgroundList[i];
    const AnsiString key = SplitBefore("\t", line);
    if (!key.empty() && IndexOfTextNoCase(key, used) >= 0) kept.Add(line);
  }
  doc.BackgroundList = kept;
}

bool TPageBackgrounds::ReleaseBackgroundPicture(const AnsiString& name) {
  TDocument& doc = document_.Document();
  if (name.empty()) return false;
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    if (page != nullptr && EqualsNoCase(page->Bk_File, "bmp") && page->Bk_data == name) return false;
  }
  return PictureStoreDelete(doc.SideStream(), name) > 0;
}

bool TPageBackgrounds::HasAnyBackground() const {
  const TDocument& doc = document_.Document();
  if (doc.BackgroundList.Count() > 0) return true;
  for (int i = 0; i < doc.PageCount; ++i) {
    const TP* page = doc.Page(i);
    if (page != nullptr && (page->BackColor != platform::RGB(255, 255, 255) || !page->Bk_File.empty() ||
                            !page->Bk_str.empty() || !page->Bk_data.empty()))
      return true;
  }
  return false;
}

void TPageBackgrounds::X1Click() {
  TDocument& doc = document_.Document();
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    if (page == nullptr) continue;
    page->BackColor = platform::RGB(255, 255, 255);
    page->Bk_File.clear();
    page->Bk_str.clear();
    page->Bk_data.clear();
    ForgetPageCaches(*page);
  }
  doc.BackgroundList.Clear();
  host_.ForgetBackgroundCache();
  host_.WhitenBackgroundPicture();
  doc.DocModified = true;
  display_.RenderPage();
  display_.RefreshPageList();
}

bool TPageBackgrounds::N_BkClick() {
  TDocument& doc = document_.Document();
  int kind = doc.FadeKind, amount = doc.FadeAmount;
  if (!display_.View().AskBackgroundFade(kind, amount)) return false;
  doc.FadeKind = amount == 0 ? 0 : std::clamp(kind, 0, 2);
  doc.FadeAmount = std::clamp(amount, 0, 100);
  InvalidateAllPageCaches();
  doc.DocModified = true;
  display_.RenderPage();
  return true;
}

void TPageBackgrounds::SB_hide_BackClick() {
  HideBackground = !HideBackground;
  HideBackHint = HideBackground ? "显示背景图片"_gbk : "隐藏背景图片"_gbk;
  InvalidateAllPageCaches();
  display_.RenderPage();
  display_.RefreshPageList();
}

void TPageBackgrounds::InvalidateAllPageCaches() {
  TDocument& doc = document_.Document();
  for (int i = 0; i < doc.PageCount; ++i)
    if (TP* page = doc.Page(i)) ForgetPageCaches(*page);
}

}  // namespace hlxk
