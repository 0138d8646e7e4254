#pragma once
// The application delegate: the start-up, and going to the background and
// coming back.
#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    // Stops drawing and silences music and effects (the music keeps
    // playing, silently).
    void applicationDidEnterBackground() override;
    // Restarts drawing; the volumes come back only when sound is on.
    void applicationWillEnterForeground() override;
};
