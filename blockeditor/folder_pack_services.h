// The block editor's part in packing a folder of block programs
// (textlang/block_pack_services.h): the files a block program names,
// collected into the package folder (blocklang/graph_file_collection.h),
// a program's video, recorded by a run of its own on the main window's
// paper at the paper's size, and a program package played program after
// program on that paper.
#pragma once

#include "textlang/block_pack_services.h"

namespace hlxk {

class TProgramRunHost;

class TBlockFolderPackServices : public TBlockPackServices {
 public:
  explicit TBlockFolderPackServices(TProgramRunHost* host) : host_(host) {}
  // The files the program names go into the work folder; a self-running
  // package (mode 1) also takes the library's materials it names.
  bool CollectProgramFiles(const AnsiString& sourceFolder, const AnsiString& workFolder, int mode,
                           const AnsiString& program) override;
  // The program file's lines run with recording into <program>.mp4, which
  // is then the video's path; a program alive for its events is stopped
  // once its statements have played.
  bool MakeVideo(const AnsiString& program, const AnsiString& video) override;
  // The package unpacked into <TempDir>\gm (emptied first) and its
  // programs run one after another as packaged runs
  // (blocklang/program_packages.h); a program alive for its events is
  // stopped once its statements have played, and the sequence ends when a
  // run was stopped before its statements were done.
  bool PlayPackage(const AnsiString& package) override;
  // Without a main window (a self-running package plays) the frames go to
  // the text editors' host and the paper takes the host's size.
  bool PlayProgram(const AnsiString& program, const TStringList& lines,
                   const std::function<bool()>& stop) override;
  // The main window's run context; without a main window the services'
  // own, which every program of a play runs in.
  TRunContext& RunContext() override;

 private:
  TProgramRunHost* host_;
};

}  // namespace hlxk
