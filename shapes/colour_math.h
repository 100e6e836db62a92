// Colour arithmetic: lighter, darker, scaled, shifted and mixed colours.
//
// A colour is 0x00BBGGRR (red in the low byte). System colours carry a high
// byte of 0xFF; only PercentOfColor knows one of them (the button face,
// platform::clBtnFace).
// Results always have a high byte of 0.
#pragma once

namespace hlxk {

inline constexpr int RgbColor(int r, int g, int b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
inline constexpr int RedOf(int c) { return c & 0xFF; }
inline constexpr int GreenOf(int c) { return (c >> 8) & 0xFF; }
inline constexpr int BlueOf(int c) { return (c >> 16) & 0xFF; }

int InvertColor(int colour);                // 255 - c
int ColorLighterBy(int colour, int p);      // c + max(10, c*p/100), at most 255
int ColorDarkerBy(int colour, int p);       // c - max(10, c*p/100), at least 0
int ColorDarkenPercent(int colour, int p);  // c*(100-p)/100
int ColorLightenPercent(int colour, int p); // c + p*(255-c)/100
int PercentOfColor(int colour, int p);      // p*c/100 (button face = 236,233,216)
int LightenColor(int colour, int p);        // c + p*(255-c)/200, at most 255
int DarkenColor(int colour, int p);         // c*(200-p)/200, at least 0
int AddToColor(int colour, int n);          // c + n, at most 255
int SubtractFromColor(int colour, int n);   // c - n, at least 0
int Palette16Color(int index);              // the 16 standard colours, else white

// Linear mix: p (limited to 0..100) percent of c1, the rest c2, per channel.
int MixColors(int c1, int c2, int p);

}  // namespace hlxk
