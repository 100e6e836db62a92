// The block editor's part in packing a folder of block programs
// (textlang/block_pack_services.h): a program's video, recorded by a run
// of its own on the main window's paper at the paper's size.  The
// collector of the files a block program names and the package player are
// not the block editor's yet: the defaults stand (nothing collected, no
// playing).
#pragma once

#include "textlang/block_pack_services.h"

namespace hlxk {

class TForm1;

class TBlockFolderPackServices : public TBlockPackServices {
 public:
  explicit TBlockFolderPackServices(TForm1* form) : form_(form) {}
  // The program file's lines run with recording into <program>.mp4, which
  // is then the video's path; a program alive for its events is stopped
  // once its statements have played.
  bool MakeVideo(const AnsiString& program, const AnsiString& video) override;

 private:
  TForm1* form_;
};

}  // namespace hlxk
