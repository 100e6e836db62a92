/*
 * Wraps one TPictureZoomCrop in a dialog: buttons, menus and the mouse change the model, and
 * Refresh then brings the title, size label, button states and drawing area back in line with it.
 * A caller loads a picture, which may be refused, and then runs exec. Both a refused load and a
 * closing go through EndUse, which resets what belonged to that use. The dialog object outlives a
 * closing, so the model still holds its picture and saveName_ its last name.
 */
#include "pages/ui/picture_zoom_crop_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <utility>

#include "foundation/ui/selection_zone_cursor.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/window_drag.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"
#include "shapes/picture_file_io.h"

namespace hlxk {

using namespace hlxk::literals;

// The drawing area: the model's view, its mouse and wheel.
class Tdlg_jpg::TPaper : public QWidget {
 public:
  TPaper(Tdlg_jpg* dialog) : QWidget(dialog), dialog_(dialog) {
    setObjectName("Paper");
    // Without tracking Qt sends moves only while a button is held, and mouseMoveEvent could not
    // change the cursor over the selection's zones.
    setMouseTracking(true);
    setMinimumSize(200, 150);
  }

 protected:
  // Nothing is cached here: the model renders the whole view anew for each paint, so a model
  // change becomes visible as soon as update() is called.
  void paintEvent(QPaintEvent*) override {
    TBitmap view;
    dialog_->Model().Render(view);
    QPainter(this).drawImage(0, 0, view.Image());
  }
  // Qt repaints after a resize by itself, so the model only has to be told the new size.
  void resizeEvent(QResizeEvent*) override { dialog_->Model().SetViewSize(width(), height()); }
  void mousePressEvent(QMouseEvent* e) override {
    dialog_->Model().MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    dialog_->Refresh();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    TPictureZoomCrop& m = dialog_->Model();
    const QPoint p = e->position().toPoint();
    // buttons() is the set still held during the move, whereas the release handler asks button(),
    // the one that has just gone up and is no longer in that set.
    const bool down = e->buttons() != Qt::NoButton;
    m.MouseMove(p.x(), p.y(), down);
    // A plain hover changes the cursor and nothing else, so the picture is not rendered again. A
    // drag goes on to Refresh.
    if (!down) {
      setCursor(SelectionZoneCursor(m.Zone));
      return;
    }
    dialog_->Refresh();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    dialog_->Model().MouseUp(p.x(), p.y(), e->button() == Qt::RightButton);
    dialog_->Refresh();
  }
  void wheelEvent(QWheelEvent* e) override {
    // Passes true for a negative delta. A delta of 0, as from a purely sideways wheel, counts as
    // false.
    dialog_->Model().Wheel(e->angleDelta().y() < 0);
    dialog_->Refresh();
  }

 private:
  Tdlg_jpg* dialog_;
};

Tdlg_jpg::Tdlg_jpg(QWidget* parent) : QDialog(parent) {
  setObjectName("Tdlg_jpg");
  setWindowTitle(Q("图片缩放与裁剪"_gbk));
  resize(1050, 624);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* panel1 = new QWidget(this);
  panel1->setObjectName("Panel1");
  auto* bar = new QHBoxLayout(panel1);
  // One helper for the row's tools: the text serves twice in RowButton, and the slot is tied to
  // the dialog's lifetime by the context argument of connect.
  const auto tool = [this, bar, panel1](const char* name, const AnsiString& text, auto&& slot) {
    QToolButton* b = RowButton(panel1, bar, name, text, text);
    connect(b, &QToolButton::clicked, this, slot);
    return b;
  };
  tool("SpeedButton3", "另存为"_gbk, [this] { SaveAsClick(); });
  tool("BN_Copy", "复制"_gbk, [this] { SetClipboardPicture(model_.Picture()); });
  tool("SpeedButton7", "框选"_gbk, [this] {
    model_.ToggleSelection();
    Refresh();
  });
  // Kept in a member, unlike most tools, because Refresh switches it with SelectionOn. The same
  // holds for SB_Cut.
  SB_Cut_Mul = tool("SB_Cut_Mul", "不规则图形裁剪"_gbk, [this] {
    model_.TogglePolygon();
    Refresh();
  });
  SB_Cut_Mul->setToolTip(Q("不规则图形裁剪-鼠标右键加选择点"_gbk));
  PoMenu = new QMenu(this);
  PoMenu->setObjectName("PoMenu");
  PoMenu->addAction(Q("裁掉选择以外的(&O)"_gbk), this, [this] {
    model_.CropOutside();
    Refresh();
  })->setObjectName("N1");
  // Keeping the whole picture is no crop.
  EnableWhileOpen(PoMenu, PoMenu->findChild<QAction*>("N1"), [this] { return model_.SelectionLeavesSomethingOut(); });
  PoMenu->addAction(Q("裁掉选择以内的(&I)"_gbk), this, [this] {
    model_.CropInside();
    Refresh();
  })->setObjectName("N2");
  SB_Cut = tool("SB_Cut", "裁剪"_gbk, [this] { PoMenu->popup(QCursor::pos() + QPoint(2, 2)); });
  tool("SpeedButton8", "缩放"_gbk, [this] { ShowResizePanel(); });
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  // The position in this table is the number given to ApplyEffect: "油画效果1" is at index 2 and calls
  // ApplyEffect(2). Reordering the entries changes what the menu items do, not just where they
  // stand.
  const std::pair<const char*, const char*> effects[] = {
      {"A1", "去色(&A)"},        {"B1", "提取轮廓(&B)"},    {"C1", "油画效果1(&C)"},   {"N2D1", "油画效果2(&D)"},
      {"N3E1", "油画效果3(&E)"}, {"N1F1", "水彩效果1(&F)"}, {"N2G1", "水彩效果2(&G)"}, {"N3H1", "水彩效果3(&H)"}};
  for (int i = 0; i < 8; ++i)
    PopupMenu1->addAction(Q(platform::Utf8ToGbk(effects[i].second)), this, [this, i] {
      // i is captured by value, so each action keeps its own number after the loop has ended.
      model_.ApplyEffect(i);
      Refresh();
    })->setObjectName(effects[i].first);
  PopupMenu1->addAction(Q("恢复原图(&Z)"_gbk), this, [this] {
    model_.RestoreOriginal();
    Refresh();
  })->setObjectName("Z1");
  // The condition is a callback, so it reads the model's state at the time it is called and not
  // the state while the dialog is being built.
  EnableWhileOpen(PopupMenu1, PopupMenu1->findChild<QAction*>("Z1"), [this] { return model_.HasOriginal(); });
  tool("SpeedButton9", "艺术处理"_gbk, [this] { PopupMenu1->popup(QCursor::pos() + QPoint(2, 2)); });
  tool("SpeedButton4", "左旋90度"_gbk, [this] {
    model_.TurnQuarter(true);
    Refresh();
  });
  tool("SpeedButton5", "右旋90度"_gbk, [this] {
    model_.TurnQuarter(false);
    Refresh();
  });
  EdAng = new QLineEdit(QStringLiteral("15"), panel1);
  EdAng->setObjectName("EdAng");
  EdAng->setPlaceholderText(Q("输入角度值"_gbk));
  EdAng->setMaximumWidth(60);
  Bn = new QPushButton(Q("确定"_gbk), panel1);
  Bn->setObjectName("Bn");
  // A QPushButton in a QDialog is auto-default, so Enter in a text field could press it. Switching
  // this off here and on the other push buttons keeps Enter in the angle or size fields from
  // confirming something by accident.
  Bn->setAutoDefault(false);
  tool("SpeedButton6", "任意角度旋转"_gbk, [this] {
    const bool show = !EdAng->isVisible();
    EdAng->setVisible(show);
    Bn->setVisible(show);
    if (show) EdAng->setFocus();
  });
  bar->addWidget(EdAng);
  bar->addWidget(Bn);
  connect(Bn, &QPushButton::clicked, this, [this] {
    EdAng->hide();
    Bn->hide();
    // Hiding the box does not clear it, so the angle can still be read here and is offered again
    // next time.
    RefreshOrTell(model_.TurnAngle(TextToReal(platform::QStringToGbk(EdAng->text().trimmed()))));
  });

  // The resize panel PnSz: width and height, proportional while 比例 is on.
  PnSz = new QWidget(panel1);
  PnSz->setObjectName("PnSz");
  auto* sz = new QHBoxLayout(PnSz);
  EdW = new QLineEdit(PnSz);
  EdW->setObjectName("EdW");
  EdH = new QLineEdit(PnSz);
  EdH->setObjectName("EdH");
  CB = new QCheckBox(Q("比例"_gbk), PnSz);
  CB->setObjectName("CB");
  CB->setChecked(true);
  // Computes the other side from the typed one with the picture's present proportions. For a
  // picture of 400 by 300, a typed width of 200 gives 300 * 200 / 400 = 150. The division drops
  // the fraction: width 201 also gives 150.
  const auto follow = [this](QLineEdit* typed, QLineEdit* other, bool widthTyped) {
    if (!CB->isChecked()) return;
    const int w = model_.Picture().Width(), h = model_.Picture().Height();
    const int v = TextToInt(platform::QStringToGbk(typed->text()));
    // With no picture there is no proportion, and the divisions below would divide by zero.
    if (w <= 0 || h <= 0) return;
    QSignalBlocker quiet(other);
    // Multiplied in long long because two int values can exceed int before the division. The
    // quotient can still be too large, hence the clamp before it is written.
    const long long follows = widthTyped ? static_cast<long long>(h) * v / w : static_cast<long long>(w) * v / h;
    other->setText(QString::number(std::clamp<long long>(follows, INT_MIN, INT_MAX)));
  };
  // textEdited reports typing but not setText, so a side filled in by follow does not start the
  // calculation back in the other direction.
  connect(EdW, &QLineEdit::textEdited, this, [this, follow] { follow(EdW, EdH, true); });
  connect(EdH, &QLineEdit::textEdited, this, [this, follow] { follow(EdH, EdW, false); });
  auto* pw = RowButton(PnSz, sz, "SpeedButton10", "画面宽度"_gbk, "画面宽度"_gbk);
  connect(pw, &QToolButton::clicked, this, [this, follow] {
    EdW->setText(QString::number(paperWidth_));
    // setText sends no textEdited, so the proportional side has to be worked out explicitly.
    follow(EdW, EdH, true);
  });
  auto* ph = RowButton(PnSz, sz, "SpeedButton11", "画面高度"_gbk, "画面高度"_gbk);
  connect(ph, &QToolButton::clicked, this, [this, follow] {
    EdH->setText(QString::number(paperHeight_));
    follow(EdH, EdW, false);
  });
  // The two paper-size buttons are already in the row. Inserting at 0 and 1 puts the fields ahead
  // of them.
  sz->insertWidget(0, EdW);
  sz->insertWidget(1, EdH);
  sz->addWidget(CB);
  auto* apply = new QPushButton(Q("确定"_gbk), PnSz);
  apply->setObjectName("Button1");
  apply->setAutoDefault(false);
  sz->addWidget(apply);
  connect(apply, &QPushButton::clicked, this, [this] {
    PnSz->hide();
    RefreshOrTell(model_.ResizeTo(TextToInt(platform::QStringToGbk(EdW->text())),
                                  TextToInt(platform::QStringToGbk(EdH->text()))));
  });
  bar->addWidget(PnSz);
  PnSz->hide();
  bar->addStretch();

  // Panel2: size, the caller's options, OK and cancel.
  LabSize = new QLabel(panel1);
  LabSize->setObjectName("LabSize");
  // Room for the largest size, so that a longer text does not widen the
  // window and move the picture under the pointer.
  LabSize->setMinimumWidth(LabSize->fontMetrics().horizontalAdvance(QStringLiteral("[00000X00000]")));
  LabSize->setAlignment(Qt::AlignCenter);
  bar->addWidget(LabSize);
  CB_Look = new QCheckBox(Q("临摹"_gbk), panel1);
  CB_Look->setObjectName("CB_Look");
  CB_Look->setToolTip(Q("作为临摹底图"_gbk));
  CB_Win = new QCheckBox(Q("小窗"_gbk), panel1);
  CB_Win->setObjectName("CB_Win");
  CB_Win->setToolTip(Q("在小窗口显示图片"_gbk));
  // clicked comes from the user's click and not from setChecked, so a caller that sets CB_Look in
  // code does not change the caption of CB_Win.
  connect(CB_Look, &QCheckBox::clicked, this,
          [this] { CB_Win->setText(Q(CB_Look->isChecked() ? "头像"_gbk : "小窗"_gbk)); });
  bar->addWidget(CB_Look);
  bar->addWidget(CB_Win);
  auto* ok = new QPushButton(Q("确定"_gbk), panel1);
  ok->setObjectName("SpeedButton1");
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
  auto* cancel = new QPushButton(Q("取消"_gbk), panel1);
  cancel->setObjectName("SpeedButton2");
  cancel->setAutoDefault(false);
  // QDialog::reject calls the virtual done, so cancelling passes through EndUse just as confirming
  // does.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  bar->addWidget(ok);
  bar->addWidget(cancel);
  outer->addWidget(panel1);
  MoveWindowByDragging(panel1);

  paper_ = new TPaper(this);
  outer->addWidget(paper_, 1);
  EdAng->hide();
  Bn->hide();
  CB_Look->hide();
  // Has to come last: Refresh uses LabSize, SB_Cut_Mul, SB_Cut and paper_, which are null until
  // created above.
  Refresh();
}

Tdlg_jpg::~Tdlg_jpg() = default;

QWidget* Tdlg_jpg::Paper() const { return paper_; }

void Tdlg_jpg::SetPaperSize(int width, int height) {
  paperWidth_ = width;
  paperHeight_ = height;
}

bool Tdlg_jpg::Refused(const AnsiString& path) {
  // Existence is tested first, so a missing file gets its own message. An empty problem means the
  // file may be loaded.
  AnsiString problem = !platform::FileExists(path) ? "文件不存在"_gbk : picture_io::PictureFileProblem(path);
  if (problem.empty()) return false;
  Unused(problem);
  return true;
}

void Tdlg_jpg::Unused(const AnsiString& problem) {
  // The use ends here as a closing would end it: what the caller set up for
  // this use does not carry over to the next.
  EndUse();
  platform::Ui().ShowMessage(problem, "提示"_gbk, platform::kMsgOk);
}

void Tdlg_jpg::EndUse() {
  EdAng->hide();
  Bn->hide();
  CB_Look->hide();
  model_.Closed();
}

bool Tdlg_jpg::Loaded(bool loaded) {
  // Refreshed on failure too, so the controls match whatever the model holds after the attempt.
  Refresh();
  if (!loaded) Unused("图片打不开"_gbk);
  return loaded;
}

bool Tdlg_jpg::OpenPictureFile(const AnsiString& path) {
  if (Refused(path)) return false;
  // The model gets the area's current size before it loads, as a widget that is not yet shown may
  // have had no resize event. The other loads and exec do the same.
  model_.SetViewSize(paper_->width(), paper_->height());
  return Loaded(model_.OpenPictureFile(path));
}

bool Tdlg_jpg::LoadPictureFile(const AnsiString& path, double aspect) {
  if (Refused(path)) return false;
  model_.SetViewSize(paper_->width(), paper_->height());
  return Loaded(model_.LoadPictureFile(path, aspect));
}

void Tdlg_jpg::LoadBitmap(const TBitmap& bitmap) {
  model_.SetViewSize(paper_->width(), paper_->height());
  model_.LoadBitmap(bitmap);
  Refresh();
}

void Tdlg_jpg::SetSelectionAspect(int width, int height) { model_.SetSelectionAspect(width, height); }

// For commands that answer with a reason, empty meaning success. The view is refreshed before the
// message, so it is up to date while the message is open.
void Tdlg_jpg::RefreshOrTell(const AnsiString& problem) {
  Refresh();
  if (!problem.empty()) platform::Ui().ShowMessage(problem, "提示"_gbk, platform::kMsgOk);
}

void Tdlg_jpg::Refresh() {
  // The model's caption takes precedence; the dialog's own title is the fallback when it is empty.
  setWindowTitle(Q(model_.Caption.empty() ? "图片缩放与裁剪"_gbk : model_.Caption));
  LabSize->setText(Q(model_.SizeText()));
  SB_Cut_Mul->setEnabled(model_.SelectionOn);
  SB_Cut->setEnabled(model_.SelectionOn);
  // update() only schedules a paint, so several refreshes in a row can end in a single rendering.
  paper_->update();
}

void Tdlg_jpg::ShowResizePanel() {
  if (PnSz->isVisible()) {
    PnSz->hide();
    return;
  }
  // Each opening starts from the picture's present size, so numbers typed earlier and not applied
  // are dropped.
  EdW->setText(QString::number(model_.Picture().Width()));
  EdH->setText(QString::number(model_.Picture().Height()));
  PnSz->show();
}

void Tdlg_jpg::SaveAsClick() {
  platform::FileDialogRequest request;
  request.filter = "PNG图片文件(*.png)|*.png|JPG图片文件(*.jpg)|*.jpg"_gbk;
  // The time stamp is made once. After a cancelled first attempt the same name is offered again,
  // and after a chosen path that path becomes the suggestion.
  if (saveName_.empty()) saveName_ = DateTimeStamp(platform::Clock().Now());
  request.defaultPath = saveName_;
  AnsiString path = platform::Ui().AskSaveFileName(request);
  if (path.empty()) return;
  // A name typed without an extension becomes PNG: "a" is saved as "a.png".
  if (platform::ExtractFileExt(path).empty()) path += ".png";
  // Stored before saving, so a failed save still offers the same path at the next try.
  saveName_ = path;
  if (!model_.SaveAs(path)) platform::Ui().ShowMessage("图片保存失败"_gbk, "提示"_gbk, platform::kMsgOk);
}

int Tdlg_jpg::exec() {
  // Repeated here because the model may have been loaded directly through Model(), without the
  // dialog's load methods.
  model_.SetViewSize(paper_->width(), paper_->height());
  Refresh();
  return QDialog::exec();
}

void Tdlg_jpg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Tdlg_jpg::done(int result) {
  // Run before the base class ends the modal loop, so the reset is complete by the time exec
  // returns. The picture stays available to the caller through Model().
  EndUse();
  QDialog::done(result);
}

Tdlg_jpg& PictureZoomCropDialog(QWidget* parent) {
  // QPointer turns null when the dialog is destroyed, for instance along with its parent, and the
  // next call then makes a new one. While it lives, the parent argument has no effect.
  static QPointer<Tdlg_jpg> dialog;
  if (!dialog) dialog = new Tdlg_jpg(parent);
  return *dialog;
}

}  // namespace hlxk
