// The block editor's cleaning of temporary files (its rubbish button's
// menu): the pictures and videos of the temporary folder, or the speech
// files.  Each asks first with the size in gigabytes; only marked temporary
// folders are emptied (foundation/temp_folders.h), and what stayed is named
// instead of "已清理".  "所有" is the main window's own cleaning
// (TForm1::F7Click).
#pragma once

#include <string_view>

namespace hlxk {

// "图片与视频(&G)": the temporary folder, made again (marked) afterwards.
void CleanTempPicturesAndVideos(std::string_view programFolder, std::string_view tempFolder);
// "声音(&V)": the *.wav, *.mp3, *.ti and *.txt files of the program
// folder's speak folder.
void CleanTempSpeechFiles(std::string_view programFolder);

}  // namespace hlxk
