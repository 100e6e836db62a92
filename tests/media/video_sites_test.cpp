// The video site list: what the edit panel makes of typed sites and the
// file with remarks of several lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "media/video_sites.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

TEST(VideoSitesTest, TypedSitesGainASchemeAndAName) {
  struct Case {
    const char* name;
    const char* address;
    const char* madeName;
    const char* madeAddress;
  } cases[] = {
      {" 站 ", " www.a.com/up ", "站", "http://www.a.com/up"},
      {"", "www.a.com/up/x", "www.a.com", "http://www.a.com/up/x"},
      {"", "https://v.b.cn", "v.b.cn", "https://v.b.cn"},
      {"b", "https://v.b.cn/", "b", "https://v.b.cn/"},
      {"c", "x:", "c", "http://x:"},
  };
  for (const Case& c : cases) {
    TVideoSite s;
    ASSERT_TRUE(MakeVideoSite(c.name, c.address, " r ", s)) << c.address;
    EXPECT_EQ(s.name, c.madeName) << c.address;
    EXPECT_EQ(s.address, c.madeAddress);
    EXPECT_EQ(s.remark, "r");
  }
  TVideoSite none;
  // A blank address is refused even when a name is given.
  EXPECT_FALSE(MakeVideoSite("a", "  ", "", none));
}

TEST(VideoSitesTest, RemarksOfSeveralLinesSurviveTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const AnsiString file = VideoSitesFile(platform::QPathToModel(dir.path()));
  const std::vector<TVideoSite> sites = {{"一"_gbk, "http://a", "第一行\r\n第二行"_gbk}, {"b", "https://b", ""}};
  ASSERT_TRUE(WriteVideoSites(file, sites));
  QFile f(dir.filePath("_v_web.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // Two sites make two line ends, so each site takes one line. The break inside the first remark
  // is not among them: it is stored as the bytes 5 and 6 and turned back on reading.
  EXPECT_EQ(bytes.count("\r\n"), 2) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\x05\x06"));
  EXPECT_EQ(ReadVideoSites(file), sites);
}

}  // namespace
}  // namespace hlxk
