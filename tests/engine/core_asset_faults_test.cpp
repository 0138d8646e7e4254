// Asset files that would crash, hang or lead outside the resource folder
// (a FIFO, a link to a device, a sparse giant, a name that climbs out), and
// pictures and particle files far beyond what the game uses: each is
// refused or brought within its limits with one line, and the caller gets
// what a missing asset gives it.
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/null/NullOutput.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/Plist.h"
#include "engine/render/PictureFit.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/engine/EngineFixture.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;
using Status = FileUtils::ReadStatus;
using Kind = FileUtils::AssetKind;

Image solid(int w, int h, uint8_t shade = 200) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, shade);
    return img;
}

std::string gzip(const std::vector<uint8_t>& in) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(in.size())) + 32, '\0');
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string base64(const std::string& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        unsigned v = uint8_t(in[i]) << 16;
        if (i + 1 < in.size()) v |= uint8_t(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= uint8_t(in[i + 2]);
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += i + 1 < in.size() ? abc[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? abc[v & 63] : '=';
    }
    return out;
}

// A particle file: the keys given, over a small burst of one picture.
std::string particleFile(const std::string& keys, const std::string& texture = "dot.png") {
    std::string body = keys;
    auto add = [&](const char* key, const char* value) {
        if (keys.find(std::string("<key>") + key + "</key>") == std::string::npos)
            body += std::string("<key>") + key + "</key>" + value;
    };
    add("maxParticles", "<integer>20</integer>");
    add("duration", "<real>-1</real>");
    add("particleLifespan", "<real>1</real>");
    add("startParticleSize", "<real>8</real>");
    add("emissionRate", "<real>20</real>");
    if (!texture.empty()) body += "<key>textureFileName</key><string>" + texture + "</string>";
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

class AssetFaults : public enginetest::ResourceFolderTest {
protected:
    AssetFaults() : ResourceFolderTest("ad-asset-faults-") {}
    void SetUp() override {
        ResourceFolderTest::SetUp();
        // The resources in a folder of the test's own, with a folder beside
        // them that is outside.
        res_ = dir_ / "res";
        fs::create_directories(res_);
        FileUtils::instance().setResourceRoot(res_.string());
        // The listing the asset build writes: the size each picture is drawn at.
        std::ofstream(res_ / "picture-sizes.txt") << "dot.png\t8 8\nbutton.png\t40 20\nwide.png\t40 20\n"
                                                     "tiny.png\t40 20\nnear.png\t40 20\nhuge.png\t100 100\n";
        ASSERT_TRUE(solid(8, 8).savePng((res_ / "dot.png").string(), true));
        fs::create_directories(res_ / "sub");
        fs::create_directories(dir_ / "outside");
        ASSERT_TRUE(solid(8, 8).savePng((dir_ / "outside" / "x.png").string(), true));
    }
    fs::path res_;
    void fifo(const std::string& name) { ASSERT_EQ(::mkfifo((res_ / name).c_str(), 0644), 0); }
    void link(const std::string& name, const fs::path& to) { fs::create_symlink(to, res_ / name); }
    // A file that claims `bytes` bytes without taking the disk.
    void sparse(const std::string& name, uintmax_t bytes) {
        { std::ofstream(res_ / name) << "x"; }
        fs::resize_file(res_ / name, bytes);
    }
};

// Every kind refuses the same faults, at once (a FIFO is never waited on),
// with a reason; a name that leaves the folder is never opened.
TEST_F(AssetFaults, FaultyFilesOfEveryKindAreRefusedAtOnce) {
    fifo("pipe.png");
    fifo("pipe.plist");
    fifo("pipe.ogg");
    link("zero.png", "/dev/zero");
    link("zero.ogg", "/dev/zero");
    link("zero.ttf", "/dev/zero");
    sparse("giant.png", 3ull << 30);
    sparse("giant.plist", 3ull << 30);
    sparse("giant.ogg", 3ull << 30);
    struct Case {
        const char* name;
        Kind kind;
        Status status;
        const char* reason;
    };
    const Case cases[] = {
        {"pipe.png", Kind::Picture, Status::Unreadable, "not a regular file"},
        {"pipe.plist", Kind::ParticleFile, Status::Unreadable, "not a regular file"},
        {"pipe.ogg", Kind::Sound, Status::Unreadable, "not a regular file"},
        {"zero.png", Kind::Picture, Status::Unreadable, "not a regular file"},
        {"zero.ogg", Kind::Sound, Status::Unreadable, "not a regular file"},
        {"zero.ttf", Kind::Font, Status::Unreadable, "not a regular file"},
        {"giant.png", Kind::Picture, Status::TooBig, "3221225472 bytes, more than 8388608"},
        {"giant.plist", Kind::ParticleFile, Status::TooBig, "more than 1048576"},
        {"giant.ogg", Kind::Sound, Status::TooBig, "more than 16777216"},
        {"sub", Kind::Picture, Status::Unreadable, "a folder"},
        {"../outside/x.png", Kind::Picture, Status::Outside, "outside the resources folder"},
        {"sub/../../outside/x.png", Kind::Picture, Status::Outside, "outside"},
        {"/etc/passwd", Kind::ParticleFile, Status::Outside, "outside"},
        {"../../../../../../dev/zero", Kind::Picture, Status::Outside, "outside"},
        {"", Kind::Picture, Status::Outside, "outside"},
        {"no-such.png", Kind::Picture, Status::Absent, ""},
    };
    for (const Case& c : cases) {
        std::string bytes, why;
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(FileUtils::instance().readAsset(c.name, c.kind, bytes, why), c.status) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
        EXPECT_TRUE(bytes.empty()) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5)) << c.name;
    }
    // A name that climbs and comes back stays inside.
    std::string bytes, why;
    EXPECT_EQ(FileUtils::instance().readAsset("sub/../dot.png", Kind::Picture, bytes, why), Status::Read) << why;
}

// A refused picture is a missing one: no texture, one line naming it.
TEST_F(AssetFaults, RefusedPicturesGiveNoTextureAndOneLine) {
    fifo("pipe.png");
    link("zero.png", "/dev/zero");
    sparse("giant.png", 3ull << 30);
    for (const char* name : {"pipe.png", "zero.png", "giant.png", "../outside/x.png"}) {
        LogCapture logs;
        EXPECT_EQ(TextureCache::instance().addImage(name), nullptr) << name;
        EXPECT_EQ(TextureCache::instance().addImage(name), nullptr) << name;
        EXPECT_EQ(logs.count(std::string("Cannot load picture \"") + name + "\""), 1) << name;
    }
}

// A particle file may name only a picture of the resources.
TEST_F(AssetFaults, AParticleTextureNameThatLeavesIsNeverOpened) {
    for (const char* texture : {"../../../../../../dev/zero", "/etc/passwd", "sub/../../outside/x.png"}) {
        std::ofstream(res_ / "leaves.plist") << particleFile("", texture);
        LogCapture logs;
        RefPtr<ParticleSystem> ps(ParticleSystem::create("leaves.plist"));
        EXPECT_FALSE(ps->isLoaded()) << texture;
        EXPECT_EQ(logs.count("leads outside the resources folder"), 1) << texture;
        EXPECT_EQ(TextureCache::instance().textureForKey(texture), nullptr) << texture;
        fs::remove(res_ / "leaves.plist");
    }
    fifo("pipe.plist");
    LogCapture logs;
    RefPtr<ParticleSystem> ps(ParticleSystem::create("pipe.plist"));
    EXPECT_FALSE(ps->isLoaded());
    EXPECT_EQ(logs.count("ParticleSystem: cannot use \"pipe.plist\": not a regular file"), 1);
}

// A sound that is a FIFO or a device is refused as a missing one is.
TEST_F(AssetFaults, RefusedSoundsAreSaidOnce) {
    fifo("pipe.ogg");
    link("zero.ogg", "/dev/zero");
    AudioEngine::resetShared(std::make_unique<NullOutput>());
    LogCapture logs;
    for (const char* name : {"pipe.ogg", "zero.ogg"}) {
        AudioEngine::shared().playEffect(name, false);
        AudioEngine::shared().playEffect(name, false);
        EXPECT_EQ(logs.count(std::string("audio: cannot load effect \"") + name + "\": not a regular file"), 1) << name;
    }
}

// Pictures against their listed sizes: far larger is scaled down to the
// listed size, far smaller is said; within a factor of two nothing is said.
TEST_F(AssetFaults, APictureFarFromItsListedSizeIsSaidAndALargeOneScaledDown) {
    struct Case {
        const char* name;
        int w, h;
        int drawnW, drawnH;
        const char* line;  // "" when none
    };
    const Case cases[] = {
        {"button.png", 400, 200, 40, 20, "far larger than its listed 40 x 20: scaled down to that"},
        {"wide.png", 81, 20, 40, 20, "far larger than its listed 40 x 20"},
        {"tiny.png", 1, 1, 1, 1, "far smaller than its listed 40 x 20"},
        {"near.png", 80, 40, 80, 40, ""},
        {"unlisted.png", 300, 300, 300, 300, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(solid(c.w, c.h).savePng((res_ / c.name).string(), true));
        LogCapture logs;
        Texture2D* t = TextureCache::instance().addImage(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->pixelWidth(), c.drawnW) << c.name;
        EXPECT_EQ(t->pixelHeight(), c.drawnH) << c.name;
        EXPECT_EQ(logs.count(std::string("Picture \"") + c.name + "\""), *c.line ? 1 : 0) << c.name;
        if (*c.line) {
            EXPECT_EQ(logs.count(c.line), 1) << c.name;
        }
    }
}

// A picture of more pixels than a texture may take is refused from its
// header: it is never decoded (an 8192 x 8192 picture would take 256 MB).
TEST_F(AssetFaults, APictureBeyondTheTextureBudgetIsRefusedBeforeDecoding) {
    ASSERT_TRUE(solid(2049, 2048, 0).savePng((res_ / "huge.png").string(), true));
    ASSERT_TRUE(solid(2048, 2048, 0).savePng((res_ / "budget.png").string(), true));
    std::string error;
    EXPECT_FALSE(Image::load("huge.png", &error));
    EXPECT_NE(error.find("a picture of 2049 x 2048 pixels, more than the 4194304 a texture may take"),
              std::string::npos)
        << error;
    EXPECT_TRUE(Image::load("budget.png", &error)) << error;
    LogCapture logs;
    EXPECT_EQ(TextureCache::instance().addImage("huge.png"), nullptr);
    EXPECT_EQ(logs.count("Cannot load picture \"huge.png\""), 1);
}

// Particle files far beyond the game's are clamped, with one line.
TEST_F(AssetFaults, ExtremeParticleFilesAreClampedToTheirLimits) {
    std::string every;
    for (const char* key : {"angle",
                            "angleVariance",
                            "speed",
                            "speedVariance",
                            "gravityx",
                            "gravityy",
                            "radialAcceleration",
                            "tangentialAcceleration",
                            "sourcePositionx",
                            "sourcePositionVariancex",
                            "maxRadius",
                            "minRadius",
                            "rotatePerSecond",
                            "rotationStart",
                            "rotationEnd",
                            "particleLifespanVariance",
                            "startParticleSizeVariance",
                            "finishParticleSize",
                            "finishParticleSizeVariance",
                            "duration"})
        every += std::string("<key>") + key + "</key><real>1e38</real>";
    struct Case {
        const char* name;
        std::string keys;
        const char* named;  // in the line
    };
    const Case cases[] = {
        {"fog.plist",
         "<key>maxParticles</key><integer>20000</integer><key>startParticleSize</key><real>1024</real>"
         "<key>particleLifespan</key><real>1e30</real><key>emissionRate</key><real>1e30</real>",
         "maxParticles, particleLifespan, particle sizes, emissionRate"},
        {"every.plist",
         every + "<key>maxParticles</key><real>1e38</real><key>startParticleSize</key><real>1e38</real>"
                 "<key>particleLifespan</key><real>1e38</real><key>emissionRate</key><real>1e38</real>",
         "motion"},
    };
    for (const Case& c : cases) {
        std::ofstream(res_ / c.name) << particleFile(c.keys);
        LogCapture logs;
        RefPtr<ParticleSystem> ps(ParticleSystem::create(c.name));
        ASSERT_TRUE(ps->isLoaded()) << c.name;
        const ParticleConfig& k = ps->config();
        EXPECT_EQ(k.maxParticles, 1000u) << c.name;
        EXPECT_LE(k.life, 10.0f) << c.name;
        EXPECT_LE(k.lifeVar, 10.0f) << c.name;
        EXPECT_LE(k.startSize, 256.0f) << c.name;
        EXPECT_LE(k.endSize, 256.0f) << c.name;
        EXPECT_LE(k.emissionRate, 1000.0f) << c.name;
        for (float v : {k.speed, k.gravity.x, k.gravity.y, k.radialAccel, k.startRadius, k.rotatePerSecond,
                        k.sourcePosition.x, k.duration})
            EXPECT_LE(std::abs(v), 100000.0f) << c.name;
        EXPECT_EQ(logs.count("goes beyond the limits of a particle system"), 1) << c.name;
        EXPECT_EQ(logs.count(c.named), 1) << c.name;
        // Ten seconds of it stay finite and bounded.
        Scene* scene = Scene::create();
        scene->addChild(ps.get());
        runScene(scene);
        step(600);
        EXPECT_LE(ps->getParticleCount(), 1000u);
    }
    // The game's own kind of file says nothing.
    std::ofstream(res_ / "calm.plist") << particleFile("");
    LogCapture logs;
    RefPtr<ParticleSystem> calm(ParticleSystem::create("calm.plist"));
    EXPECT_TRUE(calm->isLoaded());
    EXPECT_EQ(logs.count("ParticleSystem"), 0);
}

// A picture embedded in a particle file may have 512 x 512 pixels; 860
// bytes of a file could otherwise unpack to a 256 MB texture.
TEST_F(AssetFaults, AnEmbeddedParticleTextureBeyondItsBudgetIsRefused) {
    for (int side : {513, 512}) {
        const std::string name = "embedded" + std::to_string(side) + ".plist";
        std::ofstream(res_ / name) << particleFile(
            "<key>textureImageData</key><string>" + base64(gzip(solid(side, 512, 0).encodePng(true))) + "</string>",
            "");
        LogCapture logs;
        RefPtr<ParticleSystem> ps(ParticleSystem::create(name));
        EXPECT_EQ(ps->isLoaded(), side == 512) << name;
        EXPECT_EQ(logs.count("textureImageData is too large for a particle"), side == 512 ? 0 : 1) << name;
    }
}

}  // namespace
