// Documents made for one person's parts: the expression file written from
// the pages, the new expression document, the head-part templates and the
// built-in suits as documents.
#include <utility>

#include "characters/motion_files.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/program_window_operations.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The mouth shapes of the new expression document's pages after the first.
constexpr const char* kMouthSteps[] = {"Mouth:1;", "Mouth:2;", "Mouth:3;"};
// The save dialog's filters: documents, material files.
constexpr int kDocumentFilter = 1, kMaterialFilter = 2;

// The suit style after one press of 作为裙子.
AnsiString SkirtStyleAfter(const AnsiString& style) {
  // Each entry is one step. "10" and "30" swap, as do "0" and "100", and "14" and "18". An empty
  // style goes to "10", so further presses alternate between "30" and "10" and never lead back to
  // empty.
  static constexpr std::pair<const char*, const char*> kNext[] = {
      {"", "10"}, {"10", "30"}, {"30", "10"}, {"0", "100"}, {"100", "0"}, {"14", "18"}, {"18", "14"}};
  for (const auto& [from, to] : kNext)
    if (style == from) return to;
  // A style outside the table, such as "207" of a head part, comes back unchanged.
  return style;
}

// The joints whose clothes make a suit, in the order of a suit file.
constexpr int kSuitJoints[] = {0, 6, 7, 8, 10, 16, 17, 18};

}  // namespace

// True only once the file is on disk. The name stored in it is the path's file name without folder
// or extension.
bool TForm1::WriteExpressionFile(const AnsiString& path) {
  TExpressionFile file;
  file.name = platform::ChangeFileExt(platform::ExtractFileName(path), "");
  // One entry is added per page, in page order, so a face's place in the file is its page's index.
  for (int i = 0; i < Doc.PageCount; ++i) file.faces.Add(Doc.Page(i)->FirstExpressionText());
  // The namespace qualifier is needed: inside this method the plain name finds the member itself,
  // which takes a path.
  const AnsiString text = hlxk::WriteExpressionFile(file);
  // Leaving before the write keeps a file that already stands at `path` as it was.
  if (text.empty()) {
    platform::Ui().ShowMessage("未发现人物表情"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  if (const platform::FileResult result = platform::WriteWholeFile(path, text); !result) {
    platform::Ui().ShowMessage(platform::SaveFailedMessage(result, path), "提示"_gbk, platform::kMsgOk);
    return false;
  }
  // Reached only after a successful write; after a failed one the document still counts as
  // modified.
  Doc.DocModified = false;
  ClearProgramPickCaches();
  return true;
}

void TForm1::N5Click() {
  platform::FileDialogRequest request;
  request.filter = "表情文件( *.hap )|*.hap"_gbk;
  request.defaultExt = "hap";
  request.defaultPath = platform::ChangeFileExt(Doc.DocFileName, "");
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  if (!path.empty()) WriteExpressionFile(path);
}

// Builds a document of four pages from the selected figure: the first as it was selected, the
// others with Mouth 1, 2 and 3. The figure's text is taken as a copy first, because NewDocument
// replaces the pages it came from.
void TForm1::NewExpressionFile() {
  StopPlayback();
  TP* page = CurrentPage();
  const AnsiString person = page != nullptr ? page->GetSelectedFigureText() : AnsiString{};
  if (Trim(person).empty()) {
    platform::Ui().ShowMessage("未发现人物"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  // Asked only after a figure has been found, so that a refused command does not trouble the user
  // about saving. Nothing of the old document has been replaced yet when the answer is no.
  if (!AskSaveChanges()) return;
  NewDocument();
  BuildHistoryMenus();
  Doc.NextSavePreset = {kDocumentFilter, {}};
  TP* first = Doc.Page(0);
  first->InsertText(person, 0, 0, true);
  first->PlaybackCached = first->ThumbCached = false;
  for (const char* mouth : kMouthSteps) {
    TP* next = Doc.Page(Doc.AppendPage(true));
    next->InsertText(person, 0, 0, true);
    // The expression goes to the selected figure, so the insertion has to come before it.
    next->ApplyExpressionToSelected(mouth);
  }
  Doc.EditMode = 3;
  Doc.DocModified = true;
  ShowPage(0);
  RefreshLists();
}

// With no figure in the selection everything is selected first; NewExpressionFile then reads the
// selection again and gives the message if there is still no person.
void TForm1::N198Click() {
  TP* page = CurrentPage();
  if (page != nullptr && Trim(page->GetSelectedFigureText()).empty()) M_SelectAllClick();
  NewExpressionFile();
}

// Two pages repeat each other when both `suit_ori` and the style agree, the style without regard
// to case. The search ends at the first match and shows its number counted from 1, so index 2 is
// announced as page 3.
bool TForm1::WarnRepeatedDirection() {
  TP* current = CurrentPage();
  if (current == nullptr) return false;
  current->ParseRawText();
  for (int i = 0; i < Doc.PageCount; ++i) {
    TP* page = Doc.Page(i);
    if (page == current) continue;
    page->ParseRawText();
    if (page->suit_ori != current->suit_ori || !EqualsNoCase(page->suitStyle, current->suitStyle)) continue;
    ShowFloatMessage("第"_gbk + IntToText(i + 1) + "页与本页方向重复"_gbk);
    return true;
  }
  return false;
}

// Only tags 7 and 17 start with hair from the standard material; other tags get the new document
// without a template. The tag is kept in the page's style as tag + 200, so 7 becomes "207" and 17
// becomes "217".
void TForm1::NewHeadPartDocument(int tag) {
  StopPlayback();
  if (!AskSaveChanges()) return;
  NewDocument();
  BuildHistoryMenus();
  if (tag == 7 || tag == 17) {
    const AnsiString hair = StandardMaterialText(tag == 7 ? "头发模板"_gbk : "小孩头发模板"_gbk);
    PlaceMaterialOnPages("Hair", {}, false, false, hair);
  }
  if (TP* page = CurrentPage()) page->suitStyle = IntToText(tag + 200);
  Doc.EditMode = 4;
  Doc.NextSavePreset = {kMaterialFilter, {}};
  ShowSuitViewButton(true);
  RenderPage();
  RefreshLists();
  UpdateSelectionPanels();
}

void TForm1::NewSuitDocument(const AnsiString& name) {
  StopPlayback();
  // The material is fetched before the save question and before the document is replaced, so an
  // unknown name leaves the open document alone.
  const AnsiString suit = StandardMaterialText(name);
  if (suit.empty()) {
    platform::Ui().ShowMessage("系统素材中没有"_gbk + name, "提示"_gbk, platform::kMsgOk);
    return;
  }
  if (!AskSaveChanges()) return;
  NewDocument();
  BuildHistoryMenus();
  PlaceMaterialOnPages(name, {}, false, false, suit);
  ShowSuitViewButton(Doc.HasSuitPages());
  Doc.NextSavePreset = {kMaterialFilter, {}};
  RenderPage();
  RefreshLists();
  UpdateSelectionPanels();
}

void TForm1::I_suit_AsClick() {
  TP* page = CurrentPage();
  if (page == nullptr) return;
  // The style is read from the parsed page, so parsing has to come before the step to the next
  // style.
  page->ParseRawText();
  page->suitStyle = SkirtStyleAfter(page->suitStyle);
  page->AddPositioningBlock(true);
  page->PlaybackCached = page->ThumbCached = false;
  Doc.DocModified = true;
  RenderPage();
  RefreshPageList();
}

// The caption names what the press will make of the page, not what it is now: style "30" offers
// the skirt because SkirtStyleAfter turns it into "10". The two tables must therefore be changed
// together.
AnsiString TForm1::SuitItemCaption() {
  static constexpr std::pair<const char*, const char*> kCaptions[] = {
      {"10", "作为裤头(&I)"}, {"30", "作为裙子(&I)"}, {"100", "作为短衣(&I)"},
      {"0", "作为长衣(&I)"},  {"18", "作为左脚(&I)"}, {"14", "作为右脚(&I)"}};
  const AnsiString skirt = "作为裙子(&I)"_gbk;
  TP* page = CurrentPage();
  if (page == nullptr) return {};
  page->ParseRawText();
  const AnsiString& style = page->suitStyle;
  // An empty style gets a caption only in a document with suit pages; otherwise the answer is
  // empty, as it is without a page.
  if (style.empty()) return Doc.HasSuitPages() ? skirt : AnsiString();
  for (const auto& [from, caption] : kCaptions)
    if (style == from) return platform::Utf8ToGbk(caption);
  // Styles not in the table get the skirt caption below 1000 and an empty one from 1000 on.
  return TextToInt(style) < 1000 ? skirt : AnsiString();
}

AnsiString TForm1::P9Click() {
  TP* page = CurrentPage();
  TL* layer = page != nullptr ? page->Current() : nullptr;
  if (layer == nullptr) return {};
  platform::FileDialogRequest request;
  request.filter = "矢量素材文件( *.sc )|*.sc|图片素材文件( *.gsc )|*.gsc"_gbk;
  request.defaultExt = "sc";
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  if (path.empty()) return {};
  AnsiString suit;
  for (int joint : kSuitJoints) {
    const AnsiString part = layer->GetBoneSuitMaterial(joint);
    // A joint without clothes still adds an empty line, which holds its place in the fixed order
    // of the joints.
    suit += part.empty() ? AnsiString("\r\n") : part;
  }
  if (const platform::FileResult result = platform::WriteWholeFile(path, suit); !result) {
    platform::Ui().ShowMessage(platform::SaveFailedMessage(result, path), "提示"_gbk, platform::kMsgOk);
    return {};
  }
  if (platform::Ui().ShowMessage("打开套装文件吗"_gbk, "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes)
    Doc.OpenByExtension(path);
  // The path is answered whether or not the user chose to open the file; an empty answer means no
  // layer, a cancelled dialog or a failed write.
  return path;
}

}  // namespace hlxk
