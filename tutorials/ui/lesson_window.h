// Tdlg_study ("趣画老师课堂", title "智能教学课堂"): the classroom.  Left the
// courses the web service offers, in the middle the lessons of the chosen
// course, right a card with the lesson's name, description and preview
// picture; "确定" closes with the chosen lesson, which the caller starts
// (tutorials/lesson_start.h).  With the start argument "teach" the tutor
// greets the learner while the window shows.
#pragma once

#include <QDialog>
#include <QImage>
#include <vector>

#include "platform/gbk.h"
#include "tutorials/lesson_lists.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace hlxk {

class TData_Http;
class TTutorialPlayerApi;

inline constexpr int kCardWidth = 180, kCardHeight = 212;

class Tdlg_study : public QDialog {
  Q_OBJECT

 public:
  Tdlg_study(TData_Http& http, const AnsiString& tempFolder, QWidget* parent = nullptr);

  // A blank text changes nothing; else the list is refilled and its first
  // row chosen.
  void FillCourses(std::string_view text);
  void FillLessons(std::string_view text);
  int CourseCount() const { return static_cast<int>(courses_.size()); }
  const std::vector<TLesson>& Lessons() const { return lessons_; }
  // Service path of the chosen lesson; empty without one.
  AnsiString SelectedLessonPath() const;
  const AnsiString& CourseFolder() const { return courseFolder_; }

  // The card: name and description drawn; the y under the text.
  int DrawLessonCard(const AnsiString& name, const AnsiString& description);
  // The preview picture drawn centred under the text (top at y + 4).
  void DrawPreview(int y, const AnsiString& file);
  const QImage& CardPicture() const { return card_; }
  // A preview waiting for its download (service path, cache path).
  const AnsiString& PreviewRemote() const { return previewRemote_; }

  // The tutor greeting with the start argument "teach": Timer_say starts it.
  void SetGreeter(TTutorialPlayerApi* player) { greeter_ = player; }
  void StartGreeting();
  int GreetingResult = -1;

  QListWidget *ListMain = nullptr, *ListBox1 = nullptr;
  QPushButton *sbOk = nullptr, *sbCancel = nullptr, *SpeedButton43 = nullptr;
  QLabel *Image2 = nullptr, *Img_jpg = nullptr;
  QTimer *Timer1 = nullptr, *Timer_say = nullptr, *Timer_Img_Jpg = nullptr;

 private:
  void CourseClicked();
  void LessonClicked();
  void FetchPreview();
  void ShowCard();
  void GreetingDone(bool spoken);

  TData_Http& http_;
  AnsiString temp_;
  std::vector<TCourse> courses_;
  std::vector<TLesson> lessons_;
  AnsiString courseFolder_;
  QImage card_;
  AnsiString previewRemote_, previewLocal_;
  int previewTop_ = 0;
  TTutorialPlayerApi* greeter_ = nullptr;
  int blink_ = 0;
};

}  // namespace hlxk
