// The speech helper hlxk_tts the build made for the tests that speak
// through it (HLXK_TTS_HELPER_PATH, set for those test programs), and
// whether it can speak here: built, and espeak-ng with its data installed.
#pragma once

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace hlxk::testing_support {

inline QString TtsHelperProgram() {
#ifdef HLXK_TTS_HELPER_PATH
  return QStringLiteral(HLXK_TTS_HELPER_PATH);
#else
  return {};
#endif
}

inline bool SpeechHelperCanSpeak() {
  const QString helper = TtsHelperProgram();
  if (helper.isEmpty() || !QFileInfo(helper).isExecutable()) return false;
  return !QStandardPaths::findExecutable("espeak-ng").isEmpty() ||
         QFileInfo::exists("/usr/lib/x86_64-linux-gnu/espeak-ng-data");
}

}  // namespace hlxk::testing_support
