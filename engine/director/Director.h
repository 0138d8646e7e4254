#pragma once
// The director: the main loop, the running scene and the scene stack.
//
// One frame (mainLoop): actions and timers advance by the frame time
// (unless paused), a scene change requested during the frame takes effect,
// a back press held during a transition that has now ended is delivered,
// the running scene is drawn when the renderer wants frames, and the
// autorelease pool is drained. A scene change requested twice in one frame
// keeps only the second; the first, never run, is cleaned up so that the
// actions and timers its build started let it go. When a scene (not a
// transition) took over during the frame, kEventSceneSettled is posted
// after the drain.
//
// The design area is 768 x 1024 points stretched over the whole frame
// (exact fit): every scene sees a window of the design size.
#include <memory>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Math.h"
#include "engine/director/Scheduler.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

class Renderer;
class Scene;
class TransitionScene;

enum class ResolutionPolicy { ExactFit = 0, NoBorder = 1, ShowAll = 2 };

class Director {
public:
    static Director& instance();
    // False during static destruction, when the director is gone.
    static bool exists();

    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer& renderer() { return *renderer_; }

    // The frame (window or surface) in pixels, and the design area.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    // View points (y down) to the engine's y-up points, and back.
    Vec2 convertToGL(Vec2 view) const { return {view.x, designSize_.height - view.y}; }
    Vec2 convertToUI(Vec2 gl) const { return {gl.x, designSize_.height - gl.y}; }
    // Window pixels to view points.
    Vec2 pixelsToView(Vec2 px) const;

    void setProjection(int projection) { projection_ = projection; }
    int getProjection() const { return projection_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // Scenes.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    void end();
    Scene* getRunningScene() const { return running_; }
    Scene* getNextScene() const { return next_; }
    // The scene on top of the stack: the one that runs once pending
    // changes and transitions are through.
    Scene* getTopScene() const { return stack_.empty() ? nullptr : stack_.back(); }
    bool isEnded() const { return ended_; }
    size_t sceneStackSize() const { return stack_.size(); }

    // Paused: nothing advances, frames are still drawn.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Stopped: no frames at all (the application is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // One frame of `dt` seconds.
    void mainLoop(double dt);
    // Draws the running scene now (screenshots; the main loop's draw).
    void drawScene();
    uint64_t frameCount() const { return frames_; }
    double totalTime() const { return totalTime_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
    KeypadDispatcher& keypadDispatcher() { return keypadDispatcher_; }

    // Called by a transition when it has run its course.
    void finishTransition(TransitionScene* transition, Scene* incoming);

    // Leaves every scene and clears all timers, actions and handlers
    // (tests start from a clean director).
    void reset();

    ~Director();

private:
    Director();
    // The scene that takes over at the end of this frame (the latest request
    // wins), and how the running one leaves.
    void requestNext(Scene* scene, bool push, bool afterTransition, bool cleanupRunning);
    void setNextScene();
    // Cleans up a requested scene that another request replaced before it
    // ran, unless it is still held as the running, next or a stacked scene.
    void discardUnstarted(Scene* scene);
    bool isKept(const Scene* scene) const;
    void exitScene(Scene* scene, bool cleanup);

    std::unique_ptr<Renderer> renderer_;
    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    KeypadDispatcher keypadDispatcher_;
    std::vector<Scene*> stack_;  // retained
    Scene* running_ = nullptr;   // retained
    Scene* next_ = nullptr;      // retained
    bool nextIsPush_ = false;
    bool nextAfterTransition_ = false;
    bool cleanupRunning_ = true;
    bool settled_ = false;  // a scene took over this frame
    Size frameSize_{768, 1024};
    Size designSize_{768, 1024};
    int projection_ = 0;
    bool displayStats_ = false;
    double animationInterval_ = 1.0 / 60.0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    uint64_t frames_ = 0;
    double totalTime_ = 0;
};

}  // namespace engine
