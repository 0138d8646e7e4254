// Reading Particle Designer property lists into a particle configuration.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {
namespace {

// A whole number in [lo, hi]; checked before any cast, which would be
// undefined for NaN or a value out of the integer's range.
bool wholeIn(float f, float lo, float hi) {
    // NaN fails the comparisons and an infinity falls outside finite bounds, so both give false;
    // 2.5 fails against its floor.
    return f >= lo && f <= hi && f == std::floor(f);
}

bool validBlendFactor(float f) {
    if (!wholeIn(f, 0, static_cast<float>(blend::kOneMinusDstColor))) return false;
    auto v = static_cast<uint32_t>(f);
    // Zero, one and the run from kSrcColor up to kOneMinusDstColor are accepted; whole numbers in
    // the gap between kOne and kSrcColor are not.
    return v == blend::kZero || v == blend::kOne || v >= blend::kSrcColor;
}

// Reads numbers and remembers the first that is not finite (NaN, inf, or
// beyond a float's range such as 1e39), so the file is refused by name.
class Numbers {
public:
    // Keeps a reference, so the dictionary must outlive this reader.
    explicit Numbers(const PlistDict& d) : d_(d) {}
    float operator()(const std::string& key, float fallback = 0) {
        float v = d_.number(key, fallback);
        // The bad value is still returned. The caller can thus read everything in one pass and ask
        // firstBad once before it uses the results.
        if (!std::isfinite(v) && bad_.empty()) bad_ = key;
        return v;
    }
    Color4F colour(const std::string& prefix, Color4F fallback) {
        // Braces evaluate from left to right, so with several bad components the first in the
        // order red, green, blue, alpha is the one named.
        return {(*this)(prefix + "Red", fallback.r), (*this)(prefix + "Green", fallback.g),
                (*this)(prefix + "Blue", fallback.b), (*this)(prefix + "Alpha", fallback.a)};
    }
    const std::string& firstBad() const { return bad_; }

private:
    const PlistDict& d_;
    std::string bad_;
};

// Brings every number of a finite configuration within the limits of
// ParticleSystem.h; returns the names of what was beyond them, or "".
std::string clampToLimits(ParticleConfig& c, float maxParticles) {
    // Needs finite input: NaN is neither below lo nor above hi, so it would pass through
    // unnoticed.
    std::string over;
    auto note = [&over](const char* what) { over += over.empty() ? what : std::string(", ") + what; };
    // Takes the number as read from the file, because the configuration's own count has already
    // been cut to the limit and would never show the excess.
    if (maxParticles > static_cast<float>(ParticleSystem::kMostParticles)) note("maxParticles");
    // One name covers a group of values and is noted once however many of them were beyond, so the
    // result reads like "emissionRate, motion".
    auto limit = [&](const char* what, std::initializer_list<float*> values, float lo, float hi) {
        bool beyond = false;
        for (float* v : values) {
            if (*v < lo || *v > hi) beyond = true;
            *v = std::clamp(*v, lo, hi);
        }
        if (beyond) note(what);
    };
    using P = ParticleSystem;
    // The caller has already raised life to at least 0, so the negative bound matters only for the
    // variance.
    limit("particleLifespan", {&c.life, &c.lifeVar}, -P::kLongestLife, P::kLongestLife);
    limit("particle sizes", {&c.startSize, &c.startSizeVar, &c.endSizeVar}, -P::kLargestSize, P::kLargestSize);
    // -1 is the end size that means "as at the start".
    limit("finishParticleSize", {&c.endSize}, -1.0f, P::kLargestSize);
    limit("emissionRate", {&c.emissionRate}, 0.0f, P::kFastestEmission);
    limit("duration", {&c.duration}, -1.0f, P::kFarthest);
    limit("motion",
          {&c.angle,
           &c.angleVar,
           &c.startSpin,
           &c.startSpinVar,
           &c.endSpin,
           &c.endSpinVar,
           &c.sourcePosition.x,
           &c.sourcePosition.y,
           &c.sourcePositionVar.x,
           &c.sourcePositionVar.y,
           &c.gravity.x,
           &c.gravity.y,
           &c.speed,
           &c.speedVar,
           &c.radialAccel,
           &c.radialAccelVar,
           &c.tangentialAccel,
           &c.tangentialAccelVar,
           &c.startRadius,
           &c.startRadiusVar,
           &c.endRadius,
           &c.endRadiusVar,
           &c.rotatePerSecond,
           &c.rotatePerSecondVar},
          -P::kFarthest, P::kFarthest);
    return over;
}

}  // namespace

// Reads all keys first, then checks them, then clamps. Values beyond a limit are corrected and
// named in clamped, while unusable ones make it return false. On failure c may be partly filled
// and should be discarded. Both string pointers may be null.
bool ParticleSystem::configFromDictionary(const PlistDict& dict, ParticleConfig& c, std::string* error,
                                          std::string* clamped) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    Numbers d(dict);
    float maxParticles = d("maxParticles", 0);
    // Written as a negation so that NaN is refused as well. Positive infinity gets past this test
    // and is caught by the firstBad check below.
    if (!(maxParticles >= 1)) return fail("no particles (maxParticles)");
    // The minimum is taken before the cast, so the float always fits the integer. A fraction is
    // dropped: 1.9 gives 1 particle.
    c.maxParticles = static_cast<unsigned>(std::min(maxParticles, static_cast<float>(kMostParticles)));
    c.duration = d("duration", -1);
    // Any emitter type other than 1 counts as gravity, whereas an unknown position type makes the
    // file fail.
    c.mode = d("emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    c.angle = d("angle");
    c.angleVar = d("angleVariance");
    // A negative lifespan becomes 0. NaN does too, because max keeps its first argument when the
    // comparison fails; the reader has still recorded the key, so the file is refused later.
    c.life = std::max(0.0f, d("particleLifespan", 1));
    c.lifeVar = d("particleLifespanVariance");
    // Without a rate, the system keeps itself full.
    c.emissionRate = dict.has("emissionRate") ? d("emissionRate")
                                              : (c.life > 0 ? static_cast<float>(c.maxParticles) / c.life : 0.0f);
    c.startColor = d.colour("startColor", {1, 1, 1, 1});
    c.startColorVar = d.colour("startColorVariance", {0, 0, 0, 0});
    c.endColor = d.colour("finishColor", {1, 1, 1, 0});
    c.endColorVar = d.colour("finishColorVariance", {0, 0, 0, 0});
    c.startSize = d("startParticleSize");
    c.startSizeVar = d("startParticleSizeVariance");
    // A missing end size takes the -1 that means the start size.
    c.endSize = d("finishParticleSize", -1);
    c.endSizeVar = d("finishParticleSizeVariance");
    c.startSpin = d("rotationStart");
    c.startSpinVar = d("rotationStartVariance");
    c.endSpin = d("rotationEnd");
    c.endSpinVar = d("rotationEndVariance");
    c.sourcePosition = {d("sourcePositionx"), d("sourcePositiony")};
    c.sourcePositionVar = {d("sourcePositionVariancex"), d("sourcePositionVariancey")};
    c.gravity = {d("gravityx"), d("gravityy")};
    c.speed = d("speed");
    c.speedVar = d("speedVariance");
    c.radialAccel = d("radialAcceleration");
    c.radialAccelVar = d("radialAccelVariance");
    c.tangentialAccel = d("tangentialAcceleration");
    c.tangentialAccelVar = d("tangentialAccelVariance");
    c.rotationIsDir = d("rotationIsDir") != 0;
    // The radius runs from the file's maximum at the start to its minimum at the end.
    c.startRadius = d("maxRadius");
    c.startRadiusVar = d("maxRadiusVariance");
    c.endRadius = d("minRadius");
    c.endRadiusVar = d("minRadiusVariance");
    c.rotatePerSecond = d("rotatePerSecond");
    c.rotatePerSecondVar = d("rotatePerSecondVariance");
    // These stay floats until they have been checked, since casting an unchecked value to an
    // integer could be undefined.
    float src = d("blendFuncSource", static_cast<float>(blend::kSrcAlpha));
    float dst = d("blendFuncDestination", static_cast<float>(blend::kOneMinusSrcAlpha));
    float pt = d("positionType", 0);
    c.autoRemoveOnFinish = d("isAutoRemoveOnFinish", 0) != 0;
    // Must come before the clamping, which would turn an infinity into an ordinary limit and hide
    // it.
    if (!d.firstBad().empty()) return fail("not a finite number (" + d.firstBad() + ")");
    // A derived rate comes from a division the reader never sees. 100 particles over 2 seconds
    // give 50 per second, but over 1e-37 seconds the result is 1e39, beyond a float.
    if (!std::isfinite(c.emissionRate)) return fail("not a finite number (emissionRate)");  // a tiny lifespan
    if (!validBlendFactor(src) || !validBlendFactor(dst)) return fail("unknown blend function");
    std::string over = clampToLimits(c, maxParticles);
    if (clamped) *clamped = std::move(over);
    // These casts rely on validBlendFactor having accepted both values.
    c.blend = {static_cast<uint32_t>(src), static_cast<uint32_t>(dst)};
    if (!wholeIn(pt, 0, 2)) return fail("unknown position type (positionType)");
    c.positionType = pt == 1 ? ParticlePositionType::Relative
                             : (pt == 2 ? ParticlePositionType::Grouped : ParticlePositionType::Free);
    return true;
}

// Prefers picture data embedded in the property list and turns to a file only when there is none.
// Returns null with the reason in error, if given.
Texture2D* ParticleSystem::textureFromDictionary(const PlistDict& d, const std::string& plistPath, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    auto& cache = TextureCache::instance();
    std::string name = d.text("textureFileName");
    std::string embedded = d.text("textureImageData");
    // The name comes from the file: it may name a picture of the resources
    // only, never one outside ("../../dev/zero", "/etc/passwd").
    if (!name.empty() && FileUtils::leavesResources(name))
        return fail(format("texture \"%s\" leads outside the resources folder", name));
    if (!embedded.empty()) {
        // The picture's name is the cache key, so property lists that name the same picture share
        // one texture, and the first one loaded is used. Without a name, the list's own path keeps
        // the keys apart.
        std::string key = name.empty() ? plistPath + "#texture" : name;
        // Looked up before decoding, so an embedded picture is unpacked only when the cache lacks
        // it.
        if (Texture2D* t = cache.textureForKey(key)) return t;
        auto packed = decodeBase64(embedded);
        if (!packed) return fail("textureImageData is not base64");
        auto png = inflateData(*packed);
        // Refers into one of the two optionals above, which must stay alive until the decoding is
        // done.
        const std::string& bytes = png ? *png : *packed;  // some tools store the PNG as it is
        std::string why;
        auto img =
            Image::decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, &why, kLargestTexturePixels);
        if (!img)
            return fail(why.starts_with("a picture of") ? "textureImageData is too large for a particle (" + why + ")"
                                                        : "textureImageData is not a picture (" + why + ")");
        return cache.addImage(*img, key);
    }
    if (name.empty()) return fail("no texture (textureFileName)");
    // Next to the property list first, then among the resources.
    auto slash = plistPath.find_last_of('/');
    if (slash != std::string::npos) {
        // The slash is kept: "fx/boom.plist" with "spark.png" gives "fx/spark.png". If that does
        // not exist, the name stays "spark.png".
        std::string beside = plistPath.substr(0, slash + 1) + name;
        if (FileUtils::exists(FileUtils::instance().fullPathForFilename(beside))) name = beside;
    }
    Texture2D* t = cache.addImage(name);
    if (!t) return fail(format("texture \"%s\" cannot be loaded", name));
    return t;
}

namespace {
// One line per broken file (and reason) in a run: a burst made at every tap
// would otherwise repeat it dozens of times.
bool firstReport(const std::string& file, const std::string& why) {
    // Lives as long as the program, so a file that is loaded again later is not reported again for
    // the same reason.
    static std::unordered_set<std::string> reported;
    // The second member is true only for a newly inserted key. The newline separates the file from
    // the reason within it.
    return reported.insert(file + '\n' + why).second;
}
}  // namespace

// Runs in stages: read the file, parse it, fill the configuration, find the texture, set up the
// system. A failure at any stage ends in the same fallback.
bool ParticleSystem::initWithFile(const std::string& file) {
    // Stored before anything can fail, so the system still tells which file it was asked for.
    file_ = file;
    auto fail = [&](const std::string& why) {
        if (firstReport(file, why)) logError("ParticleSystem: cannot use \"%s\": %s", file, why);
        // A failed load still sets the system up, with a default configuration and no texture, and
        // reports false.
        initWithConfig(ParticleConfig{}, nullptr);
        return false;
    };
    std::string text, error;
    switch (FileUtils::instance().readAssetOrFile(file, FileUtils::AssetKind::ParticleFile, text, error)) {
        case FileUtils::ReadStatus::Read:
            break;
        case FileUtils::ReadStatus::Absent:
            return fail("file not found");
        // Every other status is a failed read, for which the reader's own text is the reason.
        default:
            return fail(error);
    }
    auto dict = PlistDict::parse(text, &error);
    if (!dict) return fail("not a property list (" + error + ")");
    ParticleConfig config;
    std::string clamped;
    if (!configFromDictionary(*dict, config, &error, &clamped)) return fail(error);
    // Being clamped is no failure, so loading goes on. The warning shares the once-only record,
    // with the list of limits as its reason.
    if (!clamped.empty() && firstReport(file, clamped))
        logWarning("ParticleSystem: \"%s\" goes beyond the limits of a particle system (%s): clamped to them", file,
                   clamped);
    Texture2D* texture = textureFromDictionary(*dict, file, &error);
    if (!texture) return fail(error);
    if (!initWithConfig(config, texture)) return fail("cannot be set up");
    // The node itself is placed at the file's source position, already clamped, and only once the
    // setup has succeeded.
    setPosition(config.sourcePosition);
    return true;
}

}  // namespace engine
