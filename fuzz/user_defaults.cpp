// libFuzzer target: the user-defaults reader, on a file in a private
// folder. Whatever the file holds, the store stays within its bounds and a
// flush writes a file that reads back to the same values.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

namespace fs = std::filesystem;

namespace {
const fs::path& folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("ad-fuzz-defaults-" + std::to_string(::getpid()));
        fs::create_directories(d);
        engine::Log::setStderrEnabled(false);
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = folder() / "UserDefault.xml";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto& u = engine::UserDefault::instance();
    u.load(file.string());
    u.setFloatForKey("Scale_Ratio", 0.5f);
    const std::string before = u.getStringForKey("Scale_Ratio");
    if (u.flush()) {
        u.load(file.string());
        if (u.getStringForKey("Scale_Ratio") != before) __builtin_trap();
    }
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder(), ec)) fs::remove(e.path(), ec);
    return 0;
}
