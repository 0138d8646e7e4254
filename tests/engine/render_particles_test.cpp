// Particle systems from Particle Designer property lists.
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/Plist.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/engine/RenderFixture.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

std::string gzip(const std::vector<uint8_t>& in) {
    // Zeroing the stream also clears its allocator fields, which makes zlib use its own default
    // allocator.
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);  // gzip header
    // The buffer is at least as big as deflateBound asks for, so a single deflate call with
    // Z_FINISH can write everything and no loop is needed.
    std::string out(deflateBound(&z, static_cast<uLong>(in.size())) + 32, '\0');
    // next_in may be declared without const, but deflate only reads from it.
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the worst-case buffer down to the bytes really written; padding left at the end would
    // become part of the encoded data.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Turns each three bytes into four characters of six bits and pads the rest with '='. Empty input
// gives an empty string.
std::string base64(const std::string& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round to a huge number for inputs of
    // fewer than two bytes.
    for (; i + 2 < in.size(); i += 3) {
        // The casts to uint8_t matter where char is signed: a byte of 128 or more would otherwise
        // be extended with ones and overwrite its neighbours. As an example, "Man" is 0x4D616E,
        // whose six-bit groups 19, 22, 5 and 46 give "TWFu".
        unsigned v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        for (int k = 18; k >= 0; k -= 6) out += abc[(v >> k) & 63];
    }
    if (i + 1 == in.size()) {
        // One byte left: its 8 bits fill two characters, the last four bits being zero, so "M"
        // becomes "TQ==".
        unsigned v = uint8_t(in[i]) << 16;
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        // Two bytes left: 16 bits fill three characters, the last two bits being zero, so "Ma"
        // becomes "TWE=".
        unsigned v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += abc[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// A white 16 x 16 picture, gzipped and base64-encoded as Particle Designer
// embeds it.
std::string embeddedWhite() {
    Image img;
    img.width = img.height = 16;
    img.rgba.assign(16 * 16 * 4, 255);
    // The order is PNG, then gzip, then base64; a reader has to undo the steps from the last to
    // the first.
    return base64(gzip(img.encodePng(true)));
}

// The body goes in as it is, without escaping, so it must be valid XML already. Base64 text is,
// since its alphabet has neither '<' nor '&'.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

// Keys for a system that emits without end, with the same size and colour at birth and death, so a
// particle looks the same at any age. The extra text comes last: tests that repeat a key in it
// count on the later value winning.
std::string burst(const std::string& extra) {
    return "<key>maxParticles</key><integer>50</integer>"
           "<key>duration</key><real>-1</real>"
           "<key>emitterType</key><integer>0</integer>"
           "<key>particleLifespan</key><real>2</real>"
           "<key>startParticleSize</key><real>64</real>"
           "<key>finishParticleSize</key><real>64</real>"
           "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>"
           "<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>"
           "<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.5</real>"
           "<key>finishColorBlue</key><real>0</real><key>finishColorAlpha</key><real>1</real>"
           "<key>blendFuncSource</key><integer>770</integer>"
           "<key>blendFuncDestination</key><integer>771</integer>"
           "<key>textureFileName</key><string>embedded_dot.png</string>" +
           extra;
}

// Owns a temporary folder for the property lists a test writes. The destructor deletes it with all
// its files, also when an ASSERT leaves the test early, so paths from write() are good only while
// this object lives.
class ParticleFiles {
public:
    // One folder per process: ctest runs this file's tests side by side.
    ParticleFiles() : dir_(fs::temp_directory_path() / ("ad_particles_test-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~ParticleFiles() { fs::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }

private:
    fs::path dir_;
};

TEST_F(RenderTest, ParticleFileWithAnEmbeddedTextureLoadsAndDraws) {
    ParticleFiles files;
    std::string path =
        files.write("dots.plist", plist(burst("<key>textureImageData</key><string>" + embeddedWhite() + "</string>")));
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({0, 0, 0, 255}));
    ParticleSystem* ps = ParticleSystem::create(path);
    ASSERT_TRUE(ps->isLoaded());
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->pixelWidth(), 16);
    // No emission rate in the file: the system keeps itself full.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 25.0f);
    ps->setPosition(384, 512);
    scene->addChild(ps);
    show(scene);
    // 30 steps are 0.5 s, which at 25 a second makes about 12 particles, so the limit of 5 leaves
    // ample room.
    for (int i = 0; i < 30; ++i) Director::instance().mainLoop(1.0 / 60.0);
    EXPECT_GT(ps->getParticleCount(), 5u);
    renderer().resetStats();
    Director::instance().drawScene();
    EXPECT_EQ(renderer().stats().drawCalls, 2);  // the background, then all particles in one batch
    // burst gives no speed, and its particles are 64 points across, so they cover the emitter's
    // own position. Green 0.5 is 127.5 of 255, which the tolerance of 2 allows to round either
    // way.
    EXPECT_TRUE(near(windowPixel(384, 512), {255, 128, 0, 255}, 2));
}

// Runs particle systems with a renderer that needs no window. The Director and the texture cache
// are cleared on both sides of a test, because they are shared by the whole process.
class ParticleNullTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        Director::instance().setRenderer(std::make_unique<NullRenderer>());
        // Plists made with burst all name the same texture, so a picture left in the cache by one
        // test could hide a loading failure in another.
        TextureCache::instance().removeAllTextures();
    }
    void TearDown() override {
        Director::instance().reset();
        TextureCache::instance().removeAllTextures();
    }
    ParticleFiles files;
};

TEST_F(ParticleNullTest, ABadFileGivesAnEmptySystemAndOneLogLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The rows fail at successive stages: no file, no usable XML root, no particle count, bad
    // base64, then data that decodes and unpacks but is no picture. The last has no embedded data
    // at all, which leaves only the named file, and that does not exist.
    const Case cases[] = {
        {"missing.plist", "", "file not found"},
        {"garbage.plist", "this is not xml <<<", "not a property list"},
        {"nodict.plist", "<plist><array/></plist>", "not a property list"},
        {"empty.plist", plist("<key>duration</key><real>1</real>"), "maxParticles"},
        {"badbase64.plist", plist(burst("<key>textureImageData</key><string>***</string>")), "base64"},
        {"badpicture.plist",
         plist(burst("<key>textureImageData</key><string>" + base64(gzip({1, 2, 3})) + "</string>")), "not a picture"},
        {"notexture.plist", plist(burst("")), "cannot be loaded"},
    };
    for (const Case& c : cases) {
        Director::instance().reset();
        // An empty text means that no file is written and a path that does not exist is used.
        std::string path = c.text.empty() ? "/nonexistent/dir/missing.plist" : files.write(c.name, c.text);
        // A new capture for each round keeps the lines of earlier cases out of this count.
        LogCapture logs;
        ParticleSystem* ps = ParticleSystem::create(path);
        ASSERT_NE(ps, nullptr) << c.name;
        EXPECT_FALSE(ps->isLoaded()) << c.name;
        int lines = 0;
        for (const LogLine& l : logs.lines())
            if (l.text.find("ParticleSystem") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << c.name;
        EXPECT_TRUE(logs.contains(c.reason)) << c.name;
        Scene* scene = Scene::create();
        scene->addChild(ps);
        Director::instance().runWithScene(scene);
        // An unloaded system still has to survive in a running scene: ten steps of 0.1 s must
        // neither emit a particle nor, in the frame below, draw a quad.
        for (int i = 0; i < 10; ++i) Director::instance().mainLoop(0.1);
        EXPECT_EQ(ps->getParticleCount(), 0u) << c.name;
        Director::instance().renderer().resetStats();
        Director::instance().drawScene();
        EXPECT_EQ(Director::instance().renderer().stats().quads, 0) << c.name;
    }
}

TEST_F(ParticleNullTest, ABrokenFileIsReportedOnceHoweverOftenItIsUsed) {
    // The file names differ from those in the test above, since a path that was reported once
    // already could stay silent here.
    std::string bad = files.write("thrice.plist", "this is not xml <<<");
    LogCapture logs;
    // Five uses of two paths: three of the broken file and two of the missing one. Two log lines
    // in all means one for each path, not one for each use.
    for (const std::string& path : {bad, bad, bad, std::string("/nonexistent/dir/thrice-missing.plist"),
                                    std::string("/nonexistent/dir/thrice-missing.plist")}) {
        ParticleSystem* ps = ParticleSystem::create(path);
        ASSERT_NE(ps, nullptr);
        EXPECT_FALSE(ps->isLoaded());
    }
    EXPECT_EQ(logs.count("ParticleSystem: cannot use"), 2);
    EXPECT_EQ(logs.count("thrice.plist\": not a property list"), 1);
    EXPECT_EQ(logs.count("thrice-missing.plist\": file not found"), 1);
}

TEST_F(ParticleNullTest, AFinishedSystemRemovesItselfWhenTheFileSaysSo) {
    std::string body = burst("<key>textureImageData</key><string>" + embeddedWhite() + "</string>");
    auto replace = [](std::string s, const std::string& from, const std::string& to) {
        // find must succeed, as replace throws std::out_of_range when given npos. The strings
        // passed below therefore have to match the text in burst exactly; change them together.
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    body = replace(body, "<key>duration</key><real>-1</real>", "<key>duration</key><real>0.25</real>");
    body = replace(body, "<key>particleLifespan</key><real>2</real>", "<key>particleLifespan</key><real>0.5</real>");
    // Both files have the same body and rate and differ only in isAutoRemoveOnFinish, so any
    // difference in the outcome comes from that key.
    std::string keeps = files.write("keeps.plist", plist(body + "<key>emissionRate</key><real>100</real>"));
    std::string leaves = files.write(
        "leaves.plist", plist(body + "<key>emissionRate</key><real>100</real><key>isAutoRemoveOnFinish</key><true/>"));

    Scene* scene = Scene::create();
    ParticleSystem* stays = ParticleSystem::create(keeps);
    ParticleSystem* goes = ParticleSystem::create(leaves);
    EXPECT_FALSE(stays->isAutoRemoveOnFinish());
    EXPECT_TRUE(goes->isAutoRemoveOnFinish());
    scene->addChild(stays);
    scene->addChild(goes);
    // Once the scene drops the system this reference keeps it alive, so the checks after its
    // removal can still read it.
    RefPtr<ParticleSystem> watch = goes;
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(0);
    for (int i = 0; i < 12; ++i) Director::instance().mainLoop(1.0 / 60.0);  // 0.2 s: emitting
    EXPECT_TRUE(goes->isActive());
    // 0.2 s at 100 a second is about 20 particles, none of which has reached its life of 0.5 s.
    EXPECT_GT(goes->getParticleCount(), 10u);
    // 18 steps in all are 0.3 s: emission has ended at 0.25 s, but particles born until then are
    // still alive, so removal has to wait.
    for (int i = 0; i < 6; ++i) Director::instance().mainLoop(1.0 / 60.0);  // past 0.25 s
    EXPECT_FALSE(goes->isActive());
    EXPECT_EQ(goes->getParent(), scene);  // its particles still live
    // Now at 1.3 s. The last particles are born by about 0.25 s and live 0.5 s, so all are gone by
    // about 0.75 s.
    for (int i = 0; i < 60; ++i) Director::instance().mainLoop(1.0 / 60.0);
    EXPECT_EQ(watch->getParticleCount(), 0u);
    EXPECT_EQ(watch->getParent(), nullptr);
    // This one has finished too, but without the key it stays in the scene as the only child.
    EXPECT_EQ(stays->getParent(), scene);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// Numbers that would be undefined to cast (NaN, beyond a float, out of an
// integer's range) or that name nothing are refused by key, never cast.
TEST(ParticleNumbers, OutOfRangeNumbersAreRefusedByName) {
    struct Case {
        const char* extra;
        const char* reason;
    };
    // Some values would look valid after a careless cast: 4294967296 is 2^32 and wraps to 0 in 32
    // bits, and 770.5 would be cut to 770, the very value burst uses. 1e39 is finite as a double
    // but beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {"<key>blendFuncSource</key><real>1e39</real>", "blendFuncSource"},
        {"<key>blendFuncSource</key><real>nan</real>", "blendFuncSource"},
        {"<key>blendFuncDestination</key><real>-inf</real>", "blendFuncDestination"},
        {"<key>blendFuncSource</key><real>-1</real>", "unknown blend function"},
        {"<key>blendFuncSource</key><real>4294967296</real>", "unknown blend function"},
        {"<key>blendFuncSource</key><real>770.5</real>", "unknown blend function"},
        {"<key>positionType</key><real>1e20</real>", "positionType"},
        {"<key>positionType</key><integer>3</integer>", "positionType"},
        {"<key>startColorRed</key><real>nan</real>", "startColorRed"},
        {"<key>finishColorAlpha</key><real>1e39</real>", "finishColorAlpha"},
        {"<key>speed</key><real>inf</real>", "speed"},
        {"<key>maxParticles</key><real>nan</real>", "maxParticles"},
    };
    for (const Case& c : cases) {
        auto dict = PlistDict::parse(plist(burst(c.extra)));
        // Parsing has to succeed even for these values, so that the refusal is known to come from
        // configFromDictionary and not from the XML.
        ASSERT_TRUE(dict) << c.extra;
        ParticleConfig config;
        std::string error;
        EXPECT_FALSE(ParticleSystem::configFromDictionary(*dict, config, &error)) << c.extra;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.extra << " gave: " << error;
    }
    // The counterpart with valid numbers: a whole number written as a real is accepted, and so is
    // position type 2, just below the refused 3.
    auto good =
        PlistDict::parse(plist(burst("<key>blendFuncSource</key><real>1</real>"
                                     "<key>positionType</key><integer>2</integer>")));
    ASSERT_TRUE(good);
    ParticleConfig config;
    // Passing nullptr shows that a caller may do without the error text, at least when the
    // dictionary is good.
    ASSERT_TRUE(ParticleSystem::configFromDictionary(*good, config, nullptr));
    // 1 and not 770: the repeated key at the end replaced the one from burst, which the refusals
    // above depend on as well.
    EXPECT_EQ(config.blend.src, 1u);
    EXPECT_EQ(config.positionType, ParticlePositionType::Grouped);
}

}  // namespace
}  // namespace engine::test
