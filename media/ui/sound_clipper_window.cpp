/*
 * Drives playing, cutting and script writing over a TSoundClipper, which holds the open file, its
 * marks, cut range and history. OpenMedia leads to OpenSound, a video passing through VideoTimer
 * and ConvertPendingVideo first. The position is not asked of the player: PlayFrom notes a start
 * and restarts sincePlay_, PositionMs adds the two, and Tick ends the play and repaints the strip
 * in view. CutClick or TrimTail brings up the cut bar, and ConfirmCut opens the piece that was
 * cut. Closing ends in Finish, which lets the file go and saves the script.
 */
#include "media/ui/sound_clipper_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "editor/work_folders.h"
#include "editor/workspace_entry.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "foundation/work_files.h"
#include "media/ui/named_button.h"
#include "platform/font_table.h"
#include "platform/paths.h"
#include "media/ui/video_merge_dialog.h"
#include "platform/qt_text.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"
#include "textlang/ui/bar_progress.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The recorder dialog uses this same channel, so both windows drive one output.
platform::TSoundOutput& Player() { return platform::SoundOutput(platform::kVoiceChannel); }

// SetContext and ConfirmCut compare the caller's name with this text, so a caller has to pass it
// exactly.
constexpr const char* kVideoMerge = "video_merge";

// The block editor's window when the block editor is installed.
Tdlg_program_graph* BlockEditorWindow() {
  // The cast gives null when the registered services are of another class, so each caller tests
  // the result before using it.
  auto* services = dynamic_cast<TBlockEditorWindowServices*>(&BlockEditorServices());
  return services != nullptr ? &services->Window() : nullptr;
}

QFont StripFont() {
  QFont font(platform::FontFamilyFor("宋体"_gbk));
  font.setPointSize(8);
  return font;
}

// The position pointer: a green triangle over a line down the strip.
void DrawPointer(QPainter& p, int x, int height) {
  // The triangle is 10 pixels wide at the top and its tip meets the line at y 8. The height is the
  // y just past the line's end: 28 on the timeline draws down to y 27.
  p.setPen(QColor(0, 160, 0));
  p.setBrush(QColor(0, 160, 0));
  p.drawLine(x, 8, x, height - 1);
  p.drawPolygon(QPolygon({QPoint(x - 5, 0), QPoint(x + 5, 0), QPoint(x, 8)}));
}

}  // namespace

void TClipperStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // A strip whose callbacks are not set yet stays plain white and ignores the mouse.
  if (Paint) Paint(p);
}

void TClipperStrip::mousePressEvent(QMouseEvent* event) {
  if (Press && event->button() == Qt::LeftButton) Press(qRound(event->position().x()));
}

void TClipperStrip::mouseMoveEvent(QMouseEvent* event) {
  // Moves arrive with no button held too, since the strip tracks the mouse. A Move handler has to
  // know for itself whether a drag is on.
  if (Move) Move(qRound(event->position().x()));
}

void TClipperStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (Release && event->button() == Qt::LeftButton) Release(qRound(event->position().x()));
}

// Builds the widgets first, then the menus and timers, then the connections and the strips'
// callbacks, as the later steps use the pointers set by the earlier ones. The strips' behaviour
// lives in lambdas here, not in methods.
Tdlg_play_music::Tdlg_play_music(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tdlg_play_music"));
  setWindowTitle(Q("声音剪辑、歌曲配字幕与动画"_gbk));
  resize(760, 520);
  auto* v = new QVBoxLayout(this);

  PnTools = new QWidget(this);
  auto* tools = new QHBoxLayout(PnTools);
  tools->setContentsMargins(0, 0, 0, 0);
  BtOpen = AddNamedButton(PnTools, tools, "打开音频文件"_gbk, "BtOpen", false);
  BtPlay = AddNamedButton(PnTools, tools, "播放"_gbk, "BtPlay", false);
  BtPause = AddNamedButton(PnTools, tools, "暂停并写描述"_gbk, "BtPause", false);
  BtCut = AddNamedButton(PnTools, tools, "剪辑"_gbk, "BtCut", false);
  BtTrim = AddNamedButton(PnTools, tools, "剪掉尾部"_gbk, "BtTrim", false);
  BtCopy = AddNamedButton(PnTools, tools, "复制"_gbk, "BtCopy", false);
  tools->addStretch();
  v->addWidget(PnTools);

  // The cut bar stands over the toolbar while a cut is chosen.
  PnCut = new QWidget(this);
  auto* cutRow = new QHBoxLayout(PnCut);
  cutRow->setContentsMargins(0, 0, 0, 0);
  CutBar = new TClipperStrip(PnCut);
  CutBar->setObjectName(QStringLiteral("CutBar"));
  CutBar->setMinimumHeight(56);
  cutRow->addWidget(CutBar, 1);
  BtCutOk = AddNamedButton(PnCut, cutRow, "确定剪辑"_gbk, "BtCutOk", false);
  BtCutCancel = AddNamedButton(PnCut, cutRow, "取消"_gbk, "BtCutCancel", false);
  PnCut->hide();
  v->addWidget(PnCut);

  Timeline = new TClipperStrip(this);
  Timeline->setObjectName(QStringLiteral("Timeline"));
  Timeline->setMinimumHeight(60);
  v->addWidget(Timeline);

  auto* scriptRow = new QHBoxLayout;
  BtMarks = AddNamedButton(this, scriptRow, "编辑框加入分段时间"_gbk, "BtMarks", false);
  BtClear = AddNamedButton(this, scriptRow, "清空剧本"_gbk, "BtClear", false);
  BtProgram = AddNamedButton(this, scriptRow, "生成动画视频程序"_gbk, "BtProgram", false);
  BtHistory = AddNamedButton(this, scriptRow, "历史文件"_gbk, "BtHistory", false);
  BtFolder = AddNamedButton(this, scriptRow, "打开文件所在文件夹"_gbk, "BtFolder", false);
  BtMemo2 = AddNamedButton(this, scriptRow, "打开辅助编辑窗口"_gbk, "BtMemo2", false);
  scriptRow->addStretch();
  BtClose = AddNamedButton(this, scriptRow, "关闭"_gbk, "BtClose", false);
  v->addLayout(scriptRow);

  auto* memos = new QHBoxLayout;
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setPlainText(Q("00:00:00 歌词1\n00:00:03 歌词2\n00:00:10 歌词3"_gbk));
  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  // Mouse events of a text edit go to its viewport, so a filter on Memo2 itself would not see the
  // double click.
  Memo2->viewport()->installEventFilter(this);
  Memo2->hide();
  memos->addWidget(Memo1, 1);
  memos->addWidget(Memo2, 1);
  v->addLayout(memos, 1);

  Bar = new QProgressBar(this);
  Bar->setObjectName(QStringLiteral("Bar"));
  Bar->hide();
  v->addWidget(Bar);

  TrimMenu = new QMenu(this);
  static constexpr const char* kTrimKeys = "ABCDEFGHIJ";
  for (int n = 1; n <= 10; ++n) {
    // The letter is the menu's access key: n = 3 gives "剪掉3秒(&C)", and n = 10 uses the last
    // letter, J.
    const AnsiString caption = "剪掉"_gbk + IntToText(n) + "秒(&"_gbk + AnsiString(1, kTrimKeys[n - 1]) + ")";
    QAction* item = TrimMenu->addAction(Q(caption));
    item->setObjectName(QStringLiteral("Trim%1").arg(n));
    connect(item, &QAction::triggered, this, [this, n] { TrimTail(n); });
  }
  HistoryMenu = new QMenu(this);

  // No file is open yet, so the buttons that need one start disabled; OpenSound enables them.
  SetFileButtons(false);
  Timer1.setInterval(500);
  connect(&Timer1, &QTimer::timeout, this, [this] { Tick(); });
  VideoTimer.setSingleShot(true);
  VideoTimer.setInterval(100);
  connect(&VideoTimer, &QTimer::timeout, this, [this] { ConvertPendingVideo(); });

  connect(BtOpen, &QPushButton::clicked, this, [this] { OpenClick(); });
  connect(BtPlay, &QPushButton::clicked, this, [this] { PlayClick(); });
  connect(BtPause, &QPushButton::clicked, this, [this] { PauseClick(); });
  connect(BtCut, &QPushButton::clicked, this, [this] { CutClick(); });
  connect(BtTrim, &QPushButton::clicked, this,
          [this] { TrimMenu->popup(BtTrim->mapToGlobal(QPoint(0, BtTrim->height()))); });
  connect(BtCutOk, &QPushButton::clicked, this, [this] { ConfirmCut(); });
  connect(BtCutCancel, &QPushButton::clicked, this, [this] { CancelCut(); });
  connect(BtCopy, &QPushButton::clicked, this, [this] { CopyClick(); });
  connect(BtMarks, &QPushButton::clicked, this, [this] { AddMarkTimes(); });
  connect(BtClear, &QPushButton::clicked, this, [this] { Memo1->clear(); });
  connect(BtProgram, &QPushButton::clicked, this, [this] { MakeProgram(); });
  connect(BtHistory, &QPushButton::clicked, this, [this] {
    FillHistoryMenu();
    HistoryMenu->popup(BtHistory->mapToGlobal(QPoint(0, BtHistory->height())));
  });
  connect(BtFolder, &QPushButton::clicked, this, [this] {
    if (!clipper_.CurrentFile().empty())
      OpenWithDesktop(
          QUrl::fromLocalFile(platform::ModelToQPath(platform::ExtractFileDir(clipper_.CurrentFile()))));
  });
  // isHidden tells the panel's own state, so passing it to setVisible turns the panel over at each
  // click.
  connect(BtMemo2, &QPushButton::clicked, this, [this] { Memo2->setVisible(Memo2->isHidden()); });
  connect(BtClose, &QPushButton::clicked, this, [this] { close(); });

  // The timeline: a click seeks and toggles a mark; a drag shows the time
  // under the mouse.
  struct TimelineDrag {
    bool on = false;
    int x = 0;
  };
  // Shared by pointer because std::function keeps a copy of each lambda. A plain captured value
  // would give Press, Move, Release and Paint a drag state each.
  auto drag = std::make_shared<TimelineDrag>();
  Timeline->Paint = [this, drag](QPainter& p) {
    const int l = clipper_.LengthSeconds();
    if (l <= 0) return;
    const int w = Timeline->width(), h = Timeline->height();
    p.fillRect(QRect(10, 12, std::max(0, w - 20), 8), QColor(0, 0, 255));
    // During a drag the pointer and the clock follow the mouse while the sound goes on. Otherwise
    // they show the play position in whole seconds, so 2999 ms still reads as second 2.
    const int seconds = drag->on ? clipper_.SecondsAt(drag->x, w) : PositionMs() / 1000;
    // The mouse can leave the strip while the button is held, so the pointer is kept within the 10
    // pixel margins of the bar.
    const int x = drag->on ? std::clamp(drag->x, 10, w - 10) : clipper_.PointerX(seconds, w);
    DrawPointer(p, x, 28);
    p.setFont(StripFont());
    p.setPen(Qt::black);
    p.drawText(QRect(0, 28, w, 14), Qt::AlignHCenter,
               Q(SecondsToClock(seconds) + "/" + SecondsToClock(l)));
    p.setPen(QColor(0, 0, 255));
    // Marks are x positions on the strip, not times; AddMarkTimes has them turned into clocks with
    // the strip's width.
    for (int m : clipper_.Marks) p.drawLine(m, h - 20, m, h - 1);
  };
  Timeline->Press = [this, drag](int x) {
    // With no length there is nothing to seek in. The drag does not start, and Release then
    // returns at once.
    if (clipper_.LengthSeconds() <= 0) return;
    drag->on = true;
    drag->x = x;
    Timeline->update();
  };
  Timeline->Move = [this, drag](int x) {
    if (drag->on) {
      drag->x = x;
      Timeline->update();
      return;
    }
    // The resize cursor shows within 4 pixels of the pointer. It is only a hint, as Press starts a
    // drag from any x.
    const bool near = clipper_.LengthSeconds() > 0 &&
                      std::abs(x - clipper_.PointerX(PositionMs() / 1000, Timeline->width())) < 5;
    Timeline->setCursor(near ? Qt::SizeHorCursor : Qt::ArrowCursor);
  };
  Timeline->Release = [this, drag](int x) {
    if (!drag->on) return;
    drag->on = false;
    const int ms = clipper_.ReleaseOnTimeline(x, Timeline->width());
    // A negative answer means there is nothing to play from, and the sound stays as it is.
    if (ms >= 0) PlayFrom(ms);
    Timeline->update();
  };

  // The cut bar: the selection in red over the range, its marks dragged.
  struct CutDrag {
    TSoundClipper::TCutDrag what = TSoundClipper::TCutDrag::None;
    int grab = 0;
  };
  // Shared by the three mouse callbacks for the same reason as the timeline's drag state.
  auto cut = std::make_shared<CutDrag>();
  CutBar->Paint = [this](QPainter& p) {
    const int l = clipper_.LengthSeconds();
    const int w = CutBar->width(), h = CutBar->height();
    p.setFont(StripFont());
    p.setPen(Qt::black);
    p.drawText(QRect(2, 0, w / 2, 14), Qt::AlignLeft, QStringLiteral("0"));
    p.drawText(QRect(w / 2, 0, w / 2 - 2, 14), Qt::AlignRight, Q(SecondsToClock(l)));
    p.fillRect(QRect(10, 16, std::max(0, w - 20), 14), QColor(200, 200, 255));
    // The frame and the end clock are drawn even without a length; the selection and the pointer
    // need one.
    if (l <= 0) return;
    const int sx = clipper_.CutMarkX(clipper_.CutStart, w), ex = clipper_.CutMarkX(clipper_.CutEnd, w);
    // At least one pixel wide, so a selection whose two ends fall on the same x can still be seen.
    p.fillRect(QRect(sx, 16, std::max(1, ex - sx), 14), QColor(255, 0, 0));
    p.setPen(Qt::white);
    p.drawText(QRect(sx, 16, std::max(1, ex - sx), 14), Qt::AlignCenter,
               Q(IntToText(clipper_.CutEnd - clipper_.CutStart) + "秒"_gbk));
    p.setPen(QColor(128, 0, 0));
    for (int x : {sx, ex}) p.drawLine(x, 14, x, 34);
    p.setPen(Qt::black);
    p.drawText(QRect(sx - 40, 34, 80, 14), Qt::AlignHCenter, Q(SecondsToClock(clipper_.CutStart)));
    p.drawText(QRect(ex - 40, 34, 80, 14), Qt::AlignHCenter, Q(SecondsToClock(clipper_.CutEnd)));
    DrawPointer(p, clipper_.CutMarkX(PositionMs() / 1000, w), std::min(h, 30));
  };
  CutBar->Press = [this, cut](int x) {
    cut->what = clipper_.CutDragAt(x, CutBar->width());
    // The distance in seconds from the selection's start to the press, handed to DragCut with each
    // move. With CutStart at 10 and a press at second 12 it is 2.
    cut->grab = clipper_.SecondsAt(x, CutBar->width()) - clipper_.CutStart;
  };
  CutBar->Move = [this, cut](int x) {
    // Nothing is held, so the move only picks the cursor: the resize shape over either end of the
    // selection, the arrow elsewhere.
    if (cut->what == TSoundClipper::TCutDrag::None) {
      const auto at = clipper_.CutDragAt(x, CutBar->width());
      CutBar->setCursor(at == TSoundClipper::TCutDrag::Start || at == TSoundClipper::TCutDrag::End
                            ? Qt::SizeHorCursor
                            : Qt::ArrowCursor);
      return;
    }
    clipper_.DragCut(cut->what, x, CutBar->width(), cut->grab);
    CutBar->update();
  };
  CutBar->Release = [this, cut](int x) {
    if (cut->what == TSoundClipper::TCutDrag::None) return;
    clipper_.DragCut(cut->what, x, CutBar->width(), cut->grab);
    // Asked before the held part is cleared, since where to play from depends on which part was
    // dragged. The clipper answers in seconds and PlayFrom takes milliseconds.
    PlayFrom(clipper_.PlayFromAfterDrag(cut->what) * 1000);
    cut->what = TSoundClipper::TCutDrag::None;
    CutBar->update();
  };
}

Tdlg_play_music::~Tdlg_play_music() = default;

bool Tdlg_play_music::eventFilter(QObject* watched, QEvent* event) {
  // A double click in the auxiliary panel copies its line into the script.
  if (watched == Memo2->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The event's position is in viewport coordinates, which is what cursorForPosition expects. A
    // block is one line of the text.
    const QString line = Memo2->cursorForPosition(mouse->position().toPoint()).block().text();
    Memo1->textCursor().insertText(line + QLatin1Char('\n'));
    // Taken here, so the edit does not also select the word under the mouse.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void Tdlg_play_music::SetContext(const AnsiString& name) {
  context_ = name;
  // The only place that switches BtCopy; SetFileButtons leaves it alone, so opening a file does
  // not undo this.
  BtCopy->setEnabled(context_ != kVideoMerge);
}

void Tdlg_play_music::Reset() {
  // StopPlaying stores the current position in playStartMs_, so the zero below has to come after
  // it.
  StopPlaying();
  ShowCutBar(false);
  playStartMs_ = 0;
  finished_ = false;
  HistoryChanged();
}

void Tdlg_play_music::OpenMedia(const AnsiString& file) {
  if (IsClipperVideo(file)) {
    // A second video chosen within the 100 ms replaces the first and starts the wait again, so
    // only the last one is converted.
    pendingVideo_ = file;
    VideoTimer.start();
    return;
  }
  OpenSound(file);
}

void Tdlg_play_music::ConvertPendingVideo() {
  // A caller may run this before the timer fires; stopping it keeps the conversion from being
  // tried again.
  VideoTimer.stop();
  if (pendingVideo_.empty()) return;
  // Emptied before the work begins, so another call meanwhile returns at the check above.
  const AnsiString video = std::exchange(pendingVideo_, {});
  TBarProgress progress(Bar);
  const AnsiString tools = folders_ != nullptr ? folders_->ProgramFolder() : platform::ExtractFileDir(video);
  const AnsiString wav = VideoSoundToWav(tools, video, nullptr, &progress);
  OpenSound(wav);
}

// Makes a sound the current file: stops the old one, saves its script, opens the new one, then
// brings the history, player, title, buttons and memo into line. When the open is refused the
// player is let go and the file buttons are disabled.
void Tdlg_play_music::OpenSound(const AnsiString& file) {
  StopPlaying();
  // SaveScript is given no path, so the old file's text has to be saved before Open changes the
  // current file. Opening the same file again, whatever its letter case, skips this.
  if (!clipper_.CurrentFile().empty() && !EqualsNoCase(clipper_.CurrentFile(), file))
    clipper_.SaveScript(platform::QStringToGbk(Memo1->toPlainText()));
  const AnsiString tools = folders_ != nullptr ? folders_->ProgramFolder() : platform::ExtractFileDir(file);
  AnsiString script;
  const bool opened = clipper_.Open(file, tools, &script);
  HistoryChanged();  // the open file is left out of the history menu
  if (!opened) {
    Player().Release();
    SetFileButtons(false);
    setWindowTitle(Q("声音剪辑、歌曲配字幕与动画"_gbk));
    Timeline->update();
    platform::Ui().ShowMessage("该文件可能正在播放"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  const bool hasScript = platform::FileExists(TimeScriptPath(file));
  Player().PointAt(file);
  setWindowTitle(Q(platform::DisplayPath(file)));
  SetFileButtons(true);
  // StopPlaying left the old file's position here; the new file starts at 0.
  playStartMs_ = 0;
  // Without a script file beside the sound, Memo1 keeps the text it has.
  if (hasScript) Memo1->setPlainText(Q(TrimRight(script)));
  Timeline->update();
}

void Tdlg_play_music::OpenClick() {
  const AnsiString filter =
      "音频文件(*.wav;*.mp3)|*.wav;*.mp3|视频文件|*.avi;*.mp4;*.mov;*.mpg;*.mpeg;*.rm;*.rmvb;*.flv;*.divx;*.wmv;*.mkv|"
      "所有文件(*.*)|*.*"_gbk;
  const AnsiString file = platform::Ui().AskOpenFileName(filter, clipper_.CurrentFile());
  if (file.empty()) return;
  // The chosen path itself is recorded, so a video appears in the history as the video and not as
  // the wav made from it.
  clipper_.AddHistory(file);
  HistoryChanged();
  OpenMedia(file);
}

void Tdlg_play_music::PlayFrom(int ms) {
  if (clipper_.CurrentFile().empty()) return;
  // Held within 0 and the length. For a sound of 12000 ms, 15000 becomes 12000, and the next Tick
  // takes that as the end. The inner max keeps the upper bound from falling below 0, which clamp
  // requires.
  playStartMs_ = std::clamp(ms, 0, std::max(0, clipper_.LengthMs()));
  Player().Play(clipper_.CurrentFile(), playStartMs_, false);
  playing_ = true;
  // Restarted together with playStartMs_, because PositionMs is the sum of the two.
  sincePlay_.start();
  Timeline->update();
  CutBar->update();
}

void Tdlg_play_music::StopPlaying() {
  if (playing_) {
    // Read while playing_ is still true; once it is false PositionMs would give back the old start
    // and the pause position would be lost.
    playStartMs_ = PositionMs();
    Player().Stop();
  }
  playing_ = false;
}

int Tdlg_play_music::PositionMs() const {
  if (!playing_) return playStartMs_;
  // A start of 3000 with 2500 ms elapsed gives 5500. The cap keeps the pointer on the bar between
  // the sound's end and the next Tick.
  return std::min(clipper_.LengthMs(), playStartMs_ + static_cast<int>(sincePlay_.elapsed()));
}

void Tdlg_play_music::PlayClick() {
  if (clipper_.CurrentFile().empty()) return;
  StopPlaying();
  // Playing from the start drops the marks; going on after a pause keeps them.
  clipper_.Marks.clear();
  PlayFrom(0);
}

void Tdlg_play_music::PauseClick() {
  if (clipper_.CurrentFile().empty()) return;
  // Works as a toggle: the first click stores the position through StopPlaying, the next one plays
  // on from it.
  if (playing_)
    StopPlaying();
  else
    PlayFrom(playStartMs_);
}

void Tdlg_play_music::CutClick() {
  clipper_.BeginCut();
  ShowCutBar(true);
}

void Tdlg_play_music::TrimTail(int seconds) {
  // Leads to the same cut bar as CutClick, so ConfirmCut or CancelCut has to follow here too.
  clipper_.TrimTail(seconds);
  ShowCutBar(true);
}

void Tdlg_play_music::ConfirmCut() {
  StopPlaying();
  // Kept because the merge list needs the old path to find the entry that the cut replaces.
  const AnsiString before = clipper_.CurrentFile();
  TBarProgress progress(Bar);
  CommandLog log;
  const AnsiString tools = folders_ != nullptr ? folders_->ProgramFolder() : platform::ExtractFileDir(before);
  const AnsiString out = clipper_.Cut(tools, &log, &progress);
  HistoryChanged();
  playStartMs_ = 0;
  // An empty path means the cut failed. The cut bar stays up, so the user can change the range or
  // cancel.
  if (out.empty()) {
    platform::Ui().ShowMessage("很遗憾，没有剪辑成功!"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  if (context_ == kVideoMerge) {
    Tdlg_video_merge* merge = MadeVideoMergeWindow();
    if (merge == nullptr) return;
    merge->ReplaceItemFile(before, out);
  }
  OpenSound(out);
  playStartMs_ = 0;
  ShowCutBar(false);
  if (!ReturnAfterCut) return;
  // Runs Finish, so the script is saved and the player let go before the block editor looks at the
  // folder. A modal caller receives the 6 from exec.
  done(6);
  if (Tdlg_program_graph* editor = BlockEditorWindow()) {
    // The list is filled first, so that the new file is in it when it is selected.
    editor->FillFileList();
    editor->SelectFileInPanel(platform::ExtractFileName(out));
  }
}

void Tdlg_play_music::CancelCut() {
  // Lets go of the file as well as stopping it; the position is zeroed afterwards because stopping
  // writes it.
  ReleaseFile();
  playStartMs_ = 0;
  ShowCutBar(false);
}

void Tdlg_play_music::CopyClick() {
  if (!clipper_.CurrentFile().empty()) SetClipboardFile(clipper_.CurrentFile());
}

void Tdlg_play_music::AddMarkTimes() {
  if (clipper_.Marks.empty()) return;
  // Trailing blanks and line ends are dropped, so the clocks follow the last text directly. With
  // "00:00:00 a" in the memo, a mark at five seconds adds a second line "00:00:05"; an empty memo
  // gets no leading line break.
  AnsiString text = TrimRight(platform::QStringToGbk(Memo1->toPlainText()));
  for (const AnsiString& clock : clipper_.MarkTimes(Timeline->width()))
    text += (text.empty() ? "" : "\r\n") + clock;
  Memo1->setPlainText(Q(text));
}

void Tdlg_play_music::MakeProgram() {
  const AnsiString script = platform::QStringToGbk(Memo1->toPlainText());
  if (Trim(script).empty()) {
    platform::Ui().ShowMessage("没有内容!"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  Tdlg_program_graph* editor = BlockEditorWindow();
  // A missing or hidden editor means the video workspace is not in front. It is entered first, and
  // the window is asked for again because it may exist only from then on.
  if ((editor == nullptr || !editor->isVisible()) && workspaces_ != nullptr) {
    workspaces_->EnterVideoProgramming();
    editor = BlockEditorWindow();
  }
  if (editor != nullptr) {
    TStringList lines;
    // Goes in ahead of the subtitles, as the same list is then handed on and appended to the
    // program as a whole.
    lines.Add(BackgroundSoundStatement(clipper_.CurrentFile()));
    editor->Model.TimedTextToSubtitles(script, lines);
    editor->Model.AppendProgramText(lines, false);
  }
  // Reached without an editor too. Closing runs Finish, which saves the script.
  close();
}

void Tdlg_play_music::ReleaseFile() {
  StopPlaying();
  Player().Release();
}

void Tdlg_play_music::SetFileButtons(bool on) {
  for (QPushButton* b : {BtCut, BtTrim, BtPlay, BtPause}) b->setEnabled(on);
}

void Tdlg_play_music::ShowCutBar(bool on) {
  // The two panels take turns, so play, pause and a new cut cannot be clicked while a range is
  // being chosen.
  PnCut->setVisible(on);
  PnTools->setVisible(!on);
  CutBar->update();
}

void Tdlg_play_music::HistoryChanged() {
  // The entries go once the event that chose one of them is done: the
  // chosen entry's own handler makes the menu anew.
  for (QAction* entry : HistoryMenu->actions()) {
    HistoryMenu->removeAction(entry);
    entry->deleteLater();
  }
  // "历史文件" is greyed while the history offers nothing but the open file.
  BtHistory->setEnabled(!clipper_.HistoryMenu().Empty());
}

void Tdlg_play_music::FillHistoryMenu() {
  // Filled only when empty; HistoryChanged empties it whenever the list may differ.
  if (!HistoryMenu->isEmpty()) return;
  for (const AnsiString& path : clipper_.HistoryMenu()) {
    QString caption = Q(platform::DisplayPath(path));
    // A single ampersand would be taken as an access key: "R&B.mp3" has to be passed as "R&&B.mp3"
    // to show as written.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item = HistoryMenu->addAction(caption);
    // The path is captured by value, as the loop's variable is gone by the time an entry is
    // chosen.
    connect(item, &QAction::triggered, this, [this, path] {
      HistoryChanged();
      OpenMedia(path);
    });
  }
}

void Tdlg_play_music::Tick() {
  // The end is found from the elapsed time, as the player sends no notice here. The start goes
  // back to 0, so the pause button then plays from the beginning.
  if (playing_ && PositionMs() >= clipper_.LengthMs()) {
    playing_ = false;
    playStartMs_ = 0;
  }
  if (PnCut->isHidden())
    Timeline->update();
  else
    CutBar->update();
}

void Tdlg_play_music::showEvent(QShowEvent* event) {
  // The window is kept between uses, so each showing has to arm Finish again.
  finished_ = false;
  Timer1.start();
  QDialog::showEvent(event);
}

void Tdlg_play_music::Finish() {
  // Closing through the title bar gets here twice: closeEvent runs it, then QDialog's own
  // closeEvent rejects the dialog, which calls done. The flag keeps the second pass from doing the
  // work again.
  if (finished_) return;
  finished_ = true;
  Timer1.stop();
  ReleaseFile();
  clipper_.SaveScript(platform::QStringToGbk(Memo1->toPlainText()));
}

void Tdlg_play_music::closeEvent(QCloseEvent* event) {
  Finish();
  QDialog::closeEvent(event);
}

void Tdlg_play_music::done(int result) {
  Finish();
  QDialog::done(result);
}

Tdlg_play_music& PrepareSoundClipper(const TWorkFolders& folders, TWorkspaceEntry& workspaces) {
  // Asked before the next line, which creates the window and would make the answer true. The
  // history is thus read only once.
  const bool made = IsFormCreated("tdlg_play_music");
  auto* window = FindOrCreateForm<Tdlg_play_music>("Tdlg_play_music");
  if (!made) window->Clipper().LoadHistory(folders.ProgramFolder());
  window->SetMainWindow(&folders, &workspaces);
  return *window;
}

int OpenSoundClipper(const TWorkFolders& folders, TWorkspaceEntry& workspaces, const AnsiString& file, int mode,
                     bool modal) {
  Tdlg_play_music* window = &PrepareSoundClipper(folders, workspaces);
  // The context and Reset come before the file is opened, so nothing from the previous caller
  // carries over into this use.
  window->ReturnAfterCut = mode != 0;
  window->SetContext({});
  window->Reset();
  if (!file.empty()) {
    window->OpenMedia(file);
    // Converts a video at once instead of after the timer, so that PlayClick has its sound. For a
    // sound file nothing is pending and this returns directly.
    window->ConvertPendingVideo();
    window->PlayClick();
  }
  if (!modal) {
    window->show();
    window->raise();
    return 0;
  }
  return window->exec();
}

}  // namespace hlxk
