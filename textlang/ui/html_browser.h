// The browser window of HTML programs as the program editors see it, and
// the module that makes it.
//
// The window runs on Qt WebEngine, which is large to load and whose start
// routine makes a drawing context when the application starts; so the
// program file does not link it.  The window and the engine live in a
// module of their own (web_module/, a shared library beside the program)
// that is loaded the first time a browser window is asked for; loading it
// installs its TWebBrowserModule (programs that link the module, as the
// tests do, have it installed at their start).
#pragma once

#include <memory>

#include "platform/gbk.h"

class QWidget;

namespace hlxk {

inline constexpr int kWebEngineProbeMs = 30000;

class THtmlBrowser {
 public:
  virtual ~THtmlBrowser() = default;
  virtual QWidget& Window() = 0;
  // The home address (a model path of the saved page); its folder becomes
  // one of the folders whose pages may be shown.
  virtual void SetHome(const AnsiString& address) = 0;
  // 首页: opens the home address.
  virtual void GoHome() = 0;
};

class TWebBrowserModule {
 public:
  virtual ~TWebBrowserModule() = default;
  // A new browser window (hidden).
  virtual std::unique_ptr<THtmlBrowser> NewBrowser() = 0;
  // The check that the engine starts (web_engine_start.h), in a process of
  // its own with the application made: a page shown in the engine; 0 when
  // it loaded, 3 when nothing came in kWebEngineProbeMs.
  virtual int RunProbe() = 0;
};

// Called by the module as it is loaded.
void InstallWebBrowserModule(TWebBrowserModule* module);

// The module, loaded on the first call; nullptr when it could not be
// loaded (`why` then says what failed).
TWebBrowserModule* WebBrowserModule(QString* why = nullptr);

}  // namespace hlxk
