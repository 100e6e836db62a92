#include "editor/net_address_changer.h"

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

std::unique_ptr<TNetShellPort>& Port() {
  static std::unique_ptr<TNetShellPort> port = std::make_unique<TNetShellPort>();
  return port;
}

bool attemptRunning = false;

// Text after the first blank, trimmed.
AnsiString AfterFirstBlank(std::string_view text) {
  const size_t blank = text.find(' ');
  return blank == std::string_view::npos ? AnsiString() : Trim(text.substr(blank + 1));
}

}  // namespace

AnsiString TNetShellPort::InterfaceTable() {
  AnsiString table = "Admin State    State          Type             Interface Name\r\n";
  table += "-------------------------------------------------------------------------\r\n";
  for (const TNetworkAdapter& a : SystemNetworkAdapters())
    table += "Enabled        Connected      Dedicated        " + a.name + "\r\n";
  return table;
}

AnsiString TNetShellPort::AddressAndGateway() { return GetLocalIpAndGateway(); }
AnsiString TNetShellPort::LocalAddress() { return GetLocalIpAddress(); }
bool TNetShellPort::Connected() { return !GetLocalIpAddress().empty(); }

void TNetShellPort::Apply(const TStringList&, std::string_view name, std::string_view address,
                          std::string_view gateway) {
  AnsiString text = address.empty()
                        ? "请在系统的网络设置中把连接“"_gbk + AnsiString(name) + "”改为自动获取地址(DHCP)。"_gbk
                        : "请在系统的网络设置中把连接“"_gbk + AnsiString(name) + "”的地址改为 "_gbk +
                              AnsiString(address) + "，子网掩码 255.255.255.0，网关 "_gbk +
                              AnsiString(gateway) + "，DNS 服务器 "_gbk + AnsiString(gateway) +
                              " 和 8.8.8.8。"_gbk;
  platform::Ui().ShowMessage(text, "提示"_gbk, 0);
}

void TNetShellPort::Wait(int ms) { WaitPumping(static_cast<uint32_t>(ms)); }

TNetShellPort& NetShellPort() { return *Port(); }

void SetNetShellPort(std::unique_ptr<TNetShellPort> port) {
  Port() = port ? std::move(port) : std::make_unique<TNetShellPort>();
}

AnsiString ParseInterfaceName(std::string_view table) {
  const TStringList lines{AnsiString(table)};
  int nonEmpty = 0;
  for (const AnsiString& raw : lines) {
    const AnsiString line = Trim(raw);
    if (line.empty() || ++nonEmpty < 3) continue;
    AnsiString name = line;
    for (int i = 0; i < 3; ++i) name = AfterFirstBlank(name);
    return name;
  }
  return {};
}

AnsiString GetConnectionName() { return ParseInterfaceName(NetShellPort().InterfaceTable()); }

TStringList StaticAddressLines(std::string_view name, std::string_view address,
                               std::string_view gateway) {
  const AnsiString n = "\"" + AnsiString(name) + "\"";
  TStringList lines;
  lines.Add("netsh interface ip set address " + n + " static " + AnsiString(address) +
            " 255.255.255.0 " + AnsiString(gateway) + " 1");
  lines.Add("netsh interface ip add dnsservers name=" + n + " address=" + AnsiString(gateway) + " index=1");
  lines.Add("netsh interface ip add dnsservers name=" + n + " address=8.8.8.8 index=2");
  return lines;
}

TStringList DhcpAddressLines(std::string_view name) {
  const AnsiString n = "\"" + AnsiString(name) + "\"";
  TStringList lines;
  lines.Add("netsh interface ip set address name=" + n + " source=dhcp");
  lines.Add("netsh interface ip set dns name=" + n + " source=dhcp");
  return lines;
}

AnsiString& NetShiftAddress() {
  static AnsiString address;
  return address;
}

bool ShiftNetAddress() {
  if (attemptRunning) return false;
  attemptRunning = true;
  struct Done {
    ~Done() { attemptRunning = false; }
  } done;
  TNetShellPort& port = NetShellPort();
  const AnsiString name = GetConnectionName();
  if (name.empty()) return false;
  const AnsiString pair = port.AddressAndGateway();
  const AnsiString before = SplitBefore("=", pair);
  const AnsiString gateway = SplitAfter("=", pair);
  const AnsiString base = NetShiftAddress().empty() ? before : NetShiftAddress();
  const int last = TextToInt(CharField(base, '.', 3)) + 1;
  if (last > 250) {
    NetShiftAddress().clear();
    port.Apply(DhcpAddressLines(name), name, {}, {});
  } else {
    AnsiString address;
    for (int i = 0; i < 3; ++i) address += CharField(base, '.', i) + ".";
    address += IntToText(last);
    NetShiftAddress() = address;
    port.Apply(StaticAddressLines(name, address, gateway), name, address, gateway);
  }
  port.Wait(500);
  for (int i = 0; i < 1001; ++i) {
    if (port.Connected() && port.LocalAddress() != before) return true;
    port.Wait(50);
  }
  return false;
}

bool ShiftNetAddressRetry() {
  for (int i = 0; i < 6; ++i)
    if (ShiftNetAddress()) return true;
  return false;
}

int RestoreDhcpAddress() {
  const AnsiString name = GetConnectionName();
  if (name.empty()) return 0;
  NetShellPort().Apply(DhcpAddressLines(name), name, {}, {});
  return 1;
}

}  // namespace hlxk
