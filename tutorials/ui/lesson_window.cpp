/*
 * Lets the user pick a course, then one of its lessons, and gives the chosen lesson's service path
 * to the caller. FillCourses selects the first course, CourseClicked asks the service for that
 * course's lessons, FillLessons selects the first of them, and LessonClicked draws its card, so
 * one course list fills the whole window. The rows of the two lists index courses_ and lessons_,
 * so each list and its vector must change together. A preview picture not yet on disk is fetched
 * later from a timer, and the spoken greeting also runs from a timer of its own.
 */
#include "tutorials/ui/lesson_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"
#include "foundation/ui/layered_window.h"
#include "media/web_service_client.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/ui/window_drag.h"
#include "shapes/picture_loading.h"
#include "tutorials/tutorial_player_api.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr int kCourseRow = 36, kLessonRow = 32, kListFontPixels = 16, kBarWidth = 14;
const QColor kBlue(0, 0, 255);

// Course rows: the class bar, the course's icon and its name.
class CourseRows : public QStyledItemDelegate {
 public:
  // Keeps a reference, not a copy: courses assigned later by FillCourses are seen at once, and the
  // vector must live as long as rows are painted.
  CourseRows(const std::vector<TCourse>& courses, QObject* parent) : QStyledItemDelegate(parent), courses_(courses) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kCourseRow};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    const size_t row = static_cast<size_t>(index.row());
    switch (CourseClassBar(courses_, row)) {
      case TClassBar::kFull: p->fillRect(r.left(), r.top(), kBarWidth, r.height(), kBlue); break;
      case TClassBar::kUpperHalf: p->fillRect(r.left(), r.top(), kBarWidth, r.height() / 2, kBlue); break;
      case TClassBar::kLowerHalf:
        // The lower half takes the odd pixel. A row 36 high splits into 18 and 18, one 35 high
        // into 17 and 18, so the two halves leave no gap.
        p->fillRect(r.left(), r.top() + r.height() / 2, kBarWidth, r.height() - r.height() / 2, kBlue);
        break;
      case TClassBar::kNone: break;
    }
    // The icon: a badge with the course's icon number (the default one plain).
    const int icon = row < courses_.size() ? courses_[row].icon : 0;
    const QRect badge(r.left() + 14, r.top() + 4, 22, 22);
    p->setRenderHint(QPainter::Antialiasing);
    // The hue follows from the number and wraps at 360: icon 3 gives 111, icon 10 gives 370, thus
    // 10.
    p->setBrush(QColor::fromHsv((icon * 37) % 360, 160, 230));
    p->setPen(Qt::NoPen);
    p->drawEllipse(badge);
    p->setPen(Qt::black);
    if (icon != 0) p->drawText(badge, Qt::AlignCenter, QString::number(icon));
    p->setPen(selected ? Qt::white : Qt::black);
    p->drawText(QRect(r.left() + 40, r.top(), r.width() - 40, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                index.data().toString());
  }

 private:
  const std::vector<TCourse>& courses_;
};

// Lesson rows: just the name on the plain or highlighted ground. Unlike CourseRows it needs no
// data beyond the item's text.
class LessonRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kLessonRow};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    p->setPen(selected ? Qt::white : Qt::black);
    p->drawText(option.rect.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
  }
};

QListWidget* RowList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  QFont font = list->font();
  font.setPixelSize(kListFontPixels);
  list->setFont(font);
  return list;
}

// Wrapped lines of the text at the canvas's font, drawn from y; the y
// after the last line.
int DrawWrapped(platform::TCanvas& canvas, const AnsiString& text, int width, int y, bool centred) {
  TStringList lines;
  WrapTextToWidth(canvas, width, text, lines);
  for (const AnsiString& line : lines) {
    // Centred lines use the full card width, others start at 15. Callers wrap at kCardWidth - 30,
    // which leaves 15 on each side.
    const int x = centred ? (kCardWidth - canvas.TextWidth(line)) / 2 : 15;
    canvas.TextOut(x, y, line);
    y += canvas.TextHeight(line.empty() ? AnsiString("A") : line) + 4;
  }
  return y;
}

}  // namespace

Tdlg_study::Tdlg_study(TData_Http& http, const AnsiString& tempFolder, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), http_(http), temp_(tempFolder) {
  setObjectName("Tdlg_study");
  setWindowTitle(Q("趣画老师课堂"_gbk));
  setFixedSize(844, 529);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 0, 6, 6);
  auto* title = new QWidget(this);
  title->setObjectName("PnTitle");
  auto* titleRow = new QHBoxLayout(title);
  titleRow->setContentsMargins(8, 4, 4, 4);
  auto* caption = new QLabel(Q("智能教学课堂"_gbk), title);
  QFont big = caption->font();
  big.setPixelSize(18);
  big.setBold(true);
  caption->setFont(big);
  titleRow->addWidget(caption, 1);
  SpeedButton43 = new QPushButton(Q("关闭"_gbk), title);
  SpeedButton43->setObjectName("SpeedButton43");
  titleRow->addWidget(SpeedButton43);
  column->addWidget(title);
  // The window has no frame, so the title strip and the right panel serve as handles to move it.
  MoveWindowByDragging(title);

  auto* body = new QHBoxLayout;
  ListMain = RowList(this, "ListMain");
  // A view does not own its delegate; the list as parent deletes it.
  ListMain->setItemDelegate(new CourseRows(courses_, ListMain));
  ListBox1 = RowList(this, "ListBox1");
  ListBox1->setItemDelegate(new LessonRows(ListBox1));
  body->addWidget(ListMain, 3);
  body->addWidget(ListBox1, 3);
  auto* right = new QWidget(this);
  right->setObjectName("PnRight");
  auto* side = new QVBoxLayout(right);
  Image2 = new QLabel(Q("趣画老师"_gbk), right);
  Image2->setObjectName("Image2");
  Image2->setAlignment(Qt::AlignCenter);
  Image2->setFont(big);
  side->addWidget(Image2);
  Img_jpg = new QLabel(right);
  Img_jpg->setObjectName("Img_jpg");
  Img_jpg->setFixedSize(kCardWidth, kCardHeight);
  side->addWidget(Img_jpg, 0, Qt::AlignHCenter);
  side->addStretch(1);
  sbOk = new QPushButton(Q("确定"_gbk), right);
  sbOk->setObjectName("sbOk");
  sbCancel = new QPushButton(Q("取消"_gbk), right);
  sbCancel->setObjectName("sbCancel");
  side->addWidget(sbOk);
  side->addWidget(sbCancel);
  MoveWindowByDragging(right);
  body->addWidget(right, 2);
  column->addLayout(body, 1);
  // Needs the final size, so it comes after setFixedSize.
  RoundLayeredWindow(this, width(), height(), 245);

  Timer1 = new QTimer(this);
  Timer1->setInterval(300);
  Timer_say = new QTimer(this);
  Timer_say->setInterval(300);
  Timer_say->setSingleShot(true);
  Timer_Img_Jpg = new QTimer(this);
  Timer_Img_Jpg->setInterval(10);
  // Single shot, as each click on a lesson fetches at most one preview.
  Timer_Img_Jpg->setSingleShot(true);

  // Shared by the button, a double click and activation; nothing happens while the selection has
  // no lesson file, so an accepted dialog had a path to give.
  const auto choose = [this] {
    if (!SelectedLessonPath().empty()) accept();
  };
  connect(sbOk, &QPushButton::clicked, this, choose);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, choose);
  connect(ListBox1, &QListWidget::itemActivated, this, choose);
  connect(sbCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(SpeedButton43, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListMain, &QListWidget::currentRowChanged, this, [this] { CourseClicked(); });
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { LessonClicked(); });
  // Odd counts hide the label and even ones show it, so a full blink takes 600 ms.
  connect(Timer1, &QTimer::timeout, this, [this] { Image2->setVisible(++blink_ % 2 == 0); });
  connect(Timer_say, &QTimer::timeout, this, [this] { StartGreeting(); });
  connect(Timer_Img_Jpg, &QTimer::timeout, this, [this] { FetchPreview(); });
}

void Tdlg_study::FillCourses(std::string_view text) {
  // Blank text leaves the courses already listed in place.
  if (Trim(text).empty()) return;
  courses_ = ParseCourseList(text);
  // Without the block, clear() and setCurrentRow() would run CourseClicked through the signal as
  // well, and the lessons would be requested twice. With it, the direct call below is the only
  // one.
  const QSignalBlocker quiet(ListMain);
  ListMain->clear();
  for (const TCourse& c : courses_) ListMain->addItem(Q(c.name));
  if (!courses_.empty()) {
    ListMain->setCurrentRow(0);
    CourseClicked();
  }
}

void Tdlg_study::FillLessons(std::string_view text) {
  if (Trim(text).empty()) return;
  lessons_ = ParseLessonList(text);
  // Blocked for the same reason as in FillCourses: the card is drawn once, and no handler runs
  // while rows and lessons_ differ.
  const QSignalBlocker quiet(ListBox1);
  ListBox1->clear();
  for (const TLesson& l : lessons_) ListBox1->addItem(Q(l.name));
  if (!lessons_.empty()) {
    ListBox1->setCurrentRow(0);
    LessonClicked();
  }
}

// Empty when no row is chosen, when the row lies outside lessons_ or when the lesson names no
// file. The path is built on courseFolder_, so that folder must belong to the lessons listed.
AnsiString Tdlg_study::SelectedLessonPath() const {
  const int row = ListBox1->currentRow();
  if (row < 0 || row >= static_cast<int>(lessons_.size()) || lessons_[static_cast<size_t>(row)].file.empty())
    return {};
  return LessonServicePath(courseFolder_, lessons_[static_cast<size_t>(row)].file);
}

void Tdlg_study::CourseClicked() {
  const int row = ListMain->currentRow();
  if (row < 0 || row >= CourseCount()) return;
  const TCourse& course = courses_[static_cast<size_t>(row)];
  // A path that is not plain is never asked for.
  if (course.listPath.empty() || !IsSafeServicePath(course.listPath)) return;
  // Set before the lessons are filled, because FillLessons leads to LessonClicked, which builds
  // the preview path from it.
  courseFolder_ = hlxk::CourseFolder(course.listPath);
  const AnsiString reply = http_.GetStudyText(ServicePathForRequest(course.listPath));
  if (Trim(reply).empty()) {
    // The lessons of the course before are not this course's: a lesson
    // chosen now would be looked for in the wrong folder.
    lessons_.clear();
    // Signals are not blocked here, but LessonClicked returns at once for row -1.
    ListBox1->clear();
    card_ = QImage();
    Img_jpg->clear();
    return;
  }
  FillLessons(reply);
}

// Draws the bold name centred, then the description from the y where the name ended. The returned
// y is where the text stops, and DrawPreview puts the picture below it.
int Tdlg_study::DrawLessonCard(const AnsiString& name, const AnsiString& description) {
  platform::TBitmap card(kCardWidth, kCardHeight);
  platform::TCanvas& canvas = *card.Canvas;
  canvas.Brush->Color = platform::clBtnFace;
  canvas.FillRect({0, 0, kCardWidth, kCardHeight});
  // Set after the fill, which needs a solid brush; text is then drawn without a box behind it.
  canvas.Brush->Style = platform::bsClear;
  canvas.Font->SetSize(12);
  canvas.Font->Style = platform::fsBold;
  int y = DrawWrapped(canvas, name, kCardWidth - 30, 4, true);
  canvas.Font->SetSize(10);
  canvas.Font->Style = 0;
  y = DrawWrapped(canvas, description, kCardWidth - 30, y, false);
  card_ = card.Image().copy();
  return y;
}

void Tdlg_study::DrawPreview(int y, const AnsiString& file) {
  platform::TBitmap picture;
  // A picture that does not load leaves the card with its text alone.
  if (!LoadImageAsBitmap(picture, file) || picture.Empty()) return;
  // QPainter cannot draw on a null image, so a white card is made first.
  if (card_.isNull()) {
    card_ = QImage(kCardWidth, kCardHeight, QImage::Format_RGB32);
    card_.fill(Qt::white);
  }
  QPainter p(&card_);
  // Centred, 4 pixels under the text; a picture 40 wider than the card starts at -20 and is cut
  // equally on both sides.
  p.drawImage((kCardWidth - picture.Width()) / 2, y + 4, picture.Image());
}

void Tdlg_study::ShowCard() { Img_jpg->setPixmap(QPixmap::fromImage(card_)); }

// Draws the text card at once. A preview already in the cache is added before ShowCard; any other
// is noted in the three preview fields for FetchPreview, so the card shows without waiting for the
// network.
void Tdlg_study::LessonClicked() {
  const int row = ListBox1->currentRow();
  if (row < 0 || row >= static_cast<int>(lessons_.size())) return;
  const TLesson& lesson = lessons_[static_cast<size_t>(row)];
  const int y = DrawLessonCard(lesson.name, lesson.description);
  // A new click replaces a preview still waiting.
  Timer_Img_Jpg->stop();
  previewRemote_.clear();
  if (!lesson.preview.empty()) {
    const AnsiString remote = LessonServicePath(courseFolder_, lesson.preview);
    const AnsiString local = PreviewCachePath(temp_, remote);
    // An empty cache path means no preview for this lesson, neither from disk nor from the
    // service.
    if (!local.empty()) {
      if (platform::FileExists(local)) {
        DrawPreview(y, local);
      } else {
        previewRemote_ = remote;
        previewLocal_ = local;
        previewTop_ = y;
        Timer_Img_Jpg->start();
      }
    }
  }
  ShowCard();
}

void Tdlg_study::FetchPreview() {
  if (previewRemote_.empty()) return;
  const AnsiString remote = previewRemote_;
  // Cleared before the download, so a failure is not repeated by itself; the text card stays, and
  // choosing the lesson again tries anew while the file is missing.
  previewRemote_.clear();
  if (http_.DownloadStudyFile(ServicePathForRequest(remote), previewLocal_) && platform::FileExists(previewLocal_)) {
    // Painted onto the card already drawn, at the y kept from the click.
    DrawPreview(previewTop_, previewLocal_);
    ShowCard();
  }
}

void Tdlg_study::StartGreeting() {
  // Also ends a wait still running when this is called directly, so the timer does not start a
  // second greeting.
  Timer_say->stop();
  if (greeter_ == nullptr) return;
  Timer1->start();
  // The speech and the flag belong to the user-interface thread: the
  // greeting runs there, once the window has shown.
  TTutorialPlayerApi* player = greeter_;
  // With this as context, Qt drops the call if the dialog is destroyed first. The introduced flag
  // is set whether or not the speech succeeded.
  QTimer::singleShot(0, this, [this, player] {
    GreetingDone(player->SpeakTutorText(
        "你好，我是趣画老师，学习编程、美术动漫，我会一步一步教你"_gbk, -102));
    player->SetTutorIntroduced();
  });
}

void Tdlg_study::GreetingDone(bool spoken) {
  // Records 1 for spoken and 0 for not spoken, then ends the blinking started by StartGreeting.
  GreetingResult = spoken ? 1 : 0;
  Timer1->stop();
}

}  // namespace hlxk
