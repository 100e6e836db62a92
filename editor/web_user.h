// The user of the web service, as the sharing windows see the main
// window's settings: the id the user signed in with.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TWebUser {
 public:
  virtual ~TWebUser() = default;
  // The web service's id of the user; empty while anonymous.
  virtual AnsiString WebUserId() const = 0;
  // The name the user goes by; empty while anonymous.
  virtual AnsiString WebUserName() const = 0;
};

}  // namespace hlxk
