#include "Runner.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "AssetCheck.h"
#include "GameEntry.h"
#include "InteractiveLoop.h"
#include "ScriptFile.h"
#include "StopSignal.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/ResidentMemory.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/desktop/GlDriverWarmup.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/platform/script/ErrorWatch.h"
#include "engine/platform/script/Script.h"
#include "engine/platform/script/ScriptPlayer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gles2/GLES2Renderer.h"

namespace desktop {
namespace fs = std::filesystem;
using engine::script::Command;
using engine::script::ErrorWatch;
using engine::script::ScriptHooks;
using engine::script::ScriptPlayer;

namespace {

// A variable that is set but empty counts as unset, so the order is XDG_DATA_HOME, then HOME, then
// a folder in the working directory.
std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/animal-dentist";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/animal-dentist";
    return "./animal-dentist-data";
}

// Where the renderer keeps its linked shader programs between runs: the
// user's cache folder. Empty (no cache) when there is none to be made.
std::string programCacheFolder() {
    std::string base;
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x)
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::string(h) + "/.cache";
    else
        return {};
    const std::string folder = base + "/animal-dentist";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return ec ? std::string() : folder;
}

// The log's default place: a file in the data folder, named on the
// terminal when the run starts. The folder is made here, as the game would
// make it for its first write.
std::string defaultLogFile(const std::string& dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    return (fs::path(dataDir) / "animal-dentist.log").string();
}

std::string defaultResources(const char* argv0) {
    // Beside the binary (the build tree), else the working directory.
    // Every check takes an error code: a folder that cannot be read (no
    // permission) is not there as far as the game is concerned.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "Resources";
    fs::path beside = exe.parent_path() / "Resources";
    if (fs::is_directory(beside, ec)) return beside.string();
    if (ec && ec != std::errc::no_such_file_or_directory)
        std::fprintf(stderr, "animal-dentist: cannot read %s (%s); looking in the working directory\n", beside.c_str(),
                     ec.message().c_str());
    return "Resources";
}

// Mirrors every log line into a file.
class LogFile {
public:
    explicit LogFile(const std::string& path) : out_(path, std::ios::trunc) {
        if (!out_) {
            std::fprintf(stderr, "animal-dentist: cannot write log file %s\n", path.c_str());
            return;
        }
        open_ = true;
        id_ = engine::Log::addSink([this, path](const engine::LogLine& l) {
            if (failed_) return;
            if (!l.tag.empty()) out_ << l.tag << ": ";
            out_ << l.text << '\n';
            out_.flush();
            if (!out_) {  // a full disk, /dev/full: said once, the game goes on
                failed_ = true;
                std::fprintf(stderr, "animal-dentist: cannot write log file %s: %s\n", path.c_str(),
                             std::strerror(errno));
            }
        });
    }
    ~LogFile() {
        if (id_) engine::Log::removeSink(id_);
    }
    bool isOpen() const { return open_; }

private:
    std::ofstream out_;
    bool open_ = false;
    int id_ = 0;
    bool failed_ = false;
};

// What a finished script leaves resident, for the memory checks.
void logMemoryAtEnd() {
    const auto& cache = engine::TextureCache::instance();
    engine::logDebug("memory: resident %.1f MB, textures %.1f MB in %zu", engine::residentMegabytes(),
                     static_cast<double>(cache.totalBytes()) / (1024.0 * 1024.0), cache.count());
    const engine::TextureCache::LoadStats& loads = cache.loadStats();
    engine::logDebug("pictures: %zu uploaded ahead, %zu decoded or waited for when asked (%.1f ms)",
                     loads.uploadedAhead, loads.whenAsked, loads.whenAskedSeconds * 1000.0);
}

// For the start-up measure (scripts/measure-startup): with
// AD_FIRST_FRAME_EXIT set, the run ends as soon as its first frame is shown,
// and prints when that was ("first-frame-ns N", CLOCK_MONOTONIC_RAW).
bool firstFrameExitWanted() {
    const char* v = std::getenv("AD_FIRST_FRAME_EXIT");
    return v && *v && std::strcmp(v, "0") != 0;
}

int showFirstFrameAndExit(engine::SdlWindow& window) {
    auto& director = engine::Director::instance();
    director.mainLoop(1.0 / 60.0);
    // A window's renderer wants every frame: the loop has drawn it already.
    if (!director.renderer().wantsFrames()) director.drawScene();
    if (window.isOpen()) window.swap();
    uint8_t pixel[4];
    director.renderer().readPixels(0, 0, 1, 1, pixel);  // waits until the frame is drawn
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_RAW, &now);
    std::printf("first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    director.reset();
    return 0;
}

// A strict run's end: the first error line, exit 4.
int strictExit(const ErrorWatch& watch) {
    std::fprintf(stderr, "animal-dentist: strict: %s\n", watch.firstError().c_str());
    engine::Director::instance().reset();
    return 4;
}

}  // namespace

int run(const Options& o) {
    // The GL driver loads while the options, the saved settings and the
    // first scene's pictures are read; the window then finds it loaded.
    engine::GlDriverWarmup glDriver;
    blockStopSignals();
    // The terminal shows what a player or a developer needs (warnings and
    // errors); every line goes to the log file, and with --verbose to the
    // terminal as well.
    if (!o.verbose) engine::Log::setStderrLevel(engine::LogLevel::Warning);
    const std::string dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    const std::string logPath = o.logFile.empty() ? defaultLogFile(dataDir) : o.logFile;
    auto logFile = std::make_unique<LogFile>(logPath);
    std::unique_ptr<ErrorWatch> strict;
    if (o.strict) strict = std::make_unique<ErrorWatch>();

    // Headless runs never touch a real screen or sound card; an explicit
    // SDL_VIDEODRIVER or SDL_AUDIODRIVER still wins.
    if (o.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Sound follows the virtual clock, frame by frame, as the pictures
        // do. A device pulls it in real time while a headless run goes
        // hundreds of times faster, so what a script hears (effects cut
        // short, the log's lines) would depend on the machine's speed.
        engine::AudioEngine::openOnGameClock(true);
    }

    auto& files = engine::FileUtils::instance();
    const std::string resources = o.resources.empty() ? defaultResources(nullptr) : o.resources;
    if (!fs::is_regular_file(fs::path(resources) / "manifest.txt")) {
        std::fprintf(stderr, "animal-dentist: %s is not a resources folder (%s); build the game or pass --resources\n",
                     resources.c_str(), fs::is_directory(resources) ? "it has no manifest.txt" : "it does not exist");
        return 2;
    }
    files.setResourceRoot(resources);
    files.setWritablePath(dataDir);
    engine::UserDefault::instance().load(files.writablePath() + "UserDefault.xml");
    if (o.seed) engine::Random::seed(*o.seed);

    if (o.checkAssets) return checkAssets(files.resourceRoot());

    std::vector<Command> script;
    if (!o.script.empty()) {
        std::string error;
        auto text = readScriptFile(o.script, error);
        if (!text) {
            std::fprintf(stderr, "animal-dentist: cannot read script %s: %s\n", o.script.c_str(), error.c_str());
            return 2;
        }
        auto parsed = engine::script::parseScript(*text, error);
        if (!parsed) {
            std::fprintf(stderr, "animal-dentist: %s: %s\n", o.script.c_str(), error.c_str());
            return 2;
        }
        script = std::move(*parsed);
    }

    auto app = o.demo.empty() ? makeGameApplication() : makeDemoApplication(o.demo);
    if (!app) {
        std::fprintf(stderr, "animal-dentist: unknown demo %s (known: %s)\n", o.demo.c_str(), demoNames().c_str());
        return 2;
    }
    // The first scene's pictures are decoded while the window opens.
    engine::TextureCache::instance().prefetch(app->firstScenePictures());

    auto& director = engine::Director::instance();
    director.setFrameSize({static_cast<float>(o.width), static_cast<float>(o.height)});
    engine::SdlWindow window;
    window.setProgramCacheFolder(programCacheFolder());
    std::string windowError;
    if (!window.open(o.width, o.height, o.headless, &windowError)) {
        if (!o.headless) {
            std::fprintf(stderr, "animal-dentist: cannot open a window: %s%s\n", windowError.c_str(),
                         window.noDisplay() ? "; run with --headless for scripts and screenshots" : "");
            return window.noDisplay() ? kExitNoDisplay : 1;
        }
        // Scripts still run without GL; only screenshots are lost.
        engine::logWarning("No GL context (%s): running with the null renderer", windowError);
    } else if (window.renderer()) {
        window.renderer()->setRenderEveryFrame(!o.headless || o.renderEveryFrame);
    }

    // Said once the game really runs (not when no window could open, which
    // has its own line).
    if (logFile->isOpen() && !o.verbose)
        std::fprintf(stderr, "animal-dentist: the log is in %s (--verbose shows all of it here)\n", logPath.c_str());

    // Scripted and headless runs never wait for a click on a dialog.
    if (o.headless || !o.script.empty()) engine::MessageBox::setDialogsEnabled(false);

    // A fixed clock for headless runs and scripts, so runs repeat.
    std::unique_ptr<engine::ManualClock> clock;
    if (o.headless || !o.script.empty()) clock = std::make_unique<engine::ManualClock>();

    if (!app->applicationDidFinishLaunching()) {
        engine::logError("The game could not start");
        return 1;
    }
    if (strict && strict->tripped()) return strictExit(*strict);
    if (firstFrameExitWanted()) return showFirstFrameAndExit(window);

    if (!o.script.empty()) {
        if (!o.shots.empty()) {
            std::error_code ec;
            fs::create_directories(o.shots, ec);
        }
        ScriptHooks hooks;
        hooks.host = callHostNative;
        hooks.stopRequested = [] { return stopSignal() ? stopExitCode() : 0; };
        hooks.reportStop = reportStop;
        if (window.isOpen()) hooks.shot = [](const std::string& path) { return engine::saveScreenshot(path); };
        if (window.isOpen() && !window.isHeadless()) {
            hooks.afterFrame = [&window] {
                window.swap();
                window.pollEvents({});
            };
        }
        ScriptPlayer player(*app, *clock, hooks, o.shots);
        player.setStrict(strict.get());
        director.mainLoop(1.0 / 60.0);  // the first scene enters
        int rc = player.run(script);
        if (rc == 4) return strictExit(*strict);
        logMemoryAtEnd();
        if (rc != 0) std::fprintf(stderr, "animal-dentist: %s: %s\n", o.script.c_str(), player.failure().c_str());
        director.reset();
        return rc;
    }

    if (o.headless) {
        engine::logWarning("Headless without a script: nothing to play");
        if (strict && strict->tripped()) return strictExit(*strict);
        director.reset();
        return 0;
    }
    int rc = runInteractive(window, *app, strict.get());
    if (rc == 4) return strictExit(*strict);
    director.reset();
    return rc;
}

}  // namespace desktop
