// The network address changer: when a phone cannot reach the program's
// small web servers, the computer is to move to the next static IPv4
// address of its subnet (x+1, x+2 … up to 250, then back to automatic
// addressing), and the phone page's QR code is drawn again once the
// computer is back on the network with a new address.
//
// The program never reconfigures the machine itself.  The address commands
// (the platform's netsh lines) are built here and handed to the port, whose
// default shows the user what to set in the system's network settings; the
// changer then waits (pumping events) until the computer's address has
// changed.  Tests install a fake port.
#pragma once

#include <memory>
#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TNetShellPort {
 public:
  virtual ~TNetShellPort() = default;
  // The system's interface table as "netsh interface show interface"
  // prints it (heading, dashes, one row per interface); the default builds
  // it from the system's adapters.
  virtual AnsiString InterfaceTable();
  // Address and gateway of the first adapter that has a gateway, joined by
  // "="; empty when none.
  virtual AnsiString AddressAndGateway();
  // The computer's address now.
  virtual AnsiString LocalAddress();
  // The computer is on the network.
  virtual bool Connected();
  // The address change to make: the command lines and the settings they
  // stand for (a static address with its gateway, or automatic when
  // `address` is empty).  The default shows them to the user.
  virtual void Apply(const TStringList& lines, std::string_view name, std::string_view address,
                     std::string_view gateway);
  // Waits between checks, pumping events.
  virtual void Wait(int ms);
};

// The installed port (the default one until another is installed); nullptr
// puts the default back.
TNetShellPort& NetShellPort();
void SetNetShellPort(std::unique_ptr<TNetShellPort> port);

// The interface name in the table: the third non-empty line's text after
// its first three columns (Admin State, State, Type), blanks inside kept;
// empty when the table is shorter.
AnsiString ParseInterfaceName(std::string_view table);
AnsiString GetConnectionName();

// The command lines of a static address (mask 255.255.255.0, DNS the
// gateway and 8.8.8.8) and of automatic addressing.
TStringList StaticAddressLines(std::string_view name, std::string_view address,
                               std::string_view gateway);
TStringList DhcpAddressLines(std::string_view name);

// The last static address set; empty at start and after a return to DHCP.
AnsiString& NetShiftAddress();

// One attempt: true when the computer came back with another address.
// Refused (false) while another attempt runs.
bool ShiftNetAddress();
// Up to six attempts.
bool ShiftNetAddressRetry();
// "自动设置网络连接(&A)": 1 when the DHCP change was handed over, 0 without an
// interface name.
int RestoreDhcpAddress();

}  // namespace hlxk
