#pragma once
// The engine's side of the browser (with web-library.js): one thread, the
// page's events delivered at the next frame, the saved folder kept in
// IndexedDB.
//
// - Log lines go to the console, one message each, unchanged, and to the
//   page's window.adLog; the run's exit code to window.adExit.
// - The writable folder is IndexedDB's copy, read before main starts
//   (web-pre.js). Every file written to it is written through: after each
//   write the file goes to the store whole, in one transaction. A store
//   that fails gives one log line (one while the failures last); the
//   in-memory folder and the game go on, and the store keeps the file's
//   last stored version.
// - The page's hiding and showing, and the browser's back (the page keeps a
//   history entry of its own on top), come to the handlers set here.
// - share() hands a file to the Web Share API where the browser shares
//   files, else saves it as a download.
#include <functional>
#include <string>

namespace engine::web {

// Mirrors every log line to the console and window.adLog.
void installBrowserLog();
// One line to the console and window.adLog outside the engine's log (the
// runner's own messages, which the desktop writes to standard error).
void printLine(const std::string& line);
// Sets window.adFirstFrameMs to the page's clock (performance.now()) the
// first time it is called: when the first frame has been drawn.
void reportFirstFrame();
// Sets window.adExit.
void reportExit(int code);
// Writes `folder` (the writable path) through to IndexedDB after every
// file written into it.
void storeWritesUnder(const std::string& folder);
// How many stores failed since the start (the failure itself is one log
// line each time it starts failing).
int failedStores();

struct PageHandlers {
    std::function<void(bool hidden)> visibility;
    std::function<void()> back;
};
void watchPage(PageHandlers handlers);

enum class ShareResult { Failed, Shared, Downloaded };
ShareResult share(const std::string& path, const std::string& name);

}  // namespace engine::web
