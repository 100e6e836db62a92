// hlxk_tts: the program's offline speech helper.
//
//   hlxk_tts [parameter file]        (default: tts.txt in the working folder)
//
// Reads the parameter file (GBK text, key=value lines: voice_name, text,
// filename, speed, volume, pitch, rdn), speaks the text with espeak-ng and
// writes it as a 16-bit mono PCM WAV file named by `filename`; a relative
// name is taken beside the parameter file.  The file appears only when the
// speech was made: it is written under a temporary name and renamed.
//
// Voices: the program's Chinese voice ids speak Mandarin through espeak-ng's
// "cmn-latn-pinyin" voice (its plain "cmn" voice reads Han text as English
// tone numbers), the Cantonese ones through "yue", the English ones through
// espeak-ng's English voices; female, child and cartoon voices get a variant
// and pitch of their own.  Arguments after the parameter file are ignored.
//
// Exit codes: 0 spoken; 1 bad arguments or parameter file; 2 speech failed;
// 3 the WAV file could not be written.
#include <espeak-ng/speak_lib.h>
#include <iconv.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<short> g_samples;

int CollectSamples(short* wav, int count, espeak_EVENT*) {
  if (wav && count > 0) g_samples.insert(g_samples.end(), wav, wav + count);
  return 0;  // go on
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

bool IsAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// GBK to UTF-8; a byte that does not convert is dropped.
std::string GbkToUtf8(const std::string& in) {
  if (IsAscii(in)) return in;
  iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  std::string out;
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  char buf[4096];
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      ++src;
      --left;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

struct Parameters {
  std::string voice;
  std::string text;
  std::string fileName;
  int speed = 50;
  int volume = 50;
  int pitch = 50;
};

int ToInt(const std::string& s, int fallback) {
  const std::string t = Trim(s);
  if (t.empty()) return fallback;
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  if (end == t.c_str() || *end != '\0') return fallback;
  if (v < -100000) return -100000;
  if (v > 100000) return 100000;
  return static_cast<int>(v);
}

bool ReadParameters(const std::string& path, Parameters& p) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string bytes;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() < (1u << 20)) bytes.append(buf, n);
  std::fclose(f);
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(pos, end - pos);
    pos = end + 1;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = Lower(Trim(line.substr(0, eq)));
    const std::string value = line.substr(eq + 1);
    if (key == "voice_name") p.voice = Trim(value);
    else if (key == "text") p.text = value;
    else if (key == "filename") p.fileName = Trim(value);
    else if (key == "speed") p.speed = ToInt(value, 50);
    else if (key == "volume") p.volume = ToInt(value, 50);
    else if (key == "pitch") p.pitch = ToInt(value, 50);
  }
  return true;
}

struct VoiceChoice {
  std::string name;  // espeak-ng voice, with a variant after "+"
  int pitchShift = 0;
};

VoiceChoice ChooseVoice(const std::string& id) {
  const std::string v = Lower(id);
  // English voices of the voice list.
  if (v == "aiscatherine" || v == "catherine") return {"en-us+f3", 0};
  if (v == "aisjohn" || v == "aistom") return {"en-us", 0};
  if (v == "henry") return {"en-gb", 0};
  // Cantonese.
  if (v == "aisxmei" || v == "xiaomei") return {"yue+f3", 0};
  if (v == "aisdalong") return {"yue", 0};
  // Children and cartoon voices.
  if (v == "aisbabyxu") return {"cmn-latn-pinyin", 25};
  if (v == "aisnn") return {"cmn-latn-pinyin+f4", 20};
  if (v == "aisxxin" || v == "aisduck") return {"cmn-latn-pinyin+f2", 30};
  // Mandarin (and the dialect voices, which espeak-ng lacks).
  static const char* const kFemale[] = {
      "xiaoyan", "xiaoqi",  "aisxyan",  "aisjinger", "aisxmeng", "aisxping", "ziqi",
      "yefang",  "aismengchun", "aisxlin", "vixl", "vixyun", "aisxqian", "aisxrong", "vixy"};
  for (const char* f : kFemale)
    if (v == f) return {"cmn-latn-pinyin+f3", 0};
  return {"cmn-latn-pinyin", 0};
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

bool WriteWav(const std::string& path, int rate, const std::vector<short>& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string h = "RIFF";
  Put32(h, 36 + dataBytes);
  h += "WAVEfmt ";
  Put32(h, 16);
  Put16(h, 1);
  Put16(h, 1);
  Put32(h, static_cast<std::uint32_t>(rate));
  Put32(h, static_cast<std::uint32_t>(rate * 2));
  Put16(h, 2);
  Put16(h, 16);
  h += "data";
  Put32(h, dataBytes);
  std::string body;
  body.reserve(dataBytes);
  for (short s : samples) Put16(body, static_cast<std::uint16_t>(s));

  const std::string temp = path + ".part";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(h.data(), 1, h.size(), f) == h.size() &&
            std::fwrite(body.data(), 1, body.size(), f) == body.size();
  ok = (std::fclose(f) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string paramFile = argc > 1 ? argv[1] : "tts.txt";
  Parameters p;
  if (!ReadParameters(paramFile, p)) {
    std::fprintf(stderr, "hlxk_tts: cannot read %s\n", paramFile.c_str());
    return 1;
  }
  std::string text = GbkToUtf8(p.text);
  std::string out = GbkToUtf8(p.fileName);
  for (char& c : out)
    if (c == '\\') c = '/';
  if (out.empty()) {
    std::fprintf(stderr, "hlxk_tts: no filename given\n");
    return 1;
  }
  if (out.front() != '/') out = FolderOf(paramFile) + out;
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  if (Trim(text).empty()) {
    std::fprintf(stderr, "hlxk_tts: nothing to speak\n");
    return 1;
  }

  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) {
    std::fprintf(stderr, "hlxk_tts: espeak-ng could not start\n");
    return 2;
  }
  espeak_SetSynthCallback(CollectSamples);
  const VoiceChoice voice = ChooseVoice(p.voice);
  if (espeak_SetVoiceByName(voice.name.c_str()) != EE_OK) {
    const std::string base = voice.name.substr(0, voice.name.find('+'));
    if (espeak_SetVoiceByName(base.c_str()) != EE_OK) {
      std::fprintf(stderr, "hlxk_tts: voice %s missing\n", voice.name.c_str());
      espeak_Terminate();
      return 2;
    }
  }
  // speed 0..100 (50 normal) -> words per minute, halved or doubled at the ends.
  const int wpm = static_cast<int>(std::lround(175.0 * std::pow(2.0, (Clamp(p.speed, 0, 100) - 50) / 50.0)));
  espeak_SetParameter(espeakRATE, Clamp(wpm, 80, 450), 0);
  espeak_SetParameter(espeakVOLUME, Clamp(p.volume * 2, 0, 200), 0);
  espeak_SetParameter(espeakPITCH, Clamp(p.pitch + voice.pitchShift, 0, 100), 0);

  const espeak_ERROR r = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                      espeakCHARS_UTF8, nullptr, nullptr);
  espeak_Synchronize();
  espeak_Terminate();
  if (r != EE_OK || g_samples.empty()) {
    std::fprintf(stderr, "hlxk_tts: no speech was made\n");
    return 2;
  }
  if (!WriteWav(out, rate, g_samples)) {
    std::fprintf(stderr, "hlxk_tts: cannot write %s\n", out.c_str());
    return 3;
  }
  return 0;
}
