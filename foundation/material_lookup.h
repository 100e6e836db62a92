// Where materials live and how they are found by name.
//
// A named material, motion track, face expression, hand shape or standard
// body is looked for in the built-in lists inside the program, the material
// list of the open tutorial (TutorialMaterialList), the user resource
// folder (UserResourceFolder), the temporary material folder
// (MaterialStageFolder) and the folder of the open block program
// (ProgramWorkFolder); the folders are program-wide values of
// foundation/program_switches.h and are read at every call.  These helpers
// also cut material texts into blocks and G groups, list the material files
// of folders, turn bare file names into paths and back, and build the
// built-in common-material index from a folder of material files.
//
// Material block text: "____HL_Block=<name>", optionally "____log=<category>"
// and "SC_Type=<type>", the data lines (G … GEnd groups), "____HL_BlockEnd".
// A line's key is its text before the first "=" (the whole line when it has
// none); keys and names compare with ASCII letter case ignored.  All texts
// are GBK; paths are model paths.
//
// Names that come from programs and tutorials are joined onto the material
// folders only when they stay inside them: a name with a ".." part, a
// leading "\" or "/", or a ":" (a drive) is never looked for in a folder.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- The built-in lists ------------------------------------------------------

enum class BuiltInMaterials {
  Common,    // "Material_sc": one block per common material
  Hands,     // "Material_hand": hand shapes (掌01, 拳01, 手势01, 自然手1 …)
  Standard,  // "Material_standard": standard bodies (正面, 背面, 左侧30度 …)
  Smiles,    // "Material_smile": face expressions, an index list
  Tracks,    // "Material_track": motion tracks, an index list
  Suits,     // "Material_suit": suits (校服, 运动服, 裙装), one block per suit
  Persons,   // "Material_person": face parts, hair and suits named <category>-<name>
  Shapes,    // "Material_shapes": the shape library's common shapes, one group each
  Oracle,    // "Material_oracle": oracle-bone characters, one group each
  Classical, // "Material_classical": classical patterns, one group each (the last kind)
};
// The resource name of a list ("Material_sc" …).
const char* BuiltInMaterialsResource(BuiltInMaterials which);
// The list, read from its packed resource at its first use and kept until
// the program ends; empty when the resource is missing.
const TStringList& BuiltInMaterialList(BuiltInMaterials which);

// --- Look-ups by name (empty text when nothing is found) ------------------------

// The common material: the Material_sc block; the tutorial's material
// block; the whole file <UserResourceFolder>\<name>.sc; the whole file
// <ProgramWorkFolder>\<name>.sc (when that folder is set).  A place is asked
// only while nothing was found; an existing but empty file counts as not
// found.  An empty name gives empty text at once.
AnsiString GetMaterialText(std::string_view name);
// Expression lines: <ProgramWorkFolder>\<name>.hap, then
// <UserResourceFolder>\<name>.hap, then the Material_smile entry.  A folder that is not set is skipped.
AnsiString GetExpressionText(std::string_view name);
// Track lines: <ProgramWorkFolder>\<name>.trk, then
// <UserResourceFolder>\<name>.trk, then the Material_track entry.
AnsiString GetTrackText(std::string_view name);
// Hand shape lines.  "自定义-<stem>": the first block of <UserResourceFolder>
// \手\<stem>.sc; any other name: the Material_hand block.  A name not found
// is added once to the list of missing hands while one is set.
AnsiString HandMaterialText(std::string_view name);
// The list the hand look-ups note their misses in (the run context's list
// of the runtime object that lives; it sets it when made and takes it back
// when destroyed); nullptr: misses are not noted.
void SetMissingHandList(TStringList* list);
TStringList* MissingHandList();
// The names of the Material_hand blocks, then "自定义-<file stem>" for each
// .sc file of <UserResourceFolder>\手; the list is cleared first.  Returns
// the number of names.
int ListHandMaterials(TStringList& out);
// The data lines of a block of Material_standard.
AnsiString StandardMaterialText(std::string_view block_name);
// The standard body for a facing angle (ViewAngleName, foundation/vocabulary.h).
AnsiString StandardBodyForAngle(int angle);
// The standard person (标准人) as a body file: the standard body of every
// facing (front, the ten sides, back) as one G block each, with its
// "body_ori=" line.
AnsiString StandardPersonBodies();
// The number of G groups of the material's text; 0 for a skeleton figure
// and for a material that is not found.
int MaterialGroupCount(std::string_view name);

// --- Blocks and groups ---------------------------------------------------------

// The keys of the material block text.
inline constexpr std::string_view kMaterialBlockKey = "____HL_Block";        // header: "=<name>"
inline constexpr std::string_view kMaterialBlockEndKey = "____HL_BlockEnd";  // end line
inline constexpr std::string_view kMaterialCategoryKey = "____log";          // category line, skipped
inline constexpr std::string_view kMaterialTypeKey = "SC_Type";
inline constexpr std::string_view kMaterialSpeedKey = "SC_Speed";

// The key of a line (text before the first "=", the whole line without one).
AnsiString MaterialLineKey(std::string_view line);

// The data lines of the first block named `name`, each followed by CR LF
// (____log lines left out, SC_Type lines kept); empty when absent.
AnsiString FindMaterialBlock(const TStringList& list, std::string_view name);
// Appends to out (not cleared) one name per ____HL_BlockEnd line: the name
// of the last ____HL_Block line before it.
void ListMaterialBlockNames(const TStringList& list, TStringList& out);
// The data lines of the index entry "name=<name>" up to the next "name="
// line, each followed by CR LF; "from=" and blank lines are left out.
AnsiString MaterialIndexEntry(const TStringList& list, std::string_view name);
// The names of an index list's entries in list order (the trimmed values of
// its "name=" lines; blank names left out).
std::vector<AnsiString> MaterialIndexNames(const TStringList& list);

// Cuts a material text into its G … GEnd groups (each trimmed and followed
// by CR LF; a last group without GEnd counts; a text without G lines is one
// item, the whole text).  Returns true when some line is "shape=2222" (a
// skeleton figure).  out is cleared first.
bool SplitMaterialGroups(std::string_view text, TStringList& out);
// The first group of SplitMaterialGroups; LastMaterialGroupCount receives
// the number of groups.
AnsiString FirstMaterialGroup(std::string_view text);
// Some line has the key KG.
bool HasSkeletonFigure(std::string_view text);
// The text with every ____HL_Block, ____HL_BlockEnd and ____log line
// replaced by an empty line (the line count is kept).
AnsiString BlankMaterialMarkers(std::string_view text);
// The first group whose body_ori value, read as an integer, is n; empty
// when none.
AnsiString GroupForBodyOrientation(std::string_view text, int n);

// --- Files and folders -----------------------------------------------------------

// The name stays inside a folder it is joined onto: not empty, no ".."
// part, no leading "\" or "/", no ":".
bool IsContainedMaterialName(std::string_view name);

// The first existing of <UserResourceFolder>\<name>,
// <MaterialStageFolder>\<name> (when set), <ProgramWorkFolder>\<name> (when set); name itself when
// none exists.
AnsiString FindMaterialFile(std::string_view name);
// A colour written "--红色--" in place of a picture is returned unchanged;
// any other name goes through FindMaterialFile.
AnsiString ResolveMaterialFile(std::string_view name);
// At least 5 characters, beginning and ending with "--".
bool IsDashedName(std::string_view text);
// A name with a folder part is returned unchanged; a bare name becomes the
// first existing of <UserResourceFolder>\<name> and
// <ProgramWorkFolder>\<name> (each when set), or stays as it is.
AnsiString ExpandBareFileName(std::string_view name);
// The same over UserResourceFolder, MaterialStageFolder and
// ProgramWorkFolder; a bare name none of them holds adds "<name>-不存在"
// and CR LF to MissingFilesText.
AnsiString ExpandBareFileNameLogged(std::string_view name);
// The bare file name when the path's folder is UserResourceFolder or
// ProgramWorkFolder; else the path unchanged.
AnsiString ShortenMaterialPath(std::string_view path);
// As ShortenMaterialPath, also for the folder <program folder>\声音素材.
AnsiString ShortenSoundPath(std::string_view path);
// Appends the names of the .sc files of the folder that hold a skeleton
// figure.
void ListSkeletonMaterials(std::string_view folder, TStringList& out);
// Append the names of the folder's files with the extension sc, jpg, jpeg,
// png, gif or bmp (respectively the picture extensions only).  An empty
// folder text adds nothing.
void ListMaterialAndPictureFiles(std::string_view folder, TStringList& out);
void ListPictureFiles(std::string_view folder, TStringList& out);

// The file's lines with every ____log line emptied and its first
// ____HL_Block line named after the file (name without folder and
// extension), each ending CR LF: a folder file as one whole block, so that
// such texts join back to back.  Empty for a missing or unreadable file and
// one longer than kMaxMaterialFileBytes (foundation/material_files.h).
AnsiString MaterialFileText(std::string_view path);

}  // namespace hlxk
