// What packing a folder of block programs needs of the block editor: the
// block language's collector of the files a program names, the video of
// one program, and playing a cartoon-film package.  The block editor
// installs its own (SetBlockPackServices); the defaults collect nothing
// (the build goes on with the programs alone), make no video and play
// nothing.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TBlockPackServices {
 public:
  virtual ~TBlockPackServices() = default;
  // Copies the files the block program names into the work folder (mode 0
  // for a .gm package, 1 for a self-running one); true goes on.
  virtual bool CollectProgramFiles(const AnsiString& /*sourceFolder*/, const AnsiString& /*workFolder*/,
                                   int /*mode*/, const AnsiString& /*program*/) {
    return true;
  }
  // The program recorded into the video file; false when none was made.
  virtual bool MakeVideo(const AnsiString& /*program*/, const AnsiString& /*video*/) { return false; }
  // A .gm package played in the block editor; false when it was not.
  virtual bool PlayPackage(const AnsiString& /*package*/) { return false; }
};

// Never null: the defaults until the block editor installs its own; the
// caller keeps an installed one alive, nullptr puts the defaults back.
TBlockPackServices& BlockPackServices();
void SetBlockPackServices(TBlockPackServices* services);

}  // namespace hlxk
