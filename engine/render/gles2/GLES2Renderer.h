#pragma once
// The OpenGL ES 2.0 renderer.
//
// Quads are collected in one client-side array and sent through one
// dynamic vertex buffer with a fixed index buffer; a draw call is made only
// when the texture, blend function, program or target changes, on flush,
// or when the array is full (kMaxBatchQuads). Nothing is allocated per
// frame. Blending is separate for alpha: a source factor of SRC_ALPHA
// becomes ONE for the alpha channel, so drawing over a transparent render
// texture leaves the alpha an "over" composite would (the colour is then
// premultiplied; RenderTexture reads it back as straight alpha).
//
// Needs a current GL ES 2 context for its whole life.
#include <GLES2/gl2.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Mat4.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles2/GLES2Programs.h"
#include "engine/render/gles2/ProgramBinaryCache.h"

namespace engine {

class GLES2Renderer : public Renderer {
public:
    static constexpr int kMaxBatchQuads = 16384;  // 65536 vertices, 16-bit indices

    // With a cache, the programs are loaded from it when it holds them.
    explicit GLES2Renderer(std::unique_ptr<gles2::ProgramBinaryCache> programCache = nullptr);
    ~GLES2Renderer() override;
    // False (with a log line) when the textured-quad program cannot be
    // built: without it nothing the game shows can be drawn.
    bool ok() const { return ok_; }

    void setViewport(Size framebufferPixels, Size designPoints) override;
    void beginFrame(Color4F clear) override;
    void endFrame() override;
    void clear(Color4F color) override;

    void drawQuads(Texture2D* texture, BlendFunc blend, std::span<const Quad> quads) override;
    void drawMesh(Texture2D* texture, BlendFunc blend, std::span<const Vertex3> vertices,
                  std::span<const uint16_t> indices, bool perspective) override;
    void flush() override;

    void setColorMask(bool r, bool g, bool b, bool a) override;
    void pushScissor(const Rect& designRect) override;
    void popScissor() override;

    uint32_t createTexture(int width, int height, const uint8_t* rgba) override;
    void updateTexture(uint32_t handle, int width, int height, const uint8_t* rgba) override;
    void deleteTexture(uint32_t handle) override;
    void setTextureFilter(uint32_t handle, bool linear) override;

    void bindRenderTarget(RenderTarget* target) override;
    RenderTarget* boundRenderTarget() const override { return target_; }
    void releaseRenderTarget(RenderTarget* target) override;

    bool readPixels(int x, int y, int width, int height, uint8_t* rgbaOut) override;

    // Headless runs draw only when asked (screenshots, render textures);
    // benchmarks and the desktop window draw every frame.
    void setRenderEveryFrame(bool on) { everyFrame_ = on; }
    // A batch whose quads are all axis-aligned and map texels 1:1 onto whole
    // pixels samples every pixel at a texel's centre: linear filtering then
    // gives exactly the texel, so it is sampled nearest, which costs a
    // software rasteriser less. On by default; off draws such batches linear.
    void setNearestWhenExact(bool on) { nearestWhenExact_ = on; }
    // A batch of an opaque texture (or plain colour) with every vertex at
    // full alpha, blended "over" (source alpha or one, one minus source
    // alpha), gives each pixel exactly the source: it is drawn without
    // blending, which spares the read of the target and lets the software
    // rasteriser drop what the batch covers. On by default.
    void setUnblendedWhenOpaque(bool on) { unblendedWhenOpaque_ = on; }
    // Quads of a texture with transparent borders, blended with the source
    // alpha as source factor (over or additive), are cut to the part of the
    // texture that can show: the transparent rest would leave every pixel
    // as it was. On by default.
    void setTrimTransparent(bool on) { trimTransparent_ = on; }
    // A textured batch whose vertices are all white is drawn without the
    // colour: the same pixels, without a colour interpolated and multiplied
    // in for every pixel (work a software rasteriser does on the CPU). On
    // by default.
    void setSkipWhiteColour(bool on) { skipWhiteColour_ = on; }
    // A batch of at least kTintMinQuads quads whose vertices share one
    // colour other than white takes it once for the draw instead of per
    // vertex: the same pixels, without a colour interpolated for every pixel.
    // Smaller batches keep the colour per vertex: each program costs a
    // software rasteriser a compile for every blending and sampling it is
    // first drawn with, worth it only where a batch covers much of the
    // screen. On by default.
    static constexpr size_t kTintMinQuads = 256;
    void setTintLargeBatches(bool on) { tintLargeBatches_ = on; }
    // Hands the queued draw calls to the driver (glFlush) each time this many
    // quads have been drawn since the last time, and splits larger batches
    // into draw calls of this many. A software rasteriser starts drawing only
    // when commands are handed over: its threads then draw the first part of
    // a frame while the rest is still being prepared. A tiling GPU pays for
    // every flush within a frame, so this is on (4096) only on llvmpipe;
    // 0 turns it off.
    void setSubmitEvery(int quads);
    int submitEvery() const { return submitEvery_; }
    bool wantsFrames() const override { return everyFrame_; }

    void contextLost() override;
    bool tracksBounds() const override { return true; }

private:
    void createObjects();
    void indexQuads(size_t quads);
    void applyTarget();
    void applyScissor();
    // Binds the program, built on its first use (a start-up need not wait
    // for programs its first frames never draw with); false when it does
    // not build, and the draw is skipped.
    bool useProgram(gles2::ProgramKind kind, bool perspective);
    void setBlend(BlendFunc blend);
    void enableBlending(bool on);
    void bindTexture(GLuint tex);
    void applySampling(GLuint tex, bool nearest);
    gles2::ProgramKind batchProgram() const;
    void uploadTint();
    bool pixelExact(const Quad& q) const;
    bool trimsTransparent(const Texture2D* texture, BlendFunc blend) const;
    void addTrimmed(const Texture2D& texture, std::span<const Quad> quads);
    Size targetPixels() const;
    Size targetPoints() const;

    bool ok_ = false;
    bool everyFrame_ = false;
    std::unique_ptr<gles2::ProgramBinaryCache> programCache_;
    bool nearestWhenExact_ = true;
    bool unblendedWhenOpaque_ = true;
    bool trimTransparent_ = true;
    bool skipWhiteColour_ = true;
    bool tintLargeBatches_ = true;
    int submitEvery_ = 0;                // quads; 0: submitted only when the frame ends
    size_t drawLimit_ = kMaxBatchQuads;  // quads in one draw call
    int quadsSinceSubmit_ = 0;
    size_t indexedQuads_ = 0;  // quads the index buffer holds
    gles2::Program programs_[static_cast<int>(gles2::ProgramKind::Count)];
    bool programTried_[static_cast<int>(gles2::ProgramKind::Count)] = {};  // built, or failed once
    GLuint quadVbo_ = 0, quadIbo_ = 0, meshVbo_ = 0, meshIbo_ = 0, white_ = 0;

    // The batch's quads: taken once and not written before use, so that
    // pages a scene never draws into are never touched.
    struct FreeStorage {
        void operator()(Quad* q) const { std::free(q); }
    };
    std::unique_ptr<Quad[], FreeStorage> batch_;
    size_t batchCount_ = 0;
    Texture2D* batchTexture_ = nullptr;
    GLuint batchTexName_ = 0;
    BlendFunc batchBlend_{};
    bool batchExact_ = true;       // every quad of the batch is pixel-exact
    bool batchOpaque_ = false;     // opaque texture, full alpha, blended "over"
    bool batchOneColour_ = false;  // textured, every vertex batchColour_
    Color4B batchColour_{};
    float texelsX_ = 0, texelsY_ = 0;                  // the batch texture's size in texels
    float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;  // of the bound target

    // Per GL texture name: kWantsNearest (asked for aliased sampling) and
    // kSampledNearest (what GL is set to now). Indexed by name, grown when
    // a texture is made, never per frame.
    static constexpr uint8_t kWantsNearest = 1, kSampledNearest = 2;
    std::vector<uint8_t> sampling_;

    // Cached GL state, to skip redundant calls.
    int currentProgram_ = -1;
    GLuint currentTexture_ = 0;
    BlendFunc currentBlend_{0xffffffff, 0xffffffff};
    bool blending_ = true;
    int matrixSerial_ = 1;
    int uploadedSerial_[static_cast<int>(gles2::ProgramKind::Count)] = {};
    Color4B uploadedTint_{};  // TexturedTint's u_color, once tintUploaded_
    bool tintUploaded_ = false;
    bool uploadedPerspective_ = false;

    Size framebuffer_{768, 1024};
    Size design_{768, 1024};
    Mat4 ortho_, perspective_;
    RenderTarget* target_ = nullptr;
    std::unordered_set<RenderTarget*> targets_;  // those with a framebuffer
    // Scissors in design points, intersected; each target has its own, so a
    // capture made inside a clipped draw is not clipped itself.
    std::vector<Rect>& scissors();
    std::vector<Rect> windowScissors_;
    std::unordered_map<RenderTarget*, std::vector<Rect>> targetScissors_;
};

}  // namespace engine
