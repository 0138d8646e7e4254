#include "engine/platform/script/Script.h"

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <vector>

namespace engine::script {
namespace {

bool number(std::istringstream& in, double& out) {
    std::string tok;
    if (!(in >> tok)) return false;
    char* end = nullptr;
    out = std::strtod(tok.c_str(), &end);
    return *end == 0 && std::isfinite(out);
}

// Script coordinates are reference units; a real finger stays within a few
// hundred units of the frame. Beyond this a number is no place at all (1e39
// is no float, 1e30 overflows every pixel computation) and is refused.
constexpr double kFarthestCoordinate = 100000;

constexpr const char* kCoordinateRange = ", coordinates finite numbers from -100000 to 100000";

bool places(std::initializer_list<double> coordinates) {
    for (double v : coordinates)
        if (std::fabs(v) > kFarthestCoordinate) return false;
    return true;
}

// A day of game time is far more than any script needs, and its frame
// count (5 184 000) fits every integer the player counts in.
constexpr double kLongestSeconds = 24 * 3600;

bool duration(std::istringstream& in, double& out) {
    return number(in, out) && out >= 0 && out <= kLongestSeconds;
}

// A bad line is echoed in the error, cut short: a random file can hold
// megabytes on one line.
std::string shortened(const std::string& line) {
    constexpr size_t kLongest = 80;
    return line.size() <= kLongest ? line : line.substr(0, kLongest) + "...";
}

// The numbers of a finger command: `want` of them, or one more with the
// finger first (a whole number from 1 to kScriptFingers).
bool fingerNumbers(std::istringstream& in, size_t want, int& finger, double* out[]) {
    std::vector<double> got;
    double v = 0;
    std::string tok;
    while (in >> tok) {
        std::istringstream one(tok);
        if (!number(one, v)) return false;
        got.push_back(v);
    }
    size_t first = 0;
    if (got.size() == want + 1) {
        const double f = got[0];
        if (f != std::floor(f) || f < 1 || f > kScriptFingers) return false;
        finger = static_cast<int>(f);
        first = 1;
    } else if (got.size() != want) {
        return false;
    }
    for (size_t i = 0; i < want; ++i) *out[i] = got[first + i];
    return true;
}

bool inDuration(double s) {
    return s >= 0 && s <= kLongestSeconds;
}

std::string rest(std::istringstream& in) {
    std::string r;
    std::getline(in, r);
    size_t b = r.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = r.find_last_not_of(" \t\r");
    return r.substr(b, e - b + 1);
}

}  // namespace

std::optional<std::vector<Command>> parseScript(const std::string& source, std::string& error) {
    std::vector<Command> out;
    // Editors on some systems start a UTF-8 file with a byte-order mark,
    // which is invisible and would make the first command unknown.
    if (source.starts_with("\xEF\xBB\xBF")) {
        error = "line 1: the script starts with a UTF-8 byte-order mark (bytes EF BB BF); save it without one";
        return std::nullopt;
    }
    std::istringstream lines(source);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        Command c;
        c.line = n;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(n) + ": " + why + ": " + shortened(line);
            return std::nullopt;
        };
        auto noMore = [&] {
            std::string extra;
            return !(in >> extra);
        };
        if (word == "wait") {
            c.op = Op::Wait;
            if (!duration(in, c.seconds) || !noMore()) return fail("expected: wait SECONDS (0 to 86400)");
        } else if (word == "down" || word == "move" || word == "up" || word == "cancel") {
            c.op = word == "down" ? Op::Down : word == "move" ? Op::Move : word == "up" ? Op::Up : Op::Cancel;
            double* xy[] = {&c.x, &c.y};
            if (!fingerNumbers(in, 2, c.finger, xy) || !places({c.x, c.y}))
                return fail("expected: " + word + " [FINGER] X Y" + kCoordinateRange);
        } else if (word == "tap") {
            c.op = Op::Tap;
            double* xy[] = {&c.x, &c.y};
            if (!fingerNumbers(in, 2, c.finger, xy) || !places({c.x, c.y}))
                return fail(std::string("expected: tap [FINGER] X Y") + kCoordinateRange);
        } else if (word == "glide") {
            c.op = Op::Glide;
            double* xys[] = {&c.x, &c.y, &c.seconds};
            if (!fingerNumbers(in, 3, c.finger, xys) || !places({c.x, c.y}) || !inDuration(c.seconds))
                return fail(std::string("expected: glide [FINGER] X Y SECONDS (0 to 86400)") + kCoordinateRange);
        } else if (word == "drag") {
            c.op = Op::Drag;
            double* all[] = {&c.x, &c.y, &c.x2, &c.y2, &c.seconds};
            if (!fingerNumbers(in, 5, c.finger, all) || !places({c.x, c.y, c.x2, c.y2}) || !inDuration(c.seconds))
                return fail(std::string("expected: drag [FINGER] X1 Y1 X2 Y2 SECONDS (0 to 86400)") + kCoordinateRange);
        } else if (word == "back" || word == "background" || word == "foreground") {
            c.op = word == "back" ? Op::Back : word == "background" ? Op::Background : Op::Foreground;
            if (!noMore()) return fail("unexpected arguments");
        } else if (word == "host") {
            c.op = Op::Host;
            if (!(in >> c.text)) return fail("expected: host NAME [TEXT]");
            c.arg = rest(in);
        } else if (word == "shot" || word == "dump") {
            c.op = word == "shot" ? Op::Shot : Op::Dump;
            if (!(in >> c.text) || !noMore()) return fail("expected: " + word + " NAME");
            if (c.text.find('/') != std::string::npos || c.text.find("..") != std::string::npos)
                return fail("a " + word + " name is a plain file name");
        } else if (word == "tap-picture") {
            // Taps where a node stands whose place the script cannot know
            // beforehand (phase 3's germ lands where the random numbers say).
            c.op = Op::TapPicture;
            std::string name;
            while (in >> name) c.pictures.push_back(name);
            if (c.pictures.empty()) return fail("expected: tap-picture PICTURE...");
        } else if (word == "expect") {
            c.op = Op::Expect;
            c.text = rest(in);
            if (c.text.empty()) return fail("expected: expect TEXT");
        } else {
            return fail("unknown command '" + shortened(word) + "'");
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace engine::script
