// The main window's temporary folder as the later windows' cleaning and
// folder choice see it.
#pragma once

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TTempFolderHost {
 public:
  virtual ~TTempFolderHost() = default;
  // The data folder the program's own folders lie in.
  virtual AnsiString ProgramFolder() const = 0;
  virtual AnsiString TempFolder() const = 0;
  // "临时文件占用空间:<n>G,磁盘剩余空间:<free>G", the used gigabytes
  // (0 below 0.1 GB) in usedGB.
  virtual AnsiString TempSpaceText(double& usedGB) = 0;
  // Empties the speech, voice and temporary folders; what stayed.
  virtual TStringList CleanTempFiles() = 0;
  // The folder becomes the temporary folder (its pro, tmpmp4 and play below
  // it), made when missing and kept in the settings.
  virtual void UseTempFolder(const AnsiString& path) = 0;
};

}  // namespace hlxk
