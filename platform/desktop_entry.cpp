// Desktop entry, icon and document MIME type below the XDG data home.
#include "platform/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/gbk.h"

namespace hlxk::platform {

using namespace hlxk::literals;

QString XdgDataHome() {
  QString home = qEnvironmentVariable("XDG_DATA_HOME");
  if (home.isEmpty() || !QDir::isAbsolutePath(home))
    home = QDir::homePath() + QStringLiteral("/.local/share");
  home = QDir::cleanPath(home);
  return home;
}

// Two layers of escaping go on in this order, since the second must also double the backslashes
// the first has added. For example /a$b becomes "/a\$b" and then "/a\\$b", and a single backslash
// in the path ends up as four.
QString DesktopExecArgument(const QString& fsPath) {
  QString quoted;
  quoted.reserve(fsPath.size() + 8);
  for (const QChar c : fsPath) {
    // An accepted path yields at least the two quotes, so an empty result can only mean refusal,
    // which InstallDesktopEntry tests for.
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return {};
    // Inside double quotes, these four take a backslash (Exec rules) ...
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    // ... and a percent sign, being a field code, is doubled.
    if (c == u'%') quoted += u'%';
    quoted += c;
  }
  quoted = u'"' + quoted + u'"';
  // The key's value is a string, whose own escape is the backslash.
  quoted.replace(u'\\', QStringLiteral("\\\\"));
  return quoted;
}

namespace {

QString ValueText(const QString& text) {
  QString out = text;
  // Backslashes go first; done later, this would double the ones that the line break and tab
  // escapes bring in.
  out.replace(u'\\', QStringLiteral("\\\\"));
  out.replace(u'\n', QStringLiteral("\\n"));
  out.replace(u'\r', QStringLiteral("\\r"));
  out.replace(u'\t', QStringLiteral("\\t"));
  return out;
}

QString XmlText(const QString& text) { return text.toHtmlEscaped(); }

FileResult Write(const QString& fsPath, const QByteArray& bytes) {
  // The writer puts its temporary beside the target, so the parent folder has to exist before it
  // opens.
  if (!QDir().mkpath(QFileInfo(fsPath).absolutePath()))
    return FileResult::Failed("不能建立文件夹："_gbk + QStringToGbk(QFileInfo(fsPath).absolutePath()));
  return WriteWholeFsFile(fsPath, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// mimeapps.list with `type=<desktop>;` in [Default Applications]; all other
// lines as they were.
QByteArray WithDefaultHandler(const QByteArray& old, const QString& type, const QString& desktop) {
  // The "=" belongs to the key, so that a type which is merely the beginning of a longer one does
  // not match that one's line.
  const QByteArray key = type.toUtf8() + '=';
  const QByteArray line = key + desktop.toUtf8() + ';';
  QList<QByteArray> lines = old.split('\n');
  // Text ending in a line break splits into a last empty piece. Dropping it keeps the file from
  // gaining a blank line on each install, as the return adds the final break again.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  QList<QByteArray> out;
  bool inDefaults = false, placed = false;
  for (const QByteArray& l : lines) {
    const QByteArray t = l.trimmed();
    if (t.startsWith('[')) {
      // The section ends here without a line for the type, so the new one goes in just before the
      // next header.
      if (inDefaults && !placed) {
        out.append(line);
        placed = true;
      }
      inDefaults = t == "[Default Applications]";
    } else if (inDefaults && t.startsWith(key)) {
      // The first line for the type is replaced where it stands, and further ones are dropped.
      if (!placed) out.append(line);
      placed = true;
      continue;
    }
    out.append(l);
  }
  // Either the file ended inside the section, which needs just the line, or it had no such section
  // and gets the header too.
  if (!placed) {
    if (!inDefaults) out.append("[Default Applications]");
    out.append(line);
  }
  return out.join('\n') + '\n';
}

}  // namespace

// The files are written in sequence and the first failure returns at once, leaving those already
// written in place. The icon precedes the entry that names it, and the default handler comes after
// both the entry and the type it links.
FileResult InstallDesktopEntry(const DesktopEntry& e) {
  const QString exec = DesktopExecArgument(e.program);
  // The id becomes part of file names, so a "/" in it would lead into another folder.
  if (exec.isEmpty() || e.id.isEmpty() || e.id.contains(u'/'))
    return FileResult::Failed("程序路径不能用于桌面快捷方式："_gbk + QStringToGbk(e.program));
  const QString home = XdgDataHome();
  const QString desktopName = e.id + QStringLiteral(".desktop");

  if (!e.iconPng.isEmpty()) {
    const FileResult r =
        Write(home + QStringLiteral("/icons/hicolor/256x256/apps/") + e.id + QStringLiteral(".png"), e.iconPng);
    if (!r) return r;
  }

  QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
  text += QStringLiteral("Name=") + ValueText(e.name) + u'\n';
  // %f stays outside the quoted argument, where it is a field code for the opened file; percent
  // signs of the path itself were doubled.
  text += QStringLiteral("Exec=") + exec + QStringLiteral(" %f\n");
  // TryExec is a plain path and not a command line, so it takes only the string escapes, without
  // quotes or doubled percent signs.
  text += QStringLiteral("TryExec=") + ValueText(e.program) + u'\n';
  if (!e.workFolder.isEmpty()) text += QStringLiteral("Path=") + ValueText(e.workFolder) + u'\n';
  if (!e.iconPng.isEmpty()) text += QStringLiteral("Icon=") + ValueText(e.id) + u'\n';
  text += QStringLiteral("Terminal=false\nCategories=Graphics;Education;\n");
  if (!e.mimeType.isEmpty()) text += QStringLiteral("MimeType=") + ValueText(e.mimeType) + QStringLiteral(";\n");
  FileResult r = Write(home + QStringLiteral("/applications/") + desktopName, text.toUtf8());
  if (!r || e.mimeType.isEmpty()) return r;

  // The three texts go into one arg call, which fills the places in a single pass, so a "%2"
  // inside the type is not taken for a place.
  const QString xml =
      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                     "  <mime-type type=\"%1\">\n"
                     "    <comment>%2</comment>\n"
                     "    <glob pattern=\"%3\"/>\n"
                     "  </mime-type>\n"
                     "</mime-info>\n")
          .arg(XmlText(e.mimeType), XmlText(e.mimeComment), XmlText(e.mimeGlob));
  const QString mimeFolder = home + QStringLiteral("/mime");
  r = Write(mimeFolder + QStringLiteral("/packages/") + e.id + QStringLiteral(".xml"), xml.toUtf8());
  if (!r) return r;

  const QString listPath = home + QStringLiteral("/applications/mimeapps.list");
  QByteArray old;
  if (QFile f(listPath); f.open(QIODevice::ReadOnly)) old = f.read(1 << 20);
  r = Write(listPath, WithDefaultHandler(old, e.mimeType, desktopName));
  if (!r) return r;

  // The desktop's type database is rebuilt when its tool is there (an
  // argument list, no shell); without it the type is picked up later.
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  if (!tool.isEmpty()) {
    QProcess p;
    p.start(tool, {mimeFolder});
    // The wait is bounded at 5 seconds for the start and 20 for the run. The tool's outcome does
    // not touch r, since the files are already written.
    if (p.waitForStarted(5000) && !p.waitForFinished(20000)) p.kill();
    // Gives a killed process up to a second to end before p is destroyed; returns at once when it
    // has already finished.
    p.waitForFinished(1000);
  }
  return r;
}

}  // namespace hlxk::platform
