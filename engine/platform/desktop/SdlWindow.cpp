/*
 * Opens the SDL window with an OpenGL ES 2 context, hands a GLES2Renderer to the Director and
 * turns SDL events into touch, back and background callbacks. The Director owns the renderer; the
 * window keeps a plain pointer that renderer() checks before use. Positions pass from window units
 * or finger fractions through drawable pixels to view coordinates. open() must succeed before
 * events are polled, and close() undoes its steps in reverse order. saveScreenshot() works apart
 * from the window, through whichever renderer the Director holds.
 */
#include "engine/platform/desktop/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Image.h"
#include "engine/render/gles2/GLES2Renderer.h"

namespace engine {
namespace {

// Touch ids: the mouse is touch 0, fingers follow from 1 (SDL's finger ids
// are large and device specific; they are folded into small ints).
int fingerId(SDL_FingerID f) {
    // The result lies in 1 to 1000003, so it never meets the mouse's 0: finger id 5 becomes 6, and
    // 1000003 becomes 1. The unsigned cast keeps a negative SDL id from giving a negative
    // remainder.
    return 1 + static_cast<int>(static_cast<uint64_t>(f) % 1000003u);
}

}  // namespace

namespace {
// Mesa unloads its software driver when the last GL context goes, taking
// the only references to its internal allocations with it; LeakSanitizer
// then reports those as leaks of an unknown module. Sanitizer builds keep
// the driver resident so that its memory stays reachable.
void keepGlDriverResident() {
#if defined(__SANITIZE_ADDRESS__)
    // Once per process is enough, because RTLD_NODELETE keeps the library mapped whatever is
    // closed later.
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* lib : {"swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        if (dlopen(lib, RTLD_LAZY | RTLD_NODELETE)) break;
#endif
}

// libwayland prints "error: XDG_RUNTIME_DIR is invalid or not set" when a
// session has no runtime folder, although the game then opens an X11
// window or reports that no display opened. Without that folder a Wayland
// display can only be reached by an absolute WAYLAND_DISPLAY path.
bool waylandReachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display && *display == '/') return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // The error_code overload reports a missing or unreadable folder as false where the other one
    // could throw.
    return runtime && *runtime && std::filesystem::is_directory(runtime, ec);
}

}  // namespace

bool SdlWindow::open(int width, int height, bool headless, std::string* error) {
    // Opening again starts from nothing: an earlier window, context and renderer are released
    // first.
    close();
    keepGlDriverResident();
    headless_ = headless;
    noDisplay_ = false;
    // The driver hint is read when SDL's video starts, so it has to be set before
    // SDL_InitSubSystem(). A driver chosen by name wins over headless, and headless wins over the
    // Wayland check.
    if (!videoDriver_.empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDriver_.c_str());
    else if (headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else if (!waylandReachable())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    // With both translations off, a finger does not also arrive as a mouse press, nor the mouse as
    // a finger, so one press gives one touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (error) *error = format("no video: %s", SDL_GetError());
            return false;
        }
        // Set only if this call started the video subsystem; close() then leaves video alone when
        // someone else had started it.
        ownsVideo_ = true;
    }
    if (!headless) {
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // The "x11,offscreen" list lets SDL start without a display and report success, so the
        // driver actually in use has to be checked. A visible window cannot come from these two,
        // even when one was asked for by name.
        if (driver == "offscreen" || driver == "dummy") {
            // close() does not reset this flag, so it still tells this failure from the others
            // after open() has returned false.
            noDisplay_ = true;
            const char* display = std::getenv("DISPLAY");
            if (error)
                *error = format("no display could be opened (DISPLAY=%s; SDL fell back to its %s driver)",
                                std::string(display && *display ? display : "unset"), driver);
            close();
            return false;
        }
    }
    // SDL applies these attributes when the window and context are created, so they must all be
    // set before SDL_CreateWindow().
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No alpha in the window itself: erasing blends (the mask brush) must not
    // make a composited window see-through. Render textures keep alpha.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    // Nothing is depth tested or stencilled: no such buffers behind the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (headless) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Animal Dentist", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        // The message is taken before close(), whose SDL calls could replace it.
        if (error) *error = format("no window: %s", SDL_GetError());
        close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        if (error) *error = format("no OpenGL ES 2 context: %s", SDL_GetError());
        close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Interval 1 makes swaps wait for the display's refresh; a headless run has nobody watching
    // and is not asked to wait.
    if (!headless) SDL_GL_SetSwapInterval(1);
    // Stays null without a cache folder, and the renderer is then built with no program cache. The
    // entry points are looked up only now, with the context current.
    std::unique_ptr<gles2::ProgramBinaryCache> programs;
    if (!programCacheFolder_.empty()) {
        gles2::ProgramBinaryFunctions gl;
        gl.get = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
        gl.load = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
        programs = std::make_unique<gles2::ProgramBinaryCache>(programCacheFolder_, gl);
    }
    // Building the shaders needs a current context, so the renderer cannot be made any earlier.
    auto r = std::make_unique<GLES2Renderer>(std::move(programs));
    if (!r->ok()) {
        if (error) *error = "the GL ES 2 shaders do not build";
        close();
        return false;
    }
    r->setRenderEveryFrame(!headless);
    // The plain pointer is taken before the move gives ownership to the Director.
    renderer_ = r.get();
    Director::instance().setRenderer(std::move(r));
    // Comes after setRenderer(), since it sets the viewport on the renderer the Director holds.
    updateFrameSize();
    return true;
}

// Replaces only the context; the window and the renderer object stay. The old GL objects go with
// the old context, so contextLost() is called once the new one is current. If creation fails the
// window remains without a context, and a later call can try again.
bool SdlWindow::recreateContext(std::string* error) {
    if (!window_) return false;
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        if (error) *error = format("no OpenGL ES 2 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (renderer()) renderer_->contextLost();
    updateFrameSize();
    return true;
}

// Someone else may have given the Director another renderer, which would leave renderer_ pointing
// at a destroyed object. Comparing addresses with the Director's current renderer detects that
// without calling through the pointer.
GLES2Renderer* SdlWindow::renderer() const {
    if (!renderer_ || !Director::exists()) return nullptr;
    return static_cast<Renderer*>(renderer_) == &Director::instance().renderer() ? renderer_ : nullptr;
}

// Also cleans up after a half-finished open(): each handle is tested and then cleared, so a second
// call does nothing. The context goes before its window, and the window before the video
// subsystem.
void SdlWindow::close() {
    if (renderer()) {
        // The renderer's GL objects die with the context; a null renderer
        // takes over so that textures released later do not call into GL.
        Director::instance().setRenderer(nullptr);
    }
    renderer_ = nullptr;
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
}

Size SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::updateFrameSize() {
    Size px = drawableSize();
    // Without a window, or with an empty drawable, the last good frame size stays in force and no
    // zero size reaches the Director.
    if (px.width <= 0 || px.height <= 0) return;
    auto& d = Director::instance();
    d.setFrameSize(px);
    d.renderer().setViewport(px, d.getWinSize());
}

void SdlWindow::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

Vec2 SdlWindow::toView(float px, float py) const {
    return Director::instance().pixelsToView({px, py});
}

void SdlWindow::pollEvents(const WindowCallbacks& cb) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, cb);
}

void SdlWindow::handle(const SDL_Event& e, const WindowCallbacks& cb) {
    // Callbacks are optional; an empty one is skipped.
    auto call = [](const auto& fn, auto&&... args) {
        if (fn) fn(args...);
    };
    Size px = drawableSize();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse coordinates are in window units; the drawable may be larger.
    float mx = px.width / static_cast<float>(std::max(ww, 1)), my = px.height / static_cast<float>(std::max(wh, 1));
    switch (e.type) {
        case SDL_QUIT:
            call(cb.quit);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Remembers that the press began here: motion without it is mere hovering, and a
            // release without it has no touch to end.
            mouseDown_ = true;
            call(cb.touchBegan, 0, toView(static_cast<float>(e.button.x) * mx, static_cast<float>(e.button.y) * my));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            call(cb.touchMoved, 0, toView(static_cast<float>(e.motion.x) * mx, static_cast<float>(e.motion.y) * my));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            call(cb.touchEnded, 0, toView(static_cast<float>(e.button.x) * mx, static_cast<float>(e.button.y) * my));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so they scale by the drawable
            // size directly: 0.5 on a 1600 pixel width is 800.
            Vec2 v = toView(e.tfinger.x * px.width, e.tfinger.y * px.height);
            int id = fingerId(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                call(cb.touchBegan, id, v);
            else if (e.type == SDL_FINGERMOTION)
                call(cb.touchMoved, id, v);
            else
                call(cb.touchEnded, id, v);
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is ignored, so holding the key goes back one step only.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                                  e.key.keysym.sym == SDLK_AC_BACK))
                call(cb.back);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    updateFrameSize();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Minimising can bring both a minimised and a focus-lost event; the flag lets
                    // the first one through and drops the second. In the same way, whichever of
                    // restored and focus gained comes first calls foreground once.
                    if (!inBackground_) {
                        inBackground_ = true;
                        call(cb.background);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (inBackground_) {
                        inBackground_ = false;
                        call(cb.foreground);
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

bool saveScreenshot(const std::string& path, std::string* error) {
    auto& d = Director::instance();
    Renderer& r = d.renderer();
    // The null renderer that close() leaves behind has no pixels to read.
    if (r.isNull()) {
        if (error) *error = "no GL renderer";
        return false;
    }
    // Draws now and reads back with no swap in between, because the back buffer's contents are
    // undefined after a swap.
    d.drawScene();
    Size px = d.getFrameSize();
    Image img;
    img.width = static_cast<int>(px.width);
    img.height = static_cast<int>(px.height);
    // Four bytes per pixel, so 800 by 600 needs 1,920,000. The cast comes first so that the whole
    // product is computed in size_t and not in int.
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    if (!r.readPixels(0, 0, img.width, img.height, img.rgba.data())) {
        if (error) *error = "cannot read the frame back";
        return false;
    }
    return img.savePng(path, false, error);
}

}  // namespace engine
