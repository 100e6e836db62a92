/*
 * Defines the shared painter pointer, null until one is installed.
 */
#include "runtime/group_weather.h"

namespace hlxk {

GroupWeatherPainter PaintGroupWeather = nullptr;

}  // namespace hlxk
