/*
 * Shows the frames of a video or a recording, lets the user cut, crop and key them, and writes a
 * range of them out again. Paper, timeline and thumbnail strip work on one shared project_, and
 * picture_ holds the frame on view. Most changes end in ShowFrame, which sets the current frame,
 * loads it, updates strip and labels and calls Redraw to compose the paper's image. The selection
 * is kept in paper pixels and converted to picture pixels only when used. Long work runs through
 * RunLong on the window's own thread, with Step letting events in between.
 */
#include "media/ui/frame_edit_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "editor/paper_drawing.h"
#include "editor/ui/main_window.h"
#include "editor/work_folders.h"
#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "media/ui/named_button.h"
#include "media/ui/thumbnail_list.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui/window_drag.h"
#include "platform/ui_services.h"
#include "shapes/jpeg_image.h"
#include "shapes/png_image.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

QPoint Qp(const TPoint& p) { return {p.x, p.y}; }
TPoint Tp(const QPoint& p) { return {p.x(), p.y()}; }

// The main window's command that starts a screen recording (G2, "抓屏生成动画或视频").
QAction* ScreenRecordingCommand() {
  // Looked up anew at each call, so the result follows the windows that exist now. Null means no
  // main window offers the command; callers must test for it.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = dynamic_cast<MainWindow*>(w))
      if (QAction* a = main->findChild<QAction*>(QStringLiteral("G2"))) return a;
  return nullptr;
}

// Accepts the corners in any order. QRect counts both corner pixels, so x from 10 to 30 gives a
// width of 21.
QRect NormalRect(const TPoint& a, const TPoint& b) {
  return QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}

// Steps the tool bar's progress bar while ffmpeg extracts frames.
class TBarStep final : public CommandProgress {
 public:
  explicit TBarStep(QProgressBar* bar) : bar_(bar) {}
  void Step() override {
    if (bar_ == nullptr) return;
    // The number of steps is not known beforehand, so the bar starts over instead of stopping when
    // full: with a maximum of 100 it goes from 99 back to 0.
    bar_->setValue(bar_->value() + 1 >= bar_->maximum() ? 0 : bar_->value() + 1);
  }
  void Finish() override {}

 private:
  // Becomes null by itself when the bar is destroyed, which is what Step tests.
  QPointer<QProgressBar> bar_;
};

}  // namespace

// --- The paper: the view of the current frame ------------------------------------

class TFramePaper final : public QWidget {
 public:
  TFramePaper(Tdlg_scr_gif& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setObjectName(QStringLiteral("PaintBox1"));
    // Without tracking, moves arrive only while a button is down, and PaperMove could neither set
    // the handle cursors nor show the colour under the mouse.
    setMouseTracking(true);
  }
  // Composed by Redraw at the paper's own size, so painting copies it pixel for pixel.
  QImage view;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, view);
  }
  void mousePressEvent(QMouseEvent* e) override { owner_.PaperPress(e); }
  void mouseMoveEvent(QMouseEvent* e) override { owner_.PaperMove(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { owner_.PaperRelease(e); }

 private:
  Tdlg_scr_gif& owner_;
};

// --- The timeline ------------------------------------------------------------------

class TFrameTimeline final : public QWidget {
 public:
  TFrameTimeline(Tdlg_scr_gif& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setObjectName(QStringLiteral("PaintBox2"));
    setMouseTracking(true);
    setFixedHeight(20);
    setMinimumWidth(120);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const TFrameProject& pr = owner_.project_;
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    const TTimelineMarks m = TimelineMarks(width(), pr.S, pr.E, pr.Count());
    // Blue covers the whole span and red the part from S to E. The marks count from the bar's left
    // end, so 20 is added to each x when drawing.
    p.fillRect(QRect(QPoint(20, 4), QPoint(20 + m.span - 1, 9)), QColor(0, 0, 255));
    if (pr.Count() == 0) return;
    p.fillRect(QRect(QPoint(20 + m.xS, 4), QPoint(20 + std::max(m.xS, m.xE) - 1, 9)), QColor(255, 0, 0));
    p.setPen(Qt::red);
    p.setBrush(Qt::red);
    for (const int x : {m.xS, m.xE}) {
      // The tip touches the bar's lower edge at the marker's x; the base is 10 pixels wide.
      const QPoint tri[3] = {{x + 20, 10}, {x + 15, 15}, {x + 25, 15}};
      p.drawPolygon(tri, 3);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    owner_.StopPlayback();
    TFrameProject& pr = owner_.project_;
    if (pr.Count() == 0) return;
    // The press only picks the marker. Moving it, and showing the frame it reaches, is left to
    // mouseMoveEvent.
    pr.ActiveMarker = TimelineMarkerAt(TimelineMarks(width(), pr.S, pr.E, pr.Count()), e->position().toPoint().x());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    TFrameProject& pr = owner_.project_;
    const int x = e->position().toPoint().x();
    if (e->buttons() & Qt::LeftButton) {
      // The frame is loaded and shown only when DragMarker reports a move, so drags that change
      // nothing cost no loading.
      if (DragMarker(pr, TimelineIndexAt(width(), pr.Count(), x))) owner_.ShowFrame(pr.Current);
      return;
    }
    const int marker = TimelineMarkerAt(TimelineMarks(width(), pr.S, pr.E, pr.Count()), x);
    setCursor(marker == kMarkerStart || marker == kMarkerEnd ? Qt::SizeHorCursor : Qt::ArrowCursor);
  }

 private:
  Tdlg_scr_gif& owner_;
};

// --- The frame list's thumbnails ----------------------------------------------------
//
// One row of thumbnails in play order.  A thumbnail is made only when its
// place comes into view, so a long recording opens at once.

class TFrameStrip final : public QListWidget {
 public:
  static constexpr int kSide = 64;

  TFrameStrip(Tdlg_scr_gif& owner, QWidget* parent) : QListWidget(parent), owner_(owner) {
    setObjectName(QStringLiteral("FrameStrip"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setIconSize(QSize(kSide, kSide));
    setFixedHeight(kSide + 44);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Scrolling brings new places into view, so the missing thumbnails are made then, as they are
    // after a resize and after Fill.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MakeVisibleThumbnails(); });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      TFrameProject& p = owner_.project_;
      const int i = row(item);
      owner_.StopPlayback();
      // The active marker goes to the frame where it may; the frame is shown.
      if (!DragMarker(p, i)) p.Current = i;
      owner_.ShowFrame(p.Current);
    });
  }

  // The rows of the list again, every thumbnail to be made anew.
  void Fill() {
    const TFrameProject& p = owner_.project_;
    clear();
    for (int i = 0; i < p.Count(); ++i) {
      // Constructing the item with the list as parent also appends it. The caption counts from 1
      // while rows and frames count from 0.
      auto* item = new QListWidgetItem(QString::number(i + 1), this);
      item->setSizeHint(QSize(kSide + 12, kSide + 24));
    }
    // Left until control is back in the event loop, so that the list can place its new items
    // first; the test for visible items relies on their rectangles.
    QTimer::singleShot(0, this, [this] { MakeVisibleThumbnails(); });
  }
  void Select(int i) {
    if (i < 0 || i >= count()) return;
    // Changing the current row from code does not emit itemClicked, so this does not lead back
    // into ShowFrame.
    setCurrentRow(i);
    scrollToItem(item(i));
  }
  // Thumbnails made so far (for the lazy rule).
  int Made() const { return made_; }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QListWidget::resizeEvent(e);
    MakeVisibleThumbnails();
  }

 private:
  void MakeVisibleThumbnails() {
    const QRect room = viewport()->rect();
    for (int i = 0; i < count(); ++i) {
      QListWidgetItem* it = item(i);
      // A null icon marks a thumbnail that is still to be made. One whose frame could not be
      // loaded keeps it and is tried again at the next scroll or resize.
      if (!it->icon().isNull() || !visualItemRect(it).intersects(room)) continue;
      TBitmap frame;
      if (!owner_.project_.LoadFrame(i, frame)) continue;
      it->setIcon(QIcon(QPixmap::fromImage(TThumbnailList::Thumbnail(frame, kSide))));
      ++made_;
    }
  }

  Tdlg_scr_gif& owner_;
  // Counts over the window's whole life; Fill does not set it back.
  int made_ = 0;
};

// --- The window ----------------------------------------------------------------------

Tdlg_scr_gif::Tdlg_scr_gif(const TMediaHosts& hosts, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), hosts_(hosts), project_(hosts.folders) {
  setObjectName(QStringLiteral("Tdlg_scr_gif"));
  setWindowTitle(Q("视频剪辑"_gbk));
  resize(974, 643);
  // The paper has this picture to draw until the first frame is loaded.
  picture_.SetSize(100, 100);

  auto* root = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* bar2 = new QHBoxLayout;
  root->addLayout(bar);
  root->addLayout(bar2);
  // Buttons made here are recorded in tools_, the list that RunLong disables during long work. The
  // cancel button is made apart from it, since it must stay usable just then.
  const auto tool = [this](QHBoxLayout* row, const AnsiString& caption, const char* name, auto run,
                           const AnsiString& hint = {}) {
    QPushButton* b = AddNamedButton(this, row, caption, name, false);
    if (!hint.empty()) b->setToolTip(Q(hint));
    connect(b, &QPushButton::clicked, this, run);
    tools_.push_back(b);
    return b;
  };
  tool(bar, "打开视频"_gbk, "BnOpen", [this] {
    platform::FileDialogRequest ask;
    ask.filter = "视频文件|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|"
                 "声音文件|*.wav;*.mp3;*.m4a|所有文件|*.*"_gbk;
    ask.defaultPath = project_.SaveFolder;
    const AnsiString file = platform::Ui().AskOpenFileName(ask);
    if (!file.empty()) OpenSource(platform::ExtractFileDir(file), file);
  });
  tool(bar, "回放"_gbk, "BnPlay", [this] { TogglePlayback(); });
  tool(bar, "剪掉前面的"_gbk, "BnCutFront", [this] { Cut(0); });
  tool(bar, "剪掉中间的"_gbk, "BnCutMiddle", [this] { Cut(1); });
  tool(bar, "剪掉后面的"_gbk, "BnCutBack", [this] { Cut(2); });
  tool(bar, "长方形裁剪"_gbk, "BnRect", [this] { ToggleRectangle(); });
  BnPolygon = tool(bar, "不规则图形裁剪"_gbk, "BnPolygon", [this] { TogglePolygon(); });
  // A polygon is derived from a rectangle, so this stays off until SetSelection reports a
  // selection.
  BnPolygon->setEnabled(false);
  tool(bar, "吸色管"_gbk, "BnSucker", [this] { ToggleSucker(); }, "吸色管-吸掉点中颜色，变成透明"_gbk);
  bar->addStretch();
  // The progress of long work, in the row with room to spare.
  PBar = new QProgressBar(this);
  PBar->setObjectName(QStringLiteral("PBar"));
  PBar->setMaximumWidth(160);
  PBar->hide();
  bar->addWidget(PBar);
  BnCancel = AddNamedButton(this, bar, "取消"_gbk, "BnCancel", false);
  BnCancel->hide();
  // Only raises the flag. The work stops when its next Step returns false.
  connect(BnCancel, &QPushButton::clicked, this, [this] { cancel_ = true; });
  tool(bar2, "复制图片"_gbk, "BnCopy", [this] {
    TBitmap frame;
    if (project_.LoadFrame(project_.Current, frame)) QGuiApplication::clipboard()->setImage(frame.Image());
  });
  tool(bar2, "保存为图片文件"_gbk, "BnSavePicture", [this] {
    platform::FileDialogRequest ask;
    ask.filter = "PNG图片文件(*.png)|*.png|JPEG图片文件(*.jpg)|*.jpg"_gbk;
    ask.defaultExt = "jpg";
    if (!lastChosen_.empty()) ask.defaultPath = platform::ChangeFileExt(lastChosen_, "");
    const AnsiString path = platform::Ui().AskSaveFileName(ask);
    if (path.empty()) return;
    lastChosen_ = path;
    SaveCurrentFrame(path);
  });
  // An empty path sends the picture to the clipboard. Unlike the plain copy above, which loads the
  // stored frame, this takes the picture on view and passes it through KeyFrameOnBlack.
  tool(bar2, "图片复制到剪贴板"_gbk, "BnClip", [this] { SaveCurrentFrame({}); });
  tool(bar2, "作为描摹底图"_gbk, "BnTrace", [this] { UseAsTracingPicture(); });
  tool(bar2, "选择部分正向生成视频"_gbk, "BnForward", [this] {
    // A rectangle still standing is applied to the frames before they are written. A polygon is
    // left out, because CropToSelection would only open its menu and return. S and E are read
    // after the crop.
    if (selection_ && polygon_.empty()) CropToSelection();
    SaveFrameRange(project_.S, project_.E, true);
  });
  tool(bar2, "选择部分反向生成视频"_gbk, "BnBackward", [this] {
    if (selection_ && polygon_.empty()) CropToSelection();
    SaveFrameRange(project_.S, project_.E, false);
  });
  BnCapture = tool(bar2, "抓屏"_gbk, "BnCapture", [this] {
    // Looked up before closing and triggered after it: this window stays on top and would
    // otherwise lie over the screen being recorded.
    QAction* record = ScreenRecordingCommand();
    close();
    if (record != nullptr) record->trigger();
  });
  tool(bar2, "关闭"_gbk, "BnClose", [this] {
    close();
    ReturnToBlockEditor();
  });
  Lab_info = new QLabel(this);
  Lab_info->setObjectName(QStringLiteral("Lab_info"));
  Lab_info->setToolTip(Q("时长(帧频：每秒6帧)"_gbk));
  Lab_InfoB = new QLabel(this);
  Lab_InfoB->setObjectName(QStringLiteral("Lab_InfoB"));
  bar2->addStretch();
  bar2->addWidget(Lab_info);
  bar2->addWidget(Lab_InfoB);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("ScrollBox1"));
  scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: black; }"));
  panel_ = new QWidget;
  panel_->setAutoFillBackground(true);
  QPalette black = panel_->palette();
  black.setColor(QPalette::Window, Qt::black);
  panel_->setPalette(black);
  scroll_->setWidget(panel_);
  // Lets eventFilter see the viewport's resizes and fit the picture again.
  scroll_->viewport()->installEventFilter(this);
  paper_ = new TFramePaper(*this, panel_);
  root->addWidget(scroll_, 1);

  // The crop panel under the selection and the sucker panel.
  PnCrop = new QWidget(panel_);
  PnCrop->setObjectName(QStringLiteral("PnCrop"));
  PnCrop->setAutoFillBackground(true);
  MoveWidgetByDragging(PnCrop);
  auto* crop = new QHBoxLayout(PnCrop);
  crop->setContentsMargins(4, 2, 4, 2);
  LabCropSize = new QLabel(PnCrop);
  crop->addWidget(LabCropSize);
  connect(AddNamedButton(PnCrop, crop, "裁剪"_gbk, "BnCrop", false), &QPushButton::clicked, this,
          [this] { CropToSelection(); });
  connect(AddNamedButton(PnCrop, crop, "取消选择"_gbk, "BnCropOff", false), &QPushButton::clicked, this, [this] {
    // With a polygon the first press only falls back to its bounding rectangle; a second press
    // removes the selection.
    if (polygon_.empty()) {
      SetSelection(false);
    } else {
      rect_ = PointsBoundsRect(polygon_);
      polygon_.clear();
    }
    Redraw();
  });
  PnCrop->hide();
  PnSucker = new QWidget(this);
  PnSucker->setObjectName(QStringLiteral("PnSucker"));
  auto* sucker = new QHBoxLayout(PnSucker);
  CbAll = new QCheckBox(Q("所有"_gbk), PnSucker);
  sucker->addWidget(CbAll);
  connect(AddNamedButton(PnSucker, sucker, "吸色确定"_gbk, "BnSuckOk", false), &QPushButton::clicked, this,
          [this] { ConfirmSucker(); });
  connect(AddNamedButton(PnSucker, sucker, "吸色取消"_gbk, "BnSuckCancel", false), &QPushButton::clicked, this,
          [this] { CancelSucker(); });
  sucker->addStretch();
  PnSucker->hide();
  root->addWidget(PnSucker);

  strip_ = new TFrameStrip(*this, this);
  root->addWidget(strip_);

  // Navigation and the timeline.
  auto* nav = new QHBoxLayout;
  root->addLayout(nav);
  tool(nav, "第一帧"_gbk, "BnFirst", [this] {
    StopPlayback();
    ShowFrame(project_.FirstFrame());
  });
  QPushButton* prev = tool(nav, "上一帧"_gbk, "BnPrev", [this] {
    StopPlayback();
    const int i = project_.PreviousFrame();
    // A negative index means there is no frame to go to, and only the timeline is painted again.
    if (i >= 0) ShowFrame(i); else timeline_->update();
  });
  timeline_ = new TFrameTimeline(*this, this);
  nav->addWidget(timeline_, 1);
  QPushButton* next = tool(nav, "下一帧"_gbk, "BnNext", [this] {
    StopPlayback();
    const int i = project_.NextFrame();
    if (i >= 0) ShowFrame(i); else timeline_->update();
  });
  tool(nav, "最后一帧"_gbk, "BnLast", [this] {
    StopPlayback();
    ShowFrame(project_.LastFrame());
  });
  for (QPushButton* b : {prev, next}) {
    // Holding either button down steps on every half second.
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(500);
    b->setAutoRepeatInterval(500);
  }

  PopupMenu = new QMenu(this);
  QAction* savePicture = PopupMenu->addAction(Q("保存为图片文件(&S)"_gbk));
  // The menu entry clicks the real button instead of repeating its work. A disabled button ignores
  // click(), so the entry also does nothing while long work runs.
  connect(savePicture, &QAction::triggered, this,
          [this] { findChild<QPushButton*>(QStringLiteral("BnSavePicture"))->click(); });
  ActualSize = PopupMenu->addAction(Q("按原图尺寸显示(&S)"_gbk));
  ActualSize->setCheckable(true);
  connect(ActualSize, &QAction::toggled, this, [this](bool on) { SetActualSize(on); });
  QAction* copyPicture = PopupMenu->addAction(Q("复制(&C)"_gbk));
  connect(copyPicture, &QAction::triggered, this,
          [this] { findChild<QPushButton*>(QStringLiteral("BnCopy"))->click(); });
  // The frame's picture is saved or copied only while there is a frame.
  for (QAction* needsFrame : {savePicture, copyPicture})
    EnableWhileOpen(PopupMenu, needsFrame, [this] { return project_.Count() > 0; });
  PolygonMenu = new QMenu(this);
  connect(PolygonMenu->addAction(Q("裁掉选择以外的(&O)"_gbk)), &QAction::triggered, this, [this] { PolygonCut(true); });
  connect(PolygonMenu->addAction(Q("裁掉选择以内的(&I)"_gbk)), &QAction::triggered, this,
          [this] { PolygonCut(false); });

  playTimer_ = new QTimer(this);
  playTimer_->setInterval(100);
  connect(playTimer_, &QTimer::timeout, this, [this] { PlayTick(); });
  ShowInfo();
}

Tdlg_scr_gif::~Tdlg_scr_gif() = default;

// Runs `work` on the window's own thread and returns its result. Until it ends busy_ is set, which
// makes closeEvent refuse to close. `steps` is the bar's full length. The work must call Step
// itself if the bar is to move and a cancel is to be noticed.
template <typename Work>
auto Tdlg_scr_gif::RunLong(int steps, Work work, bool cancellable) {
  busy_ = true;
  cancel_ = false;
  for (QWidget* t : tools_) t->setEnabled(false);
  // With no steps the range would be 0 to 0, which Qt shows as an endless busy bar.
  PBar->setRange(0, std::max(1, steps));
  PBar->setValue(0);
  PBar->show();
  BnCancel->setVisible(cancellable);
  auto result = work();
  PBar->hide();
  BnCancel->hide();
  for (QWidget* t : tools_) t->setEnabled(true);
  // The loop above enabled every tool; this one has a condition of its own and gets it back.
  BnPolygon->setEnabled(selection_);
  busy_ = false;
  return result;
}

bool Tdlg_scr_gif::Step() {
  // Held at the maximum, so more steps than announced do no harm.
  PBar->setValue(std::min(PBar->maximum(), PBar->value() + 1));
  // Lets the cancel button, closing and repainting through while the work holds the thread.
  // Handlers can therefore run in the middle of the work.
  QCoreApplication::processEvents();
  return !cancel_;
}

int Tdlg_scr_gif::OpenSource(const AnsiString& folder, const AnsiString& video) {
  StopPlayback();
  return Opened(project_.OpenSource(folder, video));
}

int Tdlg_scr_gif::OpenLastVideo() {
  StopPlayback();
  return Opened(project_.OpenLastVideo());
}

// Returns the count at once, also when extraction is still to come; ShowProject then follows later
// from Extract.
int Tdlg_scr_gif::Opened(int frames) {
  // A video's frames are extracted once the window has shown itself.
  if (project_.ExtractionPending())
    QTimer::singleShot(100, this, [this] { Extract(); });
  else
    ShowProject();
  return frames;
}

void Tdlg_scr_gif::Extract() {
  // The timer fires later than the request, so the need is tested again before work starts.
  if (!project_.ExtractionPending()) return;
  TBarStep progress(PBar);
  // ffmpeg's extraction runs to its end: no cancel is offered.
  RunLong(100, [&] { return project_.ExtractVideo(&log_, &progress); }, false);
  ShowProject();
}

int Tdlg_scr_gif::ShowProject() {
  polygon_.clear();
  // The selection goes first: it belongs to the previous picture, and FitView would scale it to
  // the new paper size.
  SetSelection(false);
  // The picture's size must be known before FitView. If the first frame does not load, the earlier
  // picture and size stay.
  if (project_.Count() > 0 && project_.LoadFrame(0, picture_)) {
    imgW_ = picture_.Width();
    imgH_ = picture_.Height();
  }
  FitView();
  ShowInfo();
  strip_->Fill();
  // Reported last, when the window already shows the new state behind the message.
  ShowProblem();
  return project_.Count();
}

void Tdlg_scr_gif::ShowProblem() {
  if (!project_.Problem().empty()) platform::Ui().ShowMessage(project_.Problem(), "提示"_gbk, platform::kMsgOk);
}

void Tdlg_scr_gif::ShowInfo() {
  Lab_info->setText(Q(project_.DurationText()));
  // While the colour sucker is on, this label shows the colour under the mouse, which the position
  // must not overwrite.
  if (!sucker_) Lab_InfoB->setText(Q(project_.PositionText()));
  timeline_->update();
}

bool Tdlg_scr_gif::ShowFrame(int i) {
  // Steps that find no frame hand in a negative index; nothing changes then. There is no upper
  // check: Current is set even when loading fails, and the result tells whether it loaded.
  if (i < 0) return false;
  project_.Current = i;
  const bool loaded = project_.LoadFrame(i, picture_);
  strip_->Select(i);
  ShowInfo();
  Redraw();
  return loaded;
}

void Tdlg_scr_gif::ReloadCurrentFrame() { ShowFrame(project_.Current); }

int Tdlg_scr_gif::ThumbnailsMade() const { return strip_->Made(); }

int Tdlg_scr_gif::PaperWidth() const { return paper_->width(); }
int Tdlg_scr_gif::PaperHeight() const { return paper_->height(); }

void Tdlg_scr_gif::FitView() {
  // The old paper size is needed below to scale the selection, and setGeometry overwrites it.
  const int oldW = paper_->width(), oldH = paper_->height();
  if (actualSize_) {
    panel_->resize(imgW_, imgH_);
    paper_->setGeometry(0, 0, imgW_, imgH_);
  } else {
    const QSize room = scroll_->viewport()->size();
    panel_->resize(room);
    // The smaller ratio fits both sides and leaves 30 pixels in all. A picture 1600 by 900 in a
    // room 830 by 630 gives 0.5 and 0.667, so the paper is 800 by 450 at (15, 90). Small pictures
    // are enlarged.
    const double scale = std::min(static_cast<double>(room.width() - 30) / std::max(1, imgW_),
                                  static_cast<double>(room.height() - 30) / std::max(1, imgH_));
    // In a room under 30 pixels the scale turns negative; the floor of 0.01 and the minimum of 1
    // keep the paper's size positive.
    const int w = std::max(1, static_cast<int>(imgW_ * std::max(scale, 0.01)));
    const int h = std::max(1, static_cast<int>(imgH_ * std::max(scale, 0.01)));
    paper_->setGeometry((room.width() - w) / 2, (room.height() - h) / 2, w, h);
    if (selection_ && oldW > 0 && oldH > 0) {
      // Keeps the selection over the same part of the picture: when the paper shrinks from 800 to
      // 400 wide, a left side at 100 moves to 50. The size tests above keep the division from
      // meeting zero.
      rect_ = {rect_.left * w / oldW, rect_.top * h / oldH, rect_.right * w / oldW, rect_.bottom * h / oldH};
      for (TPoint& p : polygon_) p = {p.x * w / oldW, p.y * h / oldH};
    }
  }
  Redraw();
  PlaceCropPanel();
}

void Tdlg_scr_gif::SetActualSize(bool actual) {
  actualSize_ = actual;
  // setChecked emits toggled, which calls this method again with the same value. The nested call
  // finds the check already equal and goes straight to FitView.
  if (ActualSize->isChecked() != actual) ActualSize->setChecked(actual);
  FitView();
}

void Tdlg_scr_gif::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // "抓屏" is offered where the main window can record the screen.
  BnCapture->setVisible(ScreenRecordingCommand() != nullptr);
}

bool Tdlg_scr_gif::eventFilter(QObject* watched, QEvent* event) {
  // The fitted view follows the room the scroll box gives.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize && !actualSize_) FitView();
  return QDialog::eventFilter(watched, event);
}

void Tdlg_scr_gif::keyPressEvent(QKeyEvent* event) {
  // Escape takes the way through close(), so closeEvent can hold the window while work runs and
  // stop playback otherwise.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Tdlg_scr_gif::ReturnToBlockEditor() {
  // The main window without its menu bar shows the block-programming
  // layout: its editor comes back, listing the last output.
  auto* main = qobject_cast<QMainWindow*>(parentWidget());
  if (main == nullptr || !main->menuBar()->isHidden()) return;
  auto* services = dynamic_cast<TBlockEditorWindowServices*>(&BlockEditorServices());
  // An editor that is already visible is left as it is, with its list and selection.
  if (services == nullptr || services->Window().isVisible()) return;
  Tdlg_program_graph& editor = services->Window();
  editor.show();
  // The list is filled again before the selection, so that a newly written output file can be
  // found in it.
  editor.FillFileList();
  if (!project_.LastOutputFile.empty()) editor.SelectFileInPanel(platform::ExtractFileName(project_.LastOutputFile));
}

void Tdlg_scr_gif::closeEvent(QCloseEvent* event) {
  if (busy_) {
    // The running work is cancelled first; the window stays until it ends.
    cancel_ = true;
    event->ignore();
    return;
  }
  StopPlayback();
  QDialog::closeEvent(event);
}

// Composes the paper's whole image from picture_ and the selection state. Call it after changing
// either; the paper itself only shows the finished view.
void Tdlg_scr_gif::Redraw() {
  const int w = paper_->width(), h = paper_->height();
  QImage view(w, h, QImage::Format_RGB32);
  QPainter p(&view);
  const QImage& frame = picture_.Image();
  const QRect all(0, 0, w, h);
  // At actual size the selection is not drawn. The rubber band appears only in this branch, since
  // PaperMove starts one only when nothing is selected.
  if (!selection_ || actualSize_) {
    p.drawImage(all, frame);
    if (banding_) {
      p.setPen(QColor(255, 0, 0));
      p.setBrush(Qt::NoBrush);
      p.drawRect(NormalRect(pressAt_, bandEnd_));
    }
  } else {
    // Outside the selection the frame looks tinted, inside it is unchanged.
    p.fillRect(all, QColor(220, 180, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (polygon_.empty()) {
      // The right and bottom sides lie just outside the selection while QRect includes its corner
      // pixels, hence the 1 taken off: 10 to 30 paints pixels 10 to 29.
      p.drawRect(QRect(QPoint(rect_.left, rect_.top), QPoint(rect_.right - 1, rect_.bottom - 1)));
    } else {
      std::vector<QPoint> pts;
      for (const TPoint& t : polygon_) pts.push_back(Qp(t));
      p.drawPolygon(pts.data(), static_cast<int>(pts.size()));
    }
    // The frame is combined with the ground by a bitwise OR. Over black it stays as it is, 0 | 100
    // = 100; over the tint a channel of 100 becomes 220 | 100 = 252. So the tint and the black
    // shape must be painted before the frame.
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(all, frame);
    // Back to normal painting, or the outline and handles would be ORed into the picture as well;
    // black would then leave no trace.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (polygon_.empty()) {
      p.setPen(Qt::black);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRect(QPoint(rect_.left, rect_.top), QPoint(rect_.right - 1, rect_.bottom - 1)));
      p.setBrush(Qt::black);
      for (const QPoint c : {QPoint(rect_.left, rect_.top), QPoint(rect_.right, rect_.top),
                             QPoint(rect_.right, rect_.bottom), QPoint(rect_.left, rect_.bottom)})
        p.drawRect(c.x() - 5, c.y() - 5, 10, 10);
    } else {
      p.setPen(Qt::red);
      for (size_t i = 0; i < polygon_.size(); ++i) {
        // The point being dragged is filled, the others are outlines.
        p.setBrush(static_cast<int>(i) == pickedPoint_ ? QBrush(Qt::red) : QBrush(Qt::NoBrush));
        p.drawRect(polygon_[i].x - 5, polygon_[i].y - 5, 10, 10);
      }
    }
  }
  // The painter has to finish before the image is handed to the paper.
  p.end();
  paper_->view = view;
  paper_->update();
  // A dragged point changes the bounding box, and the panel hangs on that box.
  if (!polygon_.empty()) PlaceCropPanel();
}

void Tdlg_scr_gif::PlaceCropPanel() {
  if (!selection_) {
    PnCrop->hide();
    return;
  }
  const TRect r = polygon_.empty() ? rect_ : PointsBoundsRect(polygon_);
  // The label tells the size in picture pixels: on a paper shown at half size, 100 paper pixels
  // stand for about 200. The minimum of 1 keeps a paper size of zero out of the conversion.
  const TRect pic = SelectionInPicture(r, std::max(1, PaperWidth()), std::max(1, PaperHeight()), imgW_, imgH_);
  const TSize even = EvenCropSize(pic);
  LabCropSize->setText(QString::number(even.cx) + QStringLiteral("×") + QString::number(even.cy));
  PnCrop->adjustSize();
  // Panel and paper are both children of panel_, so the paper's own offset is added to the
  // selection's coordinates. The panel ends at the selection's right side, 4 pixels below it.
  PnCrop->move(paper_->x() + r.right - PnCrop->width(), paper_->y() + r.bottom + 4);
  PnCrop->show();
  PnCrop->raise();
}

// Keeps the rule that a polygon exists only within a selection. rect_ is neither set nor cleared,
// and nothing is redrawn; both are left to the caller.
void Tdlg_scr_gif::SetSelection(bool on) {
  selection_ = on;
  if (!on) polygon_.clear();
  BnPolygon->setEnabled(on);
  PlaceCropPanel();
}

// --- Playback ----------------------------------------------------------------------

bool Tdlg_scr_gif::Playing() const { return playTimer_->isActive(); }

void Tdlg_scr_gif::TogglePlayback() {
  if (Playing()) {
    StopPlayback();
    return;
  }
  if (project_.Count() == 0) return;
  // Playback begins at the first frame, whichever frame is on view.
  playAt_ = 0;
  playTimer_->start();
}

void Tdlg_scr_gif::StopPlayback() {
  // The timer is created near the end of the constructor; the test covers a call before that.
  if (playTimer_ != nullptr) playTimer_->stop();
}

void Tdlg_scr_gif::PlayTick() {
  if (playAt_ >= project_.Count()) {
    // Played to the end, the start marker and the view return to the first frame.
    project_.S = 0;
    StopPlayback();
    ShowFrame(0);
    return;
  }
  // The start marker travels with playback, so stopping while frame 12 is on view leaves S at 12,
  // ready for cutting off what lies before it.
  project_.S = playAt_;
  ShowFrame(playAt_);
  ++playAt_;
}

// --- Cuts --------------------------------------------------------------------------

void Tdlg_scr_gif::Cut(int which) {
  StopPlayback();
  // 0 cuts the front, 1 the middle and any other value the back. False means that nothing was cut,
  // and the views can stay.
  const bool changed = which == 0 ? project_.CutFront() : which == 1 ? project_.CutMiddle() : project_.CutBack();
  if (!changed) return;
  // The remaining frames have new positions, so the thumbnails and their numbers are all made
  // again.
  strip_->Fill();
  ShowFrame(project_.Current);
}

// --- Selection ---------------------------------------------------------------------

void Tdlg_scr_gif::ToggleRectangle() {
  // At actual size, dragging on the paper scrolls the picture, so no selection can be started
  // there.
  if (actualSize_) {
    platform::Ui().ShowMessage("该状态不能剪辑"_gbk, {}, platform::kMsgOk);
    return;
  }
  // From a polygon this command steps back to its bounding rectangle; only with a plain rectangle
  // does it end the selection.
  if (!polygon_.empty()) {
    rect_ = PointsBoundsRect(polygon_);
    polygon_.clear();
    Redraw();
    PlaceCropPanel();
    return;
  }
  SetSelection(!selection_);
  if (selection_) {
    // On a paper 800 by 450 this gives (0, 48, 801, 402).
    rect_ = {0, 48, PaperWidth() + 1, PaperHeight() - 48};
    // SetSelection has already placed the panel, but by the previous rectangle, so it is placed
    // again.
    PlaceCropPanel();
    ShowFrame(project_.E);
  } else {
    Redraw();
  }
}

void Tdlg_scr_gif::TogglePolygon() {
  if (!selection_) return;
  if (!polygon_.empty()) {
    rect_ = PointsBoundsRect(polygon_);
    polygon_.clear();
  } else {
    // A rectangle without area cannot carry a polygon; one 40 pixels inside the paper's edges
    // replaces it.
    if (rect_.right <= rect_.left || rect_.bottom <= rect_.top)
      rect_ = {40, 40, PaperWidth() - 40, PaperHeight() - 40};
    polygon_ = DefaultPolygon(rect_);
  }
  // The index belonged to the points that were just replaced.
  pickedPoint_ = -1;
  Redraw();
  PlaceCropPanel();
}

void Tdlg_scr_gif::CropToSelection() {
  if (!selection_) return;
  // A polygon can be cut in two ways, keeping its inside or its outside. The menu asks, and its
  // entries go on to PolygonCut; nothing is cut here.
  if (!polygon_.empty()) {
    PolygonMenu->popup(QCursor::pos() + QPoint(2, 2));
    return;
  }
  PnCrop->hide();
  // The selection is converted once, while paper and picture sizes still belong together, and the
  // same rectangle then serves for the whole run.
  const TRect pic = SelectionInPicture(rect_, PaperWidth(), PaperHeight(), imgW_, imgH_);
  RunLong(project_.Count(), [&] { return CropFrames(project_, pic, [this] { return Step(); }); });
  // Removed before FitView, which would otherwise scale the used selection to the new paper.
  SetSelection(false);
  project_.Current = 0;
  // The crop changes the frames' size, so the size is read again from the first frame before the
  // view is fitted.
  if (project_.LoadFrame(0, picture_)) {
    imgW_ = picture_.Width();
    imgH_ = picture_.Height();
  }
  FitView();
  ShowInfo();
  strip_->Fill();
}

void Tdlg_scr_gif::PolygonCut(bool outside) {
  // Fewer than three points enclose no area.
  if (polygon_.size() < 3) return;
  PnCrop->hide();
  std::vector<TPoint> pic;
  for (const TPoint& p : polygon_) {
    // A single point is converted as a rectangle whose corners coincide, so points and rectangles
    // follow the same mapping.
    const TRect one = SelectionInPicture({p.x, p.y, p.x, p.y}, PaperWidth(), PaperHeight(), imgW_, imgH_);
    pic.push_back({one.left, one.top});
  }
  RunLong(project_.Count(), [&] { return PolygonCutFrames(project_, pic, outside, [this] { return Step(); }); });
  SetSelection(false);
  strip_->Fill();
  // Unlike after a rectangular crop, the picture size is not read again: the frame is reloaded
  // into the paper as it stands.
  ReloadCurrentFrame();
}

// --- Colour sucker -----------------------------------------------------------------

void Tdlg_scr_gif::ToggleSucker() {
  sucker_ = !sucker_;
  PnSucker->setVisible(sucker_);
  paper_->setCursor(sucker_ ? Qt::CrossCursor : Qt::ArrowCursor);
  // A press with the sucker puts a preview into picture_; loading the stored frame again discards
  // it.
  if (!sucker_) ReloadCurrentFrame();
}

void Tdlg_scr_gif::ConfirmSucker() {
  sucker_ = false;
  PnSucker->hide();
  paper_->setCursor(Qt::ArrowCursor);
  std::vector<int> frames;
  // With the box checked all frames lose the colour, otherwise the current one if it exists. An
  // empty project gives an empty list.
  if (CbAll->isChecked())
    for (int i = 0; i < project_.Count(); ++i) frames.push_back(i);
  else if (project_.Current < project_.Count())
    frames.push_back(project_.Current);
  // Here the stored frames are changed; until now a press only touched the preview. The colour is
  // the one picked by the last press.
  RunLong(static_cast<int>(frames.size()),
          [&] { return KeyOutFrames(project_, frames, keyColour_, [this] { return Step(); }); });
  strip_->Fill();
  ReloadCurrentFrame();
}

void Tdlg_scr_gif::CancelSucker() {
  sucker_ = false;
  PnSucker->hide();
  paper_->setCursor(Qt::ArrowCursor);
  // Loads the stored frame over the preview.
  ReloadCurrentFrame();
}

// --- Mouse on the paper --------------------------------------------------------------

void Tdlg_scr_gif::PaperPress(QMouseEvent* e) {
  const TPoint at = Tp(e->position().toPoint());
  StopPlayback();
  pressed_ = true;
  pressAt_ = lastAt_ = bandEnd_ = at;
  if (sucker_) {
    // The colour comes from the composed view, so it is what the user sees under the mouse. A
    // point outside the view counts as black.
    const QRgb c = paper_->view.valid(at.x, at.y) ? paper_->view.pixel(at.x, at.y) : 0;
    keyColour_ = platform::RGB(qRed(c), qGreen(c), qBlue(c));
    TBitmap preview;
    // Each press starts from the stored frame, so a second press previews the new colour alone
    // instead of adding it to the first.
    if (project_.LoadFrame(project_.Current, preview)) {
      KeyOutFrame(preview, keyColour_, project_.IsTransparentFrame(project_.FrameList[project_.Current]));
      picture_.Assign(preview);
      Redraw();
    }
    // The right button leaves the sucker with the preview still on view; the stored frames are not
    // changed.
    if (e->button() == Qt::RightButton) {
      sucker_ = false;
      PnSucker->hide();
      paper_->setCursor(Qt::ArrowCursor);
    }
    return;
  }
  if (!polygon_.empty()) {
    // A negative result means that no point was hit, and dragging then does nothing.
    pickedPoint_ = PolygonPointAt(polygon_, at);
    Redraw();
    return;
  }
  if (actualSize_) return;
  if (!selection_) return;  // a rubber band starts once the mouse moves
  handle_ = RectHandleAt(rect_, at.x, at.y);
}

void Tdlg_scr_gif::PaperMove(QMouseEvent* e) {
  const TPoint at = Tp(e->position().toPoint());
  // The distance since the last event, not since the press. lastAt_ must be updated on every move,
  // or the next drag step would jump.
  const int dx = at.x - lastAt_.x, dy = at.y - lastAt_.y;
  lastAt_ = at;
  if (sucker_) {
    const QRgb c = paper_->view.valid(at.x, at.y) ? paper_->view.pixel(at.x, at.y) : 0;
    Lab_InfoB->setText(QStringLiteral("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)));
    return;
  }
  const bool left = e->buttons() & Qt::LeftButton;
  if (actualSize_) {
    if (left) {
      // The picture dragged inside the scroll box.
      scroll_->horizontalScrollBar()->setValue(scroll_->horizontalScrollBar()->value() - dx);
      scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->value() - dy);
    }
    return;
  }
  if (!polygon_.empty()) {
    paper_->setCursor(Qt::ArrowCursor);
    if (left && pickedPoint_ >= 0) {
      polygon_[static_cast<size_t>(pickedPoint_)] = at;
      Redraw();
    }
    return;
  }
  if (selection_) {
    if (!pressed_) {
      // Indexed by the handle number from RectHandleAt: 0 is none, 1 to 4 have diagonal cursors, 5
      // to 8 horizontal and vertical ones in turn, and 9 moves the whole. The order must stay in
      // step with those numbers.
      static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,   Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                               Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                               Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeVerCursor,
                                               Qt::SizeAllCursor};
      paper_->setCursor(shapes[RectHandleAt(rect_, at.x, at.y)]);
    } else if (left && handle_ != 0) {
      // The sides may cross during the drag; PaperRelease puts them in order again.
      DragRectHandle(rect_, handle_, at.x, at.y, dx, dy);
      Redraw();
    }
    return;
  }
  if (pressed_ && left) {
    // A press that wanders 10 pixels or less stays a click. Once begun, the band lasts until
    // release, even if the mouse comes back.
    if (!banding_ && (std::abs(at.x - pressAt_.x) > 10 || std::abs(at.y - pressAt_.y) > 10)) banding_ = true;
    if (banding_) {
      bandEnd_ = at;
      Redraw();
    }
  }
}

void Tdlg_scr_gif::PaperRelease(QMouseEvent* e) {
  const TPoint at = Tp(e->position().toPoint());
  pressed_ = false;
  if (sucker_) return;
  if (e->button() == Qt::RightButton) {
    // Without a polygon the picture menu opens. With one, the click edits the points through
    // PolygonRightClick, and after a change the picked index may no longer fit.
    if (polygon_.empty()) {
      PopupMenu->popup(QCursor::pos() + QPoint(2, 2));
    } else if (PolygonRightClick(polygon_, pickedPoint_, at)) {
      pickedPoint_ = -1;
      Redraw();
    }
    return;
  }
  if (banding_) {
    banding_ = false;
    const QRect band = NormalRect(pressAt_, at);
    // A band that is too thin, such as 200 by 8, selects nothing and is only wiped off by the
    // redraw.
    if (band.width() > 10 && band.height() > 10) {
      rect_ = {band.left(), band.top(), band.right(), band.bottom()};
      SetSelection(true);
    }
    Redraw();
    return;
  }
  if (selection_ && polygon_.empty()) {
    // Sides kept in order after a handle crossed its opposite.
    rect_ = {std::min(rect_.left, rect_.right), std::min(rect_.top, rect_.bottom), std::max(rect_.left, rect_.right),
             std::max(rect_.top, rect_.bottom)};
    handle_ = 0;
    PlaceCropPanel();
    Redraw();
  }
}

// --- Pictures out ------------------------------------------------------------------

void Tdlg_scr_gif::SaveCurrentFrame(const AnsiString& path) {
  // Covers the empty project too, where Current 0 is not below the count of 0.
  if (project_.Current < 0 || project_.Current >= project_.Count()) return;
  TBitmap frame;
  // Saves what is on view, including a colour removal that is only previewed. It works on a copy,
  // so KeyFrameOnBlack does not alter the shown picture.
  frame.Assign(picture_);
  KeyFrameOnBlack(project_, project_.Current, frame);
  if (path.empty()) {
    QGuiApplication::clipboard()->setImage(frame.Image());
    return;
  }
  bool saved;
  // Any ending other than .png, in upper or lower case, is written as JPEG, a missing one
  // included.
  if (EqualsNoCase(platform::ExtractFileExt(path), ".png")) {
    TPngImage png;
    png.Assign(frame);
    saved = png.SaveToFile(path);
  } else {
    TJpegImage jpeg;
    jpeg.Assign(frame);
    saved = jpeg.SaveToFile(path);
  }
  if (!saved) platform::Ui().ShowMessage("图片没有保存："_gbk + platform::DisplayPath(path), "提示"_gbk, platform::kMsgOk);
}

void Tdlg_scr_gif::UseAsTracingPicture() {
  if (project_.Current < 0 || project_.Current >= project_.Count()) return;
  QImage picture = picture_.Image();
  if (selection_) {
    const TRect r = SelectionInPicture(polygon_.empty() ? rect_ : PointsBoundsRect(polygon_), PaperWidth(),
                                       PaperHeight(), imgW_, imgH_);
    // QRect includes both corners, so the right and bottom sides are taken back by one pixel.
    picture = picture.copy(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
  }
  // The editor stays open when the picture was not inserted.
  if (hosts_.drawing.InsertPicture(picture, true)) close();
}

void Tdlg_scr_gif::SaveFrameRange(int first, int last, bool forward) {
  StopPlayback();
  if (project_.Count() == 0) return;
  Lab_InfoB->hide();
  platform::FileDialogRequest ask;
  ask.filter = "视频( *.mp4 )|*.mp4|动画素材( *.gsc )|*.gsc|动画( *.gif )|*.gif"_gbk;
  ask.defaultExt = "gif";
  const AnsiString name = DefaultOutputName(project_, platform::Clock().Now());
  ask.defaultPath = project_.SaveFolder.empty() ? name : platform::JoinPath(project_.SaveFolder, name);
  const AnsiString path = platform::Ui().AskSaveFileName(ask);
  Lab_InfoB->show();
  if (path.empty()) return;
  lastChosen_ = path;
  // Emptied first, so that any text found after the run comes from this run; the choice of message
  // below depends on it.
  log_.Clear();
  const auto step = [this] { return Step(); };
  // Both ends count: frames 3 to 7 make 5 steps. The absolute value allows the markers in either
  // order.
  const TFrameOutputResult r = RunLong(std::abs(last - first) + 1, [&] {
    switch (FrameOutputOf(path)) {
      case TFrameOutput::kGif: return SaveRangeAsGif(project_, path, first, last, &picture_, step);
      case TFrameOutput::kGsc: return SaveRangeAsGsc(project_, path, first, last, step);
      default: return SaveRangeAsVideo(project_, hosts_.folders.ProgramFolder(), path, first, last, forward, &log_, step);
    }
  });
  if (r.ok) {
    // Kept for ReturnToBlockEditor, which selects this file in the block editor's list.
    project_.LastOutputFile = path;
    platform::Ui().ShowMessage("生成完毕"_gbk, {}, platform::kMsgOk);
  } else if (r.cancelled || log_.Text().empty()) {
    // A cancelled run, or one that logged nothing, has only its reason to show; otherwise the log
    // is offered as details.
    platform::Ui().ShowMessage(r.reason, "提示"_gbk, platform::kMsgOk);
  } else {
    platform::Ui().ShowMessageWithDetails(r.reason, log_.Text(), "提示"_gbk, platform::kMsgOk);
  }
}

// --- Opening -----------------------------------------------------------------------

namespace {
QPointer<Tdlg_scr_gif>& EditorStore() {
  // Becomes null when the window is destroyed together with its owner, and FrameEditor then makes
  // a new one.
  static QPointer<Tdlg_scr_gif> editor;
  return editor;
}
}  // namespace

// `hosts` counts only when the window is created; later calls return the existing one with its
// first hosts. They must outlive the window if it keeps a reference to them.
Tdlg_scr_gif& FrameEditor(const TMediaHosts& hosts) {
  QPointer<Tdlg_scr_gif>& editor = EditorStore();
  if (!editor) {
    // Owned by the main window, whose parts the hosts are: it goes with them.
    QWidget* owner = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (dynamic_cast<MainWindow*>(w) != nullptr) owner = w;
    editor = new Tdlg_scr_gif(hosts, owner);
  }
  return *editor;
}

// Never creates the window; null when there is none.
Tdlg_scr_gif* ExistingFrameEditor() { return EditorStore().data(); }

int OpenFrameEditor(const TMediaHosts& hosts, const AnsiString& folder, const AnsiString& video, bool modal) {
  Tdlg_scr_gif& editor = FrameEditor(hosts);
  const int n = editor.OpenSource(folder, video);
  // Nothing usable was found: the user is told, and the window is not brought up.
  if (n <= 0) {
    platform::Ui().ShowMessage("没有发现内容"_gbk, "提示"_gbk, platform::kMsgOk);
    return 0;
  }
  if (editor.isMinimized()) editor.showNormal();
  // While the editor is shown the main window offers its show-and-hide button.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = dynamic_cast<MainWindow*>(w)) main->Form().ShowTracingButton();
  if (modal) {
    // Returns only when the window is closed. The result is still the number of frames found on
    // opening, not a sign that anything was saved.
    editor.exec();
  } else {
    editor.show();
    editor.raise();
    editor.activateWindow();
  }
  return n;
}

int OpenRecordingInFrameEditor(const TMediaHosts& hosts, const AnsiString& folder, int frames, int soundFiles) {
  // The recording's details must be in the project before OpenFrameEditor opens the folder on that
  // same project.
  FrameEditor(hosts).Project().SetRecording(folder, frames, soundFiles);
  return OpenFrameEditor(hosts, folder, {}, false);
}

}  // namespace hlxk
