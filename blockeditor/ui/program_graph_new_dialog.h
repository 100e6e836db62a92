// Tdlg_program_graph_new ("新建文件"): the new-program dialog.  Above its
// pages the file name and folder, the picture size with its size buttons,
// the background picture and sound and the cover title; on its pages the
// content of one kind of short video (text, pictures, videos, song lyrics,
// a cartoon person, a lecture, a drawing process).  The builder
// (blockeditor/new_program_builder.h) turns what it holds into the program;
// its rules (sizes, target name, line limit) are blockeditor/new_program_wizard.h.
#pragma once

#include <QDialog>

#include "blockeditor/new_program_builder.h"
#include "platform/gbk.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace hlxk {

class Tdlg_program_graph_new : public QDialog {
 public:
  explicit Tdlg_program_graph_new(QWidget* parent = nullptr);

  // Modal results.
  static constexpr int kFinish = 1, kCancel = 2, kImport = 4, kMakePerson = 6;

  // The folder the page lists come from.  Another folder (ASCII case
  // ignored) shows the first page and empties the lists of the picture,
  // video, person and material pages (the singers stay); an empty one
  // shows the program's own 我的视频 folder.
  void SetFolder(const AnsiString& folder);
  AnsiString Folder;
  // The user resource folder, whose files the lists show first.
  AnsiString ResourceFolder;
  // <Lab_Path>\<trimmed EdFile>, ".g" added without an extension.
  AnsiString TargetFileName() const;
  // The three statements of the starter program, in file form.
  static AnsiString StarterProgram();
  // What the builder reads after 确定.
  TWizardChoices Choices() const;
  // The program chosen with 导入 (result 4).
  AnsiString ImportFile;

  // The controls' own actions, also for the tests.
  void SizeButtonClick(const AnsiString& hint);
  // 确定 (and the drawing list's double click and Enter): refused with a
  // message for an existing file or a memo line longer than 50 bytes.
  void BitBtn1Click();
  void ImportClick();
  // A list page's list filled from the folders ("刷新" fills it again).
  void FillPageList(int page);
  // "上移" / "下移" of the picture and video lists, check marks moving along.
  void MoveListItem(QListWidget* list, bool up);
  // The caret label of the memo of the page shown ("<column>,<line>").
  void ShowCaretPosition();
  void OpenTextFile(QPlainTextEdit* memo);
  void SaveTextFile(QPlainTextEdit* memo);

  QLineEdit *EdFile = nullptr, *EdWidth = nullptr, *EdHeight = nullptr, *EdCover = nullptr;
  // Paths shown as the platform writes them (platform/ui/path_text.h).
  QLabel *Lab_Path = nullptr, *Lab_Bk = nullptr, *Lab_Voice = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QPlainTextEdit *Memo1 = nullptr, *P3_Memo1 = nullptr, *P5_Memo1 = nullptr, *P6_Memo1 = nullptr;
  QRadioButton *RB0 = nullptr, *RB1 = nullptr;  // 字幕, 语音
  QLabel *LabXY = nullptr, *P3_LabXY = nullptr, *P5_LabXY = nullptr, *P6_LabXY = nullptr;
  QListWidget *P1_ListBox1 = nullptr, *P2_ListBox1 = nullptr;
  QCheckBox *P1_Voice = nullptr, *P2_Voice = nullptr;
  QSpinBox* P3_ed = nullptr;
  QListWidget *P3_ListBox1 = nullptr, *P3_ListBox2 = nullptr;
  QListWidget *P5_ListBox1 = nullptr, *P5_Act_ListBox1 = nullptr, *P5_Exp_ListBox1 = nullptr;
  QRadioButton *P5_RB0 = nullptr, *P5_RB1 = nullptr, *P5_RB2 = nullptr;  // 语音, 字幕, 文字
  QListWidget* P6_ListBox1 = nullptr;
  QRadioButton *P6_RB0 = nullptr, *P6_RB1 = nullptr;                 // 语音, 字幕
  QRadioButton *P6_Mid = nullptr, *P6_Left = nullptr, *P6_Right = nullptr;
  QCheckBox* P6_Black = nullptr;
  QListWidget* P7_ListBox1 = nullptr;
  // 趣味动画 (its tab stays hidden): the narration, how it is shown, the
  // built-in animations to add and how often they play again.
  QPlainTextEdit* P4_Memo1 = nullptr;
  QRadioButton *P4_RB0 = nullptr, *P4_RB1 = nullptr, *P4_RB2 = nullptr;  // 语音, 字幕, 文字
  QListWidget* P4_ListBox1 = nullptr;
  QLineEdit* P4_EdLoop = nullptr;
  QTimer* CaretTimer = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* BuildBasicPage();
  QWidget* BuildListPage(int page, QListWidget*& list, QCheckBox*& voice);
  QWidget* BuildSongPage();
  QWidget* BuildFunPage();
  QWidget* BuildCartoonPage();
  QWidget* BuildLecturePage();
  QWidget* BuildDrawingPage();
  // "打开文本文件" and "保存为文本文件" for the memo; the person pages
  // also have "刷新" and "创建一个人物素材".
  void AddTextFileButtons(QWidget* page, QBoxLayout* row, QPlainTextEdit* memo);
  void AddPersonPageButtons(QWidget* page, QBoxLayout* row, int pageIndex, QPlainTextEdit* memo);
  QPlainTextEdit* ActiveMemo() const;
  bool filled_[8] = {};
};

}  // namespace hlxk
