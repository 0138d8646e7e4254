#pragma once
// The engine's message box. Every box writes "MessageBox: <title>: <text>"
// to the log. On a desktop with a real display it is also shown as a
// dialog (SDL_ShowSimpleMessageBox, which waits for the player); headless
// runs, tests, offscreen or dummy video drivers, and processes without SDL
// video never open a dialog, so nothing blocks.
#include <string>

namespace engine {

class MessageBox {
public:
    static void show(const std::string& title, const std::string& text);
    // Dialogs can be switched off (--headless, scripts).
    static void setDialogsEnabled(bool enabled);
    static bool dialogsEnabled();
    // Boxes shown since the start of the process.
    static int shownCount();
};

}  // namespace engine
