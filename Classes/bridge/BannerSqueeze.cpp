/*
 * Turns the host's text into a vertical squeeze of the scene: the number is parsed and
 * range-checked, stored in ScalePixels, then applied by demoClass. A rejected text changes
 * nothing.
 */
#include "bridge/BannerSqueeze.h"

#include <cctype>

#include "bridge/BannerState.h"
#include "bridge/demoClass.h"
#include "engine/base/Log.h"

namespace HostBanner {

std::optional<int> parseBannerValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // Steps past either sign. A second one, as in "+-5", is no digit and makes the result empty.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    size_t digits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
        // Stopping here keeps long input from overflowing: "12345" stays at 1234, which the range
        // check still rejects.
        if (value <= 1000) value = value * 10 + (text[i] - '0');  // past 1000 it is out of range anyway
    }
    if (digits == 0) return std::nullopt;
    if (negative) value = -value;
    if (value < 0 || value > 100) return std::nullopt;
    return static_cast<int>(value);
}

// Counts bytes; a cut text is 43 long with its dots.
std::string shortenedForLog(std::string_view text) {
    constexpr size_t kMax = 40;
    return text.size() <= kMax ? std::string(text) : std::string(text.substr(0, kMax)) + "...";
}

}  // namespace HostBanner

void ScaleMyView(std::string_view text) {
    std::optional<int> n = HostBanner::parseBannerValue(text);
    if (!n) {
        engine::log("ScaleMyView: ignored \"%s\", not a banner value from 0 to 100", HostBanner::shortenedForLog(text));
        return;
    }
    // Must be set before the call below, which reads it. 0..100 becomes 1..101.
    ScalePixels = static_cast<float>(*n + 1);
    demoClass::ScaleMyView_Global();
    engine::log("%d View Scale", *n);
}
