/*
 * Builds a floating panel for editing a figure over the paper's scroll area and keeps it in step
 * with the form. InstallCharacterPanel makes the menus and the exit button, while
 * MakeCharacterPanel makes the panel itself on demand; the person's picture and the part buttons
 * wait until SyncCharacterPanel first shows it. The widgets are found again by object name instead
 * of through stored pointers, so those names must not change. Presses go to the form as calls, and
 * SyncCharacterPanel carries the form's visibility, positions and check state back to the widgets.
 */
#include "editor/ui/character_panel_widget.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>

#include "editor/character_panel.h"
#include "editor/character_tool_services.h"
#include "editor/main_window_model.h"
#include "editor/ui/hand_palette_widget.h"
#include "editor/ui/head_panel_widget.h"
#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/sided_button.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kPictureWidth = 110, kPictureHeight = 300, kToolWidth = 23, kToolHeight = 22;
constexpr int kToolRows = 16;  // the tool column at the right edge
// The width is 110 + 23 + 6 = 139. The height is the larger of 300 + 26 = 326 for the picture with
// the check box under it and 2 + 16 * 22 + 4 = 358 for the tools, so the tool column decides it.
constexpr int kPanelWidth = kPictureWidth + kToolWidth + 6,
              kPanelHeight = std::max(kPictureHeight + 26, 2 + kToolRows * kToolHeight + 4);

// A press on the panel or its picture steps the figure's selection back
// and drags the panel (left button).
class TCharacterPanelFrame : public QFrame {
 public:
  TCharacterPanelFrame(QWidget* parent, TForm1& form) : QFrame(parent), form_(form) {}

 protected:
  // Any button reaches the form, but dragging starts with the left one alone. grab_ is the pressed
  // point in the panel's own coordinates.
  void mousePressEvent(QMouseEvent* event) override {
    form_.CharacterPanelMouseDown(MouseButtonOf(event->button()));
    grab_ = event->position().toPoint();
    dragging_ = event->button() == Qt::LeftButton;
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // The panel moves by the distance between the pointer and the grabbed point. With the panel at
    // (100, 50), grabbed at (10, 10) and the pointer now at (15, 12) inside it, it goes to (105,
    // 52), which brings the grabbed point back under the pointer.
    if (dragging_) move(mapToParent(event->position().toPoint() - grab_));
  }
  void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

 private:
  TForm1& form_;
  QPoint grab_;
  bool dragging_ = false;
};

// Makes one tool at a fixed place, since the panel has no layout: x is 110 + 4 = 114, and row 3
// starts at 2 + 3 * 22 = 68. The texts are UTF-8 literals and pass through GBK because Q takes
// GBK.
SidedButton* Tool(QWidget* panel, const char* name, const char* caption, const char* hint, int row) {
  auto* b = new SidedButton(panel);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(platform::Utf8ToGbk(caption)));
  b->setToolTip(Q(platform::Utf8ToGbk(hint)));
  b->setAutoRaise(true);
  b->setGeometry(kPictureWidth + 4, 2 + row * kToolHeight, kToolWidth, kToolHeight);
  return b;
}

// tag is the number handed to ReplaceUnitMenuClick and is independent of the place in the menu:
// "耳朵左" is the sixth entry but has tag 9.
struct TMenuItem {
  const char* name;
  const char* caption;
  int tag;
};

const TMenuItem kReplaceItems[] = {
    {"A13", "头部(&A)", 0}, {"B15", "眉毛左(&B)", 1}, {"C7", "眉毛右(&C)", 2},  {"D9", "眼睛左(&D)", 3},
    {"E11", "眼睛右(&E)", 4}, {"F13", "耳朵左(&F)", 9}, {"G10", "耳朵右(&G)", 10}, {"F2", "鼻子(&H)", 5},
    {"G6", "嘴巴(&I)", 6},  {"H5", "头发(&J)", 7},    {"A12", "人脸(&K)", 8},
};

void InstallMenus(MainWindow& window, TForm1& form) {
  TForm1* f = &form;
  auto* replace = new QMenu(&window);
  replace->setObjectName(QStringLiteral("replace_unit_Menu"));
  for (const TMenuItem& item : kReplaceItems) {
    const int tag = item.tag;
    replace->addAction(Q(platform::Utf8ToGbk(item.caption)), &window, [f, tag] { f->ReplaceUnitMenuClick(tag); })
        ->setObjectName(QString::fromLatin1(item.name));
  }
  // The face builder's item stays hidden, as its separator.
  replace->addSeparator()->setVisible(false);
  QAction* compose = replace->addAction(Q("组合人脸(&M)"_gbk), &window, [f] { f->RunFaceBuilder(false); });
  compose->setObjectName(QStringLiteral("M10"));
  compose->setVisible(false);
  replace->addAction(Q("穿上套装(&S)"_gbk), &window, [f] { f->WearSuitMenuClick(); })
      ->setObjectName(QStringLiteral("S12"));
  replace->addAction(Q("脱下套装(&P)"_gbk), &window, [f] { f->P9Click(); })->setObjectName(QStringLiteral("P9"));
  window.RegisterPanelMenu(QStringLiteral("replace_unit_Menu"), replace);

  // Makes one popup of two entries. light tells the two menus apart and the second argument of
  // SkeletonDotMenuClick tells dot from texture, so the two calls below cover the four
  // combinations. The inner lambdas copy light because the parameters are gone when an entry is
  // clicked.
  const auto dots = [&window, f](const char* menu, bool light, const char* dot, const char* dot_name,
                                 const char* texture, const char* texture_name) {
    auto* m = new QMenu(&window);
    m->setObjectName(QString::fromLatin1(menu));
    m->addAction(Q(platform::Utf8ToGbk(dot)), &window, [f, light] { f->SkeletonDotMenuClick(light, false); })
        ->setObjectName(QString::fromLatin1(dot_name));
    m->addAction(Q(platform::Utf8ToGbk(texture)), &window, [f, light] { f->SkeletonDotMenuClick(light, true); })
        ->setObjectName(QString::fromLatin1(texture_name));
    window.RegisterPanelMenu(QString::fromLatin1(menu), m);
  };
  dots("Skeleton_Menu1", true, "光点(&A)", "A11", "亮纹(&B)", "B19");
  dots("Skeleton_Menu2", false, "暗点(&A)", "A15", "暗纹(&B)", "B20");

  QMenu* layers = MenuBarMenu(window, "图层(&L)"_gbk);
  QAction* reorder = layers->addAction(Q("素材显示顺序重排(&W)"_gbk), &window, [f] { f->I_PaintOrder_ClearClick(); });
  reorder->setObjectName(QStringLiteral("I_PaintOrder_Clear"));
  // Offered while the layer has a paint order of its own to clear.
  EnableWhileOpen(layers, reorder, [f] {
    // The layer is asked for again whenever the condition is checked, as it may be another one by
    // then or none at all.
    const TL* layer = f->CharacterPanelLayer();
    return layer != nullptr && !layer->PaintOrder.empty();
  });
}

// The standing person in the panel's picture and a body-part button over
// each of its bones; made once, when the panel first shows.
void MakePersonAndParts(QWidget& panel, TForm1& form) {
  auto* picture = panel.findChild<QLabel*>(QStringLiteral("Image2"));
  // The picture itself is the mark that the work is done: once it holds a pixmap, later calls
  // return here and no second set of buttons is made.
  if (picture == nullptr || !picture->pixmap().isNull()) return;
  platform::TBitmap person(kPictureWidth, kPictureHeight);
  // Painting the person also yields the boxes of its parts. They are matched by index, so box i
  // must belong to entry i of BodyPartButtons().
  const std::vector<TRect> boxes = PaintCharacterPanelPerson(person);
  picture->setPixmap(QPixmap::fromImage(person.Image()));
  const auto parts = BodyPartButtons();
  TForm1* f = &form;
  for (size_t i = 0; i < parts.size(); ++i) {
    const TBodyPartButton& part = parts[i];
    auto* b = new SidedButton(&panel);
    b->setObjectName(QString::fromLatin1(part.name));
    b->setToolTip(Q(platform::Utf8ToGbk(part.hint)));
    b->setAutoRaise(true);
    b->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; }"
                                    "QToolButton:hover { border: 1px solid #3080ff; }"));
    // A part without a box, or with one of no width, still gets a button: 6 by 6 pixels in the
    // picture's corner. The minimum also widens thin parts: a box from (40, 10) to (43, 50) gives
    // a button at (42, 12) of 6 by 40. The 2 added to the position is the picture's inset in the
    // panel.
    TRect r = i < boxes.size() ? boxes[i] : TRect{};
    if (r.right <= r.left) r = {0, 0, 0, 0};
    b->setGeometry(2 + r.left, 2 + r.top, std::max(6, r.right - r.left), std::max(6, r.bottom - r.top));
    const int joint = part.joint;
    b->OnPress([f, joint](TMouseButton button) {
      if (button == TMouseButton::kLeft) f->BodyPartMouseDown(joint);
    });
  }
}

}  // namespace

void InstallCharacterPanel(MainWindow& window, TForm1& form, QScrollArea* scrollBox) {
  InstallMenus(window, form);
  TForm1* f = &form;
  // 退出编辑, shown where the figure's joint editing was clicked beside.
  auto* exit_edit = new SidedButton(scrollBox->viewport());
  exit_edit->setObjectName(QStringLiteral("SB_Exit_Edit"));
  exit_edit->setText(Q("退出编辑"_gbk));
  exit_edit->setToolTip(Q("退出编辑"_gbk));
  exit_edit->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SB_Exit_EditClick();
  });
  // No layout manages this button, so it takes its size from the text here; SyncCharacterPanel
  // moves it later.
  exit_edit->adjustSize();
  exit_edit->hide();
}

namespace {

// The paper's scroll box, and the panel over it once made (looked for there
// alone: a dialog of the window may hold a widget of the same name).
QScrollArea* PaperScrollBox(MainWindow& window) {
  return window.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
}
QWidget* MadeCharacterPanel(MainWindow& window) {
  QScrollArea* box = PaperScrollBox(window);
  return box == nullptr ? nullptr
                        : box->viewport()->findChild<QWidget*>(QStringLiteral("PnMan"), Qt::FindDirectChildrenOnly);
}

}  // namespace

QWidget* MakeCharacterPanel(MainWindow& window, TForm1& form) {
  // Calling this again is harmless: the panel made earlier is returned, so there is one PnMan per
  // scroll box.
  if (QWidget* made = MadeCharacterPanel(window)) return made;
  QScrollArea* scrollBox = PaperScrollBox(window);
  if (scrollBox == nullptr) return nullptr;
  TForm1* f = &form;
  // As a child of the viewport, not of the scrolled paper, the panel keeps its place while the
  // paper scrolls beneath it.
  auto* panel = new TCharacterPanelFrame(scrollBox->viewport(), form);
  panel->setObjectName(QStringLiteral("PnMan"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  // Light with dark captions over the dark area around the paper.
  QPalette look = panel->palette();
  look.setColor(QPalette::Window, QColor(240, 240, 240));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    look.setColor(role, Qt::black);
  panel->setPalette(look);
  panel->setBackgroundRole(QPalette::Window);  // not the paper area's dark one
  panel->resize(kPanelWidth, kPanelHeight);

  auto* picture = new QLabel(panel);
  picture->setObjectName(QStringLiteral("Image2"));
  picture->setGeometry(2, 2, kPictureWidth, kPictureHeight);
  // Presses on the picture fall through to the frame, which is what lets the panel be dragged by
  // the figure.
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The person and the body-part buttons over its bones come at the
  // panel's first showing (MakePersonAndParts).

  int row = 0;
  // The order of these calls is the order on screen, as row grows with each one. The fifteen tools
  // fit into the kToolRows rows that the panel's height allows for; raise that constant when
  // adding more than one.
  Tool(panel, "SpeedButton43", "×", "关闭", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->CloseCharacterPanel();
  });
  Tool(panel, "SB_Replace_unit", "换", "穿上套装与脱下套装", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SB_Replace_unitClick();
  });
  // This tool and the next three pass the button on unfiltered, so the form decides what a right
  // press does; most of the others react to the left button alone. The flag is true for front and
  // false for back.
  Tool(panel, "SpeedButton54", "前", "放在前面", row++)->OnPress([f](TMouseButton b) {
    f->CharacterPanelOrderDown(true, b);
  });
  Tool(panel, "SpeedButton70", "后", "放在后面", row++)->OnPress([f](TMouseButton b) {
    f->CharacterPanelOrderDown(false, b);
  });
  // The flag picks the unit of the step: false for body parts, true for elements.
  Tool(panel, "SpeedButton71", "位", "选择下一部位(右键上一部位)", row++)->OnPress([f](TMouseButton b) {
    f->CharacterPanelStepDown(false, b);
  });
  Tool(panel, "SpeedButton72", "元", "选择下一元素(右键上一元素)", row++)->OnPress([f](TMouseButton b) {
    f->CharacterPanelStepDown(true, b);
  });
  Tool(panel, "SpeedButton76", "提", "部位提取", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->TakeFigurePart();
  });
  Tool(panel, "SpeedButton77", "放", "部位放下", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->PutFigurePart();
  });
  // Motions: the left button the motion and expression browser, the right
  // one the motion chooser.
  Tool(panel, "SB_Motion", "动", "动作", row++)->OnPress([](TMouseButton b) {
    if (b == TMouseButton::kLeft) CharacterToolServices().OpenMotionBrowser();
    else if (b == TMouseButton::kRight) CharacterToolServices().ChooseMotionForSelection();
  });
  Tool(panel, "SB_Smile", "表", "表情与手势", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SB_SmileClick();
  });
  // The figure's sides: 30 degrees either way, or a body of its material.
  Tool(panel, "SpeedButton82", "左", "左侧", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SpeedButton82Click();
  });
  Tool(panel, "SpeedButton79", "右", "右侧", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SpeedButton79Click();
  });
  Tool(panel, "SpeedButton83", "侧", "人体侧面选择", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SpeedButton83Click();
  });
  Tool(panel, "SpeedButton90", "背", "正面与背面", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SpeedButton90Click();
  });
  Tool(panel, "SpeedButton111", "i", "i", row++)->OnPress([f](TMouseButton b) {
    if (b == TMouseButton::kLeft) f->SpeedButton111Click();
  });

  auto* pages = new QCheckBox(Q("所有页"_gbk), panel);
  pages->setObjectName(QStringLiteral("CB_Pages"));
  pages->setToolTip(Q("选择、前后位置可应用于所有页"_gbk));
  pages->setGeometry(4, kPictureHeight + 3, kPictureWidth - 4, 20);  // beside the tool column
  // toggled also fires when SyncCharacterPanel sets the box from the model; it then writes back
  // the value it came from.
  QObject::connect(pages, &QCheckBox::toggled, panel, [f](bool on) { f->CharacterPanelAllPages = on; });
  InstallHeadPanel(panel, form);
  // Has to follow InstallHeadPanel, since PnHead is looked up here by name.
  WatchHeadPanel(panel->findChild<QWidget*>(QStringLiteral("PnHead")), form);  // the hand palette under it
  // Hidden explicitly, so it doesn't appear together with its parent, and SyncCharacterPanel
  // recognises the first showing by isHidden().
  panel->hide();
  return panel;
}

void SyncCharacterPanel(MainWindow& window, TForm1& form) {
  // The exit button is handled before the panel because it has its own flag, and the code below
  // returns early when there is no panel or it is not wanted.
  if (auto* exit_edit = window.findChild<QWidget*>(QStringLiteral("SB_Exit_Edit"))) {
    exit_edit->move(form.ExitEditAt.x, form.ExitEditAt.y);
    exit_edit->setVisible(form.ExitEditShown);
    if (form.ExitEditShown) exit_edit->raise();
  }
  QWidget* panel = MadeCharacterPanel(window);
  // The panel is made here only when it is to be seen; a panel never asked for costs nothing and
  // ends at the next line.
  if (panel == nullptr && form.CharacterPanelVisible) panel = MakeCharacterPanel(window, form);
  if (panel == nullptr) return;
  if (!form.CharacterPanelVisible) {
    panel->hide();
    return;
  }
  // Placed only on the way from hidden to shown, so later calls leave a dragged panel where the
  // user put it. In an area of 800 by 600 it goes to (659, 240).
  if (panel->isHidden()) {
    // Comes before show(), because children added to a widget that is already visible would stay
    // hidden until shown themselves.
    MakePersonAndParts(*panel, form);
    // Bottom right of the paper area, 2 pixels in.
    const QWidget* area = panel->parentWidget();
    panel->move(area->width() - panel->width() - 2, area->height() - panel->height() - 2);
  }
  if (auto* pages = panel->findChild<QCheckBox*>(QStringLiteral("CB_Pages"))) {
    pages->setChecked(form.CharacterPanelAllPages);
    pages->setVisible(form.CharacterPagesBoxVisible);
  }
  SyncHeadPanel(panel, form);
  panel->raise();
  panel->show();
}

}  // namespace hlxk
