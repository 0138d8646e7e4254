#pragma once
// Readable names for parameterised test cases, so that a failure reads
// "Delays/DelayedCall.FiresOnItsFrame/Delay0_35" rather than ".../4".
// GoogleTest takes letters, digits and '_' only: signs and spaces become
// "Minus", "Plus" and "Space", anything else '_'.
#include <sstream>
#include <string>
#include <string_view>

namespace casenames {

inline std::string sanitize(std::string_view text) {
    std::string out;
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += c;
        else if (c == '-')
            out += "Minus";
        else if (c == '+')
            out += "Plus";
        else if (c == ' ')
            out += "Space";
        else
            out += '_';
    }
    return out.empty() ? "_" : out;
}

// The parts written one after the other, then sanitised:
// caseName("From", -90, "To", 0.5) is "FromMinus90To0_5".
template <class... Parts>
std::string caseName(const Parts&... parts) {
    std::ostringstream os;
    (os << ... << parts);
    return sanitize(os.str());
}

}  // namespace casenames
