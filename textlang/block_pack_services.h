// What packing a folder of block programs needs of the block editor: the
// block language's collector of the files a program names, the video of
// one program, playing a cartoon-film package, and playing one program of
// a self-running package.  The block editor installs its own
// (SetBlockPackServices); the defaults collect nothing (the build goes on
// with the programs alone), make no video and play nothing.
#pragma once

#include <functional>

#include "foundation/run_context.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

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
  // One block program (the lines of its file) played to its end, its
  // frames shown through the text editors' host (TTextEditorHost::
  // ShowFrame) on a paper of the host's size; a program alive for its
  // events plays on until `stop` says so (without `stop` it is stopped
  // once its statements are done).  False when it was not played or was
  // stopped before its statements were done.
  virtual bool PlayProgram(const AnsiString& /*program*/, const TStringList& /*lines*/,
                           const std::function<bool()>& /*stop*/) {
    return false;
  }
  // The run context the played programs run in (a package play marks it
  // packaged; a stop asked of it ends the play).
  virtual TRunContext& RunContext() { return ownRun_; }

 private:
  TRunContext ownRun_;
};

// Never null: the defaults until the block editor installs its own; the
// caller keeps an installed one alive, nullptr puts the defaults back.
TBlockPackServices& BlockPackServices();
void SetBlockPackServices(TBlockPackServices* services);

}  // namespace hlxk
