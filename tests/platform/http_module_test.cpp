// The ground floor's tests run without the network module (they link none,
// and none stands beside them): asking for HTTP then gives the message the
// network features show, the same at every later call, instead of a crash.
#include "platform/http.h"

#include <gtest/gtest.h>

namespace hlxk::platform {
namespace {

using namespace hlxk::literals;

TEST(HttpModule, WithoutItsFileTheNetworkSaysWhyEveryTime) {
  AnsiString problem;
  EXPECT_EQ(HttpModule(&problem), nullptr);
  EXPECT_TRUE(problem.starts_with("网络模块没有载入，不能使用网络："_gbk)) << GbkToUtf8(problem);
  EXPECT_NE(problem.find("hlxk_http_module"), AnsiString::npos) << GbkToUtf8(problem);
  AnsiString again;
  EXPECT_EQ(HttpModule(&again), nullptr);
  EXPECT_EQ(again, problem);
}

TEST(HttpModule, HeaderNamesIgnoreAsciiCaseAndKeepTheirOrder) {
  THttpResponse response;
  response.headers = {{"Set-Cookie", "a=1"}, {"content-length", "12"}, {"set-cookie", "b=2"}};
  EXPECT_TRUE(response.HasHeader("Content-Length"));
  EXPECT_EQ(response.Header("CONTENT-LENGTH"), "12");
  EXPECT_FALSE(response.HasHeader("Content-Type"));
  EXPECT_EQ(response.Header("Content-Type"), "");
  const auto [from, to] = response.headers.equal_range("SET-COOKIE");
  ASSERT_EQ(std::distance(from, to), 2);
  EXPECT_EQ(from->second, "a=1");
  EXPECT_EQ(std::next(from)->second, "b=2");
}

}  // namespace
}  // namespace hlxk::platform
