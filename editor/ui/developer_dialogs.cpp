#include "editor/ui/developer_dialogs.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

#include "document/group.h"
#include "editor/main_window_model.h"
#include "editor/small_dialog_models.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "foundation/small_text_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui/window_keeper.h"
#include "platform/ui_services.h"
#include "shapes/geometry.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString G(const QString& text) { return platform::QStringToGbk(text); }

QPushButton* AddButton(QWidget* owner, QBoxLayout* row, const AnsiString& caption) {
  auto* b = new QPushButton(Q(caption), owner);
  row->addWidget(b);
  return b;
}

// The memo's lines as the ffmpeg run writes them.
class MemoLog : public CommandLog {
 public:
  explicit MemoLog(QPlainTextEdit* memo) : memo_(memo) {}

 protected:
  void Changed() override { memo_->setPlainText(Q(Text())); }

 private:
  QPlainTextEdit* memo_;
};

}  // namespace

// --- Tdlg_look_memory -----------------------------------------------------------------------

Tdlg_look_memory::Tdlg_look_memory(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(Q("查看内存使用情况"_gbk));
  auto* v = new QVBoxLayout(this);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  v->addWidget(Memo1);
  const auto gauge = [&](const char* caption) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Q(platform::Utf8ToGbk(caption)), this));
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 100);
    row->addWidget(bar, 1);
    v->addLayout(row);
    return bar;
  };
  GaugePhysical = gauge("实际内存");
  GaugePageFile = gauge("分页文件");
  GaugeVirtual = gauge("虚拟内存");
  auto* row = new QHBoxLayout;
  BnTrim = AddButton(this, row, "清内存"_gbk);
  BnClose = AddButton(this, row, "关闭"_gbk);
  v->addLayout(row);
  connect(BnTrim, &QPushButton::clicked, this, [] {
    platform::TrimProcessMemory();
    platform::Ui().PumpEvents();
  });
  connect(BnClose, &QPushButton::clicked, this, &QDialog::close);
  Timer1 = new QTimer(this);
  Timer1->setInterval(3000);
  connect(Timer1, &QTimer::timeout, this, [this] { Refresh(); });
}

void Tdlg_look_memory::ShowStatus(const platform::TMemoryStatus& s) {
  Memo1->setPlainText(Q(MemoryStatusLines(s).Text()));
  GaugePhysical->setValue(MemoryGauge(s.physAvail, s.physTotal));
  GaugePageFile->setValue(MemoryGauge(s.pageAvail, s.pageTotal));
  GaugeVirtual->setValue(MemoryGauge(s.virtAvail, s.virtTotal));
}

void Tdlg_look_memory::Refresh() {
  platform::TMemoryStatus status;
  if (platform::ReadMemoryStatus(status)) ShowStatus(status);
}

void Tdlg_look_memory::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Refresh();
  Timer1->start();
}

void Tdlg_look_memory::hideEvent(QHideEvent* event) {
  Timer1->stop();
  QDialog::hideEvent(event);
}

Tdlg_look_memory& ShowMemoryMonitor() {
  auto* d = FindOrCreateForm<Tdlg_look_memory>("Tdlg_look_memory");
  d->show();
  d->raise();
  return *d;
}

// --- Tdlg_msg -----------------------------------------------------------------------------

Tdlg_msg::Tdlg_msg(TForm1& form, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), form_(form) {
  setObjectName(QStringLiteral("Tdlg_msg"));
  setWindowTitle(Q("调试信息"_gbk));
  resize(420, 520);
  auto* v = new QVBoxLayout(this);
  Memo1 = new QPlainTextEdit(this);
  v->addWidget(Memo1, 1);

  // The ffmpeg box is the developer's alone.
  auto* ffmpeg = new QWidget(this);
  auto* frow = new QHBoxLayout(ffmpeg);
  frow->setContentsMargins(0, 0, 0, 0);
  frow->addWidget(new QLabel(Q("FFMPEG命令"_gbk), ffmpeg));
  EdFfmpeg = new QLineEdit(ffmpeg);
  frow->addWidget(EdFfmpeg, 1);
  BnRun = AddButton(ffmpeg, frow, "执行"_gbk);
  ffmpeg->setVisible(DebugOn);
  v->addWidget(ffmpeg);
  connect(BnRun, &QPushButton::clicked, this, [this] { RunFfmpegClick(); });

  auto* prow = new QHBoxLayout;
  EdPoints = new QLineEdit(QStringLiteral("0,0;100,100;"), this);
  prow->addWidget(EdPoints, 1);
  connect(AddButton(this, prow, "屏幕画线"_gbk), &QPushButton::clicked, this, [this] { DrawLineClick(); });
  connect(AddButton(this, prow, "多边形"_gbk), &QPushButton::clicked, this, [this] { PolygonClick(); });
  v->addLayout(prow);

  auto* row = new QHBoxLayout;
  connect(AddButton(this, row, "清空"_gbk), &QPushButton::clicked, this, [this] { ClearClick(); });
  connect(AddButton(this, row, "保存"_gbk), &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(AddButton(this, row, "素材"_gbk), &QPushButton::clicked, this, [this] {
    platform::FileDialogRequest request;
    request.filter = "素材文件( *.sc;*.hl )|*.sc;*.hl|所有文件( *.* )|*.*"_gbk;
    const AnsiString file = platform::Ui().AskOpenFileName(request);
    if (!file.empty()) PaintElementFile(file);
  });
  QPushButton* more = AddButton(this, row, "其他"_gbk);
  v->addLayout(row);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->addAction(Q("求两线段的夹度"_gbk), this, [this] { AngleOfTwoLinesClick(); });
  PopupMenu1->addAction(Q("一条线段的角度"_gbk), this, [this] { AngleOfOneLineClick(); });
  PopupMenu1->addAction(Q("测试"_gbk), this, [] {});
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Memo1, &QPlainTextEdit::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });
  // A double click copies the memo's selection into the point box.
  Memo1->viewport()->installEventFilter(this);
  connect(Memo1, &QPlainTextEdit::selectionChanged, this, [this] {
    if (pendingCopy_) EdPoints->setText(Q(SelectedText()));
    pendingCopy_ = false;
  });
  connect(more, &QPushButton::clicked, this, [] {
    DebugText += platform::SoundOutput(platform::kVoiceChannel).Playing() ? "playing" : "no";
  });

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();
}

bool Tdlg_msg::eventFilter(QObject* watched, QEvent* event) {
  // The double click selects a word first; its selection then goes over.
  if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonDblClick) pendingCopy_ = true;
  return QDialog::eventFilter(watched, event);
}

void Tdlg_msg::Add(const AnsiString& line) { Memo1->appendPlainText(Q(line)); }

AnsiString Tdlg_msg::SelectedText() const {
  return G(Memo1->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n')));
}

void Tdlg_msg::Timer1Timer() {
  if (DebugText == shown_) return;
  shown_ = DebugText;
  Add(DebugText);
  Add({});
}

void Tdlg_msg::ClearClick() {
  Memo1->clear();
  DebugText.clear();
  shown_.clear();
}

bool Tdlg_msg::RunFfmpegClick() {
  CommandLine command;
  if (!DebugOn || !FfmpegBoxCommand(G(EdFfmpeg->text()), command)) return false;
  MemoLog log(Memo1);
  log.AddLine(command.Text());
  RunFfmpegCommand(form_.ExeDir, command, &log);
  return true;
}

void Tdlg_msg::SaveClick() {
  platform::FileDialogRequest request;
  request.filter = "文本文件( *.txt )|*.txt|所有文件( *.* )|*.*"_gbk;
  request.defaultExt = "txt";
  const AnsiString file = platform::Ui().AskSaveFileName(request);
  if (file.empty()) return;
  if (!SaveTextFile(file, G(Memo1->toPlainText())))
    platform::Ui().ShowMessage("保存失败"_gbk, "提示"_gbk, platform::kMsgOk);
}

bool Tdlg_msg::PaintElementFile(const AnsiString& file) {
  if (!platform::FileExists(file) || !form_.PaperBmp) return false;
  TG group;
  group.LoadText(ReadTextFile(file), 0, 0, false, true);
  group.PaintInLayer(*form_.PaperBmp, form_.Doc.SideStream());
  form_.View().PaperPaint();
  return true;
}

void Tdlg_msg::DrawLineClick() {
  if (!form_.PaperBmp) return;
  const AnsiString box = G(EdPoints->text());
  const std::vector<TPoint> points = ParseDebugPoints(Trim(box).empty() ? SelectedText() : box);
  platform::TCanvas& c = *form_.PaperBmp->Canvas;
  c.Pen->Color = platform::RGB(0, 0, 255);
  c.Pen->Width = 1;
  DrawPolyline(c, points);
  c.Brush->Style = platform::bsClear;
  for (const TPoint& p : points) c.Rectangle(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
  form_.View().PaperPaint();
}

void Tdlg_msg::PolygonClick() {
  if (!form_.PaperBmp) return;
  const std::vector<TPoint> points = ParseDebugPoints(SelectedText());
  if (points.size() < 2) return;
  platform::TCanvas& c = *form_.PaperBmp->Canvas;
  c.Pen->Color = platform::RGB(255, 0, 0);
  c.Pen->Width = 1;
  std::vector<TPoint> closed = points;
  closed.push_back(points.front());
  DrawPolyline(c, closed);
  form_.View().PaperPaint();
}

void Tdlg_msg::AngleOfTwoLinesClick() {
  const std::vector<TPoint> p = ParseDebugPoints(G(EdPoints->text()));
  if (p.size() < 4) {
    Add("数据太少"_gbk);
    return;
  }
  const auto d = [](const TPoint& q) { return TPointD{static_cast<double>(q.x), static_cast<double>(q.y)}; };
  Add("角度="_gbk + RealToText(AngleBetweenLines(d(p[0]), d(p[1]), d(p[2]), d(p[3]))));
}

void Tdlg_msg::AngleOfOneLineClick() {
  const std::vector<TPoint> p = ParseDebugPoints(G(EdPoints->text()));
  if (p.size() < 2) {
    Add("数据太少"_gbk);
    return;
  }
  Add("角度="_gbk + RealToText(LineAngleDeg(p[0].x, p[0].y, p[1].x, p[1].y)));
}

Tdlg_msg* ShowDebugWindow(TForm1& form) {
  if (!DebugOn) return nullptr;
  static QPointer<Tdlg_msg> window;
  if (window.isNull()) {
    window = new Tdlg_msg(form);
    RegisterForm(window);
    // First shown at the screen's right edge, vertically centred.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect r = screen->availableGeometry();
      window->move(r.right() - window->width(), r.top() + (r.height() - window->height()) / 2);
    }
  }
  window->show();
  window->raise();
  return window;
}

// --- Tdlg_graph_info ------------------------------------------------------------------------

Tdlg_graph_info::Tdlg_graph_info(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(Q("调试信息窗口"_gbk));
  resize(360, 300);
  auto* v = new QVBoxLayout(this);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  v->addWidget(Memo1);
}

Tdlg_graph_info& ShowGraphDebugWindow(const AnsiString& text, int editorWidth) {
  auto* d = FindOrCreateForm<Tdlg_graph_info>("Tdlg_graph_info");
  // In the bottom corner left of the editor, its frame whole on the screen.
  const QRect area = AvailableAreaFor(DialogOwner(d));
  const QRect frame = d->frameGeometry();
  d->move(area.right() + 1 - editorWidth - frame.width(), area.bottom() + 1 - frame.height());
  if (!text.empty()) d->Memo1->setPlainText(Q(text));
  d->show();
  PlaceWindow(d, nullptr, false);
  return *d;
}

}  // namespace hlxk
