// The computer's memory as the memory monitor shows it: physical memory,
// the page file (swap) and the virtual memory (the commit limit and what is
// committed), read from the system's own report; and giving unused heap
// back to the system.
#pragma once

#include <cstdint>
#include <string_view>

namespace hlxk::platform {

struct TMemoryStatus {
  int load = 0;  // percent of physical memory in use
  uint64_t physTotal = 0, physAvail = 0;
  uint64_t pageTotal = 0, pageAvail = 0;
  uint64_t virtTotal = 0, virtAvail = 0;
};

// From the text of /proc/meminfo (values in kB, given here in bytes):
// physical memory MemTotal / MemAvailable, the page file SwapTotal /
// SwapFree, virtual memory CommitLimit / CommitLimit − Committed_AS (never
// below 0); the load is round((1 − available / total) × 100).  Lines that
// are missing count 0.
TMemoryStatus ParseMemInfo(std::string_view text);
// The status now; false when the system does not report it.
bool ReadMemoryStatus(TMemoryStatus& status);
// "清内存": the heap's free pages are given back to the system.
void TrimProcessMemory();
// Large blocks freed while a program runs stay with the heap (up to
// kKeptFreeHeap at its end) instead of going back to the system at once, and
// blocks below kKeptFreeHeap come from the heap too: a list or dictionary
// that grows again reuses them rather than faulting in fresh pages each time.
// TrimProcessMemory still gives them back.  Done once; later calls change
// nothing.
inline constexpr uint64_t kKeptFreeHeap = 32u << 20;
void KeepFreedHeapForReuse();

}  // namespace hlxk::platform
