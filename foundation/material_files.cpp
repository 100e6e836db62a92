/*
 * Builds, checks, reads and writes the text of material files and of packages that hold several
 * materials. Reading goes in stages: the bytes come in under a size and line bound, the lines are
 * scanned for whole blocks, and only then is the content handed over; a stage that refuses leaves
 * a message for the user instead. Writing goes the other way: a layout function builds the text in
 * memory and one whole-file write stores it. No state is kept between calls, and in the read
 * results an empty message is the sign of success.
 */
#include "foundation/material_files.h"

#include <algorithm>
#include <set>

#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr std::string_view kCrLf = "\r\n";

AnsiString Header(std::string_view name) { return AnsiString(kMaterialBlockKey) + "=" + AnsiString(name); }

AnsiString BaseName(std::string_view path) {
  return platform::ChangeFileExt(platform::ExtractFileName(path), "");
}

AnsiString Shown(std::string_view path) { return platform::DisplayPath(path); }

// The lines a material text may have: a file of nothing but line ends would
// otherwise make tens of millions of empty lines.
constexpr platform::LineBounds kMaterialLines{4'000'000, static_cast<size_t>(kMaxMaterialFileBytes)};

AnsiString TooBig(const AnsiString& what, std::string_view path) {
  return what + "太大（超过64MB或者行数太多），没有读入："_gbk + Shown(path);
}

// The file's bytes, or a message: missing, unreadable or too big.
AnsiString ReadBounded(std::string_view path, std::string& bytes, const AnsiString& what) {
  if (!platform::FileExists(path)) return what + "不存在："_gbk + Shown(path);
  const platform::FileResult read = platform::ReadWholeFile(path, bytes, kMaxMaterialFileBytes);
  if (read) {
    // The read bounds only the size; the number of lines can be checked only once the bytes are
    // here.
    if (platform::CheckLineBounds(bytes, kMaterialLines) == platform::LineSplit::Ok) return {};
    // Emptied so that the caller does not go on with a text that was refused.
    bytes.clear();
    return TooBig(what, path);
  }
  // The bounded reader's own words for a file past the bound.
  if (read.reason == "文件太大"_gbk) return TooBig(what, path);
  return what + "读不出来（"_gbk + read.reason + "），没有读入："_gbk + Shown(path);
}

// A plain file name: not empty, not "." or "..", no folder part, no drive,
// no control character; GBK pairs are stepped over whole, so a trail byte
// 0x5C is no separator.
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (size_t i = 0; i < name.size(); ++i) {
    // Unsigned, so that bytes from 0x80 up do not turn negative and pass for control characters
    // below.
    const auto c = static_cast<unsigned char>(name[i]);
    // The pair 0x81 0x5C is skipped as one character, though 0x5C alone is "\". A lead byte at the
    // very end has no partner and is tested by itself.
    if (c >= 0x81 && c <= 0xFE && i + 1 < name.size()) {
      ++i;
      continue;
    }
    if (c < 0x20 || c == '\\' || c == '/' || c == ':') return false;
  }
  return true;
}

struct TBlockShape {
  bool drawing = false;       // some line has the key G or U
  bool openBlock = false;     // a header without its end line at the end
  bool openGroup = false;     // a G line without GEnd at the end
};

// One pass that keeps flags, not counts: two headers followed by one end line leave openBlock
// false, while an end line followed by a header leaves it true.
TBlockShape ShapeOf(const TStringList& lines) {
  TBlockShape shape;
  for (const AnsiString& line : lines) {
    const AnsiString key = MaterialLineKey(line);
    if (EqualsNoCase(key, kMaterialBlockKey)) {
      shape.openBlock = true;
    } else if (EqualsNoCase(key, kMaterialBlockEndKey)) {
      shape.openBlock = false;
    } else if (EqualsNoCase(key, "G")) {
      shape.drawing = true;
      shape.openGroup = true;
    } else if (EqualsNoCase(line, "GEnd")) {
      // Matched on the whole line, not on its key, so a line with more text after GEnd does not
      // close the group.
      shape.openGroup = false;
    } else if (EqualsNoCase(key, "U")) {
      shape.drawing = true;
    }
  }
  return shape;
}

}  // namespace

// --- Layouts ---------------------------------------------------------------------

AnsiString MaterialFileLayout(std::string_view name, int speed, std::string_view kept, std::string_view groups) {
  AnsiString out = AnsiString(kMaterialCategoryKey) + "="_gbk + "素材"_gbk + AnsiString(kCrLf);
  out += Header(name) + AnsiString(kCrLf);
  if (speed != 0) out += AnsiString(kMaterialSpeedKey) + "=" + IntToText(speed) + AnsiString(kCrLf);
  // The old markers are blanked because an end line left in the kept text would close the new
  // block early. Going through a string list ends the last kept line too, so the groups start on a
  // line of their own.
  if (!kept.empty()) out += TStringList(BlankMaterialMarkers(kept)).Text();
  out += TStringList(groups).Text();
  out += AnsiString(kMaterialBlockEndKey) + AnsiString(kCrLf);
  return out;
}

AnsiString WholeMaterialBlock(std::string_view name, std::string_view data) {
  // The data already ends in CR LF, so the one added after it makes the empty line before the end
  // line.
  return Header(name) + AnsiString(kCrLf) + AnsiString(data) + AnsiString(kCrLf) + AnsiString(kMaterialBlockEndKey) +
         AnsiString(kCrLf);
}

AnsiString GroupListFileText(std::string_view path, const TStringList& groups) {
  AnsiString out = Header(BaseName(path)) + AnsiString(kCrLf);
  for (const AnsiString& group : groups) out += group + AnsiString(kCrLf);
  out += AnsiString(kMaterialBlockEndKey) + AnsiString(kCrLf);
  return out;
}

bool SetMaterialTypeLine(TStringList& lines, std::string_view type) {
  const AnsiString line = AnsiString(kMaterialTypeKey) + "=" + AnsiString(type);
  std::vector<AnsiString>& all = lines.Lines();
  for (size_t i = 0; i < all.size(); ++i) {
    const AnsiString key = MaterialLineKey(all[i]);
    // Tested before the type key, so a type line standing after the first G or U is not reached:
    // for the keys G, SC_Type a new line goes in at index 0 and the old one stays.
    if (EqualsNoCase(key, "G") || EqualsNoCase(key, "U")) {
      // Inserting may move the whole vector, but the loop ends here, so no index or iterator is
      // used afterwards.
      all.insert(all.begin() + static_cast<std::ptrdiff_t>(i), line);
      return true;
    }
    if (EqualsNoCase(key, kMaterialTypeKey)) {
      all[i] = line;
      return true;
    }
  }
  return false;
}

AnsiString GroupWithSuitStyle(std::string_view group, int kind) {
  constexpr std::string_view kSuitStyleKey = "suitStyle";
  const AnsiString line = AnsiString(kSuitStyleKey) + "=" + IntToText(kind);
  TStringList lines(group);
  std::vector<AnsiString>& all = lines.Lines();
  // Stays 0 when no line has the key G, and the new line then goes to the front. For the keys G,
  // x, G, y it ends as 3, which puts the line between the second G and y.
  size_t afterLastG = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    const AnsiString key = MaterialLineKey(all[i]);
    if (EqualsNoCase(key, kSuitStyleKey)) {
      // The first such line is replaced and the search ends; later ones are left alone.
      all[i] = line;
      return lines.Text();
    }
    if (EqualsNoCase(key, "G")) afterLastG = i + 1;
  }
  all.insert(all.begin() + static_cast<std::ptrdiff_t>(afterLastG), line);
  return lines.Text();
}

// --- Reading a material file -----------------------------------------------------

TStringList MissingMaterialPictures(std::string_view text) {
  TStringList missing;
  std::set<AnsiString> seen;
  const TStringList lines(text);
  for (const AnsiString& line : lines) {
    const AnsiString key = MaterialLineKey(line);
    if (!EqualsNoCase(key, "graph_file") && !EqualsNoCase(key, "gsc_file")) continue;
    const AnsiString name = SplitAfter("=", line);
    // The insert reports false for a name already in the set, so a picture used by many groups is
    // looked up on disk once and listed at most once.
    if (name.empty() || IsDashedName(name) || !seen.insert(name).second) continue;
    if (!platform::FileExists(ResolveMaterialFile(name))) missing.Add(name);
  }
  return missing;
}

TMaterialFileRead ReadMaterialFile(std::string_view path) {
  TMaterialFileRead result;
  result.name = BaseName(path);
  std::string bytes;
  result.message = ReadBounded(path, bytes, "素材文件"_gbk);
  if (!result.message.empty()) return result;
  const TStringList lines(bytes);
  const TBlockShape shape = ShapeOf(lines);
  // Comes before the test for a cut-off file, so a text with an open header but no drawing is
  // reported as no material, not as incomplete.
  if (!shape.drawing) {
    result.message = "这个文件里没有素材（不是素材文件，或者已经损坏），没有读入："_gbk + Shown(path);
    return result;
  }
  if (shape.openBlock || shape.openGroup) {
    result.message = "素材文件不完整（后面缺了一段），没有读入："_gbk + Shown(path);
    return result;
  }
  // The disk is searched only for a text that has passed the shape tests.
  const TStringList missing = MissingMaterialPictures(bytes);
  if (!missing.Empty()) {
    AnsiString names;
    for (const AnsiString& n : missing) names += AnsiString(kCrLf) + n;
    result.message = "素材用到的图片找不到，没有读入："_gbk + Shown(path) + names;
    return result;
  }
  // Without a NUL byte the find gives npos, and substr then takes the whole text.
  result.text = bytes.substr(0, bytes.find('\0'));
  return result;
}

// --- Writing material files -------------------------------------------------------

platform::FileResult WriteMaterialFile(std::string_view path, std::string_view name, int speed,
                                       std::string_view groups, bool addToExisting) {
  std::string kept;
  if (addToExisting && platform::FileExists(path)) {
    // An existing file that cannot be read ends the call before the write; going on with an empty
    // kept text would replace the file and lose its old materials.
    const AnsiString why = ReadBounded(path, kept, "原来的素材文件"_gbk);
    if (!why.empty()) return platform::FileResult::Failed(why);
    // The find gives npos when there is no NUL byte, and resizing to that would throw; the smaller
    // value then leaves the text as it is.
    kept.resize(std::min(kept.size(), kept.find('\0')));
  }
  return platform::WriteWholeFile(path, MaterialFileLayout(name, speed, kept, groups));
}

platform::FileResult RewriteGroupListFile(std::string_view path, const TStringList& groups) {
  return platform::WriteWholeFile(path, GroupListFileText(path, groups));
}

platform::FileResult SetMaterialFileType(std::string_view path, std::string_view type) {
  std::string bytes;
  const AnsiString why = ReadBounded(path, bytes, "素材文件"_gbk);
  if (!why.empty()) return platform::FileResult::Failed(why);
  TStringList lines(bytes);
  // Nothing to set, so nothing is written and the file keeps its bytes, line ends included.
  if (!SetMaterialTypeLine(lines, type)) return platform::FileResult::Ok();
  return platform::WriteWholeFile(path, lines.Text());
}

// --- Material packages (.scp) -------------------------------------------------------

platform::FileResult WriteMaterialPackage(std::string_view path, std::string_view blocks) {
  return platform::WriteWholeFile(path, PackBytes(blocks, ".txt"));
}

TMaterialPackageRead ReadMaterialPackage(std::string_view path) {
  std::string bytes;
  const AnsiString why = ReadBounded(path, bytes, "素材包"_gbk);
  if (!why.empty()) return {{}, why};
  return ReadMaterialPackageBytes(bytes, path);
}

TMaterialPackageRead ReadMaterialPackageBytes(std::string_view bytes, std::string_view path) {
  TMaterialPackageRead result;
  // Checked here as well, because bytes handed in directly have not been through the bounded file
  // read.
  if (static_cast<std::int64_t>(bytes.size()) > kMaxMaterialFileBytes) {
    result.message = TooBig("素材包"_gbk, path);
    return result;
  }
  std::string text;
  if (!UnpackBytes(bytes, text, nullptr, kMaxUnpackedTextBytes)) {
    result.message = "素材包已损坏或不完整，没有读入："_gbk + Shown(path);
    return result;
  }
  // A small package can unpack to very many lines, and the check made on the file saw only its
  // packed bytes.
  if (platform::CheckLineBounds(text, kMaterialLines) != platform::LineSplit::Ok) {
    result.message = TooBig("素材包"_gbk, path);
    return result;
  }
  const TStringList lines(text);
  bool open = false;
  TPackedMaterial current;
  AnsiString data;
  std::vector<AnsiString> refused;  // the names that are no file names
  for (const AnsiString& line : lines) {
    const AnsiString key = MaterialLineKey(line);
    // Category lines are dropped inside an open block too, so they never become part of the data.
    if (EqualsNoCase(key, kMaterialCategoryKey)) continue;
    if (EqualsNoCase(key, kMaterialBlockKey)) {
      // A header inside an open block neither ends it nor is data.
      if (!open) current = {SplitAfter("=", line), {}, {}};
      if (!open) data.clear();
      open = true;
    } else if (EqualsNoCase(key, kMaterialBlockEndKey) && open) {
      // A bad name is only noted and the loop goes on, so that the message can list them all.
      if (!IsPlainFileName(current.name)) refused.push_back(current.name);
      current.data = data;
      // Put together anew from the name, the collected data and the end line as it stood, so
      // category lines and inner headers are not in it.
      current.block = Header(current.name) + AnsiString(kCrLf) + data + line + AnsiString(kCrLf);
      result.materials.push_back(current);
      open = false;
    } else if (open) {
      // Lines outside a block, a stray end line among them, match no branch and are dropped.
      data += line + AnsiString(kCrLf);
    }
  }
  // Only one reason is given: bad names come before a cut-off end, and that before an empty
  // package.
  if (!refused.empty()) {
    AnsiString names;
    for (size_t i = 0; i < refused.size(); ++i) names += (i == 0 ? "" : "，"_gbk) + refused[i];
    result.message = "素材包里这些素材名不能用作文件名（"_gbk + names + "），没有读入："_gbk + Shown(path);
  } else if (open) {
    result.message = "素材包不完整（后面缺了一段），没有读入："_gbk + Shown(path);
  } else if (result.materials.empty()) {
    result.message = "素材包里没有素材："_gbk + Shown(path);
  }
  // One failing block refuses the whole package: with a good first block and an unended second, no
  // material is returned.
  if (!result.message.empty()) result.materials.clear();
  return result;
}

TPackageRestore RestoreMaterialPackage(std::string_view package, std::string_view folder, bool replace) {
  TPackageRestore result;
  const TMaterialPackageRead read = ReadMaterialPackage(package);
  if (!read) {
    result.message = read.message;
    return result;
  }
  // The folder is made only after the whole package has been read, so a refused package leaves no
  // new folder.
  if (!platform::ForceDirectories(folder)) {
    result.message = "不能建立文件夹："_gbk + Shown(folder);
    return result;
  }
  for (const TPackedMaterial& m : read.materials) {
    const AnsiString target = platform::JoinPath(folder, m.name + ".sc");
    // Skipped files are not counted. When two members share a name, the second finds the file just
    // written: without replace the first one's text stays, with replace the second's.
    if (!replace && platform::FileExists(target)) continue;
    const platform::FileResult written =
        platform::WriteWholeFile(target, m.block, platform::LinkAtTarget::kReplace);
    if (!written) {
      // The first failed write ends the restore; files written before it stay in the folder, and
      // their number is returned along with the message.
      result.message = platform::SaveFailedMessage(written, target);
      return result;
    }
    ++result.written;
  }
  return result;
}

}  // namespace hlxk
