// The program canvas's pop-up extras: the program blocks saved as pictures
// ("单图" the program as it stands, "多图" one picture per line count, from
// the first line alone up to the whole program) and "删除到下一分段".
#pragma once

#include "platform/gbk.h"

namespace hlxk {

class TProgramGraphModel;

// "单图": the program part of the canvas, without the row guides, as the
// first free 模块图<i>.png of the folder (i = 1 … 10000).  The path, empty
// when nothing was written.
AnsiString SaveModulePicture(TProgramGraphModel& model, const AnsiString& folder);
// "多图": 模块图_001.png … 模块图_<n>.png for a program of n lines, picture k
// showing its first k lines scrolled to fit; existing pictures of those
// names are replaced only after "有同名文件存在，覆盖吗？".  The program, its
// selection and scrolling come back as they were.  The hint text
// "保存为:模块图_001.png-模块图_<n>.png", empty when nothing was made.
AnsiString SaveModulePictures(TProgramGraphModel& model, const AnsiString& folder);
// "删除到下一分段": from the selected statement up to the next 分段 (kept)
// or the end, as one undo step.  False without a selected statement.
bool DeleteToNextSegment(TProgramGraphModel& model);

}  // namespace hlxk
