/*
 * Composes a full-window title picture from a background, centred text and a tutor picture, and
 * lets the user change it by menu and wheel. LayOut draws everything into Canvas, and painting
 * only copies that image to the screen. Each user change ends in Changed, which lays out again and
 * hands the configuration to the tutorial editor if one is open; text and background are handed
 * over separately just before. ShowTutorialCover finds or makes the window, gives it host and
 * settings, shows it, and only then calls SetUp, because the layout depends on the window's size.
 */
#include "tutorials/ui/cover_window.h"

#include <QBoxLayout>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QWheelEvent>
#include <cmath>

#include "foundation/text_helpers.h"
#include "foundation/ui/form_lookup.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Blue-green-red integers as the settings keep colours.
QColor BgrColour(int c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

constexpr double kFactorStep = 0.2, kSmallestFactor = 0.2;
constexpr int kFontStep = 5, kSmallestFont = 5;

}  // namespace

Tdlg_cover::Tdlg_cover(const AnsiString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      programFolder_(programFolder) {
  setObjectName("Tdlg_cover");
  setWindowTitle(Q("封面"_gbk));
  // The canvas covers the whole window at each paint, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  Canvas = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
  Canvas.fill(Qt::white);

  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("CoverMenu"));
  const auto item = [this](const AnsiString& text, auto&& action) {
    QAction* a = PopupMenu->addAction(Q(text));
    connect(a, &QAction::triggered, this, action);
    return a;
  };
  // Red is the low byte: 16711680 is 0xFF0000, which BgrColour splits into red 0, green 0, blue
  // 255, and 65535 gives red and green, that is yellow.
  const std::pair<const char*, int> colours[] = {{"文字颜色-红", 255},     {"文字颜色-黄", 65535},
                                                 {"文字颜色-蓝", 16711680}, {"文字颜色-绿", 32768},
                                                 {"文字颜色-青", 16776960}, {"文字颜色-黑", 0},
                                                 {"文字颜色-白", 16777215}};
  // The colours and the layouts are choices: the cover's own is checked.
  auto* colourGroup = new QActionGroup(PopupMenu);
  for (const auto& [text, colour] : colours) {
    QAction* a = item(platform::Utf8ToGbk(text), [this, c = colour] { SetTextColour(c); });
    a->setCheckable(true);
    colourGroup->addAction(a);
    colourItems_.emplace_back(a, colour);
  }
  PopupMenu->addSeparator();
  changeBackground_ = item("换背景"_gbk, [this] { ChangeBackground(); });
  canvasBackground_ = item("当前画布作为背景"_gbk, [this] { CanvasAsBackground(); });
  // Only opens the text panel over the middle of the cover; the text changes when the panel is
  // confirmed.
  item("换文字"_gbk, [this] {
    Memo->setPlainText(Q(CoverText));
    Pn->adjustSize();
    Pn->move((width() - Pn->width()) / 2, (height() - Pn->height()) / 2);
    Pn->show();
    Pn->raise();
    Memo->setFocus();
  });
  PopupMenu->addSeparator();
  auto* layoutGroup = new QActionGroup(PopupMenu);
  // The position in this list is the number stored as Config.layout, so a new order would change
  // what saved settings mean.
  int layout = 0;
  for (const AnsiString& text : {"布局-左右"_gbk, "布局-中间-上下"_gbk, "布局-中间-下上"_gbk}) {
    QAction* a = item(text, [this, l = layout] { SetLayout(l); });
    a->setCheckable(true);
    layoutGroup->addAction(a);
    layoutItems_.push_back(a);
    ++layout;
  }
  PopupMenu->addSeparator();
  copy_ = item("复制封面"_gbk, [this] { CopyCover(); });
  paste_ = item("粘贴封面"_gbk, [this] { PasteCover(); });
  paste_->setEnabled(false);
  connect(PopupMenu, &QMenu::aboutToShow, this, [this] { UpdateItems(); });
  // Needs the items made above, as it checks or enables them through their pointers.
  UpdateItems();

  Pn = new QWidget(this);
  Pn->setObjectName("Pn");
  Pn->setAutoFillBackground(true);
  auto* column = new QVBoxLayout(Pn);
  Memo = new QPlainTextEdit(Pn);
  Memo->setMinimumSize(420, 160);
  column->addWidget(Memo);
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(Q("确认"_gbk), Pn);
  ok->setObjectName("BnTextOk");
  auto* cancel = new QPushButton(Q("取消"_gbk), Pn);
  cancel->setObjectName("BnTextCancel");
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  column->addLayout(row);
  Pn->hide();
  connect(ok, &QPushButton::clicked, this, [this] {
    Pn->hide();
    SetCoverText(Trim(platform::QStringToGbk(Memo->toPlainText())));
  });
  connect(cancel, &QPushButton::clicked, Pn, &QWidget::hide);

  LoadConfigFile();
}

// Saves whatever Config holds by then, including values applied from a tutorial's own settings.
// Escape and a double click close the window without deleting it, so they do not lead here by
// themselves.
Tdlg_cover::~Tdlg_cover() { SaveConfigFile(); }

void Tdlg_cover::ApplyConfig(std::string_view text) { Config.ApplyConfig(text); }

// A missing or unreadable file leaves Config as it is; without a program folder no file is read or
// written.
void Tdlg_cover::LoadConfigFile() {
  if (programFolder_.empty()) return;
  std::string text;
  if (platform::ReadWholeFile(programFolder_ + "\\" + AnsiString(kCoverConfigFile), text).ok) ApplyConfig(text);
}

void Tdlg_cover::SaveConfigFile() const {
  if (programFolder_.empty()) return;
  platform::WriteWholeFile(programFolder_ + "\\" + AnsiString(kCoverConfigFile), ConfigText());
}

void Tdlg_cover::SetUp(const AnsiString& backgroundFile, const AnsiString& coverText, const QImage& overlay) {
  BackgroundFile = backgroundFile;
  CoverText = coverText;
  OverlayImage = overlay;
  LayOut();
}

// The order of drawing matters: the background first, then the text, and the tutor picture last,
// because it is blended with what lies beneath.
void Tdlg_cover::LayOut() {
  if (Canvas.size() != size() && width() > 0 && height() > 0) {
    Canvas = QImage(size(), QImage::Format_RGB32);
    Canvas.fill(Qt::white);
  }
  QPainter painter(&Canvas);
  // The background covers the whole window, its overflow cut off; one that
  // is missing or unreadable leaves the canvas as it was.
  const QImage background = BackgroundFile.empty() ? QImage() : QImage(platform::ModelToQPath(BackgroundFile));
  if (!background.isNull()) {
    // The smaller ratio makes the picture fill both directions. A 2000 x 2000 picture in a 1000 x
    // 500 window gives a = min(2, 4) = 2, so it is drawn 1000 x 1000 at top -250 and loses 250
    // pixels above and below.
    const double a = std::min(double(background.width()) / width(), double(background.height()) / height());
    const int w = static_cast<int>(std::floor(background.width() / a));
    const int h = static_cast<int>(std::floor(background.height() / a));
    painter.drawImage(QRect((width() - w) / 2, (height() - h) / 2, w, h), background);
  }
  QFont font(Q("黑体"_gbk));
  // Qt takes only point sizes above 0, and a configuration text might hold less.
  font.setPointSize(std::max(1, Config.fontSize));
  font.setBold(true);
  painter.setFont(font);
  const int lineHeight = painter.fontMetrics().height();
  // The pair comes first in the pattern, or a Windows line end would count as two breaks and add
  // an empty line.
  QStringList lines = Q(Trim(CoverText)).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  // Splitting an empty text yields one empty string; the places are to be computed for no lines
  // then.
  if (lines.size() == 1 && lines[0].isEmpty()) lines.clear();
  const int pw = OverlayImage.isNull() ? 0 : static_cast<int>(std::floor(OverlayImage.width() * Config.imageFactor));
  const int ph = OverlayImage.isNull() ? 0 : static_cast<int>(std::floor(OverlayImage.height() * Config.imageFactor));
  const TCoverPlaces places =
      CoverPlaces(Config.layout, width(), height(), pw, ph, static_cast<int>(lines.size()), lineHeight);
  DrawText(painter, places, lineHeight, lines);
  // Kept for WheelAt. Without a tutor picture the rectangle is empty and holds no point, so the
  // wheel then always changes the font.
  pictureRect_ = QRect(places.pictureLeft, places.pictureTop, pw, ph);
  if (!OverlayImage.isNull() && pw > 0 && ph > 0) {
    // White parts of the picture let the background through.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // The bits of each channel are ANDed: over a background value of 180, white (255) keeps 180,
    // black gives 0 and grey 192 gives 128.
    painter.drawImage(pictureRect_, OverlayImage.convertToFormat(QImage::Format_RGB32));
  }
  painter.end();
  update();
}

// Each line is drawn twice, first in the shadow colour and then 2 pixels further up and left in
// the text colour. A line wider than its column sticks out equally on both sides.
void Tdlg_cover::DrawText(QPainter& painter, const TCoverPlaces& places, int lineHeight, const QStringList& lines) {
  int y = places.textTop;
  const QFontMetrics metrics = painter.fontMetrics();
  for (const QString& line : lines) {
    const int x = places.textLeft + (places.textRight - places.textLeft - metrics.horizontalAdvance(line)) / 2;
    painter.setPen(BgrColour(Config.shadowColour));
    painter.drawText(x, y + metrics.ascent(), line);
    painter.setPen(BgrColour(Config.textColour));
    painter.drawText(x - 2, y - 2 + metrics.ascent(), line);
    // A third of the height is left between lines: a height of 60 advances y by 80.
    y += lineHeight + lineHeight / 3;
  }
}

void Tdlg_cover::Changed() {
  LayOut();
  if (host_ != nullptr && host_->EditorOpen()) host_->SetEditorCoverConfig(ConfigText());
}

void Tdlg_cover::UpdateItems() {
  const bool editor = host_ != nullptr && host_->EditorOpen();
  // Without an editor this item still works, as ChangeBackground then sets the start cover's
  // picture; the canvas item needs an editor.
  changeBackground_->setEnabled(host_ != nullptr);
  canvasBackground_->setEnabled(editor);
  for (const auto& [a, colour] : colourItems_) a->setChecked(Config.textColour == colour);
  for (int i = 0; i < static_cast<int>(layoutItems_.size()); ++i) layoutItems_[i]->setChecked(Config.layout == i);
  // Copying what is held already, or pasting it over itself, changes
  // nothing.
  const bool same = held_ && HeldCover() == CoverText + "\n" + ConfigText() + "\n" + BackgroundFile;
  copy_->setEnabled(!same);
  paste_->setEnabled(held_ && !same);
}

void Tdlg_cover::SetTextColour(int colour) {
  Config.SetTextColour(colour);
  Changed();
}

// The layout is written to the file at once; colour, font size and picture factor wait for the
// next save.
void Tdlg_cover::SetLayout(int layout) {
  Config.layout = layout;
  SaveConfigFile();
  Changed();
}

void Tdlg_cover::SetCoverText(const AnsiString& text) {
  CoverText = text;
  if (host_ != nullptr && host_->EditorOpen()) host_->SetEditorCoverText(text);
  Changed();
}

void Tdlg_cover::SetBackground(const AnsiString& path) {
  BackgroundFile = path;
  if (host_ != nullptr && host_->EditorOpen()) host_->SetEditorCoverPicture(path);
  Changed();
}

bool Tdlg_cover::ChangeBackground() {
  if (host_ == nullptr) return false;
  // An empty answer means that no picture was chosen, and the cover stays unchanged.
  const AnsiString chosen = host_->EditorOpen() ? host_->AskPictureFile() : host_->ChooseStartCoverPicture();
  if (chosen.empty()) return false;
  SetBackground(chosen);
  return true;
}

bool Tdlg_cover::CanvasAsBackground() {
  if (host_ == nullptr || !host_->EditorOpen()) return false;
  const AnsiString path = CanvasCoverFile(host_->DocumentFile(), host_->TempFolder());
  if (!host_->SavePageAsJpeg(path)) return false;
  // Using the canvas again may give the same path, but LayOut loads the file anew, so the newly
  // saved page appears.
  SetBackground(path);
  return true;
}

void Tdlg_cover::CopyCover() {
  held_ = true;
  heldText_ = CoverText;
  heldConfig_ = ConfigText();
  heldBackground_ = BackgroundFile;
  paste_->setEnabled(true);
}

// The configuration and text must be in place before SetBackground, whose call of Changed lays out
// the cover and reports the configuration. The text is set directly to avoid an extra layout. The
// tutor picture is not part of a copied cover.
void Tdlg_cover::PasteCover() {
  if (!held_) return;
  ApplyConfig(heldConfig_);
  CoverText = heldText_;
  if (host_ != nullptr && host_->EditorOpen()) host_->SetEditorCoverText(heldText_);
  SetBackground(heldBackground_);
}

// Over the tutor picture the wheel scales it by 0.2, elsewhere it changes the font by 5 points. At
// the lower limits turning down has no effect: a font of 5 gives max(5, 0) = 5. There is no upper
// limit.
void Tdlg_cover::WheelAt(QPoint point, bool up) {
  if (pictureRect_.contains(point))
    Config.imageFactor = std::max(kSmallestFactor, Config.imageFactor + (up ? kFactorStep : -kFactorStep));
  else
    Config.fontSize = std::max(kSmallestFont, Config.fontSize + (up ? kFontStep : -kFontStep));
  Changed();
}

void Tdlg_cover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Canvas);
}

void Tdlg_cover::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void Tdlg_cover::wheelEvent(QWheelEvent* event) {
  // One event is one step, however large its angle; purely sideways scrolling changes nothing but
  // is still accepted.
  if (event->angleDelta().y() != 0) WheelAt(event->position().toPoint(), event->angleDelta().y() > 0);
  event->accept();
}

void Tdlg_cover::mouseDoubleClickEvent(QMouseEvent*) { close(); }

void Tdlg_cover::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Tdlg_cover::contextMenuEvent(QContextMenuEvent* event) { PopupMenu->popup(event->globalPos()); }

// A saved document lends its name, so lesson.doc gives lesson.jpg in the same folder; one without
// a name uses a fixed file in the temporary folder.
AnsiString CanvasCoverFile(const AnsiString& documentFile, const AnsiString& tempFolder) {
  if (Trim(documentFile).empty()) return platform::JoinPath(tempFolder, "_cover.jpg");
  return platform::ChangeFileExt(documentFile, ".jpg");
}

// An existing cover is used again, with its host and contents replaced. The cover keeps the host's
// address, so the host must live as long as the cover can be used.
Tdlg_cover& ShowTutorialCover(TCoverHost& host, const AnsiString& programFolder, const AnsiString& coverSettings,
                              const AnsiString& backgroundFile, const AnsiString& coverText,
                              const QImage& tutorPicture) {
  Tdlg_cover* cover = nullptr;
  for (QObject* f : ApplicationForms())
    if (HasClassName(f, "Tdlg_cover")) cover = qobject_cast<Tdlg_cover*>(f);
  if (cover == nullptr) {
    cover = new Tdlg_cover(programFolder);
    RegisterForm(cover);
  }
  cover->SetHost(&host);
  // The tutorial's own settings come before the saved file; blank ones count as none.
  if (!Trim(coverSettings).empty())
    cover->ApplyConfig(coverSettings);
  else
    cover->LoadConfigFile();
  cover->showMaximized();
  cover->raise();
  cover->SetUp(backgroundFile.empty() ? host.StartCoverPicture() : backgroundFile, coverText, tutorPicture);
  return *cover;
}

}  // namespace hlxk
