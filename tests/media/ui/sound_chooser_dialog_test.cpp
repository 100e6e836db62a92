// The sound chooser as the block editor uses it: the online sound
// materials fetched from a local web service and cached, the folder mode's
// .wav and .mp3 files, the remembered folder, and what a failed download
// leaves behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>
#include <atomic>
#include <map>
#include <mutex>

#include "editor/scoped_data_folder.h"
#include "media/local_web_service.h"
#include "media/sound_chooser.h"
#include "media/ui/sound_chooser_dialog.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Tests the list parser by itself, then the chooser dialog against a web service on this machine
// and a data folder of its own. The service answers from a map of paths to bodies and counts the
// requests, so a test can tell a cached answer from a fetched one. Clicking RB1 asks for the
// online list and RB2 goes back to the folder; GetVoiceFile turns the selected row into a local
// path, downloading the sound first if the cache lacks it.
TEST(SoundListTest, LinesAreTrimmedUnquotedAndLoseOneTrailingComma) {
  // Blanks and quotes go from the first line, the empty line is dropped, and "bird,," keeps one of
  // its two commas.
  const TStringList entries = ParseSoundList("  \"狗叫=dog.mp3\"  \r\n\r\n猫叫=cat.wav,\r\n鸟=bird,,\r\n"_gbk);
  EXPECT_EQ(entries.Text(), "狗叫=dog.mp3\r\n猫叫=cat.wav\r\n鸟=bird,\r\n"_gbk);
}

// The service's handler runs on the server's thread while the test runs on its own, so files and
// requests are touched only under mutex. Tests go through Serve() and Requests() for that reason.
class SoundChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    service.server.Get(R"(/hl/voice/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      // Counted before the lookup, so requests answered with 404 count as well; the failed list
      // test relies on it.
      ++requests[req.path];
      const auto found = files.find(req.path);
      if (found == files.end()) {
        res.status = 404;
        return;
      }
      res.set_content(found->second, "application/octet-stream");
    });
    ASSERT_TRUE(service.Start());
  }
  int Requests(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex);
    return requests[path];
  }
  void Serve(const std::string& path, const std::string& body) {
    std::lock_guard<std::mutex> lock(mutex);
    files[path] = body;
  }
  static AnsiString Cache(const AnsiString& name) { return platform::JoinPath(TSoundChooser::SoundMaterialDir(), name); }
  // The read's outcome is not reported: bytes starts empty, so compare with a non-empty text to
  // prove the file exists.
  static std::string Read(const AnsiString& path) {
    std::string bytes;
    platform::ReadWholeFile(path, bytes);
    return bytes;
  }
  static AnsiString Row(Tdlg_sel_voice& d, int i) { return platform::QStringToGbk(d.ListBox1->item(i)->text()); }

  testing_support::ScopedDataFolder home;
  testing_media::LocalWebService service;
  std::mutex mutex;
  std::map<std::string, std::string> files;
  std::map<std::string, int> requests;
};

TEST_F(SoundChooserTest, OnlineSoundsAreDownloadedOnceIntoTheCacheUnderTheirDisplayNames) {
  // Four shapes of entry: quoted, with a trailing comma, with a folder in the name and no
  // extension, and one whose file is not served.
  Serve("/hl/voice/list.txt", "\"狗叫=dog.mp3\"\r\n猫叫=cat.wav,\r\n目录/鸟=bird\r\n无=none.wav\r\n"_gbk);
  Serve("/hl/voice/cat.wav", "RIFFcat");
  Serve("/hl/voice/bird", "bird");
  Tdlg_sel_voice d;
  d.show();
  EXPECT_TRUE(d.RB2->isChecked());
  d.RB1->click();
  ASSERT_EQ(d.ListBox1->count(), 4);
  EXPECT_EQ(Row(d, 0), "狗叫"_gbk);
  EXPECT_EQ(Row(d, 1), "猫叫"_gbk);
  EXPECT_TRUE(d.PnDir->isHidden());
  EXPECT_FALSE(d.SB_More->isHidden());
  EXPECT_TRUE(platform::FileExists(Cache("list.txt")));

  d.ListBox1->setCurrentRow(1);
  EXPECT_EQ(d.GetVoiceFile(), Cache("猫叫.wav"_gbk));
  EXPECT_EQ(Read(Cache("猫叫.wav"_gbk)), "RIFFcat");
  EXPECT_EQ(d.GetVoiceFile(), Cache("猫叫.wav"_gbk));
  EXPECT_EQ(Requests("/hl/voice/cat.wav"), 1) << "a cached sound is not fetched again";
  // Only the name's last part makes the file; no extension, none locally.
  d.ListBox1->setCurrentRow(2);
  // The display name is "目录/鸟"; only the part after the slash is used, so no subfolder appears in
  // the cache.
  EXPECT_EQ(d.GetVoiceFile(), Cache("鸟"_gbk));
  // A sound the service does not have: nothing, and no file.
  d.ListBox1->setCurrentRow(3);
  EXPECT_EQ(d.GetVoiceFile(), "");
  EXPECT_FALSE(platform::FileExists(Cache("无.wav"_gbk)));

  // Back and forth keeps the list; "刷新" fetches it anew.
  d.RB2->click();
  d.RB1->click();
  EXPECT_EQ(Requests("/hl/voice/list.txt"), 1);
  // The served list changes only after the count was checked, so the single new row can come from
  // nothing but the refresh.
  Serve("/hl/voice/list.txt", "新=new.wav"_gbk);
  d.SB_More->click();
  EXPECT_EQ(Requests("/hl/voice/list.txt"), 2);
  ASSERT_EQ(d.ListBox1->count(), 1);
  EXPECT_EQ(Row(d, 0), "新"_gbk);

  // The cache folder listed last: the next chooser starts online.
  d.reject();
  Tdlg_sel_voice next;
  next.show();
  EXPECT_TRUE(next.RB1->isChecked());
  EXPECT_EQ(next.ListBox1->count(), 1);
}

TEST_F(SoundChooserTest, AFailedListLeavesTheFolderModeAndIsTriedAgain) {
  const QString folder = home.Fs("sounds");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Two of these four count as sounds: the extension is matched without regard to case, and
  // "d.wav.bak" ends in .bak.
  for (const char* name : {"a.wav", "b.MP3", "c.txt", "d.wav.bak"}) home.Write(std::string("sounds/") + name, "x");
  // A folder with a sound's name, which must not be listed as a file.
  ASSERT_TRUE(QDir().mkpath(folder + "/sub.wav"));
  const AnsiString model = platform::JoinPath(platform::ProgramFolderModelPath(), "sounds");
  Tdlg_sel_voice d;
  d.SetFolder(model);
  d.show();
  // Enter in the folder box lists it again, the window stays.
  home.Write("sounds/e.wav", "x");
  QTest::keyClick(d.Dir, Qt::Key_Return);
  EXPECT_TRUE(d.isVisible());
  // a.wav, b.MP3 and the new e.wav.
  EXPECT_EQ(d.ListBox1->count(), 3);
  QFile::remove(folder + "/e.wav");
  QTest::keyClick(d.Dir, Qt::Key_Return);
  QStringList names;
  for (int i = 0; i < d.ListBox1->count(); ++i) names << d.ListBox1->item(i)->text();
  // Sorted here so that the test does not depend on the order of the rows.
  names.sort();
  EXPECT_EQ(names, (QStringList{"a.wav", "b.MP3"}));
  EXPECT_EQ(d.GetVoiceFile(), "") << "nothing selected";
  d.ListBox1->setCurrentRow(0);
  EXPECT_EQ(d.GetVoiceFile(), platform::JoinPath(model, platform::QStringToGbk(d.ListBox1->item(0)->text())));

  // No list is served, so the answer is 404: the click must leave mode, rows and cache as they
  // were.
  d.RB1->click();
  EXPECT_TRUE(d.RB2->isChecked()) << "no list: the mode stays";
  EXPECT_FALSE(d.PnDir->isHidden());
  EXPECT_EQ(d.ListBox1->count(), 2);
  EXPECT_FALSE(platform::FileExists(Cache("list.txt")));
  d.RB1->click();
  // Two clicks, two requests: a failure is not remembered as an empty list.
  EXPECT_EQ(Requests("/hl/voice/list.txt"), 2);
}

}  // namespace
}  // namespace hlxk
