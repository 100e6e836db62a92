/*
 * Turns the text of /proc/meminfo into byte counts and a load percentage, and sets how the glibc
 * heap holds on to freed memory. Without glibc the two heap functions do nothing.
 */
#include "platform/memory_status.h"

#include <QFile>
#include <cmath>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hlxk::platform {

namespace {

// The value of a "<key>: <n> kB" line in bytes; 0 when there is none.
uint64_t Field(std::string_view text, std::string_view key) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // The colon has to follow the key directly, so a longer name that begins with the key does not
    // match; the length test keeps line[key.size()] in range.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':') continue;
    uint64_t n = 0;
    for (char c : line.substr(key.size() + 1))
      if (c >= '0' && c <= '9') n = n * 10 + static_cast<uint64_t>(c - '0');
    return n * 1024;
  }
  return 0;
}

}  // namespace

TMemoryStatus ParseMemInfo(std::string_view text) {
  TMemoryStatus s;
  s.physTotal = Field(text, "MemTotal");
  s.physAvail = Field(text, "MemAvailable");
  s.pageTotal = Field(text, "SwapTotal");
  s.pageAvail = Field(text, "SwapFree");
  s.virtTotal = Field(text, "CommitLimit");
  const uint64_t committed = Field(text, "Committed_AS");
  // Committed memory can exceed the limit, and the unsigned difference would then wrap round to a
  // huge number.
  s.virtAvail = committed < s.virtTotal ? s.virtTotal - committed : 0;
  // With 8000 in total and 2000 available the load is 75; a total of 0 is caught before the
  // division.
  s.load = s.physTotal == 0 ? 0
                            : static_cast<int>(std::lround(
                                  (1.0 - static_cast<double>(s.physAvail) / static_cast<double>(s.physTotal)) * 100));
  return s;
}

bool ReadMemoryStatus(TMemoryStatus& status) {
  QFile file(QStringLiteral("/proc/meminfo"));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = file.readAll();
  status = ParseMemInfo(std::string_view(text.constData(), static_cast<size_t>(text.size())));
  return status.physTotal > 0;
}

void TrimProcessMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
  // The initialiser of a static local runs once, even when several threads arrive here together.
  static const bool kept = [] {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kKeptFreeHeap));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeHeap));
    return true;
  }();
  (void)kept;
#endif
}

}  // namespace hlxk::platform
