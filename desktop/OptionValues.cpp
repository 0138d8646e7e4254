/*
 * Checks option values by their form alone and, on a refusal, returns false with a printable
 * reason in `error`. The size check splits its text at the first x and gives each half to one
 * digit parser.
 */
#include "OptionValues.h"

#include <charconv>

namespace desktop {
namespace {

// Plain digits, at least one, as a side in range.
bool side(std::string_view digits, int& out) {
    if (digits.empty()) return false;
    // from_chars would read a minus sign for an int, so anything but a digit is refused first.
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return ec == std::errc() && end == digits.data() + digits.size() && out >= kSmallestWindowSide &&
           out <= kLargestWindowSide;
}

}  // namespace

bool parseWindowSize(std::string_view text, int& width, int& height, std::string& error) {
    const size_t x = text.find_first_of("xX");
    int w = 0, h = 0;
    // In "768x1024x2" the second half is "1024x2", which the digit check refuses.
    if (x == std::string_view::npos || !side(text.substr(0, x), w) || !side(text.substr(x + 1), h)) {
        error = "bad --size " + std::string(text) + " (expected WxH in plain digits, each side from " +
                std::to_string(kSmallestWindowSide) + " to " + std::to_string(kLargestWindowSide) +
                " pixels, e.g. 768x1024)";
        return false;
    }
    // Written only once both sides have passed, so a refused size leaves the caller's values as
    // they were.
    width = w;
    height = h;
    return true;
}

bool checkOptionValue(std::string_view option, std::string_view value, std::string& error) {
    if (value.empty()) {
        error = "option " + std::string(option) + " needs a value, not an empty one";
        return false;
    }
    if (value.starts_with("--")) {
        error = "option " + std::string(option) + " needs a value, not the option " + std::string(value) +
                " (a name that starts with -- is written ./" + std::string(value) + ")";
        return false;
    }
    return true;
}

}  // namespace desktop
