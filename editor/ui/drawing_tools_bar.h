// The drawing tool bar Pn1 of the main window, centred in the band Panel1
// above the canvas: one tool button per kind of
// element ("圆", "直面", "直线", "字", "光点", "暗点", "光带", "暗带", "点缀"),
// the picture button "图(电脑)" and the layer button
// "只显示当前编辑图层".  Each button calls its TForm1 handler
// (editor/drawing_tools.cpp); the canvas does the rest.
#pragma once

class QMainWindow;
class QToolBar;
class QWidget;

namespace hlxk {

class TForm1;

// Adds the tool bar to the window and connects its buttons to the form.
QToolBar* InstallDrawingToolBar(QMainWindow& window, TForm1& form);

// The armed drawing tool's button shows as pressed (TForm1::DrawArmed),
// the other tool buttons as released; called whenever the tool may have
// changed (a tool button, the cursor, a press or release on the paper).
void ShowArmedTool(QWidget& window, const TForm1& form);

// The one switch "只显示当前编辑图层" behind the layer button, the view menu
// and the paper menu: flips it and shows its state and hint on the window's
// layer button SB_Layer.
void ToggleLayerAlone(QWidget& window, TForm1& form);

}  // namespace hlxk
