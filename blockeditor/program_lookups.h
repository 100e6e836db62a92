// Read-only questions about the program being edited, asked by the
// statement panel, the value lists, the pickers and the canvas: the
// materials and named elements it creates, the material a statement acts
// on, a material name not yet used, the voice a speaker spoke with last,
// the module names, and the voice list of the value list "语音".
//
// The program is the editor's statement lines (blocklang/statement_line_text.h);
// parameter n of a line is the value of its n-th label:value item.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// Parameter 0 of the nearest "调出素材" at or above the index; empty.
AnsiString MaterialAbove(const TStringList& program, int index);
// As MaterialAbove; with none above, the program's first "调出素材".
AnsiString MaterialAboveOrFirst(const TStringList& program, int index);

// Name lists: the output is emptied and receives the names sorted, each
// once; true when the program has a statement of the kinds looked at.
// Element statements: "调出素材" (its "同名替换" value when that is neither
// empty, "是" nor "否", else its name), "命名素材", "视频", "箭头",
// "标签" ("标签-" + name) and "按钮" ("按钮-" + name).
bool ListElementNames(const TStringList& program, TStringList& out);
// The names "调出素材" (with the same rule) and "命名素材" give.
bool ListMaterialNames(const TStringList& program, TStringList& out);
// Parameter 0 ("发音人") of the nearest "说话" above the index whose
// parameter 5 ("说话人") is the speaker (ASCII case ignored); empty.
AnsiString SpeakerVoiceAbove(const TStringList& program, int index, std::string_view speaker);
// The names of the program's modules and the keys of its key events, one
// per line, each followed by CR LF: the trimmed text after the first ":"
// of the parameter text of every "模块", "自定义模块", "按键" and mouse
// event line that has one.
AnsiString CollectModuleNames(const TStringList& program);

// The display list of the value list "语音": the speech engine's voices
// (the text before "=" of each line of ListTtsVoices), then "[系统]" and
// the name of every system voice given.
void BuildVoiceList(const TStringList& systemVoices, TStringList& out);

// The files of the materials the program loads ("调出素材":
// <programFolder>\<name>.sc, else <UserResourceFolder>\<name>.sc, each once, existing
// files only; a name that would lead out of the folder is passed over) and
// the documents (.hl) of the file panel's folder, for the main window's
// material and document list panel.
struct TProgramMaterialFiles {
  TStringList materials;
  TStringList documents;
};
TProgramMaterialFiles ListProgramMaterialFiles(const TStringList& program, std::string_view programFolder,
                                               std::string_view listFolder);

// Material names known to hold a skeleton figure, learnt as names are
// asked about and kept for the window's life.
class TPersonCache {
 public:
  bool IsPersonMaterial(std::string_view name);
  // The names of ListMaterialNames whose material holds a figure.
  bool ListPersonNames(const TStringList& program, TStringList& out);

 private:
  TStringList known_;
};

}  // namespace hlxk
