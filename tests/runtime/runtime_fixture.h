// A runtime on a small private page, with a fake clock, random source and
// user interface, and helpers that put named squares on the page.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "runtime/runtime_object.h"
#include "runtime/sound_track.h"
#include "platform/data_folder.h"
#include "platform/paths.h"
#include "foundation/program_switches.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"
#include "support/scoped_home.h"

namespace hlxk::fakes {

// G block text of a filled square of the colour at (x, y), named name.
inline AnsiString SquareGroupText(std::string_view name, int x, int y, int size,
                                  int colour = 0x0000FF) {
  const AnsiString s = IntToText(size);
  AnsiString text = "G\r\nU=1\r\nLeft=" + IntToText(x) + "\r\nTop=" + IntToText(y) +
                    "\r\nWidth=" + s + "\r\nHeight=" + s + "\r\nShape=0\r\nBrushColor=" +
                    IntToText(colour) + "\r\nPenColor=" + IntToText(colour) + "\r\nPo=0,0;0," +
                    s + ";" + s + "," + s + ";" + s + ",0;\r\nUEnd\r\n";
  if (!name.empty()) text += "GName=" + AnsiString(name) + "\r\n";
  text += "GEnd\r\n";
  return text;
}

class RuntimeFixture : public SwitchesReset {
 protected:
  static constexpr int kW = 80;
  static constexpr int kH = 60;

  RuntimeFixture() : use_ui_(ui_) {
    // Time passes while a loop hands the event loop a turn, so waits end.
    ui_.onPump = [this] { clock_.Advance(1); };
    page_ = std::make_unique<TP>(true);
    xk_ = std::make_unique<TXK>(run_, page_.get(), kW, kH, &clock_, &random_);
  }

  TL& Layer() { return *page_->Current(); }
  TG& AddSquare(std::string_view name, int x, int y, int size, int colour = 0x0000FF) {
    Layer().AddMaterial({}, {}, SquareGroupText(name, x, y, size, colour), 0, 0, false, false);
    return *Layer().Group(Layer().GroupCount - 1);
  }
  TG* Named(std::string_view name) {
    const auto [l, g] = page_->FindGroupByName(name);
    TL* layer = page_->Layer(l);
    return layer != nullptr ? layer->Group(g) : nullptr;
  }

  FakeClock clock_;
  ScriptedRandom random_;
  FakeUiServices ui_;
  ScopedUi use_ui_;
  TRunContext run_;  // the run the runtime runs
  std::unique_ptr<TP> page_;
  std::unique_ptr<TXK> xk_;
};

// A runtime in a data folder of its own with a speech cache and a run
// folder for recorded frames, for the speech and sound tests.
class SpeechRunFixture : public RuntimeFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.Valid());
    ASSERT_TRUE(platform::ForceDirectories(SpeechCacheFolder()));
    ASSERT_TRUE(platform::ForceDirectories(RunFolder() + "\\mp4"));
    xk_->FrameFolder = RunFolder() + "\\mp4";
    MissingFilesText.clear();
    run_.SpeechPause = true;
    run_.SpeechFineTune = 0;
  }
  void TearDown() override { SetSpeechServices(nullptr); }
  static AnsiString RunFolder() { return platform::ProgramFolderModelPath() + "\\run"; }
  void StartRecording() {
    run_.Recording = true;
    xk_->StartRecording();
  }

  testing_support::ScopedHome home_;
};

}  // namespace hlxk::fakes
