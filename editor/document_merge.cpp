// Merging documents (TDocumentMerge): another file into the open document,
// the open document into another file, and the documents built from chosen
// files (split screen, interleave, link, combine).
#include "editor/document_merge.h"

#include <cmath>
#include <vector>

#include "document/document_commands.h"
#include "document/document_file.h"
#include "document/page.h"
#include "editor/main_display.h"
#include "editor/main_window_view.h"
#include "editor/open_document.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString AskDocumentToOpen(const AnsiString& doc_file) {
  platform::FileDialogRequest request;
  request.filter = platform::Utf8ToGbk(kOpenDocumentFilter);
  request.defaultPath = platform::ExtractFilePath(doc_file);
  return platform::Ui().AskOpenFileName(request);
}

}  // namespace

// Common last step of the four commands that build a document from chosen files. It runs after the
// pages are final, since the page list, the picture and the lists are all refreshed from them.
void TDocumentMerge::ShowFromFirstPage() {
  host_.ListFromFirstPage();
  display_.ScrollPageListToCurrent();
  display_.RenderPage();
  display_.RefreshLists();
}

// Returns true once a new document has replaced the open one, so callers can read the first file
// straight into it. Each false return comes before that replacement and leaves the open document
// in place. The needed count is 2 for split screen and interleave, 1 for link and combine.
bool TDocumentMerge::StartFilesMerge(TMergeFilesRequest& request, int mode, size_t needed) {
  host_.StopPlayback();
  if (!document_.AskSaveChanges()) return false;
  request.mode = mode;
  // The open document stays as it is until the files are confirmed.
  if (!display_.View().MergeFilesDialog(request)) return false;
  if (request.files.size() < needed) {
    // With a needed count of 1, an empty choice ends silently; the message speaks of two files and
    // would be wrong there.
    if (needed >= 2)
      platform::Ui().ShowMessage("文件数不能小于2个文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return false;
  }
  host_.NewDocument();
  host_.BuildHistoryMenus();
  return true;
}

bool TDocumentMerge::ReadFirstFile(const AnsiString& path) {
  TDocument& doc = document_.Document();
  TStringList lines;
  // The file is loaded into separate lines first, so a failed load returns before the document is
  // parsed anew.
  if (!doc.LoadMergeFile(path, lines)) return false;
  doc.ParseDocument(lines.Text(), true);
  return true;
}

bool TDocumentMerge::MergeFile(const AnsiString& path) {
  TDocument& doc = document_.Document();
  const int kind = display_.View().MergeOptionsDialog();
  // A result outside 0 to 3 ends the command before the file is read.
  if (kind < 0 || kind > 3) return false;
  TStringList lines;
  if (!doc.LoadMergeFile(path, lines)) return false;
  const int before = doc.PageCount;
  if (!doc.MergeDocumentText(lines, kind)) return false;
  // The old page count is the index of the first page past the old ones: with 10 pages before,
  // CurPage becomes 10, the eleventh page.
  if (kind == 0 && doc.PageCount > before) doc.CurPage = before;
  display_.RenderPage();
  display_.RefreshLists();
  return true;
}

bool TDocumentMerge::ChooseFileToMerge() {
  TDocument& doc = document_.Document();
  host_.StopPlayback();
  const AnsiString path = AskDocumentToOpen(doc.DocFileName);
  if (path.empty()) return false;
  // An empty document has nothing to merge with, so the file is imported directly and the merge
  // options are not asked.
  if (document_.IsDocumentEmpty()) {
    const bool done = host_.ImportFile(path);
    host_.BuildHistoryMenus();
    return done;
  }
  return MergeFile(path);
}

bool TDocumentMerge::AddDocumentToFile(const AnsiString& path) {
  TDocument& doc = document_.Document();
  TAddToOptions options;
  if (!display_.View().AddToOptionsDialog(options)) return false;
  // The open document is replaced by the other file: its changes are asked
  // about first, as every replacing command does.
  if (!document_.AskSaveChanges()) return false;
  TStringList lines;
  // The text and the pictures it uses must be taken before OpenByExtension, because the same
  // document object then holds the other file. From there on, lines is the formerly open document
  // and doc is the target.
  lines.SetText(doc.WriteAllPages());
  // Its pictures go along into the other file's side file.
  TCarriedPictures pictures;
  pictures.Take(doc.SideStream(), TDocument::UsedSideFileNamesInText(lines.Text()));
  if (!doc.OpenByExtension(path)) return false;
  // A read-only side file is left untouched, and the pages are still merged.
  if (!doc.SideFileReadOnly) pictures.PutInto(doc.SideStream());
  switch (options.choice) {
    case TAddToOptions::kFromFirstPage:
      if (options.continuous)
        doc.MergeRepeatedly(lines);
      else
        doc.MergePagesFromText(lines, 0, false);
      break;
    case TAddToOptions::kAfter:
      doc.AppendPagesFromText(lines);
      break;
    default:
      doc.PrependText(lines);
      break;
  }
  // The result stays in memory as a modified document; nothing is written to the target file here.
  doc.DocModified = true;
  host_.BuildHistoryMenus();
  display_.RenderPage();
  display_.RefreshLists();
  return true;
}

bool TDocumentMerge::ChooseFileToAddTo() {
  TDocument& doc = document_.Document();
  host_.StopPlayback();
  const AnsiString path = AskDocumentToOpen(doc.DocFileName);
  if (path.empty()) return false;
  return AddDocumentToFile(path);
}

// Puts two files side by side or one above the other. The first file's pages are scaled into the
// left or top half, the second's layers are merged onto the same pages, and those layers alone are
// then scaled and moved to the other half.
bool TDocumentMerge::M7Click() {
  TDocument& doc = document_.Document();
  TMergeFilesRequest request;
  if (!StartFilesMerge(request, 0, 2)) return false;
  if (!ReadFirstFile(request.files[0])) return false;
  // The first file's paper size is kept before the merge and is used for the layers of both files.
  const int w = doc.PaperWidth, h = doc.PaperHeight;
  const bool left_right = request.direction == 1;
  const double fx = left_right ? 0.5 : 1, fy = left_right ? 1 : 0.5;
  // On paper 1000 by 600, left-right gives fx 0.5 and dx 500, with fy 1 and dy 0. The halves are
  // integer divisions, so a width of 1001 also moves by 500.
  const double dx = left_right ? w / 2 : 0, dy = left_right ? 0 : h / 2;
  std::vector<int> counts;
  platform::Ui().ProgressStart({}, doc.PageCount);
  for (int i = 0; i < doc.PageCount; ++i) {
    TP* page = doc.Page(i);
    page->ParseRawText();
    page->FitLineAreasToPaper(0, w, h);
    page->Scale(fx, fy);
    // The layer count must be noted before the second file is merged: it is the index where that
    // file's layers begin on the page.
    counts.push_back(page->LayerCount);
    platform::Ui().ProgressStep(1);
  }
  platform::Ui().ProgressFinish();
  TStringList second;
  if (doc.LoadMergeFile(request.files[1], second)) doc.MergePagesFromText(second, 0, false);
  platform::Ui().ProgressStart({}, doc.PageCount);
  for (int j = 0; j < doc.PageCount; ++j) {
    TP* page = doc.Page(j);
    page->ParseRawText();
    // Pages past the first file's end have no count, so c is 0 and all their layers are treated as
    // the second file's. With 3 and 5 pages, this applies to pages 3 and 4.
    const int c = j < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(j)] : 0;
    page->FitLineAreasToPaper(c, w, h);
    page->ScaleLayersFrom(c, fx, fy);
    page->MoveLayersFrom(c, dx, dy);
    platform::Ui().ProgressStep(1);
  }
  platform::Ui().ProgressFinish();
  doc.DocModified = true;
  ShowFromFirstPage();
  return true;
}

bool TDocumentMerge::H6Click() {
  TDocument& doc = document_.Document();
  TMergeFilesRequest request;
  if (!StartFilesMerge(request, 1, 2)) return false;
  // The block is a whole number of pages, rounded down: 2.5 seconds at 5 frames a second gives 12.
  // A block of 0 cannot alternate the files, so it ends the command.
  const int block = static_cast<int>(std::floor(TextToReal(request.seconds) * doc.FrameRate));
  if (block <= 0) return false;
  if (!ReadFirstFile(request.files[0])) return false;
  // Taken before the append, n separates the files: pages below it are the first file's, the rest
  // the second's.
  const int n = doc.PageCount;
  TStringList second;
  if (doc.LoadMergeFile(request.files[1], second)) doc.AppendPagesFromText(second);
  AnsiString text;
  // The reordered text is collected in full before ParseDocument replaces the pages it is read
  // from.
  for (int k : TDocument::InterleaveOrder(n, doc.PageCount, block)) {
    TP* page = doc.Page(k);
    page->ParseRawText();
    text += page->GetTextWithVoice();
  }
  doc.ParseDocument(text, false);
  doc.DocModified = true;
  ShowFromFirstPage();
  return true;
}

bool TDocumentMerge::C10Click() {
  TDocument& doc = document_.Document();
  TMergeFilesRequest request;
  if (!StartFilesMerge(request, 2, 1)) return false;
  TStringList lines;
  if (!doc.LoadMergeFile(request.files[0], lines)) return false;
  // The running total sizes the progress display and does not limit what is parsed.
  int total = TDocument::StripPagesLine(lines);
  AnsiString combined = lines.Text();
  for (size_t i = 1; i < request.files.size(); ++i) {
    TStringList more;
    // A later file that fails to load is passed over, while a failure of the first one ends the
    // command.
    if (!doc.LoadMergeFile(request.files[i], more)) continue;
    total += TDocument::StripHeaderForLink(more);
    combined += more.Text();
  }
  platform::Ui().ProgressStart({}, total);
  // The joined text is parsed in one go, under the first file's header, as the later headers were
  // stripped.
  doc.ParseDocument(combined, true);
  platform::Ui().ProgressFinish();
  doc.DocModified = true;
  ShowFromFirstPage();
  return true;
}

bool TDocumentMerge::K7Click() {
  TDocument& doc = document_.Document();
  TMergeFilesRequest request;
  if (!StartFilesMerge(request, 3, 1)) return false;
  // The first file is read into the untitled document, so that saving the
  // combination never writes over that file.
  if (!ReadFirstFile(request.files[0])) return false;
  host_.UpdateCaption({});
  for (size_t i = 1; i < request.files.size(); ++i) {
    TStringList more;
    // Each file is merged into the result of the ones before it, so the order of the chosen files
    // matters.
    if (doc.LoadMergeFile(request.files[i], more)) doc.MergeRepeatedly(more);
  }
  doc.DocModified = true;
  ShowFromFirstPage();
  return true;
}

}  // namespace hlxk
