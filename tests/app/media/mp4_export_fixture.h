// A small document for the exports that take the pages as the main window
// draws them: three pages of 96 x 64 with a coloured rectangle each, open
// in a created main-window model over a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "foundation/sound_files_speech.h"
#include "media/media_document_fixture.h"
#include "media/mp4_export.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/video_facts.h"

namespace hlxk::testing_media {

class Mp4ExportTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    form.SetPaperSize(96, 64);
    const int colours[] = {platform::RGB(255, 0, 0), platform::RGB(0, 160, 0),
                           platform::RGB(0, 0, 255)};
    PagesUpTo(3);
    for (int i = 0; i < 3; ++i) {
      form.ShowPage(i);
      AddRect(10 + 20 * i, 10, 40 + 20 * i, 50, colours[i]);
    }
    form.Doc.DocModified = false;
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
  void Narrate(int page, int type, const AnsiString& text, const AnsiString& voice = "xiaoyan") {
    TP& p = *form.Doc.Page(page);
    p.HasVoice = true;
    p.voice_type = type;
    p.voice_txt = text;
    p.voice_name = voice;
  }
  // A sine tone of the given length as a WAV file in the data folder.
  AnsiString Tone(std::string_view name, double seconds) {
    WriteTone(folder.Fs(name), seconds);
    return Model(name);
  }

  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

}  // namespace hlxk::testing_media
