// The weather overlay of a group: rain (act "下雨") or snow (act "下雪")
// drawn over the group's bounds every time the group's shapes are painted
// (TG::PaintWeather, defined in group_weather.cpp), act_value pixels apart;
// the random pattern changes on every paint.
#pragma once

namespace hlxk {

// Rain drops: vertical lines of this colour (RGB(200, 200, 200)).
inline constexpr int kRainColour = 0xC8C8C8;

}  // namespace hlxk
