/*
 * Edits and plays the speech data held in a document's pages. EditPageSpeech loads the current
 * page into the one kept Tdlg_speak, runs it modally and, by its result, writes the values back or
 * opens the list. The list finds the page behind a row and reuses the same Tdlg_speak to edit it.
 * Pages change only through StoreInto after a result of 1, and both places that call it then set
 * DocModified.
 */
#include "media/ui/speech_line_dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/page.h"
#include "document/document_file.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "media/platform_speech.h"
#include "media/speech_clips.h"
#include "media/ui/dialog_parts.h"
#include "media/ui/named_button.h"
#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Drops an empty text here, so Listen and PlaySelected need no test of their own.
void Speak(const AnsiString& voice, const AnsiString& text, const AnsiString& speed, int type) {
  if (!text.empty()) GetSpeechClip(voice, text, speed, true, type);
}

// A row of the list: the speaker at 2 pixels, the text at 102, the page
// index right-aligned, light grey separators at 100 from the left and 40
// from the right; white on blue when selected.
class VoiceLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The height is the same for every row, which the list's setUniformItemSizes(true) relies on.
    return {option.rect.width(), 22};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // The view's painter serves other rows too, so the pen set here must not leak out.
    p->save();
    p->fillRect(r, selected ? QColor(Qt::blue) : QColor(Qt::white));
    p->setPen(QColor(220, 220, 220));
    p->drawLine(r.left() + 100, r.top(), r.left() + 100, r.bottom());
    p->drawLine(r.right() - 40, r.top(), r.right() - 40, r.bottom());
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    const QStringList fields = index.data().toString().split(QLatin1Char('\t'));
    p->setPen(selected ? Qt::white : Qt::black);
    // A row with fewer tab-separated parts draws blanks instead of reading past the end.
    const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
    p->drawText(QRect(r.left() + 2, r.top(), 96, r.height()), Qt::AlignVCenter | Qt::AlignLeft, field(0));
    QString text = field(1);
    // Line breaks would make drawText lay out several lines in a 22 pixel row; a CR LF pair
    // becomes two spaces.
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The 146 leaves out the 102 on the left and 44 on the right. In a row 520 wide starting at 0
    // the text covers 102 to 475, the separator stands at 479 and the page index starts at 481.
    p->drawText(QRect(r.left() + 102, r.top(), r.width() - 146, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                text);
    p->drawText(QRect(r.right() - 38, r.top(), 36, r.height()), Qt::AlignVCenter | Qt::AlignRight, field(2));
    p->restore();
  }
};

}  // namespace

// --- Tdlg_speak ---------------------------------------------------------------

Tdlg_speak::Tdlg_speak(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(Q("语音"_gbk));
  setModal(true);
  auto* v = new QVBoxLayout(this);
  v->addLayout(TitleStrip(this, "语  音"_gbk, PnT, nullptr));

  auto* who = new QHBoxLayout;
  auto* whoLabel = new QLabel(Q("说话人"_gbk), this);
  EdVoice = new QComboBox(this);
  EdVoice->setObjectName(QStringLiteral("EdVoice"));
  EdVoice->setMaxVisibleItems(30);
  whoLabel->setBuddy(EdVoice);
  who->addWidget(whoLabel);
  who->addWidget(EdVoice, 1);
  v->addLayout(who);

  auto* textRow = new QHBoxLayout;
  LabTxt = new QLabel(Q("文  字"_gbk), this);
  LabTxt->setObjectName(QStringLiteral("LabTxt"));
  EdTxt = new QLineEdit(this);
  EdTxt->setObjectName(QStringLiteral("EdTxt"));
  LabTxt->setBuddy(EdTxt);
  SB_File = FlatButton(this, "SB_File", "?", "选择文件"_gbk);
  SB_File->hide();
  textRow->addWidget(LabTxt);
  textRow->addWidget(EdTxt, 1);
  textRow->addWidget(SB_File);
  v->addLayout(textRow);

  auto* speedRow = new QHBoxLayout;
  auto* speedLabel = new QLabel(Q("语  速"_gbk), this);
  EdSpeed = new QComboBox(this);
  EdSpeed->setObjectName(QStringLiteral("EdSpeed"));
  for (const AnsiString& s : {"高速"_gbk, "中高速"_gbk, "中速"_gbk, "中低速"_gbk, "低速"_gbk}) EdSpeed->addItem(Q(s));
  // Index 2 is "中速", the speed used until Prepare finds another one.
  EdSpeed->setCurrentIndex(2);
  speedLabel->setBuddy(EdSpeed);
  speedRow->addWidget(speedLabel);
  speedRow->addWidget(EdSpeed, 1);
  v->addLayout(speedRow);

  auto* buttons = new QHBoxLayout;
  BnListen = AddNamedButton(this, buttons, "听声音"_gbk, "BnListen", false);
  BnAll = AddNamedButton(this, buttons, "全部语音"_gbk, "BnAll", false);
  buttons->addStretch();
  BnOk = AddNamedButton(this, buttons, "确定"_gbk, "BnOk", false);
  BnCancel = AddNamedButton(this, buttons, "取消"_gbk, "BnCancel", false);
  v->addLayout(buttons);

  connect(BnOk, &QPushButton::clicked, this, [this] { done(1); });
  connect(BnCancel, &QPushButton::clicked, this, [this] { done(2); });
  // Ends the modal run with its own result, by which EditPageSpeech knows to open the list; the
  // values in the dialog are not stored.
  connect(BnAll, &QPushButton::clicked, this, [this] { done(kSpeakAllLines); });
  connect(BnListen, &QPushButton::clicked, this, [this] { Listen(); });
  connect(EdTxt, &QLineEdit::returnPressed, this, [this] { Listen(); });
  // Connected before FillSpeakers below, so SpeakerChanged already runs while the combo box is
  // being filled and must cope with having no current row.
  connect(EdVoice, &QComboBox::currentIndexChanged, this, [this] { SpeakerChanged(); });
  connect(EdSpeed, &QComboBox::currentIndexChanged, this, [this] { SpeakerChanged(); });

  TStringList voices;
  voices.SetText(PlatformSpeech().ListVoices());
  FillSpeakers(voices);
}

void Tdlg_speak::FillSpeakers(const TStringList& platformVoices) {
  // Row i of rows_ describes item i of EdVoice, and Speaker depends on that match. rows_ is filled
  // first because clearing and adding items emit index changes that read it at once.
  rows_.Clear();
  SpeakerRows(platformVoices, rows_);
  EdVoice->clear();
  for (const AnsiString& row : rows_) EdVoice->addItem(Q(row));
  EdVoice->setCurrentIndex(0);
  // Called directly because setCurrentIndex emits nothing when the index is already 0, as it is
  // after the first item was added.
  SpeakerChanged();
}

void Tdlg_speak::Prepare(const AnsiString& voiceId, const AnsiString& displayName, int type,
                         const AnsiString& speed, const AnsiString& text) {
  // The dialog is kept between uses, so with an empty text it goes on showing what it last held.
  if (text.empty()) return;
  EdVoice->setCurrentIndex(FindSpeakerRow(rows_, voiceId, displayName, type));
  EdTxt->setText(Q(text));
  // The speed must equal one of the five items exactly; an unknown one gives -1 and leaves the
  // present choice.
  const int at = EdSpeed->findText(Q(speed));
  if (at >= 0) EdSpeed->setCurrentIndex(at);
  // The new speaker may sit on the row already chosen, which emits no signal, so the dependent
  // controls are updated here as well.
  SpeakerChanged();
}

void Tdlg_speak::PrepareFromPage(const TP& page) {
  Prepare(page.voice_name, page.voice_nameb, page.voice_type, page.voice_speed, page.voice_txt);
}

TSpeaker Tdlg_speak::Speaker() const {
  const int i = EdVoice->currentIndex();
  // Without a current row the result is a default TSpeaker, and VoiceId, VoiceDisplayName and
  // VoiceType take their values from that.
  return i >= 0 && i < rows_.Count() ? ReadSpeakerRow(rows_[i]) : TSpeaker{};
}

AnsiString Tdlg_speak::Speed() const { return Trim(platform::QStringToGbk(EdSpeed->currentText())); }

AnsiString Tdlg_speak::Text() const { return Trim(platform::QStringToGbk(EdTxt->text())); }

void Tdlg_speak::StoreInto(TP& page) const {
  // SetVoice takes text, speed, type in this order, while Prepare takes type, speed, text; keep
  // the two apart when changing either.
  page.SetVoice(VoiceId(), VoiceDisplayName(), Text(), Speed(), VoiceType());
}

// The setting stays with the kept dialog, so EditRow and EditPageSpeech each set it before every
// exec.
void Tdlg_speak::ShowAllButton(bool shown) { BnAll->setVisible(shown); }

// Plays the values as they stand in the controls; the page is neither read nor changed.
void Tdlg_speak::Listen() {
  const TSpeaker s = Speaker();
  Speak(s.voiceId, Text(), Speed(), s.type);
}

void Tdlg_speak::SpeakerChanged() {
  // Type 100 is a prepared sound file: the text box then holds a file and the speed does not
  // apply.
  const bool file = VoiceType() == 100;
  SB_File->setVisible(file);
  LabTxt->setText(Q(file ? "文  件"_gbk : "文  字"_gbk));
  EdSpeed->setEnabled(!file);
}

void Tdlg_speak::showEvent(QShowEvent* event) {
  // A kept dialog would otherwise open with the focus where it was last left.
  QDialog::showEvent(event);
  EdTxt->setFocus();
}

// --- Tdlg_speak_list ----------------------------------------------------------

Tdlg_speak_list::Tdlg_speak_list(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(Q("全部语音"_gbk));
  setModal(true);
  resize(520, 360);
  auto* v = new QVBoxLayout(this);
  v->addLayout(TitleStrip(this, "全部语音"_gbk, PnT, nullptr));
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  // A view does not own its delegate, so the list box is made its parent to have it deleted with
  // the list.
  ListBox1->setItemDelegate(new VoiceLineDelegate(ListBox1));
  ListBox1->setUniformItemSizes(true);
  v->addWidget(ListBox1, 1);
  auto* buttons = new QHBoxLayout;
  BnPlay = AddNamedButton(this, buttons, "播放"_gbk, "BnPlay", false);
  buttons->addStretch();
  QPushButton* close = AddNamedButton(this, buttons, "关闭"_gbk, "BnClose", false);
  v->addLayout(buttons);
  connect(BnPlay, &QPushButton::clicked, this, [this] { PlaySelected(); });
  connect(close, &QPushButton::clicked, this, [this] { done(2); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { EditRow(ListBox1->row(item)); });
}

void Tdlg_speak_list::Fill(TDocument& doc) {
  // Only the address is kept: the document must live as long as rows are played or edited, or
  // until the next Fill.
  doc_ = &doc;
  TStringList lines;
  PageVoiceLines(doc, lines);
  ListBox1->clear();
  for (const AnsiString& line : lines) ListBox1->addItem(Q(line));
}

TP* Tdlg_speak_list::PageOfRow(int row) const {
  // Covers a list never filled and the row -1 that currentRow gives when nothing is current.
  // Callers must test for null.
  if (doc_ == nullptr || row < 0 || row >= ListBox1->count()) return nullptr;
  // The page index is read back from the row's own text, so a row's position need not equal its
  // page's index.
  return doc_->Page(PageOfVoiceLine(platform::QStringToGbk(ListBox1->item(row)->text())));
}

void Tdlg_speak_list::PlaySelected() {
  // The row only leads to the page; what is played comes from the page's present fields, so an
  // edit made through EditRow is heard at once.
  if (const TP* page = PageOfRow(ListBox1->currentRow()))
    Speak(page->voice_name, page->voice_txt, page->voice_speed, page->voice_type);
}

void Tdlg_speak_list::EditRow(int row) {
  TP* page = PageOfRow(row);
  if (page == nullptr) return;
  Tdlg_speak& speak = SpeakDialog();
  speak.PrepareFromPage(*page);
  // The list is already open here, and the result kSpeakAllLines has no handling in this method.
  speak.ShowAllButton(false);
  if (speak.exec() != 1) return;
  speak.StoreInto(*page);
  doc_->DocModified = true;
}

Tdlg_speak& SpeakDialog() { return *FindOrCreateForm<Tdlg_speak>("Tdlg_speak"); }
Tdlg_speak_list& SpeakListDialog() { return *FindOrCreateForm<Tdlg_speak_list>("Tdlg_speak_list"); }

int EditPageSpeech(TDocument& doc) {
  TP* page = doc.Current();
  if (page == nullptr) return 0;
  // Runs before PrepareFromPage reads the page's voice fields; keep this order.
  page->ParseRawText();
  Tdlg_speak& speak = SpeakDialog();
  speak.PrepareFromPage(*page);
  speak.ShowAllButton(true);
  const int result = speak.exec();
  if (result == 1) {
    speak.StoreInto(*page);
    doc.DocModified = true;
  } else if (result == kSpeakAllLines) {
    // The speech dialog has closed by now, so EditRow can run the same object again from inside
    // the list. EditRow marks the document itself, and the returned result is still 6.
    Tdlg_speak_list& list = SpeakListDialog();
    list.Fill(doc);
    list.exec();
  }
  return result;
}

}  // namespace hlxk
