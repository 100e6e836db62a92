// Program templates: a program saved with the materials, pictures, videos
// and sounds it uses as one template package (.gmd), and a template opened
// again into a folder of its own beside the package.
#pragma once

#include "blockeditor/program_graph_model.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The program (folded statements expanded) exported into the package with
// the files it names (ExportGraphProgram); what the export reports is shown
// with the caption 提示.  True when the package was written.  The program
// keeps its own file.
bool SaveAsTemplate(TProgramGraphModel& model, const AnsiString& file);

// The package unpacked into the folder of its name beside it: a new folder
// is made; an existing one is emptied of its files only after the user
// agrees ("文件夹(<folder>)已经存在，覆盖吗?"), else it stays as it is.  The
// runtime lets go of its media files first; the file panel shows the
// folder; its 模板程序.g opens (and is noted as a recent program).  True
// when it opened.
bool OpenTemplate(TProgramGraphModel& model, const AnsiString& file);

// For each 视频 statement of the program whose video exists (a bare name is
// looked for in the user's folders): when the video's frame folder (its
// work folder, with its write time) is not there yet, it is made and the
// first 180 seconds become JPEG frames at 10 a second, with progress.  The
// number of videos extracted.
int ExtractTemplateVideos(const TStringList& program);

}  // namespace hlxk
