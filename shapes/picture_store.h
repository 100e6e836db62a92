// The picture store: named pictures and files kept in one binary stream (the
// document's picture side file).
//
// Only the delete operation is declared so far; until the store itself is
// built it leaves the stream untouched and reports that nothing was found.
#pragma once

#include <string_view>

class QIODevice;

namespace hlxk {

// Marks the first live entry with that name deleted in place; returns its
// offset, -1 when there is no stream, the name is empty or no live entry has
// it.
inline int PictureStoreDelete(QIODevice* stream, std::string_view name) {
  (void)stream;
  (void)name;
  return -1;
}

}  // namespace hlxk
