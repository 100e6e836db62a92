/*
 * Shows the tutor window and drives a tutorial one step at a time. A click, the menu or the
 * continuous timer sends a request path to the teach control, and the trimmed reply goes to the
 * step pointer. The label doubles as the ready flag: it is disabled while a step runs, and a new
 * step is refused until it is enabled again. For a speaking step, StartTalking stops the poll and
 * animates the mouth until the voice channel falls silent, then polling resumes. A silent step
 * goes straight to polling, where "/chk" answers whether to wait, become ready or run the next
 * step.
 */
#include "tutorials/ui/tutor_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <tuple>

#include "editor/block_editor_services.h"
#include "editor/tutorial_player_host.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "media/platform_speech.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "textlang/text_program_events.h"
#include "tutorials/step_targets.h"
#include "tutorials/teach_control.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/tutorial_video_menu.h"  // tutorial video recording

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The tutor drawn at the size asked: a round face with glasses, a mouth
// shut or open, a blue coat.
QPixmap TutorPicture(int w, int h, bool talking) {
  QPixmap picture(w, h);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // All coordinates below are for a 104 by 174 figure; the painter scales them to the size asked.
  // For the small tutor, 29 by 48, the factors are about 0.279 across and 0.276 down, so the
  // outline thins as well.
  const double s = w / 104.0;
  p.scale(s, h / 174.0);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(40, 90, 200));
  p.drawRoundedRect(QRectF(14, 96, 76, 76), 18, 18);
  p.setBrush(QColor(255, 224, 189));
  p.drawEllipse(QRectF(20, 14, 64, 76));
  p.setBrush(QColor(60, 40, 30));
  // QPainter counts angles in sixteenths of a degree, so 180 * 16 is the upper half of the
  // ellipse: hair down to y 33, painted over the face drawn before it.
  p.drawChord(QRectF(18, 8, 68, 50), 0, 180 * 16);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(32, 44, 14, 12));
  p.drawEllipse(QRectF(58, 44, 14, 12));
  p.drawLine(QPointF(46, 50), QPointF(58, 50));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(37, 48, 4, 4));
  p.drawEllipse(QRectF(63, 48, 4, 4));
  p.setBrush(QColor(200, 40, 40));
  if (talking) p.drawEllipse(QRectF(44, 66, 16, 12));
  else p.drawLine(QPointF(44, 72), QPointF(60, 72));
  return picture;
}

}  // namespace

Tdlg_teacher::Tdlg_teacher(TTeachControl& control, TTutorialPlayer& player, TStepPointer& pointer, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), control_(control), player_(player), pointer_(pointer) {
  setObjectName(QStringLiteral("Tdlg_teacher"));
  setWindowTitle(Q("趣画老师"_gbk));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setFixedSize(154, 219);
  move(0, 0);

  image1_ = new QLabel(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image2_ = new QLabel(this);
  image2_->setObjectName(QStringLiteral("Image2"));
  // Both pictures lie on the same spot and ShowPicture makes one of them visible. Mouse events
  // pass through them to the window, whose handlers tell a click from a drag.
  for (QLabel* image : {image1_, image2_}) {
    image->setGeometry(4, 4, 104, 174);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  ShowPicture(false);
  label_ = new QLabel(Q("点我"_gbk), this);
  label_->setObjectName(QStringLiteral("Label1"));
  QFont font(Q("黑体"_gbk));
  font.setPixelSize(16);
  font.setBold(true);
  label_->setFont(font);
  label_->setGeometry(56, 184, 60, 26);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);

  const auto button = [this](const char* name, const AnsiString& hint, const QString& text, QRect place) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(Q(hint));
    b->setText(text);
    b->setGeometry(place);
    return b;
  };
  minWin_ = button("SB_MinWin", "小窗口"_gbk, QStringLiteral("_"), QRect(128, 4, 22, 22));
  // Takes the same place as the minimise button; it stays hidden until MakeSmall swaps the two.
  close_ = button("SB_Close", "关闭"_gbk, QStringLiteral("x"), QRect(128, 4, 22, 22));
  close_->hide();
  teachSmall_ = button("SB_teach_small", "小窗口教学"_gbk, Q("教"_gbk), QRect(128, 30, 22, 22));
  QObject::connect(minWin_, &QToolButton::clicked, this, [this] { MakeSmall(); });
  QObject::connect(close_, &QToolButton::clicked, this, [this] { hide(); });
  QObject::connect(teachSmall_, &QToolButton::clicked, this, [this] {
    player_.smallWindowTeaching = !player_.smallWindowTeaching;
    player_.Windows().ShowSmallWindowTeaching(player_.smallWindowTeaching);
  });

  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("PopupMenu1"));
  // Repeating and starting again need a tutorial; going back n sentences
  // needs n sentences behind the last one played.
  QAction* again = menu_->addAction(Q("重听(&R)"_gbk), this, [this] { MenuRequest("/teach_do_re", true); });
  QAction* restart = menu_->addAction(Q("从头开始(&B)"_gbk), this, [this] { MenuRequest("/bg", false); });
  // Each entry pairs an action with the sentences it goes back; 0 means that having any steps is
  // enough.
  stepItems_ = {{again, 0}, {restart, 0}};
  for (const auto& [caption, path, n] : {std::tuple{"上一句(&L)"_gbk, "/teach_do_last", 1},
                                         std::tuple{"上三句(&T)"_gbk, "/teach_do_last3", 3},
                                         std::tuple{"上五句(&F)"_gbk, "/teach_do_last5", 5}})
    stepItems_.emplace_back(menu_->addAction(Q(caption), this, [this, p = path] { MenuRequest(p, false); }), n);
  continuous_ = menu_->addAction(Q("连续(&S)"_gbk));
  continuous_->setCheckable(true);
  // triggered is not emitted by setChecked, so SetContinuous can set the check mark itself without
  // being called again.
  QObject::connect(continuous_, &QAction::triggered, this, [this](bool on) { SetContinuous(on); });
  QMenu* delays = menu_->addMenu(Q("连续间隔"_gbk));
  auto* delayGroup = new QActionGroup(delays);
  const char* const kDelayCaptions[] = {"0秒(&A)", "1秒(&B)", "2秒(&C)", "3秒(&D)", "4秒(&E)", "5秒(&F)"};
  for (int i = 0; i < 6; ++i) {
    QAction* item = delays->addAction(QString::fromUtf8(kDelayCaptions[i]));
    item->setCheckable(true);
    // The check mark comes from the current delay: with delayMs_ at 2000 the third entry, i = 2,
    // is checked. The action group keeps the choice exclusive.
    item->setChecked(i * 1000 == delayMs_);
    delayGroup->addAction(item);
    QObject::connect(item, &QAction::triggered, this, [this, i] { delayMs_ = i * 1000; });
  }
  voices_ = menu_->addMenu(Q("选择语音"_gbk));
  QObject::connect(voices_, &QMenu::aboutToShow, this, [this] { BuildVoiceMenu(); });
  voiceOff_ = menu_->addAction(Q("关闭语音(&V)"_gbk));
  voiceOff_->setCheckable(true);
  // Toggles the player's own state and ignores the check mark, which is set from the player again
  // whenever the menu opens.
  QObject::connect(voiceOff_, &QAction::triggered, this, [this] { player_.SetTutorVoiceOff(!player_.TutorVoiceOff()); });
  menu_->addSeparator();
  menu_->addAction(Q("显示封面"_gbk), this, [this] { player_.Windows().ShowCover(false); });
  closeItem_ = menu_->addAction(Q("关闭(&C)"_gbk), this, [this] { close(); });
  QObject::connect(menu_, &QMenu::aboutToShow, this, [this] {
    voiceOff_->setChecked(player_.TutorVoiceOff());
    // --- tutorial video recording: while a tutorial is filmed the recording
    // runs the steps; the menu only closes the window.
    for (QAction* item : menu_->actions()) item->setEnabled(!TutorialRecording || item == closeItem_);
    // Must follow the loop above, which enables every item outside a recording and would undo this
    // narrower choice.
    if (!TutorialRecording)
      for (const auto& [item, back] : stepItems_) item->setEnabled(StepItemOffered(back));
    if (video_) video_->UpdateItems();
    // --- end of tutorial video recording
  });

  show_.setSingleShot(true);
  show_.setInterval(100);
  QObject::connect(&show_, &QTimer::timeout, this, [this] {
    // The first step of a newly opened tutorial.
    pointer_.HidePointer();
    // Clicks are refused until this step has finished.
    label_->setEnabled(false);
    player_.ExecuteTeachStep();
    // TeachStep now names the step to come; the one just played is TeachStep() - 1, which
    // StepItemOffered counts back from.
    player_.SetTeachStep(player_.TeachStep() + 1);
    // Done like any requested step, so that a chained first step goes on.
    player_.readyState = 1;
    // When the step speaks, the poll is left to SayTick, which starts it after the sentence.
    if (!Talking()) {
      pollTicks_ = 0;
      poll_.start();
    }
  });
  auto_.setInterval(500);
  QObject::connect(&auto_, &QTimer::timeout, this, [this] { AutoTick(); });
  poll_.setInterval(1000);
  QObject::connect(&poll_, &QTimer::timeout, this, [this] { PollTick(); });
  say_.setInterval(200);
  QObject::connect(&say_, &QTimer::timeout, this, [this] { SayTick(); });
  sayStart_.setSingleShot(true);
  sayStart_.setInterval(2);
  QObject::connect(&sayStart_, &QTimer::timeout, this, [this] {
    ShowPicture(true);
    say_.start();
  });
}

// Defaulted here, where the type that video_ owns is complete, as deleting it requires.
Tdlg_teacher::~Tdlg_teacher() = default;

// --- tutorial video recording ----------------------------------------------------

void Tdlg_teacher::AttachVideoRecording(TTeachEditRecorder& editors, TMainDisplay& display,
                                        const TWorkFolders& folders) {
  // The old recording menu is destroyed before the new one is built, so two never work on the same
  // menu at once.
  video_.reset();
  video_ = std::make_unique<TTutorialVideoMenu>(*this, *menu_, closeItem_, control_, player_, pointer_, editors,
                                                display, folders);
}

// Returns false as well when no video recording has been attached.
bool Tdlg_teacher::RecordSelectedStepVideo() { return video_ && video_->RecordSelectedRow(false); }

// --- end of tutorial video recording

QImage Tdlg_teacher::StillPicture() const { return TutorPicture(104, 174, false).toImage(); }

bool Tdlg_teacher::StepItemOffered(int back) const {
  const TStringList& steps = player_.TeachSteps();
  if (steps.Empty()) return false;
  // A negative result from StepBackN means there are not enough sentences behind the last one
  // played, and the item is greyed.
  return back == 0 || StepBackN(player_.TeachStep() - 1, back, steps) >= 0;
}

// Redraws both pictures at the size small_ gives, so a caller changing the size must set small_
// first.
void Tdlg_teacher::ShowPicture(bool talking) {
  talkingFrame_ = talking;
  const int w = small_ ? 29 : 104;
  const int h = small_ ? 48 : 174;
  image1_->setPixmap(TutorPicture(w, h, false));
  image2_->setPixmap(TutorPicture(w, h, true));
  image1_->setVisible(!talking);
  image2_->setVisible(talking);
}

void Tdlg_teacher::RequestNextStep(bool voiceOff) {
  label_->setEnabled(false);
  pollTicks_ = 0;
  // The user's setting is kept so that silence lasts for this one step.
  const bool wasOff = player_.TutorVoiceOff();
  if (voiceOff) player_.SetTutorVoiceOff(true);
  ApplyStepResult(Trim(control_.TeachControlRequest("/teach_do", {})));
  if (voiceOff) {
    // CarryOut comes before the setting is put back, so that what it runs still finds the voice
    // off.
    control_.CarryOut();
    player_.SetTutorVoiceOff(wasOff);
  }
  // A step that plays no sound makes the tutor ready without waiting for a
  // sentence's end; one that speaks starts the poll when it has spoken.
  QTimer::singleShot(100, this, [this] {
    // An active poll is left alone, so its tick count is not reset halfway.
    if (!Talking() && !poll_.isActive()) {
      pollTicks_ = 0;
      poll_.start();
    }
  });
}

void Tdlg_teacher::NextIfReady() {
  // The enabled state counts even while continuous mode hides the label.
  if (label_->isEnabled()) RequestNextStep();
}

void Tdlg_teacher::ApplyStepResult(const AnsiString& result) { pointer_.ApplyStepResult(result); }

void Tdlg_teacher::StartDelayed() { show_.start(); }

void Tdlg_teacher::StartTalking() {
  // No "/chk" is sent while the tutor speaks, so a chained step cannot cut into the sentence.
  poll_.stop();
  sayStart_.start();
}

void Tdlg_teacher::StopTalking() {
  label_->setEnabled(true);
  ShowPicture(false);
}

void Tdlg_teacher::SayTick() {
  // The end of speech is found by looking at the voice channel every 200 ms; until then each tick
  // swaps the mouth, a full open and shut taking 400 ms.
  const bool playing = platform::SoundOutput(platform::kVoiceChannel).Playing();
  if (!playing) {
    StopTalking();
    say_.stop();
    pollTicks_ = 0;
    poll_.start();
    return;
  }
  ShowPicture(!talkingFrame_);
}

void Tdlg_teacher::PollTick() {
  const AnsiString reply = Trim(control_.TeachControlRequest("/chk", {}));
  ++pollTicks_;
  // Any other reply keeps the poll going. The limit stops a step that never reports: at one tick a
  // second, the 501st tick gives up after a little over eight minutes and makes the tutor ready.
  if (reply == "OK" || reply == "NEXT" || reply.empty() || pollTicks_ > 500) poll_.stop();
  // The poll is already stopped here, which lets RequestNextStep start it afresh for the new step.
  if (reply == "NEXT") RequestNextStep();
  else if (reply == "OK" || pollTicks_ > 500) label_->setEnabled(true);
}

void Tdlg_teacher::NextClick() {
  if (TutorialRecording) return;  // the recording runs the steps itself
  // In continuous mode a click just restarts the timer; the step itself comes from AutoTick half a
  // second later.
  if (continuous_->isChecked()) {
    auto_.start();
    return;
  }
  teachSmall_->setVisible(!TextEditors().Showing("c") && !TextEditors().Showing("p") &&
                          !BlockEditorServices().EditorShowing());
  NextIfReady();
}

void Tdlg_teacher::AutoTick() {
  // Stopped first because events can arrive during the wait below, and a running timer would enter
  // this method again.
  auto_.stop();
  NextIfReady();
  WaitPumping(static_cast<uint32_t>(delayMs_));
  // Checked after the wait, since continuous mode may have been switched off meanwhile. With a
  // delay of 2000 the next try comes about 2.5 seconds after this one ended its request.
  if (continuous_->isChecked()) auto_.start();
}

void Tdlg_teacher::SetContinuous(bool on) {
  continuous_->setChecked(on);
  // Continuous mode needs no clicks, so the invitation to click is hidden.
  label_->setVisible(!on);
  control_.SetContinuous(on);
  if (on) auto_.start();
  else auto_.stop();
}

bool Tdlg_teacher::Continuous() const { return continuous_->isChecked(); }

void Tdlg_teacher::MenuRequest(std::string_view path, bool hideArrow) {
  if (hideArrow) pointer_.HidePointer();
  pollTicks_ = 0;
  // Started ahead of the request: if the request makes the tutor speak, StartTalking can still
  // stop this poll. Starting it afterwards would poll during the sentence.
  poll_.start();
  ApplyStepResult(Trim(control_.TeachControlRequest(path, {})));
}

void Tdlg_teacher::BuildVoiceMenu() {
  // Filled the first time it opens and kept; the list is not read again once it has entries.
  if (!voices_->isEmpty()) return;
  TStringList voices;
  ListTtsVoices(voices);
  for (const AnsiString& v : TStringList(PlatformSpeech().ListVoices()))
    if (!Trim(v).empty()) voices.Add("[系统]="_gbk + v);
  const AnsiString current = player_.Host().TutorVoice();
  for (const AnsiString& line : voices) {
    QAction* item = voices_->addAction(Q(line + "& "));
    // The voice is what follows the last "=": "[系统]=Anna" gives "Anna", and the text between the
    // brackets marks it below as a platform voice.
    const AnsiString voice = SplitAfterLast("=", line);
    item->setCheckable(true);
    item->setChecked(voice == current);
    const bool platformVoice = SplitBefore("]", SplitAfter("[", line)) == "系统"_gbk;
    QObject::connect(item, &QAction::triggered, this, [this, voice, platformVoice] {
      TTutorialPlayerHost& host = player_.Host();
      // A platform voice is stored as the voice name too; for any other voice the name already
      // held is kept.
      host.SetTutorVoice(voice, platformVoice ? voice : host.TutorVoiceName(), platformVoice);
      // The step sound files are deleted on a change of voice, so sentences spoken by the previous
      // one are not played again.
      DeleteTeachStepWavs(player_.SpeakFolder());
      // These actions have no group, so the marks are set by hand. This also keeps the current
      // voice checked when it is chosen again.
      for (QAction* a : voices_->actions()) a->setChecked(a == sender());
    });
  }
}

void Tdlg_teacher::MakeSmall() {
  if (small_) return;
  small_ = true;
  minWin_->hide();
  teachSmall_->hide();
  image1_->setGeometry(24, 2, 29, 48);
  image2_->setGeometry(24, 2, 29, 48);
  ShowPicture(talkingFrame_);
  label_->setText(Q("点\r\n我"_gbk));
  label_->setGeometry(24 + 29 + 2, 12, 40, 40);
  // Changing the flags of a visible window hides it, hence the show() at the end.
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  // The label starts at 55 and is 40 wide, so right() is 94 and the window becomes 124 wide, with
  // the close button at 100.
  const int width = label_->geometry().right() + 30;
  setFixedSize(width, 56);
  close_->setGeometry(width - 24, 2, 22, 22);
  close_->show();
  // Shipped tutorials: the small tutor stands left of the tool bar's first
  // row, clear of the menus and the file buttons.
  if (QWidget* row = parentWidget() != nullptr ? parentWidget()->findChild<QWidget*>(QStringLiteral("Pn1")) : nullptr;
      row != nullptr && row->isVisible()) {
    const QPoint at = row->mapToGlobal(QPoint(0, 0));
    move(at.x() - 4 - width, at.y());
  }
  show();
}

void Tdlg_teacher::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  dragging_ = false;
  // Where the window was gripped, measured from its frame; subtracting it from the cursor gives
  // the window's new corner.
  dragFrom_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void Tdlg_teacher::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const QPoint to = event->globalPosition().toPoint() - dragFrom_;
  // Up to 4 pixels of movement, across plus down, still count as a click: 3 and 1 do not drag, 3
  // and 2 do. Once begun, a drag goes on however small the next move.
  if (dragging_ || (to - frameGeometry().topLeft()).manhattanLength() > 4) {
    dragging_ = true;
    move(to);
  }
}

void Tdlg_teacher::mouseReleaseEvent(QMouseEvent* event) {
  // The release that ends a double click is dropped here, because Qt sends the double click in
  // place of a second press and pressed_ stays false.
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  if (!dragging_) NextClick();
}

void Tdlg_teacher::mouseDoubleClickEvent(QMouseEvent*) {
  // A recording stops between two steps.
  if (TutorialRecording) {
    if (video_) video_->Recorder().Stop();
    return;
  }
  // The first click of the pair has already been through NextClick, so it may have requested a
  // step before the mode changes.
  const bool on = !continuous_->isChecked();
  SetContinuous(on);
  if (on) NextIfReady();
}

void Tdlg_teacher::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

void Tdlg_teacher::closeEvent(QCloseEvent* event) {
  pointer_.HidePointer();
  hide();
  // The close is refused after hiding, so the window keeps its state and can be shown again.
  event->ignore();
}

}  // namespace hlxk
