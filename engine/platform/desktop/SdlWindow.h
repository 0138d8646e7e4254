#pragma once
// The desktop window: SDL2 with an OpenGL ES 2.0 context, or, headless,
// SDL's offscreen video driver with real GL (Mesa's software rasteriser
// through EGL). Opening it installs a GLES2 renderer in the director and
// gives the director the drawable size in pixels (high-DPI aware); the
// 768 x 1024 design area is stretched over it.
//
// Input comes out of pollEvents as callbacks: the left mouse button and
// every finger of a touch screen are touches at view points (design points,
// y down); Esc and Backspace are the back key; minimising or losing focus
// sends the application to the background, restoring or regaining focus
// brings it back; closing the window quits.
#include <functional>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class GLES2Renderer;

struct WindowCallbacks {
    std::function<void(int id, Vec2 viewPoint)> touchBegan;
    std::function<void(int id, Vec2 viewPoint)> touchMoved;
    std::function<void(int id, Vec2 viewPoint)> touchEnded;
    std::function<void()> back;
    std::function<void()> background;
    std::function<void()> foreground;
    std::function<void()> quit;
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow() { close(); }
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens a w x h window (points); false with `error` set when no window
    // or GL ES 2 context can be made. Headless windows draw only when
    // pixels are needed unless renderEveryFrame is set on the renderer.
    // A window that is not headless needs a display: when SDL could only
    // fall back to a driver that shows nothing (no DISPLAY, a stale one),
    // open fails and noDisplay() says so.
    bool open(int width, int height, bool headless, std::string* error = nullptr);
    bool noDisplay() const { return noDisplay_; }
    // A folder where the renderer keeps its linked shader programs between
    // runs (set before open; none by default).
    void setProgramCacheFolder(std::string folder) { programCacheFolder_ = std::move(folder); }
    // The SDL video driver to use, for a platform that has exactly one (the
    // web's "emscripten"); by default the window picks its own.
    void setVideoDriver(std::string driver) { videoDriver_ = std::move(driver); }
    void pollEvents(const WindowCallbacks& callbacks);
    void swap();
    void close();
    bool isOpen() const { return window_ != nullptr; }
    bool isHeadless() const { return headless_; }

    // Destroys the GL context and makes a new one, as a phone does when the
    // surface is lost: the renderer re-creates its own objects; textures
    // come back when "event_come_to_foreground" is posted.
    bool recreateContext(std::string* error = nullptr);

    // The window's renderer while the director still uses it, else nullptr.
    GLES2Renderer* renderer() const;
    Size drawableSize() const;
    SDL_Window* handle() const { return window_; }

private:
    void updateFrameSize();
    void handle(const SDL_Event& e, const WindowCallbacks& cb);
    Vec2 toView(float pixelX, float pixelY) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GLES2Renderer* renderer_ = nullptr;  // owned by the director
    bool headless_ = false;
    bool inBackground_ = false;
    bool mouseDown_ = false;
    bool ownsVideo_ = false;
    bool noDisplay_ = false;
    std::string programCacheFolder_;
    std::string videoDriver_;
};

// Draws the running scene now and writes the frame as a PNG (RGB).
bool saveScreenshot(const std::string& path, std::string* error = nullptr);

}  // namespace engine
