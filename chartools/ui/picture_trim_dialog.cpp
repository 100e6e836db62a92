/*
 * Shows a picture with an editable outline and passes mouse, key and button input to the model,
 * which holds both. The model answers whether anything changed, and a change leads to Compose,
 * which renders into display_ and repaints the paper. Operations that can alter the picture's size
 * go through Reshaped instead, which resizes the paper, lays it out and then composes. The dialog
 * outlives one use, so SetPicture has to come before exec to replace what the last use left.
 */
#include "chartools/ui/picture_trim_dialog.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <QToolButton>

#include "foundation/text_helpers.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/window_drag.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

// The paint box: the display picture at its own size, the highlighted edge
// in red over it, the mouse and the keys.  It takes the focus at every
// press, so that the keys reach the outline.
class Tdlg_bmp_cut::TPaper : public QWidget {
 public:
  explicit TPaper(Tdlg_bmp_cut* dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {
    setObjectName("Paper");
    // Tracking delivers moves with no button held, which the hover highlight and the cursor change
    // depend on.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  // The highlighted edge is drawn here and not taken from display_, so a new highlight needs a
  // repaint but no Compose.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, dialog_->display_.Image());
    const TPictureTrim& m = dialog_->model_;
    const int n = static_cast<int>(m.TrimOutline.size());
    if (m.HighlightedEdge >= 0 && m.HighlightedEdge < n) {
      // The outline is closed, so the index wraps: with 4 points, edge 3 runs from point 3 back to
      // point 0.
      const TPoint a = m.TrimOutline[m.HighlightedEdge], b = m.TrimOutline[(m.HighlightedEdge + 1) % n];
      painter.setPen(QPen(Qt::red, 1));
      painter.drawLine(a.x, a.y, b.x, b.y);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    setFocus();
    const QPoint p = e->position().toPoint();
    TPictureTrim& m = dialog_->model_;
    // A right press composes whatever the model did; a left press does so when LeftPress reports a
    // change.
    if (e->button() == Qt::RightButton) {
      m.RightPress(p.x(), p.y());
      dialog_->Compose();
    } else if (e->button() == Qt::LeftButton && m.LeftPress(p.x(), p.y())) {
      dialog_->Compose();
    }
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    TPictureTrim& m = dialog_->model_;
    // During a drag the cursor and the highlight are left alone, and the display is composed again
    // when DragTo reports a change.
    if (m.Dragging) {
      if (m.DragTo(p.x(), p.y())) dialog_->Compose();
      return;
    }
    setCursor(m.PointAt(p.x(), p.y()) >= 0 ? Qt::DragMoveCursor : Qt::ArrowCursor);
    if (m.Hover(p.x(), p.y())) update();
  }
  void mouseReleaseEvent(QMouseEvent*) override { dialog_->model_.Release(); }
  void keyPressEvent(QKeyEvent* e) override {
    TPictureTrim& m = dialog_->model_;
    bool changed = false;
    switch (e->key()) {
      case Qt::Key_Delete: changed = m.DeleteKey(); break;
      case Qt::Key_Left: changed = m.MoveSelected(-1, 0); break;
      case Qt::Key_Up: changed = m.MoveSelected(0, -1); break;
      case Qt::Key_Right: changed = m.MoveSelected(1, 0); break;
      case Qt::Key_Down: changed = m.MoveSelected(0, 1); break;
      default: break;  // Esc, Enter, Space and the rest do nothing here
    }
    if (changed) dialog_->Compose();
    // The key stops here even when unused. Passed on, Esc would reach QDialog and close the
    // window.
    e->accept();
  }

 private:
  Tdlg_bmp_cut* dialog_;
};

Tdlg_bmp_cut::Tdlg_bmp_cut(QWidget* parent) : QDialog(parent) {
  setObjectName("Tdlg_bmp_cut");
  setWindowTitle(Q("图片修边"_gbk));
  resize(900, 700);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* panel1 = new QWidget(this);
  panel1->setObjectName("Panel1");
  auto* bar = new QHBoxLayout(panel1);
  const auto tool = [this, bar, panel1](const char* name, const AnsiString& hint, auto&& slot) {
    QToolButton* b = RowButton(panel1, bar, name, hint, hint);
    connect(b, &QToolButton::clicked, this, slot);
  };
  tool("SpeedButton1", "保存为文件"_gbk, [this] { SaveClick(); });
  // Zoom and Rotate return a problem text, empty on success, which Reshaped shows or acts on.
  // Negative angles turn left, positive ones right.
  tool("SpeedButton5", "放大"_gbk, [this] { Reshaped(model_.Zoom(1.1)); });
  tool("SpeedButton6", "缩小"_gbk, [this] { Reshaped(model_.Zoom(0.9)); });
  tool("SB_R1", "左旋"_gbk, [this] { Reshaped(model_.Rotate(-10)); });
  tool("SB_R2", "右旋"_gbk, [this] { Reshaped(model_.Rotate(10)); });
  tool("SB_R5", "左旋90度"_gbk, [this] { Reshaped(model_.Rotate(-90)); });
  tool("SB_R6", "右旋90度"_gbk, [this] { Reshaped(model_.Rotate(90)); });
  tool("SpeedButton4", "任意角度旋转"_gbk, [this] {
    PnAng->show();
    EdAng->setFocus();
  });
  PnAng = new QWidget(panel1);
  PnAng->setObjectName("PnAng");
  auto* ang = new QHBoxLayout(PnAng);
  ang->setContentsMargins(0, 0, 0, 0);
  ang->addWidget(new QLabel(Q("角度"_gbk), PnAng));
  EdAng = new QLineEdit(QStringLiteral("5"), PnAng);
  EdAng->setObjectName("EdAng");
  EdAng->setMaximumWidth(60);
  ang->addWidget(EdAng);
  auto* turn = new QPushButton(Q("确定"_gbk), PnAng);
  turn->setObjectName("Button1");
  // Auto-default is off for the push buttons here, so Enter in the angle field presses none of
  // them.
  turn->setAutoDefault(false);
  ang->addWidget(turn);
  connect(turn, &QPushButton::clicked, this, [this] {
    PnAng->hide();
    // The panel is already hidden when the text is read, so it stays closed even if Rotate reports
    // a problem.
    Reshaped(model_.Rotate(TextToReal(platform::QStringToGbk(EdAng->text().trimmed()))));
  });
  bar->addWidget(PnAng);
  PnAng->hide();
  // The mirrors compose without Reshaped, so the paper's size and the scroll position stay as they
  // are.
  tool("SB_R3", "水平翻转"_gbk, [this] {
    model_.MirrorH();
    Compose();
  });
  tool("SB_R4", "垂直翻转"_gbk, [this] {
    model_.MirrorV();
    Compose();
  });
  bar->addStretch();
  auto* ok = new QPushButton(Q("确定"_gbk), panel1);
  ok->setObjectName("SpeedButton2");
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
  auto* cancel = new QPushButton(Q("取消"_gbk), panel1);
  cancel->setObjectName("SpeedButton3");
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  bar->addWidget(ok);
  bar->addWidget(cancel);
  outer->addWidget(panel1);
  MoveWindowByDragging(panel1);

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  // Layout sets the holder's size itself; a resizable widget would be stretched by the scroll
  // area.
  ScrollBox1->setWidgetResizable(false);
  holder_ = new QWidget;
  paper_ = new TPaper(this, holder_);
  ScrollBox1->setWidget(holder_);
  // Installed once holder_ and paper_ exist, because the filter calls Layout, which uses both.
  ScrollBox1->viewport()->installEventFilter(this);
  outer->addWidget(ScrollBox1, 1);
}

Tdlg_bmp_cut::~Tdlg_bmp_cut() = default;

QWidget* Tdlg_bmp_cut::Paper() const { return paper_; }

// Closes an angle panel left open by the last use; the empty problem text makes Reshaped fit the
// paper to the new picture.
void Tdlg_bmp_cut::SetPicture(const TPngImage& picture) {
  model_.SetPicture(picture);
  PnAng->hide();
  Reshaped({});
}

void Tdlg_bmp_cut::Compose() {
  model_.Compose(display_, true);
  paper_->update();
}

// On a problem the paper keeps its size and drawing. Otherwise the resize must come first, as
// Layout reads the paper's size.
void Tdlg_bmp_cut::Reshaped(const AnsiString& problem) {
  if (!problem.empty()) {
    platform::Ui().ShowMessage(problem, "提示"_gbk, platform::kMsgOk);
    return;
  }
  paper_->resize(model_.Width(), model_.Height());
  Layout();
  Compose();
}

void Tdlg_bmp_cut::Layout() {
  const QSize box = ScrollBox1->viewport()->size();
  const int pw = paper_->width(), ph = paper_->height();
  const TPoint at = TrimPaperPlace(box.width(), box.height(), pw, ph);
  // The holder fills at least the view and leaves 16 pixels beyond the paper: a 1000x300 paper in
  // an 800x600 view gives 1016x600. A scroll bar that appears can resize the view and bring Layout
  // in again through the filter.
  holder_->resize(std::max(box.width(), pw + 16), std::max(box.height(), ph + 16));
  paper_->move(at.x, at.y);
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);
}

// The event is watched and not consumed here; the base class gives the answer.
bool Tdlg_bmp_cut::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize) Layout();
  return QDialog::eventFilter(watched, event);
}

void Tdlg_bmp_cut::SaveClick() {
  platform::FileDialogRequest request;
  request.filter = "PNG图片文件(*.png)|*.png|JPEG图片文件(*.jpg)|*.jpg"_gbk;
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  // Only .png and .jpg names are written; any other writes nothing.
  if (TPictureTrim::SavesAs(path) && !model_.SaveTrimmed(path))
    platform::Ui().ShowMessage("图片保存失败"_gbk, "提示"_gbk, platform::kMsgOk);
}

// The QPointer turns null when a parent deletes the dialog, and the next call then makes a new
// one. The parent argument counts only when the dialog is made.
Tdlg_bmp_cut& PictureTrimDialog(QWidget* parent) {
  static QPointer<Tdlg_bmp_cut> dialog;
  if (!dialog) dialog = new Tdlg_bmp_cut(parent);
  return *dialog;
}

}  // namespace hlxk
