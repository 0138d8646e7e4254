#pragma once
// The command line of animal-dentist.
#include <optional>
#include <string>

namespace desktop {

struct Options {
    bool headless = false;
    std::string script;
    std::string shots = ".";
    std::string logFile;
    std::string dataDir;
    std::string resources;
    int width = 768;
    int height = 1024;
    std::optional<unsigned long long> seed;
    std::string demo;  // a demo scene instead of the game
    bool checkAssets = false;
    bool strict = false;  // exit 4 on the first error line
    bool renderEveryFrame = false;
    bool verbose = false;  // every log line on the terminal, not only warnings and errors
    bool help = false;
    bool version = false;
};

// Parses argv; on a bad command line returns nullopt and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

}  // namespace desktop
