// The block editor handed a whole main window's model: its paper, its
// document, its folders and its runs are all the form's, as app/main.cpp
// hands them over.
//
//   TForm1 form;
//   Tdlg_program_graph window(FormHosts(form));
#pragma once

#include "blockeditor/block_editor_hosts.h"
#include "editor/main_window_model.h"

namespace hlxk {

inline TBlockEditorHosts FormHosts(TForm1& form) { return {&form, &form, &form, &form}; }

}  // namespace hlxk
