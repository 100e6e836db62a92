#include "platform/http.h"

#include "platform/loaded_module.h"

namespace hlxk::platform {

using namespace hlxk::literals;

namespace {

TModuleSlot<THttpModule>& Slot() {
  static TModuleSlot<THttpModule> slot;
  return slot;
}

struct TLoadedHttp {
  THttpModule* module = nullptr;
  AnsiString problem;
};

// Loaded once, whichever thread asks first (the downloads ask on their own
// threads); the answer stays for the rest of the run.
const TLoadedHttp& Loaded() {
  static const TLoadedHttp loaded = [] {
    TLoadedHttp l;
    QString why;
    l.module = Slot().Get(HLXK_HTTP_MODULE_FILE, "the network module (nothing is sent or served)", &why);
    if (l.module == nullptr) l.problem = "网络模块没有载入，不能使用网络："_gbk + Utf8ToGbk(why.toStdString());
    return l;
  }();
  return loaded;
}

}  // namespace

void InstallHttpModule(THttpModule* module) { Slot().Install(module); }

THttpModule* HttpModule(AnsiString* problem) {
  const TLoadedHttp& loaded = Loaded();
  if (problem != nullptr) *problem = loaded.problem;
  return loaded.module;
}

}  // namespace hlxk::platform
