// File operations of the main window that several commands share: material
// files joined into one text, the program folder backed up, the sizes of
// the temporary files and the free disk space, and the list of the pages'
// narrations.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class TDocument;

// Every "*.sc" file of the folder as its MaterialFileText
// (foundation/material_lookup.h), CR LF line ends, appended to `text`.
void JoinFolderMaterials(std::string_view folder, AnsiString& text);

// Every file of the source folder (not its subfolders) whose extension is
// not "exe" copied into the target, replacing files of the same name.
// The number copied.
int CopyFolderFilesExceptExe(std::string_view source, std::string_view target);
// The program folder's files into <chosen>\hlxk_<year_month_day>; nothing
// when the chosen folder is the program folder.  The target, or empty.
AnsiString BackupProgramFiles(std::string_view exeDir, std::string_view chosen, double now);
// The block editor's built-in help text of the program folder:
// <exeDir>\pro_graph_help.txt, and its packed form pro_graph_help.wzp,
// made from it when it exists; the resource cache files.res is dropped
// either way, so that the next read takes the new one.  True when packed.
AnsiString GraphHelpTextFile(std::string_view exeDir);
bool PackGraphHelpText(std::string_view exeDir);

// --- The built-in libraries made from <exeDir>\系统素材 (developer mode) -------
// Each drops the resource cache files.res so that the next read takes the
// new list, and answers whether the .wzp was written.
// 通用's .sc files joined into material_sc.txt, packed into material_sc.wzp.
bool BuildMaterialScPackage(std::string_view exeDir);
// A shape library (常用图形 → kind shapes, 甲骨文 → oracle, 古典图形 →
// classical): its .sc files joined into <folder>\material.txt, copied to
// material_<kind>.txt and packed into material_<kind>.wzp.
bool PackShapeLibrary(std::string_view exeDir, std::string_view folder, std::string_view kind);
// A ready list (人脸 → person, 嘴 → smile): <folder>\material.txt copied to
// material_<kind>.txt and packed; false (nothing written) without it.
bool PackReadyMaterialList(std::string_view exeDir, std::string_view folder, std::string_view kind);
// program_help.txt packed into program_help.wzp, and python_help.txt and
// pro_graph_help.txt when they are there; false (nothing) without
// program_help.txt.
bool PackProgramHelp(std::string_view exeDir);
// 作为系统素材: where the open file goes under 系统素材 by its extension
// (trk 运动轨迹线, hap 表情, sc 通用, hl its companion .sc into 通用) and the
// index to rebuild; kind None for any other file or none open, source
// empty for an .hl without its .sc.
struct TSystemMaterialCopy {
  enum Kind { None, Track, Expression, Material } kind = None;
  AnsiString source, target;
};
TSystemMaterialCopy SystemMaterialCopyOf(std::string_view exeDir, std::string_view docFile);

// The sizes of <exeDir>\voice, <exeDir>\speak and the temporary folder, in
// MiB, and in GiB rounded to two decimals.
double TempFilesSizeMB(std::string_view exeDir, std::string_view tempDir);
double TempFilesSizeGB(std::string_view exeDir, std::string_view tempDir);
double MegabytesToGigabytes(double mb);

}  // namespace hlxk
