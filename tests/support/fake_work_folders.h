// The main window's work folders (TWorkFolders) as plain fields: by default
// the data folder's own (temp, 我的资源 and temp\play below it), as the main
// window sets them up at start.
#pragma once

#include "editor/work_folders.h"
#include "platform/data_folder.h"
#include "platform/gbk.h"

namespace hlxk::fakes {

using namespace hlxk::literals;

class FakeWorkFolders : public TWorkFolders {
 public:
  FakeWorkFolders() : FakeWorkFolders(platform::ProgramFolderModelPath()) {}
  explicit FakeWorkFolders(const AnsiString& programFolder)
      : program(programFolder),
        temp(programFolder + "\\temp"),
        work(programFolder + "\\" + "我的资源"_gbk),
        play(programFolder + "\\temp\\play") {}

  AnsiString ProgramFolder() const override { return program; }
  AnsiString TempFolder() const override { return temp; }
  AnsiString WorkFolder() const override { return work; }
  AnsiString PlayFolder() const override { return play; }

  AnsiString program, temp, work, play;
};

}  // namespace hlxk::fakes
