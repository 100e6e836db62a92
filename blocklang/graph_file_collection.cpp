/*
 * Gathers the files a block program names, either into a package folder or into a packed template.
 * Both entry points split the program into keyword and arguments line by line and hand each line
 * to a helper object that picks the action by keyword. CollectGraphFiles leaves the program as it
 * is and ignores what it can't find, holding back files from outside the known folders until one
 * final question. ExportGraphProgram rewrites the lines to name the copies and gathers an error
 * text, and it packs nothing unless that text is empty.
 */
#include "blocklang/graph_file_collection.h"

#include <QFile>
#include <vector>

#include "blocklang/block_program_file.h"
#include "blocklang/graph_interpreter.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/folder_archive.h"
#include "foundation/material_lookup.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/sound_files_speech.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"
#include "textlang/c_file_collection.h"
#include "textlang/script_paths.h"

namespace hlxk {

namespace {

// A name the package may hold as it is: no folder part and no "..".
bool IsBaseName(const AnsiString& name) {
  return !name.empty() && !PathClimbsOut(name) && platform::ExtractFileName(name) == name &&
         IsContainedMaterialName(name);
}

// Statement is called for the lines in order, then Finish once. The folders are held by reference,
// so the TGraphFileCollection must outlive the collector.
class GraphCollector {
 public:
  GraphCollector(const AnsiString& package, bool library, const TGraphFileCollection& where)
      : package_(package), library_(library), where_(where) {}

  void Statement(const AnsiString& keyword, const AnsiString& params) {
    auto value = [&](int n) { return TrimUnquote(TPro_Graph::LabelledValue(n, params)); };
    if (keyword == "调出素材"_gbk) {
      Material(value(0));
    } else if (keyword == "说话"_gbk) {
      // The voice name is unquoted, but the text goes on with its quotes, as the speak callback
      // expects.
      Speech(value(0), TPro_Graph::LabelledValue(1, params));
    } else if (keyword == "人物动作"_gbk || keyword == "人物表情"_gbk) {
      const AnsiString name = value(0);
      // Tracks and expressions come from the library alone, so without includeLibrary these
      // statements add nothing.
      if (!library_ || !IsBaseName(name)) return;
      const bool track = keyword == "人物动作"_gbk;
      WriteText(name + (track ? ".trk" : ".hap"), track ? GetTrackText(name) : GetExpressionText(name));
    } else if (keyword == "自绘素材"_gbk || keyword == "读取文件"_gbk || keyword == "读取图片"_gbk) {
      NamedFile(value(0), false);
    } else if (keyword == "配音"_gbk || keyword == "背景音"_gbk) {
      NamedFile(value(0), true);
    } else if (keyword == "背景"_gbk) {
      Background(value(0));
    }
  }

  // Files named by a full path outside the folders the program may use go
  // in only when the user says so.
  void Finish() {
    if (outside_.empty()) return;
    std::vector<AnsiString> files;
    for (const auto& [from, to] : outside_) files.push_back(from);
    if (AskToCopyOutsideFiles(files))
      for (const auto& [from, to] : outside_) Copy(from, to);
  }

 private:
  AnsiString Target(const AnsiString& name) const { return platform::JoinPath(package_, name); }
  // Copy failures are ignored: the package is made with what there is.
  void Copy(const AnsiString& from, const AnsiString& to) {
    if (!platform::FileExists(to)) platform::CopyWholeFile(from, to);
  }
  void WriteText(const AnsiString& name, const AnsiString& text) {
    // Empty text is how a failed library lookup shows, so no empty file is made for it.
    if (!text.empty()) platform::WriteWholeFile(Target(name), text);
  }
  // The first folder (set ones only) that holds the bare name.
  static AnsiString FindIn(const std::vector<AnsiString>& folders, const AnsiString& name) {
    // The order of the list is the priority: materials look in the work folder before the resource
    // folder, .hl backgrounds the other way round.
    for (const AnsiString& folder : folders) {
      if (folder.empty()) continue;
      const AnsiString path = platform::JoinPath(folder, name);
      if (platform::FileExists(path)) return path;
    }
    return {};
  }
  AnsiString SoundFolder() const {
    return where_.programFolder.empty() ? AnsiString()
                                        : platform::JoinPath(where_.programFolder, "声音素材"_gbk);
  }

  void Material(const AnsiString& name) {
    if (!IsBaseName(name)) return;
    const AnsiString target = Target(name + ".sc");
    const AnsiString from = FindIn({where_.workFolder, where_.resourceFolder}, name + ".sc");
    if (!from.empty()) {
      Copy(from, target);
    } else if (library_ && !platform::FileExists(target)) {
      WriteText(name + ".sc", GetMaterialText(name));
    }
  }

  void Speech(const AnsiString& voiceName, const AnsiString& text) {
    // Two numbers are in use: n names the working file in the speak folder and continues the
    // runtime's counter if there is one, while wav_ names the copy in the package.
    const int n = where_.runtime ? where_.runtime->SpeechCount++ : spoken_++;
    if (where_.programFolder.empty()) return;
    const AnsiString speakFolder = platform::JoinPath(where_.programFolder, "speak");
    const AnsiString wav = platform::JoinPath(speakFolder, "xk_tts" + IntToText(n) + ".wav");
    platform::ForceDirectories(speakFolder);
    // A recording left under this number by an earlier run is removed first, so it can't be taken
    // for the new one.
    QFile::remove(platform::ModelToQPath(wav));
    const AnsiString voice = voiceName.empty() ? AnsiString() : voices_.ResolveVoice(voiceName);
    const bool made = where_.speak ? where_.speak(voice, text, wav)
                                   : SpeakWithTtsHelper(where_.programFolder, speakFolder, voice,
                                                        text, wav, 50, 50, 50, 2);
    if (made) Copy(wav, Target(IntToText(wav_) + ".wav"));
    // The number is used up even when speaking failed, so later files still match their
    // statements: if the second of three fails, the package holds 0.wav and 2.wav.
    ++wav_;
  }

  void NamedFile(const AnsiString& file, bool sound) {
    if (file.empty() || PathClimbsOut(file)) return;
    const AnsiString base = platform::ExtractFileName(file);
    if (!IsBaseName(base)) return;
    // The folder part is dropped, so "D:\a\x.png" goes in as _o_x.png, and a later file with the
    // same base name doesn't replace it.
    const AnsiString target = Target("_o_" + base);
    if (platform::FileExists(target)) return;
    std::vector<AnsiString> folders = {where_.workFolder, where_.resourceFolder};
    if (sound) folders.push_back(SoundFolder());
    // This branch is for names with a folder part that exist as given. Inside a known folder the
    // file is copied at once, otherwise it waits for Finish. A full path that doesn't exist falls
    // through, and its base name is searched for instead.
    if (base != file && platform::FileExists(file)) {
      // The program folder is added for the containment test only; bare names aren't searched for
      // there.
      folders.push_back(where_.programFolder);
      for (const AnsiString& folder : folders)
        if (!folder.empty() && PathInsideFolder(folder, file)) return Copy(file, target);
      outside_.emplace_back(file, target);
      return;
    }
    const AnsiString from = FindIn(folders, base);
    if (!from.empty()) Copy(from, target);
  }

  void Background(const AnsiString& name) {
    if (!IsBaseName(name) || IsDashedName(name)) return;
    if (EqualsNoCase(platform::ExtractFileExt(name), ".hl")) {
      const AnsiString from = FindIn({where_.resourceFolder, where_.workFolder}, name);
      if (!from.empty()) Copy(from, Target(name));
      return;
    }
    if (!library_ || platform::FileExists(Target(name + ".hl"))) return;
    InitBackgroundNames();
    const AnsiString resource = BackgroundResourceName(name);
    AnsiString text = resource.empty() ? AnsiString() : LoadResourceText(resource);
    // A built-in background comes first. Failing that, the document's own material block of this
    // name is used, wrapped in L and LEnd lines to make up the .hl text.
    if (text.empty() && where_.documentMaterials) {
      const AnsiString block = FindMaterialBlock(*where_.documentMaterials, name);
      if (!block.empty()) text = "L\r\n" + block + "LEnd\r\n";
    }
    WriteText(name + ".hl", text);
  }

  AnsiString package_;
  bool library_;
  const TGraphFileCollection& where_;
  TPro_Graph voices_;  // its voice table turns a display name into a voice id
  int spoken_ = 0;
  int wav_ = 0;
  std::vector<std::pair<AnsiString, AnsiString>> outside_;
};

// The extension after the last ".", in lower case, is one of the list.
bool HasExtensionOf(const AnsiString& name, std::initializer_list<const char*> extensions) {
  const size_t dot = name.rfind('.');
  if (dot == AnsiString::npos) return false;
  const AnsiString ext = LowerAscii(name.substr(dot + 1));
  for (const char* e : extensions)
    if (ext == e) return true;
  return false;
}

// Rewrites one statement of a template export: the files it names go into
// gmd, value 0 names the copy.
class TemplateExport {
 public:
  TemplateExport(const AnsiString& gmd, const TGraphTrace& trace) : gmd_(gmd), trace_(trace) {}
  AnsiString errors;

  // Returns the rewritten line, or an empty text for a background starting with "--", which tells
  // the caller to keep the original line whole. Keywords that name no files are rebuilt as
  // keyword=arguments, which drops the id.
  AnsiString Line(const AnsiString& keyword, const AnsiString& params) {
    const AnsiString name = TrimUnquote(GetLabelledArg(0, params));
    AnsiString value;
    if (keyword == "调出素材"_gbk) {
      const bool file = HasExtensionOf(name, {"sc", "png", "jpg", "jpeg", "gif", "bmp", "gsc"});
      value = file ? File(name, "素材"_gbk) : Library(name, "素材"_gbk);
      if (file && value.empty() && trace_) trace_(keyword, "素材("_gbk + name + ")不存在"_gbk);
    } else if (keyword == "背景"_gbk) {
      if (name.rfind("--", 0) == 0) return {};
      value = HasExtensionOf(name, {"sc", "png", "jpg", "jpeg", "gif", "bmp", "w"})
                  ? File(name, "背景"_gbk)
                  : Library(name, "背景"_gbk);
    } else if (keyword == "视频"_gbk || keyword == "背景音"_gbk || keyword == "配音"_gbk) {
      value = File(name, keyword);
    } else {
      return keyword + "=" + params;
    }
    // When the file wasn't found the old arguments stay; the line is then of no consequence, since
    // the recorded error keeps the program from being written.
    return keyword + "=" + (value.empty() ? params : SetLabelledArg(0, params, value));
  }

 private:
  void Missing(const AnsiString& what, const AnsiString& name) {
    errors += what + "(" + name + ")不存在\r\n"_gbk;
  }
  // The file copied into gmd under its file name; its quoted name.
  AnsiString File(const AnsiString& name, const AnsiString& what) {
    const AnsiString path = name.empty() || PathClimbsOut(name) ? AnsiString() : ExpandBareFileName(name);
    const AnsiString base = platform::ExtractFileName(path);
    if (path.empty() || !IsBaseName(base) || !platform::FileExists(path)) {
      Missing(what, name);
      return {};
    }
    platform::CopyWholeFile(path, platform::JoinPath(gmd_, base));
    return "\"" + base + "\"";
  }
  // A library material saved as gmd\_o_<name>.sc; its quoted name.
  AnsiString Library(const AnsiString& name, const AnsiString& what) {
    // The name becomes part of a file name, so one that isn't a plain base name is reported as
    // missing without asking the library.
    const AnsiString text = IsBaseName(name) ? GetMaterialText(name) : AnsiString();
    if (text.empty()) {
      Missing(what, name);
      return {};
    }
    const AnsiString file = "_o_" + name + ".sc";
    platform::WriteWholeFile(platform::JoinPath(gmd_, file), text);
    return "\"" + file + "\"";
  }

  AnsiString gmd_;
  const TGraphTrace& trace_;
};

}  // namespace

AnsiString ExportGraphProgram(const TStringList& lines, const AnsiString& packageFile,
                              const AnsiString& tempFolder, const TGraphTrace& trace) {
  const AnsiString gmd = platform::JoinPath(tempFolder, "gmd");
  if (platform::DirectoryExists(gmd))
    DeleteFolderFiles(gmd);
  else
    platform::ForceDirectories(gmd);
  TemplateExport exporter(gmd, trace);
  TStringList program;
  for (const AnsiString& line : lines) {
    const StatementLineParts parts = SplitStatementLine(line);
    const AnsiString rewritten = exporter.Line(parts.keyword, parts.params);
    program.Add(rewritten.empty() ? line : rewritten);
  }
  // This comes before the program is written and packed, so a missing file leaves the package file
  // untouched, though gmd may already hold some copies.
  if (!exporter.errors.empty()) return exporter.errors;
  const AnsiString file = platform::JoinPath(gmd, "模板程序.g"_gbk);
  const platform::FileResult written = platform::WriteWholeFile(file, program.Text());
  if (!written.ok) return platform::SaveFailedMessage(written, file);
  if (PackFolder(gmd, packageFile) != 1) return "打包不成功，可能有某些文件处于打开状态，关闭系统后重新打开试试"_gbk;
  return {};
}

// Takes the folder settings as they are at the time of the call. The runtime, document materials
// and speak callback stay unset, so speech is numbered by the collector itself and made by the
// offline helper.
TGraphFileCollection DefaultGraphFileCollection() {
  TGraphFileCollection where;
  where.workFolder = ProgramWorkFolder;
  where.resourceFolder = UserResourceFolder;
  where.programFolder = ProgramFolderPath;
  return where;
}

void CollectGraphFiles(const AnsiString& programFile, const AnsiString& packageFolder,
                       bool includeLibrary, const TGraphFileCollection& where) {
  TStringList lines;
  if (!ReadBlockProgramFile(programFile, lines)) return;
  // The counter is reset after the program has been read, so an unreadable file leaves it alone;
  // the working files then start at xk_tts0.wav.
  if (where.runtime) where.runtime->SpeechCount = 0;
  GraphCollector collector(packageFolder, includeLibrary, where);
  for (const AnsiString& line : lines) {
    const StatementLineParts parts = SplitStatementLine(line);
    collector.Statement(parts.keyword, parts.params);
  }
  collector.Finish();
}

}  // namespace hlxk
