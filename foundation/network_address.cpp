// The local network address for the phone-sharing pages.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "platform/ui_services.h"

namespace hlxk {
namespace {

// Stands for "none" all the way through: the mask of an entry without one, the gateway of an
// adapter without a default route, and the value LocalAddressFromReport compares with to pass such
// an adapter over.
constexpr const char* kNoAddress = "0.0.0.0";

AnsiString Ipv4Text(const in_addr& a) {
  char buf[INET_ADDRSTRLEN] = {};
  if (!::inet_ntop(AF_INET, &a, buf, sizeof buf)) return kNoAddress;
  return buf;
}

// Default gateways per interface from the kernel's routing table
// (/proc/net/route: interface, destination, gateway, flags … in hex, in
// network byte order as stored).
std::map<std::string, std::vector<AnsiString>> DefaultGateways() {
  std::map<std::string, std::vector<AnsiString>> out;
  QFile f(QStringLiteral("/proc/net/route"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
  // The title row has to go first, as its words would otherwise be read as a route.
  f.readLine();  // header
  while (!f.atEnd()) {
    const QByteArray line = f.readLine();
    std::istringstream in(line.toStdString());
    std::string iface, dest, gateway, flags;
    if (!(in >> iface >> dest >> gateway >> flags)) continue;
    const unsigned long d = std::strtoul(dest.c_str(), nullptr, 16);
    const unsigned long g = std::strtoul(gateway.c_str(), nullptr, 16);
    const unsigned long fl = std::strtoul(flags.c_str(), nullptr, 16);
    if (d != 0 || g == 0 || !(fl & RTF_GATEWAY) || !(fl & RTF_UP)) continue;
    in_addr a{};
    a.s_addr = static_cast<in_addr_t>(g);
    auto& list = out[iface];
    const AnsiString text = Ipv4Text(a);
    // An interface can hold several default routes through one gateway, for instance with
    // different metrics; the gateway is listed once.
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
  }
  return out;
}

}  // namespace

// An empty result can mean either a failure or a machine with only loopback. The two differ by
// `error`, which is written only when getifaddrs fails and otherwise left as it was.
std::vector<TNetworkAdapter> SystemNetworkAdapters(AnsiString* error) {
  std::vector<TNetworkAdapter> adapters;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) {
    if (error) *error = platform::Utf8ToGbk(std::strerror(errno));
    return adapters;
  }
  // getifaddrs lists every interface (its link entry first) in the kernel's
  // order; the adapter keeps the place of its first entry.
  std::vector<std::string> order;
  std::map<std::string, TNetworkAdapter> byName;
  for (ifaddrs* e = list; e; e = e->ifa_next) {
    // Loopback is left out, since other devices cannot reach it.
    if (!e->ifa_name || (e->ifa_flags & IFF_LOOPBACK)) continue;
    const std::string name = e->ifa_name;
    auto it = byName.find(name);
    if (it == byName.end()) {
      order.push_back(name);
      it = byName.emplace(name, TNetworkAdapter{}).first;
      it->second.name = name;
    }
    // Entries of other families, or with no address at all, still create the adapter above but add
    // nothing to its addresses.
    if (e->ifa_addr && e->ifa_addr->sa_family == AF_INET) {
      const auto* addr = reinterpret_cast<const sockaddr_in*>(e->ifa_addr);
      TAddressEntry entry{Ipv4Text(addr->sin_addr), kNoAddress};
      if (e->ifa_netmask && e->ifa_netmask->sa_family == AF_INET)
        entry.mask = Ipv4Text(reinterpret_cast<const sockaddr_in*>(e->ifa_netmask)->sin_addr);
      it->second.addresses.push_back(std::move(entry));
    }
  }
  ::freeifaddrs(list);

  const auto gateways = DefaultGateways();
  for (const std::string& name : order) {
    TNetworkAdapter& a = byName[name];
    if (auto g = gateways.find(name); g != gateways.end())
      for (const AnsiString& gw : g->second) a.gateways.push_back({gw, "255.255.255.255"});
    // The lists are never left empty, so each report line holds at least one "A: … M: …" pair for
    // FirstAddressOf to cut.
    if (a.gateways.empty()) a.gateways.push_back({kNoAddress, kNoAddress});
    if (a.addresses.empty()) a.addresses.push_back({kNoAddress, kNoAddress});
    // Moving out of the map is fine because `order` holds each name once.
    adapters.push_back(std::move(a));
  }
  return adapters;
}

AnsiString AddressListText(const std::vector<TAddressEntry>& list) {
  AnsiString out;
  for (const TAddressEntry& e : list) out += "A: " + e.address + " M: " + e.mask + "; ";
  return out;
}

// LocalAddressFromReport matches the labels "Gateways" and "IP addresses" letter for letter and
// needs the gateway line first, so wording and order must change in both places together.
void AdapterReportOf(const std::vector<TNetworkAdapter>& adapters, TStringList& list) {
  for (const TNetworkAdapter& a : adapters) {
    list.Add("");
    list.Add(" Adapter name: " + a.name);
    list.Add("Gateways:" + AddressListText(a.gateways));
    list.Add("IP addresses:" + AddressListText(a.addresses));
  }
}

AnsiString FirstAddressOf(std::string_view addressListText) {
  const AnsiString upper = UpperAscii(addressListText);
  const size_t m = upper.find('M');
  if (m == AnsiString::npos) return {};
  const std::string_view head = std::string_view(upper).substr(0, m);
  const size_t colon = head.find(':');
  if (colon == std::string_view::npos) return {};
  return Trim(head.substr(colon + 1));
}

// Picks the first adapter in report order that has a gateway, with its first address. When none
// has one, the result is false and both outputs keep their old values.
bool LocalAddressFromReport(const TStringList& report, AnsiString& address, AnsiString& gateway) {
  AnsiString current = kNoAddress;
  for (const AnsiString& line : report) {
    const size_t colon = line.find(':');
    if (colon == AnsiString::npos) continue;
    const std::string_view label = std::string_view(line).substr(0, colon);
    const std::string_view rest = std::string_view(line).substr(colon + 1);
    if (label == "Gateways") {
      // Each gateway line replaces the last, so an address line is paired with its own adapter's
      // gateway.
      current = FirstAddressOf(rest);
    } else if (label == "IP addresses" && current != kNoAddress) {
      address = FirstAddressOf(rest);
      gateway = current;
      return true;
    }
  }
  return false;
}

namespace {

bool SystemLocalAddress(AnsiString& address, AnsiString& gateway) {
  AnsiString error;
  const std::vector<TNetworkAdapter> adapters = SystemNetworkAdapters(&error);
  if (!error.empty()) {
    // As a failure that reaches the message loop: shown in the footer hint.
    platform::Ui().ShowStatusHint(error);
    return false;
  }
  TStringList report;
  AdapterReportOf(adapters, report);
  return LocalAddressFromReport(report, address, gateway);
}

}  // namespace

AnsiString GetLocalIpAddress() {
  AnsiString address, gateway;
  return SystemLocalAddress(address, gateway) ? address : AnsiString();
}

AnsiString GetLocalIpAndGateway() {
  AnsiString address, gateway;
  return SystemLocalAddress(address, gateway) ? address + "=" + gateway : AnsiString();
}

}  // namespace hlxk
