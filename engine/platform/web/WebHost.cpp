/*
 * Carries calls between the engine and the page's script in both directions. Log lines, the first
 * frame, the exit code and files go out through the imported C functions. The page answers through
 * the exported functions at the end, which update the store state or call the stored handlers. The
 * outcome of a store arrives only through ad_web_store_done, so the write that caused it has no
 * result to check.
 */
#include "engine/platform/web/WebHost.h"

#include <emscripten.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

extern "C" {
void ad_web_log(const char* text);
void ad_web_exit(int code);
void ad_web_first_frame();
void ad_web_store(const char* path, const char* name);
void ad_web_watch_page();
int ad_web_share(const char* path, const char* name);
}

namespace engine::web {
namespace {

PageHandlers g_handlers;
int g_failedStores = 0;
bool g_storeFailing = false;

}  // namespace

void installBrowserLog() {
    // Standard error is the console's warnings: lines go to console.log.
    Log::setStderrEnabled(false);
    Log::addSink([](const LogLine& l) {
        std::string line = l.tag.empty() ? l.text : l.tag + ": " + l.text;
        ad_web_log(line.c_str());
    });
}

void printLine(const std::string& line) {
    ad_web_log(line.c_str());
}

void reportFirstFrame() {
    ad_web_first_frame();
}

void reportExit(int code) {
    ad_web_exit(code);
}

void storeWritesUnder(const std::string& folder) {
    // The folder must end in a slash. With "/data/", the path "/data/a.sav" is stored as "a.sav"
    // and "/data/x/a.sav" is skipped; with "/data", each remainder would begin with a slash and
    // nothing would be stored.
    FileUtils::setWrittenObserver([folder](const std::string& path) {
        // Files right in the folder, as the game writes them.
        if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return;
        const std::string name = path.substr(folder.size());
        if (name.find('/') == std::string::npos) ad_web_store(path.c_str(), name.c_str());
    });
}

int failedStores() {
    return g_failedStores;
}

void watchPage(PageHandlers handlers) {
    // Set before the page starts watching, so that an event finds its handler in place.
    g_handlers = std::move(handlers);
    ad_web_watch_page();
}

ShareResult share(const std::string& path, const std::string& name) {
    switch (ad_web_share(path.c_str(), name.c_str())) {
        case 1:
            return ShareResult::Shared;
        case 2:
            return ShareResult::Downloaded;
        default:
            return ShareResult::Failed;
    }
}

}  // namespace engine::web

// Called back by web-library.js.
extern "C" {

EMSCRIPTEN_KEEPALIVE void ad_web_store_done(int ok, const char* why) {
    using namespace engine::web;
    // The flag marks a run of failures: fail, fail, ok, fail logs two failures and one recovery,
    // and counts three.
    if (ok) {
        if (g_storeFailing) engine::log("data: the saved folder is stored again");
        g_storeFailing = false;
        return;
    }
    ++g_failedStores;
    // One line while it keeps failing; the game goes on with what it has.
    if (!g_storeFailing) engine::log("data: cannot store the saved folder: %s", std::string(why ? why : ""));
    g_storeFailing = true;
}

EMSCRIPTEN_KEEPALIVE void ad_web_visibility(int hidden) {
    // Calling an empty std::function would throw, so an unset handler is skipped.
    if (engine::web::g_handlers.visibility) engine::web::g_handlers.visibility(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void ad_web_back() {
    if (engine::web::g_handlers.back) engine::web::g_handlers.back();
}
}
