// The block editor's cleaning of temporary files (its rubbish button's
// menu): the pictures and videos of the temporary folder, or the speech
// files.  Each asks first with the size in gigabytes; only marked temporary
// folders are emptied (foundation/temp_folders.h), and what stayed is named
// instead of "已清理".  "所有" is the main window's own cleaning
// (TForm1::F7Click).
#pragma once

namespace hlxk {

class TForm1;

// "图片与视频(&G)": the temporary folder, made again (marked) afterwards.
void CleanTempPicturesAndVideos(TForm1& form);
// "声音(&V)": the *.wav, *.mp3, *.ti and *.txt files of the speak folder.
void CleanTempSpeechFiles(TForm1& form);

}  // namespace hlxk
