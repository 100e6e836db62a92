// The phone server's whole handling of a request as it comes from a phone:
// the bytes of one connection (request line, headers, token, path, query,
// upload body, several requests kept alive) are sent to a running server
// over the loopback address, and the answer is read to its end.
//
// The first byte chooses what is served: a shared folder (a page of its
// files, each as an attachment) or a folder served below the path.  Every
// "@T" in the rest is replaced by the server's token, so that requests can
// reach past the token check.
//
// What must hold, whatever is sent:
//  * nothing outside the served folder is ever sent (a file beside it, and
//    the same file through a link inside it), nor in a shared folder its
//    hidden or settings files;
//  * without the token nothing is answered with 200;
//  * an upload leaves no spool file behind once it was taken or refused,
//    and what is stored lands as a plain file in the receiving folder;
//  * nothing outside the folders changes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "fuzz/fuzz_support.h"
#include "media/phone_receive.h"
#include "media/phone_server.h"
#include "platform/paths.h"

namespace {

using namespace hlxk;

constexpr std::string_view kOutsideMark = "OUTSIDE-SECRET";
constexpr std::string_view kHiddenMark = "HIDDEN-SECRET";

struct Served {
  AnsiString root;     // model path of the target's own folder
  AnsiString shared;   // the served folder
  AnsiString spool;    // where uploads are spooled
  AnsiString receive;  // where uploads are stored
  QString outsideFs;   // a file beside the served folder
  QObject receiver;
  TPhoneServer server;
  TPhoneRoutes sharedRoutes;
  TPhoneRoutes folderRoutes;
};

// A broken rule: says which, and ends the run as a finding.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "phone request: %s\n", what);
  std::abort();
}

void WriteFs(const QString& path, std::string_view bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("cannot prepare the served folder");
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string ReadFs(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

Served& Setup() {
  static Served* s = [] {
    auto* d = new Served;
    // A folder of its own beside the scratch folder, which is emptied at
    // will.
    d->root = platform::JoinPath(platform::ExtractFileDir(fuzz::ScratchFolder()), "phone");
    d->shared = platform::JoinPath(d->root, "shared");
    d->spool = platform::JoinPath(d->root, "spool");
    d->receive = platform::JoinPath(d->root, "receive");
    const QString root = platform::ModelToQPath(d->root);
    const QString shared = platform::ModelToQPath(d->shared);
    QDir().mkpath(shared + "/sub");
    QDir().mkpath(platform::ModelToQPath(d->spool));
    QDir().mkpath(platform::ModelToQPath(d->receive));
    d->outsideFs = root + "/outside.txt";
    WriteFs(d->outsideFs, kOutsideMark);
    WriteFs(shared + "/film.mp4", "film");
    WriteFs(shared + "/page.htm", "<p>page</p>");
    WriteFs(shared + "/sub/deep.txt", "deep");
    WriteFs(shared + "/.hidden", kHiddenMark);
    WriteFs(shared + "/hlxk.ini", kHiddenMark);
    QFile::link(d->outsideFs, shared + "/link.txt");
    QFile::link(root, shared + "/up");

    TPhoneReply page;
    page.body = "<p>hello</p>";
    TPhoneReply file;
    file.kind = TPhoneReply::kFile;
    file.file = platform::JoinPath(d->shared, "film.mp4");
    file.downloadName = "film \"1\".mp4";
    TPhoneReply sharedFolder;
    sharedFolder.kind = TPhoneReply::kSharedFolder;
    sharedFolder.folder = d->shared;
    TPhoneReply folder = sharedFolder;
    folder.kind = TPhoneReply::kFolder;
    d->sharedRoutes = {{"sendjpg", page}, {"showmp4", file}, {"", sharedFolder}};
    d->folderRoutes = {{"sendjpg", page}, {"showmp4", file}, {"", folder}};

    TConnectionLimits limits;
    limits.headerSeconds = 2;
    limits.idleSeconds = 1;
    limits.readSeconds = 2;
    limits.writeSeconds = 2;
    d->server.SetConnectionLimits(limits);
    // A small bound, so that bodies past it are within the fuzzer's reach.
    d->server.AcceptUploads("uploadfile.php", d->spool, 1024, &d->receiver,
                            [d](const AnsiString& spooled, const AnsiString& name) {
                              (void)StoreUpload(spooled, d->receive, name, 45780.5);
                            });
    d->server.AcceptQuery("uptxt.php", &d->receiver, [](const std::map<std::string, std::string>& values) {
      const auto it = values.find("uptxt");
      if (it != values.end()) (void)TextUploadLines(platform::Utf8ToGbk(it->second));
    });
    d->server.ReportErrors(&d->receiver, [](const AnsiString&) {});
    if (!d->server.Start("127.0.0.1", 0)) Fail("the server does not start");
    return d;
  }();
  return *s;
}

// Sends the request on a fresh connection and reads the whole answer; the
// answer is read while sending, so a server that answers early and stops
// reading cannot block the send.
// The connection ends with a reset, so that the server's side of it is not
// kept waiting (TIME_WAIT) and a long run does not use up the loopback
// ports; a connect that still finds none free waits a moment and tries
// again.
int Connect(int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) Fail("no socket to be had (a descriptor leak?)");
    const linger reset{1, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return sock;
    const int err = errno;
    ::close(sock);
    if (err != EADDRNOTAVAIL && err != EAGAIN && err != EINTR) Fail("the server refuses connections");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  Fail("no loopback port free");
}

std::string Exchange(int port, const std::string& request) {
  const int sock = Connect(port);
  std::string answer;
  size_t sent = 0;
  bool writing = true;
  char buf[16 * 1024];
  for (;;) {
    if (writing && sent == request.size()) {
      ::shutdown(sock, SHUT_WR);
      writing = false;
    }
    pollfd p{sock, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), 0};
    if (::poll(&p, 1, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t n = ::recv(sock, buf, sizeof buf, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      answer.append(buf, static_cast<size_t>(n));
    } else if (writing && (p.revents & POLLOUT)) {
      const ssize_t n = ::send(sock, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno != EINTR && errno != EAGAIN) {
        writing = false;  // the server closed its side: read what it said
        ::shutdown(sock, SHUT_WR);
      } else if (n > 0) {
        sent += static_cast<size_t>(n);
      }
    }
  }
  ::close(sock);
  return answer;
}

void CheckFolderHoldsPlainFiles(const QString& folder) {
  for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                          QDir::NoDotAndDotDot)) {
    if (info.isSymLink() || !info.isFile()) Fail("an upload was stored as no plain file");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::Bytes(data, size);
  // The path checks the replies rest on, on the raw bytes.
  for (const std::string& part : ServedPathParts(input)) {
    if (part.empty() || part == "." || part == ".." ||
        part.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
      Fail("a path gave a name that leaves the folder");
  }
  if (IsShareableFileName(input) &&
      (input.front() == '.' || input.find_first_of(std::string_view("/\\\0", 3)) != input.npos))
    Fail("a hidden name or one with a separator counts as shareable");

  if (input.empty()) return 0;
  Served& s = Setup();
  const bool sharedFolder = (input[0] & 1) == 0;
  s.server.SetRoutes(sharedFolder ? s.sharedRoutes : s.folderRoutes);
  std::string request;
  const std::string_view rest = input.substr(1);
  bool withToken = false;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '@' && i + 1 < rest.size() && rest[i + 1] == 'T') {
      request += s.server.Token();
      withToken = true;
      ++i;
    } else {
      request += rest[i];
    }
  }

  const std::string answer = Exchange(s.server.Port(), request);
  // The upload and query handlers run on this thread.
  QCoreApplication::sendPostedEvents();

  if (answer.find(kOutsideMark) != std::string::npos) Fail("a file outside the folder was sent");
  if (sharedFolder && answer.find(kHiddenMark) != std::string::npos) Fail("a hidden or settings file was sent");
  if (!withToken && answer.find(" 200 ") != std::string::npos) Fail("answered without the token");
  if (!QDir(platform::ModelToQPath(s.spool)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
    Fail("an upload left its spool file");
  if (ReadFs(s.outsideFs) != kOutsideMark) Fail("a file outside the folder changed");
  const QString receive = platform::ModelToQPath(s.receive);
  CheckFolderHoldsPlainFiles(receive);
  QDir(receive).removeRecursively();
  QDir().mkpath(receive);
  return 0;
}
