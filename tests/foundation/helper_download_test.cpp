#include "foundation/helper_download.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

#include "foundation/packed_file.h"
#include "foundation/service_settings.h"
#include "download_test_server.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using hlxk::testing::DownloadTestServer;
using platform::GbkToUtf8;

std::string Sha256Hex(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                  QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

std::string Payload(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return s;
}

struct RecordingObserver : DownloadObserver {
  std::vector<std::int64_t> begins, works;
  int ends = 0;
  std::function<void()> onWork;
  void WorkBegin(std::int64_t expected) override { begins.push_back(expected); }
  void Work(std::int64_t received) override {
    works.push_back(received);
    if (onWork) onWork();
  }
  void WorkEnd() override { ++ends; }
};

class HelperDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetServiceSettings();
    ASSERT_TRUE(dir_.isValid());
    folder_ = platform::FsToModelPath(dir_.path().toStdString());
    container_ = PackBytes(tool_, ".exe");
  }
  void TearDown() override {
    ResetServiceSettings();
    SetDownloadWindow(nullptr);
  }

  void StartServer() {
    server_.Serve("/hl/download/tool.wzp", container_);
    server_.Serve("/hl/download/notpacked.wzp", "plain text, no container");
    server_.ServeCut("/hl/download/cut.wzp", container_.substr(0, container_.size() / 2),
                     container_.size());
    server_.ServeChunked("/hl/download/chunked.wzp", container_);
    server_.ServeChunked("/data/big.bin", Payload(3 * 1024 * 1024));
    server_.Serve("/data/bigfixed.bin", Payload(3 * 1024 * 1024));
    server_.Serve("/data/lesson.tzp", lesson_);
    server_.ServeStalled("/data/stalled.bin", Payload(1000), 100000);
    ASSERT_TRUE(server_.Start());
    SetDownloadServiceBase(server_.Base());
  }

  AnsiString Path(const char* name) const { return platform::JoinPath(folder_, name); }
  bool Exists(const char* name) const { return QFile::exists(dir_.filePath(name)); }
  std::string Read(const char* name) const {
    QFile f(dir_.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  void Write(const char* name, const std::string& bytes) const {
    QFile f(dir_.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                       QDir::Name);
  }
  DownloadRequest Tool(const char* pathOnService = "/hl/download/tool.wzp") const {
    return {HelperPackageAddress(pathOnService), Path("tool.wzp"), Path("tool.exe")};
  }
  void TrustTool() { ASSERT_TRUE(SetPackageDigest("tool.wzp", Sha256Hex(container_))); }

  QTemporaryDir dir_;
  AnsiString folder_;
  const std::string tool_ = Payload(200 * 1024);
  const std::string lesson_ = "lesson text\r\n";
  std::string container_;
  DownloadTestServer server_;
};

TEST_F(HelperDownloadTest, GoodPackageIsUnpackedAndThePackedFileDeleted) {
  StartServer();
  TrustTool();
  RecordingObserver seen;
  const DownloadResult r = FetchHelperPackage(Tool(), &seen);
  ASSERT_TRUE(r.ok) << GbkToUtf8(r.message);
  EXPECT_TRUE(r.message.empty());
  EXPECT_EQ(Read("tool.exe"), tool_);
  EXPECT_EQ(Entries(), QStringList{"tool.exe"});
  ASSERT_EQ(seen.begins, std::vector<std::int64_t>{static_cast<std::int64_t>(container_.size())});
  ASSERT_FALSE(seen.works.empty());
  EXPECT_EQ(seen.works.back(), static_cast<std::int64_t>(container_.size()));
  EXPECT_EQ(seen.ends, 1);
}

// Links planted at the packed file's name and at the target are replaced by
// what arrives; the files they named stay as they were.
TEST_F(HelperDownloadTest, LinksAtTheNamesAreReplacedNotWrittenThrough) {
  StartServer();
  TrustTool();
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  for (const char* name : {"packed", "target"}) {
    QFile f(outside.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(name);
  }
  ASSERT_TRUE(QFile::link(outside.filePath("packed"), dir_.filePath("tool.wzp")));
  ASSERT_TRUE(QFile::link(outside.filePath("target"), dir_.filePath("tool.exe")));
  const DownloadResult r = FetchHelperPackage(Tool());
  ASSERT_TRUE(r.ok) << GbkToUtf8(r.message);
  EXPECT_EQ(Read("tool.exe"), tool_);
  EXPECT_FALSE(QFileInfo(dir_.filePath("tool.exe")).isSymLink());
  EXPECT_EQ(Entries(), QStringList{"tool.exe"});
  for (const char* name : {"packed", "target"}) {
    QFile f(outside.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(name));
  }
}

TEST_F(HelperDownloadTest, ChunkedReplyWithoutLengthIsAccepted) {
  StartServer();
  ASSERT_TRUE(SetPackageDigest("chunked.wzp", Sha256Hex(container_)));
  RecordingObserver seen;
  const DownloadResult r = FetchHelperPackage(Tool("/hl/download/chunked.wzp"), &seen);
  ASSERT_TRUE(r.ok) << GbkToUtf8(r.message);
  EXPECT_EQ(Read("tool.exe"), tool_);
  EXPECT_EQ(seen.begins, std::vector<std::int64_t>{0});
}

// Every failure leaves the folder as it was: the earlier target and packed
// file keep their bytes and no partial or temporary file appears.
TEST_F(HelperDownloadTest, FailuresLeaveNothingBehind) {
  StartServer();
  struct Case {
    const char* what;
    const char* path;
    bool configureDigest;
    std::string digest;  // empty: the right one
    const char* inMessage;
  };
  const std::vector<Case> cases = {
      {"wrong digest", "/hl/download/tool.wzp", true, std::string(64, 'a'), "校验不符"},
      {"cut short", "/hl/download/cut.wzp", true, "", "传输中断"},
      {"missing on the server", "/hl/download/absent.wzp", true, "", "404"},
      {"no digest configured", "/hl/download/tool.wzp", false, "", "没有设置校验码"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetServiceSettings();
    SetDownloadServiceBase(server_.Base());
    const AnsiString name = PackageNameOf(c.path);
    if (c.configureDigest) {
      ASSERT_TRUE(SetPackageDigest(name, c.digest.empty() ? Sha256Hex(container_) : c.digest));
    }
    Write("tool.exe", "old tool");
    Write("tool.wzp", "old package");
    const int before = server_.requests;
    const DownloadResult r = FetchHelperPackage(Tool(c.path));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(GbkToUtf8(r.message).find(c.inMessage), std::string::npos) << GbkToUtf8(r.message);
    EXPECT_EQ(Read("tool.exe"), "old tool");
    EXPECT_EQ(Read("tool.wzp"), "old package");
    EXPECT_EQ(Entries(), (QStringList{"tool.exe", "tool.wzp"}));
    if (!c.configureDigest) {
      EXPECT_EQ(server_.requests, before) << "refused before asking";
    }
  }
}

TEST_F(HelperDownloadTest, FailuresWithoutEarlierFilesLeaveAnEmptyFolder) {
  StartServer();
  ASSERT_TRUE(SetPackageDigest("cut.wzp", Sha256Hex(container_)));
  ASSERT_TRUE(SetPackageDigest("absent.wzp", Sha256Hex(container_)));
  for (const char* path : {"/hl/download/cut.wzp", "/hl/download/absent.wzp"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(FetchHelperPackage(Tool(path)).ok);
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(",").toStdString();
  }
}

TEST_F(HelperDownloadTest, SizeBoundRefusesAnnouncedAndStreamedExcess) {
  StartServer();
  SetMaxDownloadMb(1);
  for (const char* path : {"/data/bigfixed.bin", "/data/big.bin"}) {
    SCOPED_TRACE(path);
    const DownloadResult r =
        FetchHelperPackage({HelperPackageAddress(path), AnsiString(), Path("big.bin")});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(GbkToUtf8(r.message).find("文件太大"), std::string::npos);
    EXPECT_TRUE(Entries().isEmpty());
  }
}

TEST_F(HelperDownloadTest, AContainerThatCannotBeUnpackedStaysAndMakesNoTarget) {
  StartServer();
  ASSERT_TRUE(SetPackageDigest("notpacked.wzp", Sha256Hex("plain text, no container")));
  const DownloadResult r = FetchHelperPackage(Tool("/hl/download/notpacked.wzp"));
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(Exists("tool.exe"));
  EXPECT_EQ(Read("tool.wzp"), "plain text, no container");
}

TEST_F(HelperDownloadTest, WithoutPackedFileTheBodyIsTheTarget) {
  StartServer();
  const DownloadResult r =
      FetchHelperPackage({HelperPackageAddress("/data/lesson.tzp"), AnsiString(), Path("l.tzp")});
  ASSERT_TRUE(r.ok) << GbkToUtf8(r.message);
  EXPECT_EQ(Read("l.tzp"), lesson_);
  EXPECT_EQ(Entries(), QStringList{"l.tzp"});
}

TEST_F(HelperDownloadTest, WithoutTargetThePackedFileIsKeptAsFetched) {
  StartServer();
  TrustTool();
  const DownloadResult r =
      FetchHelperPackage({HelperPackageAddress("/hl/download/tool.wzp"), Path("tool.wzp"), {}});
  ASSERT_TRUE(r.ok) << GbkToUtf8(r.message);
  EXPECT_EQ(Read("tool.wzp"), container_);
  EXPECT_EQ(Entries(), QStringList{"tool.wzp"});
}

TEST_F(HelperDownloadTest, ADigestConfiguredForADataFileIsChecked) {
  StartServer();
  ASSERT_TRUE(SetPackageDigest("lesson.tzp", std::string(64, '0')));
  const DownloadResult r =
      FetchHelperPackage({HelperPackageAddress("/data/lesson.tzp"), AnsiString(), Path("l.tzp")});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(HelperDownloadTest, CancelStopsAStalledTransferAndKeepsNothing) {
  StartServer();
  HelperDownload download({HelperPackageAddress("/data/stalled.bin"), AnsiString(), Path("s.bin")});
  RecordingObserver seen;
  seen.onWork = [&] { download.Cancel(); };
  const DownloadResult r = download.Run(&seen);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(GbkToUtf8(r.message).find("取消"), std::string::npos);
  EXPECT_FALSE(download.Running());
  EXPECT_TRUE(Entries().isEmpty());
  server_.Release();
}

TEST_F(HelperDownloadTest, UnreachableServerFails) {
  // A port that was free a moment ago: nothing listens there any more.
  int port = 0;
  {
    DownloadTestServer probe;
    ASSERT_TRUE(probe.Start());
    port = probe.Port();
  }
  const AnsiString address = "http://127.0.0.1:" + std::to_string(port) + "/data/x.bin";
  const DownloadResult r = FetchHelperPackage({address, AnsiString(), Path("x.bin")});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(GbkToUtf8(r.message).find("不能连接"), std::string::npos) << GbkToUtf8(r.message);
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(HelperDownloadTest, BadAddressesAreRefusedWithAMessage) {
  struct Case {
    AnsiString address;
    const char* inMessage;
  };
  const std::vector<Case> cases = {
      {"/data/x.bin", "没有设置下载服务地址"},
      {"ftp://127.0.0.1/data/x.bin", "下载地址无效"},
      {"http:///data/x.bin", "下载地址无效"},
      {"http://user@127.0.0.1/x.bin", "下载地址无效"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const DownloadResult r = FetchHelperPackage({c.address, AnsiString(), Path("x.bin")});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(GbkToUtf8(r.message).find(c.inMessage), std::string::npos) << GbkToUtf8(r.message);
  }
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(HelperDownloadTest, EntryPointsWithoutWindowReportFailures) {
  StartServer();
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  EXPECT_FALSE(DownloadWithDialog(HelperPackageAddress("/hl/download/absent.wzp"),
                                  Path("a.wzp"), Path("a.exe")));
  ASSERT_EQ(ui.hints.size(), 1u);
  EXPECT_NE(GbkToUtf8(ui.hints[0]).find("没有设置校验码"), std::string::npos);

  AnsiString error = "stale";
  EXPECT_TRUE(DownloadQuietly(HelperPackageAddress("/data/lesson.tzp"), AnsiString(),
                              Path("l.tzp"), &error));
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(Read("l.tzp"), lesson_);
  EXPECT_FALSE(DownloadQuietly(HelperPackageAddress("/data/absent.tzp"), AnsiString(),
                               Path("m.tzp"), &error));
  EXPECT_NE(GbkToUtf8(error).find("404"), std::string::npos);
  EXPECT_EQ(ui.hints.size(), 1u) << "a quiet download shows nothing";
}

TEST(HelperDownloadAddress, JoinsBaseAndPath) {
  ResetServiceSettings();
  EXPECT_EQ(HelperPackageAddress("/hl/download/ffmpeg.wzp"), "/hl/download/ffmpeg.wzp");
  for (const char* base : {"http://h:81", "http://h:81/", "http://h:81//"}) {
    SetDownloadServiceBase(base);
    EXPECT_EQ(HelperPackageAddress("/hl/download/ffmpeg.wzp"), "http://h:81/hl/download/ffmpeg.wzp");
    EXPECT_EQ(HelperPackageAddress("hl/download/tts.wzp"), "http://h:81/hl/download/tts.wzp");
  }
  SetDownloadServiceBase("http://h/svc/");
  EXPECT_EQ(HelperPackageAddress("/hl/download/msc.wzp"), "http://h/svc/hl/download/msc.wzp");
  ResetServiceSettings();
}

TEST(HelperDownloadAddress, PackageNamesAndTheDigestRule) {
  EXPECT_EQ(PackageNameOf("http://h/hl/download/FFmpeg.wzp?x=1#y"), "ffmpeg.wzp");
  EXPECT_EQ(PackageNameOf("http://h"), "");
  EXPECT_EQ(PackageNameOf("/hl/download/tts.wzp"), "tts.wzp");

  struct Case {
    const char* address;
    const char* packed;
    const char* target;
    bool needs;
  };
  const std::vector<Case> cases = {
      {"http://h/hl/download/ffmpeg.wzp", "C:\\hlxk\\ffmpeg.wzp", "C:\\hlxk\\ffmpeg", true},
      {"http://h/HL/Download/hlxk.wzp", "C:\\hlxk\\hlxk.wzp", "C:\\hlxk\\hlxk.eee", true},
      {"http://h/hl/download/demo.wzp", "C:\\hlxk\\demo.wzp", "C:\\hlxk\\demo.hl", true},
      {"http://h/study/a/tool.zip", "", "C:\\hlxk\\temp\\tool.EXE", true},
      {"http://h/study/a/lib.zip", "C:\\hlxk\\lib.wzp", "C:\\hlxk\\speak\\msc.dll", true},
      {"http://h/study/a/run.wzp", "C:\\hlxk\\run.sh", "", true},
      {"http://h/study/a/lesson.tzp", "", "C:\\hlxk\\temp\\lesson.tzp", false},
      {"http://h/demo/g.wzp", "C:\\hlxk\\temp\\g_demo\\g.wzp", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(PackageNeedsDigest(c.address, c.packed, c.target), c.needs);
  }
}

}  // namespace
}  // namespace hlxk
