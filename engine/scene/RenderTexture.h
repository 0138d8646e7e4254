#pragma once
// An off-screen picture that nodes can be drawn into.
//
// begin() / beginWithClear() / end() bracket drawing: in between, visiting
// a node (drawNode, or node->visit with the identity transform) draws it
// into the texture, with design points mapped one to one onto the
// texture's pixels from its bottom-left corner (a window-sized render
// texture captures exactly what the window would show). Drawing into the
// texture works whether or not frames are being drawn.
//
// The texture holds its picture bottom row first, as GL draws it; the
// render texture's sprite is flipped so that it shows upright, centred on
// the render texture's position. The sprite blends with (ONE,
// ONE_MINUS_SRC_ALPHA) because what is drawn over a transparent clear ends
// up premultiplied; newImage() gives the picture upright with straight
// alpha, as image files want it.
//
// The content survives a lost GL context: it is read back when the
// application goes to the background and put back when it returns.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

enum class ImageFormat { RGBA, RGB };

class RenderTexture : public Node, public RenderTarget {
public:
    static RenderTexture* create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);
    bool init(int width, int height) { return initWithWidthAndHeight(width, height); }
    ~RenderTexture() override;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears to the colour (begin, clear, end).
    void clear(float r, float g, float b, float a);
    // Draws the node with its own transform only (its parents' do not apply).
    void drawNode(Node* node);

    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }

    // The content, upright, straight alpha (all transparent with the null
    // renderer); nothing when the pixels cannot be read.
    std::optional<Image> newImage() const;
    // Writes the content as a PNG named `name` into the writable folder,
    // atomically. False (and a log line) when it cannot be written.
    bool saveToFile(const std::string& name, ImageFormat format = ImageFormat::RGBA) const;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    uint32_t textureHandle() const override { return texture_ ? texture_->handle() : 0; }

private:
    void saveContent();
    void restoreContent();

    int width_ = 0, height_ = 0;
    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    RenderTarget* previous_ = nullptr;
    bool drawing_ = false;
    std::vector<uint8_t> saved_;  // raw content while in the background
};

// The pixels with straight alpha from premultiplied ones, in place.
void unpremultiply(Image& image);

}  // namespace engine
