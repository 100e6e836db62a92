/*
 * Turns clicks, keys and timer ticks on the panel's widgets into calls on Picker, and copies the
 * rows, selection and search that Picker then holds back into the widgets through ShowList. A
 * single click previews: the item is painted on the paper picture, and for items made of frames a
 * timer paints the rest. A double click or Enter picks: the text goes to the owner's statement
 * panel and the panel hides. The flag filling_ mutes the search field's change handler while the
 * panel itself writes into the field.
 */
#include "blockeditor/ui/material_picker_panel.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "blockeditor/person_motion_menus.h"
#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "editor/paper_picture.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/qt_text.h"
#include "runtime/runtime_object.h"
#include "shapes/picture_loading.h"

namespace hlxk {

using namespace hlxk::literals;


namespace {

AnsiString G(const QString& s) { return platform::QStringToGbk(s); }

// The colour list's rows: a swatch of the entry's colour and its text.
class TColourRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(r, selected ? QColor(0, 0, 255) : option.palette.base().color());
    const QString text = index.data().toString();
    // A QRect made from two corner points includes both, so the swatch is 32 pixels wide (left + 2
    // to left + 33) and 20 high in a row of 24.
    p->fillRect(QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.left() + 33, r.bottom() - 2)),
                platform::ColorToQColor(ColorOfDashedName(G(text))));
    p->setPen(selected ? Qt::white : Qt::black);
    // drawText takes the baseline as its y, so the ascent is added to put the top of the text 6
    // pixels below the row's top.
    p->drawText(r.left() + 35, r.top() + 6 + p->fontMetrics().ascent(), text);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), 24};
  }
};

// The alphabet strip: A to Z one below the other, F, K, P and U in red.
class TAlphabetStrip : public QWidget {
 public:
  TAlphabetStrip(TMaterialPicker& picker, std::function<void()> changed, QWidget* parent)
      : QWidget(parent), picker_(picker), changed_(std::move(changed)) {
    setObjectName("PAbc");
    setFixedWidth(14);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // LetterBmp: the strip's size in the window colour, 宋体 10 pt.
    platform::TBitmap letters;
    letters.SetSize(width(), height());
    TCanvas& c = *letters.Canvas;
    c.Brush->Color = platform::RGB(240, 240, 240);
    c.FillRect(TRect{0, 0, width(), height()});
    c.Brush->Style = platform::bsClear;
    c.Font->Name = "宋体"_gbk;
    c.Font->SetSize(10);
    for (int i = 0; i < 26; ++i) {
      // Every fifth letter after A is red: i = 5, 10, 15 and 20. A (0) and Z (25) divide by five
      // too and are excluded by name.
      c.Font->Color = i % 5 == 0 && i != 0 && i != 25 ? platform::RGB(255, 0, 0) : platform::RGB(0, 0, 0);
      c.TextOut(3, 3 + 12 * i, AnsiString(1, static_cast<char>('A' + i)));
    }
    QPainter(this).drawImage(0, 0, letters.Image());
  }
  void mousePressEvent(QMouseEvent* e) override {
    picker_.AlphabetClick(e->position().toPoint().y());
    changed_();
  }

 private:
  TMaterialPicker& picker_;
  std::function<void()> changed_;
};

}  // namespace

// Builds the children at fixed places and leaves the panel hidden until ShowPicker. Picker is
// declared before model_, so it is initialised from the parameter and not from the member.
TMaterialPickerPanel::TMaterialPickerPanel(TProgramGraphModel& model, TMaterialPickerOwner& owner,
                                           TPaperPicture* mainPaper, TXK* runtime, QWidget* parent)
    : QWidget(parent), Picker(model), model_(model), owner_(owner), mainPaper_(mainPaper), runtime_(runtime) {
  setObjectName("PnSort");
  setFixedSize(161, 321);
  setAutoFillBackground(true);
  hide();

  labItem_ = new QLabel(this);
  labItem_->setObjectName("LabItem");
  labItem_->setGeometry(2, 0, 120, 16);

  list_ = new QListWidget(this);
  list_->setObjectName("ListBox1");
  list_->setGeometry(2, 16, 137, 273);
  list_->setToolTip(Q("双击选中"_gbk));
  list_->setUniformItemSizes(true);
  list_->setStyleSheet("QListWidget::item { height: 20px; }");
  list_->installEventFilter(this);
  // Qt sends itemClicked for the first click of a double click as well, so a pick is preceded by a
  // preview; ListBox1DblClick stops that animation.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const AnsiString text = G(item->text());
    Picker.SecondKind.clear();  // the list previews its own kind
    if (text != "--颜色--"_gbk) PreviewPickerItem(text);
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  listMenu_ = new QMenu(this);
  connect(listMenu_->addAction(Q("刷新(&R)"_gbk)), &QAction::triggered, this, [this] { RefreshList(); });
  QAction* editItem = listMenu_->addAction(Q(EditMotionItemCaption({})));
  editItem->setObjectName("Edit_act_exp");
  connect(editItem, &QAction::triggered, this, [this] {
    if (!SelectedItem().empty()) owner_.EditPickerListItem();
  });
  connect(listMenu_, &QMenu::aboutToShow, this, [this, editItem] {
    editItem->setText(Q(EditMotionItemCaption(Picker.Kind)));
  });
  EnableWhileOpen(listMenu_, editItem, [this] { return !SelectedItem().empty(); });
  connect(list_, &QWidget::customContextMenuRequested, this,
          [this] { listMenu_->popup(QCursor::pos() + QPoint(2, 2)); });

  auto* label = new QLabel(Q("筛选"_gbk), this);
  label->setGeometry(2, 294, 26, 22);
  search_ = new QLineEdit(this);
  search_->setObjectName("EdSort");
  search_->setGeometry(28, 294, 49, 22);
  search_->setToolTip(Q("输入拼音首字母(双击清空)"_gbk));
  search_->installEventFilter(this);
  // Typing, an alphabet click and a cleared field all arrive here. Without the filling_ test, a
  // text written by ShowList would start another search and fill the list again.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (filling_) return;
    Picker.SetSearch(G(text));
    ShowList();
  });

  make_ = new QToolButton(this);
  make_->setObjectName("SB_Make");
  make_->setText("+");
  make_->setGeometry(80, 294, 28, 22);
  connect(make_, &QToolButton::clicked, this, [this] {
    owner_.MakePickerItem(Picker.Kind);
  });
  edit_ = new QToolButton(this);
  edit_->setObjectName("SB_Edit");
  edit_->setText("E");
  edit_->setGeometry(108, 294, 28, 22);
  // Only actions and expressions are edited; a material or background
  // entry has nothing to open.
  connect(edit_, &QToolButton::clicked, this, [this] {
    // Only "sc" is tested here; ShowPicker hides the button for the kinds whose edit hint is
    // empty.
    if (!SelectedItem().empty() && Picker.Kind != "sc") owner_.EditPickerItem(Picker.Kind, SelectedItem());
  });

  // The field is set without filling_, so its change handler searches and fills the list; the same
  // text set again sends no change.
  abc_ = new TAlphabetStrip(Picker, [this] { search_->setText(Q(Picker.Search)); }, this);
  abc_->setGeometry(145, 40, 14, 3 + 12 * 26 - 40);

  category_ = new QToolButton(this);
  category_->setObjectName("SpeedButton6");
  category_->setToolTip(Q("分类"_gbk));
  category_->setText(Q("类"_gbk));
  category_->setGeometry(139, 0, 22, 22);
  connect(category_, &QToolButton::clicked, this, [this] {
    // Built at the first click and kept, so the captions stay those known at that moment.
    if (!categoryMenu_) {
      // BuildCategoryMenu: the categories as the material list knows them.
      model_.MaterialLists.FillMaterialNames({});
      categoryMenu_ = new QMenu(this);
      for (const AnsiString& caption : Picker.CategoryCaptions())
        connect(categoryMenu_->addAction(MenuItemText(caption)), &QAction::triggered, this,
                [this, caption] { CategoryMenuClick(caption); });
    }
    categoryMenu_->popup(QCursor::pos() + QPoint(2, 2));
  });

  colours_ = new QListWidget(this);
  colours_->setObjectName("ListBox_Color");
  // A view does not take ownership of its delegate; the list as its parent deletes it.
  colours_->setItemDelegate(new TColourRowDelegate(colours_));
  QFont font = colours_->font();
  font.setPixelSize(16);
  colours_->setFont(font);
  colours_->hide();
  connect(colours_, &QListWidget::itemDoubleClicked, this, [this] { ListBox_ColorDblClick(); });

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer_sort");
  timer_->setInterval(100);
  // Timer_sortTimer starts it again after each painted frame, so slow painting delays the next
  // frame instead of piling up ticks, and not starting it ends the animation.
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] { Timer_sortTimer(); });
}

AnsiString TMaterialPickerPanel::SelectedItem() const {
  const QListWidgetItem* item = list_->currentItem();
  return item && item->isSelected() ? G(item->text()) : AnsiString();
}

// Returns the live picture, not a copy, so what a preview paints lands on it directly. The panel's
// own picture gets its 800 by 600 at the first call that needs it.
platform::TBitmap& TMaterialPickerPanel::PaperPicture() {
  if (platform::TBitmap* paper = mainPaper_ ? mainPaper_->PaperPicture() : nullptr) return *paper;
  if (ownPaper_.Empty()) ownPaper_.SetSize(800, 600);
  return ownPaper_;
}

void TMaterialPickerPanel::ShowPaper() {
  if (mainPaper_ && mainPaper_->PaperPicture()) mainPaper_->RepaintPaper();
}

void TMaterialPickerPanel::RefreshList() {
  Picker.Refresh();
  ShowList();
}

// Rebuilds the rows from Picker.Shown, then restores the selected row and the search text. Setting
// the row from code sends no itemClicked, so no preview starts.
void TMaterialPickerPanel::ShowList() {
  filling_ = true;
  list_->clear();
  for (const AnsiString& entry : Picker.Shown) list_->addItem(Q(entry));
  if (Picker.Selected >= 0 && Picker.Selected < list_->count()) list_->setCurrentRow(Picker.Selected);
  // Written only when it differs, because setText moves the cursor to the end while the user may
  // be typing in the middle.
  if (search_->text() != Q(Picker.Search)) search_->setText(Q(Picker.Search));
  filling_ = false;
}

void TMaterialPickerPanel::EnterEditor(const AnsiString& kind, const AnsiString& editorText) {
  // Compared before the picker is given the new kind. ShowList has to run outside the filling_
  // span below, since it ends by setting the flag to false.
  const bool changed = !EqualsNoCase(kind, Picker.Kind);
  Picker.EnterEditor(kind, editorText);
  if (changed) ShowList();
  filling_ = true;
  // Emptied under filling_, so the change handler neither searches nor fills the list a second
  // time.
  search_->clear();
  filling_ = false;
  ShowPicker();
}

void TMaterialPickerPanel::ShowPicker() {
  const int kind = PickerKindOf(Picker.Kind);
  // The new and edit buttons and the category button by kind.
  const char* makeHints[] = {"", "新建素材", "", "新建动作", "新建表情", "新建背景"};
  const char* editHints[] = {"", "", "", "编辑动作", "编辑表情", ""};
  // An empty hint hides the button: kinds 1 and 5 have only the new button, 3 and 4 have both, 2
  // has neither. A kind outside 1 to 5 leaves the buttons as they were.
  if (kind >= 1 && kind <= 5) {
    make_->setVisible(*makeHints[kind] != 0);
    make_->setToolTip(Q(platform::Utf8ToGbk(makeHints[kind])));
    edit_->setVisible(*editHints[kind] != 0);
    edit_->setToolTip(Q(platform::Utf8ToGbk(editHints[kind])));
  }
  category_->setVisible(kind == 1);
  // An open panel only gets its buttons updated; its place and the keyboard focus stay as they
  // are.
  if (isVisible()) return;
  colours_->hide();
  const QRect area = owner_.PickerArea();
  // Lower left corner of the area. bottom() is the last row inside, hence the + 1: with rows 0 to
  // 599 and a height of 321 the panel runs from 279 to 599.
  move(area.left(), area.bottom() - height() + 1);
  show();
  raise();
  list_->setFocus();
}

void TMaterialPickerPanel::HidePicker() {
  // A tick left running would go on painting the paper after the panel is hidden.
  timer_->stop();
  // The canvas takes the keys back (not the next editor, which would open
  // the picker again).
  if (isAncestorOf(QApplication::focusWidget())) owner_.FocusCanvasAfterPicker();
  colours_->hide();
  hide();
}

void TMaterialPickerPanel::ShowColourList() {
  // Filled once at the first use, then laid exactly over the item list until HidePicker, or
  // ShowPicker opening the panel again, hides it.
  if (colours_->count() == 0) {
    TStringList names;
    AddColourNames(names);
    for (const AnsiString& n : names) colours_->addItem(Q(n));
  }
  colours_->setGeometry(list_->geometry());
  colours_->show();
  colours_->raise();
}

void TMaterialPickerPanel::ListBox_ColorDblClick() {
  const QListWidgetItem* item = colours_->currentItem();
  if (item) owner_.WritePickedText(Picker.Kind, G(item->text()));
  HidePicker();
}

void TMaterialPickerPanel::CategoryMenuClick(const AnsiString& caption) {
  if (!Picker.ChooseCategory(caption)) model_.View().ShowHint("程序还没有保存"_gbk);
  ShowList();
}

void TMaterialPickerPanel::ListBox1DblClick() {
  // Also reached by Enter. The timer may still be running from the preview that the first click
  // started.
  timer_->stop();
  const int row = list_->currentRow();
  Picker.Selected = row;
  const TMaterialPicker::TPick pick = Picker.Pick(row);
  using W = TMaterialPicker::TPick::TWhat;
  // This outcome and the next are no pick yet: the panel stays open, with a new list or with the
  // colours over it.
  if (pick.what == W::Refreshed) {
    ShowList();
    return;
  }
  if (pick.what == W::Colours) {
    ShowColourList();
    return;
  }
  // The order counts: the text is in the statement panel before an action's defaults change the
  // statement, and both are done before the design preview starts.
  owner_.WritePickedText(Picker.Kind, pick.text);
  owner_.WritePickedText("sc_num", pick.frames);
  if (Picker.Kind == "act" && Picker.ApplyActionDefaults(pick.text)) owner_.PickedActionDefaultsApplied();
  if (pick.designPreview) owner_.StartPickedDesignPreview();
  HidePicker();
}

// --- Previews -------------------------------------------------------------------------------

void TMaterialPickerPanel::PreviewForStatement(const AnsiString& kind, const AnsiString& item,
                                               const AnsiString& figureText) {
  timer_->stop();
  // The list keeps its own kind; the second kind is stored because the timer asks
  // Picker.PreviewKind() what to step. A click in the list clears it.
  Picker.SecondKind = kind;
  const platform::TBitmap& paper = PaperPicture();
  const int frames = kind == "act" ? Preview.LoadAction(figureText, GetTrackText(item), paper.Width(), paper.Height())
                                   : Preview.LoadExpression(figureText, GetExpressionText(item), paper.Width(),
                                                            paper.Height());
  StartAnimation(frames);
  ShowPreviewGroup();
}

void TMaterialPickerPanel::StartAnimation(int frames) {
  labItem_->setText(Q(IntToText(frames) + "幅"_gbk));
  // Ticks count from 0. The callers paint the first picture right after this, and the timer
  // follows 100 ms later.
  frame_ = 0;
  timer_->start();
}

void TMaterialPickerPanel::ShowPreviewGroup() {
  Preview.PaintGroup(PaperPicture());
  ShowPaper();
}

void TMaterialPickerPanel::PreviewPickerItem(const AnsiString& item) {
  // Stopped first, so no tick of the former animation paints over the new preview. Picture files,
  // documents and the runtime's scenes are stills and leave it stopped.
  timer_->stop();
  owner_.PickerPreviewShown();
  const AnsiString kind = Picker.PreviewKind();
  platform::TBitmap& paper = PaperPicture();
  const int w = paper.Width(), h = paper.Height();
  if (kind == "sc") {
    if (IsPictureFileName(item)) {
      labItem_->clear();
      if (TPickerPreview::PaintPicture(paper, FindMaterialFile(item))) ShowPaper();
      return;
    }
    if (IsProjectFileName(item)) {
      // A document is shown, not opened: its first page on the paper, so
      // the open document and its modified mark stay as they are.
      labItem_->clear();
      if (TPickerPreview::PaintDocumentPage(paper, FindMaterialFile(item))) ShowPaper();
      return;
    }
    StartAnimation(Preview.LoadMaterial(GetMaterialText(item), w, h));
    ShowPreviewGroup();
    return;
  }
  if (kind == "act" || kind == "exp") {
    const bool action = kind == "act";
    AnsiString person;
    // The figure comes from the statement at SelStart. Outside the program's lines, or when
    // PersonParamOf gives a negative number, person stays empty and the picker has only the name
    // given for the kind.
    if (model_.SelStart >= 0 && model_.SelStart < model_.ProgramLines.Count()) {
      const AnsiString& line = model_.ProgramLines[model_.SelStart];
      const int n = PersonParamOf(StatementKeyword(line));
      if (n >= 0) person = StatementParamValue(line, n);
    }
    const AnsiString figure = Picker.PreviewFigureText(person, action ? "人物禾禾"_gbk : "人物鹿鹿"_gbk);
    const int frames = action ? Preview.LoadAction(figure, GetTrackText(item), w, h)
                              : Preview.LoadExpression(figure, GetExpressionText(item), w, h);
    StartAnimation(frames);
    ShowPreviewGroup();
    return;
  }
  if ((kind == "dz" || kind == "bk") && runtime_) {
    labItem_->clear();
    // The order matters: the runtime is reset, the background set ("dz" passes an empty name), the
    // item drawn and the frame rendered before it is copied to the paper.
    runtime_->KeepBackground = false;
    runtime_->xk_new({});
    runtime_->xk_bk(kind == "bk" ? item : AnsiString());
    if (kind == "dz") runtime_->xk_d(item);
    runtime_->RenderFrame();
    paper.Canvas->Draw(0, 0, runtime_->Frame());
    ShowPaper();
  }
}

void TMaterialPickerPanel::Timer_sortTimer() {
  // The first tick steps with 0, the next with 1. When Step returns false the timer is not started
  // again and the last picture stays.
  if (!Preview.Step(Picker.PreviewKind(), frame_)) return;  // ends on the last frame
  ShowPreviewGroup();
  ++frame_;
  timer_->start();
}

// --- Keys -------------------------------------------------------------------------------------

bool TMaterialPickerPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Up and Down return false, so the list moves its row itself; that sends no itemClicked and so
    // no preview. Enter picks and goes no further.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Return ||
        key->key() == Qt::Key_Enter) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ListBox1DblClick();
      return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    }
    // Backspace and Escape are passed as 8 and 27, other keys as their first ASCII character. A
    // key without text, or with a character from 128 up, leaves 0 and goes on to the list.
    char c = 0;
    if (key->key() == Qt::Key_Backspace) c = '\b';
    else if (key->key() == Qt::Key_Escape) c = 27;
    else if (!key->text().isEmpty() && key->text()[0].unicode() < 128) c = static_cast<char>(key->text()[0].unicode());
    if (c == 0) return false;
    if (Picker.ListKeyPress(c) == TMaterialPicker::TListKey::Hide) HidePicker();
    else ShowList();
    return true;  // Backspace never reaches the list
  }
  if (watched == search_) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      // Clearing sends textChanged, which empties the picker's search and shows the list again.
      search_->clear();
      return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
      search_->clear();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace hlxk
