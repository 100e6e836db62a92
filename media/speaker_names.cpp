#include "media/speaker_names.h"

#include <algorithm>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

namespace {

// The figure materials of the folder, without their extension.
TStringList FigureNames(std::string_view folder) {
  TStringList files, names;
  ListSkeletonMaterials(folder, files);
  for (const AnsiString& file : files) names.Add(platform::ChangeFileExt(file, ""));
  return names;
}

}  // namespace

bool TSpeakerNames::Refresh(std::string_view workFolder, std::string_view resourceFolder) {
  bool reread = false;
  if (!read_ || DiffersNoCase(workFolder, workFolder_)) {
    workFolder_ = AnsiString(workFolder);
    workNames_ = FigureNames(workFolder);
    reread = true;
  }
  if (!read_ || DiffersNoCase(resourceFolder, resourceFolder_)) {
    resourceFolder_ = AnsiString(resourceFolder);
    resourceNames_ = FigureNames(resourceFolder);
    reread = true;
  }
  read_ = true;
  return reread;
}

void TSpeakerNames::Forget() { read_ = false; }

TStringList TSpeakerNames::Names() const {
  TStringList all = workNames_;
  for (const AnsiString& name : resourceNames_) all.Add(name);
  // As a sorted list box orders them: ASCII case ignored, then by bytes
  // (compared unsigned; GBK runs in pinyin order for common characters).
  std::stable_sort(all.begin(), all.end(),
                   [](const AnsiString& x, const AnsiString& y) { return UpperAscii(x) < UpperAscii(y); });
  return all;
}

}  // namespace hlxk
