/*
 * Runs through a list of asset names, loads each with the engine's own loader for its type, and
 * turns the results into printed lines and an exit status. checkAssets gets the names from
 * readManifest, confirms that each file exists, picks a Kind by extension and hands both to
 * problemWith, whose returned text is the reason for a failure. Autoreleased objects are drained
 * after each load, and the shared texture cache is emptied once at the end.
 */
#include "AssetCheck.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Decoder.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TrueTypeLibrary.h"

namespace desktop {

namespace {

// The first candidate that opens is used, even if it lists nothing, and only then is where set.
// root is joined without a separator, so it must end in one.
std::vector<std::string> readManifest(const std::string& root, std::string& where) {
    std::vector<std::string> names;
    for (std::string candidate : {root + "manifest.txt", std::string(AD_ASSET_MANIFEST)}) {
        std::ifstream in(candidate);
        if (!in) continue;
        where = candidate;
        std::string line;
        while (std::getline(in, line)) {
            // Cuts from the first # on, so "a.png  # icon" becomes "a.png  " and the trimming
            // below leaves "a.png". Lines left blank are skipped.
            if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
            size_t b = line.find_first_not_of(" \t\r");
            if (b == std::string::npos) continue;
            size_t e = line.find_last_not_of(" \t\r");
            // e is the index of the last kept character, hence the + 1: for "  a.png", b is 2 and
            // e is 6, giving 5 characters.
            names.push_back(line.substr(b, e - b + 1));
        }
        break;
    }
    return names;
}

// Takes the text after the last dot, so "a.b.png" gives "png". Without a dot the result is empty,
// which kindOf maps to Other.
std::string extension(const std::string& n) {
    auto dot = n.rfind('.');
    return dot == std::string::npos ? std::string() : n.substr(dot + 1);
}

// The order matters: each value is an index into counts in checkAssets, and the summary prints the
// slots in this order.
enum class Kind { Picture, Particles, Sound, Font, Other };

Kind kindOf(const std::string& name) {
    std::string e = extension(name);
    if (e == "png") return Kind::Picture;
    if (e == "plist") return Kind::Particles;
    if (e == "mp3" || e == "ogg" || e == "m4a" || e == "acc" || e == "aac" || e == "wav") return Kind::Sound;
    if (e == "ttf" || e == "otf") return Kind::Font;
    return Kind::Other;
}

// Loads one asset the way the game does; an empty string when it is fine.
std::string problemWith(const std::string& name, Kind kind) {
    auto& files = engine::FileUtils::instance();
    std::string error;
    switch (kind) {
        case Kind::Picture:
            if (!engine::Image::load(name, &error)) return error;
            return {};
        case Kind::Particles: {
            // The reason for a particle failure is taken from the log, so the capture must be in
            // place before create runs.
            engine::LogCapture logs;
            engine::RefPtr<engine::ParticleSystem> ps(engine::ParticleSystem::create(name));
            if (!ps->isLoaded()) return logs.lines().empty() ? "not a usable particle file" : logs.lines().back().text;
            if (!ps->getTexture()) return "no texture";
            return {};
        }
        case Kind::Sound: {
            std::string bytes;
            if (files.readAsset(name, engine::FileUtils::AssetKind::Sound, bytes, error) !=
                engine::FileUtils::ReadStatus::Read)
                return error.empty() ? "cannot read" : error;
            auto shared = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
            auto sound = engine::Decoder::decodeAll(shared, 48000, 600.0, &error);
            if (!sound) return error.empty() ? "cannot decode" : error;
            return {};
        }
        case Kind::Font: {
            const engine::TrueTypeLibrary* ttf = engine::TrueTypeLibrary::load(&error);
            if (!ttf) return error;
            if (ttf->TTF_Init() != 0) return TTF_GetError();
            std::string path;
            if (files.checkAsset(name, engine::FileUtils::AssetKind::Font, path, error) !=
                engine::FileUtils::ReadStatus::Read) {
                // Once TTF_Init has succeeded, each way out calls TTF_Quit to balance it.
                ttf->TTF_Quit();
                return error;
            }
            TTF_Font* f = ttf->TTF_OpenFont(path.c_str(), 20);
            // Copies the error text before the calls below, which could replace SDL's message.
            std::string problem = f ? "" : TTF_GetError();
            if (f) ttf->TTF_CloseFont(f);
            ttf->TTF_Quit();
            return problem;
        }
        case Kind::Other:
            return {};
    }
    return {};
}

}  // namespace

// root serves only to find the manifest; the assets themselves are resolved by FileUtils. An empty
// list counts as failure.
int checkAssets(const std::string& root) {
    std::string where;
    auto names = readManifest(root, where);
    if (names.empty()) {
        std::fprintf(stderr, "check-assets: no asset manifest found\n");
        return 1;
    }
    // One slot per Kind. Only assets that pass are counted, so the slots and bad add up to the
    // number of names: 10 names with one missing and one broken give 8 and 2.
    int counts[5] = {};
    int bad = 0;
    auto& files = engine::FileUtils::instance();
    for (const auto& n : names) {
        if (!engine::FileUtils::exists(files.fullPathForFilename(n))) {
            std::printf("missing: %s\n", n.c_str());
            ++bad;
            continue;
        }
        Kind kind = kindOf(n);
        std::string problem = problemWith(n, kind);
        engine::AutoreleasePool::instance().drain();  // no frames run here
        if (!problem.empty()) {
            std::printf("broken: %s (%s)\n", n.c_str(), problem.c_str());
            ++bad;
            continue;
        }
        ++counts[static_cast<int>(kind)];
    }
    engine::TextureCache::instance().removeAllTextures();
    std::printf(
        "check-assets: %zu assets listed in %s: %d pictures, %d particle files, %d sounds, %d fonts, "
        "%d other; %d missing or broken\n",
        names.size(), where.c_str(), counts[0], counts[1], counts[2], counts[3], counts[4], bad);
    return bad == 0 ? 0 : 1;
}

}  // namespace desktop
