// Missing pictures whose size the resource folder lists become placeholders
// of that size, so what must be pressed or touched keeps its area.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PicturePlaceholder.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Fills the resource folder with a size list and one undecodable picture. play.png is listed but
// has no file, and frog.png is listed but its file is broken, so both ways of failing to load are
// covered.
class PlaceholderTest : public enginetest::ResourceFolderTest {
protected:
    PlaceholderTest() : ResourceFolderTest("ad-placeholder-") {}
    void SetUp() override {
        ResourceFolderTest::SetUp();
        // Each line holds a name, a tab, then width and height. The stream is a temporary, so the
        // file is closed before any test reads it.
        std::ofstream(dir_ / PicturePlaceholder::kSizesFile) << "play.png\t180 90\n"
                                                             << "frog.png\t200 240\n"
                                                             << "broken line without a tab\n"
                                                             << "huge.png\t99999 5\n";
        std::ofstream(dir_ / "frog.png") << "half a PNG";  // a broken picture
    }
};
}  // namespace

TEST_F(PlaceholderTest, AListedPictureThatCannotBeLoadedKeepsItsSize) {
    struct Case {
        const char* name;
        float width, height;  // 0 x 0: an empty picture
    };
    // The size claimed for huge.png is not used, so it ends up like an unlisted picture: size 0 x
    // 0 and no texture.
    const Case cases[] = {{"play.png", 180, 90}, {"frog.png", 200, 240}, {"unlisted.png", 0, 0}, {"huge.png", 0, 0}};
    for (const Case& c : cases) {
        // A new capture for each case keeps earlier reports out of the count.
        LogCapture logs;
        Sprite* s = Sprite::create(c.name);
        EXPECT_EQ(s->getContentSize(), Size(c.width, c.height)) << c.name;
        EXPECT_EQ(s->getTexture() != nullptr, c.width > 0) << c.name;
        EXPECT_EQ(logs.count(c.name), 1) << c.name;  // still reported, once
    }
    // One placeholder texture per size, shared.
    EXPECT_EQ(Sprite::create("play.png")->getTexture(), Sprite::create("play.png")->getTexture());
}

// Placeholders of one size share a texture, so the missing picture's name has to be kept per
// sprite.
TEST_F(PlaceholderTest, APlaceholderIsDumpedUnderThePictureItStandsFor) {
    Sprite* missing = Sprite::create("play.png");
    EXPECT_EQ(nodePicture(*missing), "play.png");
    // Given a real picture later, it is that picture.
    missing->setTexture(PicturePlaceholder::textureFor("frog.png"));
    // Setting a texture drops the remembered name, and frog.png's placeholder carries none of its
    // own, so nothing is reported.
    EXPECT_EQ(nodePicture(*missing), "");
    EXPECT_EQ(nodePicture(*Sprite::create("unlisted.png")), "");
}

TEST_F(PlaceholderTest, AButtonWithAMissingPictureCanStillBePressed) {
    struct Target : Ref {
        int presses = 0;
        void pressed(Ref*) { ++presses; }
    } target;
    Scene* scene = runScene();
    auto* item = MenuItemImage::create("play.png", "play.png", {}, &target, menu_selector(Target::pressed));
    EXPECT_EQ(item->rect().size, Size(180, 90));
    Menu* menu = Menu::createWithItems({item});
    menu->setPosition(300, 400);
    scene->addChild(menu);
    step();
    Touch t;
    // The item is centred on (300, 400) and reaches 90 to each side and 45 up and down, so (380,
    // 360) lies just inside its corner. A button that had lost its size would miss this touch.
    // Touches are given in view coordinates, hence the conversion.
    t.start(0, director().convertToUI({300 + 80, 400 - 40}));
    TouchSet set;
    set.add(&t);
    director().touchDispatcher().dispatch(TouchPhase::Began, set);
    director().touchDispatcher().dispatch(TouchPhase::Ended, set);
    EXPECT_EQ(target.presses, 1);
}
