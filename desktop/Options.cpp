/*
 * Walks argv once from left to right, filling an Options that starts from its defaults, and gives
 * up at the first argument it cannot take. Flags set a bool; an option with a value takes the next
 * argument through one lambda, which also runs the shared value check, and the size and seed are
 * then parsed further. A repeated option overwrites the earlier one. Nothing is looked up on disk
 * here, so a wrong path or demo name passes and is met later, in the runner.
 */
#include "Options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "OptionValues.h"

namespace desktop {

// The size default and limits are typed into this text by hand, so a change to Options or to the
// window side constants has to be made here too.
const char* usageText() {
    return "usage: animal-dentist [--headless] [--script FILE] [--shots DIR] [--log FILE] [--data DIR]\n"
           "                      [--resources DIR] [--size WxH] [--seed N] [--check-assets] [--strict]\n"
           "                      [--render-every-frame] [--demo NAME] [--verbose] [--help] [--version]\n"
           "\n"
           "  --headless            no window: offscreen video, dummy audio, a fixed 1/60 s clock\n"
           "  --script FILE         play an input script, then exit (0, or 3 when an expect fails)\n"
           "  --shots DIR           where the script's shot command writes NAME.png\n"
           "  --log FILE            write every log line to FILE (default: animal-dentist.log in the\n"
           "                        data folder); the terminal shows only warnings and errors\n"
           "  --data DIR            the writable folder (user defaults, saved pictures)\n"
           "  --resources DIR       the folder of pictures, sounds and particle files\n"
           "  --size WxH            window size in pixels (default 768x1024; each side 64 to 4096)\n"
           "  --seed N              repeatable random numbers\n"
           "  --check-assets        load every asset the game names, report, exit non-zero on any failure\n"
           "  --strict              exit 4 on the first error line (an asset that cannot be loaded, a\n"
           "                        failed assertion, a shot that cannot be written, an unknown host name)\n"
           "  --render-every-frame  headless: draw every frame, not only when pixels are needed\n"
           "  --demo NAME           show a demo scene instead of the game: render, gestures, menus, mask,\n"
           "                        scroll, alert, progress\n"
           "  --verbose             every log line on the terminal too (the game's own lines, host\n"
           "                        calls, sounds)\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Captures i by reference and moves it on, so the loop does not read the value as an
        // option: for "--size 800x600" at 1 and 2, the loop goes on at 3.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + std::string(a) + " needs a value";
                return false;
            }
            // The field is overwritten before the check; that does no harm, as a refusal drops the
            // whole Options.
            out = argv[++i];
            return checkOptionValue(a, out, error);
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--check-assets")
            o.checkAssets = true;
        else if (a == "--strict")
            o.strict = true;
        else if (a == "--render-every-frame")
            o.renderEveryFrame = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--script") {
            // The lambda has already set `error`, so returning nullopt is enough.
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--shots") {
            if (!value(o.shots)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.logFile)) return std::nullopt;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--demo") {
            if (!value(o.demo)) return std::nullopt;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseWindowSize(v, o.width, o.height, error)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // The generator takes an unsigned 64-bit seed: plain digits only,
            // no sign, nothing that wraps or overflows.
            uint64_t n = 0;
            // For "12abc" the parse succeeds with 12 but stops at the a, so the end is compared as
            // well; one above the largest seed comes back as an error code.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size()) {
                error = "bad --seed " + v + " (expected a whole number from 0 to 18446744073709551615)";
                return std::nullopt;
            }
            // The optional keeps `--seed 0` apart from no seed at all.
            o.seed = n;
        } else {
            // Names are compared whole, so "--size=800x600" and any bare word end here.
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace desktop
