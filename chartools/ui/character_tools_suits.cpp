// The character tools of suit and motion documents: the suit preview
// window, and the person pages it generates from a suit or a hand/foot
// motion document.
#include <QFile>

#include "chartools/suit_pages.h"
#include "chartools/suit_preview.h"
#include "chartools/ui/character_tools.h"
#include "chartools/ui/suit_view_dialog.h"
#include "document/document_file.h"
#include "document/page.h"
#include "editor/block_editor_documents.h"
#include "editor/main_display.h"
#include "editor/material_placing.h"
#include "editor/open_document.h"
#include "editor/suit_preview_host.h"
#include "editor/work_folders.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Dresses the selected figure of the current page; the float message when
// the text wears nothing.
void WearOnCurrentPage(TDocument& doc, TMainDisplay& display, const AnsiString& text, int flag) {
  // The two cache flags drop whether or not anything was worn, so a page whose figure may have
  // changed is not shown from its old cached pictures.
  TP* page = doc.Current();
  if (page == nullptr) return;
  if (page->DressFigure(text, flag) < 1) display.ShowFloatMessage("不是套装"_gbk);
  page->PlaybackCached = page->ThumbCached = false;
}

// The person's body placed on the current page as the named material, then
// dressed.
void PlaceDressedPerson(TOpenDocument& document, TMainDisplay& display, const AnsiString& name,
                        const AnsiString& body, const AnsiString& suit) {
  // Placing comes first because dressing acts on the selected figure of the current page.
  PlaceMaterialOnCurrentPage(document.Document(), name, {}, {true, true}, body);
  WearOnCurrentPage(document.Document(), display, suit, 1);
}

}  // namespace

// The window is made on the first call and kept for later ones; the panel colour goes in only at
// that moment.
Tdlg_suit_view& TCharacterTools::SuitView() {
  if (!suitView_) {
    suitView_ = std::make_unique<Tdlg_suit_view>(*this, hosts_.suits, hosts_.document.Document(), hosts_.display,
                                                 hosts_.folders.TempFolder(), window_);
    suitView_->SetColours(hosts_.suits.SuitPanelColour());
  }
  return *suitView_;
}

// The same command opens and closes the window. On opening, mode and text are set before the
// window is shown.
void TCharacterTools::SuitPreviewClick() {
  Tdlg_suit_view& view = SuitView();
  if (view.isVisible()) {
    view.close();
    return;
  }
  TDocument& doc = hosts_.document.Document();
  TP* page = doc.Current();
  if (page != nullptr) {
    // The raw text is parsed before the page's facing, style and suit text are read from it below.
    page->ParseRawText();
    hosts_.suits.SetSuitFacing(page->suit_ori);
  }
  // Kind 0 shows the suit text of all pages together; any other kind shows the current page alone.
  // Without a page the text stays empty and the window still opens.
  const int kind = doc.SuitDocumentKind();
  view.SetMode(kind);
  AnsiString text;
  if (kind == 0) {
    text = AllPagesSuitText(doc);
  } else if (page != nullptr) {
    if (kind == 3) {
      // The style number minus 200 is the code of the face part: style "217" looks up code 17 and
      // also turns ChildHair on.
      view.ChildHair = page->suitStyle == "217";
      view.HeadPartKey = FacePartKeyByCode(TextToInt(page->suitStyle) - 200);
    }
    text = page->GetSuitMaterialText(doc.PaperWidth, doc.PaperHeight);
  }
  view.ShowSuit(text, 1);
  view.show();
}

// The pointer is tested directly, since going through SuitView() would create a window only to
// close it.
void TCharacterTools::CloseSuitPreview() {
  if (suitView_ && suitView_->isVisible()) suitView_->close();
}

void TCharacterTools::SetSuitPreviewBody(const AnsiString& body) { SuitView().MotionBody = body; }

// Makes one page for each angle the suit offers. The answer is false only when the question about
// unsaved changes stops it.
bool TCharacterTools::GenerateSuitPages(const AnsiString& suit) {
  if (!hosts_.documents.AskSaveChanges()) return false;
  hosts_.documents.StartNewDocument();
  TOpenDocument& document = hosts_.document;
  TDocument& doc = document.Document();
  const AnsiString name = "人_"_gbk + ShortTimeStamp(platform::Clock().Now());
  bool first = true;
  for (int angle : OfferedSuitAngles(suit)) {
    // The first angle uses the page the new document already has, and a page is appended only if
    // there is none. With three angles and one page present, two pages are appended.
    if (first && doc.Current() == nullptr) doc.CurPage = document.AppendNewPage();
    if (!first) doc.CurPage = document.AppendNewPage();
    first = false;
    if (TP* page = doc.Current()) page->suit_ori = angle;
    PlaceDressedPerson(document, hosts_.display, name, StandardBodyForAngle(angle), suit);
  }
  FinishGeneratedPages();
  return true;
}

// Every frame is collected as text before the new document starts, because motion refers to the
// open document that is about to be replaced.
bool TCharacterTools::GenerateMotionFilePages(const AnsiString& body, int repeats) {
  TDocument& motion = hosts_.document.Document();
  const int n = MaxSuitRepeat(motion);
  if (n == 0) return false;
  const int low = hosts_.suits.SuitFrameStyleLow(), high = hosts_.suits.SuitFrameStyleHigh();
  std::vector<AnsiString> frames;
  for (int i = 0; i < n; ++i) {
    TStringList texts;
    CollectSuitFrameAt(motion, i, low, high, texts);
    // A repeat count below 1 counts as 1. Two frames with repeats 3 give the entries 0, 0, 0, 1,
    // 1, 1, each becoming a page.
    for (int r = 0; r < std::max(repeats, 1); ++r) frames.push_back(texts.Text());
  }
  if (!hosts_.documents.AskSaveChanges()) return false;
  hosts_.documents.StartNewDocument();
  TOpenDocument& document = hosts_.document;
  TDocument& doc = document.Document();
  const AnsiString name = "人_"_gbk + ShortTimeStamp(platform::Clock().Now());
  platform::Ui().ProgressStart({}, static_cast<int>(frames.size()));
  for (size_t i = 0; i < frames.size(); ++i) {
    if (i > 0 || doc.Current() == nullptr) doc.CurPage = document.AppendNewPage();
    PlaceDressedPerson(document, hosts_.display, name, body, frames[i]);
    platform::Ui().ProgressStep(1);
  }
  platform::Ui().ProgressFinish();
  FinishGeneratedPages();
  return true;
}

void TCharacterTools::FinishGeneratedPages() {
  TDocument& doc = hosts_.document.Document();
  doc.DocModified = true;
  // The page cache goes before page 0 is shown, so the display does not draw from the former
  // document's pages.
  hosts_.display.InvalidatePageCache();
  hosts_.display.ShowPage(0);
  hosts_.display.RefreshLists();
  hosts_.display.UpdateSelectionPanels();
}

}  // namespace hlxk
