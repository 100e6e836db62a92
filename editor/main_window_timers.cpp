// The main window's timers (form_timers.h): the blinking current-colour
// cell, the start of a random cover program, giving the keyboard focus back,
// and the background download of a notice picture.
#include "editor/block_editor_services.h"
#include "editor/main_window_model.h"
#include "foundation/background_download.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "shapes/picture_loading.h"

#include <QFile>

namespace hlxk {

namespace {

// The hint blinks this many ticks, then the cell looks as usual.
constexpr int kHintTicks = 20;

}  // namespace

void TForm1::StartColourCellHint(int blink) {
  HintBlink = blink;
  Timer_Hint.Interval = 300;
  Timer_Hint.Tag = 0;
  Timer_Hint.SetEnabled(true);
}

void TForm1::DrawCurrentColourCell(int tick) {
  if (!ColorBoxBmp || ColorBoxBmp->Empty()) return;
  TCanvas& c = *ColorBoxBmp->Canvas;
  const int w = ColorBoxBmp->Width(), h = ColorBoxBmp->Height();
  const int cell = h / std::max(1, ColourCells);
  const int r = CurColour & 0xFF, g = (CurColour >> 8) & 0xFF, b = (CurColour >> 16) & 0xFF;
  c.Pen->Width = 1;
  c.Pen->Color = tick % 2 == 1 ? platform::RGB(255 - r, 255 - g, 255 - b) : CurColour;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = CurColour;
  c.Rectangle(0, (ColourCells - 1) * cell, w, h);
  View().ColourPanelChanged();
}

void TForm1::Timer_HintTimer() {
  Timer_Hint.SetEnabled(false);
  if (HintBlink != 1) return;
  const int k = Timer_Hint.Tag;
  DrawCurrentColourCell(k);
  Timer_Hint.Tag = k + 1;
  if (k + 1 < kHintTicks)
    Timer_Hint.SetEnabled(true);
  else
    DrawCurrentColourCell(0);
}

void TForm1::Timer_StartTimer() {
  Timer_Start.SetEnabled(false);
  BlockEditorServices().RunRandomCoverProgram();
}

void TForm1::Timer_waitkeyTimer() {
  Timer_waitkey.SetEnabled(false);
  View().FocusEdit1();
}

void TForm1::Timer_FocusTimer() {
  Timer_Focus.SetEnabled(false);
  View().FocusEdit1();
}

// --- Notice pictures ---------------------------------------------------------------------------

bool IsNoticePictureName(std::string_view name) {
  if (name.empty() || name.find_first_of("\\/:") != std::string_view::npos) return false;
  const AnsiString ext = platform::ExtractFileExt(name);
  return EqualsNoCase(ext, ".gif") || EqualsNoCase(ext, ".jpg") || EqualsNoCase(ext, ".jpeg");
}

bool TForm1::ShowNoticePicture(const AnsiString& notice) {
  AnsiString address, link;
  int position = 0;
  TStringList items;
  SplitToListNonEmpty(";", notice, items);
  for (int i = 0; i < items.Count(); ++i) {
    const AnsiString& item = items[i];
    const AnsiString key = SplitBefore("=", item), value = SplitAfter("=", item);
    if (EqualsNoCase(key, "po")) position = TextToInt(value);
    else if (EqualsNoCase(key, "gif")) address = value;
    else if (EqualsNoCase(key, "com")) link = value;
  }
  const AnsiString name = SafeUrlFileName(address);
  if (!IsNoticePictureName(name)) return false;
  const AnsiString folder = WorkDir + "\\gif";
  const AnsiString path = platform::JoinPath(folder, name);
  if (platform::FileExists(path)) return NoticeDownloaded(folder, name, true, link, position);
  return DownloadNotice(folder, address, position, link);
}

bool TForm1::DownloadNotice(const AnsiString& folder, const AnsiString& address, int position,
                            const AnsiString& text) {
  if (!IsWebAddress(address) || !IsNoticePictureName(SafeUrlFileName(address))) return false;
  auto* read = new TRead_Adv(folder, true, position, text, address);
  std::weak_ptr<int> alive = NoticeAlive;
  read->OnDone = [this, alive](TRead_Adv& done) {
    if (alive.expired()) return;
    NoticeDownloaded(done.Folder, done.FileName, done.Succeeded, done.LinkText, done.Position);
  };
  read->Start();
  return true;
}

bool TForm1::NoticeDownloaded(const AnsiString& folder, const AnsiString& name, bool succeeded,
                              const AnsiString& text, int position) {
  if (!succeeded || !IsNoticePictureName(name)) return false;
  const AnsiString path = platform::JoinPath(folder, name);
  if (!platform::FileExists(path)) return false;
  // Decoded by the bounded loader first: a file that is no picture of its
  // kind, or too large a one, is deleted and nothing is shown.
  TBitmap check(1, 1);
  if (!LoadImageAsBitmap(check, path)) {
    QFile::remove(platform::ModelToQPath(path));
    return false;
  }
  return View().ShowNoticePicture(path, text, position);
}

}  // namespace hlxk
