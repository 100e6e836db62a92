#include "editor/ui/main_window.h"
#include "editor/ui/menu_bar_menu.h"
#include "editor/ui/mouse_state.h"

#include <future>
#include <tuple>
#include <utility>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QCursor>
#include <QPointer>
#include <QDragEnterEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QMenu>
#include <QPixmap>
#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QProgressBar>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

#include "document/layer.h"
#include "document/page.h"
#include "editor/autosave.h"
#include "editor/media_services.h"
#include "editor/settings_file.h"
#include "editor/ui/background_menus.h"
#include "editor/ui/character_panel_widget.h"
#include "editor/ui/colour_panel_widget.h"
#include "editor/ui/cover_menus.h"
#include "editor/ui/document_menus.h"
#include "editor/ui/developer_dialogs.h"
#include "editor/ui/developer_menu.h"
#include "editor/ui/drawing_tools_bar.h"
#include "editor/ui/element_tools_ui.h"
#include "editor/ui/group_paste_dialog.h"
#include "editor/ui/keyboard_input.h"
#include "editor/ui/layer_dialogs.h"
#include "editor/ui/layer_effect_dialogs.h"
#include "editor/ui/list_command_dialogs.h"
#include "editor/ui/list_menus.h"
#include "editor/ui/merge_dialogs.h"
#include "editor/ui/motion_preview_menu.h"
#include "editor/ui/paper_frame_menus.h"
#include "editor/ui/drawing_animation_menu.h"
#include "editor/ui/pinned_strip_widget.h"
#include "editor/ui/start_dialog.h"
#include "editor/ui/hand_palette_widget.h"
#include "editor/ui/insertion_menus.h"
#include "editor/ui/tracing_frames_menu.h"
#include "editor/ui/material_menus.h"
#include "editor/ui/paint_layer_menus.h"
#include "editor/ui/tracing_menu.h"
#include "editor/ui/side_windows_ui.h"
#include "editor/ui/small_input_boxes.h"
#include "editor/ui/system_menus.h"
#include "editor/ui/text_panel_widget.h"
#include "editor/window_placement.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/message_box.h"
#include "foundation/ui/number_input.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/ui/status_hint_panel.h"
#include "platform/qt_text.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/path_text.h"
#include "textlang/text_program_events.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Lies over the paper and shows the short-lived tool feedback that is not
// part of the paper picture (TForm1::PaperFeedback); mouse events pass
// through to the paper.
class PaperFeedbackWidget : public QWidget {
 public:
  PaperFeedbackWidget(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("PaperFeedback"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const TForm1::TPaperFeedback& f = form_.PaperFeedback;
    if (f.kind == TForm1::TPaperFeedback::kNone) return;
    QPainter p(this);
    const int w = std::max(1, f.width);
    QPen pen(platform::ColorToQColor(f.colour), w);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The rectangle's right and bottom edges are exclusive, as on the paper.
    const QRectF r(f.rect.left + w / 2.0, f.rect.top + w / 2.0, f.rect.right - f.rect.left - w,
                   f.rect.bottom - f.rect.top - w);
    if (f.kind == TForm1::TPaperFeedback::kRect)
      p.drawRect(r);
    else
      p.drawEllipse(r);
  }

 private:
  TForm1& form_;
};

// Lies over the text tool's new element: the user types its text in place.
// Enter or the focus leaving commits it (TForm1::CommitPlacedText), Esc
// removes the element (TForm1::CancelPlacedText); then the box goes.
class PlacedTextEdit : public QLineEdit {
 public:
  PlacedTextEdit(TForm1& form, QWidget* paper) : QLineEdit(paper), form_(form) {
    setObjectName(QStringLiteral("PlacedTextEdit"));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
      event->accept();
      Finish(event->key() != Qt::Key_Escape);
      return;
    }
    QLineEdit::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // A menu or a popup of the input method takes the focus for a moment.
    if (event->reason() != Qt::PopupFocusReason) Finish(true);
  }

 private:
  void Finish(bool commit) {
    if (finished_) return;
    finished_ = true;
    const AnsiString typed = platform::QStringToGbk(text());
    hide();
    deleteLater();
    if (commit)
      form_.CommitPlacedText(typed);
    else
      form_.CancelPlacedText();
  }
  TForm1& form_;
  bool finished_ = false;
};

// The lists' thumbnails follow the lists' first paint: drawn at the next
// turn of the event loop, once the window shows.
void EndListThumbsDeferralAfterPaint(QWidget* list, TForm1& form) {
  if (form.ListThumbsDeferred) QTimer::singleShot(0, list, [&form] { form.EndListThumbsDeferral(); });
}

// The program's tool cursors, drawn by code: 109 sucker, 110 pen (10),
// 111 sucker (plain), 112 zoom out, 113 zoom in, 114 colour replace,
// 115 pen, 116 rubber, 117 spray.
QCursor MakeToolCursor(int code) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen outline(Qt::black, 1.5);
  p.setPen(outline);
  int hx = 0, hy = 0;
  switch (code) {
    case 109:
    case 111: {  // a dropper, tip at the bottom left
      p.setBrush(code == 109 ? QColor(255, 255, 255) : QColor(200, 200, 200));
      p.drawLine(QPointF(1, 30), QPointF(6, 25));
      QPolygonF body;
      body << QPointF(5, 22) << QPointF(19, 8) << QPointF(23, 12) << QPointF(9, 26);
      p.drawPolygon(body);
      p.setBrush(Qt::black);
      p.drawEllipse(QRectF(19, 3, 9, 9));
      hx = 1;
      hy = 30;
      break;
    }
    case 110:
    case 115: {  // a pen, tip at the bottom left
      p.setBrush(code == 110 ? QColor(255, 220, 120) : QColor(255, 255, 255));
      QPolygonF pen;
      pen << QPointF(1, 31) << QPointF(4, 22) << QPointF(24, 2) << QPointF(30, 8) << QPointF(10, 28);
      p.drawPolygon(pen);
      p.drawLine(QPointF(4, 22), QPointF(10, 28));
      hx = 1;
      hy = 31;
      break;
    }
    case 112:
    case 113: {  // a magnifier with - or +
      p.setBrush(QColor(255, 255, 255, 160));
      p.drawEllipse(QRectF(2, 2, 18, 18));
      p.setPen(QPen(Qt::black, 3));
      p.drawLine(QPointF(18, 18), QPointF(29, 29));
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(QPointF(6, 11), QPointF(16, 11));
      if (code == 113) p.drawLine(QPointF(11, 6), QPointF(11, 16));
      hx = 11;
      hy = 11;
      break;
    }
    case 114: {  // a bucket pouring, the drop at the bottom left
      p.setBrush(QColor(255, 255, 255));
      QPolygonF bucket;
      bucket << QPointF(10, 6) << QPointF(24, 12) << QPointF(18, 26) << QPointF(4, 20);
      p.drawPolygon(bucket);
      p.setBrush(Qt::black);
      p.drawEllipse(QRectF(0, 26, 5, 5));
      hx = 2;
      hy = 29;
      break;
    }
    case 116: {  // a rubber, rubbing at the bottom left
      p.setBrush(QColor(255, 170, 190));
      QPolygonF rubber;
      rubber << QPointF(2, 22) << QPointF(18, 6) << QPointF(28, 16) << QPointF(12, 32);
      p.drawPolygon(rubber);
      p.drawLine(QPointF(7, 17), QPointF(17, 27));
      hx = 4;
      hy = 26;
      break;
    }
    case 117: {  // a spray can with its mist at the top left
      p.setBrush(QColor(220, 220, 220));
      p.drawRect(QRectF(14, 12, 10, 18));
      p.drawRect(QRectF(16, 7, 6, 5));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      for (const QPointF& dot : {QPointF(4, 4), QPointF(9, 2), QPointF(7, 8), QPointF(2, 10),
                                 QPointF(11, 6)})
        p.drawEllipse(dot, 1, 1);
      hx = 6;
      hy = 6;
      break;
    }
    default:
      return QCursor(Qt::ArrowCursor);
  }
  p.end();
  return QCursor(pixmap, hx, hy);
}

}  // namespace

QCursor MainWindow::ToolCursor(int code) {
  if (code >= 109 && code <= 117) {
    static std::map<int, QCursor> cursors;  // the screen's cursor table
    auto it = cursors.find(code);
    if (it == cursors.end()) it = cursors.emplace(code, MakeToolCursor(code)).first;
    return it->second;
  }
  if (code >= 0 && code <= Qt::LastCursor) return QCursor(static_cast<Qt::CursorShape>(code));
  return QCursor(Qt::ArrowCursor);
}

// --- Page list and layer list ------------------------------------------------------------------

namespace {

// The canvas selection on its way to a list.
const QString kSelectionDragFormat = QStringLiteral("application/x-hlxk-selection");

// The list cursors: 109 the sucker, -3 the cross, -21 the hand.
QCursor ListCursor(int code) {
  if (code == 109) return MainWindow::ToolCursor(109);
  if (code == -3) return QCursor(Qt::CrossCursor);
  if (code == -21) return QCursor(Qt::PointingHandCursor);
  return QCursor(Qt::ArrowCursor);
}

}  // namespace

ThumbListWidget::ThumbListWidget(TForm1& form, bool pages, QWidget* parent)
    : QWidget(parent), form_(form), pages_(pages) {
  setObjectName(pages ? QStringLiteral("PaperList") : QStringLiteral("LayerList"));
  setFixedWidth(pages ? form.PageListWidth : form.LayerListWidth);
  setMouseTracking(true);
  setAcceptDrops(true);
}

void ThumbListWidget::paintEvent(QPaintEvent*) {
  form_.DrawDueList(pages_);
  QPainter p(this);
  const auto& picture = pages_ ? form_.PageListBmp : form_.LayerListBmp;
  if (picture && !picture->Empty()) p.drawImage(0, 0, picture->Image());
  EndListThumbsDeferralAfterPaint(this, form_);
}

void ThumbListWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  auto& picture = pages_ ? form_.PageListBmp : form_.LayerListBmp;
  if (!picture || height() <= 0 || picture->Height() == height()) return;
  // Until the lists first paint, the picture takes the list's size as it
  // is drawn (the window's first layout resizes the lists several times).
  if (pages_) {
    form_.PageListHeight = height();
    if (!form_.ListThumbsDeferred) picture->SetSize(form_.PageListWidth, height());
    form_.RefreshPageList();
  } else {
    form_.LayerListHeight = height();
    if (!form_.ListThumbsDeferred) picture->SetSize(form_.LayerListWidth, height());
    form_.RefreshLayerList();
  }
}

void ThumbListWidget::mousePressEvent(QMouseEvent* event) {
  const int x = static_cast<int>(event->position().x()), y = static_cast<int>(event->position().y());
  if (pages_) {
    // A press on the page list stops the pages playing.
    form_.StopPlayback();
    form_.PaperListMouseDown(ButtonOf(event), ShiftOf(event), x, y);
  } else {
    form_.LayerListMouseDown(ButtonOf(event), ShiftOf(event), x, y);
  }
}

void ThumbListWidget::mouseMoveEvent(QMouseEvent* event) {
  const int x = static_cast<int>(event->position().x()), y = static_cast<int>(event->position().y());
  if (pages_) {
    form_.PaperListMouseMove(ShiftOf(event), x, y);
    setCursor(ListCursor(form_.PageListCursorAt(x, y)));
  } else {
    form_.LayerListMouseMove(x, y);
    setCursor(ListCursor(form_.LayerListCursorAt(x, y)));
  }
}

void ThumbListWidget::mouseReleaseEvent(QMouseEvent* event) {
  const int x = static_cast<int>(event->position().x()), y = static_cast<int>(event->position().y());
  if (pages_)
    form_.PaperListMouseUp(x, y);
  else
    form_.LayerListMouseUp(ButtonOf(event), x, y);
}

void ThumbListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (pages_)
    form_.PaperListDblClick(static_cast<int>(event->position().x()),
                            static_cast<int>(event->position().y()));
  else
    form_.LayerListDblClick();
}

void ThumbListWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kSelectionDragFormat)) event->acceptProposedAction();
}

void ThumbListWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasFormat(kSelectionDragFormat)) return;
  const int y = static_cast<int>(event->position().y());
  if (pages_)
    form_.PaperListDragOver(y, height());
  else
    form_.LayerListDragOver(y, height());
  event->acceptProposedAction();
}

void ThumbListWidget::dragLeaveEvent(QDragLeaveEvent*) { form_.Timer_layer.Stop(); }

void ThumbListWidget::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasFormat(kSelectionDragFormat)) return;
  const int x = static_cast<int>(event->position().x()), y = static_cast<int>(event->position().y());
  if (pages_)
    form_.PaperListDragDrop(x, y);
  else
    form_.LayerListDragDrop(x, y);
  event->acceptProposedAction();
}

bool MainWindow::BeginListDrag() {
  QWidget* over = nullptr;
  for (QWidget* list : {static_cast<QWidget*>(PaperList), LayerList})
    if (list != nullptr && list->isVisible() && list->rect().contains(list->mapFromGlobal(QCursor::pos())))
      over = list;
  if (over == nullptr) return false;
  auto* drag = new QDrag(paper_);
  auto* data = new QMimeData;
  data->setData(kSelectionDragFormat, QByteArray("1"));
  drag->setMimeData(data);
  drag->exec(Qt::MoveAction);
  // The button came up during the drag: the paper's press ends once the
  // move that started the drag has finished.
  QTimer::singleShot(0, paper_, [this] {
    form_.PaperMouseUp(TMouseButton::kLeft, {}, form_.MouseX, form_.MouseY);
    paper_->update();
  });
  return true;
}

// --- Main window ---------------------------------------------------------------------------------

namespace {

// The buttons under a list are shown and hidden with it.
class FollowListVisibility : public QObject {
 public:
  FollowListVisibility(QWidget* list, QWidget* buttons) : QObject(buttons), buttons_(buttons) {
    list->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent) buttons_->show();
    else if (event->type() == QEvent::HideToParent) buttons_->hide();
    return false;
  }

 private:
  QWidget* buttons_;
};

// A list above its row of buttons.
QVBoxLayout* ListWithButtons(QWidget* list, QWidget* buttons) {
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(list, 1);
  buttons->setFixedWidth(list->width());
  column->addWidget(buttons);
  new FollowListVisibility(list, buttons);
  return column;
}

}  // namespace

MainWindow::MainWindow(platform::QtUiServices& ui, TMainSettings& settings, QWidget* parent)
    : QMainWindow(parent), ui_(ui), settings_(settings) {
  // The paper's pictures are made on a thread of their own while the
  // widgets are built: their first touch is about a millisecond of page
  // faults that the start would otherwise wait for.
  std::future<TForm1::TPaperPictures> paperPictures =
      std::async(std::launch::async, &TForm1::MakePaperPictures, form_.Doc.PaperWidth, form_.Doc.PaperHeight);
  setObjectName(QStringLiteral("Form1"));
  PlaceOnScreen();

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  PaperList = new PageListWidget(form_, central);
  form_.ListThumbsDeferred = true;
  row->addLayout(ListWithButtons(PaperList, MakeListButtons(form_, true, central)));
  ScrollBox1 = new QScrollArea(central);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  // The area around the paper is dark; the panels that stand over it (the
  // text panel, the material list, the pinned strip) keep the window's
  // colours, so their labels stay dark on light.  Set on the scroll box
  // itself, the dark role passed to them with its light text.
  ScrollBox1->viewport()->setBackgroundRole(QPalette::Dark);
  paper_ = new PaperWidget(form_, ScrollBox1);
  paper_->installEventFilter(this);
  ScrollBox1->setWidget(paper_);
  paperFeedback_ = new PaperFeedbackWidget(form_, paper_);
  row->addWidget(ScrollBox1, 1);
  LayerList = new ThumbListWidget(form_, false, central);
  const auto tracing = [this] { return form_.TracingFolder; };
  QMenu* tracingMenu = MakeTracingMenu(this, tracing);
  InstallTracingMenu(LayerList, tracingMenu, tracing);
  AddTracingFrameCommands(*this, tracingMenu, form_);  // the traced video's frames
  InstallListMenus(form_, PaperList, LayerList);
  row->addLayout(ListWithButtons(LayerList, MakeListButtons(form_, false, central)));
  form_.LayerListVisible = true;
  setCentralWidget(central);

  // The footer: count labels on the left, the hint panel on the right.
  Lab_Papers = new QLabel(this);
  Lab_Layers = new QLabel(this);
  statusBar()->addWidget(Lab_Papers);
  statusBar()->addWidget(Lab_Layers);
  Lab_Papers->setToolTip(Q("页数，左键到尾页，右键到首页"_gbk));
  Lab_Layers->setToolTip(Q("层数，左键到底层，右键到首层"_gbk));
  Lab_Papers->installEventFilter(this);
  Lab_Layers->installEventFilter(this);
  BuildElementPanels();
  PnFootHint = new QLabel(this);
  PnFootHint->setObjectName(QStringLiteral("PnFootHint"));
  PnFootHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  statusBar()->addPermanentWidget(PnFootHint, 1);
  InstallStatusHintPanel(ui_, PnFootHint);
  PBar = new QProgressBar(this);
  PBar->setObjectName(QStringLiteral("PBar"));
  PBar->setMaximumWidth(240);
  PBar->hide();
  statusBar()->addPermanentWidget(PBar);
  ui_.SetProgressBar(PBar);

  form_.SetView(this);

  // The tool bar first: the menus put their own buttons on it.  It then
  // goes after the file and background buttons the menus add.
  QToolBar* drawingTools = InstallDrawingToolBar(*this, form_);
  InstallPinnedStrip(form_, ScrollBox1, drawingTools, this);
  BuildMenus();
  if (auto* holder = findChild<QToolBar*>(QStringLiteral("Panel1Bar"))) addToolBar(Qt::TopToolBarArea, holder);
  InstallElementTools(*this, form_);
  InstallSideWindows(*this, form_, ScrollBox1);
  InstallCharacterPanel(*this, form_, ScrollBox1);
  ConnectWindowSide();
  form_.FormCreate(settings, paperPictures.get());
  autosave_ = std::make_unique<TAutosaveDriver>(form_.Doc, int64_t{settings.AutosaveSeconds} * 1000);
  form_.BuildHistoryMenus();
  input_ = InstallEditorInput(*this);
  PlacePaper();
  form_.RenderPage();
  form_.RefreshPageList();
  RefreshTitle();
  // The unsaved mark follows the document: every command ends in the event
  // loop, which looks once before it waits again.
  if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
    connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] { ShowModifiedMark(); });
}

MainWindow::~MainWindow() {
  autosave_.reset();
  // The key and wheel filter and the colour panel refer to the model, which
  // is a member of this window: they go before it does.
  delete findChild<EditorInput*>(QStringLiteral("EditorInput"), Qt::FindDirectChildrenOnly);
  input_ = nullptr;
  delete findChild<QDockWidget*>(QStringLiteral("Panel4Dock"), Qt::FindDirectChildrenOnly);
  if (!destroyed_) form_.FormDestroy();
  // The model outlives the window's own part: it talks to no window now.
  form_.SetView(nullptr);
  SetStatusHintPanel(nullptr);
  ui_.SetProgressBar(nullptr);
  SetMsgBoxColourSource(nullptr);
  if (schemePaletteSaved_) QApplication::setPalette(schemePaletteBefore_);
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(Q("文件(&F)"_gbk));
  // Offered to the tutorial recorder hook first (menu commands: swallowed while it waits).
  file->addAction(Q("打开(&O)"_gbk), this, [this] { if (!form_.TutorialTakesButton("Open1")) OpenCommand(); });
  file->addAction(Q("保存(&S)"_gbk), this, [this] { if (!form_.TutorialTakesButton("Save1")) SaveCommand(); });
  file->addAction(Q("另存为...(&A)"_gbk), this, [this] { SaveAsCommand(); });
  // New documents, import, history, page setup and page saves.
  {
    const auto shown = [this](auto command) {
      return [this, command] {
        command(form_);
        if (N_CmpLast) N_CmpLast->setChecked(form_.N_CmpLast);  // a new document switches it off
        form_.ShowLoadedDocument();
        RefreshTitle();
      };
    };
    file->addAction(Q("新建文件"_gbk), this, shown([](TForm1& f) { f.SB_NewClick(); }));
    QMenu* fresh = file->addMenu(Q("新建(&N)"_gbk));
    fresh->setObjectName(QStringLiteral("NewMenu"));
    fresh->addAction(Q("清空(&N)"_gbk), this, shown([](TForm1& f) { f.N134Click(); }));
    fresh->addAction(Q("续当前页(&P)"_gbk), this, shown([](TForm1& f) { f.New_PageClick(); }));
    fresh->addAction(Q("续当前图层(&Y)"_gbk), this, shown([](TForm1& f) { f.Y2Click(); }));
    fresh->addAction(Q("保留所有页背景(&B)"_gbk), this, shown([](TForm1& f) { f.B14Click(); }));
    fresh->addAction(Q("保留所有页N图层(&L)"_gbk), this, shown([](TForm1& f) { f.NL1Click(); }));
    // Person documents: the expression document, the built-in suits, the
    // head-part templates (each item's tag names the part).
    fresh->addAction(Q("人物表情(&M)"_gbk), this, shown([](TForm1& f) { f.N198Click(); }))
        ->setObjectName(QStringLiteral("N198"));
    fresh->addAction(Q("人物套装-男装(&C)"_gbk), this, shown([](TForm1& f) { f.NewSuitDocument("suit_boy"); }))
        ->setObjectName(QStringLiteral("N132"));
    fresh->addAction(Q("人物套装-女装(&D)"_gbk), this, shown([](TForm1& f) { f.NewSuitDocument("suit_girl"); }))
        ->setObjectName(QStringLiteral("D15"));
    QMenu* head_parts = fresh->addMenu(Q("人物头部(&H)"_gbk));
    head_parts->setObjectName(QStringLiteral("N177"));
    for (const auto& [name, caption, tag] :
         {std::tuple{"H_Hair", "头发-大人(&H)", 7}, std::tuple{"K9", "头发-小孩(&K)", 17},
          std::tuple{"F15", "脸型(&F)", 8}, std::tuple{"B24", "眉毛(&B)", 2}, std::tuple{"E15", "眼睛(&E)", 4},
          std::tuple{"N146", "鼻子(&N)", 5}, std::tuple{"M11", "嘴巴(&M)", 6}, std::tuple{"R5", "耳朵(&R)", 10}}) {
      const int t = tag;
      head_parts->addAction(QString::fromUtf8(caption), this, shown([t](TForm1& f) { f.NewHeadPartDocument(t); }))
          ->setObjectName(QString::fromLatin1(name));
    }
    file->addAction(Q("导入文件(&Y)"_gbk), this, shown([](TForm1& f) { f.N_inFileClick(); }));
    M_His = file->addMenu(Q("历史文件(&H)"_gbk));
    FillHistoryMenu();
    InstallMergeMenus(*this, form_, file);  // merge, add to, split screen, interleave, link, combine
    InstallDocumentMenus(*this, form_, file);  // dialogue documents, emergency save, repair, backups, folder
    InstallCoverMenus(*this, form_, file);     // start-up cover, colour scheme
    file->addAction(Q("页面设置(&T)"_gbk), this, shown([](TForm1& f) { f.PageSetClick(); }));
    file->addAction(Q("单页保存(&R)"_gbk), this, [this] { form_.R3Click(); });
    file->addAction(Q("多页保存(&U)"_gbk), this, [this] { form_.U4Click(); });
  }
  file->addSeparator();
  M_MP41 = file->addAction(Q("生成视频(&MP4)"_gbk), this, [] { MediaServices().ExportMp4(); });
  M_MP41->setObjectName(QStringLiteral("M_MP41"));
  file->addAction(Q("手机下载视频或其他文件(&I)"_gbk), this, [] { MediaServices().PhoneDownload(); })
      ->setObjectName(QStringLiteral("E10"));
  file->addAction(Q("手机上传文件(&J)"_gbk), this, [] { MediaServices().ReceiveFromPhone({}, {}, false); })
      ->setObjectName(QStringLiteral("F10"));
  file->addAction(Q("保存为静态图片(JP&G,PNG格式)"_gbk), this, [] { MediaServices().SavePagePicture(); })
      ->setObjectName(QStringLiteral("JPG1"));
  file->addAction(Q("生成动态图片(&GIF格式)"_gbk), this, [] { MediaServices().ExportGif(); })
      ->setObjectName(QStringLiteral("M_GIF1"));
  file->addAction(Q("手机预览漫画(&B)"_gbk), this, [] { MediaServices().ExportPhoneComic(); })
      ->setObjectName(QStringLiteral("B11"));
  file->addSeparator();
  file->addAction(Q("退出(&X)"_gbk), this, [this] { close(); });

  QMenu* page = menuBar()->addMenu(Q("页面(&P)"_gbk));
  page->addAction(Q("新增页(&N)"_gbk), this, [this] { NewPageCommand(); });
  page->addAction(Q("新增图层(&L)"_gbk), this, [this] { NewLayerCommand(); });
  // The layer is copied from the page above or below: there must be one.
  EnableWhileOpen(page, page->addAction(Q("与上页一致(&E)"_gbk), this, [this] { form_.N1Click(); }),
                  [this] { return form_.Doc.CurPage > 0; });
  EnableWhileOpen(page, page->addAction(Q("与下页一致(&F)"_gbk), this, [this] { form_.NE1Click(); }),
                  [this] { return form_.Doc.CurPage >= 0 && form_.Doc.CurPage + 1 < form_.Doc.PageCount; });

  QMenu* view = menuBar()->addMenu(Q("查看(&V)"_gbk));
  N_CmpLast = view->addAction(Q("上一张图自动垫底比较(&J)"_gbk));
  N_CmpLast->setCheckable(true);
  connect(N_CmpLast, &QAction::toggled, this, [this](bool on) {
    form_.N_CmpLast = on;
    form_.RenderPage();
  });
  N_Layer = view->addAction(Q("只显示当前编辑图层(&L)"_gbk));
  N_Layer->setCheckable(true);
  // The same switch as the tool bar's and the paper menu's layer button.
  connect(N_Layer, &QAction::triggered, this, [this] {
    ToggleLayerAlone(*this, form_);
    N_Layer->setChecked(form_.N_Layer);
  });
  connect(view, &QMenu::aboutToShow, this, [this] { N_Layer->setChecked(form_.N_Layer); });
  M_locateline_hide = view->addAction(Q("隐藏定位线(&I)"_gbk));
  M_locateline_hide->setObjectName(QStringLiteral("M_locateline_hide"));
  M_locateline_hide->setCheckable(true);
  // The item shows the switch and names what it does next; adding a
  // locate line shows them all again.
  const auto showLocateSwitch = [this] {
    M_locateline_hide->setChecked(form_.M_locateline_hide);
    if (!form_.LocateHideCaption.empty()) M_locateline_hide->setText(Q(form_.LocateHideCaption));
  };
  connect(M_locateline_hide, &QAction::triggered, this, [this, showLocateSwitch] {
    form_.M_locateline_hideClick();
    showLocateSwitch();
  });
  connect(view, &QMenu::aboutToShow, this, showLocateSwitch);

  // The programming languages: the block editor and the text-language
  // editors.
  QMenu* program = menuBar()->addMenu(Q("编程"_gbk));
  program->setObjectName(QStringLiteral("M_Program"));
  program->addAction(Q("图形化编程(&G)"_gbk), this, [this] { form_.P14Click(); });
  for (const auto& [caption, letter] : {std::pair{"C语言(&C)"_gbk, "c"}, std::pair{"Python语言(&P)"_gbk, "p"},
                                        std::pair{"网页Html与Javascript(&J)"_gbk, "j"}}) {
    const std::string l = letter;
    program->addAction(Q(caption), this, [l] { TextEditors().OpenLanguage(l); });
  }

  // Built-in motions played by the selected figure.
  InstallMotionPreviewMenu(*this, form_);
  InstallSystemMenus(*this, form_);  // temporary files, control panel, screen
  InstallDeveloperMenu(*this, form_, findChild<QWidget*>(QStringLiteral("Panel1")));
  InstallBackgroundMenus(*this, form_);  // background popup, page picture, speed test
  InstallPaperFrameMenus(*this, form_);  // shadow menu, layer crop, page-edge clip
  InstallPaintLayerMenus(*this, form_);  // border menu, light and dark layers, texture cutting
  InstallInsertionCommands(*this, form_);  // materials, shapes, flow chart and table, person material
  InstallPersonMenu(*this, form_);  // 头像: hiding named parts, person generation
  AddVideoTracingItem(*this, form_);  // 临摹视频动作
  InstallMaterialMenus(*this, form_);  // saving, taking, renaming and optimising materials
  // Motion tracks and expressions: saved from and opened as the pages.
  {
    const auto shown = [this](auto command) {
      return [this, command] {
        command(form_);
        if (N_CmpLast) N_CmpLast->setChecked(form_.N_CmpLast);
        form_.ShowLoadedDocument();
        RefreshTitle();
      };
    };
    QMenu* materials = MenuBarMenu(*this, "素材(&U)"_gbk);
    materials->addSeparator();
    const auto item = [materials](const char* name, const AnsiString& caption) {
      QAction* a = materials->addAction(Q(caption));
      a->setObjectName(QString::fromLatin1(name));
      return a;
    };
    connect(item("N144", "保存动作(&T)"_gbk), &QAction::triggered, this, [this] { form_.SaveMotionAs(); });
    connect(item("N191", "打开动作(&N)"_gbk), &QAction::triggered, this,
            shown([](TForm1& f) { f.OpenMotionFileAsNewDocument(true); }));
    connect(item("O5", "打开表情(&O)"_gbk), &QAction::triggered, this,
            shown([](TForm1& f) { f.OpenMotionFileAsNewDocument(false); }));
    if (QMenu* fresh = findChild<QMenu*>(QStringLiteral("NewMenu"))) {
      QAction* person = fresh->addAction(Q("人物动作(&R)"_gbk));
      person->setObjectName(QStringLiteral("R11"));
      connect(person, &QAction::triggered, this, shown([](TForm1& f) { f.R11Click(); }));
    }
  }
  InstallDrawingAnimationMenus(*this, form_);
  InstallLayerEffectMenus(*this, form_);  // page effect, layer layout
  InstallLayerCommandMenus(*this, form_);  // layer numbers, chosen layers, motion, effects
  InstallListCommandMenus(*this, form_);  // reverse, reorder, centre, shift and zoom all pages; same-name materials
  BindFormTimers(*this, form_);
}

void MainWindow::PlacePaper() {
  paper_->setFixedSize(form_.PaperWidth, form_.PaperHeight);
  paperFeedback_->setGeometry(0, 0, form_.PaperWidth, form_.PaperHeight);
  paperFeedback_->raise();
  form_.ScrollClientWidth = ScrollBox1->viewport()->width();
  form_.ScrollClientHeight = ScrollBox1->viewport()->height();
}

bool MainWindow::PagePanelShown() const { return !PaperList->isHidden(); }

int MainWindow::PaperRight() const { return paper_->mapToGlobal(QPoint(paper_->width(), 0)).x(); }

void MainWindow::ShowDebugText() {
  if (Tdlg_msg* window = ShowDebugWindow(form_)) window->Timer1Timer();
}

int MainWindow::KeepPaperClearOf(int width) {
  const auto paperRight = [this] { return PaperRight(); };
  const auto settle = [this] {
    if (centralWidget() != nullptr && centralWidget()->layout() != nullptr) centralWidget()->layout()->activate();
  };
  if (width <= 0) {
    ScrollBox1->setAlignment(Qt::AlignCenter);
    if (pageListAside_) PaperList->show();
    pageListAside_ = false;
    settle();
    return paperRight();
  }
  const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (shownOn == nullptr) return paperRight();
  const QRect available = shownOn->availableGeometry();
  const int limit = available.left() + available.width() - width;
  ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  settle();
  if (paperRight() > limit && !PaperList->isHidden()) {
    PaperList->hide();
    pageListAside_ = true;
    settle();
  }
  return paperRight();
}

void MainWindow::ShowToolPanels(bool shown) {
  PaperList->setVisible(shown);
  LayerList->setVisible(shown);
  form_.LayerListVisible = shown;
  for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) bar->setVisible(shown);
  menuBar()->setVisible(shown);
}

void MainWindow::RefreshTitle() { CaptionChanged(form_.Caption); }

void MainWindow::ShowModifiedMark() {
  if (isWindowModified() != form_.Doc.DocModified) setWindowModified(form_.Doc.DocModified);
}

void MainWindow::RefreshCounts() {
  Lab_Papers->setText(Q(form_.Lab_Papers));
  Lab_Layers->setText(Q(form_.Lab_Layers));
}

void MainWindow::RunStartChoiceOnce() {
  if (startChoiceDone_) return;
  startChoiceDone_ = true;
  // What the start left out of the window, now that it has shown.
  MakeCharacterPanel(*this, form_);
  const QStringList args = QCoreApplication::arguments();
  const bool teach = args.size() > 1 && args[1].compare(QStringLiteral("teach"), Qt::CaseInsensitive) == 0;
  form_.FirstPaint(teach, !settings_.TeachDownFile.empty());
  form_.RefreshPageList();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  PlacePaper();
}

void MainWindow::PlaceOnScreen() {
  const QScreen* shown_on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const QRect available = shown_on != nullptr ? shown_on->availableGeometry()
                                              : QRect(QPoint(0, 0), kMainWindowDefaultSize);
  const TWindowPlacement placement = ChooseWindowPlacement(available, settings_.WindowGeometry);
  setGeometry(placement.rect);
  if (placement.maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::RememberPlace() {
  TWindowPlacement placement;
  placement.rect = normalGeometry().isValid() ? normalGeometry() : geometry();
  placement.maximised = isMaximized();
  settings_.WindowGeometry = WindowPlacementText(placement);
}

void MainWindow::TakeSecondStart(const QString& fileFsPath) {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  if (fileFsPath.isEmpty()) return;
  const AnsiString model = platform::IncomingModelPath(fileFsPath);
  if (!model.empty()) OpenDroppedFiles({model});
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The save question; Cancel keeps the window open.
  if (!destroyed_ && !form_.FormCloseQuery()) {
    event->ignore();
    return;
  }
  // The program ends with its main window: the other windows (the editors,
  // the tools) close first, each with its own question; one that stays open
  // keeps the main window open.
  if (!destroyed_ && !CloseOtherWindows()) {
    event->ignore();
    return;
  }
  if (!destroyed_) RememberPlace();
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) {
    // A start pad still open closes as if by Esc.
    for (Tdlg_start* pad : findChildren<Tdlg_start*>())
      if (pad->isVisible()) pad->done(kStartClosed);
  }
  if (event->isAccepted() && !destroyed_) {
    // The save question was answered: the changes are saved or given up.
    if (autosave_) autosave_->Rule().Disarm();
    destroyed_ = true;
    form_.FormDestroy();
  }
}

bool MainWindow::CloseOtherWindows() {
  // A window may take others with it when it closes.
  std::vector<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.emplace_back(w);
  for (const QPointer<QWidget>& w : windows) {
    // Windows of this one (its pads and dialogs) go with it.
    if (w.isNull() || w == this || w->parentWidget() != nullptr || !w->isVisible()) continue;
    if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
    if (!w->close() && w->isVisible()) return false;
  }
  return true;
}

bool MainWindow::GrabToFile(const QString& fsPath) { return grab().save(fsPath, "PNG"); }

// --- Commands -------------------------------------------------------------------------------------

void MainWindow::NewPageCommand() { form_.AddPageAndShow(); }

void MainWindow::NewLayerCommand() { form_.AddLayerAndShow(); }

void MainWindow::OpenCommand() {
  const AnsiString before = form_.Doc.DocFileName;
  if (!form_.Doc.OpenCommand()) {
    form_.Doc.DocFileName = before;  // the open document stays, so does its name
    return;
  }
  form_.ShowLoadedDocument();
}

bool MainWindow::OpenFile(const AnsiString& path) {
  const AnsiString before = form_.Doc.DocFileName;
  // The document is drawn once, when it is shown below, not also as it is
  // read.
  const bool suspended = std::exchange(form_.RenderSuspended, true);
  const bool opened = form_.Doc.OpenByExtension(path);
  form_.RenderSuspended = suspended;
  if (!opened) {
    form_.Doc.DocFileName = before;
    return false;
  }
  form_.AddRecentFile(path);
  form_.ShowLoadedDocument();
  form_.RefreshLayerList();
  return true;
}

bool MainWindow::SaveCommand() { return form_.Doc.SaveCommand(); }

bool MainWindow::SaveAsCommand() { return form_.Doc.SaveAsCommand(); }

// --- Start workspaces, history popup, cursors, scheme colours ----------------------------

void MainWindow::ConnectWindowSide() {
  // The program's message boxes take the scheme's panel colour.
  SetMsgBoxColourSource([this] { return form_.UiColour; });
  // Dropped files; the scroll box's size keeps the paper placed.
  setAcceptDrops(true);
  ScrollBox1->viewport()->installEventFilter(this);
}

void MainWindow::FillHistoryMenu() {
  if (M_His == nullptr) return;
  M_His->clear();
  M_His->menuAction()->setVisible(form_.RecentFiles.Count() > 0);
  for (const THistoryMenuItem& item : form_.HistoryItems) {
    const AnsiString caption = item.caption;
    const int tag = item.tag;
    // Queued: the open rebuilds this menu, which must not delete the
    // action while it is being triggered.
    M_His->addAction(MergeMenuText(caption), this, [this, caption, tag] {
      QMetaObject::invokeMethod(
          this,
          [this, caption, tag] {
            form_.HistoryMenuClick(caption, tag);
            form_.ShowLoadedDocument();
            RefreshTitle();
          },
          Qt::QueuedConnection);
    });
  }
}

void MainWindow::ApplySchemeColour() {
  const QColor colour = platform::ColorToQColor(form_.UiColour);
  // Every window of the program takes the scheme's panel colour: the
  // application's palette reaches the windows open now and those made
  // later (the palette before is put back when the window goes).
  if (!schemePaletteSaved_) {
    schemePaletteBefore_ = QApplication::palette();
    schemePaletteSaved_ = true;
  }
  QPalette everywhere = QApplication::palette();
  everywhere.setColor(QPalette::Window, colour);
  QApplication::setPalette(everywhere);
  QPalette own = palette();
  own.setColor(QPalette::Window, colour);
  setPalette(own);
  for (QWidget* panel : {static_cast<QWidget*>(statusBar()), static_cast<QWidget*>(PaperList), LayerList}) {
    if (panel == nullptr) continue;
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, colour);
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
  }
  form_.RefreshPageList();
  form_.RefreshLayerList();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  std::vector<AnsiString> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (!url.isLocalFile()) continue;
    const AnsiString model = platform::IncomingModelPath(url.toLocalFile());
    if (!model.empty()) paths.push_back(model);
  }
  if (paths.empty()) return;
  event->acceptProposedAction();
  OpenDroppedFiles(paths);
}

void MainWindow::OpenDroppedFiles(const std::vector<AnsiString>& paths) {
  form_.DropFiles(paths);
  form_.ShowLoadedDocument();
  RefreshTitle();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The start choice runs at the paper's first paint, once the window shows
  // (its cover and pad come after the window, not before it).
  if (watched == paper_ && event->type() == QEvent::Paint && !startChoiceDone_ && !startChoiceQueued_) {
    startChoiceQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { RunStartChoiceOnce(); }, Qt::QueuedConnection);
  }
  if (ScrollBox1 != nullptr && watched == ScrollBox1->viewport() && event->type() == QEvent::Resize) {
    form_.ScrollClientWidth = ScrollBox1->viewport()->width();
    form_.ScrollClientHeight = ScrollBox1->viewport()->height();
    form_.ScrollBox1Resize();
  }
  // The count labels: the right button to the first page / layer, the left
  // one to the last.
  if ((watched == Lab_Papers || watched == Lab_Layers) && event->type() == QEvent::MouseButtonPress) {
    const TMouseButton button = ButtonOf(static_cast<QMouseEvent*>(event));
    if (watched == Lab_Papers)
      form_.Lab_PapersMouseDown(button);
    else
      form_.Lab_LayersMouseDown(button);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- The model's view ------------------------------------------------------------------------

void MainWindow::PaperPaint() {
  paper_->update();
  ShowArmedTool(*this, form_);
}

void MainWindow::PaperResized() { PlacePaper(); }

void MainWindow::ShowTutorialFullScreen(bool on, const AnsiString& column, int fontSize) {
  ShowToolPanels(!on);
  if (auto* hint = findChild<QWidget*>(QStringLiteral("PnHint"))) hint->setVisible(!on);
  if (LabAdv == nullptr) {
    LabAdv = new QLabel(ScrollBox1);
    LabAdv->setObjectName(QStringLiteral("LabAdv"));
    LabAdv->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabAdv->setToolTip(Q("左键加大，右键减小"_gbk));
    LabAdv->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  LabAdv->setText(on ? Q(column).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : QString());
  if (on && fontSize > 0) {
    QFont font = LabAdv->font();
    font.setPointSize(fontSize);
    LabAdv->setFont(font);
  }
  LabAdv->adjustSize();
  LabAdv->setVisible(on && !column.empty());
  LabAdv->raise();
  // Centred in the gap left of the paper once the bars have gone.
  QTimer::singleShot(0, LabAdv, [this] {
    const int gap = std::max(0, paper_->mapTo(ScrollBox1, QPoint()).x());
    LabAdv->move(std::max(4, (gap - LabAdv->width()) / 2), std::max(4, (ScrollBox1->height() - LabAdv->height()) / 2));
  });
}

void MainWindow::PageListPaint() {
  PaperList->update();
  RefreshCounts();
}

void MainWindow::LayerListPaint() {
  if (LayerList != nullptr) LayerList->update();
  RefreshCounts();
}

void MainWindow::SchemeColourChanged() {
  ApplySchemeColour();
  SyncSidePanels(*this, form_);
}

void MainWindow::SidePanelsChanged() {
  SyncSidePanels(*this, form_);
  SyncCharacterPanel(*this, form_);
}

void MainWindow::ColourPanelChanged() {
  if (input_ != nullptr && input_->ColourPanel() != nullptr) input_->ColourPanel()->Sync();
}

void MainWindow::HandPanelMoved() {
  if (input_ != nullptr) input_->HandPanelMoved();
}

void MainWindow::HidePinnedStrip() { paper_->HidePinnedStrip(); }

bool MainWindow::ScrollPinnedStrip(int pixels) {
  TPinnedStrip* strip = findChild<TPinnedStrip*>();
  return strip != nullptr && strip->Scroll(pixels);
}

void MainWindow::ShowCoordinates(int x, int y, int w, int h) {
  if (input_ != nullptr) input_->ShowCoordinates(x, y, w, h);
}

void MainWindow::CaptionChanged(const AnsiString& caption) {
  // "[*]" is where Qt puts the unsaved mark; one in a file name stays text.
  QString title = Q(caption);
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(title + QStringLiteral("[*]"));
  ShowModifiedMark();
}


TRect MainWindow::VisiblePaperArea() {
  QWidget* viewport = ScrollBox1->viewport();
  const QRect seen =
      QRect(paper_->mapFrom(viewport, QPoint(0, 0)), viewport->size()).intersected(paper_->rect());
  if (seen.isEmpty()) return {};
  return {seen.left(), seen.top(), seen.right() + 1, seen.bottom() + 1};
}

void MainWindow::EditPlacedText(const TRect& box, const AnsiString& text) {
  for (PlacedTextEdit* open : paper_->findChildren<PlacedTextEdit*>()) open->clearFocus();
  auto* edit = new PlacedTextEdit(form_, paper_);
  // The text is typed in the font it will have on the paper, which shows
  // the page at its own size.
  QFont font = platform::QtFontOf(form_.PlacedText.font);
  font.setStyleStrategy(QFont::PreferDefault);
  edit->setFont(font);
  // The box's frame lies around the element's first line: the typed text
  // stands where the element's will.
  const int height = edit->sizeHint().height();
  const int line = QFontMetrics(font).height();
  edit->setGeometry(box.left - 4, box.top - (height - line) / 2, std::max(200, box.right - box.left + 160),
                    height);
  edit->setText(Q(text));
  edit->selectAll();  // typing replaces the placeholder
  edit->show();
  edit->raise();
  edit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::CursorChanged() {
  paper_->setCursor(ToolCursor(form_.PaperCursor));
  ShowArmedTool(*this, form_);
}

void MainWindow::HistoryMenusChanged() {
  FillHistoryMenu();
  FillMergeMenus(*this, form_);
}

void MainWindow::ShowHistoryPopup() {
  if (M_His != nullptr && !M_His->isEmpty()) M_His->popup(QCursor::pos() + QPoint(2, 2));
}

void MainWindow::PaperMenu() { paper_->ShowPopupMenu(); }

// Edit1 is the paper itself here: it receives the editor's keys.
void MainWindow::FocusEdit1() { paper_->setFocus(Qt::MouseFocusReason); }

bool MainWindow::EditBoxFocused(bool& group_name_box) {
  return input_ != nullptr && input_->EditBoxFocused(group_name_box);
}

AnsiString MainWindow::TakeGroupNameSelection(bool cut) {
  return input_ != nullptr ? input_->TakeGroupNameSelection(cut) : AnsiString();
}

void MainWindow::PasteIntoGroupNameBox(const AnsiString& text) {
  if (input_ != nullptr) input_->PasteIntoGroupNameBox(text);
}

int MainWindow::ShowStartDialog(const TStringList& recent, bool& remember,
                                AnsiString& chosen_file) {
  auto* pad = FindOrCreateForm<Tdlg_start>("Tdlg_start");
  // The pad belongs to this window: it stays over it, goes with it, and
  // does not keep the program running once the window is closed.
  if (pad->parentWidget() != this) pad->setParent(this, pad->windowFlags());
  pad->SetPanelColour(form_.UiColour);
  pad->Prepare(recent);
  // The pad is kept between starts: one connection to this window.
  disconnect(pad, &Tdlg_start::startAnimation, this, nullptr);
  connect(pad, &Tdlg_start::startAnimation, this, [this] { form_.Cover.StartTimedGraphRun(); });
  const int choice = pad->RunPad();
  // A recent file is opened once; it is no workspace to open at every start.
  remember = pad->RememberChoice() && choice != kStartOpenChosenFile;
  chosen_file = pad->ChosenFile();
  return choice;
}

bool MainWindow::AskNumber(const AnsiString& caption, int& value) {
  if (hlxk::AskNumber(caption, value) != 1) return false;
  value = GetInputNumber();
  return true;
}

int MainWindow::ChooseFromList(const AnsiString& caption, const std::vector<AnsiString>& items,
                               int selected) {
  return ChooseFromListDialog(this, caption, items, selected);
}

AnsiString MainWindow::OpenPictureFile() {
  platform::FileDialogRequest request;
  request.filter = "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*"_gbk;
  return platform::Ui().AskOpenFileName(request);
}

int MainWindow::MergeOptionsDialog() { return AskMergeOptions(this); }

bool MainWindow::AddToOptionsDialog(TAddToOptions& options) {
  return AskAddToOptions(this, options);
}

bool MainWindow::MergeFilesDialog(TMergeFilesRequest& request) {
  return AskMergeFiles(this, form_.RecentFiles, request);
}

void MainWindow::DocumentMerged() { ShowMergedDocument(this, form_); }

void MainWindow::OpenFolder(const AnsiString& folder) {
  // Without a file manager the user is told where the folder is.
  if (!OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(folder))))
    platform::Ui().ShowMessage("没有可以打开文件夹的程序，文件夹在："_gbk + "\r\n" + platform::DisplayPath(folder),
                               "提示"_gbk, platform::kMsgOk);
}

void MainWindow::DecorationMenu() {
  auto* menu = findChild<QMenu*>(QStringLiteral("DZPopup"));
  if (menu == nullptr) menu = BuildDecorationMenu(this, form_);
  menu->popup(QCursor::pos());
}

bool MainWindow::AskGridSize(int& width, int& height) {
  return AskGridAtCursor(this, width, height);
}

void MainWindow::AskTableSize(AnsiString& rows, AnsiString& cols) { AskTableSizeDialog(this, rows, cols); }

bool MainWindow::AskGroupPaste(TGroupPasteRequest& request) {
  return AskGroupPasteDialog(this, request);
}

double MainWindow::MeasureSoundSeconds(const AnsiString& path) {
  CommandLog log;
  return ClockToRealSeconds(MediaDurationExact(form_.ExeDir, path, &log));
}

}  // namespace hlxk
