// animal-dentist: the desktop and headless binary.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "GameEntry.h"
#include "Options.h"
#include "Runner.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = desktop::parseOptions(argc, argv, error);
    if (!options) {
        // The reason comes before the usage text, both on stderr; 2 is also what run returns for a
        // bad script.
        std::fprintf(stderr, "animal-dentist: %s\n\n%s", error.c_str(), desktop::usageText());
        return 2;
    }
    // Requested help goes to stdout with exit code 0, and wins when --version is given too.
    if (options->help) {
        std::fputs(desktop::usageText(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("animal-dentist %s\n", AD_VERSION);
        return 0;
    }
    return desktop::run(*options);
}
