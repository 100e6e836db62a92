// The child's road through the real main window, as a user takes it: two
// pages drawn with the mouse, a person of the built-in library placed and
// walked, a spoken line under the second page, the pages played with the
// footer's play button, the video exported from the File menu and offered
// through the phone window, and that very address loaded by a real browser
// (headless Chromium, loopback only), whose video element must show a
// picture for as long as the document lasts.  Then a C-like and a
// Python-like program print forty lines each and record a video, and the
// drawing is the same to the byte after every run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "editor/text_editor_host_form.h"
#include "editor/ui/main_window.h"
#include "editor/ui/motion_preview_menu.h"
#include "foundation/ui/qt_ui_services.h"
#include "media/phone_shares.h"
#include "media/playback.h"
#include "media/ui/media_window_services.h"
#include "media/ui/phone_windows.h"
#include "media/ui/share_windows.h"
#include "media/ui/video_size_dialog.h"
#include "pages/ui/material_browser_dialog.h"
#include "pages/ui/page_window_services.h"
#include "platform/paths.h"
#include "app/main_window_media_fixture.h"
#include "support/modal_answers.h"
#include "support/video_facts.h"
#include "textlang/ui/program_editor_window.h"
#include "textlang/ui/text_editor_windows.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

using testing_support::ModalAnswers;

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void DragOn(QWidget* w, QPoint from, QPoint to) {
  Send(w, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
  Send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 8; ++i) Send(w, QEvent::MouseMove, from + (to - from) * i / 8, Qt::NoButton, Qt::LeftButton);
  Send(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void Press(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
  Send(w, QEvent::MouseButtonPress, {4, 4}, b, b);
  Send(w, QEvent::MouseButtonRelease, {4, 4}, b, Qt::NoButton);
}

bool HaveTool(const char* name) { return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty(); }

// What a page loaded by the browser could do with the video at the address.
struct TBrowserPlayback {
  int readyState = -1;
  int width = 0;
  double duration = 0;
  int error = -1;
};

TBrowserPlayback PlayInBrowser(const QString& chromium, const QString& videoUrl) {
  QTemporaryDir dir;
  const QString page = dir.filePath(QStringLiteral("probe.htm"));
  QFile f(page);
  f.open(QIODevice::WriteOnly);
  f.write(QStringLiteral(R"(<html><body><video id="v" muted playsinline src="%1"></video>
<pre id="result">pending</pre><script>
function watch() {
  var v = document.getElementById('v');
  document.getElementById('result').textContent = 'readyState=' + v.readyState + ' videoWidth=' +
      v.videoWidth + ' duration=' + v.duration + ' error=' + (v.error ? v.error.code : 0);
  if (!(v.readyState >= 2 && v.videoWidth > 0 && isFinite(v.duration)) && !v.error) setTimeout(watch, 50);
}
window.onload = function () { var p = document.getElementById('v').play(); if (p) p.catch(function () {}); watch(); };
</script></body></html>)")
              .arg(videoUrl)
              .toUtf8());
  f.close();
  QProcess browser;
  browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                           "--no-default-browser-check", "--disable-background-networking",
                           "--disable-component-update", "--disable-sync", "--mute-audio",
                           "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                           "--autoplay-policy=no-user-gesture-required",
                           "--user-data-dir=" + dir.filePath(QStringLiteral("profile")),
                           "--virtual-time-budget=20000", "--dump-dom",
                           QUrl::fromLocalFile(page).toString()});
  TBrowserPlayback p;
  // The phone server answers on its own threads, so the browser may be
  // waited for here.
  if (!browser.waitForFinished(180000)) return p;
  const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("readyState=(\\d+) videoWidth=(\\d+) duration=([0-9.eE+-]+|NaN) error=(\\d+)"))
          .match(dom);
  if (!m.hasMatch()) return p;
  p.readyState = m.captured(1).toInt();
  p.width = m.captured(2).toInt();
  p.duration = m.captured(3).toDouble();
  p.error = m.captured(4).toInt();
  return p;
}

class ChildsRoadTest : public testing_support::MainWindowMediaTest {
 protected:
  void SetUp() override {
    MainWindowMediaTest::SetUp();
    if (HasFatalFailure()) return;
    TForm1& form = window->Form();
    pages = InstallPageWindowServices(form, form, form, window.get());
    host = std::make_unique<TFormTextEditorHost>(window->Form());
    SetTextEditorHost(host.get());
    editors = &InstallTextEditorWindows();
    window->SkipStartChoice();
    window->setWindowState(Qt::WindowNoState);
    window->resize(1366, 768);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
  }
  void TearDown() override {
    editors->CEditor().SetModified(false);
    editors->PyEditor().SetModified(false);
    UninstallTextEditorWindows();
    SetTextEditorHost(nullptr);
    UninstallPageWindowServices();
    pages.reset();
    MainWindowMediaTest::TearDown();
  }
  QToolButton* Button(const char* name) { return window->findChild<QToolButton*>(QString::fromLatin1(name)); }
  AnsiString DocumentBytes() { return Form().Doc.DocumentFileBytes(Form().Doc.WriteAllPages()); }

  // A spoken line as the speech engine says it, in the data folder.
  AnsiString SpokenLine(std::string_view name, const char* words) {
    QProcess speak;
    speak.start(QStringLiteral("espeak-ng"), {"-v", "cmn-latn-pinyin", "-w", folder.Fs(name), QString::fromUtf8(words)});
    speak.waitForFinished(60000);
    return Model(name);
  }

  // Runs the program in the editor, then records it; the recorded video.
  template <typename Editor>
  AnsiString RunPrintAndRecord(Editor& editor, const char* source, const char* firstLine, const char* lastLine) {
    const AnsiString before = DocumentBytes();
    editor.show();
    editor.Memo1->setPlainText(QString::fromUtf8(source));
    editor.SB_PlayClick();
    // Every printed line, in order, in the message lines.
    const QString messages = editor.Memo2->toPlainText();
    EXPECT_TRUE(messages.contains(QString::fromUtf8(firstLine))) << messages.toStdString();
    EXPECT_TRUE(messages.contains(QString::fromUtf8(lastLine))) << messages.toStdString();
    EXPECT_LT(messages.indexOf(QString::fromUtf8(firstLine)), messages.indexOf(QString::fromUtf8(lastLine)));
    EXPECT_EQ(DocumentBytes(), before);

    AnsiString video;
    ModalAnswers answers({[&](QWidget* w) {
      auto* share = dynamic_cast<Tdlg_share*>(w);
      ASSERT_NE(share, nullptr) << w->metaObject()->className();
      video = share->File();
      share->done(2);
    }});
    TTextRecordOptions options;
    options.Width = 320;
    options.Height = 240;
    editor.Record(options);
    EXPECT_EQ(DocumentBytes(), before);
    editor.SetModified(false);
    return video;
  }

  std::unique_ptr<TPageWindowServices> pages;
  std::unique_ptr<TFormTextEditorHost> host;
  TTextEditorWindows* editors = nullptr;
};

TEST_F(ChildsRoadTest, FromTwoDrawnPagesToAVideoPlayingOnThePhone) {
  for (const char* tool : {"ffmpeg", "ffprobe", "espeak-ng", "chromium"})
    if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed (build.sh installs it)";
  TForm1& form = Form();
  QWidget* paper = window->Paper();

  // Two pages, each with a circle dragged on the paper.
  form.CurColour = platform::RGB(220, 0, 0);
  Button("SpeedButton15")->click();
  DragOn(paper, {60, 60}, {200, 200});
  form.Doc.AppendPage(true);
  form.ShowPage(1);
  form.CurColour = platform::RGB(0, 0, 200);
  Button("SpeedButton15")->click();
  DragOn(paper, {500, 300}, {640, 440});
  ASSERT_EQ(form.Doc.PageCount, 2);
  for (int i = 0; i < 2; ++i) {
    form.Doc.Page(i)->ParseRawText();
    EXPECT_EQ(form.Doc.Page(i)->Current()->GroupCount, 1) << "page " << i;
  }

  // A person from the built-in library on the second page.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<Tdlg_sc*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    const auto items = d->ListView1->findItems(QStringLiteral("小明"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    d->ListView1->setCurrentItem(items[0]);
    d->SpeedButton2->click();
  });
  ASSERT_TRUE(form.R_SCClick());
  TP& page = *form.CurrentPage();
  int persons = 0;
  for (int l = 0; l < page.LayerCount; ++l)
    for (int g = 0; g < page.Layer(l)->GroupCount; ++g) persons += page.Layer(l)->Group(g)->GName == "小明"_gbk;
  EXPECT_EQ(persons, 1);

  // 人物动作: the placed person walks, frame by frame.
  auto* walk = window->findChild<MotionPreviewPlayer*>(QStringLiteral("MotionPreviewPlayer"));
  ASSERT_NE(walk, nullptr);
  ASSERT_TRUE(walk->Play("走路"_gbk));
  for (int i = 0; i < 4; ++i) walk->Tick();
  EXPECT_EQ(walk->Preview().Frame(), 3);
  walk->Stop();

  // A spoken line under the second page (3 s or so of speech).
  const AnsiString line = SpokenLine("line.wav", "xiao3 ming2 zou3 lu4 qu4 shang4 xue2 , ni3 hao3 , zai4 jian4");
  TP& second = *form.Doc.Page(1);
  second.HasVoice = true;
  second.voice_type = 100;
  second.voice_txt = line;

  // ▶ plays the pages from the first; the page list follows; it ends.
  auto* play = window->findChild<QToolButton*>("SB_Play");
  ASSERT_NE(play, nullptr);
  Press(play);
  ASSERT_TRUE(media->PlaybackRunning());
  media->Playback().Tick();
  EXPECT_EQ(form.Doc.CurPage, 0);
  media->Playback().Tick();
  EXPECT_EQ(form.Doc.CurPage, 1);
  Press(window->findChild<QToolButton*>("SB_Stop"));
  EXPECT_FALSE(media->PlaybackRunning());

  // 生成视频(MP4): the size, then the phone window with the address that a
  // phone's browser would open.
  form.Doc.DocFileName = Model("road.hl");
  form.Doc.FrameRate = 12;
  QString videoUrl;
  TBrowserPlayback played;
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  ModalAnswers answers({[&](QWidget* w) {
                          auto* size = dynamic_cast<Tdlg_video_size*>(w);
                          ASSERT_NE(size, nullptr) << w->metaObject()->className();
                          static_cast<QDialog*>(w)->done(1);
                        },
                        [&](QWidget* w) {
                          auto* phone = dynamic_cast<Tdlg_mp4_browse*>(w);
                          ASSERT_NE(phone, nullptr) << w->metaObject()->className();
                          videoUrl = QString::fromStdString(phone->Address());
                          videoUrl.replace(QStringLiteral("showmp4"), QString::fromStdString(phone->Alias()));
                          played = PlayInBrowser(chromium, videoUrl);
                          static_cast<QDialog*>(w)->done(2);
                        }});
  Action("M_MP41")->trigger();
  ASSERT_FALSE(videoUrl.isEmpty());
  ASSERT_TRUE(folder.Exists("road.mp4"));
  const testing_support::TVideoFacts facts = testing_support::VideoFactsOf(folder.Fs("road.mp4"));
  ASSERT_TRUE(facts.ok);
  EXPECT_EQ(played.error, 0);
  EXPECT_GE(played.readyState, 2);
  EXPECT_GT(played.width, 0);
  // As long as the spoken line at least (two pages at 12 a second are far
  // shorter), as the file itself says to within a frame.
  EXPECT_GE(played.duration, 2.0);
  EXPECT_NEAR(played.duration, facts.seconds, 1.0 / 12) << facts;
}

TEST_F(ChildsRoadTest, TextProgramsPrintFortyLinesAndRecordWithoutTouchingTheDrawing) {
  if (!HaveTool("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed (build.sh installs it)";
  TForm1& form = Form();
  form.CurColour = platform::RGB(220, 0, 0);
  Button("SpeedButton15")->click();
  DragOn(window->Paper(), {60, 60}, {200, 200});
  form.Doc.DocModified = true;

  const AnsiString cVideo = RunPrintAndRecord(
      editors->CEditor(),
      "int main()\n{\n  int i;\n  xk_draw_rect(10,10,40,40);\n  for(i=1;i<=40;i++)\n  {\n    printf(\"i=%d\\n\", i);\n  }\n}\n",
      "i=1", "i=40");
  ASSERT_FALSE(cVideo.empty());
  EXPECT_TRUE(testing_support::VideoFactsOf(platform::ModelToQPath(cVideo)).ok);

  const AnsiString pyVideo = RunPrintAndRecord(editors->PyEditor(),
                                               "xk_draw_rect(10,10,40,40)\nfor i in range(40):\n  print(i + 100)\n",
                                               "100", "139");
  ASSERT_FALSE(pyVideo.empty());
  EXPECT_TRUE(testing_support::VideoFactsOf(platform::ModelToQPath(pyVideo)).ok);
  EXPECT_TRUE(form.Doc.DocModified);
}

}  // namespace
}  // namespace hlxk
