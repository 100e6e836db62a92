/*
 * Edits the list of variants of one skeleton part as a row of numbered cards with previews. The
 * texts and the current position live in variants_, while a card holds just the index of the
 * variant it shows, or -1 when it is free. Commands change variants_ first, then bring the card
 * indexes into step, and after that place and mark the cards. The order of cards_ means nothing,
 * since position and number come from the index. Freed cards are hidden and used again.
 */
#include "chartools/ui/skeleton_part_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "chartools/ui/face_editor_dialog.h"
#include "editor/element_panels.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Card i stands at i * 190 + 10, so card 2 is at 390, and cards 180 wide leave gaps of 10.
constexpr int kCardWidth = 180, kCardHeight = 185, kCardStep = 190, kCardMargin = 10;
constexpr int kTitleHeight = 24;
// The joint number for which the face buttons are shown and the face editor is opened with "Face".
constexpr int kHeadJoint = 20;
const QColor kCurrentTitle(125, 249, 242);

// The picture of a card: a click chooses it, a double-click chooses it and
// closes the editor with OK.
class TCardPicture : public QLabel {
 public:
  TCardPicture(QWidget* parent, std::function<void(bool)> pressed)
      : QLabel(parent), pressed_(std::move(pressed)) {}

 protected:
  // Qt sends an ordinary press before the double-click, so pressed_(false) has already run when
  // pressed_(true) comes.
  void mousePressEvent(QMouseEvent*) override { pressed_(false); }
  void mouseDoubleClickEvent(QMouseEvent*) override { pressed_(true); }

 private:
  std::function<void(bool)> pressed_;
};

// The number strip of a card: a press on it chooses the card. The three small buttons are its
// children and take their own clicks.
class TCardTitle : public QLabel {
 public:
  TCardTitle(QWidget* parent, std::function<void()> pressed) : QLabel(parent), pressed_(std::move(pressed)) {}

 protected:
  void mousePressEvent(QMouseEvent*) override { pressed_(); }

 private:
  std::function<void()> pressed_;
};

}  // namespace

// One card: its title strip with the card's three buttons and its picture.
class TVariantCard : public QFrame {
 public:
  // The handlers capture the card and read index at the moment of the click. A captured number
  // would go stale, because cards are renumbered by moves and deletions and reused for other
  // variants.
  TVariantCard(Tdlg_skeleton_sc_edit& dialog, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    resize(kCardWidth, kCardHeight);
    title = new TCardTitle(this, [this, &dialog] { dialog.ChooseCard(index); });
    title->setGeometry(2, 2, kCardWidth - 4, kTitleHeight);
    title->setAlignment(Qt::AlignCenter);
    title->setAutoFillBackground(true);
    const auto button = [this](const char* hint, const char* glyph, int x) {
      auto* b = new QToolButton(title);
      b->setAutoRaise(true);
      b->setToolTip(Q(platform::Utf8ToGbk(hint)));
      b->setText(Q(platform::Utf8ToGbk(glyph)));
      b->setGeometry(x, 1, 22, 22);
      return b;
    };
    connect(button("复制一个", "复", 2), &QToolButton::clicked, this,
            [this, &dialog] { dialog.DuplicateClick(index); });
    // The card is chosen before the editor opens, so the variant being edited is also the current
    // one.
    connect(button("编辑", "编", 24), &QToolButton::clicked, this, [this, &dialog] {
      dialog.ChooseCard(index);
      dialog.EditClick(index);
    });
    // The title is 176 wide, which puts this button at 152, against the right end.
    connect(button("删除", "删", title->width() - 24), &QToolButton::clicked, this,
            [this, &dialog] { dialog.DeleteClick(index); });
    picture = new TCardPicture(this, [this, &dialog](bool twice) {
      dialog.ChooseCard(index);
      if (twice) dialog.done(1);
    });
    picture->setGeometry(0, kTitleHeight + 2, kVariantPreviewWidth, kVariantPreviewHeight - 2);
  }

  // Ties the card to variant i and makes it visible; the number shown counts from 1. The picture
  // is not touched, so DrawCard has to follow.
  void Show(int i) {
    index = i;
    title->setText(QString::number(i + 1));
    show();
  }
  void Mark(bool current) {
    QPalette p = title->palette();
    // The colour shows because the title fills its own background. An unmarked title takes the
    // card's button colour.
    p.setColor(QPalette::Window, current ? kCurrentTitle : palette().color(QPalette::Button));
    title->setPalette(p);
  }

  // The variant shown, counted from 0; -1 marks a card free for reuse.
  int index = -1;
  TCardTitle* title = nullptr;
  TCardPicture* picture = nullptr;
};

Tdlg_skeleton_sc_edit::Tdlg_skeleton_sc_edit(TFaceEditorHost* face, QWidget* parent)
    : QDialog(parent), face_(face) {
  setObjectName(QStringLiteral("dlg_skeleton_sc_edit"));
  resize(863, 257);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* row = new QHBoxLayout;
  outer->addLayout(row, 1);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // LayOutCards sets the strip's width from the number of variants, so the scroll area must not
  // resize it.
  ScrollBox1->setWidgetResizable(false);
  strip_ = new QWidget;
  strip_->resize(kCardMargin, kCardHeight + 4);
  ScrollBox1->setWidget(strip_);
  row->addWidget(ScrollBox1, 1);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFixedWidth(113);
  auto* buttons = new QVBoxLayout(panel);
  const auto add = [this, buttons](const char* name, const char* caption, auto slot) {
    auto* b = new QPushButton(Q(platform::Utf8ToGbk(caption)), this);
    b->setObjectName(QString::fromLatin1(name));
    // Without this a focused button would take Enter for itself; this way Enter stays with 确定, the
    // default button.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
    return b;
  };
  auto* moves = new QHBoxLayout;
  buttons->addLayout(moves);
  add("SpeedButton2", "左移", [this] { MoveClick(true); });
  add("SpeedButton1", "右移", [this] { MoveClick(false); });
  add("SpeedButton3", "清空", [this] { ClearClick(); });
  // -1 stands for the current variant; the cards' own buttons pass their index.
  add("Button3", "复制一个", [this] { DuplicateClick(-1); });
  add("Button4", "编辑", [this] { EditClick(variants_.Current()); });
  buttons->addStretch(1);
  add("Button1", "确定", [this] { done(1); })->setDefault(true);
  add("Button2", "取消", [this] { done(2); });
  row->addWidget(panel);

  // The bottom strip; its face buttons show only for the head bone.
  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("PnBottom"));
  bottom->setFixedHeight(kTitleHeight);
  outer->addWidget(bottom);
  PnFace = new QWidget(bottom);
  PnFace->setObjectName(QStringLiteral("PnFace"));
  // The two lists are read in parallel, so there must be a caption for each hint.
  const std::vector<AnsiString>& hints = PanelHints(TElementPanel::kFace);
  const std::vector<AnsiString>& captions = PanelCaptions(TElementPanel::kFace);
  for (size_t k = 0; k < hints.size(); ++k) {
    auto* b = new QToolButton(PnFace);
    b->setAutoRaise(true);
    b->setToolTip(Q(hints[k]));
    b->setText(Q(captions[k]).left(1));
    b->setGeometry(2 + 22 * static_cast<int>(k), 1, 22, 22);
    // Worked out once and captured by value, as the handler runs long after the loop has ended.
    const AnsiString command = FaceCommandForHint(hints[k]);
    connect(b, &QToolButton::clicked, this, [this, command] { ApplyCommand(command, "12"); });
  }
  PnFace->setGeometry(0, 0, 2 + 22 * static_cast<int>(hints.size()), kTitleHeight);
  PnFace->hide();


  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  QAction* copy = PopupMenu1->addAction(Q("复制至剪贴板(&C)"_gbk), this, [this] { CopyClick(); });
  copy->setObjectName(QStringLiteral("NN1"));
  QAction* paste = PopupMenu1->addAction(Q("从剪贴板粘贴(&V)"_gbk), this, [this] { PasteClick(); });
  paste->setObjectName(QStringLiteral("N1"));
  // Greyed without a variant in use, and without a text to paste.  (No
  // 刷新: every card is drawn again as its variant changes.)
  EnableWhileOpen(PopupMenu1, copy, [this] { return variants_.Valid(variants_.Current()); });
  EnableWhileOpen(PopupMenu1, paste, [] { return !Trim(ClipboardText()).empty(); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

// Frees the cards without deleting them; CardFor hands them out again.
void Tdlg_skeleton_sc_edit::HideCards() {
  for (TVariantCard* card : cards_) {
    card->hide();
    card->index = -1;
  }
}

// Looks for the card already showing the index, then for a free one, and makes a new one last,
// owned by the strip. A free or new card still has index -1 on return, until Show sets it.
TVariantCard& Tdlg_skeleton_sc_edit::CardFor(int index) {
  for (TVariantCard* card : cards_)
    if (card->index == index) return *card;
  // Cards of deleted variants are used again.
  for (TVariantCard* card : cards_)
    if (card->index < 0) return *card;
  cards_.push_back(new TVariantCard(*this, strip_));
  return *cards_.back();
}

void Tdlg_skeleton_sc_edit::AddCard(int index) {
  // Show must come first, because DrawCard finds the card by its index.
  CardFor(index).Show(index);
  DrawCard(index);
}

// Paints the variant's preview afresh onto its card; an index that no card has draws nothing.
void Tdlg_skeleton_sc_edit::DrawCard(int index) {
  for (TVariantCard* card : cards_) {
    if (card->index != index) continue;
    platform::TBitmap picture;
    variants_.PaintPreview(index, picture);
    card->picture->setPixmap(QPixmap::fromImage(picture.Image()));
  }
}

void Tdlg_skeleton_sc_edit::LayOutCards() {
  // Three variants give a strip of 10 + 3 * 190 = 580 pixels. The scroll range follows from this
  // width, so callers scroll after the layout.
  strip_->resize(kCardMargin + kCardStep * variants_.Count(), kCardHeight + 4);
  for (TVariantCard* card : cards_) {
    if (card->index < 0) {
      card->hide();
      continue;
    }
    card->move(card->index * kCardStep + kCardMargin, 0);
    card->title->setText(QString::number(card->index + 1));
  }
}

void Tdlg_skeleton_sc_edit::MarkCurrent() {
  // The test for 0 or more keeps free cards unmarked even if the current index were -1.
  for (TVariantCard* card : cards_) card->Mark(card->index >= 0 && card->index == variants_.Current());
}

int Tdlg_skeleton_sc_edit::ScrollPosition() const { return ScrollBox1->horizontalScrollBar()->value(); }

void Tdlg_skeleton_sc_edit::ScrollTo(int left) { ScrollBox1->horizontalScrollBar()->setValue(left); }

void Tdlg_skeleton_sc_edit::ScrollCurrentIntoView() {
  const int left = variants_.Current() * kCardStep + kCardMargin;
  const int view = ScrollBox1->viewport()->width();
  // Scrolls only when the card is partly out of view, and then brings it to the left edge. Card 4
  // spans 770 to 950; in a view 700 wide at position 0 it ends beyond 700, so the strip goes to
  // 770 or as far as the bar allows.
  if (left < ScrollPosition() || left + kCardWidth > ScrollPosition() + view) ScrollTo(left);
}

void Tdlg_skeleton_sc_edit::SetCaption(const AnsiString& caption) {
  // Kept apart from the window title because EditClick hands it to the face editor.
  caption_ = caption;
  setWindowTitle(Q(caption));
}

void Tdlg_skeleton_sc_edit::LoadVariants(int joint, const AnsiString& list_text) {
  // The old cards are freed before the new list is loaded, so that AddCard reuses them and none
  // keeps showing a variant of the former list.
  HideCards();
  variants_.Load(joint, list_text);
  for (int i = 0; i < variants_.Count(); ++i) AddCard(i);
  LayOutCards();
  MarkCurrent();
  ScrollCurrentIntoView();
  PnFace->setVisible(joint == kHeadJoint);
}

void Tdlg_skeleton_sc_edit::ApplyCommand(const AnsiString& name, const AnsiString& args) {
  // A refused command leaves the card and the marks as they were.
  if (!variants_.ApplyFaceCommand(name, args)) return;
  DrawCard(variants_.Current());
  MarkCurrent();
}

void Tdlg_skeleton_sc_edit::MoveClick(bool left) {
  const int from = variants_.Current();
  if (!variants_.MoveCurrent(left)) return;
  const int to = variants_.Current();
  // The two cards trade indexes and keep their pictures, so nothing is painted again. Moving 2 to
  // the left turns card 2 into 1 and card 1 into 2. The second test must remain an else, or the
  // card just set to 1 would be turned back into 2.
  for (TVariantCard* card : cards_) {
    if (card->index == from)
      card->index = to;
    else if (card->index == to)
      card->index = from;
  }
  LayOutCards();
  MarkCurrent();
  ScrollCurrentIntoView();
}

void Tdlg_skeleton_sc_edit::ClearClick() {
  HideCards();
  variants_.Reset();
  // Every card was freed above, so the row starts again with a card for variant 0.
  AddCard(0);
  LayOutCards();
  MarkCurrent();
}

void Tdlg_skeleton_sc_edit::DuplicateClick(int index) {
  // A negative answer means nothing was added. The other cards keep their indexes, so the code
  // relies on the copy being placed at the end, which is also where it scrolls.
  const int added = variants_.Duplicate(index < 0 ? variants_.Current() : index);
  if (added < 0) return;
  AddCard(added);
  LayOutCards();
  MarkCurrent();
  ScrollTo(ScrollBox1->horizontalScrollBar()->maximum());
}

// Returns true only when the editor was closed with 1 and the variant replaced. An index that is
// not valid, as the current one may be for Button4, opens nothing.
bool Tdlg_skeleton_sc_edit::EditClick(int index) {
  if (!variants_.Valid(index)) return false;
  Tdlg_face& editor = FaceEditorDialog(face_, this);
  const AnsiString text = variants_.Variant(index);
  editor.BeginEdit(caption_, variants_.Joint() == kHeadJoint ? "Face" : "", text);
  // The size adjustment is skipped for an empty variant and must follow BeginEdit, which gives the
  // editor its text.
  if (!text.empty()) editor.N_Adjust_SizeClick();
  if (editor.exec() != 1) return false;
  // The text is stored before drawing, since DrawCard paints from variants_.
  variants_.SetVariant(index, editor.GetGroupText());
  DrawCard(index);
  return true;
}

void Tdlg_skeleton_sc_edit::DeleteClick(int index) {
  const int before = variants_.Current();
  if (!variants_.Remove(index)) return;
  // Closes the gap in the numbering: deleting 1 of 0 to 3 frees that card and turns 2 and 3 into 1
  // and 2. Pictures stay with their cards, so none is redrawn.
  for (TVariantCard* card : cards_) {
    if (card->index == index) {
      card->hide();
      card->move(kCardMargin, 0);
      card->index = -1;
    } else if (card->index > index) {
      --card->index;
    }
  }
  LayOutCards();
  // The marks also need renewing when the current variant itself was deleted: its number may stay
  // the same while another card now bears it.
  if (variants_.Current() != before || before == index) MarkCurrent();
}

void Tdlg_skeleton_sc_edit::CopyClick() {
  if (variants_.Valid(variants_.Current())) SetClipboardText(variants_.Variant(variants_.Current()));
}

void Tdlg_skeleton_sc_edit::PasteClick() {
  // A clipboard without text gives no variant (not an empty one).
  const AnsiString text = ClipboardText();
  if (Trim(text).empty()) return;
  // The text goes in as it was on the clipboard; trimming served only to test for emptiness.
  const int added = variants_.Append(text);
  AddCard(added);
  LayOutCards();
  MarkCurrent();
  ScrollTo(ScrollBox1->horizontalScrollBar()->maximum());
}

void Tdlg_skeleton_sc_edit::ChooseCard(int index) {
  // When the model refuses the choice, the marks stay as they are.
  if (!variants_.Choose(index)) return;
  MarkCurrent();
}

void Tdlg_skeleton_sc_edit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc gives 2 like 取消; left to QDialog it would reject with 0.
    done(2);
    return;
  }
  QDialog::keyPressEvent(event);
}

void Tdlg_skeleton_sc_edit::wheelEvent(QWheelEvent* event) {
  // Down scrolls to the right, up to the left, 10 pixels a notch.
  ScrollTo(ScrollPosition() + (event->angleDelta().y() < 0 ? 10 : -10));
  event->accept();
}

Tdlg_skeleton_sc_edit& SkeletonPartDialog(TFaceEditorHost* face, QWidget* parent) {
  // The face host and the parent are used when the dialog is made; later calls return the existing
  // one and ignore both. If a parent has deleted it, the QPointer is null and a new one is made.
  static QPointer<Tdlg_skeleton_sc_edit> dialog;
  if (!dialog) dialog = new Tdlg_skeleton_sc_edit(face, parent);
  return *dialog;
}

}  // namespace hlxk
