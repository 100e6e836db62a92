/*
 * Builds the small button strips that float over the editor's canvas and turns their clicks into
 * changes of the selected statement. The constructor makes each strip once, hidden; ShowQuickPanel
 * later hides them all and shows the one QuickPanelFor names for the model's state. Buttons that
 * edit the statement go through Press, which lets Panels change the line and then tells the owner;
 * the run, track-line and replace-all-speakers buttons go straight to the owner. A name picked in
 * the speaker list goes to Panels.SetSpeaker and is then reported, without a preview. The canvas
 * owns the widgets as their Qt parent, so the maps hold plain pointers.
 */
#include "blockeditor/ui/quick_property_panels.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;
using B = TQuickPanels::TButton;

namespace {

constexpr int kButtonWidth = 16;
// Space left and right of a caption. A caption 12 pixels wide makes a button of 12 + 2 × 4 = 20;
// one of 6 pixels would make 14 and is raised to kButtonWidth, 16.
constexpr int kCaptionMargin = 4;

}  // namespace

TQuickPropertyPanels::TQuickPropertyPanels(TProgramGraphModel& model, TQuickPanelsOwner& owner, QWidget* canvas)
    : QObject(canvas), Panels(model), model_(model), owner_(owner), canvas_(canvas) {
  // Makes the click handler for one button code. The code is captured by value, so the handler
  // stays valid after the constructor's locals are gone.
  const auto press = [this](B b) { return [this, b] { Press(b); }; };

  QWidget* mouth = MakePanel(TQuickPanel::Mouth, "Pn_Mouth", 224);
  AddButton(mouth, "SpeedButton79", "时间减1秒", "-1", press(B::SecondsDown1));
  AddButton(mouth, "SpeedButton80", "时间加1秒", "+1", press(B::SecondsUp1));
  AddButton(mouth, "SB_T_Dec", "时间减点", "-.", press(B::SecondsDownTenth));
  AddButton(mouth, "SB_T_Add", "时间加点", "+.", press(B::SecondsUpTenth));
  AddButton(mouth, "SpeedButton47", "结束嘴型选择", "嘴", press(B::EndMouth));
  AddButton(mouth, "SpeedButton32", "说话次数加", "说+", press(B::SpeakMore));
  AddButton(mouth, "SpeedButton46", "说话次数减", "说-", press(B::SpeakLess));
  AddButton(mouth, "SpeedButton48", "动作(右键清除)", "动", press(B::Action));
  AddButton(mouth, "SpeedButton51", "动作速度", "速", press(B::ActionSpeed));
  AddButton(mouth, "SpeedButton49", "动作次数加", "次+", press(B::RepeatMore));
  AddButton(mouth, "SpeedButton50", "动作次数减", "次-", press(B::RepeatLess));
  AddButton(mouth, "SpeedButton53", "设置说话人(右键清除)", "人", [this] { ShowSpeakerList(); });
  AddButton(mouth, "SpeedButton54", "自动随机设置动作等", "随", press(B::Random));
  AddButton(mouth, "SB_Word_Play", "运行", "▶", [this] { owner_.PlayQuickStatement(); });

  QWidget* actor = MakePanel(TQuickPanel::Actor, "PnActor", 120);
  AddButton(actor, "SpeedButton58", "放大", "大", press(B::ActorBigger));
  AddButton(actor, "SpeedButton59", "缩小", "小", press(B::ActorSmaller));
  AddButton(actor, "SpeedButton68", "同名替换", "替", press(B::SameNameReplace));
  AddButton(actor, "SpeedButton65", "前后位置", "前", press(B::FrontBack));
  AddButton(actor, "SB_Actor_1", "替换所有说话人", "换", [this] { owner_.ReplaceAllSpeakers(); });
  AddButton(actor, "SB_Actor_2", "提取(然后在模块放下，替换模块说话人,按ESC键那出)", "提",
            press(B::ExtractSpeaker));

  QWidget* video = MakePanel(TQuickPanel::Video, "Pn_MP4", 120);
  AddButton(video, "SpeedButton60", "放大", "大", press(B::VideoBigger));
  AddButton(video, "SpeedButton61", "缩小", "小", press(B::VideoSmaller));
  AddButton(video, "SpeedButton63", "倒放", "倒", press(B::VideoReverse));
  AddButton(video, "SpeedButton62", "静止", "停", press(B::VideoStill));
  AddButton(video, "SpeedButton56", "正放", "正", press(B::VideoForward));
  AddButton(video, "SpeedButton64", "小窗", "窗", press(B::VideoSmallWindow));

  QWidget* label = MakePanel(TQuickPanel::Label, "Pn_Lab", 48);
  AddButton(label, "SpeedButton66", "放大", "大", press(B::LabelBigger));
  AddButton(label, "SpeedButton67", "缩小", "小", press(B::LabelSmaller));
  AddButton(label, "SpeedButton57", "颜色", "色", press(B::LabelColour));

  QWidget* track = MakePanel(TQuickPanel::Track, "Pn_Trk", 202);
  const auto trackCommand = [this](int command) {
    return [this, command] { owner_.QuickTrackCommand(command, 0); };
  };
  AddButton(track, "SB_Trk_Turn", "掉头", "掉", trackCommand(0));
  AddButton(track, "SB_Trk_Loop", "闭合", "闭", trackCommand(1));
  AddButton(track, "SB_Trk_Redraw", "重画轨迹线", "重", trackCommand(2));
  AddButton(track, "SB_Trk_Eraser", "橡皮擦", "擦", trackCommand(3));
  AddButton(track, "SB_Trk_Line", "常用轨迹线", "常", [this] {
    // The owner gets the step before it rises, so clicks in a row send 0, 1, 2, 2: std::min holds
    // it at 2. ShowQuickPanel sets it back to 0 whenever it shows the track strip.
    owner_.QuickTrackCommand(4, commonTrackStep_);
    commonTrackStep_ = std::min(commonTrackStep_ + 1, 2);
  });
  AddButton(track, "SB_R1", "左旋转", "左", trackCommand(5));
  AddButton(track, "SB_R2", "右旋转", "右", trackCommand(6));

  QWidget* stop = MakePanel(TQuickPanel::Stop, "Pn_Stop", 56);
  AddButton(stop, "SpeedButton77", "时间加0.1秒", "+.", press(B::PauseUpTenth));
  AddButton(stop, "SpeedButton78", "时间减0,1秒", "-.", press(B::PauseDownTenth));
  AddButton(stop, "SpeedButton76", "时间加1秒", "+1", press(B::PauseUp1));
  AddButton(stop, "SpeedButton69", "时间减1秒", "-1", press(B::PauseDown1));

  QWidget* arrow = MakePanel(TQuickPanel::Arrow, "Pn_Arrow", 48);
  AddButton(arrow, "SpeedButton81", "箭头方向", "向", press(B::ArrowDirection));
  AddButton(arrow, "SpeedButton82", "箭头大小", "大", press(B::ArrowSize));

  speakers_ = new QListWidget(canvas_);
  speakers_->setObjectName("say_man_List");
  speakers_->setStyleSheet("QListWidget::item { height: 13px; }");
  // Without mouse tracking Qt reports itemEntered only while a mouse button is held; with it the
  // current row follows the pointer.
  speakers_->setMouseTracking(true);
  speakers_->hide();
  connect(speakers_, &QListWidget::itemEntered, speakers_, [this](QListWidgetItem* item) {
    speakers_->setCurrentItem(item);
  });
  connect(speakers_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    speakers_->hide();
    Panels.SetSpeaker(platform::QStringToGbk(item->text()));
    owner_.QuickPanelLineChanged();
  });
}

// The width is only a starting value: AddButton widens the strip as buttons arrive. The strip is
// entered in panels_ under its kind, which is how Panel finds it later.
QWidget* TQuickPropertyPanels::MakePanel(TQuickPanel panel, const char* name, int width) {
  auto* w = new QWidget(canvas_);
  w->setObjectName(name);
  w->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(0);
  w->resize(width, 24);
  w->hide();
  panels_[panel] = w;
  return w;
}

QToolButton* TQuickPropertyPanels::AddButton(QWidget* panel, const char* name, const char* hint, const char* text,
                                             std::function<void()> click) {
  auto* b = new QToolButton(panel);
  b->setObjectName(name);
  // Q takes GBK text, so the UTF-8 hint is converted first; the caption goes into a QString
  // directly.
  b->setToolTip(Q(platform::Utf8ToGbk(hint)));
  b->setText(QString::fromUtf8(text));
  // As wide as its caption with a few pixels either side; the panel grows
  // with its buttons.
  b->setFixedSize(std::max(kButtonWidth, b->fontMetrics().horizontalAdvance(b->text()) + 2 * kCaptionMargin), 22);
  b->installEventFilter(this);
  panel->layout()->addWidget(b);
  // The size hint counts the buttons and the 1 pixel margins: four buttons of 20 pixels need 4 ×
  // 20 + 2 = 82, so a strip made 56 wide grows to 82.
  panel->resize(std::max(panel->width(), panel->layout()->sizeHint().width()), panel->height());
  connect(b, &QToolButton::clicked, this, std::move(click));
  // Names must differ across all strips, since a second button of the same name would replace the
  // first one in this map.
  buttons_[name] = b;
  return b;
}

// When Panels.Press returns false the owner hears nothing: no repaint and no preview. Otherwise
// the repaint is asked for first, so the preview starts after the window has been told of the new
// line.
void TQuickPropertyPanels::Press(B button) {
  if (!Panels.Press(button)) return;
  owner_.QuickPanelLineChanged();
  if (TQuickPanels::StartsPreview(button)) owner_.StartQuickDesignPreview();
}

// AddButton installs this filter on each button, so it sees events of them all and must pass on
// whatever it does not handle.
bool TQuickPropertyPanels::eventFilter(QObject* watched, QEvent* event) {
  // The right button clears the action (SpeedButton48) or sets the
  // speaker to 无 (SpeedButton53).
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    if (watched == Button("SpeedButton48")) {
      Press(B::ClearAction);
      return true;
    }
    if (watched == Button("SpeedButton53")) {
      Press(B::ClearSpeaker);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

QWidget* TQuickPropertyPanels::Panel(TQuickPanel panel) const {
  const auto it = panels_.find(panel);
  return it == panels_.end() ? nullptr : it->second;
}

// The lookup is case-sensitive and gives null for an unknown name. ShowQuickPanel uses the result
// untested, so a button renamed in the constructor must be renamed there and in eventFilter too.
QToolButton* TQuickPropertyPanels::Button(const char* name) const {
  const auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

void TQuickPropertyPanels::HideQuickPanels() {
  for (auto& [kind, panel] : panels_) panel->hide();
  // The list is a child of the canvas, not of Pn_Mouth, so hiding the strips does not hide it.
  speakers_->hide();
}

void TQuickPropertyPanels::ShowQuickPanel(bool packPanelVisible) {
  HideQuickPanels();
  if (packPanelVisible) return;
  const TQuickPanelPlace place = QuickPanelFor(model_);
  QWidget* panel = Panel(place.panel);
  // A kind without a strip in panels_ ends here, with everything left hidden.
  if (!panel) return;
  if (place.panel == TQuickPanel::Mouth) {
    Button("SB_T_Add")->setEnabled(place.tenthsEnabled);
    Button("SB_T_Dec")->setEnabled(place.tenthsEnabled);
  }
  if (place.panel == TQuickPanel::Track) commonTrackStep_ = 0;
  // SelStart indexes ProgramLines without a range test, so this branch relies on QuickPanelFor
  // answering Actor only while a line is selected.
  if (place.panel == TQuickPanel::Actor) {
    // ShowActorPanel: the speaker buttons serve person materials only.
    const bool person =
        persons_.IsPersonMaterial(Trim(StatementParamValue(model_.ProgramLines[model_.SelStart], 0)));
    Button("SB_Actor_1")->setEnabled(person);
    Button("SB_Actor_2")->setEnabled(person);
  }
  // Position and width come from the place; the height stays the 24 set in MakePanel.
  panel->setGeometry(place.left, place.top, place.width, panel->height());
  panel->show();
  panel->raise();
}

// The names are fetched anew each time. The list opens 2 pixels below the 24 pixel high strip:
// with Pn_Mouth at 100, 50 it lands at 140, 76.
void TQuickPropertyPanels::ShowSpeakerList() {
  QWidget* mouth = Panel(TQuickPanel::Mouth);
  speakers_->clear();
  for (const AnsiString& name : Panels.SpeakerList()) speakers_->addItem(Q(name));
  speakers_->setGeometry(mouth->x() + 40, mouth->y() + 26, 100, 80);
  speakers_->show();
  speakers_->raise();
}

}  // namespace hlxk
