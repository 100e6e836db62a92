// Date and time stamps for file names and the languages' date functions.
#include <QDate>
#include <cmath>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

constexpr double kMsPerDay = 86400000.0;

qint64 EpochJulianDay() {
  static const qint64 day = QDate(1899, 12, 30).toJulianDay();
  return day;
}

AnsiString N(int v) { return IntToText(v); }
AnsiString Z(int v, int width) { return IntToTextPadded(v, width); }

}  // namespace

TDateTimeParts DecodeDateTime(double dateTime) {
  TDateTimeParts p;
  if (!std::isfinite(dateTime) || std::fabs(dateTime) > 3.0e6) return p;  // beyond year 9999
  // The day is the whole part, the time the fraction (of its absolute value
  // for days before 1899-12-30), rounded to the millisecond.
  double whole = std::trunc(dateTime);
  long long ms = std::llround(std::fabs(dateTime - whole) * kMsPerDay);
  if (ms >= static_cast<long long>(kMsPerDay)) {
    ms -= static_cast<long long>(kMsPerDay);
    whole += dateTime < 0 ? -1 : 1;
  }
  const QDate date = QDate::fromJulianDay(EpochJulianDay() + static_cast<qint64>(whole));
  if (date.isValid()) {
    p.year = date.year();
    p.month = date.month();
    p.day = date.day();
  }
  p.hour = static_cast<int>(ms / 3600000);
  p.minute = static_cast<int>(ms / 60000 % 60);
  p.second = static_cast<int>(ms / 1000 % 60);
  p.ms = static_cast<int>(ms % 1000);
  return p;
}

double EncodeDateTime(const TDateTimeParts& parts) {
  const QDate date(parts.year, parts.month, parts.day);
  const double days = date.isValid() ? static_cast<double>(date.toJulianDay() - EpochJulianDay()) : 0;
  const double time =
      ((parts.hour * 60.0 + parts.minute) * 60.0 + parts.second) * 1000.0 + parts.ms;
  // Before 1899-12-30 the time of day counts away from zero, as the
  // platform keeps it.
  return days < 0 ? days - time / kMsPerDay : days + time / kMsPerDay;
}

AnsiString DateStamp(double dateTime) {
  const TDateTimeParts p = DecodeDateTime(dateTime);
  return N(p.year) + "_" + N(p.month) + "_" + N(p.day);
}

AnsiString DateTimeStamp(double dateTime) {
  const TDateTimeParts p = DecodeDateTime(dateTime);
  return DateStamp(dateTime) + "_" + N(p.hour) + "_" + N(p.minute) + "_" + N(p.second);
}

AnsiString DateTimeMsStamp(double dateTime) {
  return DateTimeStamp(dateTime) + "_" + N(DecodeDateTime(dateTime).ms);
}

AnsiString ShortTimeStamp(double dateTime) {
  const TDateTimeParts p = DecodeDateTime(dateTime);
  return Z(p.month, 2) + Z(p.day, 2) + Z(p.hour, 2) + Z(p.minute, 2) + Z(p.second, 2);
}

AnsiString LongTimeStamp(double dateTime) {
  const TDateTimeParts p = DecodeDateTime(dateTime);
  return Z(p.year, 4) + Z(p.month, 2) + Z(p.day, 2) + Z(p.hour, 2) + Z(p.minute, 2) +
         Z(p.second, 2) + Z(p.ms, 6);
}

AnsiString DateText(double dateTime) {
  const TDateTimeParts p = DecodeDateTime(dateTime);
  return N(p.year) + "-" + N(p.month) + "-" + N(p.day);
}

AnsiString TimeText(double dateTime) {
  const TDateTimeParts p = DecodeDateTime(dateTime);
  return N(p.hour) + ":" + N(p.minute) + ":" + N(p.second);
}

AnsiString DateTimeText(double dateTime) { return DateText(dateTime) + " " + TimeText(dateTime); }

}  // namespace hlxk
