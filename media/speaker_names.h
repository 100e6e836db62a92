// The names the speaker chooser ("选择说话人") offers: the character
// materials (.sc files holding a skeleton figure) of the current work folder
// and of the user's resource folder.  Each folder is read again only when
// it differs (ASCII case ignored) from the one read last.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TSpeakerNames {
 public:
  // Before each showing: true when either folder was read again (the
  // chooser's list is then filled again from Names()).
  bool Refresh(std::string_view workFolder, std::string_view resourceFolder);
  // "刷新(&R)": both folders are forgotten, so the next Refresh reads them.
  void Forget();
  // The work folder's names, then the resource folder's, sorted; a name
  // found in both folders is there twice.
  TStringList Names() const;

 private:
  bool read_ = false;
  AnsiString workFolder_, resourceFolder_;
  TStringList workNames_, resourceNames_;
};

}  // namespace hlxk
