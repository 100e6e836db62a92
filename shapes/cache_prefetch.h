// Asking the cache for memory ahead of its use: the writers of whole
// documents walk many objects that are seldom cached by then, and fetching
// the next while the current one is written hides the wait.
#pragma once

#include <cstddef>

namespace hlxk {

inline void PrefetchBytes(const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  for (size_t at = 0; at < size; at += 64) __builtin_prefetch(bytes + at);
}

template <class T>
void PrefetchObject(const T* object) {
  PrefetchBytes(object, sizeof(T));
}

}  // namespace hlxk
