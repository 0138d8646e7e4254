#include "engine/demo/DemoScene.h"

#include <cmath>

#include "engine/actions/grid/GridEffects.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A soft round dot, white, with a fading edge.
Texture2D* dotTexture() {
    if (Texture2D* t = TextureCache::instance().textureForKey("demo_dot")) return t;
    Image img;
    img.width = img.height = 32;
    img.rgba.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f) / 16.0f;
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * 32 + static_cast<size_t>(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::clamp(1.0f - d, 0.0f, 1.0f) * 255.0f);
        }
    return TextureCache::instance().addImage(img, "demo_dot");
}

// A banner in stripes of colour, to make grid deformations visible.
Texture2D* bannerTexture() {
    if (Texture2D* t = TextureCache::instance().textureForKey("demo_banner")) return t;
    Image img;
    img.width = 512;
    img.height = 160;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    const uint8_t colours[4][3] = {{255, 90, 90}, {255, 200, 60}, {90, 200, 120}, {80, 150, 255}};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* c = colours[((x / 32) + (y / 40)) % 4];
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + static_cast<size_t>(x)) * 4];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    return TextureCache::instance().addImage(img, "demo_banner");
}

ParticleConfig fountain() {
    ParticleConfig c;
    c.maxParticles = 300;
    c.duration = -1;
    c.angle = 90;
    c.angleVar = 18;
    c.life = 2.0f;
    c.lifeVar = 0.5f;
    c.emissionRate = 150;
    c.startColor = {1.0f, 0.8f, 0.2f, 1.0f};
    c.startColorVar = {0, 0.2f, 0.2f, 0};
    c.endColor = {1.0f, 0.2f, 0.4f, 0.0f};
    c.startSize = 40;
    c.startSizeVar = 10;
    c.endSize = 8;
    // Low and narrow enough that the sparks fall back before they reach the
    // label above and the pictures beside.
    c.speed = 250;
    c.speedVar = 40;
    c.gravity = {0, -300};
    c.blend = kBlendAdditive;
    return c;
}

}  // namespace

Scene* makeRenderDemoScene(const std::string& font) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 40, 70, 255}));

    // A field of tinted, half-transparent dots of one texture: one batch.
    Texture2D* dot = dotTexture();
    for (int i = 0; i < 120; ++i) {
        Sprite* s = Sprite::createWithTexture(dot);
        s->setPosition(32.0f + static_cast<float>(i % 12) * 64.0f, 60.0f + static_cast<float>(i / 12) * 40.0f);
        s->setColor({static_cast<uint8_t>(100 + (i * 37) % 155), static_cast<uint8_t>(100 + (i * 91) % 155), 255});
        s->setOpacity(static_cast<uint8_t>(120 + (i * 13) % 135));
        scene->addChild(s);
    }

    // The title: a banner under the main menu's Liquid loop.
    Sprite* title = Sprite::createWithTexture(bannerTexture());
    title->setPosition(384, 860);
    scene->addChild(title);
    title->runAction(Liquid::create(1000.0f, {20, 10}, 500, 5));  // long: screenshots catch it running

    Label* label = Label::create("Animal Dentist renders", font, 48, 600, TextAlignment::Center);
    label->setColor({255, 240, 200});
    label->setPosition(384, 700);
    scene->addChild(label);

    ParticleSystem* ps = ParticleSystem::createWithConfig(fountain(), dot);
    ps->setPosition(384, 440);
    scene->addChild(ps, 5);

    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(bannerTexture()));
    timer->setType(ProgressTimerType::Radial);
    timer->setPercentage(70);
    timer->setScale(0.5f);
    timer->setPosition(600, 580);
    scene->addChild(timer);

    // A render texture holding a few dots, shown upright in the corner.
    RenderTexture* rt = RenderTexture::create(200, 120);
    rt->beginWithClear(0.2f, 0.2f, 0.25f, 0.4f);  // premultiplied, like everything drawn into it
    for (int i = 0; i < 5; ++i) {
        Sprite* s = Sprite::createWithTexture(dot);
        s->setPosition(20.0f + static_cast<float>(i) * 40.0f, 20.0f + static_cast<float>(i) * 20.0f);
        s->setColor({255, static_cast<uint8_t>(i * 50), 0});
        rt->drawNode(s);
    }
    rt->end();
    rt->setPosition(150, 580);
    scene->addChild(rt);
    return scene;
}

}  // namespace engine
