// Files of a test under one root folder, named relative to it: written,
// read back and looked for.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <string_view>

#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk::testing_support {

struct TFolderFiles {
  AnsiString root;
  AnsiString P(std::string_view name) const { return root + "\\" + AnsiString(name); }
  void Write(std::string_view name, std::string_view text = "x") const {
    platform::ForceDirectories(platform::ExtractFileDir(P(name)));
    ASSERT_TRUE(platform::WriteWholeFile(P(name), text).ok);
  }
  std::string Read(std::string_view name) const {
    std::string t;
    platform::ReadWholeFile(P(name), t, 1 << 20);
    return t;
  }
  bool Has(std::string_view name) const { return QFile::exists(platform::ModelToQPath(P(name))); }
};

}  // namespace hlxk::testing_support
