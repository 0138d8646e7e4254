#pragma once
// The application delegate: the start-up, and going to the background and
// coming back.
#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
public:
    // Also: whenever a new scene has taken over, what it does not use is
    // let go (shell/SceneMemory).
    bool applicationDidFinishLaunching() override;
    // Stops drawing and silences music and effects (the music keeps
    // playing, silently).
    void applicationDidEnterBackground() override;
    // Restarts drawing; the volumes come back only when sound is on.
    void applicationWillEnterForeground() override;
    // The splash's pictures.
    std::vector<std::string> firstScenePictures() const override;
};
