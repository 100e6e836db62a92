// The traced video's frames in the tracing popup (PopupMenu_act_jpg): the
// alignment of narrow frames, 截取, deleting around the chosen frame,
// clearing the page's underlay, playing and closing the list; 图像减半 lists
// the frames again.  "临摹视频动作" in the Materials menu opens a video.
#pragma once

class QMenu;

namespace hlxk {

class MainWindow;
class TForm1;

void AddTracingFrameCommands(MainWindow& window, QMenu* popup, TForm1& form);
// "临摹视频动作" (N_Open_act_Jpg) at the end of the Materials menu.
void AddVideoTracingItem(MainWindow& window, TForm1& form);

}  // namespace hlxk
