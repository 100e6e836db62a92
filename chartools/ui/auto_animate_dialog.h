// Tdlg_auto_Animate ("自动生成动画"): the window of the automatic animation.
// The item list with its thumbnails and item edits, the two position boxes
// (drag to move a centre, the wheel or the bars for the size), the frame
// settings, the sixteen movement kinds, the layer and shadow choices, the
// text panel, and the large preview that plays the demonstration.  Its
// picture store is the file _auto_tmp.hlt of the program folder, emptied
// when the window is made.  确定 gives 1, 取消 2.
#pragma once

#include <QDialog>
#include <QFile>
#include <QTimer>
#include <memory>

#include "chartools/auto_animation.h"
#include "document/group.h"
#include "editor/media_services.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace hlxk {

class TWorkFolders;

class Tdlg_auto_Animate : public QDialog {
  Q_OBJECT
 public:
  // Closing stops the playback.
  void done(int result) override;
  explicit Tdlg_auto_Animate(QWidget* parent = nullptr);
  ~Tdlg_auto_Animate() override;

  TAutoAnimation& Model() { return model_; }
  // The picture store lives in the program folder; the main window's paper
  // picture shows behind the items.
  void SetFolders(const TWorkFolders& folders);
  void SetPaperPicture(const QImage& paper) { paper_ = paper; }
  // The set-up before each showing (see TAutoAnimation::Prepare).
  // 语音秒数 shows only when the document has a sound file.
  void Prepare(int available_pages, int frame_rate, bool has_sound, int paper_width, int paper_height);
  void SetItemFromSelection(const AnsiString& name, const AnsiString& text, double x, double y, double w,
                            double h);
  QIODevice* PictureStore() { return store_.isOpen() ? &store_ : nullptr; }

  // Commands of the buttons and menus.
  void AddMaterialClicked();
  void AddPictureClicked();
  void PasteClicked();
  void DeleteSelectedClicked();
  void ClearClicked();
  void EditSelectedItem(const char* command);
  void EditEveryItem(const char* command);
  void ShowColourPanel();
  void RestoreItemColours();
  void TextPanelOk();
  // "语音" of the text panel: the speech dialog with the voice chosen last
  // and the panel's text; on OK the voice is chosen (its length, measured
  // when the next text item is built, becomes the total).
  void ChooseVoice();
  const TMediaServices::TVoiceLine& Voice() const { return voice_; }
  void ShowHistoryMenu();
  void SwitchUnits(bool to_frames);
  // 演示: the frames played on the large preview.
  void RunDemo();
  // The settings of the boxes read into the model.
  void ReadSettings();
  // Everything drawn again from the model.
  void Refresh();
  // Frame i painted on the large preview.
  void DrawFrame(int i);
  // The picture of the item in a box of the size at a frame's rectangle.
  void PaintItem(QImage& target, const AnsiString& item, const TAutoFrame& frame);
  // The frame that fits the item's whole drawing into the thumbnail inside
  // its margin: a figure's box holds its joints only, its head and hair
  // reach beyond it.
  TAutoFrame ThumbnailFrame(const AnsiString& item);

  // The row whose delete mark (the small mark at the top right of every
  // thumbnail row) lies under a point of the list's viewport; -1 for none.
  // A left press on a mark deletes that item; the cursor is a hand over it.
  int DeleteMarkRowAt(const QPoint& at) const;
  QListWidget* ListBox1 = nullptr;
  QToolButton* SB_Del = nullptr;
  QToolButton* SB_Clear = nullptr;
  QScrollBar* BgBar = nullptr;
  QScrollBar* EdBar = nullptr;
  QWidget* PBoxBg = nullptr;
  QWidget* PBoxEd = nullptr;
  QLabel* LbBg = nullptr;
  QLabel* LbEd = nullptr;
  QLabel* Preview = nullptr;
  QLabel* LbInfo = nullptr;
  QLabel* LbNum = nullptr;
  QLabel* LbNumB = nullptr;
  QLineEdit* EdNum = nullptr;
  QLineEdit* EdNumB = nullptr;
  QLineEdit* EdFps = nullptr;
  QLineEdit* EdStop = nullptr;
  QLineEdit* EdR = nullptr;
  QWidget* PnR = nullptr;
  QToolButton* SB_T = nullptr;
  QToolButton* SB_F = nullptr;
  QToolButton* SB_F1 = nullptr;
  QToolButton* SB_VoiceB = nullptr;  // 语音秒数: the total from the document's sound
  QButtonGroup* RG = nullptr;
  QRadioButton* RB_LayerUp = nullptr;
  QRadioButton* RB_LayerDown = nullptr;
  QCheckBox* CB_Shadow = nullptr;
  QWidget* PnColor = nullptr;
  QWidget* PnTxt = nullptr;
  QLineEdit* EdTxt = nullptr;
  QComboBox* FontBox = nullptr;
  QCheckBox* CB_Bold = nullptr;
  QCheckBox* CB_Hollow = nullptr;
  QCheckBox* CB_Vertical = nullptr;
  QCheckBox* CB_Shade = nullptr;
  QToolButton* SB_Voice = nullptr;
  QTimer DemoTimer;
  int DemoFrame = 0;
  int TextColour = 255;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddItemsFromMaterial(const AnsiString& name, const AnsiString& file, const AnsiString& text);
  void OfferMotionForFigure(const AnsiString& file);
  void AddHeldPicture(const QImage& picture);
  void ItemsChanged();
  void DrawBox(QWidget* box, bool start);
  AnsiString FreePictureName(double at);
  friend class TPositionBox;

  TAutoAnimation model_;
  TG work_;
  QFile store_;
  QImage paper_;
  std::vector<AnsiString> saved_;  // the items before 颜色调亮与调暗
  TMediaServices::TVoiceLine voice_;  // the voice chosen last
};

// The dialog, made on first use with the folders and kept for the run.
Tdlg_auto_Animate& AutoAnimateDialog(const TWorkFolders& folders);

}  // namespace hlxk
