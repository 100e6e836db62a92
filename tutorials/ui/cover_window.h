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

#include "platform/gbk.h"
#include "tutorials/cover_config.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace hlxk {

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
  // A wheel notch at the point: over the picture its factor by 0.2, else
  // the font by 5 points (up larger).
  void WheelAt(QPoint point, bool up);
  QRect PictureRect() const { return pictureRect_; }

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
  QAction* paste_ = nullptr;
};

// The tutor window's cover (made at the first use and kept): the tutorial's
// cover settings when it has any, else "_cover_.ini"; the background, the
// cover text and the tutor's picture; shown maximised over everything.
Tdlg_cover& ShowTutorialCover(const AnsiString& programFolder, const AnsiString& coverSettings,
                              const AnsiString& backgroundFile, const AnsiString& coverText,
                              const QImage& tutorPicture);

}  // namespace hlxk
