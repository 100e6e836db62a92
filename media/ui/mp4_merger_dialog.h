// The ordered merge dialog "视频合并" (Tdlg_Mp4_merger): the list ListBox1 of
// the files to join in order, with "上移", "下移", "不要选择文件", "复制一份",
// "插入一秒静音" (sounds only), "合并" and "关闭".  The merge itself is the
// model's (media/mp4_merger.h).  Made on first use and kept.
#pragma once

#include <QDialog>

#include "media/mp4_merger.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace hlxk {

class Tdlg_Mp4_merger : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_Mp4_merger(QWidget* parent = nullptr);

  // The kind with its title, hint and silence button.
  void SetMergeKind(int kind);
  // The rows shown in the list, replacing the old ones.
  void SetRows(const TStringList& rows);
  // Showing clears Merged.
  int exec() override;

  TMp4Merger& Model() { return model_; }
  QListWidget* ListBox1() const { return list_; }

 private:
  void ShowRows(int selected);
  TMp4Merger model_;
  QLabel* title_ = nullptr;
  QLabel* hint_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* silence_ = nullptr;
};

Tdlg_Mp4_merger& Mp4MergerDialog(QWidget* parent = nullptr);

// The project-folder merge "视频项目合并" (Tdlg_proj_merge): the check list
// of the project folder's videos "<sub-folder>[<file>]", "上移", "下移",
// "合并" and "关闭".  Made on first use and kept.
class Tdlg_proj_merge : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_proj_merge(QWidget* parent = nullptr);
  void LoadFolder(const AnsiString& folder);
  void MergeChecked();
  TProjectMerge& Model() { return model_; }
  QListWidget* ListBox1() const { return list_; }

 private:
  void ShowRows(int selected);
  void TakeTicks();
  TProjectMerge model_;
  QListWidget* list_ = nullptr;
};

// The block editor's "视频项目合并" on its work folder: the dialog shown
// modally; the merged file's name (relative to the folder) after an OK
// close, else empty.
AnsiString MergeProjectVideos(QWidget* parent, const AnsiString& folder, const AnsiString& exeDir);

// The caller's sequence: the dialog set to the kind, the folder and its
// rows, shown modally; the merged file, empty when none was made.
AnsiString ShowMp4Merger(QWidget* parent, int kind, const AnsiString& folder, const AnsiString& exeDir,
                         const TStringList& rows);

}  // namespace hlxk
