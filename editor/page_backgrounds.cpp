// The background commands of the main window: named backgrounds over the
// pages from the current one on, file backgrounds (the pages of another
// document), clearing, the general backgrounds, the gradual brighten or
// darken effect and hiding the background.  Painting a page's background
// into the cache is canvas_rendering.cpp's.
#include <algorithm>

#include "document/page.h"
#include "editor/main_window_model.h"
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

void TForm1::SetNamedBackground(const AnsiString& name) {
  if (Doc.CurPage < 0) return;
  const bool resource = EqualsNoCase(name.substr(0, 5), "aa_bk");
  platform::Ui().ProgressStart({}, Doc.PageCount - Doc.CurPage);
  for (int i = Doc.CurPage; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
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
  Doc.DocModified = true;
}

void TForm1::SetNamedBackgroundAndShow(const AnsiString& name) {
  SetNamedBackground(name);
  RenderPage();
  RefreshPageList();
}

void TForm1::EnsureLightBackColour() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  page->ParseRawText();
  if (page->BackColor == platform::RGB(255, 255, 255)) page->BackColor = platform::RGB(103, 81, 255);
  SetBackColourFromHere(page->BackColor);
}

void TForm1::GeneralBackgroundClick(int index) {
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

bool TForm1::LoadFileBackgrounds(const TStringList& lines) {
  const AnsiString stamp = DateTimeStamp(platform::Clock().Now());
  const std::vector<AnsiString> texts = ExtractPageTexts(lines);
  for (size_t k = 0; k < texts.size(); ++k)
    Doc.BackgroundList.Add(stamp + "_" + std::to_string(k) + "\t" + texts[k]);
  if (texts.empty() || Doc.CurPage < 0) return false;
  platform::Ui().ProgressStart({}, Doc.PageCount - Doc.CurPage);
  size_t k = 0;
  for (int i = Doc.CurPage; i < Doc.PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->ParseRawText();
    page->Bk_File = "File";
    page->Bk_data = stamp + "_" + std::to_string(k);
    page->Bk_str.clear();
    ForgetPageCaches(*page);
    k = (k + 1) % texts.size();
  }
  platform::Ui().ProgressFinish();
  ForgetBackgroundCache();
  PruneBackgroundData();
  Doc.DocModified = true;
  return true;
}

bool TForm1::ApplyFileBackgrounds(const TStringList& lines) {
  if (!LoadFileBackgrounds(lines)) return false;
  RenderPage();
  RefreshPageList();
  return true;
}

bool TForm1::N33Click() {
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

void TForm1::PruneBackgroundData() {
  TStringList used;
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page != nullptr && EqualsNoCase(page->Bk_File, "file")) used.Add(page->Bk_data);
  }
  TStringList kept;
  for (int i = 0; i < Doc.BackgroundList.Count(); ++i) {
    const AnsiString& line = Doc.BackgroundList[i];
    const AnsiString key = SplitBefore("\t", line);
    if (!key.empty() && IndexOfTextNoCase(key, used) >= 0) kept.Add(line);
  }
  Doc.BackgroundList = kept;
}

bool TForm1::ReleaseBackgroundPicture(const AnsiString& name) {
  if (name.empty()) return false;
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page != nullptr && EqualsNoCase(page->Bk_File, "bmp") && page->Bk_data == name) return false;
  }
  return PictureStoreDelete(Doc.SideStream(), name) > 0;
}

void TForm1::X1Click() {
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page == nullptr) continue;
    page->BackColor = platform::RGB(255, 255, 255);
    page->Bk_File.clear();
    page->Bk_str.clear();
    page->Bk_data.clear();
    ForgetPageCaches(*page);
  }
  Doc.BackgroundList.Clear();
  ForgetBackgroundCache();
  if (BackBmp) {
    BackBmp->Canvas->Brush->Color = platform::RGB(255, 255, 255);
    BackBmp->Canvas->FillRect({0, 0, BackBmp->Width(), BackBmp->Height()});
  }
  Doc.DocModified = true;
  RenderPage();
  RefreshPageList();
}

bool TForm1::N_BkClick() {
  int kind = Doc.FadeKind, amount = Doc.FadeAmount;
  if (!View().AskBackgroundFade(kind, amount)) return false;
  Doc.FadeKind = amount == 0 ? 0 : std::clamp(kind, 0, 2);
  Doc.FadeAmount = std::clamp(amount, 0, 100);
  InvalidateAllPageCaches();
  Doc.DocModified = true;
  RenderPage();
  return true;
}

void TForm1::SB_hide_BackClick() {
  HideBackground = !HideBackground;
  HideBackHint = HideBackground ? "显示背景图片"_gbk : "隐藏背景图片"_gbk;
  InvalidateAllPageCaches();
  RenderPage();
  RefreshPageList();
}

void TForm1::InvalidateAllPageCaches() {
  for (int i = 0; i < Doc.PageCount; ++i)
    if (TP* page = Doc.Page(i)) ForgetPageCaches(*page);
}

}  // namespace hlxk
