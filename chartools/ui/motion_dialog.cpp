/*
 * Lets the user pick an action and an expression, adjust the figure's build and watch the result
 * play in a small preview. The chooser holds the choices and the playback position; the dialog
 * passes input to it and paints the player's current group. Playback is a chain of single shots:
 * Timer1 calls Tick, which advances the chooser, draws and starts the timer again until the
 * chooser reports no further step. Prepare must be called with the figure before the preview is
 * used. Reading and saving go through the chooser too, which answers with an error text, empty on
 * success.
 */
#include "chartools/ui/motion_dialog.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/ui/form_lookup.h"
#include "pages/ui/material_browser_dialog.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Size of the preview in pixels. The chooser's Prepare, the enlarged frame in DrawPreview and the
// fit in MeasurePerson all depend on these two values.
constexpr int kPreviewWidth = 360;
constexpr int kPreviewHeight = 300;

// The preview: a click plays from frame 0, a double click restarts, the
// right button offers 重复 and 运动轨迹线另存为.
class TMotionPaper : public QLabel {
 public:
  explicit TMotionPaper(Tdlg_motion& owner) : QLabel(&owner), owner_(owner) {}

 protected:
  // Repeat is switched off before the restart, so a click plays once. Tick is called directly to
  // show the first step without waiting for the 100 ms interval.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      if (owner_.Chooser().Repeat()) owner_.Chooser().SetRepeat(false);
      owner_.Chooser().RestartPlayback();
      owner_.Tick();
      owner_.Timer1.start();
    }
    QLabel::mousePressEvent(event);
  }
  // The press of the first click has already gone through mousePressEvent, so this rewinds once
  // more. It draws nothing itself; the next timeout does.
  void mouseDoubleClickEvent(QMouseEvent*) override {
    owner_.Chooser().RestartPlayback();
    owner_.Timer1.start();
  }
  // The menu is built anew each time, so the tick on 重复 comes from the chooser. exec returns null
  // when the menu is dismissed, and then neither branch runs.
  void contextMenuEvent(QContextMenuEvent* event) override {
    QMenu menu(this);
    QAction* repeat = menu.addAction(Q("重复(&R)"_gbk));
    repeat->setObjectName(QStringLiteral("R1"));
    repeat->setCheckable(true);
    repeat->setChecked(owner_.Chooser().Repeat());
    QAction* save = menu.addAction(Q("运动轨迹线另存为(&S)"_gbk));
    save->setObjectName(QStringLiteral("S1"));
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == repeat) owner_.ToggleRepeat();
    if (chosen == save) owner_.SaveTrackClicked();
  }

 private:
  Tdlg_motion& owner_;
};

// Appends to the row as well, so the order of the calls is the order of the buttons from left to
// right.
QToolButton* Button(QWidget* owner, QBoxLayout& row, const char* name, const AnsiString& caption) {
  auto* b = new QToolButton(owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  row.addWidget(b);
  return b;
}

}  // namespace

Tdlg_motion::Tdlg_motion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_motion"));
  setWindowTitle(Q("动作"_gbk));
  auto* main = new QHBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  ListBox1 = new QListWidget;
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox2 = new QListWidget;
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  // Rows follow the chooser's name order, because a clicked row number is passed back to it as the
  // index.
  for (const AnsiString& name : chooser_.ActionNames()) ListBox1->addItem(Q(name));
  for (const AnsiString& name : chooser_.ExpressionNames()) ListBox2->addItem(Q(name));
  PageControl1->addTab(ListBox1, Q("动作"_gbk));
  PageControl1->addTab(ListBox2, Q("表情"_gbk));
  PageControl1->setFixedWidth(170);
  main->addWidget(PageControl1);

  auto* right = new QVBoxLayout;
  Paper = new TMotionPaper(*this);
  Paper->setObjectName(QStringLiteral("Paper"));
  Paper->setFixedSize(kPreviewWidth, kPreviewHeight);
  right->addWidget(Paper);
  auto* buttons = new QHBoxLayout;
  QToolButton* thinner = Button(this, *buttons, "SpeedButton1", "瘦一点"_gbk);
  QToolButton* fatter = Button(this, *buttons, "SpeedButton2", "胖一点"_gbk);
  QToolButton* shorter = Button(this, *buttons, "SpeedButton3", "矮一点"_gbk);
  QToolButton* taller = Button(this, *buttons, "SpeedButton4", "高一点"_gbk);
  QToolButton* zoomIn = Button(this, *buttons, "Bn_Zoom", "放大"_gbk);
  QToolButton* zoomOut = Button(this, *buttons, "SpeedButton5", "缩小"_gbk);
  right->addLayout(buttons);
  // The slider is set to its middle, 50, before valueChanged is connected, so building the dialog
  // sends no width to the chooser.
  const auto bar = [&](const char* name, const AnsiString& caption) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Q(caption), this));
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(0, 100);
    slider->setValue(50);
    slider->setToolTip(Q(caption));
    row->addWidget(slider);
    right->addLayout(row);
    return slider;
  };
  Bar1 = bar("Bar1", "肩宽调节"_gbk);
  Bar2 = bar("Bar2", "臀宽调节"_gbk);
  auto* files = new QHBoxLayout;
  SB_Read = Button(this, *files, "SB_Read", "读取"_gbk);
  SB_Read->setToolTip(Q("读取动作文件"_gbk));
  SB_Save = Button(this, *files, "SB_Save", "保存"_gbk);
  SB_Save->setToolTip(Q("保存为素材"_gbk));
  files->addStretch();
  QToolButton* ok = Button(this, *files, "SB_OK", "确定"_gbk);
  QToolButton* cancel = Button(this, *files, "SB_Cancel", "取消"_gbk);
  right->addLayout(files);
  main->addLayout(right);

  // Single shot, so Tick has to start it again after each drawing. A slow drawing delays the next
  // step instead of letting timeouts pile up.
  Timer1.setInterval(100);
  Timer1.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, [this] { Tick(); });
  // itemClicked also fires when the selected row is clicked again, so the same action can be
  // replayed.
  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ActionClicked(ListBox1->row(item));
  });
  connect(ListBox2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ExpressionClicked(ListBox2->row(item));
  });
  // Tab 0 has to stay the action list: ReadClicked takes the file type from CurrentTab.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int tab) {
    chooser_.CurrentTab = tab;
    SB_Read->setToolTip(Q(tab == 0 ? "读取运行轨迹线文件"_gbk : "读取表情文件"_gbk));
  });
  // A change of build goes through Restart, which also starts the timer, while the zoom buttons
  // below only redraw the current frame.
  connect(thinner, &QToolButton::clicked, this, [this] { chooser_.ChangeFatness(-1), Restart(); });
  connect(fatter, &QToolButton::clicked, this, [this] { chooser_.ChangeFatness(1), Restart(); });
  connect(shorter, &QToolButton::clicked, this, [this] { chooser_.ChangeHeight(-1), Restart(); });
  connect(taller, &QToolButton::clicked, this, [this] { chooser_.ChangeHeight(1), Restart(); });
  connect(zoomIn, &QToolButton::clicked, this, [this] { chooser_.ChangeZoom(true), DrawPreview(); });
  connect(zoomOut, &QToolButton::clicked, this, [this] { chooser_.ChangeZoom(false), DrawPreview(); });
  // The setter returns a text for the new value, which becomes the slider's tooltip.
  connect(Bar1, &QSlider::valueChanged, this, [this](int v) { Bar1->setToolTip(Q(chooser_.SetShoulderBar(v))); });
  connect(Bar2, &QSlider::valueChanged, this, [this](int v) { Bar2->setToolTip(Q(chooser_.SetHipBar(v))); });
  connect(SB_Read, &QToolButton::clicked, this, [this] { ReadClicked(); });
  connect(SB_Save, &QToolButton::clicked, this, [this] { SaveClicked(); });
  // OK ends with 1 and Cancel with 2, so a caller cannot test for Cancel with QDialog::Rejected,
  // which is 0.
  connect(ok, &QToolButton::clicked, this, [this] { done(1); });
  connect(cancel, &QToolButton::clicked, this, [this] { done(2); });
}

// The chooser comes first: DrawPreview dereferences the player's Group, which has to exist by
// then.
void Tdlg_motion::Prepare(const AnsiString& figure_text, const AnsiString& material_file) {
  chooser_.Prepare(figure_text, material_file, kPreviewWidth, kPreviewHeight);
  DrawPreview();
}

// Draws at once and leaves the next step to the timer; starting a running timer begins its
// interval afresh. The playback position is not rewound here.
void Tdlg_motion::Restart() {
  Timer1.start();
  DrawPreview();
}

void Tdlg_motion::ActionClicked(int row) {
  if (chooser_.ClickAction(row)) Restart();
}

void Tdlg_motion::ExpressionClicked(int row) {
  if (chooser_.ClickExpression(row)) Restart();
}

void Tdlg_motion::Tell(const AnsiString& message) {
  platform::Ui().ShowMessage(message, "提示"_gbk, platform::kMsgOk);
}

// The file type is fixed before the file dialog opens and used for the filter, the extension and
// the reader alike. An empty path means the user cancelled; an error is shown and playback is not
// restarted.
void Tdlg_motion::ReadClicked() {
  chooser_.SetRepeat(false);
  const bool track = chooser_.CurrentTab == 0;
  platform::FileDialogRequest request;
  request.filter = track ? "动作文件( *.trk )|*.trk"_gbk : "表情文件( *.hap )|*.hap"_gbk;
  request.defaultExt = track ? "trk" : "hap";
  const AnsiString path = platform::Ui().AskOpenFileName(request);
  if (path.empty()) return;
  const AnsiString why = track ? chooser_.ReadTrackFile(path) : chooser_.ReadExpressionFile(path);
  if (!why.empty()) {
    Tell(why);
    return;
  }
  // The track now playing came from a file, so no row of the action list stands for it.
  if (track) ListBox1->clearSelection();
  Restart();
}

// Shared by both save commands, which differ in filter, extension and the chooser method passed as
// a member pointer. The path is returned only after a successful save; cancelling and failing both
// give an empty string, and a failure has been shown to the user by then.
AnsiString Tdlg_motion::SaveAs(const AnsiString& filter, const char* extension,
                               AnsiString (TMotionChooser::*save)(const AnsiString&)) {
  platform::FileDialogRequest request;
  request.filter = filter;
  request.defaultExt = extension;
  request.defaultPath = chooser_.SelectedActionName();
  const AnsiString path = platform::Ui().AskSaveFileName(request);
  if (path.empty()) return {};
  if (const AnsiString why = (chooser_.*save)(path); !why.empty()) {
    Tell(why);
    return {};
  }
  return path;
}

void Tdlg_motion::SaveClicked() {
  if (chooser_.Player().FrameCount() == 0) {
    Tell("未选动作"_gbk);
    return;
  }
  // An empty result keeps the material browser from being told of a file that was not written.
  // IsFormCreated is asked first, so MaterialBrowser() is called only when that form exists.
  const AnsiString saved = SaveAs("素材文件( *.sc )|*.sc"_gbk, "sc", &TMotionChooser::SaveMaterial);
  // A browser showing that folder shows the new material.
  if (!saved.empty() && IsFormCreated("tdlg_sc")) MaterialBrowser().MarkFileSaved(saved);
}

void Tdlg_motion::SaveTrackClicked() {
  SaveAs("动作文件( *.trk )|*.trk"_gbk, "trk", &TMotionChooser::SaveTrack);
}

// Switching repeat off stops the timer at once, so the preview stays on the frame shown. Switching
// it on continues from the current position after one interval.
void Tdlg_motion::ToggleRepeat() {
  chooser_.SetRepeat(!chooser_.Repeat());
  if (chooser_.Repeat())
    Timer1.start();
  else
    Timer1.stop();
}

// Also called directly by a click on the preview, so a pending timeout is cancelled first;
// otherwise two steps could follow closely. When the chooser has no further step, the last picture
// stays and the timer remains stopped.
void Tdlg_motion::Tick() {
  Timer1.stop();
  if (!chooser_.Tick()) return;
  DrawPreview();
  Timer1.start();
}

void Tdlg_motion::DrawPreview() {
  // The frame is drawn with room around the preview, then scaled about the
  // middle of the person (as frame 0 of the playback shows it) so that it
  // fits the preview at the zoom factor (放大 / 缩小), stretched by the
  // height factor (矮一点 / 高一点).
  const int w = kPreviewWidth, h = kPreviewHeight;
  // With the 360 x 300 preview this is 1080 x 900, and the group is painted at offset (360, 300).
  // Parts reaching up to one preview width or height beyond any edge are therefore kept.
  TBitmap frame(3 * w, 3 * h);
  chooser_.Player().Group->PaintOffset(frame, nullptr, w, h);
  // Measured only at the start of playback. Later frames reuse fit_ and centre_, so a person who
  // walks or jumps is seen to move instead of being centred and rescaled in each frame.
  if (chooser_.NextFrame() <= 1) MeasurePerson(frame);
  QPixmap picture(w, h);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double zoom = fit_ * chooser_.ZoomFactor;
  // The last transform applies first: a point is taken relative to the person's centre, scaled,
  // then moved to the preview's middle (180, 150). With centre (540, 450), fit 1.5 and both
  // factors 1, frame point (600, 450) becomes (60, 0), then (90, 0), then (270, 150).
  p.translate(w / 2.0, h / 2.0);
  p.scale(zoom, zoom * chooser_.HeightFactor);
  p.translate(-centre_.x(), -centre_.y());
  p.drawImage(0, 0, frame.Image());
  // Back to plain preview pixels, so that notes and caption keep their size and place at any zoom.
  p.resetTransform();
  QFont small(Q("宋体"_gbk));
  small.setPointSize(10);
  p.setFont(small);
  p.setPen(Qt::black);
  // The y value is the text's baseline: 20 for the first note, 40 for the second, 60 for the
  // third.
  for (int i = 0; i < chooser_.Player().Notes.Count(); ++i)
    p.drawText(10, 10 + 20 * i + 10, Q(chooser_.Player().Notes[i]));
  QFont caption(Q("宋体"_gbk));
  caption.setPointSize(12);
  p.setFont(caption);
  p.setPen(Qt::blue);
  p.drawText(QRect(0, 0, kPreviewWidth, kPreviewHeight - 3), Qt::AlignHCenter | Qt::AlignBottom,
             Q(chooser_.CaptionLine));
  // Painting has to end before the pixmap is handed to the label.
  p.end();
  Paper->setPixmap(picture);
}

// The timer is stopped so that no Tick runs after the dialog has closed, and repeat is cleared so
// that it does not carry over to the next opening.
void Tdlg_motion::done(int result) {
  chooser_.SetRepeat(false);
  Timer1.stop();
  QDialog::done(result);
}

// Only repeat is cleared; the timer is left running, so a playback in progress can go on to its
// end.
void Tdlg_motion::mousePressEvent(QMouseEvent* event) {
  chooser_.SetRepeat(false);
  QDialog::mousePressEvent(event);
}

// Sets the scale and centre that DrawPreview uses from the pixels actually painted. The box starts
// inverted, so the first drawn pixel sets all four edges.
void Tdlg_motion::MeasurePerson(const platform::TBitmap& frame) {
  // The drawn pixels' box: the person's extent whatever its figure's box says.
  int left = frame.Width(), top = frame.Height(), right = -1, bottom = -1;
  for (int y = 0; y < frame.Height(); ++y) {
    // Reads each pixel as 32 bits, so the bitmap must have four bytes per pixel. The mask below
    // drops the top byte, and whatever is not pure white counts as part of the person.
    const auto* row = reinterpret_cast<const std::uint32_t*>(frame.ScanLine(y));
    for (int x = 0; x < frame.Width(); ++x) {
      if ((row[x] & 0xFFFFFF) == 0xFFFFFF) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // A blank frame leaves right at -1; the previous fit and centre are then kept.
  if (right < left) return;
  // Both edges are inclusive, hence the + 1, which also keeps a one-pixel box from dividing by
  // zero. A box from 480 to 599 and 350 to 549 is 120 x 200: the ratios are 3 and 1.5, and the
  // smaller one lets the whole person fit.
  fit_ = std::min(static_cast<double>(kPreviewWidth) / (right - left + 1),
                  static_cast<double>(kPreviewHeight) / (bottom - top + 1));
  centre_ = QPointF((left + right) / 2.0, (top + bottom) / 2.0);
}

// Looks the dialog up by the same name its constructor sets as object name, so the two strings
// must stay equal.
Tdlg_motion& MotionDialog() { return *FindOrCreateForm<Tdlg_motion>("Tdlg_motion"); }

}  // namespace hlxk
