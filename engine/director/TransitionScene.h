#pragma once
// A scene that shows the change from the running scene to a new one.
//
// The new scene is entered when the transition starts; the outgoing scene
// keeps running until the transition ends, when it is exited, cleaned up
// and released and the new scene becomes the running scene. Touches and
// the back key are not delivered meanwhile. Subclasses give the look: applyProgress() is
// called every frame with the progress 0..1, and draw order is theirs.
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class TransitionOrientation { LeftOver, RightOver, UpOver, DownOver };

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* incoming);
    bool initWithDuration(float duration, Scene* incoming);
    bool init(float duration, Scene* incoming) { return initWithDuration(duration, incoming); }
    ~TransitionScene() override;

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }
    // Set by the director when the transition replaces the running scene.
    void setOutScene(Scene* out) { out_ = out; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    // The look at progress t (0..1); the default is a plain cut at the end.
    virtual void applyProgress(float t) {}
    // Puts both scenes back to their normal state before the swap.
    virtual void restoreScenes();
    // Draw order: by default the outgoing scene first.
    virtual bool inSceneOnTop() const { return true; }
    virtual void drawScenes(Renderer& renderer, const AffineTransform& parentToWorld);

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace engine
