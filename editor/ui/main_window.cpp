#include "editor/ui/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStatusBar>

#include "document/layer.h"
#include "document/page.h"
#include "editor/settings_file.h"
#include "platform/gbk.h"
#include "platform/paths.h"
#include "platform/ui/qt_ui_services.h"
#include "platform/ui_services.h"
#include "shapes/ui/status_hint_panel.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

QString Q(const AnsiString& gbk) { return platform::GbkToQString(gbk); }

}  // namespace

// --- Canvas -----------------------------------------------------------------------------------

PaperWidget::PaperWidget(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("Paper"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaperWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TBitmap* source = form_.N_Layer ? form_.UnderlayBmp.get() : form_.PaperBmp.get();
  if (source != nullptr && !source->Empty()) p.drawImage(0, 0, source->Image());
  if (form_.ToolMode == 1313 && form_.ReplaceCursorBmp && !form_.ReplaceCursorBmp->Empty())
    p.drawImage(form_.MouseX - 3, form_.MouseY - 27, form_.ReplaceCursorBmp->Image());
  if (form_.HoverMarkShown) {
    p.setPen(QColor(255, 0, 0));
    p.drawLine(form_.HoverMark.left, form_.HoverMark.top, form_.HoverMark.right,
               form_.HoverMark.bottom);
    TP* page = form_.CurrentPage();
    TL* layer = page != nullptr ? page->Layer(form_.HoverMarkLayer) : nullptr;
    TG* group = layer != nullptr ? layer->Group(form_.HoverMarkGroup) : nullptr;
    if (form_.HoverMarkLayer >= 0 && form_.HoverMarkGroup >= 0 && group != nullptr) {
      const TPoint c = group->CenterPoint();
      p.drawLine(c.x - 5, c.y, c.x + 5, c.y);
      p.drawLine(c.x, c.y - 5, c.x, c.y + 5);
    }
  }
}

void PaperWidget::mouseMoveEvent(QMouseEvent* event) {
  form_.MouseX = static_cast<int>(event->position().x());
  form_.MouseY = static_cast<int>(event->position().y());
  form_.UpdateHoverMark(form_.MouseX, form_.MouseY);
  if (form_.ToolMode == 1313) update();
  QWidget::mouseMoveEvent(event);
}

// --- Page list ---------------------------------------------------------------------------------

PageListWidget::PageListWidget(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("PaperList"));
  setFixedWidth(form.PageListWidth);
}

void PageListWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (form_.PageListBmp && !form_.PageListBmp->Empty())
    p.drawImage(0, 0, form_.PageListBmp->Image());
}

void PageListWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (form_.PageListBmp && height() > 0 && form_.PageListBmp->Height() != height()) {
    form_.PageListHeight = height();
    form_.PageListBmp->SetSize(form_.PageListWidth, height());
    form_.RefreshPageList();
  }
}

void PageListWidget::mousePressEvent(QMouseEvent* event) {
  const int row = form_.PageRowHeight + 6;
  const int y = static_cast<int>(event->position().y()) - form_.PageListTop;
  if (y < 0 || row <= 0) return;
  const int page = y / row;
  if (page < 0 || page >= form_.Doc.PageCount || page == form_.Doc.CurPage) return;
  form_.Doc.CurPage = page;
  form_.CurPageRow = page;
  form_.RenderPage();
  form_.RefreshPageList();
}

// --- Main window ---------------------------------------------------------------------------------

MainWindow::MainWindow(platform::QtUiServices& ui, TMainSettings& settings, QWidget* parent)
    : QMainWindow(parent), ui_(ui), settings_(settings) {
  setObjectName(QStringLiteral("Form1"));
  resize(1200, 800);

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  PaperList = new PageListWidget(form_, central);
  row->addWidget(PaperList);
  ScrollBox1 = new QScrollArea(central);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  ScrollBox1->setBackgroundRole(QPalette::Dark);
  paper_ = new PaperWidget(form_, ScrollBox1);
  ScrollBox1->setWidget(paper_);
  row->addWidget(ScrollBox1, 1);
  setCentralWidget(central);

  // The footer: count labels on the left, the hint panel on the right.
  Lab_Papers = new QLabel(this);
  Lab_Layers = new QLabel(this);
  statusBar()->addWidget(Lab_Papers);
  statusBar()->addWidget(Lab_Layers);
  PnFootHint = new QLabel(this);
  PnFootHint->setObjectName(QStringLiteral("PnFootHint"));
  PnFootHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  statusBar()->addPermanentWidget(PnFootHint, 1);
  InstallStatusHintPanel(ui_, PnFootHint);

  form_.Hooks.paperPaint = [this] { paper_->update(); };
  form_.Hooks.paperResized = [this] { PlacePaper(); };
  form_.Hooks.captionChanged = [this](const AnsiString& caption) { setWindowTitle(Q(caption)); };
  form_.Hooks.pageListPaint = [this] {
    PaperList->update();
    RefreshCounts();
  };

  BuildMenus();
  form_.FormCreate(settings);
  form_.BuildHistoryMenus();
  PlacePaper();
  form_.RenderPage();
  form_.RefreshPageList();
  RefreshTitle();
}

MainWindow::~MainWindow() {
  if (!destroyed_) form_.FormDestroy();
  SetStatusHintPanel(nullptr);
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(Q("文件(&F)"_gbk));
  file->addAction(Q("打开(&O)"_gbk), this, [this] { OpenCommand(); });
  file->addAction(Q("保存(&S)"_gbk), this, [this] { SaveCommand(); });
  file->addAction(Q("另存为...(&A)"_gbk), this, [this] { SaveAsCommand(); });
  // New documents, import, history, page setup and page saves.
  {
    const auto shown = [this](auto command) {
      return [this, command] {
        command(form_);
        if (N_CmpLast) N_CmpLast->setChecked(form_.N_CmpLast);  // a new document switches it off
        ShowOpenedDocument();
        RefreshTitle();
      };
    };
    file->addAction(Q("新建文件"_gbk), this, shown([](TForm1& f) { f.SB_NewClick(); }));
    QMenu* fresh = file->addMenu(Q("新建(&N)"_gbk));
    fresh->addAction(Q("清空(&N)"_gbk), this, shown([](TForm1& f) { f.N134Click(); }));
    fresh->addAction(Q("续当前页(&P)"_gbk), this, shown([](TForm1& f) { f.New_PageClick(); }));
    fresh->addAction(Q("续当前图层(&Y)"_gbk), this, shown([](TForm1& f) { f.Y2Click(); }));
    fresh->addAction(Q("保留所有页背景(&B)"_gbk), this, shown([](TForm1& f) { f.B14Click(); }));
    file->addAction(Q("导入文件(&Y)"_gbk), this, shown([](TForm1& f) { f.N_inFileClick(); }));
    QMenu* history = file->addMenu(Q("历史文件(&H)"_gbk));
    form_.Hooks.historyMenusChanged = [this, history] {
      history->clear();
      history->menuAction()->setVisible(form_.RecentFiles.Count() > 0);
      for (const THistoryMenuItem& item : form_.HistoryItems) {
        const AnsiString caption = item.caption;
        const int tag = item.tag;
        // Queued: the open rebuilds this menu, which must not delete the
        // action while it is being triggered.
        history->addAction(Q(caption), this, [this, caption, tag] {
          QMetaObject::invokeMethod(
              this,
              [this, caption, tag] {
                form_.HistoryMenuClick(caption, tag);
                ShowOpenedDocument();
                RefreshTitle();
              },
              Qt::QueuedConnection);
        });
      }
    };
    file->addAction(Q("页面设置(&T)"_gbk), this, shown([](TForm1& f) { f.PageSetClick(); }));
    file->addAction(Q("单页保存(&R)"_gbk), this, [this] { form_.R3Click(); });
    file->addAction(Q("多页保存(&U)"_gbk), this, [this] { form_.U4Click(); });
  }
  file->addSeparator();
  file->addAction(Q("退出(&X)"_gbk), this, [this] { close(); });

  QMenu* page = menuBar()->addMenu(Q("页面(&P)"_gbk));
  page->addAction(Q("新增页(&N)"_gbk), this, [this] { NewPageCommand(); });
  page->addAction(Q("新增图层(&L)"_gbk), this, [this] { NewLayerCommand(); });
  page->addAction(Q("与上页一致(&E)"_gbk), this, [this] { form_.N1Click(); });
  page->addAction(Q("与下页一致(&F)"_gbk), this, [this] { form_.NE1Click(); });

  QMenu* view = menuBar()->addMenu(Q("查看(&V)"_gbk));
  N_CmpLast = view->addAction(Q("上一张图自动垫底比较(&J)"_gbk));
  N_CmpLast->setCheckable(true);
  connect(N_CmpLast, &QAction::toggled, this, [this](bool on) {
    form_.N_CmpLast = on;
    form_.RenderPage();
  });
  N_Layer = view->addAction(Q("只显示当前编辑图层(&L)"_gbk));
  N_Layer->setCheckable(true);
  connect(N_Layer, &QAction::toggled, this, [this](bool on) {
    form_.N_Layer = on;
    form_.RenderPage();
  });
  M_locateline_hide = view->addAction(Q("隐藏定位线(&I)"_gbk));
  M_locateline_hide->setCheckable(true);
  connect(M_locateline_hide, &QAction::toggled, this, [this](bool on) {
    form_.M_locateline_hide = on;
    form_.RenderPage();
  });
}

void MainWindow::PlacePaper() {
  paper_->setFixedSize(form_.PaperWidth, form_.PaperHeight);
  form_.ScrollClientWidth = ScrollBox1->viewport()->width();
  form_.ScrollClientHeight = ScrollBox1->viewport()->height();
}

void MainWindow::RefreshTitle() { setWindowTitle(Q(form_.Caption)); }

void MainWindow::RefreshCounts() {
  Lab_Papers->setText(Q(form_.Lab_Papers));
  Lab_Layers->setText(Q(form_.Lab_Layers));
}

void MainWindow::RunStartChoiceOnce() {
  if (startChoiceDone_) return;
  startChoiceDone_ = true;
  const QStringList args = QCoreApplication::arguments();
  const bool teach = args.size() > 1 && args[1].compare(QStringLiteral("teach"), Qt::CaseInsensitive) == 0;
  form_.FirstPaint(teach, !settings_.TeachDownFile.empty());
  form_.RefreshPageList();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  PlacePaper();
  // The start choice runs once the window is on screen, as at its first paint.
  if (!startChoiceDone_)
    QMetaObject::invokeMethod(this, [this] { RunStartChoiceOnce(); }, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The save question; Cancel keeps the window open.
  if (!destroyed_ && !form_.FormCloseQuery()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  if (event->isAccepted() && !destroyed_) {
    destroyed_ = true;
    form_.FormDestroy();
  }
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
  ShowOpenedDocument();
}

bool MainWindow::OpenFile(const AnsiString& path) {
  const AnsiString before = form_.Doc.DocFileName;
  if (!form_.Doc.OpenByExtension(path)) {
    form_.Doc.DocFileName = before;
    return false;
  }
  form_.AddRecentFile(path);
  ShowOpenedDocument();
  return true;
}

void MainWindow::ShowOpenedDocument() {
  if (form_.Doc.CurPage < 0 && form_.Doc.PageCount > 0) form_.Doc.CurPage = 0;
  form_.CurPageRow = std::max(0, form_.Doc.CurPage);
  form_.ForgetBackgroundCache();
  form_.RenderPage();
  form_.RefreshPageList();
}

bool MainWindow::SaveCommand() { return form_.Doc.SaveCommand(); }

bool MainWindow::SaveAsCommand() { return form_.Doc.SaveAsCommand(); }

}  // namespace hlxk
