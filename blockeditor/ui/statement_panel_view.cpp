/*
 * Shows the selected statement's parameters as controls on a panel and writes edits back to the
 * model. Refresh picks the line, has LayOutStatementPanel describe the controls and hands the
 * result to Build, which makes one widget per described control. widgets_ and layout_.controls
 * therefore run in step, and handlers use one index for both. Buttons, arrows and double clicks
 * mostly put text into an editor and let its signal fire, so their values take the same path as
 * typing. model_.PanelLine holds the line on show; setting it to -1 makes the next Refresh rebuild
 * the panel.
 */
#include "blockeditor/ui/statement_panel_view.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "blockeditor/block_editor_dialogs.h"
#include "blockeditor/block_icons.h"
#include "blockeditor/main_window_files.h"
#include "blockeditor/program_lookups.h"
#include "blockeditor/ui/block_editor_small_dialogs.h"
#include "blockeditor/value_lists.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/work_files.h"
#include "pages/ui/picture_zoom_crop_dialog.h"
#include "platform/paths.h"
#include "shapes/picture_loading.h"
#include "shapes/png_image.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;
using K = TPanelControlKind;

namespace {

AnsiString G(const QString& s) { return platform::QStringToGbk(s); }

// Names the editors whose typing goes to TextEditChange; an Edit control that is neither listed
// here nor "ed_sort" is treated as a number.
bool IsTextEditor(std::string_view ed) {
  for (const char* k : {"ed_say", "ed_word", "editbn", "editbnf", "editbnp", "editwav", "editwavb",
                        "editmp4", "editpng"})
    if (EqualsNoCase(ed, k)) return true;
  return false;
}

// A list box of the panel that signals when its list drops down and when
// the focus leaves it (not for its own list taking the focus).
class TPanelComboBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

 Q_SIGNALS:
  void DroppingDown();
  void Left();

 protected:
  void showPopup() override {
    // Emitted before the base class opens the list, so a slot can still widen the box and the list
    // opens at the new width.
    Q_EMIT DroppingDown();
    QComboBox::showPopup();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QComboBox::focusOutEvent(event);
    // Opening the box's own list also takes the focus from it. Without this test the box would
    // shrink back at the moment it drops down.
    if (event->reason() != Qt::PopupFocusReason) Q_EMIT Left();
  }
};

// Captions measured in a font.
class TFontTextMeasure : public TPanelTextMeasure {
 public:
  explicit TFontTextMeasure(const QFont& font) : metrics_(font) {}
  int TextWidth(const AnsiString& text) const override { return metrics_.horizontalAdvance(Q(text)); }

 private:
  QFontMetrics metrics_;
};

// The voices and fonts of this computer for the panel's list boxes.
class TInstalledValues : public TSystemValueSource {
 public:
  void ListVoices(TStringList& out) const override { BuildVoiceList({}, out); }
  void ListFonts(TStringList& out) const override {
    for (const QString& f : QFontDatabase::families()) out.Add(G(f));
  }
};

// Gives empty text for null and for widgets that are neither a line edit nor a combo box.
AnsiString TextOf(const QWidget* w) {
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return G(e->text());
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return G(c->currentText());
  return {};
}

}  // namespace

TStatementPanelView::TStatementPanelView(TProgramGraphModel& model, TStatementPanelOwner& owner, QWidget* panel)
    : QObject(panel), model_(model), owner_(owner), panel_(panel) {
  caption_ = new QLabel(panel_);
  caption_->setObjectName("PnBCaption");
  caption_->setGeometry(4, 2, 2000, 20);
  caption_->hide();
}

// This caption appears only while the panel has no controls; Build shows the layout's own caption
// beside them.
void TStatementPanelView::SetCaption(const AnsiString& text) {
  caption_->setText(Q(text));
  caption_->setVisible(!text.empty() && widgets_.empty());
}

// droppedWidths_ holds "name=width" lines with two keys per box: the name itself for the width
// while dropped down, and the name plus "_o" for the width to return to. An existing line is
// replaced, so a key occurs once.
void TStatementPanelView::SetStoredWidth(const AnsiString& name, int width) {
  const int at = IndexOfKey(name, droppedWidths_);
  const AnsiString line = name + "=" + IntToText(width);
  if (at >= 0) droppedWidths_[at] = line;
  else droppedWidths_.Add(line);
}

// 0 stands for "nothing stored"; callers test for a width above 0 before they resize.
int TStatementPanelView::StoredWidth(const AnsiString& name) const {
  const int at = IndexOfKey(name, droppedWidths_);
  return at >= 0 ? TextToInt(SplitAfter("=", droppedWidths_[at])) : 0;
}

void TStatementPanelView::PanelComboDropDown(QWidget* box) {
  const AnsiString name = G(box->objectName());
  if (name.empty()) return;
  // Stored only the first time. If the list opens again while the box is still wide, a second
  // store would take the wide value as the original. A box of 60 pixels with a dropped width of
  // 200 keeps "_o" at 60, grows to 200 and goes back to 60 in PanelComboExit.
  if (StoredWidth(name + "_o") <= 0) SetStoredWidth(name + "_o", box->width());
  if (const int w = StoredWidth(name); w > 0) box->resize(w, box->height());
}

void TStatementPanelView::PanelComboExit(QWidget* box) {
  const AnsiString name = G(box->objectName());
  if (name.empty()) return;
  if (const int w = StoredWidth(name + "_o"); w > 0) box->resize(w, box->height());
}

void TStatementPanelView::Clear() {
  // Taken out of the panel at once (a look-up by name finds only the new
  // controls), freed once the handler that may be running is over.
  for (QWidget* w : widgets_) {
    w->hide();
    // The widget lives on until the event loop deletes it, so its events must stop reaching
    // eventFilter now.
    w->removeEventFilter(this);
    w->setParent(nullptr);
    w->deleteLater();
  }
  widgets_.clear();
  droppedWidths_.Clear();
  // Emptied together with widgets_, because the two share their indices.
  layout_ = {};
  model_.PanelLine = -1;
  caption_->hide();
}

void TStatementPanelView::Refresh() {
  const TStringList& lines = model_.TeacherMode ? model_.TeacherLines : model_.ProgramLines;
  const int sel = model_.TeacherMode ? model_.TeacherSel : model_.SelStart;
  // A line already on show is not laid out again, even if its text has changed; whoever needs that
  // sets PanelLine to -1 first.
  if (sel == model_.PanelLine && model_.PanelLine >= 0) return;
  if (sel < 0 || sel >= lines.Count()) {
    // With no valid selection the panel is cleared once; later calls find nothing left to clear.
    if (!widgets_.empty() || model_.PanelLine >= 0) Clear();
    return;
  }
  TPanelLayoutInput in;
  in.line = lines[sel];
  // The first line has no predecessor and passes empty text.
  in.previousLine = sel > 0 ? lines[sel - 1] : AnsiString();
  in.panelWidth = panel_->width();
  in.videoCreation = model_.VideoCreation;
  in.hasPackModule = model_.HasPackModule();
  const TFontTextMeasure measure(panel_->font());
  Clear();
  // Must follow Clear, which puts PanelLine back to -1.
  model_.PanelLine = sel;
  PointTaking = 0;
  Build(LayOutStatementPanel(in, measure));
}

void TStatementPanelView::Build(const TPanelLayout& layout) {
  layout_ = layout;
  // While this is set, the editors' change handlers return at once, so filling the panel cannot
  // write to the model.
  filling_ = true;
  int bottom = 0;
  for (const TPanelControl& c : layout_.controls) {
    QWidget* w = Make(c);
    // Labels are always 16 high, though the panel's height below still counts the height from the
    // layout.
    w->setGeometry(c.x, c.y, c.width, c.kind == K::Label ? 16 : c.height);
    w->setVisible(!c.hidden);
    if (!c.hint.empty()) w->setToolTip(Q(c.hint));
    // Appended only after Make, which takes the current size of widgets_ as the new control's
    // index.
    widgets_.push_back(w);
    bottom = std::max(bottom, c.y + c.height + 2);
  }
  filling_ = false;
  caption_->setText(Q(layout_.caption));
  caption_->setVisible(!layout_.caption.empty());
  // The panel only grows here: a control at y 30 with height 22 needs 30 + 22 + 2 = 54, and a
  // later, lower layout leaves the panel at that height.
  if (bottom > panel_->height()) panel_->setFixedHeight(bottom);
  owner_.StatementLayoutShown(layout_);
}

QWidget* TStatementPanelView::Make(const TPanelControl& c) {
  // The handlers keep this index instead of a reference to c, because Clear and Build replace
  // layout_. They check it against the current size, as a signal may arrive after the panel was
  // cleared.
  const size_t i = widgets_.size();
  switch (c.kind) {
    case K::Label: {
      auto* l = new QLabel(Q(c.text), panel_);
      return l;
    }
    case K::ListBox: {
      auto* box = new TPanelComboBox(panel_);
      box->setEditable(true);
      if (!c.name.empty()) box->setObjectName(Q(c.name));
      static const TInstalledValues installed;
      const TValueList list = FillValueList(c.list, {&model_.ProgramLines, &installed});
      // The list's component name, if it has one, replaces the control's own name. EditorNamed and
      // SetEditorText compare object names, so they find the box under the new one.
      if (!list.componentName.empty()) box->setObjectName(Q(list.componentName));
      for (const AnsiString& item : list.items) box->addItem(Q(item));
      if (c.dropDownCount > 0) box->setMaxVisibleItems(c.dropDownCount);
      // Items and text are set before the change signal is connected below, so setting them up
      // reports no change. The box is editable, so the text need not be among its items.
      box->setCurrentText(Q(c.text));
      if (c.droppedWidth > 0) {
        SetStoredWidth(c.name, c.droppedWidth);
        connect(box, &TPanelComboBox::DroppingDown, this, [this, box] { PanelComboDropDown(box); });
        connect(box, &TPanelComboBox::Left, this, [this, box] { PanelComboExit(box); });
      }
      connect(box, &QComboBox::currentTextChanged, this, [this, i] {
        if (filling_ || i >= widgets_.size()) return;
        // Choosing or typing a value also ends the wide state, without waiting for the focus to
        // leave.
        PanelComboExit(widgets_[i]);
        // A true result means the change altered other values too. PanelLine goes to -1 so that
        // Refresh does not stop at its same-line test.
        if (model_.ListEditorChange(layout_.controls[i].index, TextOf(widgets_[i]))) {
          // Other values changed: shown again once this handler is over.
          model_.PanelLine = -1;
          QTimer::singleShot(0, this, [this] { Refresh(); });
        }
      });
      return box;
    }
    case K::Edit: {
      auto* e = new QLineEdit(Q(c.text), panel_);
      if (!c.name.empty()) e->setObjectName(Q(c.name));
      e->installEventFilter(this);
      // Qt emits textEdited for typing but not for setText. Code in this file that sets an edit's
      // text and wants it stored emits the signal itself.
      connect(e, &QLineEdit::textEdited, this, [this, i] {
        if (filling_ || i >= widgets_.size()) return;
        const TPanelControl& ctl = layout_.controls[i];
        const AnsiString text = TextOf(widgets_[i]);
        if (EqualsNoCase(ctl.editor, "ed_sort")) model_.ApplyParamEdit(ctl.index, text);
        else if (IsTextEditor(ctl.editor)) model_.TextEditChange(ctl.index, text);
        else model_.NumberEditChange(ctl.index, ctl.editor, text);
      });
      return e;
    }
    case K::Arrows: {
      auto* box = new QWidget(panel_);
      auto* v = new QVBoxLayout(box);
      v->setContentsMargins(0, 0, 0, 0);
      v->setSpacing(0);
      for (int dir : {1, -1}) {
        auto* b = new QToolButton(box);
        b->setArrowType(dir > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(c.width, c.height / 2);
        v->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, i, dir] {
          // The arrows act on the control just before them, which must be a line edit; the layout
          // has to keep that order.
          if (i == 0 || i >= widgets_.size()) return;
          const TPanelControl& arrows = layout_.controls[i];
          auto* edit = qobject_cast<QLineEdit*>(widgets_[i - 1]);
          if (!edit) return;
          const int step = arrows.step > 0 ? arrows.step : 1;
          // The result is held within the limits: "98" with step 5 and maximum 100 gives 100 on
          // the up arrow, not 103. std::clamp needs minValue not above maxValue.
          const int v = std::clamp(TextToInt(G(edit->text())) + dir * step, arrows.minValue, arrows.maxValue);
          edit->setText(QString::number(v));
          Q_EMIT edit->textEdited(edit->text());
        });
      }
      return box;
    }
    case K::VolumeBar: {
      auto* bar = new QSlider(Qt::Horizontal, panel_);
      bar->setObjectName("tbar");
      bar->setRange(c.minValue, c.maxValue);
      // The range is set first because the slider forces its value into the current range; a fresh
      // slider ends at 99.
      bar->setValue(100);
      bar->setTickInterval(c.step);
      bar->setTickPosition(QSlider::TicksBelow);
      return bar;
    }
    case K::Button: {
      auto* b = new QToolButton(panel_);
      // The two picture buttons behind a material's name are too narrow for
      // their captions: they show the block icons of a picture and of the
      // scissors, the caption as their hint.
      if (const int icon = c.text == "选择系统素材"_gbk ? 13 : c.text == "图片缩放与裁剪"_gbk ? 128 : 0) {
        b->setIcon(QIcon(QPixmap::fromImage(BlockIconImage(icon))));
        b->setToolTip(Q(c.text));
      } else {
        b->setText(Q(c.text));
      }
      connect(b, &QToolButton::clicked, this, [this, i] {
        if (i < layout_.controls.size()) ButtonClicked(layout_.controls[i]);
      });
      return b;
    }
  }
  // Any other kind still gets a widget, so that widgets_ keeps step with the controls.
  return new QWidget(panel_);
}

// Some buttons are known by their caption alone, others by the editor they belong to, and the
// first matching branch wins, so the order matters. c refers into layout_, so the panel must not
// be rebuilt before its last use here. A cancelled dialog gives empty text or no value and leaves
// the statement alone.
void TStatementPanelView::ButtonClicked(const TPanelControl& c) {
  const AnsiString& ed = c.editor;
  const auto chooseFile = [](const char* filter) {
    platform::FileDialogRequest request;
    request.filter = platform::Utf8ToGbk(filter);
    return platform::Ui().AskOpenFileName(request);
  };
  if (c.text == "变量"_gbk) {
    const TVariableClick next = NextVariableClick(variableTag_);
    // The tag carries the cycle from one click to the next; neither Clear nor Build resets it.
    variableTag_ = next.tag;
    SetEditorText("ed_if", next.text);
  } else if (c.text == "不变"_gbk) {
    SetEditorText(c.tag == 0 ? "ed_x_po" : "ed_y_po", "--");
  } else if (c.text == "选择颜色"_gbk) {
    const QColor colour = QColorDialog::getColor(Qt::white, panel_);
    if (!colour.isValid()) return;
    // Each part goes through its own editor, so one colour makes three separate edits of the line:
    // pure red writes 255, 0 and 0.
    SetEditorText("ed_cr_R", IntToText(colour.red()));
    SetEditorText("ed_cr_G", IntToText(colour.green()));
    SetEditorText("ed_cr_B", IntToText(colour.blue()));
  } else if (EqualsNoCase(ed, "editbn")) {
    const AnsiString file = chooseFile("素材文件( *.sc )|*.sc");
    if (!file.empty()) SetEditorText("sc_name", file);
  } else if (EqualsNoCase(ed, "editbnf")) {
    const AnsiString file = chooseFile(
        "动画文件( *.hl )|*.hl|素材文件( *.sc )|*.sc|动作文件( *.trk )|*.trk|表情文件( *.hap )|*.hap|"
        "动画片文件( *.gm )|*.gm|所有文件( *.* )|*.*");
    if (file.empty()) return;
    // The name is written into the statement before the chosen document is opened.
    SetEditorText("hl_file", file);
    OpenChosenDocument(Documents, file);
  } else if (EqualsNoCase(ed, "editbnp")) {
    const AnsiString file = chooseFile(
        "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*");
    if (file.empty()) return;
    SetEditorText("hl_bmp_file", file);
    InsertChosenPicture(Documents, Paper, file);
  } else if (c.text == "选声音文件"_gbk) {
    if (const auto file = BlockEditorDialogs().ChooseSound(ProgramFolderPath))
      SetEditorText(EqualsNoCase(ed, "editwav") ? "hl_wav_file" : "hl_wav_file_b", *file);
  } else if (c.text == "录音"_gbk) {
    if (const auto file = BlockEditorDialogs().RecordSound()) SetEditorText("hl_wav_file", *file);
  } else if (c.text == "剪辑"_gbk && EqualsNoCase(ed, "editwavb")) {
    // The editor is tested along with the caption because the video row has a button with the same
    // caption, handled further down.
    if (const auto file = BlockEditorDialogs().ClipSound(GetEditorText("hl_wav_file_b")))
      SetEditorText("hl_wav_file_b", *file);
  } else if (EqualsNoCase(ed, "ed_text")) {
    EditNarrationText();
  } else if (EqualsNoCase(ed, "memobn")) {
    const AnsiString value = model_.SelStart >= 0 && model_.SelStart < model_.ProgramLines.Count()
                                 ? TProgramGraphModel::StatementArg(model_.ProgramLines[model_.SelStart], c.index)
                                 : AnsiString();
    if (const auto edited = EditTimedSubtitles(value))
      model_.ApplyParamEdit(c.index, *edited);
  } else if (EqualsNoCase(ed, "ed_sort")) {
    PickerButtonClicked(c);
  } else if (EqualsNoCase(ed, "editmp4")) {
    if (c.text == "文件"_gbk) {
      // Filled in by hand, since chooseFile sets only the filter and this dialog also starts in
      // the program's folder.
      platform::FileDialogRequest request;
      request.filter = "视频文件|*.mp4;*.avi;*.mov;*.mpg;*.mpeg;*.wmv;*.flv;*.mkv|所有文件|*.*"_gbk;
      request.defaultPath = ProgramFolderPath;
      const AnsiString file = platform::Ui().AskOpenFileName(request);
      if (!file.empty()) SetEditorText("hl_mp4_file", ShortenMaterialPath(file));
    } else if (c.text == "剪辑"_gbk) {
      // The editor may hold a shortened name, so it is expanded for the dialog and the result
      // shortened again.
      if (const auto piece = BlockEditorDialogs().TrimVideo(ExpandBareFileName(GetEditorText("hl_mp4_file"))))
        SetEditorText("hl_mp4_file", ShortenMaterialPath(*piece));
    }
  } else if (EqualsNoCase(ed, "editpng")) {
    if (c.text == "文件"_gbk) {
      const AnsiString file = chooseFile(
          "图形文件(*.jpg;*.png;*.gif;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp;*.gif|所有文件(*.*)|*.*");
      if (!file.empty()) SetEditorText("hl_png_file", ShortenMaterialPath(file));
    } else if (c.text == "裁剪"_gbk) {
      CropEditorPicture("hl_png_file", false);
    }
  }
}

// Serves three narration keywords and does nothing for other lines. The dialog gets the first
// argument with its breaks unescaped, the next two as they stand, and the voice found for this
// row.
void TStatementPanelView::EditNarrationText() {
  if (model_.SelStart < 0 || model_.SelStart >= model_.ProgramLines.Count()) return;
  const AnsiString& line = model_.ProgramLines[model_.SelStart];
  const AnsiString keyword(StatementKeyword(line));
  if (keyword != "文字解说"_gbk && keyword != "语音解说"_gbk && keyword != "字幕解说"_gbk) return;
  const TBlockEditorDialogs::TNarrationEdit edit{keyword, UnescapeBreaks4(TProgramGraphModel::StatementArg(line, 0)),
                                                 TProgramGraphModel::StatementArg(line, 1),
                                                 TProgramGraphModel::StatementArg(line, 2),
                                                 model_.VoiceBeforeRow(model_.ProgramLines, model_.SelStart)};
  const auto text = BlockEditorDialogs().EditText(edit);
  // The way back reverses the way in: breaks are escaped first, then the whole is made fit for an
  // argument. Without this the edited text could not be stored as argument 0 in the form read
  // above.
  if (text) model_.ApplyParamEdit(0, MakeArgTextSafe(EscapeBreaks4(*text)));
}

void TStatementPanelView::PickerButtonClicked(const TPanelControl& c) {
  // Editor names by the control's tag, 1 to 5; the empty entry only fills index 0. Tag 3, for
  // instance, focuses "act".
  const char* const kinds[] = {"", "sc", "dz", "act", "exp", "bk"};
  if (c.text == "选择系统素材"_gbk) {
    if (const auto name = BlockEditorDialogs().ChooseSystemMaterial(c.tag))
      SetEditorText(c.tag == 1 ? "sc" : "bk", *name);
    return;
  }
  if (c.text == "图片缩放与裁剪"_gbk) {
    CropEditorPicture(c.tag == 1 ? "sc" : "bk", true);
    return;
  }
  // The kind button: that kind's items are loaded and its editor focused
  // (the picker shows from there); its new and edit commands are offered
  // beside the button.
  if (c.tag < 1 || c.tag > 5) return;
  // The items are loaded before the focus moves, because the focus event can reach
  // PickerEditorEntered through eventFilter.
  model_.MaterialLists.FillPickerItems(c.tag);
  if (QWidget* editor = EditorNamed(kinds[c.tag])) editor->setFocus();
  owner_.ShowPickerCommands(kinds[c.tag]);
}

// With pictureNamesOnly set, a name that is not a picture's is refused with a message; the flag is
// for editors that can also hold other materials.
void TStatementPanelView::CropEditorPicture(const AnsiString& editor, bool pictureNamesOnly) {
  const AnsiString name = GetEditorText(editor);
  if (pictureNamesOnly && !IsPictureFileName(name)) {
    platform::Ui().ShowMessage("不是图片文件"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  const AnsiString path = ExpandBareFileName(name);
  Tdlg_jpg& d = PictureZoomCropDialog(panel_->window());
  // Nothing is written unless the file opened, the dialog was accepted and the picture was really
  // changed.
  if (!d.OpenPictureFile(path) || d.exec() != 1 || !d.Model().Changed) return;
  // The edited picture goes beside the file as PNG, never over it.
  AnsiString target = platform::ChangeFileExt(path, ".png");
  // For cat.jpg the target is cat.png, or cat_b.png if cat.png exists. A source that is itself
  // cat.png always exists, so it goes to cat_b.png.
  if (platform::FileExists(target)) target = InsertBeforeExt(target, "_b");
  TPngImage png;
  d.Model().GetPicturePng(png);
  // On failure the editor keeps its old name, so the statement never points to a picture that was
  // not saved.
  if (!SaveImageByExtension(png, target)) {
    platform::Ui().ShowMessage("图片保存失败"_gbk, "提示"_gbk, platform::kMsgOk);
    return;
  }
  SetEditorText(editor, ShortenMaterialPath(target));
}

bool TStatementPanelView::eventFilter(QObject* watched, QEvent* event) {
  const auto it = std::find(widgets_.begin(), widgets_.end(), watched);
  if (it != widgets_.end()) {
    const size_t i = static_cast<size_t>(it - widgets_.begin());
    if (event->type() == QEvent::MouseButtonDblClick) {
      DoubleClicked(i);
      // Handled here, so the line edit does not also select a word.
      return true;
    }
    // Tags above 999 mark the picker's editors; entering one reports its name and text to the
    // owner.
    if (event->type() == QEvent::FocusIn && layout_.controls[i].tag > 999)
      owner_.PickerEditorEntered(layout_.controls[i].name, TextOf(widgets_[i]));
    // Once a double click has switched widening on, it stays on for later statements: a rebuilt
    // speech edit widens again when entered. The width test skips one that is already wide.
    if (event->type() == QEvent::FocusIn && widenSpeech_ &&
        layout_.controls[i].doubleClick == TPanelDoubleClick::WidenSpeech && widgets_[i]->width() < 320)
      WidenSpeechEdit(i);
  }
  return QObject::eventFilter(watched, event);
}

void TStatementPanelView::WidenSpeechEdit(size_t i) {
  QWidget* edit = widgets_[i];
  edit->resize(320, edit->height());
  // The rest of the first row makes room.
  for (size_t k = i + 1; k < widgets_.size(); ++k)
    if (widgets_[k]->y() < 9) widgets_[k]->hide();
}

void TStatementPanelView::DoubleClicked(size_t i) {
  auto* edit = qobject_cast<QLineEdit*>(widgets_[i]);
  if (!edit) return;
  const TPanelControl& c = layout_.controls[i];
  switch (c.doubleClick) {
    case TPanelDoubleClick::None: break;
    case TPanelDoubleClick::SelectAll: edit->selectAll(); break;
    case TPanelDoubleClick::AddStep:
      // The control's hint is handed over along with the text to work out the next number.
      edit->setText(Q(StepNumberText(G(edit->text()), c.hint)));
      Q_EMIT edit->textEdited(edit->text());
      break;
    case TPanelDoubleClick::Clear:
    case TPanelDoubleClick::EmptyPicker:
      edit->clear();
      Q_EMIT edit->textEdited(edit->text());
      break;
    case TPanelDoubleClick::WidenSpeech:
      // The first double click widens the edit; once widening is on, a double click selects the
      // text.
      if (!widenSpeech_) {
        widenSpeech_ = true;
        WidenSpeechEdit(i);
      } else {
        edit->selectAll();
      }
      break;
    case TPanelDoubleClick::TakeSpeech: {
      // Copies what the speech editor holds; if that is empty or absent, the edit keeps its text,
      // selected.
      const AnsiString speech = GetEditorText("ed_say");
      if (speech.empty()) {
        edit->selectAll();
      } else {
        edit->setText(Q(speech));
        Q_EMIT edit->textEdited(edit->text());
      }
      break;
    }
  }
}

// Goes through all controls, so with several editors of one name the last one wins, while
// SetEditorText fills them all.
QWidget* TStatementPanelView::EditorNamed(const AnsiString& name) const {
  QWidget* found = nullptr;
  for (size_t i = 0; i < widgets_.size(); ++i) {
    const TPanelControl& c = layout_.controls[i];
    if (c.kind != K::Edit && c.kind != K::ListBox) continue;
    if (EqualsNoCase(G(widgets_[i]->objectName()), name)) found = widgets_[i];
  }
  return found;
}

// A line edit needs its signal emitted by hand; a combo box reports the change itself, and only if
// the text differs. The handlers run inside this loop over widgets_, so they must not rebuild the
// panel directly; the list box handler uses a zero timer for that.
void TStatementPanelView::SetEditorText(const AnsiString& name, const AnsiString& text) {
  for (QWidget* w : widgets_) {
    if (!EqualsNoCase(G(w->objectName()), name)) continue;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      e->setText(Q(text));
      Q_EMIT e->textEdited(e->text());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      c->setCurrentText(Q(text));
    }
  }
}

AnsiString TStatementPanelView::GetEditorText(const AnsiString& name) const {
  const QWidget* w = EditorNamed(name);
  return w ? TextOf(w) : AnsiString();
}

// n counts edits and list boxes from 0 and skips the rest: in the row label, edit, arrows, list
// box, n = 1 is the list box. Returns false when there are not that many.
bool TStatementPanelView::SetPanelEditorText(int n, const AnsiString& text) {
  int k = 0;
  for (size_t i = 0; i < widgets_.size(); ++i) {
    const TPanelControl& c = layout_.controls[i];
    if (c.kind != K::Edit && c.kind != K::ListBox) continue;
    if (k++ != n) continue;
    // Needed for the combo box, whose change signal would otherwise write to the model.
    filling_ = true;  // shown only: the caller writes the value
    if (auto* e = qobject_cast<QLineEdit*>(widgets_[i])) e->setText(Q(text));
    else if (auto* b = qobject_cast<QComboBox*>(widgets_[i])) b->setCurrentText(Q(text));
    filling_ = false;
    return true;
  }
  return false;
}

}  // namespace hlxk

#include "statement_panel_view.moc"
