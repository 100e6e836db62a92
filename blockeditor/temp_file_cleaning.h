// The block editor's cleaning of temporary files (its rubbish button's
// menu): the pictures and videos of the temporary folder, or the speech
// files.  Each asks first with the size in gigabytes; only marked temporary
// folders are emptied (foundation/temp_folders.h), and what stayed is named
// instead of "已清理".  A cleaning that empties the temporary folder also
// forgets the video cache's remembered frame folders, which were in it; the
// caller forgets the runtime's frame-cache index when a cleaning answers
// true.
#pragma once

#include <string_view>

namespace hlxk {

class TTempFolderHost;

// "图片与视频(&G)": the temporary folder, made again (marked) afterwards.
// True when the user agreed and the cleaning ran.
bool CleanTempPicturesAndVideos(std::string_view programFolder, std::string_view tempFolder);
// The same without asking or reporting (the frame caches of a program
// whose materials changed); true when the folder was emptied.
bool EmptyTempFolder(std::string_view programFolder, std::string_view tempFolder);
// "声音(&V)": the *.wav, *.mp3, *.ti and *.txt files of the program
// folder's speak folder.
void CleanTempSpeechFiles(std::string_view programFolder);
// "所有(&A)": the speech, voice and temporary folders (TTempFolderHost::CleanTempFiles,
// which makes the temporary folder again).  Below 0.1 GB only the sizes are
// told ("临时文件占用空间:0G,磁盘剩余空间:<free>G") and nothing is
// asked; otherwise the same text with ",清理吗?" is asked first.  True when
// the cleaning ran.
bool CleanAllTempFiles(TTempFolderHost& form);
// "指定临时文件夹(&T)": a folder from the folder picker, after "将文件夹(<path>)
// 作为临时文件夹？", becomes the main window's temporary folder (its pro,
// tmpmp4 and play below it), is kept in the settings and made when
// missing.  A folder the program did not make is never marked as its own,
// so the cleaning never empties it; the data folder itself, the program
// folder and the home folder are refused.  True when it was taken.
bool ChooseTempFolder(TTempFolderHost& form);

}  // namespace hlxk
