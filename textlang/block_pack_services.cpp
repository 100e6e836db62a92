/*
 * Resolves the services on each call, so a reference fetched before an install still names the old
 * object.
 */
#include "textlang/block_pack_services.h"

namespace hlxk {

namespace {
TBlockPackServices* installed = nullptr;
}  // namespace

TBlockPackServices& BlockPackServices() {
  static TBlockPackServices defaults;
  return installed ? *installed : defaults;
}

void SetBlockPackServices(TBlockPackServices* services) { installed = services; }

}  // namespace hlxk
