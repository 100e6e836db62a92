// The head panel PnHead, laid over the character panel PnMan when
// 表情与手势 is pressed: the fine-tuning buttons of the face, the mouth-shape
// row PnMouth, the page generators and the expression files.
#pragma once

class QWidget;

namespace hlxk {

class TForm1;

// Made hidden inside the character panel.
void InstallHeadPanel(QWidget* characterPanel, TForm1& form);
// Shown, placed over the whole character panel, as the model says.
void SyncHeadPanel(QWidget* characterPanel, TForm1& form);

}  // namespace hlxk
