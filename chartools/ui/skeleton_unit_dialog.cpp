/*
 * Offers the parts of a drawn figure as buttons and asks how a copied part is to be put there.
 * Each button carries its bone tag as a Qt property and its label as a tool tip; a click, or
 * SelectTarget from code, ends in ChooseBodyPart, which stores the tag in TargetTag and copies the
 * label into RG1's title. That title also serves as state: ApplyFaceRule compares it with the face
 * label to decide whether RG2 is shown. The answer is left in TargetTag, AddOrReplace() and
 * FacePart().
 */
#include "chartools/ui/skeleton_unit_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/text_helpers.h"
#include "platform/qt_text.h"

namespace hlxk {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The figure drawn under the buttons: a head, a neck, the body and the
// limbs as thick strokes.
class FigurePicture : public QWidget {
 public:
  explicit FigurePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image2"));
    // The size is fixed because the strokes below and the button centres in kParts are absolute
    // pixels of this widget.
    setFixedSize(220, 330);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Round caps fill the joints where two strokes share an end point, such as the elbow at (60,
    // 140).
    p.setPen(QPen(QColor(150, 150, 150), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(110, 70, 110, 90);     // neck
    p.drawLine(110, 95, 110, 170);    // body
    p.drawLine(110, 100, 60, 140);    // arms
    p.drawLine(60, 140, 40, 190);
    p.drawLine(110, 100, 160, 140);
    p.drawLine(160, 140, 180, 190);
    p.drawLine(110, 170, 85, 240);    // legs
    p.drawLine(85, 240, 80, 300);
    p.drawLine(110, 170, 135, 240);
    p.drawLine(135, 240, 140, 300);
    // The head comes last so that it covers the upper end of the neck stroke: it reaches down to y
    // = 72, the neck starts at 70.
    p.setBrush(QColor(230, 210, 190));
    p.setPen(QPen(QColor(150, 150, 150), 2));
    p.drawEllipse(QPoint(110, 40), 30, 32);
  }
};

// One button on the figure. The hint is more than a tool tip: it becomes RG1's title, and the face
// rule compares it, so the face entry's text must stay the same as the one in ApplyFaceRule.
struct TPartButton {
  const char* name;
  const char* hint;
  int tag;
  int x, y;  // centre on the figure
};
// The bone tags of the skeleton figure; the figure faces the viewer, so its
// right side is on the picture's left.
const TPartButton kParts[] = {
    {"BB_Man0", "脸", 20, 110, 40},        {"SpeedButton55", "脖子", 19, 110, 80},
    {"SpeedButton56", "上衣", 0, 110, 130}, {"SpeedButton57", "下衣", 10, 110, 175},
    {"SpeedButton58", "右上臂", 6, 80, 118}, {"SpeedButton59", "左上臂", 2, 140, 118},
    {"SpeedButton60", "左下臂", 3, 172, 165}, {"SpeedButton61", "右下臂", 7, 48, 165},
    {"SpeedButton62", "左手", 4, 185, 200},   {"SpeedButton63", "右手", 8, 35, 200},
    {"SpeedButton64", "左大腿", 12, 127, 210}, {"SpeedButton65", "右大腿", 16, 93, 210},
    {"SpeedButton66", "左小腿", 13, 139, 270}, {"SpeedButton67", "右小腿", 17, 81, 270},
    {"SpeedButton68", "左脚", 14, 150, 310},   {"SpeedButton69", "右脚", 18, 70, 310},
};

// The lowest byte is red, so 0x00FF8000 gives red 0, green 128 and blue 255.
QColor FromColour(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

}  // namespace

Tdlg_skeleton_unit::Tdlg_skeleton_unit(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_skeleton_unit"));
  setWindowTitle(U("复制到"));
  auto* column = new QVBoxLayout(this);
  PnMan = new QWidget(this);
  PnMan->setObjectName(QStringLiteral("PnMan"));
  PnMan->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(PnMan);
  auto* figure = new FigurePicture(PnMan);
  row->addWidget(figure);
  // The buttons are children of the figure and stand outside its parent's layout, so their
  // positions count from the figure's own corner.
  for (const TPartButton& part : kParts) {
    auto* b = new QToolButton(figure);
    b->setObjectName(QString::fromLatin1(part.name));
    b->setToolTip(U(part.hint));
    b->setProperty("tag", part.tag);
    b->setFixedSize(18, 18);
    // Half of the 18 pixel button is taken off to centre it: the face at (110, 40) is placed at
    // (101, 31).
    b->move(part.x - 9, part.y - 9);
    connect(b, &QToolButton::clicked, this, [this, b] { ChooseBodyPart(b); });
    PartButtons.push_back(b);
  }
  auto* choices = new QVBoxLayout;
  RG1 = new QGroupBox(U("脸"), PnMan);
  RG1->setObjectName(QStringLiteral("RG1"));
  RG1->setAutoFillBackground(true);
  auto* rg1 = new QVBoxLayout(RG1);
  RG1Items = new QButtonGroup(RG1);
  int i = 0;
  for (const char* text : {"加在上面", "替换"}) {
    auto* r = new QRadioButton(U(text), RG1);
    RG1Items->addButton(r, i++);
    rg1->addWidget(r);
  }
  RG1Items->button(0)->setChecked(true);
  // idClicked comes from the user's clicks but not from setChecked, so code that checks a radio
  // must apply the face rule itself.
  connect(RG1Items, &QButtonGroup::idClicked, this, [this] { ApplyFaceRule(); });
  choices->addWidget(RG1);
  RG2 = new QGroupBox(PnMan);
  RG2->setObjectName(QStringLiteral("RG2"));
  RG2->setAutoFillBackground(true);
  auto* rg2 = new QVBoxLayout(RG2);
  RG2Items = new QButtonGroup(RG2);
  i = 0;
  // The order is fixed: a position here is the id FacePart returns, and SelectTarget's kNames
  // follow the same order from id 1 on.
  for (const char* text : {"头部", "眉毛左", "眉毛右", "眼睛左", "眼睛右", "鼻子", "嘴巴", "头发", "脸"}) {
    auto* r = new QRadioButton(U(text), RG2);
    RG2Items->addButton(r, i++);
    rg2->addWidget(r);
  }
  RG2Items->button(0)->setChecked(true);
  RG2->setVisible(false);
  choices->addWidget(RG2);
  choices->addStretch(1);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(U("确定"), PnMan);
  ok->setObjectName(QStringLiteral("SpeedButton1"));
  auto* cancel = new QPushButton(U("取消"), PnMan);
  cancel->setObjectName(QStringLiteral("SpeedButton2"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  choices->addLayout(buttons);
  row->addLayout(choices);
  column->addWidget(PnMan);
}

void Tdlg_skeleton_unit::SetPanelColour(int colour) {
  for (QWidget* w : {PnMan, static_cast<QWidget*>(RG1), static_cast<QWidget*>(RG2)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, FromColour(colour));
    w->setPalette(p);
  }
}

// RG1's title has to be set before ApplyFaceRule, which reads it.
void Tdlg_skeleton_unit::ChooseBodyPart(QToolButton* button) {
  TargetTag = button->property("tag").toInt();
  RG1->setTitle(button->toolTip());
  setWindowTitle(U("复制到 ") + button->toolTip());
  ApplyFaceRule();
}

// Hiding RG2 does not clear its choice, so FacePart has a meaning only for a replacement on the
// face.
void Tdlg_skeleton_unit::ApplyFaceRule() {
  RG2->setVisible(RG1->title() == U("脸") && RG1Items->checkedId() != 0);
}

// A tag without a button leaves the dialog as it was; a tag other than the face leaves the add or
// replace choice alone.
void Tdlg_skeleton_unit::SelectTarget(int tag, const AnsiString& part_name) {
  for (QToolButton* b : PartButtons) {
    if (b->property("tag").toInt() != tag) continue;
    if (tag == 20) {
      // The ears have no entry: the whole head.
      static const char* const kNames[] = {"Brow_L", "Brow_R", "Eye_L", "Eye_R", "Nose", "Mouth", "Hair", "Face"};
      // Entry 0 stands for any unmatched name; a match is one past its index, so "Nose" at k = 4
      // checks id 5, 鼻子.
      int entry = 0;
      for (int k = 0; k < 8; ++k)
        if (EqualsNoCase(part_name, kNames[k])) entry = k + 1;
      RG1Items->button(1)->setChecked(true);
      RG2Items->button(entry)->setChecked(true);
    }
    ChooseBodyPart(b);
    return;
  }
}

// checkedId is -1 when no radio is checked; that is read as the first choice.
int Tdlg_skeleton_unit::AddOrReplace() const { return std::max(RG1Items->checkedId(), 0); }
int Tdlg_skeleton_unit::FacePart() const { return std::max(RG2Items->checkedId(), 0); }

}  // namespace hlxk
