// A small document for the video export: three pages of 96 x 64 with a
// coloured rectangle each, in a fresh data folder, and the probe of a made
// video through ffprobe.
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "foundation/sound_files_speech.h"
#include "media/mp4_export.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk::testing_media {

// What ffprobe reports of a video.
struct TProbe {
  // Stays false when ffprobe cannot start, runs out of time or exits with an error; the numbers
  // below are then all zero and mean nothing.
  bool ok = false;
  double seconds = 0;
  int width = 0, height = 0, videoFrames = 0;
  int videoStreams = 0, audioStreams = 0;
};

// -count_frames makes ffprobe decode the streams, so nb_read_frames is the number of frames really
// read, not a figure from the file's header.
inline TProbe ProbeVideo(const AnsiString& modelPath) {
  TProbe p;
  QProcess probe;
  probe.start(QStringLiteral("ffprobe"),
              {"-v", "error", "-count_frames", "-show_entries",
               "stream=codec_type,width,height,nb_read_frames:format=duration", "-of", "json",
               platform::ModelToQPath(modelPath)});
  if (!probe.waitForFinished(60000) || probe.exitCode() != 0) return p;
  const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
  // ffprobe writes the duration and the frame count as JSON strings but width and height as
  // numbers. toInt on a string value would give 0, hence the step through toString here and for
  // videoFrames.
  p.seconds = root["format"].toObject()["duration"].toString().toDouble();
  for (const QJsonValue& v : root["streams"].toArray()) {
    const QJsonObject s = v.toObject();
    if (s["codec_type"].toString() == "video") {
      ++p.videoStreams;
      p.width = s["width"].toInt();
      p.height = s["height"].toInt();
      p.videoFrames = s["nb_read_frames"].toString().toInt();
    } else if (s["codec_type"].toString() == "audio") {
      ++p.audioStreams;
    }
  }
  p.ok = true;
  return p;
}

// Both programs are looked up on the PATH; tests that need them skip themselves when this is
// false.
inline bool HaveFfmpegAndFfprobe() {
  return !QStandardPaths::findExecutable("ffmpeg").isEmpty() &&
         !QStandardPaths::findExecutable("ffprobe").isEmpty();
}

// The path is fixed at build time. Without the define the result is empty, and tests that need
// real speech skip.
inline QString TtsHelperProgram() {
#ifdef HLXK_TTS_HELPER_PATH
  return QStringLiteral(HLXK_TTS_HELPER_PATH);
#else
  return {};
#endif
}

class Mp4ExportTest : public testing_support::EditorFormTest {
 protected:
  // The base class sets up first, because the lines below already work on its form.
  void SetUp() override {
    EditorFormTest::SetUp();
    form.SetPaperSize(96, 64);
    const int colours[] = {platform::RGB(255, 0, 0), platform::RGB(0, 160, 0),
                           platform::RGB(0, 0, 255)};
    PagesUpTo(3);
    for (int i = 0; i < 3; ++i) {
      // AddRect takes no page, so the page to draw on is shown first. The rectangles step right by
      // 20: x runs 10 to 40 on page 0 and 50 to 80 on page 2, inside the paper's 96. The last page
      // stays the shown one.
      form.ShowPage(i);
      AddRect(10 + 20 * i, 10, 40 + 20 * i, 50, colours[i]);
    }
    // Building the pages is not an edit by the user; with the flag cleared, a test can tell
    // whether the export itself changed the document.
    form.Doc.DocModified = false;
    // The settings outlive a test, so they start from defaults here and go back to them in
    // TearDown. Without a built helper the default path stays.
    SpeechHelper() = SpeechHelperSettings{};
    const QString helper = TtsHelperProgram();
    if (!helper.isEmpty()) SpeechHelper().helperPath = platform::QPathToModel(helper);
  }
  void TearDown() override {
    SpeechHelper() = SpeechHelperSettings{};
    EditorFormTest::TearDown();
  }
  // A model path in the data folder.
  AnsiString Model(std::string_view name) const { return platform::QPathToModel(folder.Fs(name)); }
  // What text means depends on type: the tests pass a sound file's path with 100, and words to
  // speak with 0 and 2.
  void Narrate(int page, int type, const AnsiString& text, const AnsiString& voice = "xiaoyan") {
    TP& p = *form.Doc.Page(page);
    p.HasVoice = true;
    p.voice_type = type;
    p.voice_txt = text;
    p.voice_name = voice;
  }
  // A sine tone of the given length as a WAV file in the data folder.
  AnsiString Tone(std::string_view name, double seconds) {
    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"),
             {"-v", "error", "-f", "lavfi", "-i",
              QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), "-y",
              folder.Fs(name)});
    ff.waitForFinished(60000);
    return Model(name);
  }

  // ui is declared before useUi, which holds on to it, so it is also destroyed after it.
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

}  // namespace hlxk::testing_media
