/*
 * Shows materials as a thumbnail grid, taken either from a built-in library by category or from a
 * folder of files. view_ says which source is on show; kind_, category_ and TypeFilter narrow the
 * library, and folder_ names the folder. FillMaterialList and FillFolderList rebuild the grid,
 * whose rows share their numbers with names_ and drawn_, and thumbnails follow later from a timer,
 * for the rows in sight. Callers run InitBrowser, then exec, and read the selection afterwards;
 * the window ends with 1 for a choice, 2 for cancel and 6 for editing.
 */
#include "pages/ui/material_browser_dialog.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "blockeditor/block_editor_dialogs.h"
#include "foundation/file_helpers.h"
#include "foundation/list_folder_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/service_settings.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/folder_picker.h"
#include "foundation/ui/form_lookup.h"
#include "pages/ui/file_over_dialog.h"
#include "pages/ui/material_group_list_dialog.h"
#include "pages/ui/material_widgets.h"
#include "pages/ui/online_material_dialog.h"
#include "platform/canvas.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

int Ask(const AnsiString& text, int type) { return platform::Ui().ShowMessage(text, "提示"_gbk, type); }
void Tell(const AnsiString& text) { Ask(text, platform::kMsgOk); }

// The question before a pasted file replaces one of the same name, asked
// in the kept box Tdlg_file_over.
class TPasteOverQuestion final : public TOverwriteQuestion {
 public:
  TOverwriteAnswer AskOverwrite(const AnsiString& fileName) override {
    switch (FileOverQuestion().Ask("文件\""_gbk + fileName + "\"存在，覆盖吗？"_gbk)) {
      case Tdlg_file_over::kOverwrite:
        return TOverwriteAnswer::Overwrite;
      case Tdlg_file_over::kSkip:
        return TOverwriteAnswer::Skip;
      case Tdlg_file_over::kOverwriteAll:
        return TOverwriteAnswer::OverwriteAll;
      default:
        return TOverwriteAnswer::Cancel;
    }
  }
};

class TExportOverQuestion final : public TExportQuestion {
 public:
  bool AgreeOverwrite() override { return Ask("有同名文件，全部要覆盖吗？"_gbk, platform::kMsgYesNo) == platform::kIdYes; }
};

// CategoryChanged compares the tree's text with the first and last captions to pick the general
// and tutorial libraries. The captions between them are passed on as person category names, so a
// change of wording here must be matched there and in the library data.
const char* const kCategories[] = {"综合", "头发", "人脸", "眉毛", "眼睛", "鼻子", "嘴巴", "耳朵", "套装", "教学"};

// "D:\pics" gives "D"; a path without a colon in second place, such as a network share, gives an
// empty drive.
AnsiString DriveOf(const AnsiString& folder) {
  return folder.size() >= 2 && folder[1] == ':' ? folder.substr(0, 1) : AnsiString();
}

}  // namespace

Tdlg_sc::Tdlg_sc(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tdlg_sc"));
  setWindowTitle(Q("素材"_gbk));
  auto* column = new QVBoxLayout(this);
  auto* title = new QHBoxLayout;
  auto* pnt = new QLabel(Q("素  材"_gbk), this);
  pnt->setObjectName(QStringLiteral("PnT"));
  title->addWidget(pnt, 1);
  LabFind = new QLabel(this);
  LabFind->setObjectName(QStringLiteral("LabFind"));
  title->addWidget(LabFind);
  SpeedButton43 = MaterialTextButton(this, "关闭"_gbk);
  SpeedButton43->setObjectName(QStringLiteral("SpeedButton43"));
  title->addWidget(SpeedButton43);
  column->addLayout(title);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // 系统素材: the categories and the type buttons.
  auto* library = new QWidget(PageControl1);
  auto* libraryRow = new QHBoxLayout(library);
  TreeView1 = new QTreeWidget(library);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  TreeView1->setMaximumWidth(110);
  TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const char* c : kCategories) new QTreeWidgetItem(TreeView1, QStringList(QString::fromUtf8(c)));
  // Left, also while a person category hides the type buttons.
  libraryRow->addWidget(TreeView1, 0, Qt::AlignLeft);
  PnType = new QWidget(library);
  PnType->setObjectName(QStringLiteral("PnType"));
  typeRow_ = new QHBoxLayout(PnType);
  typeRow_->setContentsMargins(1, 1, 1, 1);
  typeRow_->setSpacing(1);
  // This stretch stays the last item of the row; RebuildTypeButtons inserts its buttons in front
  // of it, which keeps them at the left.
  typeRow_->addStretch(1);
  libraryRow->addWidget(PnType, 1, Qt::AlignTop);
  PageControl1->addTab(library, Q("系统素材"_gbk));
  // 自绘素材: the folder.
  auto* folder = new QWidget(PageControl1);
  auto* folderRow = new QHBoxLayout(folder);
  DirectoryListBox1 = new TDirectoryList(folder);
  DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
  DirectoryListBox1->setMaximumHeight(110);
  folderRow->addWidget(DirectoryListBox1, 1);
  auto* folderButtons = new QVBoxLayout;
  LabPath = new QLabel(folder);
  LabPath->setObjectName(QStringLiteral("LabPath"));
  // The pointer is taken by reference, so the helper fills the member itself while it names the
  // button and stacks it in the column.
  const auto button = [this, folder, folderButtons](QToolButton*& b, const char* name, const AnsiString& caption) {
    b = MaterialTextButton(folder, caption);
    b->setObjectName(QString::fromLatin1(name));
    folderButtons->addWidget(b);
  };
  button(SB2, "SB2", "上层文件夹"_gbk);
  button(SB0, "SB0", "我的资源"_gbk);
  button(SpeedButton4, "SpeedButton4", "我的项目"_gbk);
  button(SB1, "SB1", "历史文件夹"_gbk);
  folderRow->addLayout(folderButtons);
  // 更多素材: made hidden, offered while a web service is set up when the
  // browser shows (showEvent).
  SpeedButton1 = MaterialTextButton(this, "更多素材"_gbk);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setToolTip(Q("从网上下载更多素材"_gbk));
  SpeedButton1->hide();
  // The title row holds the heading, LabFind and the close button at this point, so count() - 1 =
  // 2 puts the new button just before the close button.
  title->insertWidget(title->count() - 1, SpeedButton1);
  PageControl1->addTab(folder, Q("自绘素材"_gbk));
  PageControl1->setMaximumHeight(170);
  column->addWidget(PageControl1);
  // Adding the label to the outer layout takes it off the folder page, so the tab widget no longer
  // hides it with that page; ShowPage has to do so.
  column->addWidget(LabPath);

  ListView1 = MaterialThumbnailList(this, true);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->installEventFilter(this);
  column->addWidget(ListView1, 1);
  // This comes before the bottom row is laid out, because that row takes in Lab_Face, Lab_FaceB
  // and PnFace.
  BuildFaceBuilder();
  auto* buttons = new QHBoxLayout;
  auto* faceLabels = new QVBoxLayout;
  faceLabels->addWidget(Lab_Face);
  faceLabels->addWidget(Lab_FaceB);
  buttons->addLayout(faceLabels);
  buttons->addWidget(PnFace);
  buttons->addStretch(1);
  SpeedButton2 = MaterialTextButton(this, "确定"_gbk);
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  SpeedButton3 = MaterialTextButton(this, "取消"_gbk);
  SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
  buttons->addWidget(SpeedButton2);
  buttons->addWidget(SpeedButton3);
  column->addLayout(buttons);
  // The menu must exist before the first thumbnails are drawn, since PaintVisibleThumbnails reads
  // its ShowSize item.
  BuildMenu();

  connect(SpeedButton2, &QToolButton::clicked, this, [this] { Confirm(); });
  connect(SpeedButton3, &QToolButton::clicked, this, &Tdlg_sc::reject);
  connect(SpeedButton43, &QToolButton::clicked, this, &Tdlg_sc::reject);
  // A face entry gets the first say: the double click confirms the window only when
  // FaceEntryDoubleClicked returns false.
  connect(ListView1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (!FaceEntryDoubleClicked(ListView1->row(item))) Confirm();
  });
  connect(ListView1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { FaceEntryClicked(ListView1->row(item)); });
  connect(ListView1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    UpdateMenu();
    PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
  });
  // Only the edit key opens the caption editor, which leaves the double click free to confirm.
  ListView1->setEditTriggers(QAbstractItemView::EditKeyPressed);
  connect(ListView1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { CaptionEdited(item); });
  connect(ListView1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SchedulePaint(); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { ShowPage(index); });
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { CategoryChanged(); });
  connect(DirectoryListBox1, &TDirectoryList::DirectoryChanged, this, [this] {
    // While the library is on show, a change in the directory box must not replace its entries
    // with files.
    if (view_ != TView::Folder) return;
    folder_ = DirectoryListBox1->Directory();
    FillFolderList();
  });
  connect(SpeedButton1, &QToolButton::clicked, this, [] { OpenOnlineMaterialList(); });
  connect(SB2, &QToolButton::clicked, this, [this] { OpenFolder(FolderOneLevelUp(folder_)); });
  connect(SB0, &QToolButton::clicked, this, [this] { OpenFolder(UserResourceFolder); });
  connect(SpeedButton4, &QToolButton::clicked, this, [this] {
    if (ProgramWorkFolder.empty()) {
      Tell("还没有打开项目文件夹"_gbk);
      return;
    }
    OpenFolder(ProgramWorkFolder);
  });
  connect(SB1, &QToolButton::clicked, this, [this] {
    QMenu menu(this);
    for (const AnsiString& caption : HistoryCaptions()) {
      // Shown as the file system writes the folder.
      QAction* a = menu.addAction(Q(platform::DisplayPath(FolderOfMenuCaption(caption))));
      // The raw caption is captured instead of the action's text, because that text went through
      // DisplayPath and FolderOfMenuCaption expects the caption as the history gave it.
      connect(a, &QAction::triggered, this, [this, caption] { ShowHistoryFolder(caption); });
    }
    if (!menu.isEmpty()) menu.exec(QCursor::pos());
  });

  history_.Load(MaterialHistoryFileName());
  UpdateHistoryButton();
  resize(6 * (kMaterialThumb + 16) + 60, 3 * (kMaterialThumb + 28) + 260);
  // Setting the current category fires currentItemChanged and so runs CategoryChanged. It stands
  // last because that handler works with the list, the labels and the connections made above.
  TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

Tdlg_sc::~Tdlg_sc() {
  TBrowserPlace place{DriveOf(folder_), folder_};
  // An unknown place is not written, so the ini file keeps what it held before.
  if (place.Known()) WriteBrowserPlace(MaterialBrowserIniFileName(), place);
}

Tdlg_sc& MaterialBrowser() {
  // Without a parent: it opens above whichever window the user works in.
  return *FindOrCreateForm<Tdlg_sc>("Tdlg_sc");
}

// Only the first call has an effect, because the browser is kept and should stay where the user
// left it. The mode therefore matters just once: 1 refills the library list and 0 the folder list,
// each only if that view is already on show.
void Tdlg_sc::InitBrowser(int mode) {
  if (initialised_) return;
  initialised_ = true;
  const TBrowserPlace place = ReadBrowserPlace(MaterialBrowserIniFileName());
  // A saved folder that has since been removed is passed over, and the user's resource folder
  // takes its place unless folder_ is already set.
  if (!place.folder.empty() && platform::DirectoryExists(place.folder)) folder_ = place.folder;
  if (folder_.empty()) folder_ = UserResourceFolder;
  if (mode == 1 && view_ == TView::Library) FillMaterialList();
  if (mode == 0 && view_ == TView::Folder) FillFolderList();
}

void Tdlg_sc::OpenFolder(const AnsiString& path) {
  const AnsiString folder = StripTrailingBackslash(Trim(path));
  if (folder.empty()) return;
  if (!platform::DirectoryExists(folder)) {
    Tell("文件夹不存在："_gbk + platform::DisplayPath(folder));
    return;
  }
  // folder_ is set before the tab is switched, because ShowPage reads it to fill the page. With
  // the folder page already in front, no tab change would fire, so the box and the list are then
  // filled directly.
  folder_ = folder;
  if (PageControl1->currentIndex() != 1) {
    PageControl1->setCurrentIndex(1);  // fills the folder view
    return;
  }
  DirectoryListBox1->SetDirectory(folder_);
  FillFolderList();
}

void Tdlg_sc::ShowPage(int index) {
  // Letters typed for the old list mean nothing in the new one, so the search starts afresh on
  // each page change.
  letters_.clear();
  LabFind->clear();
  if (index == 1) {
    kind_ = TLibraryKind::General;
    category_.clear();
    view_ = TView::Folder;
    if (folder_.empty()) folder_ = UserResourceFolder;
    if (!folder_.empty()) DirectoryListBox1->SetDirectory(folder_);
    FillFolderList();
  } else {
    view_ = TView::Library;
    FillMaterialList();
  }
  LabPath->setVisible(view_ == TView::Folder);
  UpdateFacePreview();
}

void Tdlg_sc::CategoryChanged() {
  letters_.clear();
  LabFind->clear();
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (node == nullptr) return;
  const AnsiString text = platform::QStringToGbk(node->text(0));
  // Any caption other than the two tested below counts as a person category.
  TLibraryKind kind = TLibraryKind::Person;
  if (text == "综合"_gbk) kind = TLibraryKind::General;
  if (text == "教学"_gbk) kind = TLibraryKind::Tutorial;
  // Among person categories the kind stays the same and only the name differs, so both are
  // compared. Choosing the category already on show keeps the list and its selection, unless the
  // list is empty.
  const bool changed = kind != kind_ || (kind == TLibraryKind::Person && !EqualsNoCase(text, category_));
  if (!changed && ListView1->count() > 0) return;
  kind_ = kind;
  category_ = kind == TLibraryKind::Person ? text : AnsiString();
  // The filter is emptied before the list is filled, because FillMaterialList rebuilds the type
  // buttons only without a filter.
  TypeFilter.clear();
  // In the folder view the choice is only noted, so that a category change cannot overwrite the
  // listed files.
  if (view_ == TView::Library) FillMaterialList();
  UpdateFacePreview();
}

// Outside the person library this does nothing, while SelectCategoryNode moves the tree whatever
// is on show.
void Tdlg_sc::SelectCategory(const AnsiString& name) {
  if (kind_ == TLibraryKind::Person) SelectCategoryNode(name);
}

void Tdlg_sc::SelectCategoryNode(const AnsiString& name) {
  for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
    if (EqualsNoCase(platform::QStringToGbk(TreeView1->topLevelItem(i)->text(0)), name)) {
      // The rest happens through the tree's change signal, which runs CategoryChanged. A name that
      // matches no node leaves the tree as it is.
      TreeView1->setCurrentItem(TreeView1->topLevelItem(i));
      return;
    }
}

// The result may be null, and FillMaterialList and GetBlockText test for it; they then give an
// empty list and an empty text.
const TStringList* Tdlg_sc::LibraryList() const {
  switch (kind_) {
    case TLibraryKind::General: return &BuiltInMaterialList(BuiltInMaterials::Common);
    case TLibraryKind::Person: return &BuiltInMaterialList(BuiltInMaterials::Persons);
    case TLibraryKind::Tutorial: return TutorialMaterialList();
  }
  return nullptr;
}

// The grid, names_ and drawn_ are read with the same row number, so they must be emptied together.
void Tdlg_sc::ClearList() {
  ListView1->clear();
  names_.Clear();
  drawn_.clear();
}

void Tdlg_sc::AddEntry(const AnsiString& name) {
  // Made whole before it joins the list, so that the list takes it in one
  // step instead of telling of each change to it.
  auto* item = new QListWidgetItem(Q(name));
  item->setTextAlignment(Qt::AlignHCenter);
  // The room of its thumbnail is kept while the thumbnail is not drawn yet.
  item->setSizeHint(ListView1->gridSize());
  // A file's caption is edited in place (F2) to rename it.
  if (view_ == TView::Folder) item->setFlags(item->flags() | Qt::ItemIsEditable);
  // The three additions belong together: the new entry gets the same last row number in the grid,
  // in names_ and in drawn_.
  ListView1->addItem(item);
  names_.Add(name);
  drawn_.push_back(false);
}

void Tdlg_sc::FillMaterialList() {
  ClearList();
  const TStringList* list = LibraryList();
  std::vector<TLibraryEntry> entries;
  if (list != nullptr)
    entries = kind_ == TLibraryKind::Person ? ListPersonEntries(*list, category_) : ListLibraryEntries(*list);
  // Types are collected from the unfiltered entries, so the row offers each of them. With a filter
  // set the buttons are left alone, which also matters because SetTypeFilter runs inside a
  // button's click and a rebuild would delete that very button.
  if (TypeFilter.empty()) RebuildTypeButtons(kind_ == TLibraryKind::General ? LibraryTypes(entries) : TStringList());
  for (const TLibraryEntry& e : entries)
    if (kind_ != TLibraryKind::General || PassesTypeFilter(e, TypeFilter)) AddEntry(e.name);
  if (ListView1->count() > 0) ListView1->setCurrentRow(0);
  SchedulePaint();
}

void Tdlg_sc::SetTypeFilter(const AnsiString& filter) {
  TypeFilter = filter;
  FillMaterialList();
}

void Tdlg_sc::RebuildTypeButtons(const TStringList& types) {
  // The old buttons are deleted at once, so this must not run from one of their own click
  // handlers.
  for (QToolButton* b : TypeButtons) delete b;
  TypeButtons.clear();
  PnType->setVisible(!types.Empty());
  if (types.Empty()) return;
  TStringList captions = types;
  captions.Add("其他"_gbk);
  for (int i = 0; i < captions.Count(); ++i) {
    QToolButton* b = MaterialTextButton(PnType, captions[i]);
    b->setObjectName(QStringLiteral("TypeButton%1").arg(i));
    b->setAutoRaise(true);
    // Each lambda needs its own copy of the caption, since the captions list is gone once this
    // method returns.
    const AnsiString filter = captions[i];
    connect(b, &QToolButton::clicked, this, [this, filter] { SetTypeFilter(filter); });
    // With only the stretch in the row, count() - 1 is 0 for the first button and 1 for the
    // second, so the buttons keep the order of the captions.
    typeRow_->insertWidget(typeRow_->count() - 1, b);
    TypeButtons.push_back(b);
  }
}

void Tdlg_sc::FillFolderList() {
  PnType->hide();
  letters_.clear();
  LabFind->clear();
  ClearList();
  LabPath->setText(Q(platform::DisplayPath(folder_)));
  UpdateHistoryButton();  // the shown folder is not offered
  for (const AnsiString& name : ListFolderMaterials(folder_)) AddEntry(name);
  // Making the first row current also selects it, so SelectedCaption and the Enter key have an
  // entry to work with right away.
  if (ListView1->count() > 0) ListView1->setCurrentRow(0);
  SchedulePaint();
}

// Keeps the folder view in step with a file saved while it is shown, without reading the folder
// again. A known name gets a fresh thumbnail, a new one is appended at the end. Saves into other
// folders, or while the library is on show, are ignored.
void Tdlg_sc::MarkFileSaved(const AnsiString& path) {
  if (view_ != TView::Folder || !SameFolder(platform::ExtractFileDir(path), folder_)) return;
  const AnsiString name = platform::ChangeFileExt(platform::ExtractFileName(path), "");
  for (int i = 0; i < names_.Count(); ++i)
    if (EqualsNoCase(names_[i], name)) {
      // PaintVisibleThumbnails skips rows marked as drawn, so without clearing the flag the old
      // picture's replacement would never be made.
      drawn_[static_cast<size_t>(i)] = false;
      ListView1->item(i)->setIcon(QIcon());
      SchedulePaint();
      return;
    }
  AddEntry(name);
  SchedulePaint();
}

// --- Thumbnails -----------------------------------------------------------------------------

void Tdlg_sc::SchedulePaint() {
  // Filling, scrolling and resizing may all ask before the event loop runs again; they then share
  // a single timer and a single pass over the rows.
  if (paintPending_) return;
  paintPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // The flag is dropped before the painting starts, so a request made during it gets a timer of
    // its own instead of being lost.
    paintPending_ = false;
    PaintVisibleThumbnails();
  });
}

int Tdlg_sc::PaintVisibleThumbnails() {
  const QRect sight = ListView1->viewport()->rect();
  int drawn = 0;
  // The grid is uniform: the first entry in sight is at the top left, and
  // the entries after the last one in sight lie below the bottom.
  QModelIndex first = ListView1->indexAt(QPoint(4, 4));
  // If the probed point hits no entry, the scan starts at row 0, and the rows above the visible
  // part are passed over by the intersects test.
  int row = first.isValid() ? first.row() : 0;
  for (; row < ListView1->count(); ++row) {
    QListWidgetItem* item = ListView1->item(row);
    const QRect at = ListView1->visualItemRect(item);
    if (at.top() > sight.bottom()) break;
    if (!at.intersects(sight) || drawn_[static_cast<size_t>(row)]) continue;
    // The row is marked before its text is read, so an entry that yields no picture is not read
    // again on each scroll.
    drawn_[static_cast<size_t>(row)] = true;
    const AnsiString text = EntryText(row);
    platform::TBitmap bitmap(kMaterialThumb, kMaterialThumb);
    // An entry with nothing to draw keeps the white square, so that every
    // cell of the grid has the same size.
    const bool painted = PaintMaterialThumbnail(text, bitmap, ShowSize->isChecked());
    item->setIcon(QIcon(QPixmap::fromImage(bitmap.Image())));
    if (painted) ++drawn;
  }
  return drawn;
}

void Tdlg_sc::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SchedulePaint();
}

// --- Results ----------------------------------------------------------------------------------

AnsiString Tdlg_sc::EntryText(int row) const {
  // Row -1, which Qt gives when there is no current row, ends here as an empty text.
  if (row < 0 || row >= names_.Count()) return {};
  if (view_ == TView::Library) return GetBlockText(names_[row]);
  AnsiString text;
  ReadFolderMaterial(folder_, names_[row], text);
  return text;
}

AnsiString Tdlg_sc::SelectedCaption() const {
  const int row = ListView1->currentRow();
  // The current row need not be selected: a Ctrl click can deselect it while it stays current.
  // Such a row counts as no choice.
  if (row < 0 || row >= names_.Count() || !ListView1->item(row)->isSelected()) return {};
  return names_[row];
}

AnsiString Tdlg_sc::GetSelectedItem() const {
  const AnsiString name = SelectedCaption();
  // The result has two forms: a bare name from the library, and the path of the file from a
  // folder. GetSelectedFile returns the path or nothing, so it can tell the two apart.
  if (name.empty() || view_ == TView::Library) return name;
  return MaterialFilePath(folder_, name);
}

AnsiString Tdlg_sc::GetSelectedFile() const {
  const AnsiString name = SelectedCaption();
  return name.empty() || view_ == TView::Library ? AnsiString() : MaterialFilePath(folder_, name);
}

AnsiString Tdlg_sc::GetSelectedName() const { return SelectedCaption(); }

AnsiString Tdlg_sc::GetSelectedText() const {
  const int row = ListView1->currentRow();
  return SelectedCaption().empty() ? AnsiString() : EntryText(row);
}

AnsiString Tdlg_sc::GetBlockText(const AnsiString& name) const {
  const TStringList* list = LibraryList();
  return list == nullptr ? AnsiString() : LibraryMaterialData(*list, kind_, category_, name);
}

int Tdlg_sc::CountCheckedItems() const { return static_cast<int>(ListView1->selectedItems().size()); }

AnsiString Tdlg_sc::GetCheckedItemName(int n) const {
  int seen = 0;
  // n counts from 0, and seen rises only on selected rows. With rows 2 and 5 selected and n = 1,
  // row 2 compares 0 with 1 and row 5 compares 1 with 1, so the name of row 5 is returned.
  for (int i = 0; i < ListView1->count(); ++i)
    if (ListView1->item(i)->isSelected() && seen++ == n) return names_[i];
  return {};
}

AnsiString Tdlg_sc::FilePathOf(const AnsiString& name) const {
  return view_ == TView::Folder ? MaterialFilePath(folder_, name) : AnsiString();
}

AnsiString Tdlg_sc::GetFirstGroupOf(const AnsiString& name) const {
  if (view_ == TView::Library) return FirstMaterialGroup(GetBlockText(name));
  AnsiString text;
  ReadFolderMaterial(folder_, name, text);
  return FirstMaterialGroup(text);
}

AnsiString Tdlg_sc::BlockTextOfItem(const AnsiString& name) const {
  // A file is taken as its whole text, while a library entry has its block put together from the
  // name and the data. GetSelectedRawData and AllBlockTexts string these texts together without
  // adding a separator.
  return view_ == TView::Folder ? MaterialFileText(MaterialFilePath(folder_, name))
                                : WholeMaterialBlock(name, GetBlockText(name));
}

AnsiString Tdlg_sc::GetSelectedRawData() const {
  AnsiString text;
  // With nothing selected, the texts of the whole list are returned.
  const bool any = CountCheckedItems() > 0;
  for (int i = 0; i < ListView1->count(); ++i)
    if (!any || ListView1->item(i)->isSelected()) text += BlockTextOfItem(names_[i]);
  return text;
}

bool Tdlg_sc::SetMaterialType(const AnsiString& type) {
  const AnsiString file = GetSelectedFile();
  // In the library view GetSelectedFile is empty, so built-in entries give false without an
  // attempt to write.
  return !file.empty() && SetMaterialFileType(file, type).ok;
}

void Tdlg_sc::Confirm() {
  const AnsiString name = SelectedCaption();
  if (name.empty()) return;
  // The person library's own-drawing entry stands for the child's own
  // material files: the folder page shows them, and the window stays.
  if (view_ == TView::Library && kind_ == TLibraryKind::Person && EqualsNoCase(name, OwnDrawingBlockName())) {
    PageControl1->setCurrentIndex(1);
    return;
  }
  // A file that cannot be read is said so, and the window stays.
  AnsiString text, why;
  // The text read here is only a test and is dropped; callers fetch it again through
  // GetSelectedText once the window has closed.
  if (view_ == TView::Folder && !ReadFolderMaterial(folder_, name, text, &why)) {
    Tell(why);
    return;
  }
  // The folder enters the history only after the choice has passed the tests above.
  RememberFolder();
  done(1);
}

// Qt calls this for Esc as well as for the buttons. Ending with 2 keeps cancelling distinct from
// Confirm's 1 and the edit item's 6.
void Tdlg_sc::reject() { done(2); }

// --- Search -----------------------------------------------------------------------------------

bool Tdlg_sc::SearchFor(const AnsiString& letters) {
  // Empty letters would be found in the first entry and move the selection there, for instance
  // after the last letter is taken back.
  if (letters.empty()) return false;
  for (int i = 0; i < names_.Count(); ++i) {
    if (pinyin_.PinyinInitials(names_[i]).find(letters) == AnsiString::npos) continue;
    // The list allows several selected rows, so the old selection is dropped and only the match
    // remains chosen.
    ListView1->clearSelection();
    ListView1->setCurrentRow(i);
    ListView1->scrollToItem(ListView1->item(i));
    return true;
  }
  return false;
}

void Tdlg_sc::TypeKey(int key, const QString& text) {
  if (key == Qt::Key_Backspace) {
    if (letters_.empty()) return;
    letters_.pop_back();
  } else {
    // Five bytes are the most that are kept: after "ABCDE" a typed F finds size 5, clears the
    // letters and starts again with "F". A space clears them without starting a new search.
    if (letters_.size() > 4) letters_.clear();
    const AnsiString typed = platform::QStringToGbk(text.toUpper());
    if (typed == " ")
      letters_.clear();
    else
      letters_ += typed;
  }
  LabFind->setText(Q(letters_));
  SearchFor(letters_);
}

bool Tdlg_sc::eventFilter(QObject* watched, QEvent* event) {
  // Double-clicking the labels clears every part, or makes a random face.
  if ((watched == Lab_Face || watched == Lab_FaceB) && event->type() == QEvent::MouseButtonDblClick) {
    if (watched == Lab_Face)
      ClearFaceParts();
    else
      RandomFace();
    return true;
  }
  // These keys are taken before the list sees them, so its own search by caption does not compete
  // with the search by initials.
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Confirm();
      return true;
    }
    if (key->key() == Qt::Key_Delete) {
      DeleteSelected();
      return true;
    }
    // The size is tested before text()[0] is read, because keys such as the arrows carry no text.
    if (key->key() == Qt::Key_Backspace || (key->text().size() == 1 && key->text()[0].isLetterOrNumber()) ||
        key->text() == QStringLiteral(" ")) {
      TypeKey(key->key(), key->text());
      return true;
    }
  }
  // Keys not handled above go on to the list, among them the arrows and the key that starts
  // editing a caption.
  return QDialog::eventFilter(watched, event);
}

// --- Folder history ---------------------------------------------------------------------------

void Tdlg_sc::RememberFolder() {
  if (view_ != TView::Folder) return;
  // The history file is written only when Remember returns true, so confirming again need not
  // write it each time.
  if (history_.Remember(folder_)) history_.Save(MaterialHistoryFileName());
  UpdateHistoryButton();
}

void Tdlg_sc::UpdateHistoryButton() { SB1->setEnabled(!HistoryCaptions().empty()); }

std::vector<AnsiString> Tdlg_sc::HistoryCaptions() const { return history_.MenuCaptions(folder_); }

void Tdlg_sc::ShowHistoryFolder(const AnsiString& caption) { OpenFolder(FolderOfMenuCaption(caption)); }

// --- The list's menu --------------------------------------------------------------------------

void Tdlg_sc::BuildMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // The object names given here are the keys by which UpdateMenu and the enabling code below find
  // the items. UpdateMenu uses what it finds without testing for null, so a renamed item must be
  // renamed there as well.
  const auto add = [this](const char* name, const AnsiString& caption, auto work) {
    QAction* a = PopupMenu1->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, work);
    return a;
  };
  add("E_Edit", "编辑(&E)"_gbk, [this] {
    if (SelectedCaption().empty()) return;
    RememberFolder();
    // The code 6 lets a caller that offers editing tell this from a plain choice; callers that
    // test for 1 take it as no choice.
    done(6);
  });
  add("I_Del", "删除(&D)"_gbk, [this] { DeleteSelected(); });
  add("R1", "刷新(&R)"_gbk, [this] {
    RememberFolder();
    FillFolderList();
  });
  add("I_Rename", "改名(&N)"_gbk, [this] {
    const AnsiString old = SelectedCaption();
    if (old.empty()) return;
    RememberFolder();
    bool ok = false;
    const QString answer =
        QInputDialog::getText(this, Q("提示"_gbk), Q("输入新名称"_gbk), QLineEdit::Normal, Q(old), &ok);
    if (ok) RenameSelected(platform::QStringToGbk(answer));
  });
  add("I_Copy", "复制(&C)"_gbk, [this] {
    CopySelected();
    UpdateMenu();  // 粘贴 is offered from now on
  });
  add("I_Paste", "粘贴(&P)"_gbk, [this] { Paste(); });
  add("I_sel_All", "全选(&A)"_gbk, [this] { ListView1->selectAll(); });
  // In the folder view this copies the file's path, in the library just the entry's name.
  add("N2", "复制名称(&N)"_gbk, [this] { QApplication::clipboard()->setText(Q(GetSelectedItem())); });
  // A thumbnail already drawn is not drawn again, so the list is refilled to make the new setting
  // show.
  ShowSize = add("I_Show_Size", "显示大小(&S)"_gbk, [this] {
    if (view_ == TView::Folder)
      FillFolderList();
    else
      FillMaterialList();
  });
  ShowSize->setCheckable(true);
  add("I_Open_Folder", "打开文件夹(&O)"_gbk, [this] { OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(folder_))); });
  add("I_Pack", "素材打包(&B)"_gbk, [this] {
    RememberFolder();
    platform::FileDialogRequest request;
    request.filter = "素材打包文件( *.scp )|*.scp|所有文件( *.* )|*.*"_gbk;
    request.defaultExt = "scp";
    // For the folder "D:\pics\animals" the proposed name is "animals素材包" inside that same folder.
    request.defaultPath = platform::JoinPath(folder_, platform::ExtractFileName(folder_) + "素材包"_gbk);
    const AnsiString file = platform::Ui().AskSaveFileName(request);
    if (!file.empty()) PackFolder(file);
  });
  add("I_DePack", "读取素材包(&F)"_gbk, [this] {
    const AnsiString file =
        platform::Ui().AskOpenFileName("素材打包文件( *.scp )|*.scp|所有文件( *.* )|*.*"_gbk, folder_);
    if (!file.empty()) ReadPackage(file);
  });
  // The developer's items (a file hlxk.dpr in the program folder).
  add("N_CopyData", "复制原始数据"_gbk, [this] {
    const AnsiString name = SelectedCaption();
    if (!name.empty()) QApplication::clipboard()->setText(Q(BlockTextOfItem(name)));
  });
  add("N_CopyDataB", "复制原始数据并加到剪贴板"_gbk, [this] {
    const AnsiString name = SelectedCaption();
    if (name.empty()) return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(clipboard->text() + Q(BlockTextOfItem(name)));
  });
  add("N_CopyDataC", "复制所有素材原始数据"_gbk, [this] { QApplication::clipboard()->setText(Q(AllBlockTexts())); });
  add("N_CopyDataE", "所有素材打包成TXT"_gbk, [this] { SaveAllAsText(); });
  add("N_Del_HL", "删除所有hlt文件"_gbk, [this] {
    if (Ask("一定要删除("_gbk + platform::DisplayPath(folder_) + ")下的所有HLT文件吗？"_gbk, platform::kMsgYesNo) !=
        platform::kIdYes)
      return;
    for (const platform::FolderEntry& e : platform::ListFolder(folder_, "*.hlt"))
      if (!e.isFolder) QFile::remove(platform::ModelToQPath(platform::JoinPath(folder_, e.name)));
  });
  add("N_CopyDataD", "系统素材分开保存到文件夹"_gbk, [this] {
    const AnsiString target = platform::JoinPath(platform::ProgramFolderModelPath(), "系统素材\\通用"_gbk);
    if (!platform::ForceDirectories(target)) return;
    for (const AnsiString& name : names_)
      if (IsContainedMaterialName(name))
        SaveTextToFile(MaterialFilePath(target, name), BlockTextOfItem(name));
    Tell("保存在："_gbk + platform::DisplayPath(target));
  });
  QMenu* types = PopupMenu1->addMenu(Q("设置分类"_gbk));
  types->menuAction()->setObjectName(QStringLiteral("N_SetType"));
  for (const char* type : {"鸟类", "动物类", "植物类", "景观类", "玩具类", "昆虫类"}) {
    const AnsiString caption = platform::Utf8ToGbk(type);
    // The caption is captured by value, since the loop variable is gone when the item is chosen.
    connect(types->addAction(Q(caption)), &QAction::triggered, this, [this, caption] {
      if (!SetMaterialType(caption)) Tell("不能设置分类："_gbk + caption);
    });
  }
  // The items that act on the chosen entry are greyed while none is chosen.
  const auto chosen = [this] { return !SelectedCaption().empty(); };
  for (const char* name : {"E_Edit", "I_Del", "I_Rename", "N2", "N_CopyData", "N_CopyDataB"})
    EnableWhileOpen(PopupMenu1, PopupMenu1->findChild<QAction*>(QString::fromLatin1(name)), chosen);
  // Copying works on all selected rows, so it asks for any selection instead of the current row
  // that the other items use.
  EnableWhileOpen(PopupMenu1, PopupMenu1->findChild<QAction*>(QStringLiteral("I_Copy")),
                  [this] { return !ListView1->selectedItems().isEmpty(); });
  EnableWhileOpen(PopupMenu1, types->menuAction(), chosen);
  add("png1", "所有素材另存为png图片"_gbk, [this] {
    Tdlg_sel_path* picker = FolderPickerInstance();
    if (picker == nullptr) return;
    // The picker's PY box is shown just for this question and hidden again straight after it, so
    // it does not stay visible on the picker. Its state can still be read while it is hidden.
    picker->PY->show();
    picker->SetDriveAndPath(view_ == TView::Folder ? folder_ : UserResourceFolder);
    const int answer = picker->exec();
    picker->PY->hide();
    if (answer == 1) ExportPictures(picker->GetPath(), picker->PY->isChecked());
  });
}

void Tdlg_sc::UpdateMenu() {
  const bool folder = view_ == TView::Folder;
  for (const char* name : {"I_Del", "R1", "I_Rename", "I_Copy", "I_sel_All", "I_Open_Folder", "I_Pack"})
    PopupMenu1->findChild<QAction*>(QString::fromLatin1(name))->setVisible(folder);
  // Editing must have been allowed by the caller that opened the browser; ChooseMaterialEntry, for
  // one, turns it off.
  PopupMenu1->findChild<QAction*>(QStringLiteral("E_Edit"))->setVisible(folder && Editing);
  PopupMenu1->findChild<QAction*>(QStringLiteral("I_Paste"))->setVisible(folder && !copied_.Empty());
  for (const char* name : {"N_CopyData", "N_CopyDataB", "N_CopyDataC", "N_CopyDataE", "N_Del_HL", "N_CopyDataD"})
    PopupMenu1->findChild<QAction*>(QString::fromLatin1(name))->setVisible(DebugOn);
  PopupMenu1->findChild<QAction*>(QStringLiteral("N_SetType"))->setVisible(DebugOn && folder);
}

void Tdlg_sc::DeleteSelected() {
  if (view_ == TView::Library) {
    Tell("不能删除系统素材"_gbk);
    return;
  }
  const AnsiString name = SelectedCaption();
  if (name.empty()) return;
  if (Ask("删除素材["_gbk + name + "]吗?"_gbk, platform::kMsgYesNo) != platform::kIdYes) return;
  RememberFolder();
  if (!DeleteMaterialFile(folder_, name)) {
    Tell("不能删除文件："_gbk + platform::DisplayPath(MaterialFilePath(folder_, name)));
    return;
  }
  // The row number is read before takeItem, because removing the current item moves the current
  // row to a neighbour.
  const int row = ListView1->currentRow();
  // takeItem hands the item over to the caller, so it has to be deleted here. The same row then
  // leaves names_ and drawn_, or later rows would show the wrong names and flags.
  delete ListView1->takeItem(row);
  names_.Delete(row);
  drawn_.erase(drawn_.begin() + row);
  SchedulePaint();
}

void Tdlg_sc::RenameSelected(const AnsiString& newName) {
  const AnsiString old = SelectedCaption();
  // Blank or unchanged names end quietly, without a message and without touching the file.
  const AnsiString to = Trim(newName);
  if (old.empty() || to.empty() || to == old) return;
  if (!RenameMaterialFile(folder_, old, to)) {
    Tell("不能改名为："_gbk + to);
    return;
  }
  const int row = ListView1->currentRow();
  // names_ is changed before the item's text, because setText fires itemChanged and CaptionEdited
  // compares the text with names_. The other way round it would take the new caption for an edit
  // and try to rename the file a second time.
  names_[row] = to;
  ListView1->item(row)->setText(Q(to));
}

void Tdlg_sc::CaptionEdited(QListWidgetItem* item) {
  const int row = ListView1->row(item);
  if (row < 0 || row >= names_.Count()) return;
  const AnsiString typed = Trim(platform::QStringToGbk(item->text()));
  // itemChanged also fires when a thumbnail is set as the icon, and again from the setText at the
  // end of this method. An unchanged caption therefore returns here, which also stops the
  // repetition.
  if (typed == names_[row] && item->text() == Q(names_[row])) return;
  // For a file "cat", typing " cat " trims to the same name, so nothing is renamed and only the
  // caption is put back. An empty name or a failed rename likewise leaves names_ alone, and the
  // last step restores the old caption.
  if (view_ == TView::Folder && !typed.empty() && typed != names_[row] &&
      RenameMaterialFile(folder_, names_[row], typed))
    names_[row] = typed;
  // The caption shows the file's name: the new one, or the old one back.
  item->setText(Q(names_[row]));
}

void Tdlg_sc::CopySelected() {
  copied_.Clear();
  // Only the names and their folder are noted, so Paste works with the files as they are at that
  // later moment.
  for (int i = 0; i < ListView1->count(); ++i)
    if (ListView1->item(i)->isSelected()) copied_.Add(names_[i]);
  copiedFrom_ = folder_;
}

void Tdlg_sc::Paste() {
  if (copied_.Empty() || view_ != TView::Folder) return;
  RememberFolder();
  int copied = 0;
  // Within one folder each pasted file would meet itself, so copies are made there without a
  // question. Between folders a clash of names is put to the user.
  if (SameFolder(copiedFrom_, folder_)) {
    copied = PasteAsCopies(copied_, folder_);
  } else {
    TPasteOverQuestion question;
    copied = PasteMaterials(copied_, copiedFrom_, folder_, question);
  }
  if (copied > 0) FillFolderList();
}

AnsiString Tdlg_sc::AllBlockTexts() const {
  AnsiString text;
  for (const AnsiString& name : names_) text += BlockTextOfItem(name);
  return text;
}

void Tdlg_sc::SaveAllAsText() {
  if (view_ == TView::Library) {
    Tell("系统素材，不能打包"_gbk);
    return;
  }
  const AnsiString file = platform::JoinPath(folder_, "material.txt");
  // The question comes only when the file exists; any answer but yes leaves it untouched.
  if (platform::FileExists(file) &&
      Ask(platform::DisplayPath(file) + " 存在，覆盖吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return;
  if (!SaveTextToFile(file, AllBlockTexts())) {
    Tell("不能写入文件："_gbk + platform::DisplayPath(file));
    return;
  }
  Tell(platform::DisplayPath(file) + "  OK");
}

void Tdlg_sc::PackFolder(const AnsiString& packageFile) {
  const platform::FileResult written = WriteMaterialPackage(packageFile, AllBlockTexts());
  if (!written) {
    Tell(platform::SaveFailedMessage(written, packageFile));
    return;
  }
  Tell("素材已打包!"_gbk);
  // The folder that holds the new package is opened, which need not be the folder that was packed.
  OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(platform::ExtractFileDir(packageFile))));
}

void Tdlg_sc::ReadPackage(const AnsiString& packageFile) {
  const AnsiString base = folder_.empty() ? UserResourceFolder : folder_;
  // The package gets a subfolder named after itself: "pets.scp" read while "D:\mine" is shown goes
  // to "D:\mine\pets".
  const AnsiString target = platform::JoinPath(base, platform::ChangeFileExt(platform::ExtractFileName(packageFile), ""));
  if (platform::DirectoryExists(target) &&
      Ask("已存在相同的素材文件夹，替换吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes)
    return;
  const TPackageRestore restored = RestoreMaterialPackage(packageFile, target, true);
  if (!restored) Tell(restored.message);
  // This does not depend on success: a restore that stopped part way gives its message and still
  // opens the folder with the files it wrote.
  if (restored.written > 0) OpenFolder(target);
}

void Tdlg_sc::ExportPictures(const AnsiString& target, bool pinyin) {
  std::vector<TExportEntry> entries;  // one per entry, in list order
  for (const AnsiString& name : names_) entries.push_back({name, BlockTextOfItem(name)});
  TExportOverQuestion question;
  const TStringList list = ExportMaterialPictures(entries, target, pinyin, question);
  // No list file is written when nothing was exported, but the target folder is opened in either
  // case.
  if (!list.Empty()) SaveTextToFile(platform::JoinPath(target, "filelist.txt"), list.Text());
  OpenWithDesktop(QUrl::fromLocalFile(platform::ModelToQPath(target)));
}

// --- The material choosers ------------------------------------------------------------------

namespace {

class TBrowserOpener final : public TMaterialBrowserOpener {
 public:
  std::optional<AnsiString> ChooseMaterialEntry() override {
    Tdlg_sc& browser = MaterialBrowser();
    browser.InitBrowser(0);
    // The browser is shared, so Editing may still be on from another use. Turning it off hides the
    // edit item.
    browser.Editing = false;
    if (browser.exec() != 1) return std::nullopt;
    return browser.GetSelectedItem();
  }
};

TBrowserOpener& Opener() {
  // The registered pointer must stay valid between calls, so the opener is a static object, made
  // on first use.
  static TBrowserOpener opener;
  return opener;
}

}  // namespace

void InstallMaterialBrowserOpener(bool on) { SetMaterialBrowserOpener(on ? &Opener() : nullptr); }

bool ChooseLibraryMaterial(bool offerAll, AnsiString& name, AnsiString& file, AnsiString& text) {
  Tdlg_sc& browser = MaterialBrowser();
  browser.InitBrowser(0);
  // exec only hides the kept window, so its selection can still be read afterwards.
  if (browser.exec() != 1) return false;
  return ChooseGroupOfSelection(browser, offerAll, name, file, text);
}

bool ChooseGroupOfSelection(const Tdlg_sc& browser, bool offerAll, AnsiString& name, AnsiString& file,
                            AnsiString& text) {
  // All three results are overwritten before the first test, so after false they may hold parts of
  // an abandoned choice; callers must go by the return value.
  name = browser.GetSelectedName();
  file = browser.GetSelectedFile();
  text = browser.GetSelectedText();
  if (name.empty() || Trim(text).empty()) return false;
  Tdlg_sc_select& groups = MaterialGroupList();
  // With fewer than two groups there is nothing to choose, so the whole text is the answer and no
  // second window appears.
  if (groups.ListMaterialGroups(file, name, text) < 2) return true;
  groups.RG->setVisible(offerAll);
  if (groups.exec() != QDialog::Accepted) return false;
  // Choosing all leaves text as the whole material; otherwise it is replaced by the one chosen
  // group, while name and file still refer to the whole entry.
  if (groups.AllChosen()) return true;
  const AnsiString chosen = groups.GetSelectedGroup();
  if (chosen.empty()) return false;
  text = chosen;
  return true;
}

}  // namespace hlxk
