// The media tests' document without the main window: a fresh data folder,
// the open document (three pages of 96 x 64 with a red, a green and a blue
// rectangle, the first current) and the work folders the main window would
// hand over, with helpers for narrations, tones and model paths.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "document/page.h"
#include "editor/scoped_data_folder.h"
#include "foundation/sound_files_speech.h"
#include "platform/paths.h"
#include "shapes/shape.h"
#include "support/fake_open_document.h"
#include "support/fake_ui_services.h"
#include "support/fake_work_folders.h"
#include "support/speech_helper_program.h"

namespace hlxk::testing_media {

inline bool HaveFfmpegAndFfprobe() {
  return !QStandardPaths::findExecutable("ffmpeg").isEmpty() &&
         !QStandardPaths::findExecutable("ffprobe").isEmpty();
}

using testing_support::TtsHelperProgram;

// A sine tone of the given length as a WAV file at the file-system path.
inline void WriteTone(const QString& path, double seconds) {
  QProcess ff;
  ff.start(QStringLiteral("ffmpeg"),
           {"-v", "error", "-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
            "-y", path});
  ff.waitForFinished(60000);
}

// Page i of the fixture's documents holds this rectangle in this colour.
inline constexpr int kFixtureColours[] = {platform::RGB(255, 0, 0), platform::RGB(0, 160, 0),
                                          platform::RGB(0, 0, 255)};

inline void AddFixtureRect(TP& page, int i) {
  TL& layer = *page.Current();
  TG& g = *layer.Group(layer.AddGroup(0, 0));
  TU& u = testing_groups::AddRect(g, 10 + 20 * i, 10, 40 + 20 * i, 50);
  u.BrushColor = u.PenColor = kFixtureColours[i];
  u.PenWidth = 1;
  g.UpdateBox();
}

class MediaDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    doc.PaperWidth = 96;
    doc.PaperHeight = 64;
    PagesUpTo(3);
    for (int i = 0; i < 3; ++i) AddFixtureRect(*doc.Page(i), i);
    doc.DocModified = false;
    SpeechHelper() = SpeechHelperSettings{};
    const QString helper = TtsHelperProgram();
    if (!helper.isEmpty()) SpeechHelper().helperPath = platform::QPathToModel(helper);
  }
  void TearDown() override { SpeechHelper() = SpeechHelperSettings{}; }

  void PagesUpTo(int n) {
    while (doc.PageCount < n) doc.AppendPage(true);
  }
  // A model path in the data folder.
  AnsiString Model(std::string_view name) const { return platform::QPathToModel(folder.Fs(name)); }
  void Narrate(int page, int type, const AnsiString& text, const AnsiString& voice = "xiaoyan") {
    TP& p = *doc.Page(page);
    p.HasVoice = true;
    p.voice_type = type;
    p.voice_txt = text;
    p.voice_name = voice;
  }
  AnsiString Tone(std::string_view name, double seconds) {
    WriteTone(folder.Fs(name), seconds);
    return Model(name);
  }

  testing_support::ScopedDataFolder folder;
  fakes::FakeOpenDocument document;
  TDocument& doc = document.doc;
  fakes::FakeWorkFolders folders;  // the data folder's, made after it
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

}  // namespace hlxk::testing_media
