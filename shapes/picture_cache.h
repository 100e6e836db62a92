// Decoded pictures of the picture store, kept between paints so that a
// picture shape paints as one drawImage of an image decoded once.
//
// An entry is keyed by its store (the device) and the offset of its header.
// It is dropped when the store itself rewrites or deletes that entry, when
// the device is destroyed, when the store is cut short or rewritten from
// outside so that the entry's header no longer reads as it did, and, least
// recently used first, when the decoded pictures together pass the limit.
//
// The cache belongs to the thread that paints (the UI thread), as the
// stores do.
#pragma once

#include <QImage>
#include <memory>

#include "shapes/png_image.h"

class QIODevice;

namespace hlxk {

// The default limit on what the decoded pictures may hold together.
inline constexpr long long kDefaultPictureCacheBytes = 256LL * 1024 * 1024;

struct TDecodedPicture {
  TPngImage picture;  // as PictureStoreLoadPngAt gives it
  QImage drawing;     // picture.DrawingImage(), made once
};

// The entry whose header stands at the offset, decoded (from the cache or
// now, and then kept); null when there is no stream or the entry cannot be
// read or decoded.
std::shared_ptr<const TDecodedPicture> PictureCacheLoadAt(QIODevice* stream, int offset);

// Drops what is kept of the stream's entry at the offset; a negative offset
// drops every entry of the stream at or after -offset - 1 (so -1: all).
void PictureCacheForget(const QIODevice* stream, long long offset);
void PictureCacheClear();

// Bytes the decoded pictures may hold together (at least one picture is
// always kept); lowering it drops pictures at once.
void SetPictureCacheLimit(long long bytes);
long long PictureCacheLimit();
// What the kept pictures hold now, and how many there are.
long long PictureCacheBytes();
int PictureCacheCount();

}  // namespace hlxk
