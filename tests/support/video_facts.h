// What a made video is, read by tools other than the program's own: ffprobe
// for its streams and a walk over the file's top-level boxes for where the
// index stands.  Shared by the tests of every builder that writes a video.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <ostream>

namespace hlxk::testing_support {

struct TVideoFacts {
  bool ok = false;
  double seconds = 0;       // the container's duration
  double videoSeconds = 0;  // the video stream's
  double soundSeconds = 0;  // the first sound stream's
  QString videoCodec, pixelFormat, soundCodec;
  int width = 0, height = 0, videoFrames = 0;
  int videoStreams = 0, soundStreams = 0;
  // The top-level boxes in file order ("ftyp", "moov", "mdat" …).
  QStringList boxes;
  // The index (moov) comes before the media data (mdat): a browser can
  // start playing while the file is still coming.
  bool IndexFirst() const {
    const qsizetype moov = boxes.indexOf("moov");
    const qsizetype mdat = boxes.indexOf("mdat");
    return moov >= 0 && mdat >= 0 && moov < mdat;
  }
};

inline std::ostream& operator<<(std::ostream& os, const TVideoFacts& f) {
  return os << "video " << f.videoCodec.toStdString() << "/" << f.pixelFormat.toStdString() << " "
            << f.width << "x" << f.height << " " << f.videoFrames << " frames, "
            << f.videoSeconds << " s; sound " << f.soundCodec.toStdString() << " " << f.soundSeconds
            << " s; "
            << f.seconds << " s; boxes " << f.boxes.join(',').toStdString();
}

inline bool HaveFfprobe() { return !QStandardPaths::findExecutable("ffprobe").isEmpty(); }

inline QStringList TopLevelBoxes(const QString& fsPath) {
  QStringList boxes;
  QFile f(fsPath);
  if (!f.open(QIODevice::ReadOnly)) return boxes;
  qint64 at = 0;
  const qint64 size = f.size();
  while (at + 8 <= size && boxes.size() < 64) {
    f.seek(at);
    const QByteArray head = f.read(16);
    if (head.size() < 8) break;
    const auto byte = [&head](int i) { return static_cast<quint64>(static_cast<uchar>(head[i])); };
    quint64 length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    if (length == 1 && head.size() == 16) {
      length = 0;
      for (int i = 8; i < 16; ++i) length = length << 8 | byte(i);
    } else if (length == 0) {
      length = static_cast<quint64>(size - at);
    }
    boxes << QString::fromLatin1(head.mid(4, 4));
    if (length < 8) break;
    at += static_cast<qint64>(length);
  }
  return boxes;
}

inline TVideoFacts VideoFactsOf(const QString& fsPath) {
  TVideoFacts facts;
  QProcess probe;
  probe.start(QStringLiteral("ffprobe"),
              {"-v", "error", "-count_frames", "-show_entries",
               "stream=codec_type,codec_name,pix_fmt,width,height,nb_read_frames,duration:"
               "format=duration",
               "-of", "json", fsPath});
  if (!probe.waitForFinished(120000) || probe.exitCode() != 0) return facts;
  const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
  facts.seconds = root["format"].toObject()["duration"].toString().toDouble();
  for (const QJsonValue& v : root["streams"].toArray()) {
    const QJsonObject s = v.toObject();
    if (s["codec_type"].toString() == "video") {
      if (facts.videoStreams++ > 0) continue;
      facts.videoCodec = s["codec_name"].toString();
      facts.pixelFormat = s["pix_fmt"].toString();
      facts.width = s["width"].toInt();
      facts.height = s["height"].toInt();
      facts.videoFrames = s["nb_read_frames"].toString().toInt();
      facts.videoSeconds = s["duration"].toString().toDouble();
    } else if (s["codec_type"].toString() == "audio") {
      if (facts.soundStreams++ > 0) continue;
      facts.soundCodec = s["codec_name"].toString();
      facts.soundSeconds = s["duration"].toString().toDouble();
    }
  }
  facts.boxes = TopLevelBoxes(fsPath);
  facts.ok = true;
  return facts;
}

// A video in the program's format: H.264 4:2:0 with the index first, AAC
// sound when it has sound.
inline bool IsProgramFormat(const TVideoFacts& f) {
  return f.ok && f.videoCodec == "h264" && f.pixelFormat == "yuv420p" && f.width % 2 == 0 &&
         f.height % 2 == 0 && f.IndexFirst() && (f.soundStreams == 0 || f.soundCodec == "aac");
}

}  // namespace hlxk::testing_support
