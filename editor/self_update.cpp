// The program's own update, desktop shortcut and demonstration document.
#include "editor/self_update.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "editor/settings_file.h"
#include "foundation/background_download.h"
#include "foundation/package_signature.h"
#include "foundation/packed_file.h"
#include "platform/data_folder.h"
#include "platform/desktop_entry.h"
#include "platform/paths.h"
#include "platform/program_restart.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The largest program file an update may carry.
constexpr std::int64_t kMaxProgramBytes = std::int64_t{1} << 30;

// Accepts digits with blanks around them and, at the end, line breaks, as a downloaded text may
// have. At most 18 digits pass, so n cannot overflow 64 bits. A sign or an empty text fails, and
// out is then left unchanged.
bool ParseBuild(std::string_view text, unsigned long long& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && std::string_view(" \t\r\n").find(text.back()) != std::string_view::npos)
    text.remove_suffix(1);
  if (text.empty() || text.size() > 18) return false;
  unsigned long long n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  out = n;
  return true;
}

void RemoveModelFile(const AnsiString& path) { QFile::remove(platform::ModelToQPath(path)); }

}  // namespace

// The line ReadUpdateBuildLine looks for at the very end of a program file. The leading line feed
// parts it from whatever bytes come before. Nothing is checked here: a build that is not all
// digits, or a channel not all small letters, is refused only on reading.
std::string UpdateBuildLine(std::string_view build, std::string_view channel) {
  return "\nhlxk-update build=" + std::string(build) + " channel=" + std::string(channel) + "\n";
}

// Looks only at the last line, so the same words elsewhere in the program do not count. build and
// channel are written only after every check has passed.
bool ReadUpdateBuildLine(std::string_view program, std::string& build, std::string& channel) {
  if (program.size() < 2 || program.back() != '\n') return false;
  const std::string_view body = program.substr(0, program.size() - 1);
  const size_t start = body.rfind('\n');
  if (start == std::string_view::npos) return false;
  const std::string_view line = body.substr(start + 1);
  // The 2 stands for the line feeds before and after the line, which the limit includes.
  if (line.size() + 2 > kUpdateBuildLineMax) return false;
  constexpr std::string_view kBuild = "hlxk-update build=", kChannel = " channel=";
  if (line.substr(0, kBuild.size()) != kBuild) return false;
  const size_t at = line.find(kChannel);
  if (at == std::string_view::npos) return false;
  const std::string_view digits = line.substr(kBuild.size(), at - kBuild.size());
  const std::string_view name = line.substr(at + kChannel.size());
  unsigned long long n = 0;
  // The strict digit test is needed besides ParseBuild, which would let blanks through: "build=
  // 12" is refused here.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos ||
      !ParseBuild(digits, n))
    return false;
  if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos)
    return false;
  build = std::string(digits);
  channel = std::string(name);
  return true;
}

// Compares as numbers, so "10" is newer than "9", which a text comparison would deny. Equal builds
// are not newer, and an unreadable build on either side gives false.
bool IsNewerBuild(std::string_view offered, std::string_view ours) {
  unsigned long long a = 0, b = 0;
  return ParseBuild(offered, a) && ParseBuild(ours, b) && a > b;
}

TProgramRestarter& ProgramRestart() {
  struct PlatformRestart final : TProgramRestarter {
    void Restart(const QString& programFile) override { platform::RequestRestart(programFile); }
  };
  static PlatformRestart restart;
  return restart;
}

// Without an application object the path stays empty, and Install then refuses to write.
TSelfUpdate::TSelfUpdate()
    : ProgramFile(QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString()) {}

TSelfUpdate::~TSelfUpdate() = default;

AnsiString TSelfUpdate::PackedFile() const { return ExeDir + "\\hlxk.wzp"; }

AnsiString TSelfUpdate::SignatureFile() const { return PackedFile() + AnsiString(kSignatureSuffix); }

// Shared by both ways of fetching, so they ask for the same signed package. It stays packed on
// disk; Install unpacks it.
DownloadRequest TSelfUpdate::Request() const {
  DownloadRequest r{HelperPackageAddress(kUpdatePackageOnService), PackedFile(), {}};
  r.signedPackage = true;
  return r;
}

bool TSelfUpdate::FetchQuietly(AnsiString* error) {
  // The old pair goes first, so after a failed download Ready cannot answer for a package fetched
  // earlier.
  Discard();
  return DownloadQuietly(Request(), error);
}

bool TSelfUpdate::FetchWithDialog() {
  Discard();
  return DownloadWithDialog(Request());
}

// Reads and verifies both files anew at each call and remembers nothing. Install therefore repeats
// the check on the bytes it reads itself.
bool TSelfUpdate::Ready() const {
  std::string packed, signature;
  if (!platform::ReadWholeFile(PackedFile(), packed, kMaxProgramBytes).ok) return false;
  if (!platform::ReadWholeFile(SignatureFile(), signature, 1024).ok) return false;
  return VerifyPackageSignature(packed, signature);
}

void TSelfUpdate::Discard() {
  RemoveModelFile(PackedFile());
  RemoveModelFile(SignatureFile());
}

// Replaces the program file only after the signature, the unpacking, the ELF mark, the channel and
// the build have all passed, in that order. It does not restart the program.
platform::FileResult TSelfUpdate::Install() {
  std::string packed, signature, program;
  const bool read = platform::ReadWholeFile(PackedFile(), packed, kMaxProgramBytes).ok &&
                    platform::ReadWholeFile(SignatureFile(), signature, 1024).ok;
  const bool genuine = read && VerifyPackageSignature(packed, signature);
  // The program comes out of the bytes that were checked, never out of the
  // file again.
  const bool unpacked = genuine && UnpackBytes(packed, program) && program.size() > 4 &&
                        program.compare(0, 4, "\x7f" "ELF") == 0;
  // Done before any return: the package is used up whatever the outcome, and another attempt needs
  // a new download.
  Discard();
  if (!genuine) return platform::FileResult::Failed("升级文件签名不符，没有安装。"_gbk);
  if (!unpacked) return platform::FileResult::Failed("升级文件不是本程序，没有安装。"_gbk);
  // Which build it is comes from the signed bytes alone.
  std::string build, channel;
  // A correctly signed package is still refused when it belongs to another channel or carries the
  // same or an older build.
  if (!ReadUpdateBuildLine(program, build, channel) || channel != kUpdateChannel ||
      !IsNewerBuild(build, OwnBuild))
    return platform::FileResult::Failed("升级文件不是更新的版本，没有安装。"_gbk);
  if (ProgramFile.isEmpty()) return platform::FileResult::Failed("找不到程序文件，没有安装。"_gbk);
  return platform::WriteWholeFsFile(ProgramFile, program);
}

// True means only that the reading has started. The answer comes later through
// UpdateCheckAnswered, and does not come at all when the reading fails or this object is gone by
// then.
bool TSelfUpdate::CheckForUpdate(std::string_view ours, TUpdateCheckAnswer& answer) {
  const AnsiString address = HelperPackageAddress(kUpdateBuildOnService);
  if (!IsWebAddress(address)) return false;
  auto* read = new TRead_Adv(ExeDir, false, 0, {}, address);
  std::weak_ptr<int> alive = alive_;
  // ours is copied because the caller's text may be gone when the reading ends. answer is held by
  // reference, so it must live at least as long as this object or until the reading is done.
  read->OnDone = [alive, ours = AnsiString(ours), &answer](TRead_Adv& done) {
    if (alive.expired() || !done.Succeeded) return;
    answer.UpdateCheckAnswered(IsNewerBuild(done.ResultText, ours));
  };
  read->Start();
  return true;
}

bool FetchDemoDocument(const AnsiString& exeDir) {
  DownloadRequest r{HelperPackageAddress(kDemoPackageOnService), exeDir + "\\demo.wzp",
                    exeDir + "\\demo.hl"};
  r.signedPackage = true;
  DownloadWithDialog(r);
  // The result is whether the document is there afterwards, not what the dialog returned.
  return platform::FileExists(r.target);
}

QByteArray ProgramIconPng() {
  QImage icon(256, 256, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the corners outside the rounded square must be
  // cleared.
  icon.fill(Qt::transparent);
  {
    // The painter lives in its own block so that it has finished with the image before the image
    // is saved.
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 196, 40));
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    // A brush stroke and a film frame: drawing that moves.
    p.setBrush(QColor(40, 120, 220));
    p.drawRoundedRect(QRectF(40, 150, 176, 70), 14, 14);
    p.setBrush(QColor(255, 255, 255));
    // Five holes with left edges at 52, 86, 120, 154 and 188; the last ends at 206, inside the
    // frame's right edge at 216.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(52 + i * 34, 160, 18, 12));
    QPainterPath stroke;
    stroke.moveTo(52, 120);
    stroke.cubicTo(90, 30, 150, 140, 204, 48);
    p.setPen(QPen(QColor(220, 40, 60), 22, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  icon.save(&buffer, "PNG");
  return png;
}

platform::FileResult CreateDesktopShortcut(const QString& programFsPath, const AnsiString& name) {
  platform::DesktopEntry e;
  e.id = QString::fromLatin1(kDesktopEntryId.data(), kDesktopEntryId.size());
  e.name = platform::GbkToQString(name);
  e.program = programFsPath;
  const qsizetype slash = programFsPath.lastIndexOf(u'/');
  // "/opt/app/prog" gives "/opt/app/", the slash kept. A program directly under the root, or a
  // path without a slash, leaves the work folder unset.
  if (slash > 0) e.workFolder = programFsPath.left(slash + 1);
  e.iconPng = ProgramIconPng();
  e.mimeType = QString::fromLatin1(kDocumentMimeType.data(), kDocumentMimeType.size());
  e.mimeComment = QStringLiteral("智能趣画短片文档");
  e.mimeGlob = QStringLiteral("*.hl");
  return platform::InstallDesktopEntry(e);
}

// True when the settings file does not exist yet, which marks a first start; only then is the
// shortcut made. The file is not created here, so the answer stays true until it has been written.
bool CheckInstallLocation() {
  const AnsiString settings = platform::ProgramFolderModelPath() + "\\" + AnsiString(kSettingsFileName);
  if (platform::FileExists(settings)) return false;
  // A data folder chosen through HLXK_HOME (a portable copy, a test) leaves
  // the user's desktop alone.
  if (qEnvironmentVariableIsEmpty("HLXK_HOME") && QCoreApplication::instance() != nullptr)
    CreateDesktopShortcut(QCoreApplication::applicationFilePath(), "趣画"_gbk);
  return true;
}

}  // namespace hlxk
