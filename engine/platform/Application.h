#pragma once
// The application the platform runs: the game derives from it. The platform
// glue (desktop, headless, Android) calls these on the main-loop thread.
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    // Returns false when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The pictures the first scene shows, which the platform may decode
    // while it is still opening the window.
    virtual std::vector<std::string> firstScenePictures() const { return {}; }
};

}  // namespace engine
