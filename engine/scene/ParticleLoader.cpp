// Reading Particle Designer property lists into a particle configuration.
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {
namespace {

constexpr unsigned kMostParticles = 20000;  // beyond this a file is taken as broken

bool validBlendFactor(float f) {
    auto v = static_cast<uint32_t>(f);
    return v == blend::kZero || v == blend::kOne || (v >= blend::kSrcColor && v <= blend::kOneMinusDstColor);
}

Color4F colour(const PlistDict& d, const std::string& prefix, Color4F fallback) {
    return {d.number(prefix + "Red", fallback.r), d.number(prefix + "Green", fallback.g),
            d.number(prefix + "Blue", fallback.b), d.number(prefix + "Alpha", fallback.a)};
}

}  // namespace

bool ParticleSystem::configFromDictionary(const PlistDict& d, ParticleConfig& c, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    float maxParticles = d.number("maxParticles", 0);
    if (!(maxParticles >= 1)) return fail("no particles (maxParticles)");
    if (maxParticles > kMostParticles) return fail("too many particles (maxParticles)");
    c.maxParticles = static_cast<unsigned>(maxParticles);
    c.duration = d.number("duration", -1);
    c.mode = d.number("emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    c.angle = d.number("angle");
    c.angleVar = d.number("angleVariance");
    c.life = std::max(0.0f, d.number("particleLifespan", 1));
    c.lifeVar = d.number("particleLifespanVariance");
    // Without a rate, the system keeps itself full.
    c.emissionRate = d.has("emissionRate") ? d.number("emissionRate")
                                           : (c.life > 0 ? static_cast<float>(c.maxParticles) / c.life : 0.0f);
    c.startColor = colour(d, "startColor", {1, 1, 1, 1});
    c.startColorVar = colour(d, "startColorVariance", {0, 0, 0, 0});
    c.endColor = colour(d, "finishColor", {1, 1, 1, 0});
    c.endColorVar = colour(d, "finishColorVariance", {0, 0, 0, 0});
    c.startSize = d.number("startParticleSize");
    c.startSizeVar = d.number("startParticleSizeVariance");
    c.endSize = d.number("finishParticleSize", -1);
    c.endSizeVar = d.number("finishParticleSizeVariance");
    c.startSpin = d.number("rotationStart");
    c.startSpinVar = d.number("rotationStartVariance");
    c.endSpin = d.number("rotationEnd");
    c.endSpinVar = d.number("rotationEndVariance");
    c.sourcePosition = {d.number("sourcePositionx"), d.number("sourcePositiony")};
    c.sourcePositionVar = {d.number("sourcePositionVariancex"), d.number("sourcePositionVariancey")};
    c.gravity = {d.number("gravityx"), d.number("gravityy")};
    c.speed = d.number("speed");
    c.speedVar = d.number("speedVariance");
    c.radialAccel = d.number("radialAcceleration");
    c.radialAccelVar = d.number("radialAccelVariance");
    c.tangentialAccel = d.number("tangentialAcceleration");
    c.tangentialAccelVar = d.number("tangentialAccelVariance");
    c.rotationIsDir = d.number("rotationIsDir") != 0;
    c.startRadius = d.number("maxRadius");
    c.startRadiusVar = d.number("maxRadiusVariance");
    c.endRadius = d.number("minRadius");
    c.endRadiusVar = d.number("minRadiusVariance");
    c.rotatePerSecond = d.number("rotatePerSecond");
    c.rotatePerSecondVar = d.number("rotatePerSecondVariance");
    float src = d.number("blendFuncSource", static_cast<float>(blend::kSrcAlpha));
    float dst = d.number("blendFuncDestination", static_cast<float>(blend::kOneMinusSrcAlpha));
    if (!validBlendFactor(src) || !validBlendFactor(dst)) return fail("unknown blend function");
    c.blend = {static_cast<uint32_t>(src), static_cast<uint32_t>(dst)};
    auto pt = static_cast<int>(d.number("positionType", 0));
    c.positionType = pt == 1 ? ParticlePositionType::Relative
                             : (pt == 2 ? ParticlePositionType::Grouped : ParticlePositionType::Free);
    c.autoRemoveOnFinish = d.number("isAutoRemoveOnFinish", 0) != 0;
    return true;
}

Texture2D* ParticleSystem::textureFromDictionary(const PlistDict& d, const std::string& plistPath, std::string* error) {
    auto& cache = TextureCache::instance();
    std::string name = d.text("textureFileName");
    std::string embedded = d.text("textureImageData");
    if (!embedded.empty()) {
        std::string key = name.empty() ? plistPath + "#texture" : name;
        if (Texture2D* t = cache.textureForKey(key)) return t;
        auto packed = decodeBase64(embedded);
        if (!packed) {
            if (error) *error = "textureImageData is not base64";
            return nullptr;
        }
        auto png = inflateData(*packed);
        const std::string& bytes = png ? *png : *packed;  // some tools store the PNG as it is
        auto img = Image::decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        if (!img) {
            if (error) *error = "textureImageData is not a picture";
            return nullptr;
        }
        return cache.addImage(*img, key);
    }
    if (name.empty()) {
        if (error) *error = "no texture (textureFileName)";
        return nullptr;
    }
    // Next to the property list first, then among the resources.
    auto slash = plistPath.find_last_of('/');
    if (slash != std::string::npos) {
        std::string beside = plistPath.substr(0, slash + 1) + name;
        if (FileUtils::exists(FileUtils::instance().fullPathForFilename(beside))) name = beside;
    }
    Texture2D* t = cache.addImage(name);
    if (!t && error) *error = format("texture \"%s\" cannot be loaded", name);
    return t;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    file_ = file;
    auto fail = [&](const std::string& why) {
        logError("ParticleSystem: cannot use \"%s\": %s", file, why);
        initWithConfig(ParticleConfig{}, nullptr);
        return false;
    };
    auto text = FileUtils::instance().readText(file);
    if (!text) return fail("file not found");
    std::string error;
    auto dict = PlistDict::parse(*text, &error);
    if (!dict) return fail("not a property list (" + error + ")");
    ParticleConfig config;
    if (!configFromDictionary(*dict, config, &error)) return fail(error);
    Texture2D* texture = textureFromDictionary(*dict, file, &error);
    if (!texture) return fail(error);
    if (!initWithConfig(config, texture)) return fail("cannot be set up");
    setPosition(config.sourcePosition);
    return true;
}

}  // namespace engine
