// The background popup BKPopup behind the tool button "背景" (file, clear,
// gradual effect, general and built-in backgrounds, the sky and ground line,
// saving the background, layers as background, flashing), the button
// "隐藏背景图", the page entries of the Edit and View menus ("作为图片复制",
// "取消边线优化(提高速度&X)", "显示速度测试(&S)", "清除定位线(&D)"), the RGB input panel of the
// colour mixer's labels and the dialog "背景逐渐调亮或调暗" (Tdlg_bk_adjust).
#pragma once

class QMainWindow;
class QWidget;

namespace hlxk {

class TForm1;

void InstallBackgroundMenus(QMainWindow& window, TForm1& form);

// Tdlg_bk_adjust: kind 0 unchanged, 1 brighten, 2 darken; amount 0 … 100.
bool AskBackgroundFadeDialog(QWidget* parent, int& kind, int& amount);

// PnRGB: the three channel boxes over the form's RgbTexts; true on "确定".
bool RgbInputDialog(QWidget* parent, TForm1& form);

}  // namespace hlxk
