/*
 * Stores the shown text and the program's own path as properties of the widget, so that reading
 * back can tell an untouched text from a typed one and convert only the latter.
 */
#include "platform/ui/path_text.h"

#include <QByteArray>
#include <QVariant>
#include <QWidget>

#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk::platform {

namespace {

constexpr const char* kShownText = "hlxkShownPathText";
constexpr const char* kModelPath = "hlxkModelPath";

}  // namespace

void ShowPathIn(QWidget* widget, const AnsiString& path) {
  const QString shown = GbkToQString(DisplayPath(path));
  widget->setProperty("text", shown);
  widget->setProperty(kShownText, shown);
  widget->setProperty(kModelPath, QByteArray::fromStdString(path));
}

AnsiString PathShownIn(const QWidget* widget) {
  const QString text = widget->property("text").toString();
  if (text.isEmpty()) return {};
  // Compared before trimming, so even an added blank sends the text through IncomingModelPath.
  if (text == widget->property(kShownText).toString()) return widget->property(kModelPath).toByteArray().toStdString();
  return IncomingModelPath(text.trimmed());
}

}  // namespace hlxk::platform
