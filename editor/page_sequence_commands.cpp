// The page commands of the page list's popup and of the Pages menu: copying,
// repeating, mirroring, reversing, shuffling, thinning out and deleting
// pages, copying one page over its neighbours, taking pages and narration
// and putting them down, and the jumps between voice points.
//
// They restructure the document through page text (editor/page_rebuild.h):
// pages only passed through are written from their raw text unparsed, so a
// command over a long document costs about one copy of its text.  Every
// command that changes the whole document saves the document undo snapshot
// first: one undo brings the document back as it was.
#include <algorithm>
#include <numeric>
#include <vector>

#include "document/page.h"
#include "editor/character_tool_services.h"
#include "editor/every_page_change.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/page_rebuild.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/string_list.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr const char* kKeepOnePage = "不能全删，要全删点【新建文件】按钮";

void Tell(const AnsiString& text) { platform::Ui().ShowMessage(text, "提示"_gbk, platform::kMsgOk); }

// A page is a voice point when its narration has a text; raw pages are
// parsed to tell.
bool IsVoicePoint(TForm1& form, int index) {
  TP* page = form.Doc.Page(index);
  if (page == nullptr) return false;
  page->ParseRawText();
  return !page->voice_txt.empty();
}

// The number the prompt gives, or nothing when it was cancelled.
bool AskCount(TForm1& form, const char* caption, int& n, int preset = 0) {
  n = preset;
  return form.View().AskNumber(platform::Utf8ToGbk(caption), n);
}

// Copies of the current page after the count asked (1 or more): one undo
// step, the merge record forgotten.
template <typename Make>
void CountedCopies(TForm1& form, const char* caption, Make make) {
  if (form.CurrentPage() == nullptr) return;
  int n = 0;
  if (!AskCount(form, caption, n) || n < 1) return;
  form.Doc.SaveUndoSnapshot();
  make(n);
  ForgetMergeRecord(form);
}

// Pages first … last (clamped) with narration.
void AppendRun(TForm1& form, AnsiString& text, int first, int last) {
  for (int i = std::max(first, 0); i <= last && i < form.Doc.PageCount; ++i) AppendPageBlock(form, text, i);
}

// After a rebuild: modified, suits numbered again and the window shown.
void ShowRebuilt(TForm1& form, bool panels) {
  form.Doc.DocModified = true;
  CharacterToolServices().NumberRepeatedSuits();
  ShowRebuiltDocument(form, panels);
}

// The document becomes text after the undo snapshot, the current page kept
// within it.
void RebuildWithUndo(TForm1& form, const AnsiString& text, int current, bool panels = true) {
  form.Doc.SaveUndoSnapshot();
  RebuildFromText(form, text, current);
  ShowRebuilt(form, panels);
}

// The current page shown after a jump or a change in place.
void ShowCurrent(TForm1& form, bool panels) {
  form.CurPageRow = form.PageListIndexOf(form.Doc.CurPage);
  form.ScrollPageListToCurrent();
  form.RenderPage();
  form.RefreshPageList();
  if (panels) form.UpdateSelectionPanels();
}

// Page source's content (without narration) put into each target page;
// the targets keep their own narration.
void CopyContentOver(TForm1& form, int source, const std::vector<int>& targets) {
  TP* from = form.Doc.Page(source);
  if (from == nullptr || targets.empty()) return;
  from->ParseRawText();
  const AnsiString body = from->GetBody();
  form.Doc.SaveUndoSnapshot();
  for (int t : targets) {
    TP* page = form.Doc.Page(t);
    if (page == nullptr) continue;
    page->ParseRawText();
    page->ResetPage();
    page->InsertText(body, 0, 0, false);
    MarkPagePicturesStale(*page);
  }
  ForgetMergeRecord(form);
  form.Doc.DocModified = true;
  form.InvalidatePageCache();
  form.RenderPage();
  form.RefreshPageList();
  form.RefreshLayerList();
}

}  // namespace

// --- Repetition ------------------------------------------------------------------------------------

void TForm1::AppendCopiesOfLastPage(int n) {
  if (n <= 0 || Doc.PageCount <= 0) return;
  // Appended after the pages there are: the current page and the tool mode
  // stay as they were.
  const int c = Doc.CurPage, tool = ToolMode;
  TStringList lines;
  lines.SetText(PageBlock(*this, Doc.PageCount - 1));
  for (int k = 0; k < n; ++k) Doc.AppendPagesFromText(lines);
  Doc.CurPage = c;
  ToolMode = tool;
  Doc.DocModified = true;
}

int TForm1::PagesToNextVoicePoint() {
  const int c = Doc.CurPage;
  if (c >= Doc.PageCount - 1) return 0;
  for (int i = c + 1; i < Doc.PageCount; ++i)
    if (IsVoicePoint(*this, i)) return i - c;
  return Doc.PageCount - c;
}

void TForm1::M6Click() {
  if (CurrentPage() == nullptr) return;
  Doc.SaveUndoSnapshot();
  AppendPageCopies(Doc.CurPage, 1, 0);
  ForgetMergeRecord(*this);
}

void TForm1::N10Click() {
  CountedCopies(*this, "请输入页数", [this](int n) { InsertPageCopies(n, 0); });
}

void TForm1::NS1Click() {
  CountedCopies(*this, "请输入页数", [this](int n) { AppendPageCopies(Doc.CurPage, n, 0); });
}

void TForm1::N18Click() {
  CountedCopies(*this, "请输入秒数", [this](int n) { InsertPageCopies(n * std::max(Doc.FrameRate, 1), 0); });
}

void TForm1::NK1Click() {
  int repeat = 0;
  double seconds = 0;
  if (!MediaServices().AskPageSeconds(Doc.FrameRate, Doc.PageCount, Doc.MainWavFile, repeat, seconds)) return;
  Doc.SaveUndoSnapshot();
  RepeatPagesToSeconds(repeat, seconds);
}

void TForm1::T3Click() {
  if (CurrentPage() == nullptr) return;
  int n = 0;
  if (!AskCount(*this, "请输入次数", n, 1) || n < 1) return;
  AnsiString once;
  AppendRun(*this, once, 0, Doc.PageCount - 1);
  AnsiString text;
  text.reserve(once.size() * static_cast<std::size_t>(n + 1));
  for (int k = 0; k <= n; ++k) text += once;
  ForgetMergeRecord(*this);
  RebuildWithUndo(*this, text, Doc.CurPage);
}

void TForm1::U5Click() {
  if (CurrentPage() == nullptr) return;
  const int count = Doc.PageCount;
  AnsiString once;
  AppendRun(*this, once, 0, count - 1);
  Doc.SaveUndoSnapshot();
  RebuildFromText(*this, once + once, Doc.CurPage);
  platform::Ui().ProgressStart({}, count);
  for (int i = count; i < Doc.PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    TP* page = Doc.Page(i);
    page->ParseRawText();
    page->FlipHorizontal(Doc.SideStream(), 0, Doc.PaperWidth);
    MarkPagePicturesStale(*page);
  }
  platform::Ui().ProgressFinish();
  ForgetMergeRecord(*this);
  InvalidatePageCache();
  ShowRebuilt(*this, true);
}

void TForm1::X3Click() {
  if (CurrentPage() == nullptr) return;
  AnsiString text;
  platform::Ui().ProgressStart({}, Doc.PageCount);
  AppendRun(*this, text, 0, Doc.PageCount - 1);
  for (int i = Doc.PageCount - 1; i >= 0; --i) {
    platform::Ui().ProgressStep(1);
    AppendPageBlock(*this, text, i);
  }
  platform::Ui().ProgressFinish();
  ForgetMergeRecord(*this);
  RebuildWithUndo(*this, text, Doc.CurPage);
}

void TForm1::C11Click() {
  if (Doc.PageCount <= 0) return;
  if (AskYesNo("所有页随机重新排列吗？"_gbk) != 1) return;
  const int count = Doc.PageCount;
  platform::Ui().ProgressStart({}, count);
  std::vector<int> left(static_cast<std::size_t>(count));
  std::iota(left.begin(), left.end(), 0);
  platform::Random().Randomize();
  AnsiString text;
  while (!left.empty()) {
    platform::Ui().ProgressStep(1);
    const auto k = static_cast<std::size_t>(platform::Random().Random(static_cast<int>(left.size())));
    AppendPageBlock(*this, text, left[k]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
  }
  platform::Ui().ProgressFinish();
  RebuildWithUndo(*this, text, Doc.CurPage);
}

// --- Deleting --------------------------------------------------------------------------------------

void TForm1::NG1Click() {
  if (CurrentPage() == nullptr) return;
  const int c = Doc.CurPage;
  int n = 0;
  if (!AskCount(*this, "请输入页数", n)) return;
  ForgetMergeRecord(*this);
  if (n <= 0) return;
  if (c == 0 && n >= Doc.PageCount) {
    ShowFloatMessage(platform::Utf8ToGbk(kKeepOnePage));
    return;
  }
  AnsiString text;
  AppendRun(*this, text, 0, c - 1);
  if (n < Doc.PageCount - c) AppendRun(*this, text, c + n, Doc.PageCount - 1);
  RebuildWithUndo(*this, text, c);
}

void TForm1::B6Click() {
  if (CurrentPage() == nullptr) return;
  const int c = Doc.CurPage;
  if (c == 0) {
    ShowFloatMessage(platform::Utf8ToGbk(kKeepOnePage));
    return;
  }
  if (AskYesNo("一定要删除吗?"_gbk) != 1) return;
  AnsiString text;
  AppendRun(*this, text, 0, c - 1);
  ForgetMergeRecord(*this);
  RebuildWithUndo(*this, text, c - 1);
}

void TForm1::Y3Click() {
  if (CurrentPage() == nullptr) return;
  const int c = Doc.CurPage;
  if (c == Doc.PageCount - 1) {
    ShowFloatMessage(platform::Utf8ToGbk(kKeepOnePage));
    return;
  }
  if (AskYesNo("一定要删除吗?"_gbk) != 1) return;
  AnsiString text;
  AppendRun(*this, text, c + 1, Doc.PageCount - 1);
  ForgetMergeRecord(*this);
  RebuildWithUndo(*this, text, 0);
}

void TForm1::N149Click() {
  TPageDeletionChoice choice;
  if (!View().AskPagesToDelete(Doc.FrameRate, Doc.PageCount, choice)) return;
  if (choice.choice == -1) return;
  if (choice.choice == 1) {
    NewDocument();
    BuildHistoryMenus();
    return;
  }
  const int f = std::max(Doc.FrameRate, 1);
  const auto ticked = [&](int page) {
    const std::size_t row = static_cast<std::size_t>(choice.bySeconds ? page / f : page);
    return row < choice.ticks.size() && choice.ticks[row];
  };
  platform::Ui().ProgressStart({}, static_cast<int>(choice.ticks.size()));
  AnsiString text;
  int kept = 0;
  for (int i = 0; i < Doc.PageCount; ++i) {
    if (!choice.bySeconds || i % f == 0) platform::Ui().ProgressStep(1);
    if (ticked(i)) continue;
    AppendPageBlock(*this, text, i);
    ++kept;
  }
  platform::Ui().ProgressFinish();
  // Rows that cover no page (a list from another document) delete nothing
  // more; a choice that would leave no page starts nothing new either.
  if (kept == 0) {
    ShowFloatMessage(platform::Utf8ToGbk(kKeepOnePage));
    return;
  }
  RebuildWithUndo(*this, text, 0, false);
}

// --- Intervals -------------------------------------------------------------------------------------

void TForm1::K5Click() {
  if (Doc.PageCount <= 0) return;
  int n = 0;
  if (!AskCount(*this, "请输入间隔插入的页数", n, 1) || n < 1) return;
  AnsiString text;
  platform::Ui().ProgressStart({}, Doc.PageCount);
  for (int i = 0; i < Doc.PageCount; ++i) {
    platform::Ui().ProgressStep(1);
    AnsiString page;
    AppendPageBlock(*this, page, i);
    for (int k = 0; k <= n; ++k) text += page;
  }
  platform::Ui().ProgressFinish();
  RebuildWithUndo(*this, text, 0);
}

void TForm1::L8Click() {
  if (Doc.PageCount <= 0) return;
  int n = 0;
  if (!AskCount(*this, "请输入间隔删除的页数", n, 1) || n < 1) return;
  AnsiString text;
  for (int i = 0; i < Doc.PageCount; i += n + 1) AppendPageBlock(*this, text, i);
  RebuildWithUndo(*this, text, 0);
}

// --- Taking and putting pages ----------------------------------------------------------------------

void TForm1::N27Click() {
  if (CurrentPage() == nullptr) return;
  const int c = Doc.CurPage;
  int n = 0;
  if (!AskCount(*this, "请输入页数", n, Doc.PageCount - c)) return;
  AnsiString held;
  for (int i = c; i < std::min(c + n, Doc.PageCount); ++i) AppendPageBlock(*this, held, i, false);
  HeldPagesText = held;
  if (!held.empty()) Messages.ShowFloatMessage("已提取"_gbk + IntToText(std::min(c + n, Doc.PageCount) - c) + "页，选【放下提取页】放下。"_gbk);
}

void TForm1::N28Click() {
  if (CurrentPage() == nullptr || HeldPagesText.empty()) return;
  const int c = Doc.CurPage;
  AnsiString text;
  AppendRun(*this, text, 0, c);
  text += HeldPagesText;
  AppendRun(*this, text, c + 1, Doc.PageCount - 1);
  ForgetMergeRecord(*this);
  RebuildWithUndo(*this, text, c);
}

// --- Copying over neighbours -----------------------------------------------------------------------

void TForm1::NP1Click() {
  if (CurrentPage() == nullptr) return;
  const int c = Doc.CurPage;
  if (c <= 0) return;
  int n = 0;
  if (!AskCount(*this, "请输入页数", n)) return;
  if (c - n < 0) {
    Tell("超出范围"_gbk);
    return;
  }
  if (n <= 0) return;  // the page itself: nothing changes
  CopyContentOver(*this, c - n, {c});
}

void TForm1::N11Click() {
  if (CurrentPage() == nullptr || Doc.CurPage <= 0) return;
  CopyContentOver(*this, Doc.CurPage - 1, {Doc.CurPage});
}

void TForm1::A4Click() {
  if (CurrentPage() == nullptr) return;
  const int c = Doc.CurPage;
  if (c <= 0) return;
  int n = 0;
  if (!AskCount(*this, "请输入页数", n)) return;
  const int last = n == 0 ? 0 : std::max(c - n, 0);
  std::vector<int> targets;
  for (int i = c - 1; i >= last; --i) targets.push_back(i);
  if (n < 0) targets.clear();
  CopyContentOver(*this, c, targets);
}

void TForm1::U2Click() {
  if (CurrentPage() == nullptr) return;
  const int c = Doc.CurPage;
  if (c >= Doc.PageCount - 1) return;
  int n = 0;
  if (!AskCount(*this, "请输入页数", n)) return;
  const int last = n == 0 ? Doc.PageCount - 1 : std::min(c + n, Doc.PageCount - 1);
  std::vector<int> targets;
  for (int i = c + 1; i <= last; ++i) targets.push_back(i);
  if (n < 0) targets.clear();
  CopyContentOver(*this, c, targets);
}

// --- Narration -------------------------------------------------------------------------------------

void TForm1::N29Click() {
  if (CurrentPage() == nullptr) return;
  if (!IsVoicePoint(*this, Doc.CurPage)) {
    Tell("没有发现该页有声音"_gbk);
    return;
  }
  HeldSoundPage = Doc.CurPage;
  Messages.ShowFloatMessage("声音已提取，到要放下的页选【----放下声音】。"_gbk);
}

void TForm1::L3Click() {
  if (CurrentPage() == nullptr) return;
  TP* held = Doc.Page(HeldSoundPage);
  if (HeldSoundPage < 0 || held == nullptr) {
    Tell("没有提取声音"_gbk);
    return;
  }
  const int c = Doc.CurPage;
  if (c == HeldSoundPage) return;
  TP& page = *CurrentPage();
  if (IsVoicePoint(*this, c) &&
      platform::Ui().ShowMessage("该页存在声音，替换吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) !=
          platform::kIdYes)
    return;
  held->ParseRawText();
  Doc.SaveUndoSnapshot();
  page.HasVoice = held->HasVoice;
  page.voice_name = held->voice_name;
  page.voice_nameb = held->voice_nameb;
  page.voice_txt = held->voice_txt;
  page.voice_speed = held->voice_speed;
  page.voice_rate = held->voice_rate;
  page.voice_type = held->voice_type;
  held->ClearVoice();
  MarkPagePicturesStale(page);
  MarkPagePicturesStale(*held);
  Doc.DocModified = true;
  InvalidatePageCache();
  RefreshPageList();
}

int TForm1::VoicePointFrom(int step) {
  for (int i = Doc.CurPage + step; Doc.CurPage >= 0 && i >= 0 && i < Doc.PageCount; i += step)
    if (IsVoicePoint(*this, i)) return i;
  return -1;
}

void TForm1::N116Click() {
  const int i = VoicePointFrom(1);
  if (i < 0) return;
  Doc.CurPage = i;
  ShowCurrent(*this, true);
}

void TForm1::J3Click() {
  const int i = VoicePointFrom(-1);
  if (i < 0) return;
  Doc.CurPage = i;
  ShowCurrent(*this, true);
}

}  // namespace hlxk
