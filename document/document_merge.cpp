// Merging documents page by page: another file's pages after or before the
// open ones, laid over them, between their layers, again and again; and the
// header clean-ups of files joined to another.  The incoming pages are not
// parsed: a body is joined to the text of the page it merges into, and the
// page builds itself again at its first use.
//
// Pictures travel with the pages: the pictures that an incoming text names
// are copied from its own side file into the open side file, so that merged
// pictures are found and saved with the document.
#include <QFile>
#include <QByteArray>
#include <algorithm>

#include "document/document_commands.h"
#include "document/document_file.h"
#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr const char* kCrLfText = "\r\n";
constexpr qint64 kMaxMergeBytes = qint64{1} << 31;

bool IsKey(std::string_view line, std::string_view name, std::string_view* value = nullptr) {
  std::string_view key, v;
  block_lines::SplitLine(line, key, v);
  if (!EqualsNoCase(key, name)) return false;
  if (value != nullptr) *value = v;
  return true;
}

// The shared walk of the page-by-page readers: header lines give the
// progress, the background entries and the page count; every P block's body
// goes to on_page, which answers false to stop.  Other header lines of the
// incoming file are not applied.
template <typename F>
void WalkIncoming(TDocument& doc, const TStringList& lines, bool keep_back_color, F&& on_page) {
  doc.Host().HideTextPanel();
  doc.RenderSuspended = true;
  bool progress = false;
  const AnsiString text = lines.Text();
  block_lines::LineCursor cursor(text);
  std::string_view line;
  while (cursor.Next(line)) {
    std::string_view value;
    if (EqualsNoCase(line, "P")) {
      if (progress) platform::Ui().ProgressStep(1);
      const AnsiString body = TDocument::CollectPageBody(cursor, keep_back_color);
      if (!on_page(body)) break;
    } else if (IsKey(line, "Background_data", &value)) {
      doc.BackgroundList.Add(UnescapeBreaks23(value));
    } else if (IsKey(line, "Pages", &value)) {
      const int n = TextToInt(value);
      doc.Host().ShowPageCount(n);
      if (n > 10 && !progress) {
        platform::Ui().ProgressStart({}, n);
        progress = true;
      }
    }
  }
  if (progress) platform::Ui().ProgressFinish();
  doc.RenderSuspended = false;
  doc.DocModified = true;
}

// The body without its BackColor line.
AnsiString WithoutBackColor(const AnsiString& body) {
  AnsiString out;
  block_lines::ForEachLine(body, [&](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    if (EqualsNoCase(key, "BackColor")) return;
    out.append(line);
    out += kCrLfText;
  });
  return out;
}

}  // namespace

void TDocument::RecordMergedLayerCounts() {
  MergedLayerCounts.assign(static_cast<size_t>(std::max(PageCount, 0)), 0);
  for (int i = 0; i < PageCount; ++i) {
    Page(i)->ParseRawText();
    MergedLayerCounts[static_cast<size_t>(i)] = Page(i)->LayerCount;
  }
}

bool TDocument::MergeDocumentText(const TStringList& lines, int kind) {
  RecordMergedLayerCounts();
  SaveUndoSnapshot();
  switch (kind) {
    case 0: return AppendPagesFromText(lines);
    case 1: return MergePagesFromText(lines, 0, false);
    case 2: return MergePagesFromText(lines, CurPage, false);
    case 3: return PrependText(lines);
    default: return false;
  }
}

bool TDocument::AppendPagesFromText(const TStringList& lines) {
  CurPage = PageCount - 1;
  WalkIncoming(*this, lines, true, [&](const AnsiString& body) {
    Page(AppendPage(false))->RawText = body;
    return true;
  });
  return true;
}

namespace {

// The walk of MergePagesFromText and InsertPagesIntoLayers; merge(page,
// body) joins an incoming body (its BackColor kept) into an existing page.
template <typename F>
void MergeWalk(TDocument& doc, const TStringList& lines, int start, bool no_append, F&& merge) {
  int a = std::max(start, 0);
  WalkIncoming(doc, lines, true, [&](const AnsiString& body) {
    if (a < doc.PageCount) {
      merge(*doc.Page(a), body);
    } else {
      if (no_append) return false;
      doc.Page(doc.AppendPage(false))->RawText = body;
    }
    ++a;
    return true;
  });
  doc.NextMergePage = a;
}

// The page's new raw text; its layers go, so that it builds itself again.
void SetRawText(TP& page, AnsiString text) {
  page.FreeLayers();
  page.RawText = std::move(text);
  page.PlaybackCached = false;
}

}  // namespace

bool TDocument::MergePagesFromText(const TStringList& lines, int start, bool no_append) {
  MergeWalk(*this, lines, start, no_append, [](TP& page, const AnsiString& body) {
    // The page keeps its back colour; the incoming keys act at the parse.
    SetRawText(page, page.GetBody() + WithoutBackColor(body));
  });
  return true;
}

bool TDocument::InsertPagesIntoLayers(const TStringList& lines, int start, bool no_append,
                                      int at) {
  MergeWalk(*this, lines, start, no_append, [at](TP& page, const AnsiString& body) {
    page.ParseRawText();
    const int last = page.LayerCount - 1;
    const int split = std::clamp(at, 0, std::max(last + 1, 0));
    AnsiString text = page.WriteKeys(false);
    if (split > 0) text += page.GetLayersText(0, split - 1);
    text += WithoutBackColor(body);
    if (split <= last) text += page.GetLayersText(split, last);
    SetRawText(page, std::move(text));
  });
  return true;
}

bool TDocument::PrependText(const TStringList& lines) {
  const int before = PageCount;
  const std::vector<int> counts = MergedLayerCounts;
  const AnsiString combined = lines.Text() + WriteAllPages();
  ParseDocument(combined, true);
  const int added = std::max(PageCount - before, 0);
  MergedLayerCounts.assign(static_cast<size_t>(added), 0);
  for (int i = 0; i < before && i + added < PageCount; ++i)
    MergedLayerCounts.push_back(i < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(i)]
                                                                    : 0);
  CurPage = PageCount > 0 ? 0 : -1;
  DocModified = true;
  Host().RenderPage();
  Host().RefreshLists();
  return true;
}

bool TDocument::MergeRepeatedly(const TStringList& lines) {
  NextMergePage = 0;
  for (;;) {
    const int a = NextMergePage;
    if (a >= PageCount) break;
    MergePagesFromText(lines, a, true);
    if (NextMergePage == a) break;
  }
  return true;
}

int TDocument::StripPagesLine(TStringList& lines) {
  int pages = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    if (EqualsNoCase(lines[i], "P")) break;
    std::string_view value;
    if (!IsKey(lines[i], "Pages", &value)) continue;
    pages = TextToInt(value);
    lines[i].clear();
  }
  return pages;
}

int TDocument::StripHeaderForLink(TStringList& lines, AnsiString* wav_file) {
  static constexpr std::string_view kBlanked[] = {
      "PaperWidth", "PaperHeight",  "Layers_Lock",     "edit_mode", "Main_BackColor",
      "Gif_Loops",  "Gif_Quantize", "Gif_Fps",         "MainNote",  "Share_Title",
      "Bk_Adjust_mode", "Bk_adjust_value", "Issue",    "locateline"};
  int pages = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    const AnsiString& line = lines[i];
    if (EqualsNoCase(line, "P")) break;
    std::string_view value;
    if (IsKey(line, "Pages", &value)) {
      pages = TextToInt(value);
      lines[i].clear();
      continue;
    }
    if (IsKey(line, "Main_Wav_File", &value)) {
      if (wav_file != nullptr) wav_file->assign(value);
      lines[i].clear();
      continue;
    }
    for (std::string_view key : kBlanked) {
      if (IsKey(line, key)) {
        lines[i].clear();
        break;
      }
    }
  }
  return pages;
}

bool TDocument::LoadMergeFile(const AnsiString& path, TStringList& lines) {
  QFile file;
  AnsiString why;
  QByteArray bytes;
  if (const platform::FileResult opened = platform::OpenOutsideFile(platform::ModelToQPath(path), file); !opened) {
    why = opened.reason;
  } else if (file.size() > kMaxMergeBytes) {
    why = "文件太大"_gbk;
  } else {
    bytes = file.readAll();
    const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (block_lines::HasSeveralLines(text)) {
      if (text.find('\0') != std::string_view::npos)
        why = "文件中有无效数据"_gbk;
      else
        why = CheckDocumentText(text);
    }
  }
  if (!why.empty()) {
    platform::Ui().ShowMessage(why + "，无法打开：\r\n"_gbk + platform::DisplayPath(path), "提示"_gbk, platform::kMsgOk);
    return false;
  }
  const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
  lines.SetText(text);
  // The pictures the incoming pages name come along from its side file.
  QFile store(platform::ModelToQPath(platform::ChangeFileExt(path, ".hlt")));
  if (SideStream() != nullptr && !SideFileReadOnly && store.exists() &&
      store.open(QIODevice::ReadOnly) && CheckSideFile(&store).empty()) {
    TCarriedPictures pictures;
    pictures.Take(&store, UsedSideFileNamesInText(text));
    pictures.PutInto(SideStream());
  }
  return true;
}

std::vector<int> TDocument::InterleaveOrder(int n, int total, int block) {
  std::vector<int> order;
  if (block <= 0) return order;
  int j = n;
  for (int i = 0; i < n; ++i) {
    if ((i + 1) % block == 0) {
      for (int k = j; k < j + block && k < total; ++k) order.push_back(k);
      j += block;
    }
    order.push_back(i);
  }
  for (; j < total; ++j) order.push_back(j);
  return order;
}

}  // namespace hlxk
