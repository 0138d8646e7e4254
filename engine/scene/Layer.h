#pragma once
// A layer covers the window and can take touches and the back key.
// Touches are registered while the layer is running and enabled: by
// default as a multi-touch handler (touchesBegan...); subclasses that want
// one-touch handling override registerWithTouchDispatcher.
#include "engine/base/Color.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;
    Ref* touchDelegateOwner() override { return this; }

protected:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init(const Color4B& color) { return initWithColor(color); }
    bool init(const Color4B& color, float width, float height) { return initWithColor(color, width, height); }
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }

private:
    BlendFunc blend_ = kBlendAlpha;
};

}  // namespace engine
