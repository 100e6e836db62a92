/*
 * Names the output of a sound mix and plans an equal cut of a video with string work and
 * whole-number arithmetic, running no tool itself.
 */
#include "media/video_convert.h"

#include <algorithm>

#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

AnsiString MixedVideoName(std::string_view video) {
  return platform::ChangeFileExt(video, "") + "_merge" + platform::ExtractFileExt(video);
}

std::vector<TSplitPiece> EqualSplitPlan(std::string_view source, int totalSeconds, int pieces, int overlap) {
  const int n = std::clamp(pieces, 1, 10000);
  const int o = std::clamp(overlap, 0, 100);
  const int p = std::max(totalSeconds, 0) / n;
  const size_t dot = source.rfind('.');
  const AnsiString base(dot == std::string_view::npos ? source : source.substr(0, dot));
  const AnsiString ext(dot == std::string_view::npos ? std::string_view() : source.substr(dot + 1));
  std::vector<TSplitPiece> plan;
  plan.reserve(static_cast<size_t>(n));
  // 100 seconds in 3 pieces with overlap 5 gives p = 33: starts 0, 33 and 66, lengths 38, 38 and
  // 133.
  for (int i = 1; i <= n; ++i)
    plan.push_back({base + "_cut_" + IntToText(i) + "." + ext, (i - 1) * p, i == n ? p + 100 : p + o});
  return plan;
}

}  // namespace hlxk
