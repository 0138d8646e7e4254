#pragma once
// Input scripts: one command a line, '#' starts a comment. Coordinates are
// reference units (X 0..1024 left to right, Y 0..768 bottom to top). The
// finger commands (down, move, up, cancel, glide, tap, drag) may name their
// finger first, 1 to 10 (`down 2 X Y`); without one they are finger 1.
#include <optional>
#include <string>
#include <vector>

namespace engine::script {

enum class Op {
    Wait,
    Down,
    Move,
    Up,
    Cancel,
    Glide,
    Tap,
    Drag,
    Back,
    Background,
    Foreground,
    Host,
    Shot,
    Dump,
    Expect,
    TapPicture
};

struct Command {
    Op op;
    int line = 0;
    int finger = 1;
    double x = 0, y = 0, x2 = 0, y2 = 0, seconds = 0;
    std::string text;                   // host name / shot or dump name / expected text
    std::string arg;                    // host text
    std::vector<std::string> pictures;  // tap-picture: the pictures looked for
};

// Parses a whole script; on the first bad line returns nullopt and sets
// `error` to "line N: ...".
constexpr int kScriptFingers = 10;

std::optional<std::vector<Command>> parseScript(const std::string& source, std::string& error);

}  // namespace engine::script
