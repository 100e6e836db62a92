// What the tests of the text-language editors and their runs share: a data
// folder of their own, fast fake time, a scripted interface, the main
// window stand-in they install as the editors' host, and the probe of a
// made video.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/paths.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/scoped_home.h"
#include "textlang/text_editor_host.h"

namespace hlxk::testing_support {

template <class Host>
class TextEditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    clock.autoAdvanceMs = 5;
    SetTextEditorHost(&host);
  }
  void TearDown() override { SetTextEditorHost(nullptr); }

  ScopedHome home;
  fakes::ScopedSwitchesReset switches;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeClock clock;
  fakes::ScopedClock useClock{clock};
  Host host;
};

// ffprobe's answer on the first video stream of the file: the entries
// asked for, in that order (empty when ffprobe failed).
inline QStringList ProbeVideo(const AnsiString& modelPath, const QString& entries) {
  QProcess probe;
  probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                          "stream=" + entries, "-of", "csv=p=0", platform::ModelToQPath(modelPath)});
  if (!probe.waitForFinished(60000) || probe.exitCode() != 0) return {};
  return QString::fromUtf8(probe.readAllStandardOutput()).trimmed().split(',');
}

}  // namespace hlxk::testing_support
