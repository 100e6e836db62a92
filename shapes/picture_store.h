// The picture store: named pictures and files kept in one binary stream,
// the document's picture side file (".hlt").
//
// The stream is a sequence of entries from offset 0 to its end, each a
// 128-byte header and a data area (integers 32-bit little-endian signed):
//
//   0    1   marker 'X'
//   1    1   deleted flag: 0 live, 1 deleted
//   2  102   name: GBK text ended by a zero byte (at most 101 bytes)
//   104  4   own offset: the position of this header
//   108  4   data length
//   112  4   capacity of the data area after the header (>= data length)
//   116 12   unused
//
// The next entry starts at own offset + 128 + capacity. Names compare with
// EqualsNoCase. Deleted entries keep their place and are reused by later
// additions that fit; the store never shrinks and entries never move.
//
// Every operation takes the stream (a QFile opened for reading and writing,
// a QBuffer …), positions it freely, and reports failure (-1, false or an
// empty text) without touching anything when it is null. A walk through the
// store ends at the first damaged header (no 'X', an own offset other than
// its position, a capacity or data length that is negative, does not fit or
// runs past the end of the stream); entries after it are out of reach, and
// nothing is added behind them. Only a tail cut short by an interrupted
// append (a header or content that ends with the stream) is replaced by the
// next entry added.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gbk.h"

class QIODevice;

namespace hlxk {

class TPngImage;

inline constexpr int kPictureStoreHeaderSize = 128;
// Longest name the name field holds; longer names are refused.
inline constexpr int kPictureStoreMaxName = 101;

// Writes the picture as PNG data under the name, into the best-fitting
// deleted slot or at the end. The offset of the entry, -1 when there is no
// stream, the name is longer than kPictureStoreMaxName or holds a zero
// byte, the picture cannot be encoded, the store is damaged before its end,
// or the write failed (a failed append is cut off again where the device
// allows it; a failed slot write leaves the slot deleted).
int PictureStoreAddPng(QIODevice* stream, std::string_view name, const TPngImage& picture);
// The same with the bytes of a file (model path); -1 also for an empty name
// or a file that does not exist or cannot be read.
int PictureStoreAddFile(QIODevice* stream, std::string_view name, std::string_view path);

// Offset of the first live entry with that name; -1 when none.
int PictureStoreFind(QIODevice* stream, std::string_view name);
// The content of the first live entry with that name as PNG picture; false
// when there is none or it cannot be decoded (picture unchanged).
bool PictureStoreLoadPng(QIODevice* stream, std::string_view name, TPngImage& picture);
// The same for the entry whose header stands at the offset, live or
// deleted.
bool PictureStoreLoadPngAt(QIODevice* stream, int offset, TPngImage& picture);
// The 128 header bytes of the entry at the offset, live or deleted; false
// when there is none there.
bool PictureStoreReadHeaderAt(QIODevice* stream, int offset, std::string& header);
// The raw content of an entry (for callers that keep other files there).
bool PictureStoreReadAt(QIODevice* stream, int offset, std::string& content);
// Writes the content of the first live entry with that name to a new file
// at path (model path; an existing file is replaced). False when there is
// no such entry or the file could not be written.
bool PictureStoreExtract(QIODevice* stream, std::string_view name, std::string_view path);
// A usable path for a file the store keeps under its original path: the
// stored copy, extracted to <folder>\<file name> (unless that file is
// already there), when the store has one; otherwise the original path when
// a file exists there; otherwise empty. Empty for an empty name.
AnsiString PictureStoreFetchFile(QIODevice* stream, std::string_view storedName,
                                 std::string_view folder);
// Marks the first live entry with that name deleted in place; its offset,
// -1 when there is no stream, the name is empty, no live entry has it or
// the header could not be rewritten.
int PictureStoreDelete(QIODevice* stream, std::string_view name);

// --- Entries a saved document names ---------------------------------------------------
// The store remembers, with the stream object, the names that the document
// saved beside it (or a copy of it kept for emergencies) uses: "kept"
// names.  An edit never deletes nor replaces a kept entry; it writes its
// picture under a new name (TU::StoreEditedPicture), so that a crash or an
// answer No to the save question leaves the saved document with all its
// pictures.  Entries no saved copy names are garbage the next save drops.
// A stream without kept names keeps nothing.

// Replaces the kept names (compared with EqualsNoCase).
void PictureStoreSetKeptNames(QIODevice* stream, const std::vector<AnsiString>& names);
// Adds names to the kept ones.
void PictureStoreAddKeptNames(QIODevice* stream, const std::vector<AnsiString>& names);
bool PictureStoreIsKept(QIODevice* stream, std::string_view name);
// What one walk through the store finds: the names of its live entries in
// store order, and whether it stopped at a damaged header (entries after it
// are out of reach and nothing is added to the store).  A tail cut short by
// an interrupted append is no damage: the next entry added replaces it.
// An opening reads all three from the one walk.
struct TPictureStoreSurvey {
  std::vector<AnsiString> live_names;
  bool damaged = false;
};
TPictureStoreSurvey PictureStoreSurvey(QIODevice* stream);
// The names of the live entries, in store order.
std::vector<AnsiString> PictureStoreLiveNames(QIODevice* stream);
// Marks deleted every live entry whose name is neither in used nor kept;
// the number dropped, -1 when the store could not be walked or written.
int PictureStoreDropUnused(QIODevice* stream, const std::vector<AnsiString>& used);
// A name for an edited copy of the picture named base: base (without the
// "-<n>" an earlier copy added) followed by "-<n>", the least n >= 2 for
// which neither the name nor the name with "_r" is live or kept; empty when
// no such name fits the name field.
AnsiString PictureStoreFreshName(QIODevice* stream, std::string_view base);
// Writes the picture as the new content of the live entry with the name
// (not a kept one): the new entry is written first and only then is the old
// one marked deleted, so a failure or a crash in between leaves a whole
// picture under the name.  The new offset, -1 on failure (nothing changed).
int PictureStoreReplacePng(QIODevice* stream, std::string_view name, const TPngImage& picture);
// Copies the content of the live entry from under the name to; its
// offset, -1 on failure.
int PictureStoreCopyEntry(QIODevice* stream, std::string_view from, std::string_view to);

}  // namespace hlxk
