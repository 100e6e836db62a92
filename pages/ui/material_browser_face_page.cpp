// The face builder page of the material browser: the preview panel that
// floats over the material list, the option panel of the make-person mode,
// the two labels with their menus and the part menu of a material taken
// from outside the person library.
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include "editor/page_services.h"
#include "foundation/material_files.h"
#include "foundation/service_settings.h"
#include "foundation/text_helpers.h"
#include "pages/ui/material_browser_dialog.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The parts as the menus offer them: 头发 人脸 眉毛 眼睛 耳朵 鼻子 嘴巴 套装.
struct TMenuPart {
  // Used three ways below: as the source of the menu name, as the value handed to the triggered
  // handlers, and as the data that the popup of Lab_Face reads back.
  TFacePart part;
  const char* accelerator;
};
// The letters must differ from one another, since both menus use this one table. E belongs to the
// eyes, so the ears take R.
constexpr TMenuPart kMenuParts[] = {{TFacePart::Hair, "H"},  {TFacePart::Face, "F"}, {TFacePart::Brows, "B"},
                                    {TFacePart::Eyes, "E"},  {TFacePart::Ears, "R"}, {TFacePart::Nose, "N"},
                                    {TFacePart::Mouth, "M"}, {TFacePart::Suit, "S"}};

// The random face's order; the hair comes last.
constexpr TFacePart kRandomOrder[] = {TFacePart::Face, TFacePart::Brows, TFacePart::Eyes, TFacePart::Nose,
                                      TFacePart::Mouth, TFacePart::Ears, TFacePart::Suit};

}  // namespace

// The paint box of the preview: shows the builder's parts, moves and scales
// the hair, drags its panel over the list and saves the hair's place.
class TFacePreviewBox final : public QWidget {
 public:
  // The panel is the Qt parent and also the widget that a drag moves, so the box itself stays
  // fixed inside it.
  TFacePreviewBox(Tdlg_sc& browser, QWidget* panel) : QWidget(panel), browser_(browser), panel_(panel) {
    setObjectName(QStringLiteral("PaintBox1"));
    setFixedSize(TFaceBuilder::kPreviewSize, TFaceBuilder::kPreviewSize);
    // Without tracking, Qt reports moves only while a button is down, and the cursor over the hair
    // would not change on hovering.
    setMouseTracking(true);
  }

 protected:
  // Draws from the state in browser_.Face each time and keeps no picture of its own, so a change
  // there needs no more than an update() to be seen.
  void paintEvent(QPaintEvent*) override {
    platform::TBitmap bitmap(TFaceBuilder::kPreviewSize, TFaceBuilder::kPreviewSize);
    browser_.Face.Paint(bitmap, SuitOnly());
    QPainter(this).drawImage(0, 0, bitmap.Image());
  }
  // The press settles what the drag will do until the release: on the hair it moves the hair,
  // elsewhere the whole panel.
  void mousePressEvent(QMouseEvent* e) override {
    last_ = e->position().toPoint();
    movingHair_ = browser_.Face.HairAt(last_.x(), last_.y());
    dragFrom_ = e->globalPosition().toPoint();
    panelFrom_ = panel_->pos();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    if (e->buttons() == Qt::NoButton) {
      setCursor(browser_.Face.HairAt(at.x(), at.y()) ? Qt::SizeAllCursor : Qt::ArrowCursor);
      return;
    }
    if (movingHair_) {
      // Hair moves step by step from the previous event: from (40, 50) to (43, 48) passes 3 and
      // -2. That is why last_ must advance after each step, or the same distance would be added
      // again.
      browser_.Face.MoveHair(at.x() - last_.x(), at.y() - last_.y());
      last_ = at;
      setToolTip(Q(browser_.View() == Tdlg_sc::TView::Folder ? "推动鼠标滚轮缩放头发,双击保存设置"_gbk
                                                               : "推动鼠标滚轮缩放头发"_gbk));
      update();
      return;
    }
    // The panel stays inside the list it floats over.
    const QWidget* room = panel_->parentWidget();
    // Measured from the press in global coordinates, because the box travels with the panel and
    // positions local to it would shift under the mouse.
    QPoint to = panelFrom_ + (e->globalPosition().toPoint() - dragFrom_);
    // A room 400 wide and a panel 150 wide allow x from 0 to 250. The inner max keeps the upper
    // bound at 0 when the room is narrower than the panel, since std::clamp requires the bounds in
    // order.
    to.setX(std::clamp(to.x(), 0, std::max(0, room->width() - panel_->width())));
    to.setY(std::clamp(to.y(), 0, std::max(0, room->height() - panel_->height())));
    panel_->move(to);
  }
  void mouseReleaseEvent(QMouseEvent*) override { movingHair_ = false; }
  void wheelEvent(QWheelEvent* e) override {
    // An empty rectangle means there is no hair to scale.
    if (browser_.GetHairBounds() == TRectD{}) return;
    browser_.Face.ScaleHair(e->angleDelta().y() < 0 ? 0.97 : 1.03);
    update();
    e->accept();
  }
  // The scaling hint has served its purpose and goes away. The box is redrawn only when the place
  // was really saved.
  void mouseDoubleClickEvent(QMouseEvent*) override {
    setToolTip({});
    if (browser_.SaveHairPlace()) update();
  }

 private:
  bool SuitOnly() const;

  Tdlg_sc& browser_;
  QWidget* panel_;
  // last_ is in box coordinates and follows a hair drag; dragFrom_ (global) and panelFrom_ (in the
  // panel's parent) keep their values from the press.
  QPoint last_, dragFrom_, panelFrom_;
  bool movingHair_ = false;
};

// Creates the widgets and menus in their hidden state; StartFaceBuilder shows them. The handlers
// use PaintBox1, Lab_Face and LabMenu, so this has to run before any of the face methods.
void Tdlg_sc::BuildFaceBuilder() {
  // The preview floats over the material list.
  PnHair = new QWidget(ListView1->viewport());
  PnHair->setObjectName(QStringLiteral("PnHair"));
  // Two pixels more than the preview leave room for the 1 pixel border on each side; the box
  // therefore sits at (1, 1).
  PnHair->setFixedSize(TFaceBuilder::kPreviewSize + 2, TFaceBuilder::kPreviewSize + 2);
  PnHair->setAutoFillBackground(true);
  PnHair->setStyleSheet(QStringLiteral("#PnHair { border: 1px solid gray; }"));
  PaintBox1 = new TFacePreviewBox(*this, PnHair);
  PaintBox1->move(1, 1);
  PnHair->hide();

  PnFace = new QWidget(this);
  PnFace->setObjectName(QStringLiteral("PnFace"));
  auto* options = new QHBoxLayout(PnFace);
  options->setContentsMargins(2, 0, 2, 0);
  const auto check = [this, options](QCheckBox*& box, const char* name, const AnsiString& caption) {
    box = new QCheckBox(Q(caption), PnFace);
    box->setObjectName(QString::fromLatin1(name));
    options->addWidget(box);
  };
  check(CB_Head, "CB_Head", "大头"_gbk);
  check(CB_Kid, "CB_Kid", "小孩"_gbk);
  check(CB_cartoon, "CB_cartoon", "卡通"_gbk);
  CB_cartoon->setChecked(true);
  options->addStretch(1);
  PnFace->hide();
  // The kid setting changes the preview at once. CB_Head and CB_cartoon get no handler here;
  // BigHead() and Cartoon() read them when asked.
  connect(CB_Kid, &QCheckBox::toggled, this, [this](bool on) {
    Face.SetKid(on);
    PaintBox1->update();
  });

  Lab_Face = new QLabel(this);
  Lab_Face->setObjectName(QStringLiteral("Lab_Face"));
  // Makes Qt emit customContextMenuRequested, which the handler below needs to filter LabMenu
  // before it opens.
  Lab_Face->setContextMenuPolicy(Qt::CustomContextMenu);
  Lab_Face->installEventFilter(this);
  Lab_FaceB = new QLabel(this);
  Lab_FaceB->setObjectName(QStringLiteral("Lab_FaceB"));
  Lab_FaceB->installEventFilter(this);
  Lab_Face->hide();
  Lab_FaceB->hide();

  FaceMenu = new QMenu(this);
  FaceMenu->setObjectName(QStringLiteral("FaceMenu"));
  LabMenu = new QMenu(this);
  LabMenu->setObjectName(QStringLiteral("LabMenu"));
  for (const TMenuPart& m : kMenuParts) {
    const AnsiString name = FacePartCategory(m.part);
    // For the hair this gives "(&H)", which Qt shows as (H) with the H underlined as the shortcut.
    const AnsiString key = "(&"_gbk + m.accelerator + ")";
    connect(FaceMenu->addAction(Q(name + key)), &QAction::triggered, this, [this, m] { RecordPendingPart(m.part); });
    QAction* clear = LabMenu->addAction(Q("删除"_gbk + name + key));
    clear->setData(static_cast<int>(m.part));
    connect(clear, &QAction::triggered, this, [this, m] {
      Face.ClearPart(m.part);
      UpdateFaceLabels();
      PaintBox1->update();
    });
  }
  connect(Lab_Face, &QLabel::customContextMenuRequested, this, [this](const QPoint& at) {
    // QAction::isVisible reports the flag just set, not whether the menu is on screen, so it can
    // be tested before the popup. With no part chosen, no empty menu opens.
    bool any = false;
    for (QAction* a : LabMenu->actions()) {
      a->setVisible(Face.Chosen(static_cast<TFacePart>(a->data().toInt())));
      any = any || a->isVisible();
    }
    if (any) LabMenu->popup(Lab_Face->mapToGlobal(at));
  });
}

bool TFacePreviewBox::SuitOnly() const { return browser_.FacePreviewShowsSuit(); }

// True in two cases: the suit category of the person library is open, or the folder page was
// entered from it and rememberedCategory_ still names it.
bool Tdlg_sc::FacePreviewShowsSuit() const {
  const AnsiString suit = FacePartCategory(TFacePart::Suit);
  return (kind_ == TLibraryKind::Person && category_ == suit) || rememberedCategory_ == suit;
}

// Empty outside the person library, even if the category there has the name of a part.
std::optional<TFacePart> Tdlg_sc::ShownFacePart() const {
  if (view_ != TView::Library || kind_ != TLibraryKind::Person) return std::nullopt;
  return FacePartOfCategory(category_);
}

// Call it before the dialog is shown, since showEvent reads facePage_ and makePerson_. facePage_
// must be set before the two updates at the end, which hide everything while it is false.
void Tdlg_sc::StartFaceBuilder(bool makePerson) {
  makePerson_ = makePerson;
  if (!Face.HasFacePreview()) Face.BuildFacePreview();
  if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
  const QTreeWidgetItem* node = TreeView1->currentItem();
  // With no node, or with 综合, the page would start without a part to choose, so it opens on the
  // hair.
  if (node == nullptr || node->text(0) == Q("综合"_gbk)) SelectCategoryNode("头发"_gbk);
  PnFace->setVisible(makePerson);
  facePage_ = true;
  UpdateFaceLabels();
  UpdateFacePreview();
}

void Tdlg_sc::ClearFaceParts() {
  Face.ClearParts();
  UpdateFaceLabels();
  PaintBox1->update();
}

void Tdlg_sc::ChooseFacePart(TFacePart part, const AnsiString& text) {
  Face.ChoosePart(part, text);
  UpdateFaceLabels();
  PaintBox1->update();
}

// Second half of a double-click on foreign material: FaceEntryDoubleClicked stored the text, the
// menu supplies the part. Clearing the text uses it up, so another call without a new double-click
// does nothing.
void Tdlg_sc::RecordPendingPart(TFacePart part) {
  if (pendingText_.empty()) return;
  Face.RecordPart(part, pendingText_);
  pendingText_.clear();
  UpdateFaceLabels();
}

void Tdlg_sc::UpdateFaceLabels() {
  Lab_Face->setVisible(facePage_);
  Lab_FaceB->setVisible(facePage_);
  Lab_Face->setText(facePage_ ? Q(Face.ChosenLabel()) : QString());
  Lab_FaceB->setText(facePage_ ? Q(Face.MissingLabel()) : QString());
}

void Tdlg_sc::UpdateFacePreview() {
  // The preview also stays up on pages that show no part, as long as a category is remembered for
  // the folder page.
  const bool show = facePage_ && (ShownFacePart().has_value() || !rememberedCategory_.empty());
  PnHair->setVisible(show);
  if (show) {
    PnHair->raise();
    PaintBox1->update();
  }
}

// Assigns the clicked entry to a part: the one whose category is open in the library, or the
// remembered one in the folder view. Elsewhere a click changes nothing.
void Tdlg_sc::FaceEntryClicked(int row) {
  if (!facePage_ || row < 0 || row >= names_.Count()) return;
  if (EqualsNoCase(names_[row], OwnDrawingBlockName())) return;
  if (const std::optional<TFacePart> part = ShownFacePart()) {
    ChooseFacePart(*part, EntryText(row));
    return;
  }
  if (view_ == TView::Folder && !rememberedCategory_.empty())
    if (const std::optional<TFacePart> part = FacePartOfCategory(rememberedCategory_))
      ChooseFacePart(*part, EntryText(row));
}

// True means the double-click was dealt with here; false leaves it to the caller.
bool Tdlg_sc::FaceEntryDoubleClicked(int row) {
  if (!facePage_ || row < 0 || row >= names_.Count()) return false;
  if (ShownFacePart().has_value()) {
    if (!EqualsNoCase(names_[row], OwnDrawingBlockName())) return false;
    // The child's own drawings of that part: the folder page, where a
    // click assigns a file to the part.
    rememberedCategory_ = category_;
    // The category is remembered before the switch, because setCurrentIndex emits its signal at
    // once and whatever reacts to it may already need the value.
    PageControl1->setCurrentIndex(1);
    return true;
  }
  // The single click has already assigned the file to the remembered part, so no menu is needed.
  if (view_ == TView::Folder && !rememberedCategory_.empty()) return false;
  pendingText_ = EntryText(row);
  if (pendingText_.empty()) return true;
  // popup returns at once, before a part is picked. The text therefore waits in pendingText_ and
  // not in a local variable.
  FaceMenu->popup(QCursor::pos());
  return true;
}

void Tdlg_sc::RandomFace() {
  if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
  const auto pick = [this](TFacePart part) {
    SelectCategoryNode(FacePartCategory(part));
    int count = ListView1->count();
    // The own-drawing entry stands for files, not for a part.
    if (count > 0 && EqualsNoCase(names_[count - 1], OwnDrawingBlockName())) --count;
    // Row 0 is never picked, so at least two rows are needed. With five rows of which the last is
    // the own-drawing entry, count is 4, bounded(3) gives 0 to 2 and the row is 1 to 3.
    if (count < 2) return;
    const int row = 1 + QRandomGenerator::global()->bounded(count - 1);
    ListView1->setCurrentRow(row);
    Face.ChoosePart(part, EntryText(row));
  };
  // The picks run suppressed; afterwards the preview is built once and the chosen parts are built
  // in an order of their own, with the ears before the mouth.
  Face.SetSuppressed(true);
  for (TFacePart part : kRandomOrder) pick(part);
  Face.SetSuppressed(false);
  Face.BuildFacePreview();
  for (TFacePart part : {TFacePart::Brows, TFacePart::Eyes, TFacePart::Nose, TFacePart::Ears, TFacePart::Mouth,
                         TFacePart::Suit})
    if (Face.Chosen(part)) Face.BuildPart(part);
  // Picked after the suppression has ended. It also leaves the tree on the hair category, so the
  // preview stays visible after the update below.
  pick(TFacePart::Hair);
  UpdateFaceLabels();
  UpdateFacePreview();
}

// Writes the hair with its present place back into the selected file of the folder view. False
// means nothing was saved: another view, no file, no hair or a failed write.
bool Tdlg_sc::SaveHairPlace() {
  if (view_ != TView::Folder) return false;
  const AnsiString file = GetSelectedFile();
  if (file.empty()) return false;
  const AnsiString hair = Face.HairWithPlace();
  if (hair.empty()) return false;
  const AnsiString name = platform::ChangeFileExt(platform::ExtractFileName(file), "");
  const platform::FileResult written = WriteMaterialFile(file, name, 0, hair, false);
  if (!written) {
    platform::Ui().ShowMessage(platform::SaveFailedMessage(written, file), "提示"_gbk, platform::kMsgOk);
    return false;
  }
  // Recorded only after the write succeeded, so a failed save leaves the builder's record as it
  // was.
  Face.RecordPart(TFacePart::Hair, hair);
  MarkFileSaved(file);
  return true;
}

void Tdlg_sc::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SpeedButton1->setVisible(!WebServiceBase().empty());
  // The delay lets the dialog appear first. It may be closed again within those 100 ms, hence the
  // second test; the timer is also dropped if the dialog is destroyed.
  if (facePage_ && makePerson_)
    QTimer::singleShot(100, this, [this] {
      if (isVisible() && facePage_) RandomFace();
    });
}

// Accepting, rejecting and closing a QDialog all end here, so the face state is reset on every way
// out. The chosen parts and check boxes are kept, because the choice is read after exec returns.
void Tdlg_sc::done(int result) {
  facePage_ = false;
  rememberedCategory_.clear();
  pendingText_.clear();
  PnFace->hide();
  PnHair->hide();
  UpdateFaceLabels();
  QDialog::done(result);
}

// --- The face builder behind the main window's face composition ------------------------

namespace {

// Window and choice in one object without data of its own: each answer is read from the shared
// browser dialog at the time of the call.
class TBrowserFaceBuilder final : public TFaceBuilderWindow, public TFaceBuilderChoice {
 public:
  int Run(bool makePerson, bool keepParts) override {
    Tdlg_sc& browser = MaterialBrowser();
    browser.InitBrowser(1);
    browser.StartFaceBuilder(makePerson);
    browser.Editing = true;
    // Follows StartFaceBuilder but precedes exec. For a new person the random face is picked
    // later, from showEvent, and so is not cleared here.
    if (!keepParts) browser.ClearFaceParts();
    const int result = browser.exec();
    browser.Editing = false;
    return result;
  }
  TFaceBuilderChoice& Choice() override { return *this; }
  bool HasPart(std::string_view key) override {
    const std::optional<TFacePart> part = FacePartOfKey(key);
    // A key that names no part yields false without asking the builder.
    return part && Browser().Face.Chosen(*part);
  }
  // Without the library's placing frames: the head places the part.
  AnsiString PartForAngle(std::string_view key, int angle) override {
    return WithoutPlacingFrames(Browser().GetFacePartText(AnsiString(key), angle));
  }
  bool LastFrontal() override { return Browser().Face.Frontal; }
  TRectD FaceBounds() override { return Browser().GetFaceBounds(); }
  TRectD HairBounds() override { return Browser().GetHairBounds(); }
  AnsiString SuitText() override { return Browser().Face.PartText(TFacePart::Suit); }
  bool BigHead() override { return Browser().CB_Head->isChecked(); }
  bool Cartoon() override { return Browser().CB_cartoon->isChecked(); }
  bool Kid() override { return Browser().CB_Kid->isChecked(); }
  AnsiString SelectedFile() override { return Browser().GetSelectedFile(); }

 private:
  static Tdlg_sc& Browser() { return MaterialBrowser(); }
};

TBrowserFaceBuilder& BrowserFaceBuilder() {
  static TBrowserFaceBuilder builder;
  return builder;
}

}  // namespace

void InstallFaceBuilderWindow(bool on) { SetFaceBuilderWindow(on ? &BrowserFaceBuilder() : nullptr); }

}  // namespace hlxk
