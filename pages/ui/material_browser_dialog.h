// The material browser Tdlg_sc ("素材"), the one window the user picks
// materials in.  Page 系统素材 shows a built-in library chosen in the
// category tree (综合: the common library with its type buttons, the person
// library's categories, 教学: the materials of the open tutorial); page
// 自绘素材 shows the .sc files of any folder, with the folder history, and
// manages them (delete, rename, copy and paste, pack and read packages).
// Every view exports its entries as PNG pictures.  Thumbnails are drawn
// when their entries come into sight.  Search by the pinyin initials
// typed on the list.
//
// Modal results: 1 确定 (double click, Enter), 6 编辑 (offered only with
// the editing flag set), 2 otherwise.  The window is made once
// (MaterialBrowser) and lives until the program ends; its last place is
// kept in sc.ini and its folders in sc_his_paths.ini.
#pragma once

#include <QDialog>
#include <vector>

#include "foundation/pinyin_initials.h"
#include "pages/face_builder.h"
#include "pages/material_browser.h"
#include "pages/material_browser_folder.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QHBoxLayout;
class QWidget;
class QAction;
class QCheckBox;

namespace hlxk {

class TDirectoryList;
class TFacePreviewBox;

class Tdlg_sc : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_sc(QWidget* parent = nullptr);
  ~Tdlg_sc() override;

  enum class TView { Library, Folder };

  // The first time: restores sc.ini and fills the view (mode 1 the
  // library, 0 the folder).
  void InitBrowser(int mode);
  void OpenFolder(const AnsiString& path);
  // While a person category is shown, selects the category of that name.
  void SelectCategory(const AnsiString& name);
  // Refills the library view from the chosen category under the type
  // filter (empty: all; the type buttons are rebuilt then).
  void FillMaterialList();
  void SetTypeFilter(const AnsiString& filter);
  // Refills the folder view from the shown folder.
  void FillFolderList();
  // A saved .sc file: its entry redrawn, or added, when it lies in the
  // shown folder.
  void MarkFileSaved(const AnsiString& path);

  AnsiString GetSelectedItem() const;
  AnsiString GetSelectedFile() const;
  AnsiString GetSelectedName() const;
  AnsiString GetSelectedText() const;
  AnsiString GetBlockText(const AnsiString& name) const;
  int CountCheckedItems() const;
  AnsiString GetCheckedItemName(int n) const;
  AnsiString FilePathOf(const AnsiString& name) const;
  AnsiString GetFirstGroupOf(const AnsiString& name) const;
  AnsiString GetSelectedRawData() const;
  AnsiString BlockTextOfItem(const AnsiString& name) const;
  bool SetMaterialType(const AnsiString& type);

  // The search letters typed so far select the first entry whose name's
  // pinyin initials hold them; true when one was found.
  bool SearchFor(const AnsiString& letters);
  // One key typed on the list (Backspace, a letter, a blank).
  void TypeKey(int key, const QString& text);
  // The folder history: the shown folder becomes the newest (folder page
  // only).
  void RememberFolder();
  const TMaterialFolderHistory& History() const { return history_; }
  std::vector<AnsiString> HistoryCaptions() const;
  // 历史文件夹 is greyed while its menu would offer nothing.
  void UpdateHistoryButton();
  void ShowHistoryFolder(const AnsiString& caption);

  // The commands of the list's menu.
  void DeleteSelected();
  void RenameSelected(const AnsiString& newName);
  void CopySelected();
  void Paste();
  void PackFolder(const AnsiString& packageFile);
  // Every entry's whole block, in list order; the developer's 所有素材打包成TXT
  // writes them as <folder>\material.txt.
  AnsiString AllBlockTexts() const;
  void SaveAllAsText();
  void ReadPackage(const AnsiString& packageFile);
  void ExportPictures(const AnsiString& target, bool pinyin);
  // Draws the thumbnails of the entries in sight that have none yet; the
  // number drawn.
  int PaintVisibleThumbnails();

  // --- The face builder page ------------------------------------------------
  // Entered with the make-person flag (PnFace shown, a random face made
  // when the window shows): the library page, 头发 unless a person category
  // is shown already, the preview and the labels.  Left when the window
  // closes; the chosen parts stay until ClearFaceParts.
  void StartFaceBuilder(bool makePerson);
  void ClearFaceParts();
  bool FacePageActive() const { return facePage_; }
  // The part of a face-part key for the facing angle (the builder's).
  AnsiString GetFacePartText(const AnsiString& key, int angle) { return Face.GetFacePartText(key, angle); }
  TRectD GetHairBounds() const { return Face.GetHairBounds(); }
  TRectD GetFaceBounds() const { return Face.GetFaceBounds(); }
  // Every part but the hair at random from its category (all entries but
  // the first), then a random hair; the preview built once at the end.
  void RandomFace();
  // The entry's material for the face part of the shown category (a click
  // on a person category's entry, or on a file for the remembered part).
  void ChooseFacePart(TFacePart part, const AnsiString& text);
  // The part menu's choice for the material double-clicked outside the
  // person library.
  void RecordPendingPart(TFacePart part);
  // The moved hair saved into the selected file with the face box as its
  // block (folder view only); false when nothing was written.
  bool SaveHairPlace();
  void UpdateFaceLabels();
  // The preview shows the suit alone while 套装 is shown or remembered.
  bool FacePreviewShowsSuit() const;
  TFaceBuilder Face;
  QWidget* PnHair = nullptr;
  TFacePreviewBox* PaintBox1 = nullptr;
  QWidget* PnFace = nullptr;
  QCheckBox* CB_Head = nullptr;     // 大头
  QCheckBox* CB_Kid = nullptr;      // 小孩
  QCheckBox* CB_cartoon = nullptr;  // 卡通
  QLabel* Lab_Face = nullptr;
  QLabel* Lab_FaceB = nullptr;
  QMenu* FaceMenu = nullptr;
  QMenu* LabMenu = nullptr;

  TView View() const { return view_; }
  TLibraryKind Kind() const { return kind_; }
  AnsiString Folder() const { return folder_; }
  // The editing flag: only with it the 编辑 command is offered.
  bool Editing = false;

  QTabWidget* PageControl1 = nullptr;
  QTreeWidget* TreeView1 = nullptr;
  QWidget* PnType = nullptr;
  std::vector<QToolButton*> TypeButtons;
  TDirectoryList* DirectoryListBox1 = nullptr;
  QLabel* LabPath = nullptr;
  QToolButton* SB0 = nullptr;           // 我的资源
  QToolButton* SB1 = nullptr;           // 历史文件夹
  QToolButton* SB2 = nullptr;           // 上层文件夹
  QToolButton* SpeedButton4 = nullptr;  // 我的项目
  QToolButton* SpeedButton1 = nullptr;  // 更多素材
  QListWidget* ListView1 = nullptr;
  QLabel* LabFind = nullptr;
  QToolButton* SpeedButton2 = nullptr;   // 确定
  QToolButton* SpeedButton3 = nullptr;   // 取消
  QToolButton* SpeedButton43 = nullptr;  // 关闭
  QMenu* PopupMenu1 = nullptr;
  QAction* ShowSize = nullptr;  // 显示大小
  AnsiString TypeFilter;

 public Q_SLOTS:
  void reject() override;
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenu();
  void UpdateMenu();
  void ShowPage(int index);
  void CategoryChanged();
  void RebuildTypeButtons(const TStringList& types);
  void ClearList();
  void AddEntry(const AnsiString& name);
  void CaptionEdited(QListWidgetItem* item);
  void Confirm();
  void SchedulePaint();
  AnsiString EntryText(int row) const;
  const TStringList* LibraryList() const;
  AnsiString SelectedCaption() const;
  void BuildFaceBuilder();
  // The face page's reaction to a click or double click on an entry; true
  // when it took the double click.
  void FaceEntryClicked(int row);
  bool FaceEntryDoubleClicked(int row);
  void UpdateFacePreview();
  std::optional<TFacePart> ShownFacePart() const;
  // Selects the category node of that name (the library page shown).
  void SelectCategoryNode(const AnsiString& name);

  TView view_ = TView::Library;
  TLibraryKind kind_ = TLibraryKind::General;
  AnsiString category_;
  AnsiString folder_;
  TStringList names_;        // the entries in list order
  std::vector<bool> drawn_;  // thumbnails drawn
  TStringList copied_;
  AnsiString copiedFrom_;
  TMaterialFolderHistory history_;
  bool initialised_ = false;
  bool paintPending_ = false;
  AnsiString letters_;
  TGetHZ_PY pinyin_;
  QHBoxLayout* typeRow_ = nullptr;
  bool facePage_ = false;
  bool makePerson_ = false;
  AnsiString pendingText_;
  AnsiString rememberedCategory_;
};

// The application's browser (the form "Tdlg_sc"), created on first use.
Tdlg_sc& MaterialBrowser();
// The browser opens for the block editor's material commands (false takes
// it away again).
void InstallMaterialBrowserOpener(bool on);
// The browser's face builder behind the main window's face composition
// (false takes it away again).
void InstallFaceBuilderWindow(bool on);

// The material the user chooses in the browser: its name, its file (empty
// for a library material) and the text to use (the chosen group of a
// material of several, or all its groups with 全选 when offered); false
// when cancelled.
bool ChooseLibraryMaterial(bool offerAll, AnsiString& name, AnsiString& file, AnsiString& text);
// The same for the browser's selection after it closed with 确定.
bool ChooseGroupOfSelection(const Tdlg_sc& browser, bool offerAll, AnsiString& name, AnsiString& file,
                            AnsiString& text);

}  // namespace hlxk
