/*
 * Prepares the start picture and draws lines of text over the frames. LoadStartTexts fills a
 * shared state, and InstallStartTextOverlay registers DrawStartTexts, which pages through that
 * state on each frame while it is switched on. The cover is separate: it is drawn at once, or the
 * name of a built-in background is returned in its place.
 */
#include "editor/start_animation.h"

#include <algorithm>
#include <cmath>

#include "editor/block_editor_services.h"
#include "foundation/work_files.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/string_list.h"
#include "runtime/frame_overlay.h"
#include "shapes/picture_loading.h"

namespace hlxk {

using namespace hlxk::literals;

TStartTexts& StartTexts() {
  static TStartTexts texts;
  return texts;
}

void LoadStartTexts(std::string_view exeDir) {
  TStartTexts& t = StartTexts();
  // A negative line makes the next draw start the clock, so the first three lines get their full
  // time however long ago they were loaded.
  t.Line = -1;
  t.Tick = 0;
  const AnsiString file = AnsiString(exeDir) + "\\start\\text.txt";
  t.Texts = platform::FileExists(file) ? ReadTextFile(file) : AnsiString();
}

void DrawStartTexts(platform::TBitmap& frame) {
  TStartTexts& t = StartTexts();
  if (!t.On) return;
  const uint32_t now = platform::Clock().TickCount();
  if (t.Line < 0) {
    t.Tick = now;
    t.Line = 0;
  }
  const TStringList lines(t.Texts);
  // Each page stays for 5 seconds; the unsigned difference stays right when the tick count wraps.
  // Seven lines give pages starting at 0, 3 and 6, the last with a single line, then 0 again.
  if (now - t.Tick > 5000) {
    t.Tick = now;
    t.Line += 3;
    if (t.Line >= lines.Count()) t.Line = 0;
  }
  TCanvas& c = *frame.Canvas;
  const platform::TFont saved = *c.Font;
  c.Font->Name = "黑体"_gbk;
  c.Font->SetSize(40);
  c.Brush->Style = platform::bsClear;
  int y = 50;
  for (int i = t.Line; i < lines.Count() && i < t.Line + 3; ++i) {
    const AnsiString& line = lines[i];
    const int x = (frame.Width() - c.TextWidth(line)) / 2;
    c.Font->Color = platform::clBlack;
    c.TextOut(x, y, line);
    c.TextOut(x + 2, y, line);
    c.TextOut(x, y + 2, line);
    // White comes last, in the middle of the three black copies, which remain visible as a dark
    // edge on a bright frame.
    c.Font->Color = platform::clWhite;
    c.TextOut(x + 1, y + 1, line);
    const int h = c.TextHeight(line);
    // Advances by five thirds of the text height: 60 pixels give a step of 100.
    y += h + (2 * h) / 3;
  }
  *c.Font = saved;
}

void InstallStartTextOverlay() { SetFrameOverlay(DrawStartTexts); }

TRect StartCoverRect(int pw, int ph, int bw, int bh) {
  // The larger ratio fills the whole target and lets the rest hang over evenly: 400 x 200 into 800
  // x 600 has ratios 2 and 3, so it becomes 1200 x 600 at {-200, 0, 1000, 600}. The picture's
  // sides must not be 0, which DrawStartCover checks first.
  const double s = std::max(static_cast<double>(bw) / pw, static_cast<double>(bh) / ph);
  const int w = static_cast<int>(std::floor(pw * s));
  const int h = static_cast<int>(std::floor(ph * s));
  const int left = (bw - w) / 2;
  const int top = (bh - h) / 2;
  return TRect{left, top, left + w, top + h};
}

bool DrawStartCover(std::string_view picture, platform::TBitmap& back) {
  platform::TBitmap cover;
  if (!LoadImageAsBitmap(cover, picture) || cover.Width() == 0 || cover.Height() == 0) return false;
  back.Canvas->StretchDraw(StartCoverRect(cover.Width(), cover.Height(), back.Width(), back.Height()), cover);
  return true;
}

AnsiString StartBackgroundFor(int n) {
  static const char* names[6] = {"aa_bk_yuanshan", "aa_bk_caodi",  "aa_bk_stone1",
                                 "aa_bk_tianjian", "aa_bk_yewai", "aa_bk_beiguo"};
  return n >= 0 && n < 6 ? AnsiString(names[n]) : AnsiString(names[0]);
}

// An empty result means that the cover is already drawn on `back`; otherwise the caller gets a
// background name and `back` is untouched by this function. The 6 must match the number of names
// in StartBackgroundFor.
AnsiString PickStartCover(std::string_view coverPicture, platform::TBitmap& back) {
  if (!coverPicture.empty() && DrawStartCover(coverPicture, back)) return {};
  platform::Random().Randomize();
  return StartBackgroundFor(platform::Random().Random(6));
}

}  // namespace hlxk
