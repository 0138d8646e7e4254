#pragma once
// The banner squeeze: the host asks for a strip of the screen by sending
// its banner value; the running scene is squeezed vertically towards the
// edge away from the banner.
#include <optional>
#include <string>
#include <string_view>

namespace HostBanner {

// The banner value in a host text: leading blanks and one sign allowed,
// digits up to the first non-digit. Empty when the text has no digits or
// the value lies outside 0..100 (a banner cannot need more than the whole
// screen).
std::optional<int> parseBannerValue(std::string_view text);
// A host text cut to a length that fits a log line.
std::string shortenedForLog(std::string_view text);

}  // namespace HostBanner

// The host's ScaleMyView callback: ScalePixels := n + 1, then the squeeze
// (demoClass::ScaleMyView_Global). A text that is not a banner value is
// ignored with a log line.
void ScaleMyView(std::string_view text);
