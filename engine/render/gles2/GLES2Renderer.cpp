/*
 * Turns quads and meshes into GL ES 2 draw calls with as few state changes as it can. drawQuads
 * copies quads into one batch and notes what they have in common; flush picks a program, sampling
 * and blending from those notes and draws. A change to the target, scissor, colour mask or
 * viewport therefore flushes first, since queued quads belong to the old state. The current
 * program, texture, blend function and matrices are cached in members, so GL calls that bypass the
 * setters here leave the cache wrong. createObjects resets that cache, both at construction and
 * after a lost context.
 */
#include "engine/render/gles2/GLES2Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/QuadTrim.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"

namespace engine {

using gles2::ProgramKind;

namespace {

// Example: a source alpha of 0.5 over an empty target must leave alpha 0.5. GL_SRC_ALPHA as the
// alpha factor would give 0.5 * 0.5 = 0.25, while GL_ONE gives 0.5.
GLenum alphaFactor(uint32_t f) {
    return f == blend::kSrcAlpha ? GL_ONE : static_cast<GLenum>(f);
}

// With a bound vertex buffer, `base` is an offset into it (usually null),
// not a pointer; adding to a null pointer is undefined, so the offsets are
// added as integers and the sums passed on as GL expects them.
const void* offsetBy(const void* base, size_t bytes) {
    return reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(base) + bytes);
}

// Expects position, then two floats of texture coordinates, then four colour bytes. With 2D
// positions these start at bytes 0, 8 and 16, with 3D ones at 0, 12 and 20. GL ties each pointer
// to the array buffer bound at the time of the call, so bind the buffer first.
void setAttribs(GLsizei stride, int positionSize, const void* base) {
    const size_t pos = static_cast<size_t>(positionSize) * sizeof(float);
    glVertexAttribPointer(gles2::kAttribPosition, positionSize, GL_FLOAT, GL_FALSE, stride, base);
    glVertexAttribPointer(gles2::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, offsetBy(base, pos));
    // GL_TRUE scales the colour bytes from 0..255 to 0..1.
    glVertexAttribPointer(gles2::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offsetBy(base, pos + 2 * sizeof(float)));
}

}  // namespace

GLES2Renderer::GLES2Renderer(std::unique_ptr<gles2::ProgramBinaryCache> programCache)
    : programCache_(std::move(programCache)) {
    generation_ = newGeneration();
    // Quads are plain data: storage that holds them needs no construction.
    batch_.reset(static_cast<Quad*>(std::malloc(sizeof(Quad) * kMaxBatchQuads)));
    // Thrown before any GL object exists: the destructor does not run when a constructor throws,
    // so names made earlier would leak.
    if (!batch_) throw std::bad_alloc();
    createObjects();
}

GLES2Renderer::~GLES2Renderer() {
    for (auto& p : programs_)
        if (p.id) glDeleteProgram(p.id);
    GLuint buffers[] = {quadVbo_, quadIbo_, meshVbo_, meshIbo_};
    glDeleteBuffers(4, buffers);
    glDeleteTextures(1, &white_);
    // The targets outlive this renderer, so their framebuffer fields are zeroed rather than left
    // holding deleted names. The set holds plain pointers: a target must go through
    // releaseRenderTarget before it is destroyed.
    for (RenderTarget* t : targets_) glDeleteFramebuffers(1, &t->framebuffer), t->framebuffer = 0;
}

void GLES2Renderer::createObjects() {
    for (int i = 0; i < static_cast<int>(ProgramKind::Count); ++i) {
        programs_[i] = {};
        programTried_[i] = false;
        // matrixSerial_ starts at 1 and only grows, so 0 never matches and the first use of each
        // program uploads its matrix.
        uploadedSerial_[i] = 0;
    }
    tintUploaded_ = false;
    // Every first frame draws white textured quads (pictures as they are):
    // that program is built now, and tells whether the context can draw at
    // all. The others wait for their first draw.
    const int first = static_cast<int>(ProgramKind::TexturedPlain);
    programs_[first] = gles2::buildProgram(ProgramKind::TexturedPlain, programCache_.get());
    programTried_[first] = true;
    ok_ = programs_[first].id != 0;
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &quadIbo_);
    glGenBuffers(1, &meshVbo_);
    glGenBuffers(1, &meshIbo_);
    // Zero makes indexQuads fill the new, empty index buffer. quadIbo_ must already have its name
    // when setSubmitEvery runs below, or indexQuads returns without filling it.
    indexedQuads_ = 0;
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    setSubmitEvery(rendererName && std::strstr(rendererName, "llvmpipe") ? 4096 : 0);  // makes the indices
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = createTexture(1, 1, white);
    // Enabled arrays are context state, not program state, so once is enough for all programs.
    glEnableVertexAttribArray(gles2::kAttribPosition);
    glEnableVertexAttribArray(gles2::kAttribTexCoord);
    glEnableVertexAttribArray(gles2::kAttribColor);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    blending_ = true;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    currentProgram_ = -1;
    currentTexture_ = 0;
    // Matches no real blend function, so the first setBlend reaches GL.
    currentBlend_ = {0xffffffff, 0xffffffff};
    if (!ok_) log("GLES2: the renderer's shaders are not available; nothing will be drawn");
}

void GLES2Renderer::contextLost() {
    // Every name belongs to the old context; forget them without deleting.
    generation_ = newGeneration();
    // Must come before createObjects, which flushes through setSubmitEvery and createTexture: a
    // batch still queued would be drawn with names of the old context.
    batchCount_ = 0;
    sampling_.clear();
    // With a zero name, the next bindRenderTarget makes a new framebuffer for the target.
    for (RenderTarget* t : targets_) t->framebuffer = 0;
    targets_.clear();
    target_ = nullptr;
    windowScissors_.clear();
    targetScissors_.clear();
    createObjects();
    applyTarget();
}

Size GLES2Renderer::targetPixels() const {
    if (target_) return {static_cast<float>(target_->pixelWidth()), static_cast<float>(target_->pixelHeight())};
    return framebuffer_;
}

Size GLES2Renderer::targetPoints() const {
    return target_ ? target_->pointSize() : design_;
}

void GLES2Renderer::setViewport(Size px, Size design) {
    flush();
    framebuffer_ = px;
    design_ = design;
    applyTarget();
}

// Derives everything that depends on the target's size. Example: 1536 pixels across 768 points
// give pixelsPerPointX_ = 2, which pixelExact uses to find whole pixels.
void GLES2Renderer::applyTarget() {
    Size px = targetPixels(), pts = targetPoints();
    glViewport(0, 0, static_cast<GLsizei>(px.width), static_cast<GLsizei>(px.height));
    pixelsPerPointX_ = px.width / pts.width;
    pixelsPerPointY_ = px.height / pts.height;
    ortho_ = Mat4::ortho(pts.width, pts.height);
    perspective_ = Mat4::perspective(pts.width, pts.height);
    // Marks the matrix of every program as stale without uploading any; useProgram sends the new
    // one when a program next draws.
    ++matrixSerial_;
    // The scissor is kept in points and each target has its own stack, so both the scale and the
    // rectangle may have changed.
    applyScissor();
}

void GLES2Renderer::beginFrame(Color4F c) {
    // Binding the window first sends leftover quads to the old target and makes the clear hit the
    // window.
    bindRenderTarget(nullptr);
    clear(c);
    ++stats_.frames;
}

void GLES2Renderer::setSubmitEvery(int quads) {
    // Must come before drawLimit_ changes: with more quads queued than the new limit, the unsigned
    // room computed in drawQuads would wrap to a huge number.
    flush();
    submitEvery_ = std::clamp(quads, 0, kMaxBatchQuads);
    drawLimit_ = submitEvery_ ? static_cast<size_t>(submitEvery_) : static_cast<size_t>(kMaxBatchQuads);
    quadsSinceSubmit_ = 0;
    indexQuads(drawLimit_);
}

// The index buffer of quad batches: two triangles per quad, corners
// bottom-left, bottom-right, top-left, top-right. It holds as many quads as
// one draw call may take, and is made again only when that grows.
void GLES2Renderer::indexQuads(size_t quads) {
    if (quads <= indexedQuads_ || !quadIbo_) return;
    std::vector<uint16_t> idx(quads * 6);
    for (size_t q = 0; q < quads; ++q) {
        // Quad 2 gets v = 8 and the triangles 8, 9, 10 and 9, 11, 10, both wound the same way. The
        // last of 16384 quads uses vertices 65532 to 65535, the highest a 16-bit index can name.
        auto v = static_cast<uint16_t>(q * 4);
        uint16_t* o = &idx[q * 6];
        o[0] = v;
        o[1] = static_cast<uint16_t>(v + 1);
        o[2] = static_cast<uint16_t>(v + 2);
        o[3] = static_cast<uint16_t>(v + 1);
        o[4] = static_cast<uint16_t>(v + 3);
        o[5] = static_cast<uint16_t>(v + 2);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(),
                 GL_STATIC_DRAW);
    indexedQuads_ = quads;
}

void GLES2Renderer::endFrame() {
    flush();
    quadsSinceSubmit_ = 0;
    // A headless frame is never swapped, and without a swap nothing hands
    // the frame's commands to the driver: a software rasteriser then keeps
    // every frame queued (memory grows, and closing the context runs them
    // all). Submitting here keeps the queue to what the driver allows.
    glFlush();
}

void GLES2Renderer::clear(Color4F c) {
    // Quads queued earlier must land before the clear, not on top of it. glClear obeys the scissor
    // and the colour mask, so inside a pushed scissor only that rectangle is cleared.
    flush();
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool GLES2Renderer::useProgram(ProgramKind kind, bool perspective) {
    int k = static_cast<int>(kind);
    if (!programTried_[k]) {
        programs_[k] = gles2::buildProgram(kind, programCache_.get());  // logs why when it fails
        // Set on failure too, so a program that does not build is not compiled again at every
        // draw.
        programTried_[k] = true;
    }
    const gles2::Program& p = programs_[k];
    if (!p.id) return false;
    if (currentProgram_ != k) {
        glUseProgram(p.id);
        currentProgram_ = k;
    }
    // glUniform writes to the program in use, so this has to follow glUseProgram. Mesh alone is
    // drawn with both matrices and so also remembers which one it holds; the others are used with
    // the orthographic one.
    if (uploadedSerial_[k] != matrixSerial_ || (kind == ProgramKind::Mesh && uploadedPerspective_ != perspective)) {
        glUniformMatrix4fv(p.uMatrix, 1, GL_FALSE, (perspective ? perspective_ : ortho_).m.data());
        uploadedSerial_[k] = matrixSerial_;
        if (kind == ProgramKind::Mesh) uploadedPerspective_ = perspective;
    }
    return true;
}

void GLES2Renderer::setBlend(BlendFunc b) {
    if (b == currentBlend_) return;
    glBlendFuncSeparate(b.src, b.dst, alphaFactor(b.src), b.dst);
    currentBlend_ = b;
}

void GLES2Renderer::enableBlending(bool on) {
    if (on == blending_) return;
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    blending_ = on;
}

void GLES2Renderer::bindTexture(GLuint tex) {
    if (tex == currentTexture_) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    currentTexture_ = tex;
}

// The quads are copied, so the caller may reuse its array on return. The batch flags start from
// what the texture, blend function and settings allow, and each quad added can only turn them off.
void GLES2Renderer::drawQuads(Texture2D* texture, BlendFunc blend, std::span<const Quad> quads) {
    if (quads.empty() || !ok_) return;
    GLuint name = texture ? texture->handle() : 0;
    // Textures are compared by GL name; no texture counts as name 0, which selects the plain
    // colour program.
    if (batchCount_ > 0 && (name != batchTexName_ || !(blend == batchBlend_))) flush();
    if (batchCount_ == 0) {
        const bool over =
            (blend.src == blend::kSrcAlpha || blend.src == blend::kOne) && blend.dst == blend::kOneMinusSrcAlpha;
        batchOpaque_ = unblendedWhenOpaque_ && over && (!texture || texture->isOpaque());
        batchExact_ = nearestWhenExact_ && name != 0;
        texelsX_ = texture ? static_cast<float>(texture->pixelWidth()) : 0;
        texelsY_ = texture ? static_cast<float>(texture->pixelHeight()) : 0;
        batchOneColour_ = (skipWhiteColour_ || tintLargeBatches_) && name != 0;
        batchColour_ = quads.front().bl.color;
    }
    batchTexture_ = texture;
    batchTexName_ = name;
    batchBlend_ = blend;
    addToCount(stats_.quads, quads.size());
    // Trimmed quads are checked for exactness once cut (addTrimmed).
    const bool trims = trimsTransparent(texture, blend);
    if (batchExact_ && !trims)
        for (const Quad& q : quads)
            if (!pixelExact(q)) {
                batchExact_ = false;
                break;
            }
    // The AND of four alphas is 255 only when each is 255: a single 254 clears a bit and keeps
    // blending on for the whole batch.
    if (batchOpaque_)
        for (const Quad& q : quads)
            if ((q.bl.color.a & q.br.color.a & q.tl.color.a & q.tr.color.a) != 255) {
                batchOpaque_ = false;
                break;
            }
    if (batchOneColour_) {
        const Color4B c = batchColour_;
        for (const Quad& q : quads)
            if (!(q.bl.color == c && q.br.color == c && q.tl.color == c && q.tr.color == c)) {
                batchOneColour_ = false;
                break;
            }
    }
    // Corners are recorded before trimming, so the bounds can be larger than what is drawn.
    if (tracker_)
        for (const Quad& q : quads)
            for (const Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) tracker_->add(v->x, v->y);
    if (trims) {
        addTrimmed(*texture, quads);
        return;
    }
    // There is always room here, because a batch that reaches drawLimit_ is flushed at once.
    // Example: with a limit of 4096 and 4000 queued, 200 new quads become 96, a draw, then 104.
    // flush leaves the batch flags alone, so the remainder is drawn under the same ones.
    while (!quads.empty()) {
        size_t room = drawLimit_ - batchCount_;
        size_t n = std::min(room, quads.size());
        std::memcpy(&batch_[batchCount_], quads.data(), n * sizeof(Quad));
        batchCount_ += n;
        quads = quads.subspan(n);
        if (batchCount_ == drawLimit_) flush();
    }
}

namespace {

// No tolerance on purpose of correctness: a value that rounding pushed off a whole number only
// costs the nearest-sampling shortcut, and the batch is drawn linear.
bool whole(float v) {
    return v == std::floor(v);
}

}  // namespace

// Axis-aligned (mirroring allowed), corners on whole pixels and whole
// texels, and as many pixels as texels along each side.
bool GLES2Renderer::pixelExact(const Quad& q) const {
    if (q.bl.y != q.br.y || q.tl.y != q.tr.y || q.bl.x != q.tl.x || q.br.x != q.tr.x) return false;
    if (q.bl.v != q.br.v || q.tl.v != q.tr.v || q.bl.u != q.tl.u || q.br.u != q.tr.u) return false;
    float x0 = q.bl.x * pixelsPerPointX_, x1 = q.br.x * pixelsPerPointX_;
    float y0 = q.bl.y * pixelsPerPointY_, y1 = q.tl.y * pixelsPerPointY_;
    float u0 = q.bl.u * texelsX_, u1 = q.br.u * texelsX_;
    float v0 = q.bl.v * texelsY_, v1 = q.tl.v * texelsY_;
    if (!whole(x0) || !whole(x1) || !whole(y0) || !whole(y1)) return false;
    if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1)) return false;
    // Example: 10 to 26 points at 2 pixels per point is 32 pixels; u from 0 to 0.5 of a 64-texel
    // texture is 32 texels, so the side matches. Absolute values let mirrored quads pass.
    return std::fabs(x1 - x0) == std::fabs(u1 - u0) && std::fabs(y1 - y0) == std::fabs(v1 - v0);
}

void GLES2Renderer::applySampling(GLuint tex, bool nearest) {
    // Names outside the table keep the filter they have.
    if (tex >= sampling_.size()) return;
    uint8_t& s = sampling_[tex];
    bool now = (s & kSampledNearest) != 0;
    if (now == nearest) return;
    bindTexture(tex);
    GLint f = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    // Only the bit for GL's present state changes. kWantsNearest stays, so a texture asked to be
    // aliased is still known as such.
    s = static_cast<uint8_t>(nearest ? (s | kSampledNearest) : (s & ~kSampledNearest));
}

// Transparent texels add nothing when the source factor is the source
// alpha and the target's own factor is one at zero alpha.
bool GLES2Renderer::trimsTransparent(const Texture2D* texture, BlendFunc blend) const {
    // A source factor of one is left out: a texel with zero alpha can still add its colour then.
    if (!trimTransparent_ || !texture || blend.src != blend::kSrcAlpha) return false;
    if (blend.dst != blend::kOneMinusSrcAlpha && blend.dst != blend::kOne) return false;
    const TexelBox& b = texture->visibleTexels();
    return b.x0 > 0 || b.y0 > 0 || b.x1 < texture->pixelWidth() || b.y1 < texture->pixelHeight();
}

void GLES2Renderer::addTrimmed(const Texture2D& texture, std::span<const Quad> quads) {
    const TexelBox& b = texture.visibleTexels();
    const float w = static_cast<float>(texture.pixelWidth()), h = static_cast<float>(texture.pixelHeight());
    // Texels become texture coordinates: a box starting at texel 16 of 64 starts at 0.25.
    const UvBox box{static_cast<float>(b.x0) / w, static_cast<float>(b.y0) / h, static_cast<float>(b.x1) / w,
                    static_cast<float>(b.y1) / h};
    for (const Quad& q : quads) {
        // The cut quad is written straight into the next free slot. A hidden quad does not advance
        // batchCount_, so the following one takes the same slot.
        Quad& out = batch_[batchCount_];
        const Trim trim = trimToVisible(q, box, out);
        if (trim == Trim::Nothing) {
            ++stats_.hiddenQuads;
            continue;
        }
        if (trim == Trim::Part) ++stats_.trimmedQuads;
        if (batchExact_ && !pixelExact(out)) batchExact_ = false;
        if (++batchCount_ == drawLimit_) flush();
    }
}

// Asked at flush time, when the batch size is final. With the default settings, 300 quads sharing
// one red are tinted, 100 of them keep the colour per vertex, and white ones need no colour at any
// size.
ProgramKind GLES2Renderer::batchProgram() const {
    if (!batchTexName_) return ProgramKind::Colour;
    if (!batchOneColour_) return ProgramKind::Textured;
    if (batchColour_ == Color4B{255, 255, 255, 255}) {
        if (skipWhiteColour_) return ProgramKind::TexturedPlain;
    } else if (tintLargeBatches_ && batchCount_ >= kTintMinQuads) {
        return ProgramKind::TexturedTint;
    }
    return ProgramKind::Textured;
}

// Needs the tint program in use, as flush arranges. A uniform keeps its value while other programs
// draw, so an unchanged colour is not sent again.
void GLES2Renderer::uploadTint() {
    if (tintUploaded_ && uploadedTint_ == batchColour_) return;
    const Color4B c = batchColour_;
    auto unit = [](uint8_t v) { return static_cast<float>(v) / 255.0f; };
    glUniform4f(programs_[static_cast<int>(ProgramKind::TexturedTint)].uColor, unit(c.r), unit(c.g), unit(c.b),
                unit(c.a));
    uploadedTint_ = c;
    tintUploaded_ = true;
}

void GLES2Renderer::flush() {
    if (batchCount_ == 0) return;
    const ProgramKind kind = batchProgram();
    if (!useProgram(kind, false)) {
        // The quads are dropped, not kept: a batch that stayed full would leave drawQuads looping
        // with no room.
        batchCount_ = 0;
        return;
    }
    if (kind == ProgramKind::TexturedPlain) ++stats_.whiteDraws;
    if (kind == ProgramKind::TexturedTint) {
        uploadTint();
        ++stats_.tintedDraws;
    }
    if (batchTexName_) {
        bool wants = batchTexName_ < sampling_.size() && (sampling_[batchTexName_] & kWantsNearest);
        // Nearest when the texture was set so, or when this batch is exact; otherwise a texture
        // left nearest by an earlier exact batch goes back to linear.
        applySampling(batchTexName_, wants || batchExact_);
        bindTexture(batchTexName_);
        if (batchExact_) ++stats_.exactDraws;
    }
    enableBlending(!batchOpaque_);
    if (batchOpaque_) ++stats_.opaqueDraws;
    setBlend(batchBlend_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // A fresh store for every batch (orphaning): the driver need not wait
    // for the previous batch, still being drawn from the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchCount_ * sizeof(Quad)), batch_.get(), GL_STREAM_DRAW);
    // Bound each time because drawMesh leaves its own index buffer bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    setAttribs(sizeof(Vertex), 2, nullptr);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchCount_ * 6), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    addToCount(quadsSinceSubmit_, batchCount_);
    batchCount_ = 0;
    // Example: at 4096, batches of 3000 and 1500 quads add up to 4500, so the second one triggers
    // the hand-over.
    if (submitEvery_ && quadsSinceSubmit_ >= submitEvery_) {
        glFlush();
        quadsSinceSubmit_ = 0;
    }
}

void GLES2Renderer::drawMesh(Texture2D* texture, BlendFunc blend, std::span<const Vertex3> vertices,
                             std::span<const uint16_t> indices, bool perspective) {
    // Done before the early return and before any state changes, so quads queued earlier are drawn
    // beneath the mesh.
    flush();
    if (vertices.empty() || indices.empty() || !ok_) return;
    if (tracker_) {
        for (const Vertex3& v : vertices) {
            // Depth moves points on screen under the perspective; their
            // place is not worked out here.
            if (perspective && v.z != 0) tracker_->whole = true;
            tracker_->add(v.x, v.y);
        }
    }
    if (!useProgram(ProgramKind::Mesh, perspective)) return;
    // Without a texture the white one stands in, so the same program serves and the vertex colour
    // comes through unchanged.
    GLuint tex = texture && texture->handle() ? texture->handle() : white_;
    applySampling(tex, tex < sampling_.size() && (sampling_[tex] & kWantsNearest));
    bindTexture(tex);
    // An opaque quad batch may have left blending off, and meshes are not checked for opacity.
    enableBlending(true);
    setBlend(blend);
    glBindBuffer(GL_ARRAY_BUFFER, meshVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    setAttribs(sizeof(Vertex3), 3, nullptr);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
}

void GLES2Renderer::setColorMask(bool r, bool g, bool b, bool a) {
    flush();
    glColorMask(r, g, b, a);
}

// The first use for a target creates its empty stack; releaseRenderTarget removes it.
std::vector<Rect>& GLES2Renderer::scissors() {
    return target_ ? targetScissors_[target_] : windowScissors_;
}

void GLES2Renderer::pushScissor(const Rect& rect) {
    flush();
    Rect r = rect;
    auto& stack = scissors();
    if (!stack.empty()) {
        const Rect& o = stack.back();
        float x0 = std::max(o.minX(), r.minX()), y0 = std::max(o.minY(), r.minY());
        float x1 = std::min(o.maxX(), r.maxX()), y1 = std::min(o.maxY(), r.maxY());
        // Example: 80..150 inside 0..100 leaves 80..100. Rectangles that do not meet get size
        // zero, which hides everything, and are still pushed so that each pop matches its push.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    stack.push_back(r);
    applyScissor();
}

void GLES2Renderer::popScissor() {
    flush();
    auto& stack = scissors();
    if (!stack.empty()) stack.pop_back();
    applyScissor();
}

void GLES2Renderer::applyScissor() {
    auto& stack = scissors();
    if (stack.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    Size px = targetPixels(), pts = targetPoints();
    float sx = px.width / pts.width, sy = px.height / pts.height;
    const Rect& r = stack.back();
    // Edges are rounded, not the width, so rectangles sharing an edge share a pixel boundary. At
    // one pixel per point, 0.4 to 1.6 becomes 0 to 2. y is not flipped: glScissor counts from the
    // bottom, as the points do.
    auto x0 = static_cast<GLint>(std::floor(r.minX() * sx + 0.5f)),
         y0 = static_cast<GLint>(std::floor(r.minY() * sy + 0.5f));
    auto x1 = static_cast<GLint>(std::floor(r.maxX() * sx + 0.5f)),
         y1 = static_cast<GLint>(std::floor(r.maxY() * sy + 0.5f));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace engine
