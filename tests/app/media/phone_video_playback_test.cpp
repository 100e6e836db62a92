// An exported video plays on the phone page: the document is made into an
// MP4, served through the phone server as the main window offers it (the
// download page) and as the animated-picture window does (the video page),
// and a real browser (headless Chromium, loopback only) loads each page and
// reports what its video element could do.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "media/phone_server.h"
#include "media/phone_shares.h"
#include "mp4_export_fixture.h"

namespace hlxk {
namespace {

using testing_media::Mp4ExportTest;

// A page of the test's own beside the phone pages, on the same server (so
// the same origin): it loads each phone page in a frame, starts its video
// as a tap on the play button would, and writes what the video element
// reached into the page, which the browser then prints.
constexpr const char* kProbePage = R"(<html><body>
<iframe id="download" src="showmp4" width="400" height="400"></iframe>
<iframe id="player" src="readgif" width="400" height="400"></iframe>
<pre id="result">pending</pre>
<script>
var lines = {};
function show() {
  var text = '';
  for (var k in lines) text += k + ' ' + lines[k] + '\n';
  document.getElementById('result').textContent = text;
}
function watch(id) {
  var frame = document.getElementById(id);
  var d = frame.contentDocument;
  var v = d && d.querySelector('video');
  if (!v) { setTimeout(function () { watch(id); }, 50); return; }
  if (!v.dataset.tapped) {
    v.dataset.tapped = '1';
    v.muted = true;
    var p = v.play();
    if (p) p.catch(function () {});
  }
  lines[id] = 'readyState=' + v.readyState + ' videoWidth=' + v.videoWidth +
              ' videoHeight=' + v.videoHeight + ' duration=' + v.duration +
              ' error=' + (v.error ? v.error.code : 0);
  show();
  if (!(v.readyState >= 2 && v.videoWidth > 0 && isFinite(v.duration)) && !v.error)
    setTimeout(function () { watch(id); }, 50);
}
window.onload = function () { watch('download'); watch('player'); };
</script></body></html>)";

struct TPlayback {
  int readyState = -1;
  int width = 0;
  int height = 0;
  double duration = 0;
  int error = -1;
};

TPlayback PlaybackOf(const QString& dom, const QString& id) {
  TPlayback p;
  const QRegularExpression re(id + QStringLiteral(
                                       " readyState=(\\d+) videoWidth=(\\d+) videoHeight=(\\d+) "
                                       "duration=([0-9.eE+-]+|NaN|Infinity) error=(\\d+)"));
  const QRegularExpressionMatch m = re.match(dom);
  if (!m.hasMatch()) return p;
  p.readyState = m.captured(1).toInt();
  p.width = m.captured(2).toInt();
  p.height = m.captured(3).toInt();
  p.duration = m.captured(4).toDouble();
  p.error = m.captured(5).toInt();
  return p;
}

class PhoneVideoPlayback : public Mp4ExportTest {
 protected:
  void SetUp() override {
    Mp4ExportTest::SetUp();
    SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
    SetPhoneSharePort(0);
  }
  void TearDown() override {
    server_.Stop();
    SetPhoneShareAddressSource(nullptr);
    SetPhoneSharePort(kPhonePort);
    Mp4ExportTest::TearDown();
  }
  TPhoneServer server_;
};

TEST_F(PhoneVideoPlayback, ExportedVideoPlaysOnThePhonePages) {
  const QString chromium = QStandardPaths::findExecutable("chromium");
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed (build.sh installs it)";
  if (!testing_media::HaveFfmpegAndFfprobe()) GTEST_SKIP() << "ffmpeg or ffprobe is missing";

  // Three pages at 12 frames a second under 3 s of narration: 3 s of video.
  form.Doc.DocFileName = Model("film.hl");
  form.Doc.FrameRate = 12;
  Narrate(0, 100, Tone("said.wav", 3.0));
  CommandLog log;
  const TMp4ExportResult r = RenderMp4(form.Doc, form, form, 96, 64, log);
  ASSERT_FALSE(r.video.empty()) << log.Text();
  const testing_support::TVideoFacts facts = testing_support::VideoFactsOf(platform::ModelToQPath(r.video));
  ASSERT_TRUE(facts.ok);

  // Both phone pages on one server: the download page under its own paths,
  // the video page's under theirs.
  TPhoneRoutes routes = FileDownloadRoutes(r.video, DownloadAlias(r.video, 45780.58830));
  for (auto& [path, reply] : GifRoutes(r.video, true)) routes[path] = reply;
  TPhoneReply probe;
  probe.kind = TPhoneReply::kPage;
  probe.body = kProbePage;
  probe.contentType = "text/html; charset=utf-8";
  routes["probe.htm"] = probe;
  const AnsiString url = StartPhoneShare(server_, routes, "probe.htm");
  ASSERT_FALSE(url.empty());

  QTemporaryDir profile;
  QProcess browser;
  browser.start(chromium,
                {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                 "--no-default-browser-check", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--mute-audio",
                 // Nothing but the loopback server is reached.
                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                 "--autoplay-policy=no-user-gesture-required", "--user-data-dir=" + profile.path(),
                 "--virtual-time-budget=20000", "--dump-dom", QString::fromStdString(url)});
  ASSERT_TRUE(browser.waitForFinished(180000));
  const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
  for (const char* page : {"download", "player"}) {
    SCOPED_TRACE(page);
    const TPlayback p = PlaybackOf(dom, page);
    EXPECT_EQ(p.error, 0) << dom.toStdString();
    EXPECT_GE(p.readyState, 2) << dom.toStdString();
    EXPECT_EQ(p.width, 96) << dom.toStdString();
    EXPECT_EQ(p.height, 64) << dom.toStdString();
    // The document's time (the narration's 3 s, the last page held to its
    // end) as ffprobe reads it, to within a frame.
    EXPECT_GE(p.duration, 3.0) << dom.toStdString();
    EXPECT_NEAR(p.duration, facts.seconds, 1.0 / 12) << facts << dom.toStdString();
  }
}

}  // namespace
}  // namespace hlxk
