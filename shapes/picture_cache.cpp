// The cache of decoded store pictures: a list in order of use (most recent
// first) and a map from (store, offset) into it.
#include "shapes/picture_cache.h"

#include <QIODevice>
#include <QObject>
#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "shapes/picture_store.h"

namespace hlxk {
namespace {

using Key = std::pair<const QIODevice*, long long>;

struct Kept {
  Key key;
  std::string header;  // the entry's header as it read when decoded
  std::shared_ptr<const TDecodedPicture> decoded;
  long long bytes = 0;
};

struct Cache {
  std::list<Kept> order;  // most recently used first
  std::map<Key, std::list<Kept>::iterator> index;
  std::set<const QIODevice*> watched;  // devices whose destruction drops their entries
  long long bytes = 0;
  long long limit = kDefaultPictureCacheBytes;

  // The running total and the index entry go before the list node, because both are read from that
  // node; erasing the node first would leave it dangling.
  void Drop(std::list<Kept>::iterator it) {
    bytes -= it->bytes;
    index.erase(it->key);
    order.erase(it);
  }
  // Drops from the least recently used end until the total fits, but spares the last remaining
  // entry. With a limit of 100, a newest picture of 60 and an older one of 70, the older goes; a
  // lone picture of 300 stays.
  void Trim() {
    while (bytes > limit && order.size() > 1) Drop(std::prev(order.end()));
  }
};

// Never destroyed: devices that outlive the program's statics still report
// their destruction to it.
Cache& TheCache() {
  static Cache* cache = new Cache;
  return *cache;
}

long long ImageBytes(const TDecodedPicture& d) {
  long long n = d.picture.Image().sizeInBytes();
  // Equal cache keys mean both images share one pixel buffer, which is then counted once.
  if (d.drawing.cacheKey() != d.picture.Image().cacheKey()) n += d.drawing.sizeInBytes();
  return n;
}

void Watch(QIODevice* stream) {
  Cache& c = TheCache();
  // One connection per device is enough; a failed insert means it already exists.
  if (!c.watched.insert(stream).second) return;
  QObject::connect(stream, &QObject::destroyed, [stream] {
    PictureCacheForget(stream, -1);
    // A later device may get the same address, so the mark must go for that one to be watched too.
    TheCache().watched.erase(stream);
  });
}

}  // namespace

std::shared_ptr<const TDecodedPicture> PictureCacheLoadAt(QIODevice* stream, int offset) {
  if (stream == nullptr || offset < 0) return nullptr;
  Cache& c = TheCache();
  std::string header;
  // The header is read again even for a hit, since comparing it is how outside changes are
  // noticed.
  if (!PictureStoreReadHeaderAt(stream, offset, header)) {
    PictureCacheForget(stream, offset);
    return nullptr;
  }
  const Key key{stream, offset};
  if (auto found = c.index.find(key); found != c.index.end()) {
    auto it = found->second;
    if (it->header == header) {
      // Splicing moves the node without invalidating the iterator held in the index.
      c.order.splice(c.order.begin(), c.order, it);
      return it->decoded;
    }
    c.Drop(it);  // rewritten behind the store's back
  }
  auto decoded = std::make_shared<TDecodedPicture>();
  if (!PictureStoreLoadPngAt(stream, offset, decoded->picture) || decoded->picture.Empty())
    return nullptr;
  decoded->drawing = decoded->picture.DrawingImage();
  Watch(stream);
  const long long bytes = ImageBytes(*decoded);
  c.order.push_front(Kept{key, std::move(header), decoded, bytes});
  c.index[key] = c.order.begin();
  c.bytes += bytes;
  c.Trim();
  return decoded;
}

void PictureCacheForget(const QIODevice* stream, long long offset) {
  Cache& c = TheCache();
  if (offset >= 0) {
    if (auto found = c.index.find({stream, offset}); found != c.index.end()) c.Drop(found->second);
    return;
  }
  // Inverts the caller's encoding: -1 starts at offset 0, -501 at offset 500. Keys sort by device,
  // then offset, so the entries to drop lie in one run.
  const long long from = -offset - 1;
  auto it = c.index.lower_bound({stream, from});
  while (it != c.index.end() && it->first.first == stream) {
    auto list_it = it->second;
    // Step on first, as Drop erases the map node the iterator stands on.
    ++it;
    c.Drop(list_it);
  }
}

void PictureCacheClear() {
  Cache& c = TheCache();
  c.order.clear();
  c.index.clear();
  c.bytes = 0;
}

void SetPictureCacheLimit(long long bytes) {
  Cache& c = TheCache();
  c.limit = std::max(bytes, 0LL);
  c.Trim();
}

long long PictureCacheLimit() { return TheCache().limit; }
long long PictureCacheBytes() { return TheCache().bytes; }
int PictureCacheCount() { return static_cast<int>(TheCache().order.size()); }

}  // namespace hlxk
