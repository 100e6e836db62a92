/*
 * Checks the settings of the download and web services: addresses, the size limit of a download
 * and the digests of packages. They live in state shared by the whole process, so the fixture
 * resets them around each test. Values come in through setters or, as a name and a text, through
 * ReadServiceSetting; WriteServiceSettings gives them back as name=value lines. The result of
 * ReadServiceSetting tells whether the name is known, not whether the value was taken.
 */
#include "foundation/service_settings.h"

#include <gtest/gtest.h>

namespace hlxk {
namespace {

class ServiceSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetServiceSettings(); }
  void TearDown() override { ResetServiceSettings(); }
};

// Upper-case hex digits, so the tests can see that a digest is handed back in lower case.
const std::string kDigest = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";

TEST_F(ServiceSettingsTest, DefaultsWriteNothing) {
  EXPECT_TRUE(DownloadServiceBase().empty());
  EXPECT_EQ(MaxDownloadBytes(), 1024LL * 1024 * 1024);
  EXPECT_TRUE(PackageDigest("ffmpeg.wzp").empty());
  TStringList lines;
  WriteServiceSettings(lines);
  EXPECT_TRUE(lines.Empty());
}

TEST_F(ServiceSettingsTest, SettingsLinesRoundTrip) {
  EXPECT_TRUE(ReadServiceSetting("Download_URL", " http://dl.example.org:8080 "));
  EXPECT_TRUE(ReadServiceSetting("download_max_mb", "300"));
  EXPECT_TRUE(ReadServiceSetting("SHA256_FFmpeg.wzp", kDigest));
  EXPECT_FALSE(ReadServiceSetting("ffmpeg_ver", "32"));
  EXPECT_FALSE(ReadServiceSetting("sha256_", kDigest));

  EXPECT_EQ(DownloadServiceBase(), "http://dl.example.org:8080");
  EXPECT_EQ(MaxDownloadBytes(), 300LL * 1024 * 1024);
  std::string lower = kDigest;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(PackageDigest("FFMPEG.WZP"), lower);

  TStringList lines;
  WriteServiceSettings(lines);
  // Without this reset the values set above would still be there, and the checks below would pass
  // even if reading the lines did nothing.
  ResetServiceSettings();
  for (const AnsiString& line : lines) {
    const size_t eq = line.find('=');
    ASSERT_NE(eq, AnsiString::npos);
    EXPECT_TRUE(ReadServiceSetting(line.substr(0, eq), line.substr(eq + 1)));
  }
  EXPECT_EQ(DownloadServiceBase(), "http://dl.example.org:8080");
  EXPECT_EQ(MaxDownloadBytes(), 300LL * 1024 * 1024);
  EXPECT_EQ(PackageDigest("ffmpeg.wzp"), lower);
}

// Blanks around an address are cut and a given scheme is kept. Only the web address gets a closing
// slash, and just when it has none; an empty address stays empty in both.
TEST_F(ServiceSettingsTest, AnAddressWithoutSchemeIsTakenAsHttps) {
  const struct {
    const char* given;
    const char* download;
    const char* web;
  } cases[] = {
      {"dl.example.org", "https://dl.example.org", "https://dl.example.org/"},
      {" dl.example.org:8443/svc ", "https://dl.example.org:8443/svc", "https://dl.example.org:8443/svc/"},
      {"http://192.168.1.5", "http://192.168.1.5", "http://192.168.1.5/"},
      {"https://dl.example.org/", "https://dl.example.org/", "https://dl.example.org/"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SetDownloadServiceBase(c.given);
    SetWebServiceBase(c.given);
    EXPECT_EQ(DownloadServiceBase(), c.download) << c.given;
    EXPECT_EQ(WebServiceBase(), c.web) << c.given;
  }
}

TEST_F(ServiceSettingsTest, MalformedValuesChangeNothing) {
  ASSERT_TRUE(SetPackageDigest("tts.wzp", kDigest));
  // One digit too few, one too many, and the right length with a letter that is not hex.
  for (const std::string& bad : {kDigest.substr(1), kDigest + "0", std::string(64, 'g')}) {
    EXPECT_FALSE(SetPackageDigest("tts.wzp", bad));
    EXPECT_TRUE(ReadServiceSetting("sha256_tts.wzp", bad));  // ours, but ignored
  }
  EXPECT_FALSE(PackageDigest("tts.wzp").empty());
  EXPECT_TRUE(SetPackageDigest("tts.wzp", ""));
  EXPECT_TRUE(PackageDigest("tts.wzp").empty());

  EXPECT_TRUE(ReadServiceSetting("download_max_mb", "many"));
  EXPECT_EQ(MaxDownloadBytes(), 1024LL * 1024 * 1024);
  // A limit of 0 is raised to 1 MB; it does not mean "no limit".
  SetMaxDownloadMb(0);
  EXPECT_EQ(MaxDownloadBytes(), 1024LL * 1024);
}

}  // namespace
}  // namespace hlxk
