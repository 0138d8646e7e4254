/*
 * Drives the window until the user quits, a stop signal arrives, the director ends or the strict
 * watch trips. Each pass polls events into the callbacks, advances the director by the measured
 * time, swaps, and sleeps for what remains of the frame interval.
 */
#include "InteractiveLoop.h"

#include <SDL.h>

#include <algorithm>

#include "StopSignal.h"
#include "engine/director/Director.h"
#include "engine/input/Fingers.h"
#include "engine/platform/Application.h"
#include "engine/platform/desktop/SdlWindow.h"
#include "engine/platform/script/ErrorWatch.h"

namespace desktop {

using engine::Director;

int runInteractive(engine::SdlWindow& window, engine::Application& app, const engine::script::ErrorWatch* strict) {
    engine::Fingers fingers(Director::instance().touchDispatcher());
    bool quit = false;
    engine::WindowCallbacks cb;
    // The callbacks capture locals by reference, so cb must not be used after this function
    // returns.
    cb.touchBegan = [&](int id, engine::Vec2 v) { fingers.begin(id, v); };
    cb.touchMoved = [&](int id, engine::Vec2 v) { fingers.move(id, v); };
    cb.touchEnded = [&](int id, engine::Vec2 v) { fingers.end(id, v); };
    cb.back = [] { Director::instance().keypadDispatcher().dispatchBack(); };
    cb.background = [&] { app.applicationDidEnterBackground(); };
    cb.foreground = [&] { app.applicationWillEnterForeground(); };
    cb.quit = [&] { quit = true; };

    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // Read once, so a later change of the director's interval does not alter the pacing here.
    const double interval = Director::instance().getAnimationInterval();
    while (!quit && !stopSignal() && !Director::instance().isEnded()) {
        // strict may be null. An error raised during one frame ends the loop at the start of the
        // next pass.
        if (strict && strict->tripped()) return 4;
        window.pollEvents(cb);
        uint64_t now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / freq;
        // Keeps the unclamped time, so a stall's excess is dropped, not carried over: after 2 s
        // the game advances 0.1 s.
        last = now;
        // A long stall (a dragged window, a debugger) must not fast-forward
        // the game.
        Director::instance().mainLoop(std::clamp(dt, 0.0, 0.1));
        window.swap();
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        // The test keeps the difference positive for the unsigned cast, which truncates: at 1/60 s
        // with 5 ms spent, 11.67 becomes an 11 ms delay.
        if (spent < interval) SDL_Delay(static_cast<uint32_t>((interval - spent) * 1000.0));
    }
    if (stopSignal()) {
        reportStop();
        return stopExitCode();
    }
    return 0;
}

}  // namespace desktop
