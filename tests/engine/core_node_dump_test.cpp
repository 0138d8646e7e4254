/*
 * Builds small scene trees, flattens them with dumpNodeTree and checks the resulting list of
 * records, then checks the JSON that nodeDumpToJson makes of such records. The JSON tests fill in
 * DumpedNode by hand, so they need no scene tree and can use values a real tree would rarely hold.
 * Named pictures go through the shared TextureCache, which the test that adds them empties again
 * at its end.
 */
#include <limits>
#include <string>

#include "EngineFixture.h"
#include "engine/platform/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Makes a sprite whose only link to the name is its texture's source. The picture is 2 x 2 in
// RGBA, hence 16 bytes.
Sprite* pictureNamed(const std::string& name) {
    Image image;
    image.width = image.height = 2;
    image.rgba.assign(16, 255);
    Texture2D* t = TextureCache::instance().addImage(image, name);
    t->setSource(name);
    return Sprite::createWithTexture(t);
}

using NodeDumpTest = EngineTest;

// Children come in order of creation whatever their z-orders, repeated
// labels are numbered, and each node carries its own properties.
TEST_F(NodeDumpTest, ListsNodesDepthFirstInOrderOfCreationWithNumberedLabels) {
    RefPtr<Node> root = Layer::create();
    auto* body = Layer::create();
    auto* face = Layer::create();
    root->addChild(body, 2);
    root->addChild(face, 1);
    auto* eye1 = pictureNamed("eye.png");
    auto* eye2 = pictureNamed("eye.png");
    eye2->setPosition(30, 40);
    eye2->setScale(2, 3);
    eye2->setRotation(-10);
    eye2->setVisible(false);
    eye2->setOpacity(7);
    eye2->setTag(42);
    face->addChild(eye1, 5);
    face->addChild(eye2, -3);
    // Sorting puts face (1) before body (2) and eye2 (-3) before eye1 (5), so a dump that merely
    // followed the sorted child lists would fail the checks below.
    root->sortAllChildren();
    face->sortAllChildren();

    // The second argument scales positions only: (30, 40) becomes (60, 20), while the node's own
    // scale stays 2 and 3.
    auto nodes = dumpNodeTree(*root, {2.0f, 0.5f});
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_EQ(nodes[0].path, "Layer");
    EXPECT_EQ(nodes[1].path, "Layer/Layer");
    EXPECT_EQ(nodes[2].path, "Layer/Layer#2");
    EXPECT_EQ(nodes[3].path, "Layer/Layer#2/eye.png");
    EXPECT_EQ(nodes[4].path, "Layer/Layer#2/eye.png#2");
    // The parent is an index into the same list; 2 is the face layer.
    EXPECT_EQ(nodes[4].parent, 2);
    EXPECT_EQ(nodes[4].kind, "Sprite");
    EXPECT_EQ(nodes[4].picture, "eye.png");
    EXPECT_FLOAT_EQ(nodes[4].position.x, 60.0f);
    EXPECT_FLOAT_EQ(nodes[4].position.y, 20.0f);
    EXPECT_FLOAT_EQ(nodes[4].scaleX, 2.0f);
    EXPECT_FLOAT_EQ(nodes[4].scaleY, 3.0f);
    EXPECT_FLOAT_EQ(nodes[4].rotation, -10.0f);
    EXPECT_EQ(nodes[4].zOrder, -3);
    EXPECT_FALSE(nodes[4].visible);
    EXPECT_EQ(nodes[4].opacity, 7);
    EXPECT_EQ(nodes[4].tag, 42);
    EXPECT_EQ(nodes[1].zOrder, 2);
    TextureCache::instance().removeAllTextures();
}

// A node without a picture is labelled by its kind, while a particle system reports the file name
// it was created with.
TEST_F(NodeDumpTest, NamesParticleFilesAndKindsOfNodesWithoutPictures) {
    RefPtr<Node> root = Node::create();
    root->addChild(ParticleSystem::create("no-such.plist"));
    root->addChild(Sprite::create());
    auto nodes = dumpNodeTree(*root);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].path, "Node");
    EXPECT_EQ(nodes[1].picture, "no-such.plist");
    EXPECT_EQ(nodes[1].kind, "ParticleSystem");
    EXPECT_EQ(nodes[2].picture, "");
    EXPECT_EQ(nodes[2].path, "Node/Sprite");
}

TEST_F(NodeDumpTest, JsonEscapesNamesAndWritesEveryField) {
    DumpedNode n;
    n.kind = "Sprite";
    n.picture = "a \"quoted\"\\name\n.png";
    n.path = "Root/x";
    n.position = {1.5f, -2.25f};
    n.zOrder = 3;
    n.visible = false;
    std::string json = nodeDumpToJson({n});
    EXPECT_NE(json.find(R"("picture": "a \"quoted\"\\name\u000a.png")"), std::string::npos) << json;
    // Fields not set above show their defaults, such as parent -1, opacity 255 and tag -1;
    // fractions are written with three decimals.
    for (const char* field :
         {R"("index": 0)", R"("parent": -1)", R"("x": 1.500)", R"("y": -2.250)", R"("scaleX": 1.000)",
          R"("rotation": 0.000)", R"("z": 3)", R"("visible": false)", R"("opacity": 255)", R"("tag": -1)"})
        EXPECT_NE(json.find(field), std::string::npos) << field;
    // The text must end with the closing brackets and one newline.
    EXPECT_EQ(json.rfind("]}\n"), json.size() - 3);
}

// JSON has no inf or NaN; far values keep an exponent, not 39 digits cut.
TEST_F(NodeDumpTest, JsonNumbersAreAlwaysJson) {
    struct Case {
        float value;
        const char* written;
    };
    // 10000 keeps the fixed form with three decimals, while 1e38 and -3e20 must switch to an
    // exponent.
    const Case cases[] = {{std::numeric_limits<float>::infinity(), R"("x": null)"},
                          {-std::numeric_limits<float>::infinity(), R"("x": null)"},
                          {std::numeric_limits<float>::quiet_NaN(), R"("x": null)"},
                          {1e38f, R"("x": 1.000000e+38)"},
                          {-3e20f, R"("x": -3.000000e+20)"},
                          {10000.0f, R"("x": 10000.000)"}};
    for (const Case& c : cases) {
        DumpedNode n;
        n.position = {c.value, 0};
        const std::string json = nodeDumpToJson({n});
        EXPECT_NE(json.find(c.written), std::string::npos) << json;
        EXPECT_EQ(json.find("inf"), std::string::npos) << json;
        EXPECT_EQ(json.find("nan"), std::string::npos) << json;
    }
}

}  // namespace
