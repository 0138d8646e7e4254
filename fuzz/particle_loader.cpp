// libFuzzer target: particle property lists as the loader reads them, up to
// the embedded texture's bytes. An accepted configuration holds only
// numbers the particle system can use.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/platform/Image.h"
#include "engine/platform/Plist.h"
#include "engine/scene/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto dict = engine::PlistDict::parse(text);
    if (!dict) return 0;
    engine::ParticleConfig c;
    std::string error;
    if (engine::ParticleSystem::configFromDictionary(*dict, c, &error)) {
        if (c.maxParticles < 1 || c.maxParticles > engine::ParticleSystem::kMostParticles) __builtin_trap();
        for (float v : {c.life, c.speed, c.startSize, c.endSize, c.angle, c.emissionRate, c.startColor.r, c.endColor.a,
                        c.gravity.x, c.startRadius, c.rotatePerSecond})
            if (!std::isfinite(v)) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    if (auto packed = engine::decodeBase64(dict->text("textureImageData"))) {
        auto png = engine::inflateData(*packed);
        const std::string& bytes = png ? *png : *packed;
        auto img = engine::Image::decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        if (img && img->rgba.size() != static_cast<size_t>(img->width) * static_cast<size_t>(img->height) * 4)
            __builtin_trap();
    }
    return 0;
}
