/*
 * Counts and logs each message, then opens an SDL dialog only if dialogs are enabled and a real
 * video driver is in use.
 */
#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {
bool g_dialogs = true;
int g_shown = 0;

// SDL video must be running before the driver name means anything; a null name counts as no
// display, and so do the two drivers that draw to no screen.
bool canShowDialog() {
    if (!g_dialogs || SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
}  // namespace

void MessageBox::show(const std::string& title, const std::string& text) {
    ++g_shown;
    log("MessageBox: %s: %s", title, text);
    if (!canShowDialog()) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
        log("MessageBox: cannot show the dialog: %s", SDL_GetError());
}

void MessageBox::setDialogsEnabled(bool enabled) {
    g_dialogs = enabled;
}
bool MessageBox::dialogsEnabled() {
    return g_dialogs;
}
int MessageBox::shownCount() {
    return g_shown;
}

}  // namespace engine
