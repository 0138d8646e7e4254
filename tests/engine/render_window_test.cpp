// The window's input translation: mouse and fingers as touches at view
// points, the back key, background and foreground, quit.
#include <SDL.h>

#include <vector>

#include "engine/base/Format.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

// Collects what the window reports as lines of text in one list, so a single comparison checks
// both the events and their order. The callbacks keep a pointer to this object, so it must outlive
// every poll that uses them.
struct Seen {
    std::vector<std::string> events;
    WindowCallbacks callbacks() {
        WindowCallbacks cb;
        // Builds the three touch callbacks from one body. Coordinates are rounded to whole
        // numbers, which keeps the expected strings exact.
        auto touch = [this](const char* what) {
            return [this, what](int id, Vec2 p) { events.push_back(format("%s %d %.0f %.0f", what, id, p.x, p.y)); };
        };
        cb.touchBegan = touch("down");
        cb.touchMoved = touch("move");
        cb.touchEnded = touch("up");
        cb.back = [this] { events.push_back("back"); };
        cb.background = [this] { events.push_back("background"); };
        cb.foreground = [this] { events.push_back("foreground"); };
        cb.quit = [this] { events.push_back("quit"); };
        return cb;
    }
};

// Motion and button events keep their position in different members of the SDL union, so the type
// decides which one is filled.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void pushWindow(SDL_Window* w, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(w);
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
}

TEST_F(RenderTest, WindowEventsBecomeTouchesKeysAndLifecycle) {
    Seen seen;
    SDL_PumpEvents();
    // Pumping first brings the system's waiting events into the queue, so that the flush drops
    // them too and only the pushed ones are polled.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pushMouse(SDL_MOUSEMOTION, 5, 5);  // no button held: not a touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    pushMouse(SDL_MOUSEMOTION, 110, 220);
    pushMouse(SDL_MOUSEBUTTONUP, 120, 240);
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_a);
    pushWindow(window_->handle(), SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(window_->handle(), SDL_WINDOWEVENT_FOCUS_LOST);  // already in the background
    pushWindow(window_->handle(), SDL_WINDOWEVENT_RESTORED);
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    window_->pollEvents(seen.callbacks());
    // Eleven events go in and eight lines come out: the motion with no button held, the letter key
    // and the focus loss add nothing. The mouse reports as touch 0.
    std::vector<std::string> want = {"down 0 100 200", "move 0 110 220", "up 0 120 240", "back",
                                     "back",           "background",     "foreground",   "quit"};
    EXPECT_EQ(seen.events, want);
}

TEST_F(RenderTest, TouchesAreInViewPointsWhateverTheWindowSize) {
    // A window of half the design size: one pixel is two points.
    SDL_SetWindowSize(window_->handle(), 384, 512);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The flush above also drops any resize event SDL queued itself, so one is pushed by hand for
    // the poll to handle.
    pushWindow(window_->handle(), SDL_WINDOWEVENT_SIZE_CHANGED);
    Seen seen;
    window_->pollEvents(seen.callbacks());
    ASSERT_EQ(Director::instance().getFrameSize(), (Size{384, 512}));
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    SDL_PushEvent(&f);
    window_->pollEvents(seen.callbacks());
    ASSERT_EQ(seen.events.size(), 2u);
    EXPECT_EQ(seen.events[0], "down 0 200 400");
    // Compares just the last two fields, found by searching backwards for two spaces, so the touch
    // id is left open. Finger positions are fractions of the window: 0.5 of 768 is 384 and 0.25 of
    // 1024 is 256.
    EXPECT_EQ(seen.events[1].substr(seen.events[1].rfind(' ', seen.events[1].rfind(' ') - 1)), " 384 256");
    // The picture still fills the window: the design area is stretched.
    Scene* s = Scene::create();
    Sprite* corner = Sprite::createWithTexture(solidTexture("c", {255, 0, 0, 255}, 100, 100));
    corner->setPosition(718, 974);  // top right corner of the design area
    s->addChild(corner);
    show(s);
    Director::instance().drawScene();
    uint8_t px[4];
    // Pixel (380, 508) is design point (760, 1016), inside the red square that spans 668 to 768
    // across and 924 to 1024 up.
    renderer().readPixels(380, 508, 1, 1, px);
    EXPECT_EQ(px[0], 255);
}

}  // namespace
}  // namespace engine::test
