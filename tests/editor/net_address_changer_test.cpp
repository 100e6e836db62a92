// The network address changer with a fake port: the interface name read
// from the table, the address walk and its command lines, the wait for the
// new address, and that nothing happens without an interface.
#include <gtest/gtest.h>

#include "editor/net_address_changer.h"

namespace hlxk {
namespace {

struct Applied {
  AnsiString text, address, gateway;
};

class FakePort : public TNetShellPort {
 public:
  FakePort(std::vector<Applied>& applied, AnsiString& now, int& waits)
      : applied_(applied), now_(now), waits_(waits) {}
  AnsiString InterfaceTable() override { return table; }
  AnsiString AddressAndGateway() override { return now_ + "=192.168.1.1"; }
  AnsiString LocalAddress() override { return now_; }
  bool Connected() override { return true; }
  void Apply(const TStringList& lines, std::string_view, std::string_view address,
             std::string_view gateway) override {
    applied_.push_back({lines.Text(), AnsiString(address), AnsiString(gateway)});
    if (follows) now_ = address.empty() ? "192.168.1.77" : AnsiString(address);
  }
  void Wait(int) override { ++waits_; }

  AnsiString table =
      "\r\nAdmin State    State          Type             Interface Name\r\n"
      "-------------------------------------------------------------------------\r\n"
      "Enabled        Connected      Dedicated        Wireless Network 2\r\n"
      "Enabled        Disconnected   Dedicated        Ethernet\r\n";
  bool follows = true;

 private:
  std::vector<Applied>& applied_;
  AnsiString& now_;
  int& waits_;
};

class NetAddressChanger : public ::testing::Test {
 protected:
  void SetUp() override {
    auto port = std::make_unique<FakePort>(applied, now, waits);
    fake = port.get();
    SetNetShellPort(std::move(port));
    NetShiftAddress().clear();
  }
  void TearDown() override {
    SetNetShellPort(nullptr);
    NetShiftAddress().clear();
  }
  std::vector<Applied> applied;
  AnsiString now = "192.168.1.23";
  int waits = 0;
  FakePort* fake = nullptr;
};

TEST_F(NetAddressChanger, WalksUpFromTheLastAddressSet) {
  ASSERT_TRUE(ShiftNetAddress());
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].text,
            "netsh interface ip set address \"Wireless Network 2\" static 192.168.1.24 255.255.255.0 "
            "192.168.1.1 1\r\n"
            "netsh interface ip add dnsservers name=\"Wireless Network 2\" address=192.168.1.1 index=1\r\n"
            "netsh interface ip add dnsservers name=\"Wireless Network 2\" address=8.8.8.8 index=2\r\n");
  EXPECT_EQ(NetShiftAddress(), "192.168.1.24");
  // The next attempt walks on from the address set, whatever the computer has.
  now = "10.0.0.5";
  ASSERT_TRUE(ShiftNetAddress());
  EXPECT_EQ(applied[1].address, "192.168.1.25");
}

TEST_F(NetAddressChanger, PastTwoHundredFiftyItGoesBackToDhcp) {
  NetShiftAddress() = "192.168.1.250";
  ASSERT_TRUE(ShiftNetAddress());
  EXPECT_EQ(applied[0].text,
            "netsh interface ip set address name=\"Wireless Network 2\" source=dhcp\r\n"
            "netsh interface ip set dns name=\"Wireless Network 2\" source=dhcp\r\n");
  EXPECT_EQ(NetShiftAddress(), "");
  EXPECT_EQ(RestoreDhcpAddress(), 1);
  // A fourth part that is no number counts as 0.
  NetShiftAddress() = "192.168.1.x";
  ShiftNetAddress();
  EXPECT_EQ(applied.back().address, "192.168.1.1");
}

TEST_F(NetAddressChanger, AnUnchangedAddressOrNoInterfaceFails) {
  fake->follows = false;
  EXPECT_FALSE(ShiftNetAddress());
  EXPECT_EQ(waits, 1 + 1001);
  EXPECT_FALSE(ShiftNetAddressRetry());
  EXPECT_EQ(applied.size(), 7u);

  applied.clear();
  fake->table = "Admin State State Type Interface Name\r\n-----\r\n";
  EXPECT_EQ(GetConnectionName(), "");
  EXPECT_FALSE(ShiftNetAddress());
  EXPECT_EQ(RestoreDhcpAddress(), 0);
  EXPECT_TRUE(applied.empty());
}

TEST(NetInterfaceTable, TheNameKeepsItsBlanks) {
  EXPECT_EQ(ParseInterfaceName("h\r\n--\r\n  Enabled  Connected  Dedicated  Local Area Connection 3 \r\n"),
            "Local Area Connection 3");
  EXPECT_EQ(ParseInterfaceName("h\r\n--\r\n"), "");
}

}  // namespace
}  // namespace hlxk
