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

}  // namespace hlxk::testing_support
