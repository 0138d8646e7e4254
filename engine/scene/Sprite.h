#pragma once
// A picture: a rectangle of a texture, drawn with the node's transform,
// opacity and tint, optionally mirrored, with its own blend function.
// A sprite made from a file that cannot be loaded is empty (no texture,
// zero size) and draws nothing, unless the resource folder lists the
// picture's size: then it shows a placeholder of that size (see
// PicturePlaceholder). The texture cache logs the name once.
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // nullptr when the cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    // False when the picture cannot be loaded (the sprite may then hold a
    // placeholder).
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Changes the texture and keeps the texture rectangle (a sprite that had
    // no texture takes the whole new one).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The picture a placeholder stands in for: the name the sprite was made
    // with when that picture could not be loaded; empty otherwise. Dumps
    // and scripts still find the node by the picture it should show.
    const std::string& placeholderFor() const { return standsFor_; }
    // Rectangle in texture pixels, origin at the top left; sets the
    // content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    SpriteFrame* displayFrame() const;

    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // The quad this sprite would draw with that transform.
    Quad makeWorldQuad(const AffineTransform& nodeToWorld) const;

protected:
    RefPtr<Texture2D> texture_;
    std::string standsFor_;
    Rect rect_;
    BlendFunc blend_ = kBlendAlpha;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
