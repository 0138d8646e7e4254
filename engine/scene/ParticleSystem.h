#pragma once
// A quad particle system, configured from a Particle Designer property
// list (XML plist): gravity or radial emitters, colours, sizes and spins
// with variances, life, emission rate, duration (-1: endless), position
// type and blend function; the texture by textureFileName or embedded
// (textureImageData: base64 of gzip-compressed PNG).
//
// All particles are allocated when the system is made; a frame only moves
// them and sends one batch of quads. A file that cannot be read gives one
// log line and an empty system that draws nothing. A system that removes
// itself when finished (setAutoRemoveOnFinish, or the file's
// "isAutoRemoveOnFinish") leaves its parent once its duration is over and
// its last particle has died.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class PlistDict;

enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };
enum class EmitterMode { Gravity = 0, Radius = 1 };

struct ParticleConfig {
    unsigned maxParticles = 0;
    float duration = -1;
    EmitterMode mode = EmitterMode::Gravity;
    float angle = 0, angleVar = 0;
    float life = 1, lifeVar = 0;
    float emissionRate = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    float startSize = 0, startSizeVar = 0, endSize = -1, endSizeVar = 0;  // endSize -1: same as start
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Vec2 sourcePosition, sourcePositionVar;
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;
    // Radius mode.
    float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    BlendFunc blend = kBlendAlpha;
    ParticlePositionType positionType = ParticlePositionType::Free;
    bool autoRemoveOnFinish = false;
};

class ParticleSystem : public Node {
public:
    // Never nullptr: a bad file gives an empty system (and a log line).
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture);
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);
    bool init(const std::string& plistFile) {
        initWithFile(plistFile);
        return true;
    }
    bool init(const ParticleConfig& config, Texture2D* texture) { return initWithConfig(config, texture); }

    // Whether the file could be used; an empty system never emits.
    bool isLoaded() const { return loaded_; }
    // The property list it was made from; empty for a system made in code.
    const std::string& getFile() const { return file_; }
    bool isActive() const { return active_; }
    unsigned getParticleCount() const { return count_; }
    unsigned getTotalParticles() const { return config_.maxParticles; }
    void resetSystem();
    void stopSystem();

    const ParticleConfig& config() const { return config_; }
    void setAutoRemoveOnFinish(bool on) { config_.autoRemoveOnFinish = on; }
    bool isAutoRemoveOnFinish() const { return config_.autoRemoveOnFinish; }
    void setPositionType(ParticlePositionType t) { config_.positionType = t; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    void setBlendFunc(BlendFunc b) { config_.blend = b; }
    BlendFunc getBlendFunc() const { return config_.blend; }
    void setDuration(float d) { config_.duration = d; }
    float getDuration() const { return config_.duration; }
    void setEmissionRate(float r) { config_.emissionRate = r; }
    float getEmissionRate() const { return config_.emissionRate; }
    void setStartColor(const Color4F& c) { config_.startColor = c; }
    const Color4F& getStartColor() const { return config_.startColor; }
    void setStartColorVar(const Color4F& c) { config_.startColorVar = c; }
    void setEndColor(const Color4F& c) { config_.endColor = c; }
    void setEndColorVar(const Color4F& c) { config_.endColorVar = c; }
    void setTexture(Texture2D* t) { texture_ = t; }
    Texture2D* getTexture() const { return texture_.get(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // What a file may ask for, far above the game's own files (at most 90
    // particles, 1.6 s of life, 70 points, 300 a second): a count, a
    // lifespan, a size or an emission rate beyond these (20,000 particles
    // of 1024 points living 1e30 s), or any other number beyond
    // kFarthest (speeds, accelerations, radii, spins, positions of 1e38),
    // is clamped to it, with one line per file. Numbers that are not
    // finite are refused.
    static constexpr unsigned kMostParticles = 1000;
    static constexpr float kLongestLife = 10;        // seconds, the lifespan and its variance each
    static constexpr float kLargestSize = 256;       // points, the sizes and their variances each
    static constexpr float kFastestEmission = 1000;  // particles a second
    static constexpr float kFarthest = 100000;       // every other number
    // A texture embedded in a file has at most this many pixels (512 x 512;
    // the game's particle pictures are 64 x 64 at most): 860 bytes of a
    // file can otherwise unpack to a 256 MB picture.
    static constexpr uint64_t kLargestTexturePixels = 512 * 512;

    // Reads a configuration; false (and `error`) when the dictionary does
    // not describe a usable system. What was clamped to the limits above
    // is named in `clamped` (empty when nothing was).
    static bool configFromDictionary(const PlistDict& dict, ParticleConfig& out, std::string* error,
                                     std::string* clamped = nullptr);
    // The texture a file names or embeds; nullptr (and `error`) when none.
    static Texture2D* textureFromDictionary(const PlistDict& dict, const std::string& plistPath, std::string* error);

private:
    struct Particle {
        Vec2 pos, start;  // offset from the emitter; where the emitter was
        Color4F color, deltaColor;
        float size, deltaSize, rotation, deltaRotation, life;
        Vec2 dir;
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;
    };
    void emit(Particle& p);
    Vec2 emitterOrigin() const;

    ParticleConfig config_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> particles_;  // maxParticles, allocated once
    std::vector<Quad> quads_;          // the same
    unsigned count_ = 0;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = false;
    bool loaded_ = false;
    std::string file_;
};

}  // namespace engine
