// Tdlg_cover: the full-screen cover shown before a tutorial starts — the
// background picture filling the screen, the tutor's picture and the
// tutorial's title in large shadowed letters, laid out by the cover settings
// (tutorials/cover_config.h), which "_cover_.ini" in the program folder
// keeps.  Borderless, maximised and always on top; its context menu changes
// the colours, text, background and layout, the wheel the sizes; a double
// click or Esc closes it.
#pragma once

#include <QImage>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/gbk.h"
#include "tutorials/cover_config.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace hlxk {

// What the cover reaches of the tutorial editor and the main window.  While
// the editor exists the cover's changes are written into its cover text,
// picture and settings; the main window saves its page and runs its start
// cover's background command.
class TCoverHost {
 public:
  virtual ~TCoverHost() = default;
  virtual bool EditorOpen() const = 0;
  // The editor's cover fields (nothing without the editor).
  virtual void SetEditorCoverPicture(const AnsiString& path) = 0;
  virtual void SetEditorCoverText(const AnsiString& text) = 0;
  virtual void SetEditorCoverConfig(const AnsiString& config) = 0;
  // The main window's picture open dialog; empty when cancelled.
  virtual AnsiString AskPictureFile() = 0;
  // The open document's file (empty while untitled) and the temporary
  // folder.
  virtual AnsiString DocumentFile() const = 0;
  virtual AnsiString TempFolder() const = 0;
  // The current page as a JPEG of the whole paper; false when nothing was
  // written.
  virtual bool SavePageAsJpeg(const AnsiString& path) = 0;
  // The main window's start cover picture, and its background command run
  // with the picture it keeps after it (empty when cancelled).
  virtual AnsiString StartCoverPicture() const = 0;
  virtual AnsiString ChooseStartCoverPicture() = 0;
};

// Where "当前画布作为背景" saves the page: the document's name with ".jpg",
// "_cover.jpg" in the temporary folder while it is untitled.
AnsiString CanvasCoverFile(const AnsiString& documentFile, const AnsiString& tempFolder);

class Tdlg_cover : public QWidget {
  Q_OBJECT

 public:
  explicit Tdlg_cover(const AnsiString& programFolder, QWidget* parent = nullptr);
  ~Tdlg_cover() override;

  void ApplyConfig(std::string_view text);
  AnsiString ConfigText() const { return Config.ConfigText(); }
  // "_cover_.ini" read when it exists / written.
  void LoadConfigFile();
  void SaveConfigFile() const;
  // The background file, the cover text and the tutor's picture; laid out
  // at once.
  void SetUp(const AnsiString& backgroundFile, const AnsiString& coverText, const QImage& overlay);
  // The cover drawn again into Canvas at the window's size.
  void LayOut();

  // The context menu's commands.
  void SetTextColour(int colour);
  void SetLayout(int layout);
  void CopyCover();
  void PasteCover();
  void SetCoverText(const AnsiString& text);
  // The host the editor and the main window are reached through (none: the
  // items that need them are greyed).
  void SetHost(TCoverHost* host) { host_ = host; }
  // "换背景": with the editor the picture asked, without it the start cover's
  // background; "当前画布作为背景" (editor only): the page saved as the
  // background.  False when nothing changed.
  bool ChangeBackground();
  bool CanvasAsBackground();
  // A wheel notch at the point: over the picture its factor by 0.2, else
  // the font by 5 points (up larger).
  void WheelAt(QPoint point, bool up);
  QRect PictureRect() const { return pictureRect_; }
  // "复制封面" holds the text, settings and background for "粘贴封面";
  // empty while nothing is held.
  AnsiString HeldCover() const { return held_ ? heldText_ + "\n" + heldConfig_ + "\n" + heldBackground_ : AnsiString(); }

  TCoverConfig Config;
  AnsiString BackgroundFile, CoverText;
  QImage OverlayImage;
  QImage Canvas;
  QMenu* PopupMenu = nullptr;
  QWidget* Pn = nullptr;  // the text panel of "换文字"
  QPlainTextEdit* Memo = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void DrawText(QPainter& painter, const TCoverPlaces& places, int lineHeight, const QStringList& lines);
  AnsiString programFolder_;
  QRect pictureRect_;
  bool held_ = false;
  AnsiString heldText_, heldConfig_, heldBackground_;
  // The editor's cover settings follow a change.
  void Changed();
  void SetBackground(const AnsiString& path);
  void UpdateItems();
  TCoverHost* host_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  std::vector<std::pair<QAction*, int>> colourItems_;
  std::vector<QAction*> layoutItems_;
  QAction* changeBackground_ = nullptr;
  QAction* canvasBackground_ = nullptr;
};

// The tutor window's cover (made at the first use and kept): the tutorial's
// cover settings when it has any, else "_cover_.ini"; the background (the
// tutorial's, else the main window's start cover picture), the cover text
// and the tutor's picture; shown maximised over everything.
Tdlg_cover& ShowTutorialCover(TCoverHost& host, const AnsiString& programFolder, const AnsiString& coverSettings,
                              const AnsiString& backgroundFile, const AnsiString& coverText,
                              const QImage& tutorPicture);

}  // namespace hlxk
