#pragma once
// MaskNode: shows a node (the object) through a mask picture. A masking
// pass draws the object into a window-sized off-screen texture, then draws
// the mask picture into the texture's alpha channel only, with the blend
// (ZERO, ONE_MINUS_SRC_ALPHA): the texture's alpha becomes
// alpha * (1 - mask alpha), so the object is erased where the mask is
// opaque. The texture's picture is the node's only child; it blends with
// (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
//
// Object and mask are drawn with their own position, scale and rotation
// read as window coordinates (parents' transforms do not apply), so the
// result lines up with the window while the mask node sits at the origin
// of a parent that fills the window. Redrawing the mask without clearing
// erases more: a scene wipes an object away stroke by stroke that way.
//
// Nothing is drawn into the texture until a masking operation runs. A node
// made without an object or a mask picture reports it through the toolkit
// assertion and then draws nothing until both are set.
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

class MaskNode : public engine::Node {
public:
    static constexpr const char* kSourceFile = "jni/../../Classes/MaskNode";

    static MaskNode* createMaskForObject(engine::Node* object, engine::Sprite* mask);
    bool initWithObject(engine::Node* object, engine::Sprite* mask);

    // A pass that clears to transparent black first.
    void mask();
    void maskWithClear(float r, float g, float b, float a);
    // A pass over what the texture already holds.
    void maskWithoutClear();
    // Only the mask picture, over what the texture holds (erases more).
    void reDrawMask();

    // Replace the object or mask picture; nothing is redrawn.
    void setObject(engine::Node* object);
    void setMask(engine::Sprite* mask);
    engine::Node* fetchObject() const { return object_.get(); }
    engine::Sprite* maskSprite() const { return mask_.get(); }

    virtual engine::RenderTexture* getMasked() { return masked_.get(); }
    // Holds another texture for the passes. It is not added as a child, and
    // the old texture stays a child.
    virtual void setMasked(engine::RenderTexture* masked);

private:
    // Whether a pass can run: object, mask picture and texture are there.
    bool ready() const;
    void drawMaskAlphaOnly();

    engine::RefPtr<engine::Sprite> mask_;
    engine::RefPtr<engine::Node> object_;
    engine::RefPtr<engine::RenderTexture> masked_;
};
