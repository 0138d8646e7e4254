#pragma once
// The splash: the maker's picture and a play picture; a touch that ends on
// play opens the main menu.
#include <array>

#include "engine/scene/Layer.h"
#include "toolkit/SceneConstruction.h"

class QorImage;

class SplashActivity : public engine::Layer {
public:
    QOR_SCENE_CREATORS(SplashActivity)
    // The splash picture and the play picture, in that order.
    static constexpr std::array<const char*, 2> kPictures = {"splash_velmora_portarit.png", "play_portrait.png"};
    bool init() override;

    void touchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void keyBackClicked() override;

    // The frame after the first: what the main menu needs starts loading.
    static constexpr float kPrepareDelay = 0.0f;

private:
    void prepareMainMenu(float dt);

    engine::Size winSize_{};
    QorImage* splash_ = nullptr;
    QorImage* play_ = nullptr;
    float sx_ = 0, sy_ = 0;
    engine::Vec2 location_{};
};
