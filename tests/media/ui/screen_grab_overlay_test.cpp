// The screen grab window as the user drives it: it covers the whole screen,
// a drag moves the selection and the buttons follow it, 确定 gives the
// chosen part and the colour, Esc and 取消 give nothing; the grab keeps
// what the selection covers of the screen, and without the window takes
// nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/ui/form_lookup.h"
#include "media/ui/screen_grab_overlay.h"
#include "platform/canvas.h"
#include "shapes/screen_capture.h"
#include "support/scoped_services.h"

namespace hlxk {
namespace {

using platform::TBitmap;

void PaintScreen(TBitmap& screen) {
  screen.SetSize(400, 200);
  screen.Canvas->Brush->Color = platform::clWhite;
  screen.Canvas->FillRect({0, 0, 400, 200});
  screen.Canvas->SetPixel(200, 100, platform::RGB(10, 20, 30));
}

TEST(ScreenGrabWindowTest, CoversTheScreenAndTheButtonsFollowADrag) {
  TBitmap screen(1, 1);
  PaintScreen(screen);
  Tdlg_screen_cut dialog;
  dialog.StartGrab(screen, 0);
  EXPECT_TRUE(dialog.windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(dialog.ButtonPanel->pos(), QPoint(300 - dialog.ButtonPanel->width() - 8, 150));

  // The inside dragged 20 right and 10 down moves the whole selection.
  QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
  QMouseEvent drag(QEvent::MouseMove, QPointF(220, 110), QPointF(220, 110), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&dialog, &drag);
  QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(220, 110));
  EXPECT_EQ(dialog.Chosen(), (TRect{120, 60, 320, 160}));
  EXPECT_EQ(dialog.ButtonPanel->pos(), QPoint(320 - dialog.ButtonPanel->width() - 8, 160));
  dialog.ReleaseBitmaps();
}

// What RunScreenGrab answers when the shown window is closed by the action.
struct TGrabCase {
  const char* name;
  int mode;
  void (*close)(Tdlg_screen_cut&);
  bool taken;
};

void PressEsc(Tdlg_screen_cut& dialog) {
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &esc);
}

TEST(ScreenGrabWindowTest, OkTakesTheSelectionAndColourEscAndCancelTakeNothing) {
  const TGrabCase cases[] = {
      {"确定, picture", 0, [](Tdlg_screen_cut& d) { d.OkButton->click(); }, true},
      {"确定, colour", 1, [](Tdlg_screen_cut& d) { d.OkButton->click(); }, true},
      {"取消", 0, [](Tdlg_screen_cut& d) { d.CancelButton->click(); }, false},
      {"Esc", 1, PressEsc, false},
  };
  TBitmap screen(1, 1);
  PaintScreen(screen);
  for (const TGrabCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTimer::singleShot(0, [&c] {
      auto* dialog = FindOrCreateForm<Tdlg_screen_cut>("Tdlg_screen_cut");
      ASSERT_TRUE(dialog->isVisible());
      c.close(*dialog);
    });
    TRect chosen{-1, -1, -1, -1};
    int colour = -1;
    EXPECT_EQ(RunScreenGrab(screen, c.mode, chosen, colour), c.taken);
    if (!c.taken) {
      EXPECT_EQ(chosen, (TRect{-1, -1, -1, -1}));
      EXPECT_EQ(colour, -1);
    } else if (c.mode == 1) {
      EXPECT_EQ(chosen, (TRect{140, 40, 260, 160}));
      EXPECT_EQ(colour, static_cast<int>(platform::RGB(10, 20, 30)));
    } else {
      EXPECT_EQ(chosen, (TRect{100, 50, 300, 150}));
    }
  }
}

// A grab window that answers with a set rectangle and colour.
class TAnsweringServices : public TMediaServices {
 public:
  TRect Answer;
  bool ScreenCut(int, const TBitmap&, TRect& chosen, int& colour) override {
    chosen = Answer;
    colour = 0x123456;
    return true;
  }
};

TEST(ScreenGrabWindowTest, TheGrabGivesThePartOnTheScreenAndNothingWithoutTheWindow) {
  QImage part;
  int colour = -1;
  SetMediaServices(nullptr);
  EXPECT_FALSE(GrabScreenPart(0, part, colour)) << "no window to choose with";
  EXPECT_FALSE(GrabScreenPart(1, part, colour));
  EXPECT_EQ(colour, -1);
  EXPECT_TRUE(part.isNull());

  TAnsweringServices answering;
  fakes::ScopedMedia useMedia{answering};
  const TSize screen = DesktopSize();
  ASSERT_GT(screen.cx, 40);
  struct TCase {
    TRect answer;
    bool taken;
    int w, h;
  };
  const TCase cases[] = {
      {{10, 10, 40, 30}, true, 30, 20},
      {{40, 30, 10, 10}, true, 30, 20},                         // dragged inside out
      {{-10, -20, 20, 30}, true, 20, 30},                       // past the top-left edge
      {{screen.cx - 5, 0, screen.cx + 50, 10}, true, 5, 10},    // past the right edge
      {{screen.cx + 5, 0, screen.cx + 50, 10}, false, 0, 0},    // off the screen
      {{10, 10, 10, 30}, false, 0, 0},                          // no width
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.answer.left << "," << c.answer.top << "," << c.answer.right << ","
                                    << c.answer.bottom);
    answering.Answer = c.answer;
    part = QImage();
    EXPECT_EQ(GrabScreenPart(0, part, colour), c.taken);
    EXPECT_EQ(part.size(), QSize(c.w, c.h));
  }
  EXPECT_TRUE(GrabScreenPart(1, part, colour));
  EXPECT_EQ(colour, 0x123456);
}

}  // namespace
}  // namespace hlxk
