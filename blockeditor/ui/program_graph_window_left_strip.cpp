// The block editor window's left button strip PNL and its teacher strip
// PnLL.  The strip stands left of the canvas, 20 pixels wide: from the top
// the buttons that insert statements, each showing the icon of the
// statement it inserts, then the coordinates of the pointer on the main
// paper, then (two thirds of the way down) the file-panel buttons and below
// them the progress panel with its two bars.  The teacher strip
// shows the tutor's program beside the child's, as wide as the program
// column; a click on one of its statements shows it read-only in the
// statement panel.
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QToolButton>

#include "blockeditor/block_icons.h"
#include "blockeditor/editor_frame.h"
#include "blockeditor/ui/program_graph_window.h"
#include "platform/ui/flow_layout.h"
#include "blockeditor/ui/statement_panel_view.h"
#include "platform/ui/event_hook.h"
#include "textlang/ui/bar_progress.h"

namespace hlxk {

namespace {

constexpr int kStripButtonSize = 18;
constexpr int kStripIconSize = 16;
constexpr int kStripLabelHeight = 12;

// The statement insertion buttons, in the strip's order from the top, with
// the block icon (block_icons.h) of what each inserts.
struct TStripButton {
  const char* name;
  int icon;
};
constexpr TStripButton kInsertionButtons[] = {
    {"SpeedButton34", 11},   // 插入说话: the speech bubble of 说话
    {"SpeedButton35", 8},    // 插入标签: the tag of 标签
    {"SpeedButton31", 10},   // 插入字幕与封面: the subtitle of 字幕
    {"SpeedButton45", 148},  // 插入停顿: the hourglass of 停顿
    {"SpeedButton22", 18},   // 插入箭头: the arrow of 箭头
    {"SpeedButton27", 13},   // 插入素材: the picture of 调出素材
    {"SpeedButton20", 134},  // 说话人与发音人: the loudspeaker
    {"SB_Cgh_SC", 87},       // 角色与替换: the swap
    {"SB_In", 129},          // 导入剧本文件: the lines of a text
    {"SpeedButton33", 144},  // 插入/编辑人物动作表情: the face of 动作表情
    {"SB_DrawHand", 57},     // 绘画手或笔: the drawing hand
};

QProgressBar* VerticalBar(QWidget* parent, const char* name) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setOrientation(Qt::Vertical);
  bar->setTextVisible(false);
  return bar;
}

}  // namespace

void Tdlg_program_graph::BuildLeftStrip(TFlowLayout* topRow, QBoxLayout* middle) {
  pnl_ = new QWidget(this);
  pnl_->setObjectName("PNL");
  pnl_->setFixedWidth(kLeftStripWidth);
  middle->insertWidget(middle->indexOf(teacherStrip_), pnl_);

  // The buttons leave the toolbar for the strip, keeping whether they show.
  const auto take = [&](QToolButton* b) {
    const bool hidden = b->isHidden();
    topRow->removeWidget(b);
    b->setParent(pnl_);
    b->setFixedSize(kStripButtonSize, kStripButtonSize);
    b->setVisible(!hidden);
  };
  int y = 2;
  for (const TStripButton& strip : kInsertionButtons) {
    if (auto* b = findChild<QToolButton*>(strip.name)) {
      take(b);
      // The icon in place of a caption the strip has no room for.
      b->setText({});
      b->setIcon(QIcon(QPixmap::fromImage(BlockIconImage(strip.icon))));
      b->setIconSize(QSize(kStripIconSize, kStripIconSize));
      b->move((kLeftStripWidth - kStripButtonSize) / 2, y);
      y += kStripButtonSize + 1;
    }
  }
  for (QLabel** label : {&labX_, &labY_}) {
    *label = new QLabel(pnl_);
    (*label)->setObjectName(label == &labX_ ? "LabX" : "LabY");
    (*label)->setGeometry(0, y, kLeftStripWidth, kStripLabelHeight);
    (*label)->setAlignment(Qt::AlignCenter);
    QFont small = (*label)->font();
    small.setPixelSize(8);
    (*label)->setFont(small);
    y += kStripLabelHeight;
  }
  take(sbLeft_);
  take(sbRight_);

  pnBar_ = new QWidget(pnl_);
  pnBar_->setObjectName("PnBar");
  pBar_ = VerticalBar(pnBar_, "PBar");
  pBarB_ = VerticalBar(pnBar_, "PBarB");
  pnBar_->hide();
  // A recording's joining shows on the first bar.
  recordProgress_ = std::make_unique<TBarProgress>(pBar_, pnBar_);
  Run->RecordProgress = recordProgress_.get();
  InstallEventHook(pnl_, [this](QEvent* e) {
    if (e->type() == QEvent::Resize) PNLResize();
    return false;
  });

  // The teacher strip paints the tutor's program and takes clicks.
  InstallEventHook(teacherStrip_, [this](QEvent* e) {
    switch (e->type()) {
      case QEvent::Paint: {
        QPainter p(teacherStrip_);
        if (!Model.TeacherBmp.Empty()) p.drawImage(0, 0, Model.TeacherBmp.Image());
        return true;
      }
      case QEvent::MouseButtonPress:
        teacherClickArmed_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        return false;
      case QEvent::MouseButtonRelease: {
        if (!teacherClickArmed_) return false;
        teacherClickArmed_ = false;
        const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
        PaperLLMouseUp(at.x(), at.y());
        return true;
      }
      default:
        return false;
    }
  });
  PNLResize();
}

void Tdlg_program_graph::PNLResize() {
  const int buttonsBottom = labY_->y() + labY_->height();
  const TLeftStripPlaces p = LeftStripPlaces(pnl_->height(), kStripButtonSize, buttonsBottom);
  sbLeft_->move((kLeftStripWidth - kStripButtonSize) / 2, p.fileButtonY);
  sbRight_->move((kLeftStripWidth - kStripButtonSize) / 2, p.fileButtonY);
  pnBar_->hide();
  pnBar_->setGeometry(1, p.barTop, kLeftStripWidth - 2, p.barHeight);
  pBar_->setGeometry(0, p.pBarY, pnBar_->width(), p.eachBarHeight);
  pBarB_->setGeometry(0, p.pBarBY, pnBar_->width(), p.eachBarHeight);
}

void Tdlg_program_graph::ShowPointerCoordinates(int x, int y) {
  labX_->setText(QString::number(x));
  labY_->setText(QString::number(y));
}

void Tdlg_program_graph::LayoutCanvas() {
  int tw = 0;
  if (!teacherStrip_->isHidden()) {
    // The area right of the file panel and its splitter.
    int area = width();
    if (pnLeft_ && !pnLeft_->isHidden()) area -= pnLeft_->width() + 3;
    tw = TeacherStripWidth(area);
    if (teacherStrip_->width() != tw) teacherStrip_->setFixedWidth(tw);
  }
  Model.LayoutCanvas(paper_->width(), paper_->height(), tw, paper_->height());
  Model.Refresh();
  Model.PaintPalette();
}

int Tdlg_program_graph::TeacherRowAt(int x, int y) const {
  return Model.RowAtInList(Model.TeacherLines, x, y, teacherStrip_->width(), false, false);
}

void Tdlg_program_graph::PaperLLMouseUp(int x, int y) {
  SetTeacherMode(true);
  EnableStatementPanel(false);
  const int row = TeacherRowAt(x, y);
  Model.TeacherSel = Model.TeacherSelEnd = row;
  // The panel is built afresh for the teacher's statement (the one above
  // it gives its context); no row leaves it empty.
  Model.PanelLine = -1;
  if (row < 0) panelView_->Clear();
  else panelView_->Refresh();
  Model.Refresh();
}

}  // namespace hlxk
