// The document file ".hl": pages, the header writer, the reader, saving and
// opening.
#include "document/document_file.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <new>

#include "document/side_file_check.h"
#include "foundation/lock_files.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/parallel_bands.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/picture_store.h"

namespace hlxk {

using namespace hlxk::literals;

const std::array<const char*, kHeadTextCount> kHeadTextKeys = {
    "Head_Face",  "Head_Eye_L", "Head_Eye_R", "Head_Brow_L", "Head_Brow_R", "Head_Nose",
    "Head_Ear_L", "Head_Ear_R", "Head_Mouth", "Head_Other",  "Head_Hair"};

namespace {

constexpr const char* kCrLf = "\r\n";
// Documents above this size are not read (no real document comes near it).
constexpr int64_t kMaxDocumentBytes = int64_t{1} << 31;

void Line(AnsiString& out, std::string_view key, std::string_view value) {
  out.append(key);
  out += '=';
  out.append(value);
  out += kCrLf;
}

// Whether a page's text has a line whose key opens media when the page is
// built: a group's picture, frame sequence or video.  Keys compare
// case-insensitively, as the readers compare them; each of these holds
// "_file", which is looked for first.
bool OpensMedia(std::string_view text) {
  static constexpr std::string_view kKeys[] = {"graph_file", "gsc_file", "MP4_file_load"};
  for (size_t at = text.find('_'); at != std::string_view::npos; at = text.find('_', at + 1)) {
    if (!EqualsNoCase(text.substr(at, 5), "_file")) continue;
    const size_t before = text.find_last_of("\r\n", at);
    const size_t start = before == std::string_view::npos ? 0 : before + 1;
    const size_t eq = text.find('=', at);
    if (eq == std::string_view::npos) return false;
    const std::string_view key = text.substr(start, eq - start);
    for (std::string_view k : kKeys)
      if (EqualsNoCase(key, k)) return true;
  }
  return false;
}

// Where the PEnd line of a page block's stretch (the lines after its P line
// up to and with its PEnd line, as the reader found them) starts: its last
// line; npos when the block runs to the end of the text without one.
size_t PEndLineStart(std::string_view page) {
  size_t k = page.size();
  if (k > 0 && page[k - 1] == '\n') --k;
  if (k > 0 && page[k - 1] == '\r') --k;
  if (k < 4 || !EqualsNoCase(page.substr(k - 4, 4), "PEnd")) return std::string_view::npos;
  const size_t start = k - 4;
  return start == 0 || page[start - 1] == '\n' || page[start - 1] == '\r' ? start : std::string_view::npos;
}

}  // namespace

void TDocument::ParseAllPages() {
  // A document of a few pages is built on this thread alone, page after
  // page: a helper thread wakes tens of microseconds late and builds on
  // caches this thread has warm from reading the file, so sharing out less
  // than about half a millisecond of building makes it slower, not faster.
  size_t unbuilt_bytes = 0;
  for (int i = 0; i < PageCount; ++i)
    if (const TP* page = Page(i)) unbuilt_bytes += page->RawText.View().size();
  if (unbuilt_bytes < kSharedBuildBytes) {
    for (int i = 0; i < PageCount; ++i)
      if (TP* page = Page(i)) page->ParseRawText();
    return;
  }
  // Pages with media go after the others, one by one on this thread; the
  // building of one page never reads another, so the order between the two
  // kinds changes nothing.
  std::vector<char> with_media(static_cast<size_t>(std::max(PageCount, 0)), 0);
  platform::ParallelBands(PageCount, kBuiltPagesPerBand, [&](int first, int last) {
    for (int i = first; i < last; ++i) {
      TP* page = Page(i);
      if (page == nullptr || page->IsParsed()) continue;
      if (OpensMedia(page->RawText))
        with_media[static_cast<size_t>(i)] = 1;
      else
        page->ParseRawText();
    }
  });
  for (int i = 0; i < PageCount; ++i)
    if (with_media[static_cast<size_t>(i)] != 0) Page(i)->ParseRawText();
}

// --- Pages ---------------------------------------------------------------------------------

TDocument::TDocument(TDocumentHost* host) {
  if (host) host_ = host;
  ExeDir = AnsiString(platform::kProgramFolderModelPath);
  TempDir = ExeDir + "\\temp";
  BackupDir = ExeDir + "\\backup";
  NewSideFileName = ExeDir + "\\_new_tmp.hlt";
}

TDocument::~TDocument() { CloseSideFile(); }

void TDocument::SetHost(TDocumentHost* host) { host_ = host ? host : &default_host_; }

TP* TDocument::Page(int i) const {
  if (i < 0 || i >= PageCount || i >= static_cast<int>(Pages.size())) return nullptr;
  return Pages[static_cast<size_t>(i)].get();
}

int TDocument::AppendPage(bool with_layer) {
  if (static_cast<int>(Pages.size()) > PageCount) Pages.resize(static_cast<size_t>(PageCount));
  Pages.push_back(std::make_unique<TP>(with_layer));
  Pages.back()->BackColor = PageBackColour;
  return PageCount++;
}

void TDocument::FreeAllPages(bool clear_all) {
  Pages.clear();
  PageCount = 0;
  CurPage = -1;
  LockedLayers.clear();
  MergedLayerCounts.clear();
  if (clear_all) {
    ShareTitle.clear();
    BackgroundList.Clear();
  }
}

// --- Reading -------------------------------------------------------------------------------

AnsiString TDocument::CollectPageBody(block_lines::LineCursor& lines, bool keep_back_color) {
  // Runs of whole lines that end in CR LF are taken from the text as they
  // stand; only other line ends and left-out lines break a run.
  const std::string_view text = lines.Text();
  if (keep_back_color) {
    // The usual page, every line ended by CR LF up to its PEnd line: the
    // body is that stretch of the text as it stands.
    const size_t from = lines.NextStart();
    const size_t end = block_lines::WholeCrLfBodyEnd(text, from);
    if (end != std::string_view::npos) {
      lines.SkipTo(end);
      std::string_view pend;
      lines.Next(pend);
      return AnsiString(text.substr(from, end - from));
    }
  }
  AnsiString body;
  size_t run_start = 0;
  size_t run_end = 0;
  const auto flush = [&] {
    body.append(text.substr(run_start, run_end - run_start));
    run_start = run_end = 0;
  };
  std::string_view line;
  while (lines.Next(line)) {
    if (EqualsNoCase(line, "PEnd")) break;
    if (!keep_back_color) {
      std::string_view key, value;
      block_lines::SplitLine(line, key, value);
      if (EqualsNoCase(key, "BackColor")) {
        flush();
        continue;
      }
    }
    if (lines.EndedByCrLf()) {
      if (run_end == run_start) run_start = lines.LineStart();
      run_end = lines.NextStart();
    } else {
      flush();
      body += line;
      body += kCrLf;
    }
  }
  flush();
  return body;
}

void TDocument::TakePageBodies(const std::shared_ptr<const std::string>& source, std::string_view text,
                               const std::vector<PageStretch>& stretches,
                               std::vector<std::vector<AnsiString>>* picture_names) {
  if (picture_names != nullptr) {
    picture_names->clear();
    picture_names->resize(stretches.size());
  }
  platform::ParallelBands(static_cast<int>(stretches.size()), kPagesPerBand, [&](int first, int last) {
    for (int i = first; i < last; ++i) {
      const PageStretch& stretch = stretches[static_cast<size_t>(i)];
      const std::string_view page = text.substr(stretch.from, stretch.to - stretch.from);
      TRawPageText& body = Page(i)->RawText;
      // The usual page, in CR LF lines up to its PEnd line, keeps its
      // stretch of the text; any other is read line by line, as the whole
      // text's lines are.
      const size_t end = PEndLineStart(page);
      if (end != std::string_view::npos && block_lines::OnlyCrLfBreaks(page, 0, end) &&
          stretch.back_colour_lines.empty()) {
        body = end == 0 ? TRawPageText() : TRawPageText(source, page.substr(0, end));
      } else {
        block_lines::LineCursor lines(page);
        AnsiString collected = CollectPageBody(lines, true);
        if (!collected.empty()) collected += stretch.back_colour_lines;
        body = std::move(collected);
      }
      // Read while the body is still in the cache.
      if (picture_names != nullptr) AddPictureNames(body, (*picture_names)[static_cast<size_t>(i)]);
    }
  });
}

AnsiString TDocument::CheckDocumentText(std::string_view text, std::vector<TPageEnd>* page_ends) {
  bool hl = false;
  bool in_page = false;
  bool pages_given = false;
  long long pages_said = 0;
  long long pages_found = 0;
  size_t body_start = 0;  // of the page being read
  int line_no = 0;
  block_lines::LineCursor lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    ++line_no;
    if (in_page) {
      const bool first = body_start == lines.LineStart();
      if (EqualsNoCase(line, "PEnd")) {
        in_page = false;
        if (first && page_ends) page_ends->push_back({body_start, body_start});
      } else if (line_no >= 3) {
        // The rest of the page at once: none of its lines counts but its
        // end, and the line count only matters up to the third line.
        const size_t end = block_lines::FindLineNoCase(lines.Text(), lines.NextStart(), "PEnd");
        if (first && page_ends && end < lines.Text().size()) page_ends->push_back({body_start, end});
        lines.SkipTo(end);
      }
      continue;
    }
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    if (line_no <= 3 && EqualsNoCase(line, "HL")) hl = true;
    if (EqualsNoCase(line, "P")) {
      in_page = true;
      body_start = lines.NextStart();
      ++pages_found;
    } else if (EqualsNoCase(key, "Pages") && line.find('=') != std::string_view::npos) {
      pages_given = true;
      pages_said = TextToInt(value);
    }
  }
  if (!hl) return "不是动画文件"_gbk;
  if (in_page) return "文件不完整（最后一页没有结束）"_gbk;
  if (pages_given && pages_said != pages_found) return "页数与文件内容不符"_gbk;
  return {};
}

AnsiString TDocument::LocateLinesText() const {
  AnsiString v;
  bool any = false;
  for (double x : LocateLinesX) {
    if (x > 2 && x < PaperWidth - 2) {
      v += IntToText(static_cast<int>(std::floor(x))) + ",";
      any = true;
    }
  }
  v += ";";
  for (double y : LocateLinesY) {
    if (y > 2 && y < PaperHeight - 2) {
      v += IntToText(static_cast<int>(std::floor(y))) + ",";
      any = true;
    }
  }
  return any ? v : AnsiString();
}

void TDocument::SetLocateLines(std::string_view value) {
  const size_t semi = value.find(';');
  const std::string_view xs = value.substr(0, semi);
  const std::string_view ys = semi == std::string_view::npos ? std::string_view{} : value.substr(semi + 1);
  auto numbers = [](std::string_view part) {
    std::vector<double> out;
    size_t start = 0;
    while (start <= part.size()) {
      size_t comma = part.find(',', start);
      if (comma == std::string_view::npos) comma = part.size();
      const std::string_view item = part.substr(start, comma - start);
      if (!item.empty()) out.push_back(TextToReal(item));
      start = comma + 1;
    }
    return out;
  };
  std::vector<double> x = numbers(xs);
  std::vector<double> y = numbers(ys);
  if (!x.empty()) LocateLinesX = std::move(x);
  if (!y.empty()) LocateLinesY = std::move(y);
}

bool BoundPaperSize(int& width, int& height) {
  using namespace hlxk::literals;
  const int w = std::clamp(width, kMinPaperSize, kMaxPaperSize);
  const int h = std::clamp(height, kMinPaperSize, kMaxPaperSize);
  if (w == width && h == height) return false;
  platform::Ui().ShowMessage("画面大小"_gbk + IntToText(width) + "×"_gbk + IntToText(height) + "超出范围（宽度和高度为"_gbk +
                                 IntToText(kMinPaperSize) + "到"_gbk + IntToText(kMaxPaperSize) +
                                 "），改为"_gbk + IntToText(w) + "×"_gbk + IntToText(h),
                             "提示"_gbk, platform::kMsgOk);
  width = w;
  height = h;
  return true;
}

bool TDocument::ParseDocument(std::string_view text, bool clear_all) {
  return ParseDocument(TDocumentText{std::make_shared<const std::string>(text), {}}, clear_all);
}

bool TDocument::ParseDocument(const TDocumentText& checked, bool clear_all,
                              std::vector<std::vector<AnsiString>>* picture_names) {
  const std::shared_ptr<const std::string>& source = checked.bytes;
  const std::string_view text = *source;
  host_->HideTextPanel();
  host_->ForgetBackgroundCache();
  FreeAllPages(clear_all);
  ToolMode = 0;
  RenderSuspended = true;
  if (!block_lines::HasSeveralLines(text)) {
    RenderSuspended = false;
    return false;
  }
  int width = PaperWidth;
  int height = PaperHeight;
  bool progress = false;
  block_lines::LineCursor lines(text);
  const std::string_view all = lines.Text();
  // Where each page's block lies; the bodies are taken out of the text
  // after the header is read, across the cores (each page's own stretch
  // into its own text).
  std::vector<PageStretch> stretches;
  size_t known = 0;  // the next of the check's page ends not yet passed
  std::string_view line;
  // The last line of the text is never a header line.
  while (lines.Next(line) && !lines.AtEnd()) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    if (EqualsNoCase(key, "P")) {
      if (progress) platform::Ui().ProgressStep(1);
      const size_t from = lines.NextStart();
      // The block ends at its PEnd line, or with the text; the check may
      // have found it already.
      const std::vector<TPageEnd>& ends = checked.page_ends;
      while (known < ends.size() && ends[known].from < from) ++known;
      const size_t end = known < ends.size() && ends[known].from == from
                             ? ends[known].end
                             : block_lines::FindLineNoCase(all, from, "PEnd");
      lines.SkipTo(end);
      std::string_view pend;
      lines.Next(pend);
      stretches.push_back({from, lines.NextStart(), {}});
      AppendPage(false);
    } else if (EqualsNoCase(key, "PaperWidth")) {
      width = TextToInt(value);
    } else if (EqualsNoCase(key, "PaperHeight")) {
      height = TextToInt(value);
    } else if (EqualsNoCase(key, "Layers_Lock")) {
      LockedLayers.push_back(TextToInt(value));
    } else if (EqualsNoCase(key, "Main_BackColor")) {
      PageBackColour = TextToInt(value);
      if (TP* last = Page(PageCount - 1)) {
        last->BackColor = PageBackColour;
        // A page still in raw form takes it at its parse too (added once
        // its body is taken, when the body is not empty).
        stretches.back().back_colour_lines += "BackColor=" + IntToText(PageBackColour) + kCrLf;
      }
    } else if (EqualsNoCase(key, "Background_data")) {
      BackgroundList.Add(UnescapeBreaks23(value));
    } else if (EqualsNoCase(key, "Pages")) {
      const int n = TextToInt(value);
      host_->ShowPageCount(n);
      if (n > 10 && !progress) {
        platform::Ui().ProgressStart({}, n);
        progress = true;
      }
    } else if (EqualsNoCase(key, "Gif_Loops")) {
      GifLoops = TextToInt(value);
    } else if (EqualsNoCase(key, "Gif_Fps")) {
      FrameRate = TextToInt(value);
    } else if (EqualsNoCase(key, "MainNote")) {
      MainNote = UnescapeBreaks56(value);
    } else if (EqualsNoCase(key, "Share_Title")) {
      ShareTitle = AnsiString(value);
    } else if (EqualsNoCase(key, "Main_Wav_File")) {
      MainWavFile = AnsiString(value);
    } else if (EqualsNoCase(key, "Issue")) {
      Issue = AnsiString(value);
    } else if (EqualsNoCase(key, "Bk_adjust_mode")) {
      FadeKind = TextToInt(value);
    } else if (EqualsNoCase(key, "Bk_adjust_value")) {
      FadeAmount = TextToInt(value);
    } else if (EqualsNoCase(key, "edit_mode")) {
      EditMode = TextToInt(value);
    } else if (EqualsNoCase(key, "locateline")) {
      SetLocateLines(value);
    } else {
      for (int h = 0; h < kHeadTextCount; ++h) {
        if (EqualsNoCase(key, kHeadTextKeys[static_cast<size_t>(h)])) {
          HeadTexts[static_cast<size_t>(h)] = UnescapeBreaks56(value);
          break;
        }
      }
    }
  }
  TakePageBodies(source, all, stretches, picture_names);
  BoundPaperSize(width, height);
  bool changed = (width != PaperWidth || height != PaperHeight) && !host_->KeepPaperSize();
  if (changed) {
    PaperWidth = width;
    PaperHeight = height;
    host_->PaperResized();
  }
  host_->ForgetBackgroundCache();
  if (progress) platform::Ui().ProgressFinish();
  RenderSuspended = false;
  return changed;
}

namespace {

// Reads the file and checks it; an empty text when it can be opened, else
// why not.
AnsiString LoadCheckedDocument(const AnsiString& path, TDocumentText& checked) {
  auto bytes = std::make_shared<std::string>();
  checked.bytes = bytes;
  const platform::FileResult read = platform::ReadWholeFile(path, *bytes, kMaxDocumentBytes);
  if (!read) return read.reason;
  const std::string_view text(*bytes);
  // Every document names itself in its first lines ("HL"): an empty file or
  // one of stray bytes is no document, and opening it as an empty one would
  // let the next save write an empty document over it.
  if (text.find('\0') != std::string_view::npos) {
    return block_lines::HasSeveralLines(text) ? "文件中有无效数据"_gbk : "不是动画文件"_gbk;
  }
  return TDocument::CheckDocumentText(text, &checked.page_ends);
}

bool RefuseDocument(const AnsiString& why, const AnsiString& path) {
  platform::Ui().ShowMessage(why + "，无法打开：\r\n"_gbk + platform::DisplayPath(path), "提示"_gbk, platform::kMsgOk);
  return false;
}

}  // namespace

bool TDocument::ReadDocumentFile(const AnsiString& path) {
  TDocumentText checked;
  const AnsiString why = LoadCheckedDocument(path, checked);
  if (!why.empty()) return RefuseDocument(why, path);
  ReadCheckedText(checked);
  return true;
}

void TDocument::ReadCheckedText(const TDocumentText& text, std::vector<std::vector<AnsiString>>* picture_names) {
  host_->DocumentReading();
  ParseDocument(text, true, picture_names);
}

bool TDocument::OpenDocument(const AnsiString& path, bool refresh) {
  TDocumentText checked;
  const AnsiString why = LoadCheckedDocument(path, checked);
  return OpenCheckedText(path, why, checked, refresh);
}

bool TDocument::OpenCheckedText(const AnsiString& path, const AnsiString& why, const TDocumentText& text,
                                bool refresh, std::vector<AnsiString>* missing_pictures,
                                const std::vector<AnsiString>* stored_pictures) {
  host_->ForgetBackgroundCache();
  FadeKind = 0;
  FadeAmount = 0;
  EditMode = 0;
  if (!why.empty()) return RefuseDocument(why, path);
  // The pictures the pages name are read while their bodies are taken out
  // of the file, and looked for while every page is still its text as
  // read: no page is written again only to be searched.
  std::vector<std::vector<AnsiString>> picture_names;
  ReadCheckedText(text, missing_pictures != nullptr ? &picture_names : nullptr);
  if (missing_pictures != nullptr) {
    *missing_pictures = MissingSidePictures(
        *this, picture_names, stored_pictures != nullptr ? *stored_pictures : PictureStoreLiveNames(SideFile.get()));
  }
  DocModified = false;
  host_->AddRecentFile(path);
  host_->DocumentOpened();
  CurPage = PageCount > 0 ? 0 : -1;
  if (TP* first = Page(0)) {
    first->ParseRawText();
    first->CurrentLayer = first->LayerCount > 0 ? 0 : -1;
  }
  if (refresh) {
    host_->RenderPage();
    host_->RefreshLists();
  }
  host_->UpdateCaption(path);
  return true;
}

bool TDocument::OpenDocumentFile(bool refresh) {
  // The file is read and checked once, before its side file replaces the
  // open one.
  TDocumentText checked;
  const AnsiString why = LoadCheckedDocument(DocFileName, checked);
  if (!why.empty()) return RefuseDocument(why, DocFileName);
  return OpenCheckedFile(checked, refresh);
}

bool TDocument::OpenCheckedFile(const TDocumentText& text, bool refresh) {
  LastTextBytes = text.bytes->size();
  // The side file is walked once: its check, its kept entries and the
  // pictures it holds for the missing ones below.
  std::vector<AnsiString> stored;
  OpenSideFile(&stored);
  std::vector<AnsiString> missing_pictures;
  if (!OpenCheckedText(DocFileName, {}, text, refresh, &missing_pictures, &stored)) return false;
  // Pictures the side file does not hold are named, not left blank unsaid.
  if (const AnsiString missing = MissingPicturesText(*this, missing_pictures); !missing.empty())
    platform::Ui().ShowMessage(missing, "提示"_gbk, platform::kMsgOk);
  return true;
}

bool TDocument::OpenByExtension(const AnsiString& path) {
  const AnsiString old_name = DocFileName;
  const AnsiString ext = platform::ExtractFileExt(path);
  bool opened = false;
  if (EqualsNoCase(ext, ".sc") || EqualsNoCase(ext, ".gm") || EqualsNoCase(ext, ".trk") ||
      EqualsNoCase(ext, ".hap")) {
    DocFileName = path;
    opened = host_->OpenOtherKind(ext, path);
  } else {
    // The document is checked before it takes the name: a refused file
    // leaves the open document, its side file and its name as they were.
    TDocumentText checked;
    const AnsiString why = LoadCheckedDocument(path, checked);
    if (!why.empty()) return RefuseDocument(why, path);
    DocFileName = path;
    opened = OpenCheckedFile(checked, true);
  }
  // A refused file leaves the open document under its own name.
  if (!opened) DocFileName = old_name;
  return opened;
}

// --- Writing -------------------------------------------------------------------------------

AnsiString TDocument::WriteDocumentHeader(int page_count, int fps, int edit_mode) const {
  AnsiString out = "HL\r\n";
  Line(out, "Pages", IntToText(page_count));
  Line(out, "PaperWidth", IntToText(PaperWidth));
  Line(out, "PaperHeight", IntToText(PaperHeight));
  Line(out, "Main_BackColor", IntToText(PageBackColour));
  Line(out, "Gif_Loops", IntToText(GifLoops));
  Line(out, "Gif_Fps", IntToText(fps));
  Line(out, "MainNote", EscapeBreaks56(MainNote));
  Line(out, "Main_Wav_File", MainWavFile);
  if (FadeKind != 0) Line(out, "Bk_adjust_mode", IntToText(FadeKind));
  if (FadeAmount != 0) Line(out, "Bk_adjust_value", IntToText(FadeAmount));
  if (edit_mode != 0) Line(out, "edit_mode", IntToText(edit_mode));
  if (EditMode == 3) {
    for (int h = 0; h < kHeadTextCount; ++h) {
      Line(out, kHeadTextKeys[static_cast<size_t>(h)], EscapeBreaks56(HeadTexts[static_cast<size_t>(h)]));
    }
  }
  if (!Issue.empty()) Line(out, "Issue", Issue);
  if (!ShareTitle.empty()) Line(out, "Share_Title", ShareTitle);
  if (const AnsiString lines = LocateLinesText(); !lines.empty()) Line(out, "locateline", lines);
  if (host_->LayerLockOn()) {
    for (int layer : LockedLayers) Line(out, "Layers_Lock", IntToText(layer));
  }
  return out;
}

AnsiString TDocument::WriteDocumentRange(int first, int last) {
  const std::vector<AnsiString> pieces = WriteDocumentPieces(first, last);
  size_t size = 0;
  for (const AnsiString& piece : pieces) size += piece.size();
  AnsiString out;
  out.reserve(size);
  for (const AnsiString& piece : pieces) out += piece;
  return out;
}

std::vector<AnsiString> TDocument::WriteDocumentPieces(
    int first, int last, const std::function<void(const AnsiString&)>& ready,
    std::vector<std::vector<AnsiString>>* names) {
  AnsiString out = WriteDocumentHeader(last - first + 1, FrameRate, EditMode);
  const bool whole = first == 0 && last == PageCount - 1;
  if (BackgroundList.Count() > 0) {
    std::vector<AnsiString> keys;
    for (int i = first; i <= last; ++i) {
      TP* page = Page(i);
      if (!page) continue;
      if (!page->IsParsed()) {
        // The background keys of a page still in raw form, read from its text.
        AnsiString file, data;
        block_lines::ForEachLine(page->RawText, [&](std::string_view line) {
          std::string_view key, value;
          block_lines::SplitLine(line, key, value);
          if (EqualsNoCase(key, "Bk_File")) file = AnsiString(value);
          else if (EqualsNoCase(key, "Bk_Data")) data = UnescapeBreaks56(value);
        });
        if (!file.empty()) keys.push_back(data);
      } else if (!page->Bk_File.empty()) {
        keys.push_back(page->Bk_data);
      }
    }
    auto less = [](const AnsiString& a, const AnsiString& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto low = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        return low(static_cast<unsigned char>(x)) < low(static_cast<unsigned char>(y));
      });
    };
    std::sort(keys.begin(), keys.end(), less);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const AnsiString& a, const AnsiString& b) { return EqualsNoCase(a, b); }),
               keys.end());
    for (const AnsiString& key : keys) {
      for (int e = 0; e < BackgroundList.Count(); ++e) {
        const AnsiString& entry = BackgroundList[e];
        const std::string_view entry_key = std::string_view(entry).substr(0, entry.find('\t'));
        if (EqualsNoCase(entry_key, key)) {
          Line(out, "Background_data", EscapeBreaks23(entry));
          break;
        }
      }
    }
  }
  // Each band's pages go into the text kept under the band's first page;
  // the pieces are the header, those texts in page order and the end line,
  // each given to `ready` as soon as it and all before it are made.
  const int count = std::max(last - first + 1, 0);
  std::vector<AnsiString> bands(static_cast<size_t>(count));
  std::vector<std::vector<AnsiString>> band_names(names != nullptr ? static_cast<size_t>(count) : 0);
  std::vector<AnsiString> pieces;
  pieces.reserve(static_cast<size_t>(count) + 2);
  if (names != nullptr) {
    names->clear();
    names->reserve(static_cast<size_t>(count) + 2);
    CollectSideFileNames(out, names->emplace_back());
  }
  pieces.push_back(std::move(out));
  if (ready) ready(pieces.back());
  platform::ParallelBandsInOrder(
      count, kBuiltPagesPerBand,
      [&](int a, int b) {
        AnsiString& text = bands[static_cast<size_t>(a)];
        if (whole)
          text.reserve(LastTextBytes / static_cast<size_t>(count) * static_cast<size_t>(b - a + 1));
        for (int i = a; i < b; ++i) {
          if (TP* page = Page(first + i)) page->AppendText(text, true, {});
        }
        if (names != nullptr) CollectSideFileNames(text, band_names[static_cast<size_t>(a)]);
      },
      [&](int a, int) {
        AnsiString& text = bands[static_cast<size_t>(a)];
        if (text.empty()) return;
        pieces.push_back(std::move(text));
        if (names != nullptr) names->push_back(std::move(band_names[static_cast<size_t>(a)]));
        if (ready) ready(pieces.back());
      });
  pieces.emplace_back("HLEnd\r\n");
  if (names != nullptr) names->emplace_back();
  if (ready) ready(pieces.back());
  if (whole) {
    size_t size = 0;
    for (const AnsiString& piece : pieces) size += piece.size();
    LastTextBytes = size;
  }
  return pieces;
}

AnsiString TDocument::DocumentFileBytes(const AnsiString& body) const {
  AnsiString all;
  all.reserve(DocHeadKey.size() + body.size() + 4);
  all += DocHeadKey;
  all += kCrLf;
  all += body;
  all += kCrLf;
  return all;
}

bool TDocument::WriteDocumentFile(const AnsiString& path, int first, int last,
                                  std::vector<std::vector<AnsiString>>* names) {
  // The head line, the pieces of the body and the last break go out one
  // after the other, each as soon as it is made while the next pages are
  // still being written: the document is not joined or copied to be
  // written. A piece made after a failed write is not sent.
  platform::FileResult written;
  std::vector<std::vector<AnsiString>> made;
  if (path.empty()) {
    written = platform::WriteWholeFile(path, {});  // refused: no file name
  } else {
    platform::AtomicFileWriter writer(path);
    bool ok = writer.Open() && writer.Write(DocHeadKey) && writer.Write(kCrLf);
    if (ok) {
      WriteDocumentPieces(
          first, last, [&](const AnsiString& piece) { ok = ok && writer.Write(piece); },
          names != nullptr ? &made : nullptr);
    }
    if (ok && writer.Write(kCrLf)) {
      written = writer.Commit();
    } else {
      written = platform::FileResult::Failed(writer.Reason());
    }
  }
  if (names != nullptr) *names = std::move(made);
  if (written) return true;
  platform::Ui().ShowMessage(platform::SaveFailedMessage(written, path), "提示"_gbk, platform::kMsgOk);
  return false;
}

bool TDocument::SaveDocument(const AnsiString& path, bool no_companion) {
  if (!MayWriteDocument(path)) return false;
  // The side-file names the saved text uses, read from each piece as it
  // is made, while the file is being written and synced.
  std::vector<std::vector<AnsiString>> names;
  try {
    // Out of memory while the pages are written: the unfinished new file
    // is dropped and the old one stays.
    if (!WriteDocumentFile(path, 0, PageCount - 1, &names)) return false;
  } catch (const std::bad_alloc&) {
    names = {};
    platform::Ui().ShowMessage("内存不够了，系统已启用紧急保存功能，请退出后再打开软件。"_gbk,
                               "提示"_gbk, platform::kMsgOk);
    EmergencySave();
    return false;
  }
  // Only now that the new file is on disk may unused pictures go, and only
  // from the saved document's own side file (Save As writes the new file
  // while the old document's side file is still open).
  if (!SideFileName.empty() && EqualsNoCase(SideFileName, platform::ChangeFileExt(path, ".hlt"))) {
    const std::vector<AnsiString> saved = JoinSideFileNames(names, MainWavFile);
    PictureStoreSetKeptNames(SideFile.get(), saved);
    DropUnusedSideFile(saved);
  }
  DocModified = false;
  // An expression document keeps its expression file beside it (an
  // expression-kind document gets it from SaveByExtension).
  if (!no_companion && EditMode == 3 && DocKind != 3)
    host_->WriteCompanion(".hap", platform::ChangeFileExt(path, ".hap"));
  return true;
}

bool TDocument::SavePageRange(int first, int last, const AnsiString& path) {
  return WriteDocumentFile(path, first, last, nullptr);
}

bool TDocument::SaveByExtension(const AnsiString& path) {
  const AnsiString ext = platform::ExtractFileExt(path);
  const AnsiString hl = platform::ChangeFileExt(path, ".hl");
  if (EqualsNoCase(ext, ".sc") || EqualsNoCase(ext, ".trk") || EqualsNoCase(ext, ".hap")) {
    if (!host_->WriteCompanion(ext, path) && EqualsNoCase(ext, ".trk")) return false;
    return SaveDocument(hl, true);
  }
  if (EqualsNoCase(ext, ".gsc")) return host_->WriteCompanion(ext, path);
  if (!SaveDocument(path, false)) return false;
  const char* companion = DocKind == 2 ? ".trk" : DocKind == 3 ? ".hap" : DocKind == 4 ? ".gsc" : ".sc";
  host_->WriteCompanion(companion, platform::ChangeFileExt(path, companion));
  return true;
}

bool TDocument::HasSuitPages() {
  for (int i = 0; i < PageCount; ++i) {
    TP* page = Page(i);
    page->ParseRawText();
    if (!page->suitStyle.empty()) return true;
  }
  return false;
}

int TDocument::SuitDocumentKind() {
  int m = -1;
  for (int i = 0; i < PageCount; ++i) {
    TP* page = Page(i);
    page->ParseRawText();
    if (!page->suitStyle.empty()) m = std::max(m, TextToInt(page->suitStyle));
  }
  if (m >= 2000) return 2;
  if (m >= 1000) return 1;
  if (m >= 200 && m < 300) return 3;
  return 0;
}

AnsiString TDocument::AllKindSourceLines(int kind) {
  AnsiString out;
  for (int i = 0; i < PageCount; ++i) out += Page(i)->GetKindSourceLines(kind);
  return out;
}

}  // namespace hlxk
