#include "platform/abrupt_end.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include <dlfcn.h>
#include <unistd.h>

namespace hlxk::platform {

namespace {

std::atomic<AbruptEndListener*> g_listener{nullptr};

void TellListener() {
  if (AbruptEndListener* listener = g_listener.exchange(nullptr)) listener->ProgramEndsAbruptly();
}

extern "C" void OnExit() { TellListener(); }

// Xlib's handler type: int (*)(Display*).
using XIOErrorHandler = int (*)(void*);
using XSetIOErrorHandlerFn = XIOErrorHandler (*)(XIOErrorHandler);

extern "C" int OnXIOError(void*) {
  TellListener();
  ::_exit(1);
}

void InstallXHandler() {
  // Only an X library already loaded (by the window system plugin) is used.
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  if (auto set = reinterpret_cast<XSetIOErrorHandlerFn>(::dlsym(x11, "XSetIOErrorHandler"))) set(OnXIOError);
  ::dlclose(x11);  // the plugin keeps it loaded
}

}  // namespace

void SetAbruptEndListener(AbruptEndListener* listener) {
  static std::once_flag exit_hook;
  std::call_once(exit_hook, [] { std::atexit(OnExit); });
  if (listener) InstallXHandler();
  g_listener.store(listener);
}

}  // namespace hlxk::platform
