/*
 * Simulates particles in a pool of fixed size and draws the live ones as one batch of quads. The
 * first count_ slots of particles_ are the live ones: emit() fills the next slot, and a death
 * moves the last live particle into the gap, so their order is not kept. update() first emits,
 * then checks the duration, then ages and moves the particles; draw() only reads the result.
 * active_ governs births alone, so particles already alive run on after a stop.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Uniform in [-1, 1].
float spread() {
    // The remainder runs from 0 to 2000000: 0 gives -1, 1000000 gives 0 and 2000000 gives 1.
    return static_cast<float>(Random::next() % 2000001u) / 1000000.0f - 1.0f;
}
// NaN (a colour sum that overflowed) counts as 0, so byte() never casts it.
float clamp01(float v) {
    return !(v > 0) ? 0 : (v > 1 ? 1 : v);
}
// Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5, cut
// to 255.
uint8_t byte(float v) {
    return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

Color4F vary(const Color4F& c, const Color4F& v) {
    return {clamp01(c.r + v.r * spread()), clamp01(c.g + v.g * spread()), clamp01(c.b + v.b * spread()),
            clamp01(c.a + v.a * spread())};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return createAutoreleased<ParticleSystem>(file);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& c, Texture2D* t) {
    return createAutoreleased<ParticleSystem>(c, t);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& c, Texture2D* texture) {
    config_ = c;
    texture_ = texture;
    // Without a texture or any particles the system is empty: update() and draw() return at once,
    // and resetSystem() cannot activate it.
    loaded_ = c.maxParticles > 0 && texture;
    if (!loaded_) config_.maxParticles = 0;
    particles_.assign(config_.maxParticles, Particle{});
    quads_.assign(config_.maxParticles, Quad{});
    count_ = 0;
    emitCounter_ = 0;
    elapsed_ = 0;
    active_ = loaded_;
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Live particles vanish at once, since only count_ says which slots are in use; emit() overwrites
// the old data.
void ParticleSystem::resetSystem() {
    active_ = loaded_;
    elapsed_ = 0;
    emitCounter_ = 0;
    count_ = 0;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// The space of the result depends on the position type: world for Free, the parent's for Relative.
// draw() must undo the same choice. Grouped particles ignore their start there.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return convertToWorldSpace({0, 0});
        case ParticlePositionType::Relative:
            return position_;
        case ParticlePositionType::Grouped:
            break;
    }
    return {0, 0};
}

void ParticleSystem::emit(Particle& p) {
    const ParticleConfig& c = config_;
    p.life = std::max(0.0f, c.life + c.lifeVar * spread());
    // Divisor for the rates per second below; the floor avoids dividing by zero. A particle with
    // no life still dies in the update that emitted it.
    float life = std::max(p.life, 1e-4f);
    p.pos = {c.sourcePositionVar.x * spread(), c.sourcePositionVar.y * spread()};
    p.start = emitterOrigin();
    p.color = vary(c.startColor, c.startColorVar);
    Color4F end = vary(c.endColor, c.endColorVar);
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * spread());
    // A negative end size keeps the start size. Otherwise going from 10 to 30 over 2 s gives 10 a
    // second.
    p.deltaSize = c.endSize < 0 ? 0 : (std::max(0.0f, c.endSize + c.endSizeVar * spread()) - p.size) / life;
    p.rotation = c.startSpin + c.startSpinVar * spread();
    p.deltaRotation = (c.endSpin + c.endSpinVar * spread() - p.rotation) / life;
    float a = degreesToRadians(c.angle + c.angleVar * spread());
    if (c.mode == EmitterMode::Gravity) {
        float speed = c.speed + c.speedVar * spread();
        p.dir = {std::cos(a) * speed, std::sin(a) * speed};
        p.radialAccel = c.radialAccel + c.radialAccelVar * spread();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * spread();
        // draw() negates the rotation, hence the minus here: a particle flying straight up gets
        // -90, which turns the picture's right side upwards.
        if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / kPi;
    } else {
        p.radius = c.startRadius + c.startRadiusVar * spread();
        p.deltaRadius = (c.endRadius + c.endRadiusVar * spread() - p.radius) / life;
        p.angle = a;
        // Holds radians per second, whatever the field's name says, because update() adds it to
        // the angle in radians.
        p.degreesPerSecond = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVar * spread());
        p.pos = {std::cos(a) * p.radius, std::sin(a) * p.radius};
    }
}

void ParticleSystem::update(float dt) {
    if (!loaded_) return;
    if (active_ && config_.emissionRate > 0) {
        float rate = 1.0f / config_.emissionRate;
        // Time is saved up only while there is room, and dropped when the pool is full, so a freed
        // slot does not set off a burst. At 10 a second the step is 0.1 s: a frame of 0.25 s emits
        // two and carries 0.05 s over.
        if (count_ < config_.maxParticles) emitCounter_ += dt;
        while (count_ < config_.maxParticles && emitCounter_ > rate) {
            emit(particles_[count_++]);
            emitCounter_ -= rate;
        }
        if (count_ >= config_.maxParticles) emitCounter_ = 0;
    }
    if (active_) {
        elapsed_ += dt;
        // A negative duration never ends. The check follows the births, so the frame that passes
        // the duration still emits.
        if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
    }
    const bool gravity = config_.mode == EmitterMode::Gravity;
    for (unsigned i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The index stays put so that the particle moved here is aged too. With three alive
            // and slot 0 dying, slot 2 is copied to slot 0, which is then looked at again.
            p = particles_[--count_];  // the last one takes its place
            continue;
        }
        if (gravity) {
            Vec2 radial;
            float len = p.pos.length();
            // A particle exactly on the emitter has no outward direction, and its zero length must
            // not be divided by.
            if (len > 0) radial = p.pos * (1.0f / len);
            // The outward direction turned a quarter counter-clockwise: (1, 0) gives (0,
            // tangentialAccel).
            Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
            Vec2 acc = radial * p.radialAccel + tangential + config_.gravity;
            p.dir += acc * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
        }
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                   p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    if (!active_ && count_ == 0 && config_.autoRemoveOnFinish && parent_) {
        // Finished: leave the parent; stay alive until the end of the frame.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

void ParticleSystem::draw(Renderer& r, const AffineTransform& world) {
    if (!loaded_ || count_ == 0) return;
    // Particles born elsewhere (free, relative) are placed back into the
    // node's space, where the world transform applies to them all.
    AffineTransform toLocal;
    // Cancels the node's movement since the birth: for a particle born at world x 100 and a node
    // now at 150, the local start is -50, which the world transform puts back at 100.
    if (config_.positionType == ParticlePositionType::Free)
        toLocal = world.inverted();
    else if (config_.positionType == ParticlePositionType::Relative)
        toLocal = parentToNodeTransform();
    const bool grouped = config_.positionType == ParticlePositionType::Grouped;
    for (unsigned i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        Vec2 c = grouped ? p.pos : toLocal.apply(p.start) + p.pos;
        float h = p.size * 0.5f;
        float rad = -degreesToRadians(p.rotation);  // clockwise
        // Half the size is folded into the sine and cosine, so the corners can be given as plus or
        // minus 1: size 10 without rotation puts (1, 1) at 5, 5 from the centre.
        float cs = std::cos(rad) * h, sn = std::sin(rad) * h;
        auto corner = [&](float x, float y, float u, float v) {
            Vec2 l{c.x + x * cs - y * sn, c.y + x * sn + y * cs};
            Vec2 w = world.apply(l);
            return Vertex{w.x, w.y, u, v, Color4B{byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a)}};
        };
        quads_[i] = Quad{corner(-1, -1, 0, 1), corner(1, -1, 1, 1), corner(-1, 1, 0, 0), corner(1, 1, 1, 0)};
    }
    r.drawQuads(texture_.get(), config_.blend, {quads_.data(), count_});
}

}  // namespace engine
