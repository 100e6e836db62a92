// Silent WAV files for sound tests: no sound device and no synthesiser is
// needed to give a clip a known length.
#pragma once

#include <cstdint>
#include <string>

namespace hlxk::testing_support {

inline void PutLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A silent 8 kHz mono 8-bit wav of ms milliseconds.
inline std::string SilentWav(int ms) {
  const uint32_t data = static_cast<uint32_t>(ms) * 8;
  std::string s = "RIFF";
  PutLe(s, 36 + data, 4);
  s += "WAVEfmt ";
  PutLe(s, 16, 4);
  PutLe(s, 1, 2);
  PutLe(s, 1, 2);
  PutLe(s, 8000, 4);
  PutLe(s, 8000, 4);
  PutLe(s, 1, 2);
  PutLe(s, 8, 2);
  s += "data";
  PutLe(s, data, 4);
  s.append(data, '\x80');
  return s;
}

// An 8 kHz mono 8-bit square tone of ms milliseconds (400 Hz) swinging by
// `amplitude` (of 127) around silence, loud by default, for tests that find
// where a clip starts in a joined sound.
inline std::string ToneWav(int ms, int amplitude = 96) {
  std::string s = SilentWav(ms);
  for (size_t i = 44; i < s.size(); ++i)
    s[i] = static_cast<char>(128 + (((i - 44) / 10) % 2 ? amplitude : -amplitude));
  return s;
}

}  // namespace hlxk::testing_support
