#pragma once
// The checks of the command line's values, each with the reason it gives
// when it refuses one (the caller exits 2 with it).
#include <string>
#include <string_view>

namespace desktop {

// The window's sides, in pixels. Beyond 4096 a side costs hundreds of
// megabytes of frame buffers for no picture a screen shows.
inline constexpr int kSmallestWindowSide = 64;
inline constexpr int kLargestWindowSide = 4096;

// "WxH" (or "WXH"): two whole numbers of plain digits, nothing before,
// between or after them (no sign, no space), each side from
// kSmallestWindowSide to kLargestWindowSide. A number too large for an int
// is refused, never wrapped.
bool parseWindowSize(std::string_view text, int& width, int& height, std::string& error);

// The value given to an option that takes one. An empty one would quietly
// mean the default (the user's real data folder, no script at all), and
// one that starts with "--" is the next option with the value forgotten
// (`--data --headless`); both are refused.
bool checkOptionValue(std::string_view option, std::string_view value, std::string& error);

}  // namespace desktop
