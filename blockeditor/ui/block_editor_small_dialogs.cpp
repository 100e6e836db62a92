#include "blockeditor/ui/block_editor_small_dialogs.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "blockeditor/timed_subtitle_value.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/ui/layered_window.h"
#include "platform/qt_text.h"
#include "platform/ui/dialog_buttons.h"
#include "platform/ui/flat_button.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

QFont SongFont(int pixels) {
  QFont f(QStringLiteral("SimSun"));
  f.setPixelSize(pixels);
  return f;
}

void CentreOnScreen(QWidget& w) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    w.move(screen->availableGeometry().center() - w.rect().center());
}

}  // namespace

// --- Tdlg_split_page ---------------------------------------------------------------------

Tdlg_split_page::Tdlg_split_page(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setFixedSize(233, 314);
  setFont(SongFont(16));
  auto* column = new QVBoxLayout(this);
  column->setAlignment(Qt::AlignCenter);
  const std::pair<const char*, int> buttons[] = {
      {"Button1", platform::kIdNo}, {"Button2", platform::kIdYes}, {"Button3", platform::kIdCancel}};
  const char* const captions[] = {"分  段", "分  页", "取  消"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
    b->setObjectName(buttons[i].first);
    b->setFixedSize(129, 49);
    column->addWidget(b, 0, Qt::AlignHCenter);
    const int answer = buttons[i].second;
    connect(b, &QPushButton::clicked, this, [this, answer] { done(answer); });
  }
  RoundLayeredWindow(this, width(), height(), 238);
}

void Tdlg_split_page::mousePressEvent(QMouseEvent* e) { from_ = e->globalPosition().toPoint() - pos(); }

void Tdlg_split_page::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - from_);
}

void Tdlg_split_page::reject() { done(platform::kIdCancel); }

// --- Tdlg_word_memo ----------------------------------------------------------------------

Tdlg_word_memo::Tdlg_word_memo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("字幕编辑"_gbk));
  setFont(SongFont(13));
  resize(435, 449);
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(Q("格式：分:秒 文字"_gbk), this));
  top->addStretch();
  SpeedButton1 = FlatButton(this, "SpeedButton1", "+", "添加一行"_gbk);
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  top->addWidget(SpeedButton1);
  column->addLayout(top);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setMinimumSize(385, 353);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  column->addWidget(Memo1, 1);
  column->addWidget(OkCancelButtons(*this));
}

void Tdlg_word_memo::SpeedButton1Click() { Memo1->appendPlainText(Q("0:30 文字"_gbk)); }

// --- Look-ups and use --------------------------------------------------------------------

Tdlg_split_page& SplitPageDialog() { return *FindOrCreateForm<Tdlg_split_page>("Tdlg_split_page"); }
Tdlg_word_memo& WordMemoDialog() { return *FindOrCreateForm<Tdlg_word_memo>("Tdlg_word_memo"); }

int AskSplitPage() {
  Tdlg_split_page& dialog = SplitPageDialog();
  CentreOnScreen(dialog);
  return dialog.exec();
}

std::optional<AnsiString> EditTimedSubtitles(const AnsiString& value) {
  Tdlg_word_memo& dialog = WordMemoDialog();
  // One memo line a subtitle, as shown (no line added or dropped).
  dialog.Memo1->setPlainText(Q(JoinWithChar(DecodeTimedSubtitles(value), '\n')));
  CentreOnScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  TStringList lines;
  for (const QString& line : dialog.Memo1->toPlainText().split(QLatin1Char('\n')))
    lines.Add(platform::QStringToGbk(line));
  return EncodeTimedSubtitles(lines);
}

}  // namespace hlxk
