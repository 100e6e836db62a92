/*
 * Lays a panel of face buttons over the character panel and keeps its visibility in step with the
 * form. InstallHeadPanel builds everything hidden and wires the presses to TForm1. SyncHeadPanel
 * later finds the widgets by object name and shows, places or hides them from the flags
 * HeadPanelVisible and MouthPanelVisible. Installation must therefore come first, and the names
 * used in both places must agree. Presses on the free area of the panel are handled by the frame
 * itself, which drags the whole character panel.
 */
#include "editor/ui/head_panel_widget.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "editor/main_window_model.h"
#include "editor/ui/sided_button.h"
#include "platform/gbk.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kButtonWidth = 44, kButtonHeight = 22;

// A press on the head panel hides the hand functions and drags the
// character panel it lies on.
class THeadPanelFrame : public QFrame {
 public:
  THeadPanelFrame(QWidget* parent, TForm1& form) : QFrame(parent), form_(form) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Any mouse button closes the hand functions, while only the left one starts a drag. The flag
    // is cleared before the view is told, so the view finds the new state.
    if (form_.HandFunPanelVisible) {
      form_.HandFunPanelVisible = false;
      form_.View().SidePanelsChanged();
    }
    // Global coordinates are needed because the panel moves under the pointer; a local position
    // would shift along with it.
    grab_ = event->globalPosition().toPoint();
    dragging_ = event->button() == Qt::LeftButton;
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!dragging_) return;
    QWidget* man = parentWidget();
    const QPoint now = event->globalPosition().toPoint();
    // Example: with the panel at (100, 50), a pointer going from (300, 200) to (310, 195) moves it
    // to (110, 45). grab_ then takes the new position, so each event adds just its own step.
    man->move(man->pos() + now - grab_);
    grab_ = now;
  }
  void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

 private:
  TForm1& form_;
  QPoint grab_;
  bool dragging_ = false;
};

SidedButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint, int x, int y,
                    int width = kButtonWidth) {
  auto* b = new SidedButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(platform::Utf8ToGbk(caption)));
  b->setToolTip(Q(platform::Utf8ToGbk(hint)));
  b->setAutoRaise(true);
  b->setGeometry(x, y, width, kButtonHeight);
  return b;
}

// A button of the panel and what it passes on (a face step, a group of
// pages).
template <class Kind>
struct TPanelButton {
  const char* name;
  const char* caption;
  const char* hint;
  Kind kind;
};

constexpr TPanelButton<TForm1::THeadStep> kStepButtons[] = {
    {"SpeedButton87", "眼睛", "眼睛动作微调", TForm1::THeadStep::kEye},
    {"SpeedButton51", "眼珠", "眼珠动作微调", TForm1::THeadStep::kEyeball},
    {"SpeedButton98", "眉毛", "眉毛动作微调", TForm1::THeadStep::kBrow},
    {"SpeedButton36", "鼻子", "鼻子位置微调", TForm1::THeadStep::kNose},
    {"SpeedButton37", "转头", "左右转头", TForm1::THeadStep::kTurn},
    {"SpeedButton74", "抬头", "抬头低头", TForm1::THeadStep::kNod},
    {"SpeedButton41", "偏头", "左右偏头", TForm1::THeadStep::kTilt},
};

struct TMouthButton {
  const char* name;
  const char* caption;
  // Handed to N_SB_SmileMouseDown, which tells the mouth shapes apart by it alone.
  int tag;
};

constexpr TMouthButton kMouthButtons[] = {
    {"N_SB_Smile", "微笑", 10},    {"SpeedButton91", "张嘴", 20}, {"SpeedButton99", "痛苦", 30},
    {"SpeedButton100", "大笑", 40}, {"SpeedButton101", "抿嘴", 50}, {"SpeedButton88", "嘟嘴", 60},
};

constexpr TPanelButton<TForm1::THeadPages> kPagesButtons[] = {
    {"SpeedButton75", "摇头页", "生成一组摇头页面", TForm1::THeadPages::kShake},
    {"SpeedButton85", "点头页", "生成一组点头页面", TForm1::THeadPages::kNod},
    {"SpeedButton89", "说话页", "生成一组说话页面", TForm1::THeadPages::kSpeak},
    {"SpeedButton86", "语音页", "生成合成语音说话页面", TForm1::THeadPages::kSpeech},
};

// Red is the low byte: 0xC08040 gives red 64, green 128 and blue 192. Only the background role
// changes, which shows because the panels fill their background automatically.
QPalette PanelPalette(const QWidget* like, int colour) {
  QPalette look = like->palette();
  look.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  return look;
}

}  // namespace

void InstallHeadPanel(QWidget* characterPanel, TForm1& form) {
  TForm1* f = &form;
  auto* head = new THeadPanelFrame(characterPanel, form);
  head->setObjectName(QStringLiteral("PnHead"));
  head->setFrameStyle(QFrame::Panel | QFrame::Raised);
  head->setAutoFillBackground(true);

  const auto left = [](TMouseButton b) { return b == TMouseButton::kLeft; };
  Button(head, "SpeedButton92", "返回", "返回", 2, 2)->OnPress([f, left](TMouseButton b) {
    if (left(b)) f->CloseHeadPanel(true);
  });
  // The x of 0 is provisional; SyncHeadPanel moves the button to the right edge once the panel has
  // its width. It passes false to CloseHeadPanel where 返回 passes true.
  auto* close = Button(head, "SB_Head_Close", "×", "返回", 0, 2, 23);
  close->OnPress([f, left](TMouseButton b) {
    if (left(b)) f->CloseHeadPanel(false);
  });
  auto* base = new QLabel(Q("以正面为基础"_gbk), head);
  base->setObjectName(QStringLiteral("Label4"));
  base->setGeometry(4, 26, 130, 16);
  base->setAttribute(Qt::WA_TransparentForMouseEvents);  // the press drags the panel

  // Counts buttons, not lines; three share a line. Button 4 lands at x 4 + 45 = 49 and y 44 + 22 =
  // 66. The seven steps and the two buttons after the loop fill three lines exactly.
  int row = 0;
  for (const auto& s : kStepButtons) {
    const TForm1::THeadStep step = s.kind;
    Button(head, s.name, s.caption, s.hint, 4 + (row % 3) * (kButtonWidth + 1), 44 + (row / 3) * kButtonHeight)
        ->OnPress([f, step](TMouseButton b) { f->HeadStepMouseDown(step, b); });
    ++row;
  }
  Button(head, "SpeedButton20", "流泪", "流泪", 4 + (row % 3) * (kButtonWidth + 1), 44 + (row / 3) * kButtonHeight)
      ->OnPress([f, left](TMouseButton b) {
    if (left(b)) f->SpeedButton20Click();
  });
  ++row;
  Button(head, "Z_SB_Mouth", "嘴巴", "嘴巴动作微调", 4 + (row % 3) * (kButtonWidth + 1), 44 + (row / 3) * kButtonHeight)
      ->OnPress([f, left](TMouseButton b) {
    if (left(b)) f->Z_SB_MouthClick();
  });

  // The first free line below those three: 44 + 66 + 6 = 116. A fourth line of buttons above would
  // need the 3 raised.
  int y = 44 + 3 * kButtonHeight + 6;
  for (size_t i = 0; i < std::size(kPagesButtons); ++i) {
    const auto& p = kPagesButtons[i];
    const TForm1::THeadPages kind = p.kind;
    // Two columns 66 apart with buttons 65 wide; the third button, i = 2, goes to x 4 and y 138.
    Button(head, p.name, p.caption, p.hint, 4 + static_cast<int>(i % 2) * 66, y + static_cast<int>(i / 2) * kButtonHeight,
           65)
        ->OnPress([f, kind, left](TMouseButton b) {
      if (left(b)) f->GenerateHeadPages(kind);
    });
  }
  // Skips the two lines of page buttons, giving 116 + 44 + 6 = 166.
  y += 2 * kButtonHeight + 6;
  Button(head, "SpeedButton93", "新建表情", "新建表情文件", 4, y, 65)->OnPress([f, left](TMouseButton b) {
    if (left(b)) f->SpeedButton93Click();
  });
  Button(head, "SpeedButton49", "加载表情", "加载表情文件", 70, y, 65)->OnPress([f, left](TMouseButton b) {
    if (left(b)) f->SpeedButton49Click();
  });

  // The mouth shapes, over the buttons below the 嘴巴 button.
  auto* mouth = new QFrame(head);
  mouth->setObjectName(QStringLiteral("PnMouth"));
  mouth->setFrameStyle(QFrame::Panel | QFrame::Raised);
  mouth->setAutoFillBackground(true);
  for (size_t i = 0; i < std::size(kMouthButtons); ++i) {
    const TMouthButton& m = kMouthButtons[i];
    const int tag = m.tag;
    Button(mouth, m.name, m.caption, m.caption, 2 + static_cast<int>(i % 2) * (kButtonWidth + 1),
           2 + static_cast<int>(i / 2) * kButtonHeight)
        ->OnPress([f, tag](TMouseButton b) { f->N_SB_SmileMouseDown(tag, b); });
  }
  // Fits the two columns and three lines of shapes: 94 by 70. More shapes in the table need a
  // larger frame.
  mouth->resize(2 * (kButtonWidth + 1) + 4, 3 * kButtonHeight + 4);
  mouth->hide();
  // Hidden explicitly, since Qt would otherwise show the child together with its parent.
  head->hide();
}

void SyncHeadPanel(QWidget* characterPanel, TForm1& form) {
  auto* head = characterPanel->findChild<QWidget*>(QStringLiteral("PnHead"));
  if (head == nullptr) return;
  if (!form.HeadPanelVisible) {
    head->hide();
    return;
  }
  // Size, colour and the place of the close button are taken at the change from hidden to shown; a
  // repeated call while the panel is open leaves them alone.
  if (head->isHidden()) {
    // The size must be set before show below, because the show event is what makes the hand
    // palette lay itself out from the panel's width and height.
    head->setGeometry(0, 0, characterPanel->width(), characterPanel->height());
    head->setPalette(PanelPalette(head, form.UiColour));
    if (auto* close = head->findChild<QWidget*>(QStringLiteral("SB_Head_Close")))
      close->move(head->width() - close->width() - 2, close->y());
  }
  if (auto* mouth = head->findChild<QWidget*>(QStringLiteral("PnMouth"))) {
    if (form.MouthPanelVisible) {
      mouth->setPalette(PanelPalette(mouth, form.UiColour));
      mouth->move(48, 88);
      // Widgets made in the panel later, such as the hand palette's, would otherwise lie above the
      // mouth shapes.
      mouth->raise();
      mouth->show();
    } else {
      mouth->hide();
    }
  }
  head->raise();
  head->show();
}

}  // namespace hlxk
