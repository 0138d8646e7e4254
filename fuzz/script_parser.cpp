// libFuzzer target: the input-script parser. Whatever the bytes, parsing
// returns a script whose numbers the player can use, or one short error.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/platform/script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = engine::script::parseScript(text, error);
    if (!script) {
        // "line N: why: " and at most 80 characters of the line.
        if (error.empty() || error.size() > 300) __builtin_trap();
        return 0;
    }
    for (const engine::script::Command& c : *script) {
        for (double v : {c.x, c.y, c.x2, c.y2})
            if (!std::isfinite(v)) __builtin_trap();
        if (!(c.seconds >= 0 && c.seconds <= 86400)) __builtin_trap();
        if (c.line < 1) __builtin_trap();
    }
    return 0;
}
