// The weather overlay (rain or snow) that a group with the action "下雨" or
// "下雪" shows over its bounds.  The animation runtime installs the painter;
// until it does, groups draw no weather.
#pragma once

namespace hlxk {

namespace platform {
class TBitmap;
}
class TG;

using GroupWeatherPainter = void (*)(TG& group, platform::TBitmap& bitmap);

// Called by TG.Paint after the shapes; nullptr draws nothing.
extern GroupWeatherPainter PaintGroupWeather;

}  // namespace hlxk
