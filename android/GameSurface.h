#pragma once
// The game's life on the host's GL surface, the way the engine's Java side
// drives it: paths, surface creation, frames, touches, keys, pause and
// resume. All on the GL thread.
//
// The first surface creation sets the frame size, creates the one
// application delegate and runs its start-up. Every later creation means
// the GL context was lost while the application was away: the renderer
// drops and re-creates its GL objects (state cache, shaders), the
// "event_come_to_foreground" notification lets the texture cache reload
// every texture, and the viewport is set again. No scene is rebuilt and no
// game state changes then.
//
// Calls that need the game (frames, touches, keys, pause, resume) are
// ignored until the first surface exists.
#include <memory>
#include <string>

#include "android/TouchTable.h"
#include "engine/platform/Application.h"

namespace android_glue {

class GameSurface {
public:
    static GameSurface& instance();

    // Before the first surface; ignored (with a log line) once the game runs.
    void setPaths(const std::string& resourceDir, const std::string& writableDir);
    void surfaceCreated(int widthPixels, int heightPixels);
    void drawFrame(double dt);
    void touchesBegin(int id, float x, float y);
    void touchesMove(const int* ids, const float* xs, const float* ys, int count);
    void touchesEnd(int id, float x, float y);
    void touchesCancel(const int* ids, const float* xs, const float* ys, int count);
    // Android key codes; true when the game used the key.
    bool keyDown(int keyCode);
    void pause();
    void resume();

    bool started() const { return app_ != nullptr; }
    int surfaceCreations() const { return creations_; }

    static constexpr int kKeyBack = 4;   // KeyEvent.KEYCODE_BACK
    static constexpr int kKeyMenu = 82;  // KeyEvent.KEYCODE_MENU

private:
    void firstSurface(int widthPixels, int heightPixels);
    void restoreSurface(int widthPixels, int heightPixels);

    std::unique_ptr<engine::Application> app_;
    TouchTable touches_;
    int creations_ = 0;
    bool paused_ = false;
};

// The one application delegate of the game.
std::unique_ptr<engine::Application> makeApplication();

}  // namespace android_glue
