/*
 * Manages a folder of .sc files and two small settings files, and exports materials as PNG
 * pictures. File operations take a folder and a bare name, which one path function joins, and
 * their checks run just before each file is touched. The folder history lives in memory between
 * Load and Save. The export first fixes all picture names, then splits each entry into groups
 * again and pairs group j with name j, so both steps must split the same text in the same way.
 */
#include "pages/material_browser_folder.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <set>

#include "document/group.h"
#include "foundation/file_helpers.h"
#include "foundation/list_folder_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/pinyin_initials.h"
#include "foundation/text_helpers.h"
#include "platform/bounded_read.h"
#include "platform/canvas.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "shapes/png_image.h"
#include "shapes/symbol_drawing.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString MaterialHistoryFileName() {
  return platform::JoinPath(platform::ProgramFolderModelPath(), "sc_his_paths.ini");
}
AnsiString MaterialBrowserIniFileName() { return platform::JoinPath(platform::ProgramFolderModelPath(), "sc.ini"); }

TBrowserPlace ReadBrowserPlace(std::string_view fileName) {
  const TStringList lines(FileToText(fileName));
  return {ListValueOf(lines, "cur_drv"), ListValueOf(lines, "cur_path")};
}

bool WriteBrowserPlace(std::string_view fileName, const TBrowserPlace& place) {
  // An unknown place leaves the file as it is, so the last known place survives.
  if (!place.Known()) return true;
  TStringList lines;
  if (!place.drive.empty()) lines.Add("cur_drv=" + place.drive);
  if (!place.folder.empty()) lines.Add("cur_path=" + place.folder);
  return SaveTextToFile(fileName, lines.Text());
}

bool TMaterialFolderHistory::Load(std::string_view fileName) {
  // Cleared before the file is looked for, so a missing file gives an empty history and not the
  // previous one.
  items_.Clear();
  if (!platform::FileExists(fileName)) return false;
  const TStringList lines(FileToText(fileName));
  for (const AnsiString& line : lines)
    if (!Trim(line).empty() && items_.Count() < kKeep) items_.Add(line);
  return true;
}

bool TMaterialFolderHistory::Save(std::string_view fileName) const { return SaveTextToFile(fileName, items_.Text()); }

// Changes only the list in memory; Save has to follow for the change to last.
bool TMaterialFolderHistory::Remember(std::string_view folder) {
  const AnsiString f = StripTrailingBackslash(folder);
  if (Trim(f).empty()) return false;
  if (!items_.Empty() && SameFolder(items_[0], f)) return false;
  // The old entry goes before the new one is inserted, which keeps the folder in the list once:
  // with A, B, C, remembering C gives C, A, B. The loop must stop after the deletion, since the
  // indexes have shifted.
  for (int i = 0; i < items_.Count(); ++i)
    if (SameFolder(items_[i], f)) {
      items_.Delete(i);
      break;
    }
  items_.Insert(0, f);
  while (items_.Count() > kKeep) items_.Delete(items_.Count() - 1);
  return true;
}

// The shown folder is left out, so behind it a caption's position is one less than the folder's
// index in Items.
std::vector<AnsiString> TMaterialFolderHistory::MenuCaptions(std::string_view shown) const {
  std::vector<AnsiString> captions;
  for (const AnsiString& f : items_)
    if (!SameFolder(f, shown)) captions.push_back(f + "& ");
  return captions;
}

TStringList ListFolderMaterials(std::string_view folder) {
  TStringList names;
  if (Trim(folder).empty()) return names;
  for (const platform::FolderEntry& e : platform::ListFolder(folder, "*.sc")) {
    // A folder whose name ends in .sc is not a material and is passed over.
    if (e.isFolder || !EqualsNoCase(platform::ExtractFileExt(e.name), ".sc")) continue;
    // Only the last extension is cut, so a.b.sc becomes a.b and MaterialFilePath can build the
    // file name again.
    names.Add(platform::ChangeFileExt(e.name, ""));
  }
  std::sort(names.begin(), names.end());
  return names;
}

AnsiString MaterialFilePath(std::string_view folder, std::string_view name) {
  return platform::JoinPath(StripTrailingBackslash(folder), AnsiString(name) + ".sc");
}

bool SameFolder(std::string_view a, std::string_view b) {
  return EqualsNoCase(StripTrailingBackslash(a), StripTrailingBackslash(b));
}

bool ReadFolderMaterial(std::string_view folder, std::string_view name, AnsiString& text, AnsiString* why) {
  text.clear();
  std::string bytes;
  const AnsiString path = MaterialFilePath(folder, name);
  const platform::FileResult read =
      platform::ReadOutsideFile(platform::ModelToQPath(path), bytes, kMaxMaterialFileBytes);
  // The read is capped at kMaxMaterialFileBytes; a failure returns before text is filled, so it
  // stays empty as cleared above.
  if (!read.ok) {
    if (why != nullptr) *why = "不能读取素材文件"_gbk + platform::DisplayPath(path) + "：" + read.reason;
    return false;
  }
  text = TStringList(bytes).Text();
  return true;
}

// --- Copy and paste ---------------------------------------------------------------

int PasteMaterials(const TStringList& names, std::string_view from, std::string_view to,
                   TOverwriteQuestion& question) {
  int copied = 0;
  // Lasts for this call only; the next paste asks again.
  bool all = false;
  for (const AnsiString& name : names) {
    const AnsiString source = MaterialFilePath(from, name);
    // Checked before the question, so the user is not asked about a file that cannot be copied.
    if (!platform::FileExists(source)) continue;
    const AnsiString target = MaterialFilePath(to, name);
    if (platform::FileExists(target) && !all) {
      const TOverwriteAnswer a = question.AskOverwrite(name + ".sc");
      // Files copied before the cancel stay and are counted.
      if (a == TOverwriteAnswer::Cancel) break;
      if (a == TOverwriteAnswer::Skip) continue;
      if (a == TOverwriteAnswer::OverwriteAll) all = true;
    }
    if (platform::CopyWholeFile(source, target).ok) ++copied;
  }
  return copied;
}

// Takes the lowest free number, so a gap left by a deleted copy is filled: with copies 1 and 3
// present the result ends in 2.
AnsiString FreeCopyName(std::string_view folder, std::string_view name) {
  for (int k = 1; k <= 1000; ++k) {
    const AnsiString candidate = AnsiString(name) + "_复制"_gbk + IntToText(k);
    if (!platform::FileExists(MaterialFilePath(folder, candidate))) return candidate;
  }
  return {};
}

int PasteAsCopies(const TStringList& names, std::string_view folder) {
  int copied = 0;
  for (const AnsiString& name : names) {
    const AnsiString source = MaterialFilePath(folder, name);
    if (!platform::FileExists(source)) continue;
    // Looked up right before each copy, so copies made earlier in this loop count as taken and a
    // name listed twice gets two different numbers.
    const AnsiString copy = FreeCopyName(folder, name);
    if (copy.empty()) continue;
    if (platform::CopyWholeFile(source, MaterialFilePath(folder, copy)).ok) ++copied;
  }
  return copied;
}

bool DeleteMaterialFile(std::string_view folder, std::string_view name) {
  // The name is checked before a path is made from it, because the removal is final: QFile::remove
  // does not use the recycle bin.
  if (!IsContainedMaterialName(name)) return false;
  return QFile::remove(platform::ModelToQPath(MaterialFilePath(folder, name)));
}

bool RenameMaterialFile(std::string_view folder, std::string_view oldName, std::string_view newName) {
  // Only the new name is trimmed; the old one has to match the file as it stands.
  const AnsiString to = Trim(newName);
  if (!IsContainedMaterialName(oldName) || !IsContainedMaterialName(to) || to.find('\\') != AnsiString::npos ||
      to.find('/') != AnsiString::npos)
    return false;
  const AnsiString source = MaterialFilePath(folder, oldName), target = MaterialFilePath(folder, to);
  if (!platform::FileExists(source)) return false;
  // Only a change of letter case may rename onto the name the file has.
  if (platform::FileExists(target) && !EqualsNoCase(oldName, to)) return false;
  // QFile::rename does not overwrite, so a file appearing at the target after the check above
  // makes this fail and is not lost.
  return QFile::rename(platform::ModelToQPath(source), platform::ModelToQPath(target));
}

// --- Pictures ---------------------------------------------------------------------------

std::vector<TStringList> ExportPictureNames(const std::vector<TExportEntry>& entries, bool pinyin) {
  const TGetHZ_PY py;
  std::set<AnsiString> used;
  std::vector<TStringList> names;
  for (const TExportEntry& e : entries) {
    AnsiString name = e.name;
    if (pinyin) {
      // Lower case, so that two names differing only in case cannot meet in one file on Windows.
      name = LowerAscii(py.PinyinInitials(e.name));
      // Different names can share their initials: three entries giving xm become xm, xm-1 and
      // xm-2. Without pinyin the names are used as they are and are not compared.
      if (used.count(name) != 0) {
        for (int k = 1; k <= 1000; ++k) {
          const AnsiString candidate = name + "-" + IntToText(k);
          if (used.count(candidate) == 0) {
            name = candidate;
            break;
          }
        }
      }
      used.insert(name);
    }
    TStringList groups;
    SplitMaterialGroups(e.blockText, groups);
    TStringList files;
    if (groups.Count() == 1)
      files.Add(name);
    else
      for (int j = 0; j < groups.Count(); ++j) files.Add(name + "_" + IntToText(j));
    // Added even when the entry has no groups, so that names[i] always belongs to entries[i].
    names.push_back(files);
  }
  return names;
}

bool SaveGroupPicture(std::string_view groupText, std::string_view pngFile) {
  TG group;
  group.ReplaceFromText(BlankMaterialMarkers(groupText));
  const TRectD box = group.GetFullBounds();
  // The 6 extra pixels leave about 3 on each side: bounds from 10.5 to 110.9 are 100.4 wide, which
  // gives 100 + 6 = 106.
  const int w = static_cast<int>(std::floor(box.right - box.left)) + 6;
  const int h = static_cast<int>(std::floor(box.bottom - box.top)) + 6;
  // A value of 6 or less means that side of the bounds is under one pixel. The upper limit keeps a
  // far-flung shape from demanding a huge bitmap.
  if (w <= 6 || h <= 6 || w > 8000 || h > 8000) return false;
  // Both centres are cut to whole numbers, so the shapes move by whole pixels: with the bounds
  // above, 53 - 60 = -7.
  group.MoveBy(w / 2 - static_cast<int>((box.left + box.right) / 2),
               h / 2 - static_cast<int>((box.top + box.bottom) / 2));
  // Must come before painting: white is the see-through colour of the PNG, and white parts of the
  // drawing would otherwise turn into holes.
  group.ReplacePureWhite();
  platform::TBitmap bitmap(w, h);
  FillBitmap(bitmap, platform::RGB(255, 255, 255));
  group.PaintInLayer(bitmap, nullptr);
  TPngImage png;
  png.Assign(bitmap);
  png.Transparent = true;
  png.TransparentColor = platform::RGB(255, 255, 255);
  return png.SaveToFile(pngFile);
}

TStringList ExportMaterialPictures(const std::vector<TExportEntry>& entries, std::string_view target, bool pinyin,
                                   TExportQuestion& question) {
  TStringList list;
  if (!platform::ForceDirectories(target)) return list;
  const std::vector<TStringList> names = ExportPictureNames(entries, pinyin);
  // Shared by all entries, so one agreement covers every later file.
  bool agreed = false;
  // A long export shows its progress, one step per entry.
  const bool progress = entries.size() >= kExportProgressFromEntries;
  if (progress) platform::Ui().ProgressStart("所有素材另存为png图片"_gbk, static_cast<int>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    if (progress && i > 0) platform::Ui().ProgressStep(1);
    TStringList groups;
    SplitMaterialGroups(entries[i].blockText, groups);
    AnsiString files;
    for (int j = 0; j < groups.Count() && j < names[i].Count(); ++j) {
      const AnsiString file = platform::JoinPath(target, names[i][j] + ".png");
      if (platform::FileExists(file) && !agreed) {
        // A refusal ends this entry only. Its pictures already written are still listed, and the
        // next existing file brings the question again.
        if (!question.AgreeOverwrite()) break;
        agreed = true;
      }
      // A group that gives no picture is left out of the list line, while the others keep their
      // numbers.
      if (!SaveGroupPicture(groups[j], file)) continue;
      files += (files.empty() ? "" : ",") + names[i][j];
    }
    // An entry cat with two pictures gives "cat=cat_0,cat_1", and one without any picture gets no
    // line.
    if (!files.empty()) list.Add("\"" + entries[i].name + "=" + files + "\",");
  }
  if (progress) platform::Ui().ProgressFinish();
  return list;
}

}  // namespace hlxk
